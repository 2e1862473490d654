// The "Mapas" tab in the real main window, its map page running against the stub maps
// script on 127.0.0.1: a geofence and a marker placed by double clicks on the map and saved,
// the icon picker from ImageMar to "Validar", the mouse position, the trajectory and refills
// of a loaded file with its animation, and the message when the maps API is unreachable.
// geo.ini and mar.ini written on the way are read back by Python's configparser.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <algorithm>
#include <memory>

#include "../web/page_script.h"
#include "../web/stub_maps_server.h"
#include "binding/list_box.h"
#include "map/icon_painter.h"
#include "settings/data_root.h"
#include "support/picture_compare.h"
#include "shell_fixture.h"
#include "test_application.h"

namespace talvero::gui::test {

namespace {

QVariant Evaluate(QWebEnginePage* page, const QString& script) {
    return talvero::test::EvaluateInPage(page, script);
}

// Parses the JSON of window.__calls, the stub's record of what the page asked the maps API to do.
// If the text is not a JSON object, the result is empty, so every lookup in it gives an empty
// array. Callers take .last() of an array as the most recent call of that kind.
QJsonObject Calls(Shell& s) {
    const QString json =
        Evaluate(s.mapSurface().page(), QStringLiteral("JSON.stringify(window.__calls)"))
            .toString();
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// A user's double click on the map at a position.
void DoubleClickMap(Shell& s, double lat, double lng) {
    // Formats with ten significant digits, so 19.43262 reaches the page unrounded. Any rounding to
    // four decimals that the tests then expect is done by the window, not by this helper.
    Evaluate(s.mapSurface().page(), QStringLiteral("__stub.mouse('map', 0, 'dblclick', %1, %2)")
                                        .arg(lat, 0, 'g', 10)
                                        .arg(lng, 0, 'g', 10));
}

// A widget of the main window.
template <class W>
W* Find(Shell& s, ElementId id) {
    // The warning names the element, so a null pointer dereferenced by a caller can be traced to
    // its id.
    W* w = s.mainBinder().FindAs<W>(id);
    if (!w) qWarning("no widget %s", ElementName(id));
    return w;
}

// The main page is selected before its sub-tab, and qWait lets the events of the switch run. Later
// isVisible checks depend on this, since widgets on a page that is not current report not visible.
void ShowMapPage(Shell& s, ElementId subTab) {
    Find<QTabWidget>(s, ui::kMainPages)->setCurrentWidget(Find<QWidget>(s, ui::kMapTab));
    Find<QTabWidget>(s, ui::kMapPanelPages)->setCurrentWidget(Find<QWidget>(s, subTab));
    QTest::qWait(50);
}

// Typing over a selection replaces it. With an empty text, though, the old text stays selected and
// unchanged.
void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A user's click on a row of a list box.
void ClickRow(ListBox* list, int row) {
    // Scrolling first puts the row's rectangle inside the viewport, so the click lands on that row
    // and not outside the view.
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
}

void ClickLabel(QLabel* label) {
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

// A label without a picture never matches. Otherwise the pictures count as the same only when
// PictureDifference reports nothing.
bool SamePicture(const QLabel* label, const QImage& expected) {
    const QPixmap pixmap = label->pixmap();
    return !pixmap.isNull() &&
           talvero::testing::PictureDifference(pixmap.toImage(), expected).isEmpty();
}

// The file as configparser reads it, against {"Section": [[key, value], ...]}.
bool ReadsBackInPython(const std::filesystem::path& file, const QJsonObject& expected,
                       QString* errors) {
    // The checker script gets the ini path and the expected sections as compact JSON. A run longer
    // than 30 s returns false and leaves errors untouched. Success needs a normal exit with code
    // 0, and stderr is passed back for QVERIFY2 to print.
    QProcess python;
    python.start(QStringLiteral(TALVERO_PYTHON),
                 {QStringLiteral(TALVERO_SOURCE_DIR "/tests/tools/check_map_ini.py"),
                  QString::fromStdString(file.string()),
                  QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact))});
    if (!python.waitForFinished(30000)) return false;
    *errors = QString::fromUtf8(python.readAllStandardError());
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

QJsonArray Item(const char* key, const QString& value) {
    return QJsonArray{QString::fromLatin1(key), value};
}

// A shell whose map loads the stub maps script; ready once the map exists in the page.
class MapShell {
  public:
    // The variable is set only while the fixture is built, so the shell has to read the API base
    // during construction. Unsetting it keeps later shells in the process from inheriting the
    // address.
    explicit MapShell(const QString& apiBase) {
        qputenv("TALVERO_MAPS_API_BASE", apiBase.toUtf8());
        fixture_ = std::make_unique<ShellFixture>();
        qunsetenv("TALVERO_MAPS_API_BASE");
    }
    Shell& shell() { return fixture_->shell(); }
    ShellFixture& fixture() { return *fixture_; }
    // Ready alone is not enough: the surface must also stop being busy, so that queued map
    // commands have reached the page before the test reads __calls. Each wait has its own 30 s
    // limit.
    bool WaitReady() {
        return WaitUntil(
                   [this] { return shell().mapSurface().state() == WebMapSurface::State::Ready; },
                   30000) &&
               WaitIdle();
    }
    bool WaitIdle(int ms = 30000) {
        return WaitUntil([this] { return !shell().mapSurface().Busy(); }, ms);
    }

  private:
    // Held by pointer so the fixture can be built only after the environment variable is set.
    std::unique_ptr<ShellFixture> fixture_;
};

}  // namespace

// Each test builds its own MapShell. Only the stub server in server_ is shared, and it is started
// once in initTestCase.
class MapTabTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The suite stops here if the stub script cannot be read or the server cannot start; every
        // other test needs both.
        QFile script(QStringLiteral(TALVERO_SOURCE_DIR "/tests/web/stub/maps/api/js"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        server_ = std::make_unique<StubMapsServer>(script.readAll());
        QVERIFY(server_->Start());
    }

    // FormShow built the map in WebBrowserM with the settings of a first start.
    void mapIsBuiltOnShow() {
        MapShell m(server_->Base());
        QVERIFY(m.WaitReady());
        // The first map the page created. Centre 23,-102 and zoom 5 are the same first-start
        // values that the options dialog shows.
        const QJsonObject map = Calls(m.shell())["maps"].toArray()[0].toObject();
        QCOMPARE(map["element"].toString(), QStringLiteral("div_map"));
        QCOMPARE(map["center"].toArray(), (QJsonArray{23, -102}));
        QCOMPARE(map["zoom"].toInt(), 5);
        QVERIFY(map["disableDoubleClickZoom"].toBool());
        QVERIFY(server_->Requests().contains(QStringLiteral("/maps/api/js?sensor=false")));
    }

    // Placing mode, a double click, a name and a radius; saved, it is listed and written.
    void geofenceSavedAppearsInTheList() {
        MapShell m(server_->Base());
        Shell& s = m.shell();
        QVERIFY(m.WaitReady());
        ShowMapPage(s, ui::kMapGeofencesTab);
        Find<QCheckBox>(s, ui::kMapCreateGeofenceCheck)->click();
        QVERIFY(Find<QWidget>(s, ui::kMapNewGeofenceGroup)->isVisible());
        QCOMPARE(Find<QLabel>(s, ui::kMapPlacingHintLabel)->text(),
                 QStringLiteral("Doble Clic en el mapa para crear una geocerca"));
        Type(Find<QLineEdit>(s, ui::kMapNewGeofenceNameEdit), QStringLiteral("Planta"));
        Type(Find<QLineEdit>(s, ui::kMapNewGeofenceRadiusEdit), QStringLiteral("1500"));
        Find<QCheckBox>(s, ui::kMapNewGeofenceNotAuthorisedCheck)->setChecked(true);

        // The window rounds the position to four decimals: 19.43262 becomes 19.4326 and -99.13318
        // becomes -99.1332.
        DoubleClickMap(s, 19.43262, -99.13318);
        // The double click reaches the window through the page, so the label fills in later than
        // this call returns.
        QVERIFY(WaitUntil(
            [&] { return !Find<QLabel>(s, ui::kMapNewGeofencePositionLabel)->text().isEmpty(); }));
        QCOMPARE(Find<QLabel>(s, ui::kMapNewGeofencePositionLabel)->text(),
                 QStringLiteral("19.4326,-99.1332"));
        QVERIFY(m.WaitIdle());
        QJsonObject calls = Calls(s);
        // The last circle is the one being placed. Its radius comes from the edit, and the fill
        // colour is checked with the not-authorised box ticked.
        const QJsonObject circle = calls["circles"].toArray().last().toObject();
        QCOMPARE(circle["radius"].toDouble(), 1500.0);
        QCOMPARE(circle["fillColor"].toString(), QStringLiteral("#ff0000"));
        const QJsonObject placing = calls["markers"].toArray().last().toObject();
        QCOMPARE(placing["title"].toString(), QStringLiteral("Planta"));
        QVERIFY(placing["draggable"].toBool());

        // Saving leaves the list with one row, named after the geofence.
        Find<QAbstractButton>(s, ui::kMapSaveNewGeofenceButton)->click();
        ListBox* list = Find<ListBox>(s, ui::kMapGeofenceList);
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->text(0), QStringLiteral("Planta"));

        // Selected, it is drawn alone; its marker dragged moves the centre text only.
        ClickRow(list, 0);
        QVERIFY(Find<QWidget>(s, ui::kMapShownGeofenceGroup)->isVisible());
        QCOMPARE(Find<QLabel>(s, ui::kMapShownGeofencePositionLabel)->text(),
                 QStringLiteral("19.4326,-99.1332"));
        QVERIFY(m.WaitIdle());
        // The marker of the shown geofence is the last one the page created, and __stub.drag
        // addresses markers by that index.
        const qsizetype marker = Calls(s)["markers"].toArray().size() - 1;
        Evaluate(s.mapSurface().page(),
                 QStringLiteral("__stub.drag(%1, 19.5, -99.2, true)").arg(marker));
        // Only the label moves to 19.5,-99.2. The ini checked below still holds 19.4326,-99.1332,
        // so dragging writes nothing.
        QVERIFY(WaitUntil([&] {
            return Find<QLabel>(s, ui::kMapShownGeofencePositionLabel)->text() ==
                   QLatin1String("19.5,-99.2");
        }));

        // The section is named after the geofence. auth is "1" because the not-authorised box was
        // ticked.
        QString errors;
        QVERIFY2(
            ReadsBackInPython(
                GeoPath(m.fixture().home()),
                QJsonObject{{"Planta", QJsonArray{Item("name", "Planta"), Item("la", "19.4326"),
                                                  Item("lo", "-99.1332"), Item("rad", "1500"),
                                                  Item("auth", "1")}}},
                &errors),
            qPrintable(errors));
    }

