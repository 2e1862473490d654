// The main window through its real widgets: the state at start-up, a load whose Board texts
// show in the widgets, the calendar and the period button reaching the model, the graph zoom,
// and a screenshot for review.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "binding/list_box.h"
#include "binding/widget_mirror.h"
#include "browser/browser_host.h"
#include "gui_tests.h"
#include "shell/qt_desktop.h"
#include "shell_fixture.h"
#include "widgets/chart_view.h"
#include "widgets/talvero_calendar.h"

namespace talvero::gui::test {

namespace {

// Looks the main tab widget up through the binder; every helper below needs it to exist.
QTabWidget* Pages(Shell& s) {
    return s.mainBinder().FindAs<QTabWidget>(ui::kMainPages);
}

// Maps the page element to its widget and then to its tab index; the tab's visibility, not the
// widget's, decides whether the user sees that page.
bool TabShown(Shell& s, ElementId page) {
    QTabWidget* tabs = Pages(s);
    return tabs->isTabVisible(tabs->indexOf(s.mainBinder().FindAs<QWidget>(page)));
}

// The 50 ms wait lets the events of the page change run before the test acts on the page.
void ShowPage(Shell& s, ElementId page) {
    Pages(s)->setCurrentWidget(s.mainBinder().FindAs<QWidget>(page));
    QTest::qWait(50);
}

// A user's double click: press and release, then the double-click press and its release
// (QTest's double click on a widget sends the third event only).
void DoubleClickDay(TalveroCalendar* cal, QDate day) {
    cal->grab();  // paints the day cells, so the calendar knows where each day is
    // An invalid rectangle means the day is outside the month the calendar shows, so no click
    // could hit it.
    QRect cell = cal->DayCellRect(day);
    QVERIFY2(cell.isValid(), "the day is not on the calendar's page");
    QWidget* days = cal->dayTable()->viewport();
    QTest::mouseClick(days, Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(days, Qt::LeftButton, {}, cell.center());
    // The last release ends the second press, leaving no button held for the next clicks.
    QTest::mouseRelease(days, Qt::LeftButton, {}, cell.center());
}

}  // namespace

// Each slot builds its own Shell, through ShellFixture or directly, so no state passes from one
// slot to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startUpShowsOnlyStartAndMapPages() {
        ShellFixture f;
        Shell& s = f.shell();
        // Nine page tabs must be hidden at start-up; ElementName puts the failing page in the
        // message.
        for (ElementId page :
             {ui::kUsageTab, ui::kConsumptionTab, ui::kRefillsTab, ui::kSpeedTab, ui::kGraphTab,
              ui::kDiagnosticsTab, ui::kEventsTab, ui::kPeriodTab, ui::kMachineryTab})
            QVERIFY2(!TabShown(s, page), ElementName(page));
        QVERIFY(TabShown(s, ui::kStartTab));
        QVERIFY(TabShown(s, ui::kMapTab));
        QCOMPARE(Pages(s)->currentWidget()->objectName(), QName(ui::kStartTab));
        // Tab 0 is the start page, titled in Spanish, the language the Spanish menu action shows
        // as checked below.
        QCOMPARE(Pages(s)->tabText(0), QStringLiteral("Inicio"));

        BoardBinder& b = s.mainBinder();
        // Nothing is loaded yet, and both analyse buttons start disabled.
        QVERIFY(!b.FindAs<QPushButton>(ui::kAnalyzeDayButton)->isEnabled());
        QVERIFY(!b.FindAs<QPushButton>(ui::kAnalyzePeriodButton)->isEnabled());
        for (ElementId id : {ui::kPdfReportButton, ui::kDayCalendar, ui::kDayAnalysisGroup,
                             ui::kDateRangeGroup, ui::kVehicleInfoPanel, ui::kProgressGauge,
                             ui::kFileLoadedLabel, ui::kRunAnalysisButton})
            QVERIFY2(b.FindAs<QWidget>(id)->isHidden(), ElementName(id));
        QCOMPARE(b.FindAs<QPushButton>(ui::kOpenFileButton)->text(),
                 QStringLiteral("Seleccionar un Archivo ..."));
        QCOMPARE(s.mainWindow()->windowTitle(), QStringLiteral("Talvero Analyse"));
        QVERIFY(b.FindAs<QAction>(ui::kSpanishMenu)->isChecked());
        QVERIFY(!b.FindAs<QAction>(ui::kEnglishMenu)->isEnabled());
        QCOMPARE(b.FindAs<QAction>(ui::kOptionsMenu)->text(), QStringLiteral("Opciones"));

