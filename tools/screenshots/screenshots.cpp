/*
 * Walks the desktop program through a fixed session for each language and saves a PNG grab of
 * every window and page it reaches into one directory, each name prefixed with the language code.
 * For each language a fresh desktop and shell are built, the welcome window is grabbed, the file
 * is loaded, and every visible main page is grabbed; then a speed filter, first list entries and a
 * time-line stretch are set, and the detail pages, diagnostic sub-pages, map, drop window, options
 * and icon picker follow. Waiting rests on RunEventsFor, SettleWindow and SettleMap. A failed save
 * does not stop the run; it only turns the exit code to 1.
 */
#include "screenshots.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include "binding/list_box.h"
#include "browser/browser_host.h"
#include "lang/language.h"
#include "maps/geofences.h"
#include "maps/trajectory.h"
#include "shell/qt_desktop.h"
#include "shell/shell.h"
#include "widgets/time_line.h"

namespace talvero::gui {

namespace {

// Pumps events in slices of at most 20 ms with 5 ms sleeps between them, so it lasts at least ms
// and can overrun by about one slice.
void RunEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The grab is saved under name plus ".png"; the path goes to stdout on success and to stderr on
// failure.
bool Save(QWidget* w, const QDir& dir, const QString& name) {
    QString path = dir.filePath(name + QStringLiteral(".png"));
    bool ok = w->grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
                 qPrintable(path));
    return ok;
}

// Until the map exists (or cannot) and has carried out what it was asked, then a moment for
// its drawing and icons.
void SettleMap(Shell& shell, int limitMs = 15000) {
    // Polls in 50 ms steps until the map is Ready or Unavailable and not busy, or limitMs runs
    // out; the 400 ms that follow run in both cases, and a timeout is not reported.
    QElapsedTimer t;
    t.start();
    WebMapSurface& map = shell.mapSurface();
    auto settled = [&map] {
        return (map.state() == WebMapSurface::State::Ready ||
                map.state() == WebMapSurface::State::Unavailable) &&
               !map.Busy();
    };
    while (!settled() && t.elapsed() < limitMs) RunEventsFor(50);
    RunEventsFor(400);
}

// The object name the forms give an element's widget.
QString Name(ElementId id) {
    return QString::fromLatin1(ElementName(id));
}

template <class W>
W* Widget(QWidget* window, ElementId id) {
    return window->findChild<W*>(Name(id));
}

// The interactive map as a user leaves it after a run: the trajectory, a geofence placed by
// a double click on the route between the refills and selected in its list, and the refill
// markers; once with the "Talvero" sub-tab in front, once with "Geolock".
bool GrabMap(Shell& shell, QMainWindow* window, const QDir& dir, const QString& prefix) {
    auto* pages = Widget<QTabWidget>(window, ui::kMainPages);
    auto* mapPages = Widget<QTabWidget>(window, ui::kMapPanelPages);
    // Without the main or map tab widgets nothing is grabbed and the run counts as failed.
    if (!pages || !mapPages) return false;
    pages->setCurrentWidget(Widget<QWidget>(window, ui::kMapTab));
    mapPages->setCurrentWidget(Widget<QWidget>(window, ui::kMapGeofencesTab));
    SettleMap(shell);
    const auto& data = shell.main().data();
    std::vector<LatLng> route;
    // Any std::exception while collecting positions empties the route, which only skips the
    // geofence step below.
    try {
        const auto& refills = data.result.refills;
        // Positions run from the first refill's record up to the second's, capped at the record
        // count; fewer than two refills leave the route empty.
        if (refills.size() >= 2)
            AppendRecordPositions(data.Records(), static_cast<size_t>(refills[0].record),
                                  std::min(static_cast<size_t>(refills[1].record),
                                           data.Records().size()),
                                  route);
    } catch (const std::exception&) {
        route.clear();
    }
    // Where the vehicle moved within the view the refill markers set: halts and records
    // without a fix left out.
    if (!route.empty()) {
        const auto& refills = data.result.refills;
        const LatLng a{refills[0].latitude, refills[0].longitude};
        const LatLng b{refills[1].latitude, refills[1].longitude};
        // Keeps points inside the box spanned by the two refills: with refills at latitudes 40.1
        // and 40.3, a point at 40.4 is dropped.
        std::erase_if(route, [a, b](LatLng p) {
            return p.lat < std::min(a.lat, b.lat) || p.lat > std::max(a.lat, b.lat) ||
                   p.lng < std::min(a.lng, b.lng) || p.lng > std::max(a.lng, b.lng);
        });
        // std::unique removes only consecutive repeats, the samples of a halt.
        route.erase(std::unique(route.begin(), route.end()), route.end());
    }
    // The geofence is placed only on a working map with a route to put it on; otherwise the map is
    // grabbed as it stands.
    if (shell.mapSurface().state() == WebMapSurface::State::Ready && !route.empty()) {
        auto* placing = Widget<QCheckBox>(window, ui::kMapCreateGeofenceCheck);
        if (placing && !placing->isChecked()) placing->click();
        Widget<QLineEdit>(window, ui::kMapNewGeofenceNameEdit)->setText(QStringLiteral("Planta"));
        Widget<QLineEdit>(window, ui::kMapNewGeofenceRadiusEdit)->setText(QStringLiteral("1500"));
        if (auto* notAuthorised = Widget<QCheckBox>(window, ui::kMapNewGeofenceNotAuthorisedCheck))
            notAuthorised->setChecked(true);
        // The middle remaining point of the route is where the double click lands.
        const LatLng at = route[route.size() / 2];
        shell.mapSurface().doubleClick(at.lat, at.lng);
        shell.mapSurface().mouseMove(at.lat + 0.01, at.lng + 0.02);
        if (auto* save = Widget<QPushButton>(window, ui::kMapSaveNewGeofenceButton)) save->click();
        if (auto* list = Widget<ListBox>(window, ui::kMapGeofenceList); list && list->count() > 0)
            list->setCurrentRow(0);
        // Refill markers are shown only when their button is enabled.
        if (auto* pumps = Widget<QPushButton>(window, ui::kMapShowRefillsButton);
            pumps && pumps->isEnabled())
            pumps->click();
    }
    // Waits again so the map carries out the geofence and marker requests before the grabs.
    SettleMap(shell);
    bool ok = true;
    for (ElementId sub : {ui::kMapTrajectoryTab, ui::kMapGeofencesTab}) {
        QWidget* page = Widget<QWidget>(window, sub);
        // Hidden sub-tabs are skipped and do not count as failures.
        if (!page || !mapPages->isTabVisible(mapPages->indexOf(page))) continue;
        mapPages->setCurrentWidget(page);
        SettleWindow(window, 200);
        ok &= Save(window, dir, prefix + QStringLiteral("map_") + Name(sub));
    }
    return ok;
}

}  // namespace