    // A geofence name is data: markup in it reaches the map, the list and the labels as text
    // and runs nowhere.
    void hostileGeofenceNameIsShownAsText() {
        const QString name = QStringLiteral("</script><script>alert(1)</script>");
        MapShell m(server_->Base());
        Shell& s = m.shell();
        QVERIFY(m.WaitReady());
        // Replacing alert turns any run of the injected script into a flag. String(undefined)
        // giving "undefined" at the end means the flag was never set.
        Evaluate(s.mapSurface().page(),
                 QStringLiteral("window.alert = function () { window.__alerted = true; }"));
        ShowMapPage(s, ui::kMapGeofencesTab);
        Find<QCheckBox>(s, ui::kMapCreateGeofenceCheck)->click();
        Type(Find<QLineEdit>(s, ui::kMapNewGeofenceNameEdit), name);
        Type(Find<QLineEdit>(s, ui::kMapNewGeofenceRadiusEdit), QStringLiteral("800"));
        DoubleClickMap(s, 19.4, -99.1);
        QVERIFY(WaitUntil(
            [&] { return !Find<QLabel>(s, ui::kMapNewGeofencePositionLabel)->text().isEmpty(); }));
        QVERIFY(m.WaitIdle());
        // The marker title equals the raw name, markup included.
        QCOMPARE(Calls(s)["markers"].toArray().last().toObject()["title"].toString(), name);

        Find<QAbstractButton>(s, ui::kMapSaveNewGeofenceButton)->click();
        ListBox* list = Find<ListBox>(s, ui::kMapGeofenceList);
        QCOMPARE(list->text(0), name);
        ClickRow(list, 0);
        QLabel* shown = Find<QLabel>(s, ui::kMapShownGeofenceNameLabel);
        QCOMPARE(shown->text(), name);
        // Plain text keeps the label from reading the name as rich text.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(m.WaitIdle());
        QCOMPARE(Evaluate(s.mapSurface().page(), QStringLiteral("String(window.__alerted)"))
                     .toString(),
                 QStringLiteral("undefined"));
        // Still Ready: the name did not break the page's script.
        QCOMPARE(s.mapSurface().state(), WebMapSurface::State::Ready);
    }