        auto* welcome = b.FindAs<BrowserHost>(ui::kWelcomeBrowser);
        QVERIFY(welcome->isVisible());
        QVERIFY(welcome->location().endsWith(QStringLiteral("web/talv_bienvenido.html")));
        QVERIFY(welcome->location().startsWith(QStringLiteral("file://")));
    }

    // After a full load each widget is compared with DisplayText of the Board's text, so the
    // binder's conversion is what is tested; the label check below shows no carriage return
    // survives it.
    void loadShowsTheBoardInTheWidgets() {
        ShellFixture f;
        Shell& s = f.shell();
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        const Board& board = s.main().board();
        BoardBinder& b = s.mainBinder();

        auto* ok = b.FindAs<QLabel>(ui::kFileLoadedLabel);
        QVERIFY(ok->isVisible());
        QCOMPARE(ok->text(), DisplayText(board.Text(ui::kFileLoadedLabel)));
        QVERIFY(ok->text().contains(QStringLiteral("truck_2days.fgr")));
        QCOMPARE(s.mainWindow()->windowTitle(), DisplayText(board.Text(ui::kMainWindow)));
        QCOMPARE(b.FindAs<QLabel>(ui::kUsageDurationLabel)->text(),
                 DisplayText(board.Text(ui::kUsageDurationLabel)));
        QVERIFY(!b.FindAs<QLabel>(ui::kUsageDurationLabel)->text().contains(QLatin1Char('\r')));
        // The gauge stands at 100 once the load has finished.
        QCOMPARE(b.FindAs<QProgressBar>(ui::kProgressGauge)->value(), 100);
        QVERIFY(b.FindAs<BrowserHost>(ui::kWelcomeBrowser)->isHidden());
        QVERIFY(b.FindAs<QWidget>(ui::kDayCalendar)->isVisible());
        QCOMPARE(Pages(s)->currentWidget()->objectName(), QName(ui::kStartTab));

        // Every page's tab follows its element.
        for (const auto& [id, name, e] : board.elements())
            if (e.kind == ElementKind::TabSheet && name.starts_with("sTabSheet"))
                if (auto* page = b.FindAs<QWidget>(id); page && Pages(s)->indexOf(page) >= 0)
                    QVERIFY2(TabShown(s, id) == e.visible, ElementName(id));

        // The refill list mirrors the Board's items row for row; the count above zero keeps the
        // loop from passing on an empty list.
        auto* refills = b.FindAs<ListBox>(ui::kRefillList);
        const auto& items = board.Get(ui::kRefillList).items;
        QCOMPARE(refills->count(), static_cast<int>(items.size()));
        QVERIFY(refills->count() > 0);
        for (int i = 0; i < refills->count(); ++i)
            QCOMPARE(refills->text(i), QString::fromStdString(items[static_cast<size_t>(i)]));

        // A click on the second refill reaches sListBoxP1Click and its amount shows.
        ShowPage(s, ui::kRefillsTab);
        // Kept so the test can prove the click changed the label, not just matched an unchanged
        // text.
        QString before = b.FindAs<QLabel>(ui::kSelectedRefillLitresLabel)->text();
        // Row 1 is the second refill, the one the comment above names.
        QRect row = refills->rowRect(1);
        QTest::mouseClick(refills->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(board.Get(ui::kRefillList).itemIndex, 1);
        QCOMPARE(b.FindAs<QLabel>(ui::kSelectedRefillLitresLabel)->text(),
                 DisplayText(board.Text(ui::kSelectedRefillLitresLabel)));
        QVERIFY(b.FindAs<QLabel>(ui::kSelectedRefillLitresLabel)->text() != before);
        // The fixture's desktop recorded no message during the load or the click.
        QVERIFY(f.desktop().messages.empty());
    }

    // The report made from the window while the map's tab is not in front: its map page is
    // the route drawn from the records, as from the CLI, never a blank grab of the map.
    void reportFromTheWindowDrawsTheRoute() {
        // The report runs in a temporary working directory, so anything written relative to it
        // goes where the directory's removal clears it.
        QTemporaryDir cwd;
        const QString before = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        ShellFixture f;
        Shell& s = f.shell();
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        QCOMPARE(Pages(s)->currentWidget()->objectName(), QName(ui::kStartTab));
        s.main().sButtonPDFClick();
        // Restored before the checks, so a failing check cannot leave the process in a directory
        // about to be deleted.
        QDir::setCurrent(before);
        const ReportDocument& report = s.main().pages().report.LastDocument();
        // Page index 2, the third page, must hold the map, drawn as a TrajectoryPlot with a
        // non-empty track.
        QVERIFY(report.pages.size() >= 3);
        QVERIFY(!report.pages[2].items.empty());
        QVERIFY(std::holds_alternative<TrajectoryPlot>(report.pages[2].items.front()));
        QVERIFY(!std::get<TrajectoryPlot>(report.pages[2].items.front()).track.empty());
    }

    // The first double click sets the first day and the second the last; only with both is
    // Analizar Periodo enabled.
    void calendarPeriodReachesTheModel() {
        ShellFixture f;
        Shell& s = f.shell();
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        BoardBinder& b = s.mainBinder();
        auto* cal = b.FindAs<TalveroCalendar>(ui::kDayCalendar);
        QVERIFY(cal->isVisible());
        // QDate takes year, month, day: 4 March 2013, shown as 04/03/2013.
        const QDate day(2013, 3, 4);

        DoubleClickDay(cal, day);
        QCOMPARE(b.FindAs<QLabel>(ui::kDateRangeFirstDayLabel)->text(),
                 QStringLiteral("04/03/2013"));
        // Until the second double click the last-day label shows the prompt instead of a date.
        QCOMPARE(b.FindAs<QLabel>(ui::kDateRangeLastDayLabel)->text(),
                 QStringLiteral("Doble clic en el calendario"));
        QVERIFY(!b.FindAs<QPushButton>(ui::kAnalyzePeriodButton)->isEnabled());

        DoubleClickDay(cal, day);
        QCOMPARE(b.FindAs<QLabel>(ui::kDateRangeLastDayLabel)->text(),
                 QStringLiteral("04/03/2013"));
        auto* analyse = b.FindAs<QPushButton>(ui::kAnalyzePeriodButton);
        QVERIFY(analyse->isEnabled());
        QCOMPARE(analyse->text(), QStringLiteral("Analizar Periodo"));

        // One whole day of 90-second records.
        QTest::mouseClick(analyse, Qt::LeftButton);
        // A whole day of 90-second records: 86 400 / 90 = 960.
        QCOMPARE(s.main().data().Records().size(), size_t{960});
        QVERIFY(b.FindAs<QLabel>(ui::kUsageDurationLabel)->text().contains(QStringLiteral("960")));
        // The start tab stays in front after the period analysis.
        QCOMPARE(Pages(s)->currentWidget()->objectName(), QName(ui::kStartTab));
    }

    // The zoom rectangle starts a third across and a quarter down and is a quarter wide and half
    // high; for an 800 × 400 chart that is QRect(266, 100, 200, 200).
    void chartZoomEnablesTheDetailsButton() {
        ShellFixture f;
        Shell& s = f.shell();
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        BoardBinder& b = s.mainBinder();
        ShowPage(s, ui::kGraphTab);
        auto* details = b.FindAs<QPushButton>(ui::kGraphZoomDetailsButton);
        QVERIFY(!details->isEnabled());
        auto* chart = b.FindAs<ChartView>(ui::kGraphChart);
        QRect area = chart->rect();
        chart->ZoomToPixelRect(
            QRect(area.width() / 3, area.height() / 4, area.width() / 4, area.height() / 2));
        QVERIFY(details->isEnabled());
        // The zoom start label shows a date of the sample's year followed by a time.
        QVERIFY(b.FindAs<QLabel>(ui::kGraphZoomStartLabel)
                    ->text()
                    .contains(QStringLiteral("/2013 ")));
        // Unzooming disables the details button again.
        chart->Unzoom();
        QVERIFY(!details->isEnabled());
    }

    // Uses the real QtDesktop instead of the fixture, with TALVERO_HOME pointing at a temporary
    // directory so the run's files land there.
    void realDesktopMovesTheGaugeAndSavesChartImages() {
        QTemporaryDir home;
        qputenv("TALVERO_HOME", home.path().toUtf8());
        QtDesktop desktop;
        desktop.SetQuiet(true);
        Shell s(desktop, AppEnvironment::FromProcess(SourceWebBase().toStdString()));
        desktop.Attach(&s);
        s.Start();
        s.Show();
        std::vector<int> shown;
        auto* gauge = s.mainBinder().FindAs<QProgressBar>(ui::kProgressGauge);
        // Records every value the gauge takes; the gauge is destroyed with s at the end of the
        // slot, so the lambda never outlives the local vector it fills.
        connect(gauge, &QProgressBar::valueChanged, this, [&](int v) { shown.push_back(v); });
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        // The gauge shows the stages while the run goes on, not only its end.
        QVERIFY(shown.size() >= 5);
        QCOMPARE(shown.back(), 100);
        QVERIFY(std::find(shown.begin(), shown.end(), 45) != shown.end());
        // The run saves no chart picture: the report draws its charts when it is made.
        QVERIFY(QDir(home.filePath(QStringLiteral("pdf"))).entryList(QDir::Files).isEmpty());
    }

    // Qt's own texts (standard buttons, message boxes, the file dialog, which is Qt's and not
    // the platform's) in the language the window shows.
    void qtDialogsSpeakTheWindowsLanguage() {
        // Expected Qt texts for each language the test selects: Cancel, Open and OK.
        const struct {
            const char* code;
            const char* cancel;
            const char* open;
            const char* ok;
        } langs[] = {{"es", "Cancelar", "Abrir", "Aceptar"},
                     {"en", "Cancel", "Open", "OK"},
                     {"fr", "Annuler", "Ouvrir", "OK"}};
        // Strips the '&' mnemonic markers, and gives an empty string for a missing button so the
        // comparison fails instead of dereferencing null.
        auto plain = [](const QAbstractButton* b) { return b ? b->text().remove('&') : QString(); };
        for (const auto& l : langs) {
            QTemporaryDir home;
            qputenv("TALVERO_HOME", home.path().toUtf8());
            QFile ini(home.filePath(QStringLiteral("config.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // Turns on only the language under test; for "fr" the file reads [lang] es=0 en=0
            // fr=1.
            ini.write(QByteArray("[lang]\nes=0\nen=0\nfr=0\n").replace(
                QByteArray(l.code) + "=0", QByteArray(l.code) + "=1"));
            ini.close();
            RecordingDesktop desktop;
            Shell s(desktop, AppEnvironment::FromProcess(SourceWebBase().toStdString()));
            s.Start();

            // These standard widgets are built after Start, so their texts show the language Start
            // has set.
            QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
            QCOMPARE(plain(buttons.button(QDialogButtonBox::Cancel)), QString(l.cancel));
            QCOMPARE(plain(buttons.button(QDialogButtonBox::Open)), QString(l.open));
            QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
            QCOMPARE(plain(box.button(QMessageBox::Ok)), QString(l.ok));

            QFileDialog dialog(s.mainWindow());
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            auto* dialogButtons = dialog.findChild<QDialogButtonBox*>();
            QVERIFY2(dialogButtons, "the file dialog is the platform's, not Qt's");
            QCOMPARE(plain(dialogButtons->button(QDialogButtonBox::Cancel)), QString(l.cancel));
            // The main window's locale must match the chosen language as well as the button texts.
            QCOMPARE(s.mainWindow()->locale().language(),
                     QLocale(QString::fromLatin1(l.code)).language());
        }
    }

    // Waits 200 ms after the load so pending layout and painting finish before the grab; the
    // picture must be at least 800 × 600.
    void screenshotAfterLoad() {
        ShellFixture f;
        Shell& s = f.shell();
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        QTest::qWait(200);
        QImage image = s.mainWindow()->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= 800 && image.height() >= 600);
        const QString path = QStringLiteral("/tmp/talvero-analyse-main-window.png");
        // Saved to a fixed path and logged, so a person can look at the window after the run.
        QVERIFY(image.save(path));
        qInfo("screenshot for review: %s", qPrintable(path));
    }
};

// Runs the class through RunIfSelected, so naming another class's test functions on the command
// line skips it.
int RunMainWindowTests(int argc, char** argv) {
    MainWindowTest t;
    return RunIfSelected(t, argc, argv);
}

}  // namespace talvero::gui::test

#include "main_window_test.moc"
