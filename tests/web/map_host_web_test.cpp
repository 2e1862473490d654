// The interactive map's host page in Qt WebEngine, driven through the WebMapSurface against
// the stub maps script on 127.0.0.1: the operations arrive with their values and in order
// (also those made before the page was ready), texts arrive as text, the page's events reach
// the core's sink, the message shows when the maps API cannot be loaded, and no other page
// gets the bridge.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "app/window_context.h"
#include "browser/browser_host.h"
#include "map/tile_scheme.h"
#include "map/web_map_surface.h"
#include "support/offline_map_file.h"
#include "support/record_table_of.h"
#include "maps/map_pages.h"
#include "shell/app_setup.h"
#include "page_script.h"
#include "stub_maps_server.h"

namespace {

using namespace talvero;
using talvero::gui::WebMapSurface;

struct RecordingSink : MapEventSink {
    void MapMouseMove(LatLng p) override { moves.push_back(p); }
    void MapDoubleClick(LatLng p) override { doubleClicks.push_back(p); }
    void MarkerDrag(MapHandle marker, LatLng p) override { drags.push_back({marker, p}); }
    struct Drag {
        MapHandle marker;
        LatLng position;
    };
    std::vector<LatLng> moves, doubleClicks;
    std::vector<Drag> drags;
};

// Runs events until `done` or `ms` elapsed. QTest::qWait lets the engine's messages in as
// they come (qWaitFor polls every 10 ms, which makes each page load take seconds).
template <class Done>
bool WaitUntil(Done done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(10);
    return done();
}

QVariant Evaluate(QWebEnginePage* page, const QString& script) {
    return talvero::test::EvaluateInPage(page, script);
}

QJsonObject Calls(QWebEnginePage* page) {
    const QString json =
        Evaluate(page, QStringLiteral("JSON.stringify(window.__calls)")).toString();
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QJsonArray Pair(double a, double b) {
    return QJsonArray{a, b};
}

// A map view with its surface: the host page loads once the map is created.
struct MapView {
    explicit MapView(const QString& apiBase, int apiTimeoutMs = 20000) : surface(apiBase) {
        view.resize(640, 480);
        view.show();
        surface.SetApiTimeout(apiTimeoutMs);
        surface.SetUnavailableText(talvero::gui::MapUnavailableText(Lang::es));
        surface.Attach(&view);
        surface.Listen(&sink);
    }
    bool WaitFor(WebMapSurface::State state, int ms = 30000) {
        return WaitUntil([&] { return surface.state() == state; }, ms);
    }
    bool WaitIdle(int ms = 30000) {
        return WaitUntil([&] { return !surface.Busy(); }, ms);
    }
    QWebEngineView view;
    WebMapSurface surface;
    RecordingSink sink;
};

// What a Leaflet map (the script expression `map`) shows once its tiles have come and its
// first marker's picture is in: centre, zoom, markers [lat, lng, title], circles [radius,
// colour], lines (their point counts), the first picture's width and the attribution. Empty
// when that does not happen within 30 s.
QJsonObject DrawnOnTiles(QWebEnginePage* page, const QString& map) {
    const QString script = QStringLiteral(
        "(function () { var m = %1, icon = document.querySelector('.leaflet-marker-icon');"
        "  if (!m || (icon && !icon.complete) || document.querySelectorAll('img.leaflet-tile-loaded').length == 0) return '';"
        "  var r = {centre: [m.getCenter().lat, m.getCenter().lng], zoom: m.getZoom(), markers: [], circles: [],"
        "           lines: [], iconWidth: icon ? icon.naturalWidth : -1,"
        "           attribution: document.querySelector('.leaflet-control-attribution').textContent};"
        "  m.eachLayer(function (l) {"
        "    if (l instanceof L.Marker) r.markers.push([l.getLatLng().lat, l.getLatLng().lng, l.options.title]);"
        "    else if (l instanceof L.Circle) r.circles.push([l.getRadius(), l.options.fillColor]);"
        "    else if (l instanceof L.Polyline) r.lines.push(l.getLatLngs().length); });"
        "  return JSON.stringify(r); })()").arg(map);
    QJsonObject drawn;
    WaitUntil([&] {
        drawn = QJsonDocument::fromJson(Evaluate(page, script).toString().toUtf8()).object();
        return !drawn.isEmpty();
    }, 30000);
    return drawn;
}

// Shows `page` in `host` as the window shows it; false when it has not loaded within 30 s.
bool ShowPageIn(talvero::gui::BrowserHost& host, const std::filesystem::path& page) {
    host.resize(640, 480);
    host.show();
    QSignalSpy loaded(&host, &talvero::gui::BrowserHost::loadFinished);
    host.ShowPage(QString::fromStdString(page.string()));
    return loaded.wait(30000);
}

// The line both engines' tests draw (three points, then two more), the marker hidden and shown
// again, zoom 13 and the centre 19.5, -99.25.
void LineZoomAndCentre(WebMapSurface& s, MapHandle marker) {
    const MapHandle line = s.CreatePolyline({{{19.1, -99.1}, {19.2, -99.2}, {19.3, -99.35}}, true});
    const LatLng more[] = {{19.4, -99.4}, {-0.5, 0.25}};
    s.ExtendPolyline(line, more);
    s.SetMarkerVisible(marker, false);
    s.SetMarkerVisible(marker, true);
    s.SetZoom(13);
    s.SetCentre({19.5, -99.25});
}

MapOptions Options() {
    MapOptions o;
    o.centre = {23, -102};
    o.zoom = 5;
    return o;
}

}  // namespace

class MapHostWebTest : public QObject {
    Q_OBJECT

