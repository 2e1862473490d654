// The generated map pages run in Qt WebEngine against a stub maps loader served from
// 127.0.0.1: each page must load without a script error and hand the map, the marker and the
// polyline exactly the positions, zoom and options it was written for.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cmath>
#include <memory>
#include <string>

#include "support/record_table_of.h"
#include "maps/map_pages.h"
#include "records/record_fields.h"
#include "stub_maps_server.h"

namespace {

using namespace talvero;

// Reserved .invalid host, so it never resolves; the tests only compare it as the prefix that every
// marker icon URL must start with.
constexpr auto kWebBase = "http://icons.invalid/talvero/";

// Remembers what the page's scripts report, errors apart.
class RecordingPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;
    // `messages` gets every console line, `errors` only those at ErrorMessageLevel; Run clears
    // both before each load, so they hold just the current page's output.
    QStringList errors, messages;

  protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override {
        // Formatted as "source:line: message", so a failing QVERIFY2 points at the script
        // location.
        const QString text = QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
        messages << text;
        if (level == ErrorMessageLevel) errors << text;
    }
};

// A record line whose last fields are `pos` ("ddmm.mmm,N,dddmm.mmm,W").
std::string Record(int n, const QString& pos) {
    // Fields before `pos` are fixed, so rows differ only in their sequence number `n` and their
    // position; the date and time are the same for every record.
    return std::to_string(n) + ",15/03/2012,08:00:00,100.0,0.0,0.0,000100000000,12.6,0.0," +
           pos.toStdString();
}

QPointF Point(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    // Anything but a two-element array becomes (1e9, 1e9), a point no expected value equals, so a
    // missing or malformed coordinate fails the comparison instead of reading as (0, 0).
    return a.size() == 2 ? QPointF(a[0].toDouble(), a[1].toDouble()) : QPointF(1e9, 1e9);
}

QList<QPointF> Points(const QJsonValue& v) {
    QList<QPointF> points;
    for (const QJsonValue& p : v.toArray()) points << Point(p);
    return points;
}

// Turned into a QVariant list so it can be compared directly with literals such as
// QList<QVariant>{0, 0}.
QList<QVariant> Maps(const QJsonValue& v) {
    return v.toArray().toVariantList();
}

}  // namespace

class MapPagesWebTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void onePointPages_data();
    void onePointPages();
    void trackPages_data();
    void trackPages();

  private:
    // Loads a written page and returns what it handed to the stub; empty on failure.
    QJsonObject Run(const std::filesystem::path& file);

    // Receives the written pages; the QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir folder_;
    std::unique_ptr<StubMapsServer> server_;
    std::unique_ptr<QWebEngineView> view_;
    RecordingPage* page_ = nullptr;
    // Built in initTestCase and passed to every page writer, so it ties the pages to this folder,
    // this server and kWebBase.
    MapPageSite site_;
};

void MapPagesWebTest::initTestCase() {
    QVERIFY(folder_.isValid());
    // TALVERO_WEB_STUB_DIR is a compile-time path; the stub maps script is read once here, and the
    // server serves it for every page.
    QFile script(QStringLiteral(TALVERO_WEB_STUB_DIR "/maps/api/js"));
    QVERIFY2(script.open(QIODevice::ReadOnly), qPrintable(script.fileName()));
    server_ = std::make_unique<StubMapsServer>(script.readAll());
    QVERIFY(server_->Start());
    // The server's base is only known after Start, which is why this is filled in here, not at
    // construction.
    site_ = {std::filesystem::path(folder_.path().toStdString()), server_->Base().toStdString(),
             kWebBase};
    // One view for every page: the first load of an engine is slow.
    view_ = std::make_unique<QWebEngineView>();
    // Parented to the view, so the view owns it and deletes it; page_ is a non-owning pointer that
    // is valid while view_ lives.
    page_ = new RecordingPage(view_.get());
    view_->setPage(page_);
    // A page written to disk loads the maps script from the web; WebEngine blocks that for
    // local documents unless told otherwise (the program's browser host sets the same).
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    view_->resize(640, 480);
    view_->show();
}