// Always runs events for ms first, then while any visible BrowserHost is loading, for at most
// limitMs more.
void SettleWindow(QWidget* root, int ms, int limitMs) {
    RunEventsFor(ms);
    QElapsedTimer t;
    t.start();
    auto busy = [root] {
        for (BrowserHost* b : root->findChildren<BrowserHost*>())
            if (b->isVisible() && b->loading()) return true;
        return false;
    };
    while (busy() && t.elapsed() < limitMs) RunEventsFor(50);
    // Pages paint a moment after they report loaded.
    RunEventsFor(150);
}

int RunScreenshots(const QString& dirPath, const QString& file, const AppEnvironment& env,
                   const QStringList& languages) {
    QDir dir(dirPath);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dirPath));
        return 1;
    }
    bool ok = true;
    for (const QString& code : languages) {
        // An unknown code falls back to Spanish, while the file prefix keeps the code as given.
        const Lang lang = LangFromCode(code.toStdString()).value_or(Lang::es);
        LanguageOverride::Set({lang});
        // Desktop and shell live only for this language's pass, so every language starts from a
        // freshly started program.
        QtDesktop desktop;
        desktop.SetQuiet(true);
        Shell shell(desktop, env);
        desktop.Attach(&shell);
        shell.Start();
        shell.Show();
        QMainWindow* window = shell.mainWindow();
        SettleWindow(window, 300);
        QString prefix = code + QLatin1Char('_');
        ok &= Save(window, dir, prefix + QStringLiteral("welcome"));

        shell.LoadFile(file);
        auto* pages = window->findChild<QTabWidget*>(Name(ui::kMainPages));
        // An empty list grabs every visible page; otherwise only pages whose object names are
        // listed. Without the main tab widget nothing is grabbed.
        auto grabPages = [&](const QString& suffix, const QStringList& only) {
            for (int i = 0; pages && i < pages->count(); ++i) {
                QString name = pages->widget(i)->objectName();
                if (!pages->isTabVisible(i) || (!only.isEmpty() && !only.contains(name))) continue;
                pages->setCurrentIndex(i);
                SettleWindow(window, 200);
                ok &= Save(window, dir, prefix + name + suffix);
            }
        };
        grabPages(QString(), {});
        // The details a user opens next: a speed filter, the first entry of every list, and
        // a stretch of the time line analysed.
        if (auto* speed = window->findChild<QLineEdit*>(Name(ui::kSpeedLimitEdit))) {
            speed->setText(QStringLiteral("80"));
            // setText does not emit textEdited, so it is emitted here to act as if the value were
            // typed.
            emit speed->textEdited(speed->text());
            if (auto* filter = window->findChild<QPushButton*>(Name(ui::kSpeedApplyFilterButton));
                filter && filter->isEnabled())
                filter->click();
        }
        for (ListBox* list : window->findChildren<ListBox*>())
            if (list->count() > 0 && list->currentRow() < 0) list->setCurrentRow(0);
        if (auto* line = window->findChild<TimeLine*>(Name(ui::kPeriodTimeLine))) {
            double a = line->rangeMinimum(), b = line->rangeMaximum();
            // Selects the second quarter of the range: for 0 to 100, from 25 to 50.
            if (b > a) emit line->sectionChanging(a + (b - a) * 0.25, a + (b - a) * 0.5);
        }
        if (auto* analyse = window->findChild<QPushButton*>(Name(ui::kPeriodAnalyseButton));
            analyse && analyse->isEnabled())
            analyse->click();
        grabPages(QStringLiteral("_details"),
                  {Name(ui::kRefillsTab), Name(ui::kEventsTab), Name(ui::kSpeedTab),
                   Name(ui::kPeriodTab), Name(ui::kDiagnosticsTab)});
        // The diagnostic sub-pages, each as the run left it.
        if (auto* diagnostics = window->findChild<QTabWidget*>(Name(ui::kDiagPages))) {
            // The diagnostics page is brought to the front so that its sub-pages are visible when
            // grabbed.
            pages->setCurrentWidget(window->findChild<QWidget*>(Name(ui::kDiagnosticsTab)));
            for (int i = 0; i < diagnostics->count(); ++i) {
                if (!diagnostics->isTabVisible(i)) continue;
                diagnostics->setCurrentIndex(i);
                SettleWindow(window, 200);
                ok &= Save(window, dir, prefix + diagnostics->widget(i)->objectName());
            }
        }
        ok &= GrabMap(shell, window, dir, prefix);
        // Back to the first page before the separate windows are opened.
        pages->setCurrentIndex(0);

        QWidget* c5 = window->findChild<QWidget*>(Name(ui::kConsumptionDropsButton));
        // The drop window is grabbed only when its button is shown.
        if (c5 && !c5->isHidden()) {
            shell.ShowDropWindow();
            SettleWindow(shell.dropWindow(), 300);
            ok &= Save(shell.dropWindow(), dir, prefix + Name(ui::drop::kDropWindow));
            shell.dropWindow()->hide();
        }
        shell.ShowOptionsDialog();
        SettleWindow(shell.optionsDialog(), 200);
        ok &= Save(shell.optionsDialog(), dir, prefix + Name(ui::options::kOptionsWindow));
        shell.optionsDialog()->hide();
        // The icon picker as ImageMar opens it, then with a numbered pin chosen.
        shell.ShowIconPicker();
        SettleWindow(shell.iconWindow(), 200);
        ok &= Save(shell.iconWindow(), dir,
                   prefix + Name(ui::icons::kIconPickerWindow) + QStringLiteral("_divers"));
        if (auto* icons = Widget<QTabWidget>(shell.iconWindow(), ui::icons::kIconPages))
            icons->setCurrentIndex(0);
        // Picks numbered pin 12 through the picker, so the second grab shows a pin chosen.
        shell.Run([&shell] { shell.iconPicker().NumberedImageClick(12); });
        SettleWindow(shell.iconWindow(), 200);
        ok &= Save(shell.iconWindow(), dir, prefix + Name(ui::icons::kIconPickerWindow));
        shell.iconWindow()->hide();
    }
    // The override is removed only after every language has been grabbed.
    LanguageOverride::Clear();
    return ok ? 0 : 1;
}

}  // namespace talvero::gui