    // A marker with an icon chosen in the picker: ImageMar, red, pin 12, "Validar".
    void markerWithAPickedIcon() {
        MapShell m(server_->Base());
        Shell& s = m.shell();
        QVERIFY(m.WaitReady());
        ShowMapPage(s, ui::kMapMarkersTab);
        // Before any choice, the new marker's icon is pictogram 1.
        QVERIFY(SamePicture(Find<QLabel>(s, ui::kMapNewMarkerIconImage),
                            PaintPictogram(1)));  // "1x" at start
        Find<QCheckBox>(s, ui::kMapCreateMarkerCheck)->click();
        // The quotes in the name are also carried into the ini section and the name key below.
        Type(Find<QLineEdit>(s, ui::kMapNewMarkerNameEdit), QStringLiteral("Pozo 7 \"Sur\""));
        DoubleClickMap(s, -33.45678, -70.6483);
        QVERIFY(WaitUntil(
            [&] { return !Find<QLabel>(s, ui::kMapNewMarkerPositionLabel)->text().isEmpty(); }));
        // -33.45678 rounds to -33.4568; -70.6483 already has four decimals.
        QCOMPARE(Find<QLabel>(s, ui::kMapNewMarkerPositionLabel)->text(),
                 QStringLiteral("-33.4568,-70.6483"));

        ClickLabel(Find<QLabel>(s, ui::kMapNewMarkerIconImage));
        QDialog* picker = s.iconWindow();
        QVERIFY(picker->isVisible());
        // The picker opens on the various-icons tab with its apply button disabled until an icon
        // is chosen.
        QCOMPARE(picker->findChild<QTabWidget*>(QName(ui::icons::kIconPages))
                     ->currentWidget()
                     ->objectName(),
                 QName(ui::icons::kVariousIconsTab));
        QVERIFY(
            !picker->findChild<QAbstractButton*>(QName(ui::icons::kApplyIconButton))->isEnabled());
        // Index 11 of the zero-based table is pin 12, painted blue ('b') at first.
        QLabel* pin12 = picker->findChild<QLabel*>(QName(ui::icons::kNumberedIcons[11]));
        QVERIFY(SamePicture(pin12, PaintPin(12, 'b')));
        // Clicking the red pins image repaints the numbered pins in red, so the same label now
        // matches PaintPin(12, 'r').
        ClickLabel(picker->findChild<QLabel*>(QName(ui::icons::kRedPinsImage)));
        QVERIFY(SamePicture(pin12, PaintPin(12, 'r')));
        ClickLabel(pin12);
        QVERIFY(SamePicture(picker->findChild<QLabel*>(QName(ui::icons::kChosenIconImage)),
                            PaintPin(12, 'r')));
        QAbstractButton* validate =
            picker->findChild<QAbstractButton*>(QName(ui::icons::kApplyIconButton));
        QVERIFY(validate->isEnabled());
        QCOMPARE(validate->text(), QStringLiteral("Validar"));
        // Validating closes the picker and copies the choice to the new-marker image. The code
        // kept in icoMTemp is the number followed by the colour letter, "12r".
        validate->click();
        QVERIFY(!picker->isVisible());
        QVERIFY(SamePicture(Find<QLabel>(s, ui::kMapNewMarkerIconImage), PaintPin(12, 'r')));
        QCOMPARE(s.mapTab().icons().icoMTemp, std::string("12r"));

        Find<QAbstractButton>(s, ui::kMapSaveNewMarkerButton)->click();
        ListBox* list = Find<ListBox>(s, ui::kMapMarkerList);
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->text(0), QStringLiteral("Pozo 7 \"Sur\""));
        QVERIFY(m.WaitIdle());
        // The stored marker is drawn with the red pin of the web folder, which the page shows.
        QVERIFY(WaitUntil([&] {
            return Evaluate(
                       s.mapSurface().page(),
                       QStringLiteral("__calls.markers[__calls.markers.length - 1].iconLoaded"))
                .toBool();
        }));
        const QJsonObject stored = Calls(s)["markers"].toArray().last().toObject();
        QCOMPARE(stored["title"].toString(), QStringLiteral("Pozo 7 \"Sur\""));
        // The icon reaches the page as a PNG data URL, not as a file path.
        QVERIFY(stored["icon"].toString().startsWith(QLatin1String("data:image/png;base64,")));