QJsonObject MapPagesWebTest::Run(const std::filesystem::path& file) {
    page_->errors.clear();
    page_->messages.clear();
    server_->ClearRequests();
    QSignalSpy loaded(page_, &QWebEnginePage::loadFinished);
    page_->load(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    // loadFinished's first argument is the ok flag; a page that times out after 60 s or reports
    // false yields an empty object, and the row's later checks then fail on missing calls.
    if (!loaded.wait(60000) || !loaded.first().first().toBool()) {
        qWarning("page did not load: %s", file.string().c_str());
        return {};
    }
    QVariant json;
    bool answered = false;
    // `|| null` turns an absent window.__calls into the text "null", which parses to no object, so
    // Run returns an empty object.
    page_->runJavaScript(QStringLiteral("JSON.stringify(window.__calls || null)"),
                         [&](const QVariant& v) {
                             json = v;
                             answered = true;
                         });
    if (!QTest::qWaitFor([&] { return answered; }, 10000)) return {};
    // Console output is logged only after the page answered, as context for whatever comparison
    // fails next.
    for (const QString& m : page_->messages) qInfo("console: %s", qPrintable(m));
    return QJsonDocument::fromJson(json.toString().toUtf8()).object();
}

void MapPagesWebTest::onePointPages_data() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("title");
    struct Kind {
        const char* name;
        int zoom;
        const char* icon;
        const char* title;
    } kinds[] = {
        {"speed", 13, "icons/truck.png", "Inicio"},  {"refill", 17, "gazstation.png", "Inicio"},
        {"power cut", 13, "icons/cut.png", "cut"},   {"tank cut", 13, "icons/cut.png", "cut"},
        {"drop", 13, "icons/gazstation.png", "cut"},
    };
    // Index k doubles as the "writer" column, so kinds[] must stay in the same order as the
    // writers[] array in onePointPages.
    for (int k = 0; k < 5; ++k) {
        const Kind& kind = kinds[k];
        QTest::addRow("%s", kind.name) << k << "19.4326,-99.125" << QPointF(19.4326, -99.125)
                                       << kind.zoom << kind.icon << kind.title;
    }
    // Negative latitude and longitude check that the sign survives into the map centre and marker.
    QTest::addRow("speed south west")
        << 0 << "-33.45678,-70.6483" << QPointF(-33.45678, -70.6483) << 13 << "icons/truck.png"
        << "Inicio";
    // A "0,0" position is still placed as given, with the refill zoom and icon.
    QTest::addRow("refill without fix") << 1 << "0,0" << QPointF(0, 0) << 17 << "gazstation.png"
                                        << "Inicio";
}

void MapPagesWebTest::onePointPages() {
    QFETCH(int, writer);
    QFETCH(QString, position);
    QFETCH(QPointF, point);
    QFETCH(int, zoom);
    QFETCH(QString, icon);
    QFETCH(QString, title);
    using Writer = std::filesystem::path (*)(const MapPageSite&, std::string_view);
    // Indexed by the "writer" column; 0 is the speed page and 1 the refill page, matching the
    // extra rows above.
    const Writer writers[] = {WriteSpeedPage, WriteRefillPage, WritePowerCutPage, WriteTankCutPage,
                              WriteDropPage};

    const QJsonObject calls = Run(writers[writer](site_, position.toStdString()));
    QVERIFY2(page_->errors.isEmpty(), qPrintable(page_->errors.join('\n')));
    // Exactly one request to the stub: the maps script with sensor=true; any other fetch from the
    // page would show up here.
    QCOMPARE(server_->Requests(), QStringList{"/maps/api/js?sensor=true"});

    const QJsonArray maps = calls["maps"].toArray();
    QCOMPARE(maps.size(), 1);  // initialize() ran once, from the body's onload
    const QJsonObject map = maps[0].toObject();
    QCOMPARE(map["element"].toString(), QStringLiteral("map_canvas"));
    QCOMPARE(Point(map["center"]), point);
    QCOMPARE(map["zoom"].toInt(), zoom);
    QCOMPARE(map["mapTypeId"].toString(), QStringLiteral("hybrid"));
    QCOMPARE(map["navigationStyle"].toString(), QStringLiteral("default"));
    QCOMPARE(map["backgroundColor"].toString(), QStringLiteral("white"));
    QVERIFY(map["mapTypeControl"].toBool() && map["scaleControl"].toBool() &&
            map["navigationControl"].toBool());

    const QJsonArray markers = calls["markers"].toArray();
    QCOMPARE(markers.size(), 1);
    const QJsonObject marker = markers[0].toObject();
    QCOMPARE(Point(marker["position"]), point);
    // The refill page expects "gazstation.png" directly under kWebBase while the drop page expects
    // it under "icons/".
    QCOMPARE(marker["icon"].toString(), kWebBase + icon);
    QCOMPARE(marker["title"].toString(), title);
    // Put on the map by its option and once more by setMap.
    QCOMPARE(Maps(marker["shownOn"]), (QList<QVariant>{0, 0}));
    // One-point pages draw no line; only the track pages add a polyline.
    QCOMPARE(calls["polylines"].toArray().size(), 0);
}

