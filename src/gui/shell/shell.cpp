#include "shell/shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QLayout>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <exception>

#include <qcustomplot.h>

#include "lang/catalogue.h"
#include "lang/language.h"
#include "map/tile_scheme.h"
#include "report/qt_pdf_painter.h"
#include "shell/app_setup.h"
#include "shell/handler_table.h"
#include "update/startup_update_check.h"
#include "ui_drop_window.h"
#include "ui_icon_window.h"
#include "ui_main_window.h"
#include "ui_options_window.h"
#include "widgets/chart_view.h"

namespace talvero::gui {

namespace {

constexpr QSize kMainClientArea{877, 633};

void CentreOnScreen(QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = w->frameGeometry().size().expandedTo(w->size());
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The forms put the legend labels of a chart (and Chart6's "?" button) inside the chart
// view, so they show and hide with it. Here they get a row of their own above the plot,
// where they hide no curve.
void DockChartLegends(QWidget* window) {
    for (ChartView* view : window->findChildren<ChartView*>()) {
        auto* layout = qobject_cast<QBoxLayout*>(view->layout());
        if (!layout) continue;
        std::vector<QWidget*> extras;
        for (QObject* child : view->children())
            if (auto* w = qobject_cast<QWidget*>(child);
                w && w != static_cast<QWidget*>(view->plot()) && !w->isWindow())
                extras.push_back(w);
        if (extras.empty()) continue;
        auto* row = new QWidget(view);
        row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(6, 2, 6, 0);
        rowLayout->setSpacing(10);
        for (QWidget* w : extras) {
            // A button keeps the small size the form gives it ("?").
            if (qobject_cast<QAbstractButton*>(w)) w->setFixedSize(w->size());
            rowLayout->addWidget(w);
        }
        rowLayout->addStretch(1);
        layout->insertWidget(0, row);
    }
}

// The report's painter keeps no state between reports: one serves the whole program.
ReportPainter& PdfPainter() {
    static QtPdfPainter painter;
    return painter;
}

}  // namespace

Shell::Shell(Desktop& desktop, AppEnvironment env)
    : desktop_(desktop),
      updateTransport_(std::make_unique<QtUpdateTransport>()),
      snapshotHost_(std::make_unique<QtSnapshotHost>()),
      mapSurface_(std::make_unique<WebMapSurface>(QString::fromStdString(env.mapsApiBase))),
      mapTimer_(std::make_unique<QtMapTimer>()),
      main_(std::make_unique<MainWindowModel>(
          desktop, std::move(env), mapSurface_.get(), mapTimer_.get(),
          ReportServices{.snapshots = snapshotHost_.get(),
                         .painter = &PdfPainter(),
                         .transport = updateTransport_.get(),
                         // Window creation does not wait for an update server: Show asks it.
                         .updateCheckAfterShow = true})) {
    options_ = std::make_unique<OptionsModel>(main_->ini(), desktop_);
    IdentifyWebRequests();
    // The interactive map draws with the engine of the map pages.
    const MapPageSite site = MapSiteFor(main_->env(), main_->ini());
    mapSurface_->SetSite(site);
    ServeMapBackground(site);
    // The map's events and the animation's ticks are handlers like any other.
    mapSurface_->SetRunner([this](const std::function<void()>& event) { Run(event); });
    mapTimer_->SetTick([this] { Run([this] { mapTab().trajectory.Timer1Timer(); }); });
}

Shell::~Shell() = default;

void Shell::Start() {
    CreateMainWindow();
    CreateSecondaryWindows();
    ConnectHandlers();
}

void Shell::CreateMainWindow() {
    mainWindow_ = std::make_unique<QMainWindow>();
    mainUi_ = std::make_unique<Ui::TForm1>();
    mainUi_->setupUi(mainWindow_.get());
    snapshotHost_->Attach(mainWindow_.get());
    updateTransport_->SetProgressWindow(mainWindow_.get(),
                                        [this] { return MessageLanguage(main_->ini()); });
    DockChartLegends(mainWindow_.get());
    mainWindow_->resize(kMainClientArea.width(),
                        kMainClientArea.height() + mainWindow_->menuBar()->sizeHint().height());
    mainUi_->cal1->SetFillFunction([this](DateTime day) { return main_->cal1DateFill(day); });
    mainUi_->cal1->SetHintFunction([this](DateTime day) { return main_->cal1DateStatus(day); });
    mainBinder_ =
        std::make_unique<BoardBinder>(main_->board(), mainWindow_.get(), &main_->charts());
    try {
        main_->FormCreate();
    } catch (const std::exception& e) {
        desktop_.ShowMessage(e.what());
    }
    mainBinder_->ApplyAll();
    // Qt's dialogs and the calendar's month and day names in the language the texts are in.
    ApplyQtLanguage(MessageLanguage(main_->ini()));
    mainWindow_->setLocale(QLocale());
    // The interactive map's page goes into WebBrowserM; FormShow builds the map in it.
    mapSurface_->SetUnavailableText(MapUnavailableText(MessageLanguage(main_->ini())));
    mapSurface_->Attach(mainUi_->WebBrowserM->EnsureView());
}

void Shell::CreateSecondaryWindows() {
    // No parent: each is a window of its own, and a lookup by name never strays into another.
    dropWindow_ = std::make_unique<QWidget>();
    dropUi_ = std::make_unique<Ui::TFormDis>();
    dropUi_->setupUi(dropWindow_.get());
    dropWindow_->setAttribute(Qt::WA_QuitOnClose, false);
    dropBinder_ =
        std::make_unique<BoardBinder>(drop().board(), dropWindow_.get(), &drop().charts());
    dropBinder_->ApplyAll();

    optionsDialog_ = std::make_unique<QDialog>();
    optionsUi_ = std::make_unique<Ui::TFormOp>();
    optionsUi_->setupUi(optionsDialog_.get());
    optionsDialog_->setAttribute(Qt::WA_QuitOnClose, false);
    optionsDialog_->setWindowModality(Qt::ApplicationModal);
    // A fixed border: the dialog takes the size its captions need.
    optionsDialog_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    optionsBinder_ = std::make_unique<BoardBinder>(options_->board(), optionsDialog_.get());
    optionsBinder_->ApplyAll();

    iconWindow_ = std::make_unique<QDialog>();
    iconUi_ = std::make_unique<Ui::TFormIco>();
    iconUi_->setupUi(iconWindow_.get());
    iconWindow_->setAttribute(Qt::WA_QuitOnClose, false);
    iconWindow_->setWindowModality(Qt::ApplicationModal);
    iconBinder_ = std::make_unique<BoardBinder>(iconPicker().board(), iconWindow_.get());
    iconBinder_->ApplyAll();
}

void Shell::ConnectHandlers() {
    struct Target {
        ElementId window;
        BoardBinder* binder;
    };
    for (Target t : {Target{ui::kMainWindow, mainBinder_.get()},
                     Target{ui::drop::kDropWindow, dropBinder_.get()},
                     Target{ui::options::kOptionsWindow, optionsBinder_.get()},
                     Target{ui::icons::kIconPickerWindow, iconBinder_.get()}}) {
        std::vector<Connection> connections;
        for (const HandlerEntry& entry : HandlerTable()) {
            if (entry.window != t.window) continue;
            auto call = entry.call;
            connections.push_back({ElementName(entry.element), entry.on,
                                   [this, call](const SignalArgs& a) { call(*this, a); }});
        }
        BoardBinder* binder = t.binder;
        auto run = [this, binder](const std::string& element,
                                  const std::function<void()>& handler) {
            Run(handler);
            // The widget the user acted on shows the model's answer (a menu check mark
            // the click toggled, a list row the handler refused).
            binder->ApplyNow(element);
        };
        for (std::string& error : ConnectSignals(*binder, connections, run))
            wiringErrors_.push_back(std::string(ElementName(t.window)) + "." + error);
    }
}

void Shell::Show() {
    CentreOnScreen(mainWindow_.get());
    mainWindow_->show();
    Run([this] { main_->FormShow(); });
    // The update question window creation did not wait for, once the window has painted.
    QTimer::singleShot(0, mainWindow_.get(), [this] {
        AskUpdateAfterShow(*updateTransport_, main_->pages().update,
                           [this] { mainBinder_->ApplyNow(ui::kUpdateMenu); });
    });
}

void Shell::Run(const std::function<void()>& handler) {
    BoardBinder* binders[] = {mainBinder_.get(), dropBinder_.get(), optionsBinder_.get(),
                              iconBinder_.get()};
    for (BoardBinder* b : binders)
        if (b) b->ReadInput();
    try {
        handler();
    } catch (const std::exception& e) {
        desktop_.ShowMessage(e.what());
    }
    for (BoardBinder* b : binders)
        if (b) b->ApplyDirty();
}

void Shell::ChooseFgrFile() {
    QString path = QFileDialog::getOpenFileName(mainWindow_.get(), QString(), QString(),
                                                QStringLiteral("fgr (*.fgr)"));
    if (path.isEmpty()) return;
    main_->sButtonFgrClick(path.toStdString());
}

void Shell::ChooseOfflineMap() {
    const Lang lang = MessageLanguage(main_->ini());
    QString path = QFileDialog::getOpenFileName(optionsDialog_.get(), QString(), QString(),
                                                QString::fromUtf8(Text(lang, Msg::options_offline_map_filter)));
    if (path.isEmpty()) return;
    Run([&] { options_->OfflineMapChosen(path.toStdString()); });
}

void Shell::LoadFile(const QString& path) {
    Run([&] { main_->sButtonFgrClick(path.toStdString()); });
}

void Shell::ShowOptionsDialog() {
    Run([this] { options_->FormShow(); });
    CentreOnScreen(optionsDialog_.get());
    // Modal, but without a nested event loop: the dialog's own buttons run its handlers.
    optionsDialog_->show();
    optionsDialog_->raise();
    optionsDialog_->activateWindow();
}

void Shell::ShowIconPicker() {
    Run([this] { iconPicker().FormShow(); });
    CentreOnScreen(iconWindow_.get());
    // Modal, but without a nested event loop, like the options dialog.
    iconWindow_->show();
    iconWindow_->raise();
    iconWindow_->activateWindow();
}

void Shell::ConfirmIcon() {
    bool close = false;
    Run([this, &close] { close = iconPicker().sButton1Click(); });
    if (close) iconWindow_->hide();
}

void Shell::ShowDropWindow() {
    if (dropWindow_->isVisible()) {
        dropWindow_->raise();
        dropWindow_->activateWindow();
        return;
    }
    Run([this] { main_->sButtonC5Click().FormShow(); });
    CentreOnScreen(dropWindow_.get());
    dropWindow_->show();
}

}  // namespace talvero::gui