        // Selected, the stored marker shows its icon in the details.
        ClickRow(list, 0);
        QVERIFY(SamePicture(Find<QLabel>(s, ui::kMapShownMarkerIconImage), PaintPin(12, 'r')));

        QString errors;
        // The ico key keeps the picker's code, "12r".
        QVERIFY2(ReadsBackInPython(
                     MarPath(m.fixture().home()),
                     QJsonObject{{"Pozo 7 \"Sur\"",
                                  QJsonArray{Item("name", "Pozo 7 \"Sur\""), Item("la", "-33.4568"),
                                             Item("lo", "-70.6483"), Item("ico", "12r")}}},
                     &errors),
                 qPrintable(errors));
    }

    // Image elements show the picture of an icon code, or a picture file fitted into them
    // (the map capture in ImageM), and nothing for anything else.
    void imageElementsShowCodesAndFiles() {
        MapShell m(server_->Base());
        Shell& s = m.shell();
        // The temporary directory and the picture in it are removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shot.bmp"));
        QImage shot(800, 600, QImage::Format_RGB32);
        shot.fill(Qt::darkCyan);
        QVERIFY(shot.save(file));
        Board& b = s.main().board();
        QLabel* capture = Find<QLabel>(s, ui::kMapSnapshotImage);
        // SetText only changes the board; ApplyNow pushes that value into the widget.
        b.SetText(ui::kMapSnapshotImage, file.toStdString());
        s.mainBinder().ApplyNow(ui::kMapSnapshotImage);
        QVERIFY(!capture->pixmap().isNull());
        // The 800x600 picture is shrunk to no wider than the label or its minimum width, whichever
        // is larger.
        QVERIFY(capture->pixmap().width() <= std::max(capture->width(), capture->minimumWidth()));
        // A uniform fill keeps its colour when scaled, so any pixel can be checked.
        QCOMPARE(capture->pixmap().toImage().pixelColor(10, 10), QColor(Qt::darkCyan));
        // A path to no file clears the picture that was shown before.
        b.SetText(ui::kMapSnapshotImage, (file + QStringLiteral(".missing")).toStdString());
        s.mainBinder().ApplyNow(ui::kMapSnapshotImage);
        QVERIFY(capture->pixmap().isNull());

        QLabel* icon = Find<QLabel>(s, ui::kMapShownMarkerIconImage);
        // "3x" is drawn as pictogram 3, and an empty code clears the label.
        b.SetText(ui::kMapShownMarkerIconImage, "3x");
        s.mainBinder().ApplyNow(ui::kMapShownMarkerIconImage);
        QVERIFY(SamePicture(icon, PaintPictogram(3)));
        b.SetText(ui::kMapShownMarkerIconImage, "");
        s.mainBinder().ApplyNow(ui::kMapShownMarkerIconImage);
        QVERIFY(icon->pixmap().isNull());
    }