void MapPagesWebTest::trackPages_data() {
    QTest::addColumn<bool>("excess");
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QList<QPointF>>("path");

    const QString noFix = "0000.000,N,00000.000,E";
    const QString northWest = "1930.000,N,09900.000,W";  // 19.5,-99
    const QString southEast = "1900.000,N,09930.000,W";  // 19,-99.5
    // The gap row's expected centre (19.25, -99.25) lies midway between these two fixes.
    const QPointF nw(19.5, -99), se(19, -99.5);
    // Both track writers get the same rows; only the writer chosen in trackPages differs.
    for (bool excess : {false, true}) {
        const char* page = excess ? "excess" : "period";
        // Gaps take the nearest earlier fix, leading gaps the first fix; the marker stays on
        // the first record's own position.
        QTest::addRow("%s gaps", page)
            << excess << QStringList{noFix, northWest, noFix, southEast, noFix}
            << QPointF(19.25, -99.25) << 7 << QPointF(0, 0) << QList<QPointF>{nw, nw, nw, se, se};
        QTest::addRow("%s single", page)
            << excess << QStringList{southEast} << se << 9 << se << QList<QPointF>{se};
        QTest::addRow("%s no fix", page)
            << excess << QStringList{noFix, noFix} << QPointF(0, 0) << -2 << QPointF(0, 0)
            << QList<QPointF>{QPointF(0, 0), QPointF(0, 0)};
    }
    // A day of driving: 960 records over some 120 km north-south.
    QStringList day;
    QList<QPointF> dayPath;
    for (int i = 0; i < 960; ++i) {
        // Spreads 64.8 minutes of latitude evenly over 960 records: i = 0 gives 0 and i = 959
        // gives 64.8, about 120 km at 1.852 km per minute.
        const double minutes = i * 64.8 / 959;
        // Degrees in two digits plus minutes padded to "mm.mmm"; i = 959 gives 19 + 1 = "20" and
        // fmod 4.8 = "04.800", so "2004.800,N", that is 20.08°.
        const QString pos = QStringLiteral("%1%2,N,09907.500,W")
                                .arg(19 + static_cast<int>(minutes) / 60, 2, 10, QChar('0'))
                                .arg(std::fmod(minutes, 60.0), 6, 'f', 3, QChar('0'));
        day << pos;
        const std::string line = Record(i + 1, pos);
        // Expected points come from the record parsers rather than hand arithmetic, so the path
        // comparison does not hinge on decimal rounding here.
        dayPath << QPointF(RecordLatitudeValue(line), RecordLongitudeValue(line));
    }
    // Centre latitude 19.54 is the midpoint of 19.0 and 20.08; the longitude 7.5 minutes = 0.125°,
    // giving -99.125.
    QTest::addRow("period day") << false << day << QPointF(19.54, -99.125) << 6 << dayPath.first()
                                << dayPath;
}

void MapPagesWebTest::trackPages() {
    QFETCH(bool, excess);
    QFETCH(QStringList, positions);
    QFETCH(QPointF, centre);
    QFETCH(int, zoom);
    QFETCH(QPointF, start);
    QFETCH(QList<QPointF>, path);

    RecordList texts;
    // Records are numbered from 1 by how many are already in the list.
    for (const QString& p : positions) texts.push_back(Record(static_cast<int>(texts.size()) + 1, p));
    const RecordTable list = testing::TableOf(texts);
    const auto file =
        excess ? WriteExcessTrackPage(site_, list) : WritePeriodTrackPage(site_, list);
    // An empty writer result fails the row before any page is loaded.
    QVERIFY(file);
    const QJsonObject calls = Run(*file);
    QVERIFY2(page_->errors.isEmpty(), qPrintable(page_->errors.join('\n')));
    QCOMPARE(server_->Requests(), QStringList{"/maps/api/js?sensor=true"});

    const QJsonArray maps = calls["maps"].toArray();
    QCOMPARE(maps.size(), 1);
    const QJsonObject map = maps[0].toObject();
    QCOMPARE(Point(map["center"]), centre);
    QCOMPARE(map["zoom"].toInt(), zoom);
    // Track pages use a road map where the one-point pages use hybrid.
    QCOMPARE(map["mapTypeId"].toString(), QStringLiteral("roadmap"));
    QCOMPARE(map["navigationStyle"].toString(), QStringLiteral("default"));

    const QJsonArray markers = calls["markers"].toArray();
    QCOMPARE(markers.size(), 1);
    const QJsonObject marker = markers[0].toObject();
    QCOMPARE(Point(marker["position"]), start);
    QCOMPARE(marker["icon"].toString(), QString(kWebBase) + "blue_dot.png");
    QCOMPARE(marker["title"].toString(), QStringLiteral("Inicio"));
    QCOMPARE(Maps(marker["shownOn"]), QList<QVariant>{0});  // by its option only

    const QJsonArray lines = calls["polylines"].toArray();
    QCOMPARE(lines.size(), 1);
    const QJsonObject line = lines[0].toObject();
    QCOMPARE(Points(line["path"]), path);
    QCOMPARE(line["strokeColor"].toString(), QStringLiteral("#FF0000"));
    // Exact double comparison; 1.0 is representable, so no tolerance is needed.
    QCOMPARE(line["strokeOpacity"].toDouble(), 1.0);
    QCOMPARE(line["strokeWeight"].toInt(), 2);
    QCOMPARE(Maps(line["shownOn"]), QList<QVariant>{0});
}

int main(int argc, char** argv) {
    // WebEngine needs shared OpenGL contexts, and the attribute only counts if set before
    // QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MapPagesWebTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "map_pages_web_test.moc"