  private slots:
    // The generated pages on the open engine: Leaflet in the page itself, tiles from the
    // tile source with the program's User-Agent, the marker's picture from the program's web
    // folder, and the objects where the page was written to put them.
    void openTilePagesDrawOnTiles() {
        talvero::gui::IdentifyWebRequests();
        const QString programAddress =
            QString::fromUtf8(talvero::kProgramAddress.data(), talvero::kProgramAddress.size());
        QTemporaryDir dir;
        int pages = 0;
        // OpenStreetMap's kind of server (https), which asks for a Referer, and an own one on http.
        for (StubMapsServer* tileServer : {tlsServer_.get(), server_.get()}) {
            talvero::MapPageSite site{dir.path().toStdString(), server_->Base().toStdString(),
                                      QUrl::fromLocalFile(QStringLiteral(TALVERO_WEB_DIR "/")).toString().toStdString()};
            site.engine = talvero::MapEngine::OpenTiles;
            site.tileUrl = tileServer->Base().toStdString() + "/tiles/{z}/{x}/{y}.png";
            talvero::gui::ServeMapBackground(site);
            const QString referer = tileServer == tlsServer_.get() ? programAddress : QString();
            struct Case {
                std::function<std::filesystem::path(const talvero::MapPageSite&)> write;
                QJsonArray centre;
                int zoom;
                QJsonArray marker;
            } cases[] = {
                {[](const auto& s) { return talvero::WriteRefillPage(s, "19.4326,-99.125"); }, {19.4326, -99.125}, 17,
                 {19.4326, -99.125, QStringLiteral("Inicio")}},
                {[](const auto& s) { return talvero::WriteSpeedPage(s, "-33.45678,-70.6483"); }, {-33.45678, -70.6483}, 13,
                 {-33.45678, -70.6483, QStringLiteral("Inicio")}},
                {[](const auto& s) { return talvero::WriteDropPage(s, "20.6,-103.3"); }, {20.6, -103.3}, 13,
                 {20.6, -103.3, QStringLiteral("cut")}},
            };
            for (const Case& c : cases) {
                // Each page asks with a mark of its own: a request of the page before may come late.
                const QString mark = QStringLiteral("?page=%1").arg(++pages);
                site.tileUrl = tileServer->Base().toStdString() + "/tiles/{z}/{x}/{y}.png" + mark.toStdString();
                talvero::gui::BrowserHost host;
                QVERIFY(ShowPageIn(host, c.write(site)));
                QWebEngineView& view = *host.view();
                const QJsonObject drawn = DrawnOnTiles(view.page(), QStringLiteral("window.talveroMap"));
                QVERIFY2(!drawn.isEmpty(), qPrintable(tileServer->Base()));
                // The centre comes back from the map's pixels: to a few pixels at zoom 17.
                QVERIFY(std::abs(drawn["centre"].toArray()[0].toDouble() - c.centre[0].toDouble()) < 1e-4);
                QVERIFY(std::abs(drawn["centre"].toArray()[1].toDouble() - c.centre[1].toDouble()) < 1e-4);
                QCOMPARE(drawn["zoom"].toInt(), c.zoom);
                QCOMPARE(drawn["markers"].toArray(), (QJsonArray{c.marker}));
                QVERIFY(drawn["iconWidth"].toInt() > 0);  // the picture from the program's web folder
                QVERIFY(drawn["attribution"].toString().contains(QStringLiteral("OpenStreetMap")));
                int asked = 0;
                for (qsizetype i = 0; i < tileServer->Requests().size(); ++i) {
                    if (!tileServer->Requests()[i].endsWith(mark)) continue;
                    ++asked;
                    QVERIFY2(tileServer->Requests()[i].startsWith(QStringLiteral("/tiles/%1/").arg(c.zoom)),
                             qPrintable(tileServer->Requests()[i]));
                    QVERIFY2(tileServer->UserAgents()[i].startsWith(QStringLiteral("TalveroAnalyse/")),
                             qPrintable(tileServer->UserAgents()[i]));
                    // The page comes from a file, which sends no Referer of its own.
                    QCOMPARE(tileServer->Referers()[i], referer);
                }
                QVERIFY(asked > 0);
            }
        }
    }