    // The mouse over the map: its position with four decimals below the map.
    void mousePositionShows() {
        MapShell m(server_->Base());
        Shell& s = m.shell();
        QVERIFY(m.WaitReady());
        // 20.123456 rounds to 20.1235 and -100.98767 to -100.9877.
        Evaluate(s.mapSurface().page(),
                 QStringLiteral("__stub.mouse('map', 0, 'mousemove', 20.123456, -100.98767)"));
        QVERIFY(WaitUntil([&] {
            return Find<QLabel>(s, ui::kMapMouseCoordsLabel)->text() ==
                   QLatin1String("20.1235,-100.9877");
        }));
    }

    // A loaded file: the run draws its trajectory; refills and the animation follow.
    void trajectoryRefillsAndAnimation() {
        MapShell m(server_->Base());
        Shell& s = m.shell();
        QVERIFY(m.WaitReady());
        s.LoadFile(QString::fromStdString(SamplePath("truck_2days.fgr")));
        QVERIFY(m.WaitIdle());
        QJsonObject calls = Calls(s);
        const QJsonArray lines = calls["polylines"].toArray();
        // A file of two days gives one polyline with more than a thousand points.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].toObject()["path"].toArray().size() > 1000);
        QTabWidget* sub = Find<QTabWidget>(s, ui::kMapPanelPages);
        QVERIFY(sub->isTabVisible(sub->indexOf(Find<QWidget>(s, ui::kMapTrajectoryTab))));

        QAbstractButton* refills = Find<QAbstractButton>(s, ui::kMapShowRefillsButton);
        QVERIFY(refills->isEnabled());
        // Counted before the click, so the refill markers can be told apart from the ones already
        // on the map.
        const qsizetype before = Calls(s)["markers"].toArray().size();
        refills->click();
        QVERIFY(m.WaitIdle());
        const QJsonArray markers = Calls(s)["markers"].toArray();
        QVERIFY(markers.size() > before);
        QCOMPARE(markers.last().toObject()["title"].toString(), QStringLiteral("carga"));

        // "Animar": the clock moves the track bar; "Stop" holds it.
        QSlider* bar = Find<QSlider>(s, ui::kMapAnimationSlider);
        QVERIFY(!bar->isHidden());
        // Animate enables the map timer, and the bar must reach 4 within 5 s at an interval of 400
        // ms.
        Find<QAbstractButton>(s, ui::kMapAnimateButton)->click();
        QVERIFY(s.mapTimer().Enabled());
        QVERIFY(WaitUntil([&] { return bar->value() >= 4; }, 5000));
        QCOMPARE(s.mapTimer().Interval(), 400);
        // Stop disables the timer, and the time label keeps its "Tiempo: " prefix.
        Find<QAbstractButton>(s, ui::kMapStopAnimationButton)->click();
        QVERIFY(!s.mapTimer().Enabled());
        QVERIFY(Find<QLabel>(s, ui::kMapAnimationTimeLabel)
                    ->text()
                    .startsWith(QLatin1String("Tiempo: ")));
        // Moving the bar by hand draws that record's frame.
        bar->setValue(100);
        QVERIFY(m.WaitIdle());
        const QJsonArray changes = Calls(s)["maps"].toArray()[0].toObject()["changes"].toArray();
        QCOMPARE(changes.last().toObject().keys(), QStringList{"center"});
    }