    // The Referer goes to the tile source's server alone, and only over https.
    void refererGoesToTheTileServerOnly() {
        struct Case {
            const char* tiles;
            const char* request;
            bool referer;
        } cases[] = {
            {"https://tile.openstreetmap.org/{z}/{x}/{y}.png", "https://tile.openstreetmap.org/3/1/2.png", true},
            {"https://tile.openstreetmap.org/{z}/{x}/{y}.png", "https://maps.googleapis.com/maps/api/js", false},
            {"https://tile.openstreetmap.org/{z}/{x}/{y}.png", "http://tile.openstreetmap.org/3/1/2.png", false},
            {"https://{s}.tile.example.org/{z}/{x}/{y}.png", "https://b.tile.example.org/1/1/1.png", true},
            {"https://{s}.tile.example.org/{z}/{x}/{y}.png", "https://b.tile.example.org.test/1/1/1.png", false},
            {"https://Own.Test:8443/t/{z}/{x}/{y}.png?k=1", "https://own.test:8443/t/1/1/1.png", true},
            {"http://own.test/{z}/{x}/{y}.png", "http://own.test/1/1/1.png", false},
            {"talvero://tiles/{z}/{x}/{y}", "talvero://tiles/1/1/1", false},
            {"", "https://tile.openstreetmap.org/3/1/2.png", false},
        };
        for (const Case& c : cases) {
            const talvero::gui::TileReferer referer(QString::fromUtf8(c.tiles));
            QVERIFY2(referer.IsTileRequest(QUrl(QString::fromUtf8(c.request))) == c.referer,
                     qPrintable(QStringLiteral("%1 %2").arg(c.tiles, c.request)));
        }
    }

    // No network and an MBTiles file: the pages and the interactive map draw on its tiles,
    // served by the program's own address; beyond the file's last zoom its tiles are scaled.
    void offlineMapsDrawOnTheFilesTiles() {
        QTemporaryDir dir;
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "patio.mbtiles";
        // Zooms 12 to 15 around the two places the maps show.
        std::vector<talvero::test::OfflineTile> tiles;
        for (int z = 12; z <= 15; ++z)
            for (const auto& [lat, lng] : {std::pair{19.4326, -99.125}, std::pair{19.5, -99.25}}) {
                const double n = std::pow(2.0, z), rad = lat * std::numbers::pi / 180;
                const int x = static_cast<int>((lng + 180) / 360 * n);
                const int y = static_cast<int>((1 - std::asinh(std::tan(rad)) / std::numbers::pi) / 2 * n);
                for (int dx = -3; dx <= 3; ++dx)
                    for (int dy = -3; dy <= 3; ++dy) tiles.push_back({z, x + dx, y + dy, offlineTile_.toStdString()});
            }
        talvero::test::WriteOfflineMap(file, tiles, {{"minzoom", "12"}, {"maxzoom", "15"}, {"attribution", "<b>Patio</b> de prueba"}});

        talvero::AppEnvironment env;
        env.dataRoot = dir.path().toStdString();
        env.webBaseUrl = "http://icons.invalid/";
        std::ofstream(env.dataRoot / "config.ini") << "[map]\nengine=mbtiles\nmbtiles=" << file.string() << "\n";
        std::filesystem::create_directory(env.dataRoot / "maps");
        talvero::IniFile ini(env.dataRoot / "config.ini");
        const talvero::MapPageSite site = talvero::MapSiteFor(env, ini);
        talvero::gui::ServeMapBackground(site);
        server_->ClearRequests();

        const QString tileSources = QStringLiteral(
            "Array.from(document.querySelectorAll('img.leaflet-tile-loaded')).map(function (t) {"
            "  return t.src.replace(/\\/\\d+\\/\\d+$/, ''); }).filter(function (v, i, a) { return a.indexOf(v) == i; }).join()");
        talvero::gui::BrowserHost host;
        QVERIFY(ShowPageIn(host, talvero::WriteRefillPage(site, "19.4326,-99.125")));
        QJsonObject drawn = DrawnOnTiles(host.view()->page(), QStringLiteral("window.talveroMap"));
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn["zoom"].toInt(), 17);
        QCOMPARE(drawn["attribution"].toString(), QStringLiteral("Leaflet | Patio de prueba"));
        QCOMPARE(Evaluate(host.view()->page(), tileSources).toString(), QStringLiteral("talvero://tiles/15"));
        QVERIFY(Evaluate(host.view()->page(), QStringLiteral("!document.getElementById('talvero_no_tiles')")).toBool());

        // A period's route: its line over the file's tiles, at the ladder's zoom (below the file's
        // first, whose tiles are made smaller).
        const talvero::RecordTable route = talvero::testing::TableOf({
            "1,15/03/2012,08:00:00,100.0,0.0,0.0,000100000000,12.6,40.0,1925.956,N,09907.500,W",
            "2,15/03/2012,08:01:30,100.0,0.0,0.0,000100000000,12.6,40.0,1926.400,N,09908.100,W",
            "3,15/03/2012,08:03:00,100.0,0.0,0.0,000100000000,12.6,40.0,1927.000,N,09909.000,W"});
        QVERIFY(ShowPageIn(host, *talvero::WritePeriodTrackPage(site, route)));
        drawn = DrawnOnTiles(host.view()->page(), QStringLiteral("window.talveroMap"));
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn["zoom"].toInt(), 9);
        QCOMPARE(drawn["lines"].toArray().size(), 1);
        QCOMPARE(Evaluate(host.view()->page(), tileSources).toString(), QStringLiteral("talvero://tiles/12"));

        MapView m(server_->Base());
        m.surface.SetSite(site);
        m.surface.CreateMap(Options());
        LineZoomAndCentre(m.surface, m.surface.CreateMarker(MarkerOptions{}));
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());
        drawn = DrawnOnTiles(m.view.page(), QStringLiteral("talveroHost.map"));
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn["zoom"].toInt(), 13);
        QCOMPARE(drawn["lines"].toArray(), (QJsonArray{5}));
        QCOMPARE(Evaluate(m.view.page(), tileSources).toString(), QStringLiteral("talvero://tiles/13"));
        QVERIFY(server_->Requests().isEmpty());  // no tile from the network
    }

    // No tile comes (no network, a closed port): each map says so in the text it was given,
    // and still draws its marker and route on the blank grid.
    void withoutTilesTheMapsSaySoAndStillDraw() {
        QTemporaryDir dir;
        talvero::MapPageSite site{dir.path().toStdString(), server_->Base().toStdString(), "http://icons.invalid/"};
        site.engine = talvero::MapEngine::OpenTiles;
        site.tileUrl = "http://127.0.0.1:9/{z}/{x}/{y}.png";
        site.noTilesText = "Sin fondo de mapa";
        talvero::gui::BrowserHost host;
        QVERIFY(ShowPageIn(host, talvero::WriteDropPage(site, "19.4326,-99.125")));
        const QString said = QStringLiteral(
            "(function () { var box = document.getElementById('talvero_no_tiles'), n = 0;"
            "  if (!box) return ''; %1.eachLayer(function (l) { if (l instanceof L.Marker || l instanceof L.Polyline) ++n; });"
            "  return box.textContent + ' / ' + n; })()");
        QString text;
        QVERIFY(WaitUntil([&] {
            text = Evaluate(host.view()->page(), said.arg(QStringLiteral("window.talveroMap"))).toString();
            return !text.isEmpty();
        }, 30000));
        QCOMPARE(text, QStringLiteral("Sin fondo de mapa / 1"));

        MapView m(server_->Base());
        m.surface.SetTileSource(QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"), QString(),
                                QStringLiteral("Sin fondo de mapa"));
        m.surface.CreateMap(Options());
        m.surface.CreatePolyline({{{19.1, -99.1}, {19.2, -99.2}}, true});
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(WaitUntil([&] {
            text = Evaluate(m.view.page(), said.arg(QStringLiteral("talveroHost.map"))).toString();
            return !text.isEmpty();
        }, 30000));
        QCOMPARE(text, QStringLiteral("Sin fondo de mapa / 1"));
    }

    // On the maps service, the user's key goes with the request for its API.
    void theKeyGoesToTheMapsService() {
        server_->ClearRequests();
        MapView m(server_->Base());
        m.surface.SetApiKey(QStringLiteral("AIza K&"));
        m.surface.CreateMap(Options());
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QCOMPARE(server_->Requests().value(0), QStringLiteral("/maps/api/js?sensor=false&key=AIza%20K%26"));
    }

    // The maps script runs in the program's page: it reads no file of the disk.
    void mapScriptsCannotReadLocalFiles() {
        QTemporaryDir dir;
        const QString secret = talvero::test::WriteSecretFile(dir.path());
        MapView m(server_->Base());
        m.surface.CreateMap(Options());
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QCOMPARE(talvero::test::ReadFromPage(m.view.page(), secret),
                 QStringLiteral("blocked / blocked"));
    }

    void initTestCase() {
        QFile script(QStringLiteral(TALVERO_WEB_STUB_DIR "/maps/api/js"));
        QVERIFY2(script.open(QIODevice::ReadOnly), qPrintable(script.fileName()));
        const QByteArray stub = script.readAll();
        server_ = std::make_unique<StubMapsServer>(stub);
        QVERIFY(server_->Start());
        // An https tile source, with a certificate made here (the engine is told to take it).
        QProcess openssl;
        openssl.setWorkingDirectory(certificateDir_.path());
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), QStringLiteral("key.pem"), QStringLiteral("-out"), QStringLiteral("cert.pem"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
        QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
        QFile cert(certificateDir_.filePath(QStringLiteral("cert.pem"))), key(certificateDir_.filePath(QStringLiteral("key.pem")));
        QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        tlsServer_ = std::make_unique<StubMapsServer>(stub);
        QVERIFY(tlsServer_->StartTls(cert.readAll(), key.readAll()));
        // One tile for every place: the open engine's source.
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(QColor(200, 230, 200));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        server_->SetTile(png);
        tlsServer_->SetTile(png);
        QImage offline(256, 256, QImage::Format_RGB32);
        offline.fill(QColor(230, 215, 190));
        QBuffer offlineBuffer(&offlineTile_);
        offlineBuffer.open(QIODevice::WriteOnly);
        offline.save(&offlineBuffer, "PNG");
    }

    // The interactive map on the open engine: Leaflet from the program's resources, the tiles
    // of the tile source, and the same operations and events as on the maps service.
    void leafletMapCarriesOutTheOperations() {
        server_->ClearRequests();
        talvero::gui::IdentifyWebRequests();
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.SetTileSource(server_->Base() + QStringLiteral("/tiles/{z}/{x}/{y}.png?estilo=1&capa=b"),
                        QStringLiteral("Mapa de prueba & co"));
        s.CreateMap(Options());
        MarkerOptions pin;
        pin.position = {19.4326, -99.1332};
        pin.title = "Planta";
        pin.draggable = true;
        const MapHandle marker = s.CreateMarker(pin);
        pin.position = {19.2, -99.2};
        pin.title = "Oculto";
        s.SetMarkerVisible(s.CreateMarker(pin), false);
        CircleOptions zone;
        zone.centre = {19.4326, -99.1332};
        zone.radius = 1500;
        zone.fillColour = 0x0000FF;  // red as 0xBBGGRR
        s.CreateCircle(zone);
        zone.onMap = false;
        s.CreateCircle(zone);
        LineZoomAndCentre(s, marker);
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());

        const QJsonObject drawn = DrawnOnTiles(m.view.page(), QStringLiteral("talveroHost.map"));
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn["zoom"].toInt(), 13);
        QVERIFY(std::abs(drawn["centre"].toArray()[0].toDouble() - 19.5) < 1e-3);
        QVERIFY(std::abs(drawn["centre"].toArray()[1].toDouble() + 99.25) < 1e-3);
        QCOMPARE(drawn["markers"].toArray(), (QJsonArray{QJsonArray{19.4326, -99.1332, QStringLiteral("Planta")}}));
        QCOMPARE(drawn["circles"].toArray(), (QJsonArray{QJsonArray{1500, QStringLiteral("#ff0000")}}));
        QCOMPARE(drawn["lines"].toArray(), (QJsonArray{5}));
        QVERIFY(drawn["attribution"].toString().contains(QStringLiteral("Mapa de prueba & co")));
        QVERIFY(!server_->Requests().isEmpty());
        for (qsizetype i = 0; i < server_->Requests().size(); ++i) {
            QVERIFY2(server_->Requests()[i].startsWith(QStringLiteral("/tiles/")) &&
                         server_->Requests()[i].endsWith(QStringLiteral(".png?estilo=1&capa=b")),
                     qPrintable(server_->Requests()[i]));
            QVERIFY(server_->UserAgents()[i].startsWith(QStringLiteral("TalveroAnalyse/")));
        }

        // The map's events reach the program as on the maps service.
        Evaluate(m.view.page(), QStringLiteral(
            "talveroHost.map.fire('dblclick', {latlng: L.latLng(19.25, -99.5)}); true"));
        QVERIFY(WaitUntil([&] { return m.sink.doubleClicks.size() == 1; }, 5000));
        QCOMPARE(m.sink.doubleClicks[0].lat, 19.25);
        QCOMPARE(m.sink.doubleClicks[0].lng, -99.5);
    }

    // Everything is asked for at once, before the page exists; it arrives in order.
    void operationsArriveWithTheirValues() {
        server_->ClearRequests();
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.CreateMap(Options());
        MarkerOptions pin;
        pin.position = {19.4326, -99.1332};
        pin.iconUrl = "http://icons.test/icons/ico_number/rouge/12r.png";
        pin.clickable = false;
        pin.draggable = true;
        pin.title = "Planta";
        const MapHandle marker = s.CreateMarker(pin);
        CircleOptions zone;
        zone.centre = {19.4326, -99.1332};
        zone.radius = 1500;
        zone.fillColour = 0x0000FF;  // red as 0xBBGGRR
        zone.fillOpacity = 0.3;
        zone.zIndex = 0;
        s.CreateCircle(zone);
        zone.fillColour = 0x008000;
        zone.zIndex.reset();
        zone.onMap = false;
        s.CreateCircle(zone);
        LineZoomAndCentre(s, marker);
        s.SetMapTypeId(map_type::kSatellite);
        s.SetControlVisible(MapControl::StreetView, false);
        s.SetControlVisible(MapControl::Navigation, false);
        QCOMPARE(s.state(), WebMapSurface::State::Loading);

        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());
        QCOMPARE(server_->Requests(), QStringList{"/maps/api/js?sensor=false"});
        const QJsonObject calls = Calls(s.page());

        const QJsonArray maps = calls["maps"].toArray();
        QCOMPARE(maps.size(), 1);
        const QJsonObject map = maps[0].toObject();
        QCOMPARE(map["element"].toString(), QStringLiteral("div_map"));
        QCOMPARE(map["center"].toArray(), Pair(23, -102));
        QCOMPARE(map["zoom"].toInt(), 5);
        QCOMPARE(map["mapTypeId"].toString(), QStringLiteral("roadmap"));
        QVERIFY(map["disableDoubleClickZoom"].toBool());
        QVERIFY(map["mapTypeControl"].toBool() && map["navigationControl"].toBool() &&
                map["scaleControl"].toBool() && map["streetViewControl"].toBool());
        const QJsonArray changes = map["changes"].toArray();
        QCOMPARE(changes.size(), 6);
        QCOMPARE(changes[0].toObject()["zoom"].toInt(), 13);
        QCOMPARE(changes[1].toObject()["center"].toArray(), Pair(19.5, -99.25));
        QCOMPARE(changes[2].toObject()["mapTypeId"].toString(), QStringLiteral("satellite"));
        QCOMPARE(changes[3].toObject()["streetViewControl"], QJsonValue(false));
        QCOMPARE(changes[4].toObject()["navigationControl"], QJsonValue(false));
        QCOMPARE(changes[5].toObject()["zoomControl"], QJsonValue(false));

        const QJsonArray markers = calls["markers"].toArray();
        QCOMPARE(markers.size(), 1);
        const QJsonObject m0 = markers[0].toObject();
        QCOMPARE(m0["position"].toArray(), Pair(19.4326, -99.1332));
        QCOMPARE(m0["icon"].toString(), QString::fromStdString(pin.iconUrl));
        QCOMPARE(m0["title"].toString(), QStringLiteral("Planta"));
        QCOMPARE(m0["clickable"], QJsonValue(false));
        QCOMPARE(m0["draggable"], QJsonValue(true));
        QCOMPARE(m0["visibleChanges"].toArray(), (QJsonArray{false, true}));
        QCOMPARE(m0["shownOn"].toArray(), QJsonArray{0});

        const QJsonArray circles = calls["circles"].toArray();
        QCOMPARE(circles.size(), 2);
        const QJsonObject red = circles[0].toObject(), green = circles[1].toObject();
        QCOMPARE(red["center"].toArray(), Pair(19.4326, -99.1332));
        QCOMPARE(red["radius"].toDouble(), 1500.0);
        QCOMPARE(red["fillColor"].toString(), QStringLiteral("#ff0000"));
        QCOMPARE(red["fillOpacity"].toDouble(), 0.3);
        QCOMPARE(red["strokeOpacity"].toDouble(), 0.0);
        QCOMPARE(red["strokeWeight"].toInt(), 0);
        QCOMPARE(red["clickable"], QJsonValue(false));
        QVERIFY(red["hasZIndex"].toBool());
        QCOMPARE(red["zIndex"].toInt(), 0);
        QCOMPARE(red["shownOn"].toArray(), QJsonArray{0});
        QCOMPARE(green["fillColor"].toString(), QStringLiteral("#008000"));
        QVERIFY(!green["hasZIndex"].toBool());
        QCOMPARE(green["shownOn"].toArray(), QJsonArray{QJsonValue::Null});

        const QJsonArray lines = calls["polylines"].toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].toObject()["path"].toArray(),
                 (QJsonArray{Pair(19.1, -99.1), Pair(19.2, -99.2), Pair(19.3, -99.35),
                             Pair(19.4, -99.4), Pair(-0.5, 0.25)}));
        QCOMPARE(lines[0].toObject()["shownOn"].toArray(), QJsonArray{0});
    }

    // Taken off and put back, hidden and shown; released objects are no longer driven.
    void objectsComeAndGo() {
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.CreateMap(Options());
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        const MapHandle line = s.CreatePolyline({{{1, 2}, {3, 4}}, true});
        CircleOptions zone;
        zone.radius = 10;
        const MapHandle circle = s.CreateCircle(zone);
        MarkerOptions pin;
        const MapHandle marker = s.CreateMarker(pin);
        s.SetPolylineOnMap(line, false);
        s.SetCircleOnMap(circle, false);
        s.SetMarkerVisible(marker, false);
        s.SetPolylineOnMap(line, true);
        const MapHandle released[] = {marker, circle};
        s.Release(released);
        s.SetMarkerVisible(marker, true);  // forgotten: nothing happens
        s.SetCircleOnMap(circle, true);
        QVERIFY(m.WaitIdle());
        const QJsonObject calls = Calls(s.page());
        QCOMPARE(calls["polylines"].toArray()[0].toObject()["shownOn"].toArray(),
                 (QJsonArray{0, QJsonValue::Null, 0}));
        QCOMPARE(calls["circles"].toArray()[0].toObject()["shownOn"].toArray(),
                 (QJsonArray{0, QJsonValue::Null}));
        const QJsonObject m0 = calls["markers"].toArray()[0].toObject();
        QCOMPARE(m0["visibleChanges"].toArray(), QJsonArray{false});
        QVERIFY(!m0.contains("icon"));  // no icon: the map's default marker
    }

    // The host page may not read local files: icons of the web folder go inline and show;
    // other addresses go as they are.
    void localIconsGoInline() {
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.CreateMap(Options());
        const QString file = QStringLiteral(TALVERO_WEB_DIR "/icons/ico_number/rouge/12r.png");
        QFile icon(file);
        QVERIFY2(icon.open(QIODevice::ReadOnly), qPrintable(file));
        MarkerOptions pin;
        pin.iconUrl = QUrl::fromLocalFile(file).toString().toStdString();
        s.CreateMarker(pin);
        s.CreateMarker(pin);  // the second one from the cache
        pin.iconUrl = "file:///no/such/icon.png";
        s.CreateMarker(pin);
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());
        QVERIFY(WaitUntil(
            [&] {
                return Evaluate(s.page(), QStringLiteral("__calls.markers[1].iconLoaded")).toBool();
            },
            5000));
        const QJsonArray markers = Calls(s.page())["markers"].toArray();
        const QString inlined =
            QStringLiteral("data:image/png;base64,") + icon.readAll().toBase64();
        QCOMPARE(markers[0].toObject()["icon"].toString(), inlined);
        QCOMPARE(markers[1].toObject()["icon"].toString(), inlined);
        QVERIFY(markers[0].toObject()["iconLoaded"].toBool());
        QCOMPARE(markers[2].toObject()["icon"].toString(),
                 QStringLiteral("file:///no/such/icon.png"));
    }

    // Texts are data: quotes, a closing script tag, markup and line separators arrive as
    // they were.
    void textsArriveIntact() {
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.CreateMap(Options());
        const QString title = QStringLiteral(
            "Dépôt \"Norte\" 'B' </script><script>window.__pwned=1</script> <b>x</b> \\ \u2028 "
            "línea");
        MarkerOptions pin;
        pin.title = title.toStdString();
        pin.iconUrl = "http://icons.test/a\"b'c</script>.png";
        s.CreateMarker(pin);
        s.SetMapTypeId("hybrid\"); window.__pwned = 2; (\"");
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());
        const QJsonObject calls = Calls(s.page());
        const QJsonObject marker = calls["markers"].toArray()[0].toObject();
        QCOMPARE(marker["title"].toString(), title);
        QCOMPARE(marker["icon"].toString(), QString::fromStdString(pin.iconUrl));
        QCOMPARE(Evaluate(s.page(), QStringLiteral("String(window.__pwned)")).toString(),
                 QStringLiteral("undefined"));
        // The unknown map type reached the map as a value, which refused it.
        QCOMPARE(calls["maps"].toArray()[0].toObject()["changes"].toArray().size(), 0);
    }

    // What the user does on the map comes back to the sink: moves, double clicks, drags.
    void eventsReachTheSink() {
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.CreateMap(Options());
        MarkerOptions pin;
        pin.draggable = true;
        const MapHandle fixed = s.CreateMarker(MarkerOptions{});
        const MapHandle dragged = s.CreateMarker(pin);
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());
        QWebEnginePage* page = s.page();

        Evaluate(page, QStringLiteral("__stub.mouse('map', 0, 'dblclick', 19.43261, -99.13321)"));
        QVERIFY(WaitUntil([&] { return m.sink.doubleClicks.size() == 1; }, 5000));
        QCOMPARE(m.sink.doubleClicks[0], (LatLng{19.43261, -99.13321}));

        // A burst of moves: the latest arrives, the stream is thinned.
        Evaluate(page, QStringLiteral("for (var i = 0; i < 50; ++i) "
                                      "__stub.mouse('map', 0, 'mousemove', 20 + i / 100, -100)"));
        QVERIFY(WaitUntil([&] { return !m.sink.moves.empty() && m.sink.moves.back().lat == 20.49; },
                          5000));
        QVERIFY(m.sink.moves.size() < 10);

        Evaluate(page, QStringLiteral("__stub.drag(1, 19.5, -99.5, false);"
                                      "__stub.drag(1, 19.6, -99.6, false);"
                                      "__stub.drag(1, 19.7, -99.7, true);"));
        QVERIFY(WaitUntil(
            [&] {
                return !m.sink.drags.empty() && m.sink.drags.back().position == LatLng{19.7, -99.7};
            },
            5000));
        for (const auto& d : m.sink.drags) QCOMPARE(d.marker, dragged);
        QVERIFY(fixed != dragged);

        // Events stop once nobody listens.
        s.Listen(nullptr);
        Evaluate(page, QStringLiteral("__stub.mouse('map', 0, 'dblclick', 1, 2)"));
        QTest::qWait(200);
        QCOMPARE(m.sink.doubleClicks.size(), size_t{1});
    }

    // Nothing answers at the maps address: the map area says so, in the user's language.
    void unreachableApiShowsTheMessage() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        MapView m(QStringLiteral("http://127.0.0.1:%1").arg(port));
        m.surface.SetUnavailableText(talvero::gui::MapUnavailableText(Lang::en));
        m.surface.CreateMap(Options());
        m.surface.CreateMarker(MarkerOptions{});
        QVERIFY(m.WaitFor(WebMapSurface::State::Unavailable));
        QVERIFY(m.WaitIdle());
        QCOMPARE(ShownMessage(m.surface.page()),
                 QStringLiteral("The map could not be loaded: no connection to the map service"));
    }

    // A maps address that takes the connection and never answers: the page gives up in time.
    void silentApiTimesOut() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        MapView m(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()), 1500);
        QElapsedTimer t;
        t.start();
        m.surface.CreateMap(Options());
        QVERIFY(m.WaitFor(WebMapSurface::State::Unavailable, 15000));
        QVERIFY(t.elapsed() < 12000);
        QVERIFY(WaitUntil([&] { return !ShownMessage(m.surface.page()).isEmpty(); }, 5000));
        QCOMPARE(
            ShownMessage(m.surface.page()),
            QStringLiteral("No se pudo cargar el mapa: sin conexión con el servicio de mapas"));
    }

    // Only the host page gets the channel: another page in another view has no transport,
    // and the map's view refuses to leave its host page.
    void otherPagesGetNoBridge() {
        QWebEngineView other;
        other.resize(200, 200);
        other.show();
        QSignalSpy loaded(other.page(), &QWebEnginePage::loadFinished);
        other.setHtml(QStringLiteral("<html><body>remote</body></html>"),
                      QUrl(server_->Base() + QStringLiteral("/page.html")));
        QVERIFY(loaded.wait(30000));
        QCOMPARE(Evaluate(other.page(), QStringLiteral("typeof qt")).toString(),
                 QStringLiteral("undefined"));

        MapView m(server_->Base());
        m.surface.CreateMap(Options());
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QWebEnginePage* page = m.surface.page();
        QCOMPARE(Evaluate(page, QStringLiteral("typeof qt.webChannelTransport")).toString(),
                 QStringLiteral("object"));
        Evaluate(page,
                 QStringLiteral("window.location.href = '%1/elsewhere.html'").arg(server_->Base()));
        QTest::qWait(500);
        QCOMPARE(page->url().adjusted(QUrl::RemoveQuery), WebMapSurface::HostPageUrl());
        // The page cannot end the bridge either.
        Evaluate(page, QStringLiteral(
                           "talveroHost.bridge.deleteLater && talveroHost.bridge.deleteLater()"));
        QTest::qWait(200);
        QCOMPARE(m.surface.state(), WebMapSurface::State::Ready);
    }

    // A remote page in one of the program's browsers (the welcome page when the web folder is
    // remote) reaches neither the map bridge nor the local files the map pages may read.
    void remotePageReachesNoBridgeNorLocalFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString secret = dir.filePath(QStringLiteral("config.ini"));
        {
            QFile f(secret);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[lang]\nes=1\n");
        }
        talvero::gui::BrowserHost host;
        host.resize(300, 200);
        host.show();
        QSignalSpy loaded(&host, &talvero::gui::BrowserHost::loadFinished);
        host.ShowPage(server_->Base() + QStringLiteral("/talv_bienvenido.html"));
        QVERIFY(loaded.wait(30000));
        QWebEnginePage* page = host.view()->page();
        QCOMPARE(Evaluate(page, QStringLiteral("typeof qt")).toString(), QStringLiteral("undefined"));
        const QString read =
            QStringLiteral("window.__read = 'pending';"
                           "fetch(%1).then(function (r) { return r.text(); })"
                           ".then(function (t) { window.__read = 'read:' + t; },"
                           "      function () { window.__read = 'refused'; });")
                .arg(QString::fromUtf8(
                    QJsonDocument(QJsonArray{QUrl::fromLocalFile(secret).toString()})
                        .toJson(QJsonDocument::Compact)).mid(1).chopped(1));
        Evaluate(page, read);
        QString outcome;
        QVERIFY(WaitUntil([&] {
            outcome = Evaluate(page, QStringLiteral("window.__read")).toString();
            return outcome != QLatin1String("pending");
        }, 10000));
        QCOMPARE(outcome, QStringLiteral("refused"));
    }

    // A year of records as one polyline: one operation, timed on both sides.
    void longTrajectoryInOneCall() {
        MapView m(server_->Base());
        WebMapSurface& s = m.surface;
        s.CreateMap(Options());
        QVERIFY(m.WaitFor(WebMapSurface::State::Ready));
        QVERIFY(m.WaitIdle());
        PolylineOptions line;
        constexpr int kPoints = 350'400;  // 365 days of 90-second records
        line.path.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i)
            line.path.push_back({19 + i * 1e-6, -99 - (i % 1000) * 1e-5});
        QElapsedTimer t;
        t.start();
        s.CreatePolyline(line);
        s.Flush();
        const qint64 sendMs = t.elapsed();
        QVERIFY(m.WaitIdle(60000));
        const qint64 totalMs = t.elapsed();
        qInfo(
            "polyline of %d points: %lld ms to send, %lld ms until the page had drawn it "
            "(%.0f ms in the page's script)",
            kPoints, sendMs, totalMs, s.lastBatchMilliseconds());
        QCOMPARE(Evaluate(s.page(), QStringLiteral("__calls.polylines[0].path.length")).toInt(),
                 kPoints);
        QCOMPARE(
            Evaluate(s.page(), QStringLiteral("__calls.polylines[0].path[%1][0]").arg(kPoints - 1))
                .toDouble(),
            line.path.back().lat);
    }

  private:
    static QString ShownMessage(QWebEnginePage* page) {
        return Evaluate(page,
                        QStringLiteral(
                            "(function(){var b=document.getElementById('talvero_unavailable');"
                            "return b && !b.hidden && b.offsetWidth > 0 ? b.textContent : ''})()"))
            .toString();
    }

    std::unique_ptr<StubMapsServer> server_, tlsServer_;
    QTemporaryDir certificateDir_;
    QByteArray offlineTile_;
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    talvero::gui::RegisterProgramScheme();
    // The https tile server of the tests has a certificate of their own.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --ignore-certificate-errors");
    QApplication app(argc, argv);
    MapHostWebTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "map_host_web_test.moc"