    // No maps service: the map area says so; the tab's lists still work.
    void unreachableMapsShowTheMessage() {
        // Listening on port 0 picks a free port, and closing it leaves nothing there, so every
        // connection to that base fails.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        MapShell m(base);
        Shell& s = m.shell();
        // The state is awaited directly, since a surface that cannot load the API never reaches
        // Ready.
        QVERIFY(WaitUntil(
            [&] { return s.mapSurface().state() == WebMapSurface::State::Unavailable; }, 30000));
        ShowMapPage(s, ui::kMapOptionsTab);
        const QString shown =
            Evaluate(s.mapSurface().page(),
                     QStringLiteral("document.getElementById('talvero_unavailable').textContent"))
                .toString();
        QCOMPARE(shown, QStringLiteral(
                            "No se pudo cargar el mapa: sin conexión con el servicio de mapas"));
        // With no map, this click must still raise no desktop message.
        Find<QAbstractButton>(s, ui::kMapShowAllButton)->click();  // "Monstrar Todo" with no map
        QVERIFY(m.fixture().desktop().messages.empty());
        QCOMPARE(Find<QLabel>(s, ui::kMapGeofenceListHeadingLabel)->text(),
                 QStringLiteral("No se encontro ninguna Geocerca"));
    }

    // Timings of a long file (TALVERO_YEAR_FGR=FILE, e.g. `fgr-sim --days 365`): the run
    // step that draws the trajectory, and its one polyline on its way to the page.
    void yearTrajectoryTimings() {
        const QByteArray file = qgetenv("TALVERO_YEAR_FGR");
        // Skipped unless the variable names a file, so ordinary runs need no large sample.
        if (file.isEmpty()) QSKIP("TALVERO_YEAR_FGR names no file");
        MapShell m(server_->Base());
        Shell& s = m.shell();
        QVERIFY(m.WaitReady());
        QElapsedTimer t;
        t.start();
        s.LoadFile(QString::fromLocal8Bit(file));
        // Covers LoadFile only; the idle wait that follows is not included.
        const qint64 loadMs = t.elapsed();
        QVERIFY(m.WaitIdle(120000));
        const qint64 records = static_cast<qint64>(s.main().data().Records().size());

        // The run's step 12 again ("Clear", "Trayectoria"), as a handler through the shell.
        t.restart();
        // Runs the trajectory stage again through the shell's handler path, timing only the stage
        // itself.
        s.Run([&s] { s.mapTab().RunStage(); });
        const qint64 stepMs = t.elapsed();
        t.restart();
        s.mapSurface().Flush();
        const qint64 sendMs = t.elapsed();
        QVERIFY(m.WaitIdle(120000));
        // The timer was not restarted after the flush, so drawnMs covers the send and the wait
        // until the page is idle.
        const qint64 drawnMs = t.elapsed();
        const int points =
            Evaluate(s.mapSurface().page(),
                     QStringLiteral("__calls.polylines[__calls.polylines.length - 1].path.length"))
                .toInt();
        qInfo(
            "%lld records: load and run %lld ms; trajectory step %lld ms; its polyline of %d "
            "points sent in %lld ms, in the page after %lld ms (%.0f ms in the page's script)",
            records, loadMs, stepMs, points, sendMs, drawnMs,
            s.mapSurface().lastBatchMilliseconds());
        // The polyline must keep more than half of the records as points.
        QVERIFY(points > records / 2);
    }

  private:
    std::unique_ptr<StubMapsServer> server_;
};

}  // namespace talvero::gui::test

int main(int argc, char** argv) {
    return talvero::gui::test::RunSuiteInItsOwnApplication<talvero::gui::test::MapTabTest>(argc, argv);
}

#include "map_tab_test.moc"
