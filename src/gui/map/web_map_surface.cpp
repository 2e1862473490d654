/*
 * Drives a map inside a web page: each call from the program becomes a JSON operation queued in
 * order, and the queue goes to the page as one numbered batch through the `operations` signal of
 * the web channel once the page has called hostReady. The page calls back with mapCreated,
 * mapUnavailable, batchApplied and user events, which reach the sink only while the map is Ready.
 * Object handles are numbered here, so the create methods return at once without waiting for the
 * page. The page is first loaded by CreateMap, or by Attach when CreateMap came earlier, and is
 * loaded again after its renderer ends abnormally.
 */
#include "map/web_map_surface.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrlQuery>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <charconv>
#include <cmath>
#include <string>

#include "lang/catalogue.h"
#include "maps/picture_address.h"

// The host page lives in this library's resources; a static library must register them.
static void InitMapHostResources() {
    Q_INIT_RESOURCE(map_host);
    Q_INIT_RESOURCE(leaflet);
}

namespace talvero::gui {

namespace {

// The page of the map browser: it shows the host page and nothing else. Links the user
// follows open in the system's browser; no other document ever gets the channel.
class MapHostPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame) return true;  // the maps API's own frames
        // HostUrl loads the page with a query, so the page's own address is compared without it.
        if (url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) == WebMapSurface::HostPageUrl())
            return true;
        const bool web =
            url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
        // Only a clicked web link opens outside; a script's redirect or any other navigation is
        // refused without a trace.
        if (type == NavigationTypeLinkClicked && web) QDesktopServices::openUrl(url);
        return false;
    }
};

// A non-finite value becomes 0: a NaN latitude with longitude 3 gives [0, 3].
QJsonArray Position(LatLng p) {
    // A position that is no number would stop the page's script; it never comes from a
    // record, which only converts finite values.
    auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    return QJsonArray{finite(p.lat), finite(p.lng)};
}

// "lat,lng,lat,lng,...": a year's trajectory as one text instead of 700 000 JSON values,
// which cost the channel some 50 MB and a quarter of a second. Each number is the shortest
// text that reads back to the same double, so the page gets the very values.
QString FlatPath(std::span<const LatLng> path) {
    std::string text;
    // A guess of 24 characters per point; longer numbers only make the string grow.
    text.reserve(path.size() * 24);
    // The shortest text of a double needs at most 24 characters, so 32 always suffices.
    char number[32];
    for (const LatLng& p : path) {
        for (double v : {p.lat, p.lng}) {
            // A comma goes before every number but the first: {(1,2),(3,4)} gives "1,2,3,4", and
            // an empty path gives "".
            if (!text.empty()) text += ',';
            auto end = std::to_chars(number, number + sizeof number, std::isfinite(v) ? v : 0.0).ptr;
            text.append(number, end);
        }
    }
    // to_chars writes only ASCII, so Latin-1 reads it exactly.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// 0xBBGGRR as CSS "#rrggbb".
QString CssColour(uint32_t bgr) {
    // 0x123456 gives r=0x56, g=0x34, b=0x12, so "#563412"; width 6 with '0' pads 0x0000FF to
    // "#ff0000".
    const uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
    return QStringLiteral("#%1").arg((r << 16) | (g << 8) | b, 6, 16, QLatin1Char('0'));
}

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const char* ControlOption(MapControl control) {
    switch (control) {
        case MapControl::MapType:
            return "mapTypeControl";
        case MapControl::Navigation:
            return "navigationControl";
        case MapControl::Scale:
            return "scaleControl";
        case MapControl::StreetView:
            return "streetViewControl";
    }
    // A value outside the enumeration yields an empty option name.
    return "";
}

}  // namespace

QString MapUnavailableText(Lang lang) {
    return QString::fromUtf8(Text(lang, Msg::map_unavailable));
}

WebMapSurface::WebMapSurface(QString mapsApiBase, QObject* parent)
    : QObject(parent),
      mapsApiBase_(std::move(mapsApiBase)),
      unavailableText_(MapUnavailableText(Lang::es)) {
    InitMapHostResources();
    while (mapsApiBase_.endsWith(QLatin1Char('/'))) mapsApiBase_.chop(1);
}

WebMapSurface::~WebMapSurface() {
    // The page belongs to the view and may outlive this object, so its channel and the
    // registration of this object are undone here.
    if (page_) page_->setWebChannel(nullptr);
    if (channel_) channel_->deregisterObject(this);
}

const QUrl& WebMapSurface::HostPageUrl() {
    static const QUrl url(QStringLiteral("qrc:/talvero/map/map_host.html"));
    return url;
}

void WebMapSurface::SetSite(const MapPageSite& site) {
    if (site.engine == MapEngine::MapsService) {
        SetApiKey(QString::fromStdString(site.apiKey));
        return;
    }
    SetTileSource(QString::fromStdString(site.tileUrl), QString::fromStdString(site.attribution),
                  QString::fromStdString(site.noTilesText));
    // The native zoom range is taken only for a tile site; a maps-service site keeps the previous
    // one.
    minNativeZoom_ = site.minNativeZoom;
    maxNativeZoom_ = site.maxNativeZoom;
}

QUrl WebMapSurface::HostUrl() const {
    QUrl url = HostPageUrl();
    QUrlQuery query;
    // Each value encoded whole: QUrlQuery would leave a "&" of a value as it is.
    auto add = [&query](const QString& name, const QString& value) {
        query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    if (!tileUrl_.isEmpty()) {
        add(QStringLiteral("engine"), QStringLiteral("tiles"));
        add(QStringLiteral("tiles"), tileUrl_);
        add(QStringLiteral("attribution"), tileAttribution_);
        add(QStringLiteral("notiles"), noTilesText_);
        // A maximum of 0 means no native range, and neither bound is sent.
        if (maxNativeZoom_ > 0) {
            add(QStringLiteral("minnative"), QString::number(minNativeZoom_));
            add(QStringLiteral("maxnative"), QString::number(maxNativeZoom_));
        }
    } else {
        QString api = mapsApiBase_ + QStringLiteral("/maps/api/js?sensor=false");
        // The key is encoded before joining, and the whole api address is encoded again by add, so
        // the page gets it back as one value.
        if (!apiKey_.isEmpty()) api += QStringLiteral("&key=") + QString::fromLatin1(QUrl::toPercentEncoding(apiKey_));
        add(QStringLiteral("api"), api);
    }
    // A number needs no encoding, so it skips add.
    query.addQueryItem(QStringLiteral("timeout"), QString::number(apiTimeoutMs_));
    url.setQuery(query);
    return url;
}

void WebMapSurface::Attach(QWebEngineView* view) {
    // A null view, or the view already attached, changes nothing.
    if (!view || view == view_) return;
    view_ = view;
    // Parented to the view, so it goes with the window; the channel goes with the page.
    auto* page = new MapHostPage(view->page()->profile(), view);
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // The maps script comes from the web; it may not read the disk.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("talvero"), this);
    page->setWebChannel(channel);
    // A reload from the browser's menu would lose every object of the map.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setPage(page);
    page_ = page;
    channel_ = channel;
    // A failed load matters only while Loading; after the map is Ready or Unavailable it changes
    // nothing.
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok && state_ == State::Loading) mapUnavailable(QStringLiteral("host page"));
    });
    // A renderer that ended takes the map with it: the page starts again and builds the map
    // anew (see hostReady).
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                // A normal end, or a page on which no map was asked for yet, needs no reload.
                if (status == QWebEnginePage::NormalTerminationStatus || !mapAsked_) return;
                // Deferred by a zero timer, so the reload starts after this signal has returned.
                QTimer::singleShot(0, this, [this] { LoadHostPage(); });
            });
    // CreateMap ran before any view was attached, so the page it asked for is loaded now.
    if (mapAsked_) LoadHostPage();
}

void WebMapSurface::LoadHostPage() {
    if (!page_) return;
    // Until the new page calls hostReady, Queue only collects operations and Flush sends nothing.
    hostReady_ = false;
    SetState(State::Loading);
    page_->load(HostUrl());
}

void WebMapSurface::SetState(State state) {
    if (state_ == state) return;
    state_ = state;
    emit stateChanged();
}

void WebMapSurface::Queue(QJsonObject operation) {
    pending_.append(std::move(operation));
    // Many calls in one turn of the event loop share one scheduled Flush, so they leave as a
    // single batch.
    if (!hostReady_ || flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        flushScheduled_ = false;
        Flush();
    });
}

void WebMapSurface::Flush() {
    if (!hostReady_ || pending_.isEmpty()) return;
    QJsonArray batch;
    // The swap empties the queue; the batch numbers count from 1 on each page, e.g. the first
    // batch after hostReady is 1.
    batch.swap(pending_);
    emit operations(++sent_, batch);
}

void WebMapSurface::hostReady() {
    // A second call means the page started afresh (its renderer ended): the map is built
    // again before what still waits; the objects it held are gone.
    if (hostSeen_ && !mapOperation_.isEmpty()) pending_.prepend(mapOperation_);
    hostSeen_ = hostReady_ = true;
    sent_ = applied_ = 0;
    // Prepended last, so the order is init, then the map, then what was waiting.
    pending_.prepend(QJsonObject{{"op", "init"}, {"unavailable", unavailableText_}});
    Flush();
}

void WebMapSurface::mapCreated() {
    unavailableReason_.clear();
    SetState(State::Ready);
}

void WebMapSurface::mapUnavailable(const QString& reason) {
    unavailableReason_ = reason;
    SetState(State::Unavailable);
}

void WebMapSurface::batchApplied(int batch, double milliseconds) {
    // Stale or unsent numbers are ignored: with sent_ 3 and applied_ 1, batch 2 is taken, then 1
    // or 4 would be dropped.
    if (batch <= applied_ || batch > sent_) return;
    applied_ = batch;
    lastBatchMs_ = milliseconds;
    emit applied(batch);
}

void WebMapSurface::Deliver(const std::function<void()>& event) {
    // Events are dropped when no sink is set or the map is not Ready; a runner, when set, runs the
    // sink call for the shell.
    if (!sink_ || state_ != State::Ready) return;
    if (run_)
        run_(event);
    else
        event();
}

void WebMapSurface::mouseMove(double lat, double lng) {
    if (!std::isfinite(lat) || !std::isfinite(lng)) return;
    Deliver([this, lat, lng] { sink_->MapMouseMove({lat, lng}); });
}

void WebMapSurface::doubleClick(double lat, double lng) {
    if (!std::isfinite(lat) || !std::isfinite(lng)) return;
    Deliver([this, lat, lng] { sink_->MapDoubleClick({lat, lng}); });
}

void WebMapSurface::markerDrag(int marker, double lat, double lng) {
    // Only a handle this object has handed out is accepted, from 1 to the last one given.
    if (marker <= 0 || marker > lastHandle_ || !std::isfinite(lat) || !std::isfinite(lng)) return;
    Deliver([this, marker, lat, lng] { sink_->MarkerDrag(marker, {lat, lng}); });
}

void WebMapSurface::CreateMap(const MapOptions& o) {
    // Kept, so hostReady can build the map again on a page that started anew.
    mapOperation_ = QJsonObject{{"op", "map"},
                                {"center", Position(o.centre)},
                                {"zoom", o.zoom},
                                {"mapTypeId", Text(o.mapTypeId)},
                                {"mapTypeControl", o.mapTypeControl},
                                {"navigationControl", o.navigationControl},
                                {"scaleControl", o.scaleControl},
                                {"streetViewControl", o.streetViewControl},
                                {"disableDoubleClickZoom", o.disableDoubleClickZoom}};
    Queue(mapOperation_);
    // A later CreateMap only queues its operation; the page is loaded once.
    if (mapAsked_) return;
    mapAsked_ = true;
    LoadHostPage();
}

void WebMapSurface::SetZoom(int zoom) {
    Queue(QJsonObject{{"op", "zoom"}, {"zoom", zoom}});
}

void WebMapSurface::SetCentre(LatLng centre) {
    Queue(QJsonObject{{"op", "centre"}, {"center", Position(centre)}});
}

void WebMapSurface::SetMapTypeId(std::string_view typeId) {
    Queue(QJsonObject{{"op", "type"}, {"mapTypeId", Text(typeId)}});
}

void WebMapSurface::SetControlVisible(MapControl control, bool visible) {
    Queue(QJsonObject{{"op", "control"},
                      {"control", QLatin1String(ControlOption(control))},
                      {"visible", visible}});
}

MapHandle WebMapSurface::CreateMarker(const MarkerOptions& o) {
    // Markers, circles and polylines draw from one counter, so no two objects share an id.
    const MapHandle h = ++lastHandle_;
    QJsonObject op{{"op", "marker"},
                   {"id", h},
                   {"position", Position(o.position)},
                   {"clickable", o.clickable},
                   {"draggable", o.draggable},
                   {"title", Text(o.title)},
                   {"visible", o.visible}};
    // An empty icon address leaves the page's default marker icon.
    if (!o.iconUrl.empty()) op.insert(QStringLiteral("icon"), IconAddress(o.iconUrl));
    Queue(std::move(op));
    return h;
}

QString WebMapSurface::IconAddress(const std::string& url) {
    const QString address = Text(url);
    const QUrl parsed(address);
    // Addresses other than local files go to the page as they are.
    if (!parsed.isLocalFile()) return address;
    if (auto it = inlineIcons_.constFind(address); it != inlineIcons_.constEnd()) return *it;
    // A file that cannot be read keeps its address, and is tried again next time.
    const QString inline_ = QString::fromStdString(PictureAddress(url));
    // A file that was read is remembered by its address, so it is read only once.
    if (inline_ != address) inlineIcons_.insert(address, inline_);
    return inline_;
}

void WebMapSurface::SetMarkerVisible(MapHandle marker, bool visible) {
    Queue(QJsonObject{{"op", "markerVisible"}, {"id", marker}, {"visible", visible}});
}

MapHandle WebMapSurface::CreateCircle(const CircleOptions& o) {
    const MapHandle h = ++lastHandle_;
    QJsonObject op{{"op", "circle"},
                   {"id", h},
                   {"center", Position(o.centre)},
                   {"radius", static_cast<double>(o.radius)},
                   {"fillColor", CssColour(o.fillColour)},
                   {"fillOpacity", o.fillOpacity},
                   {"strokeOpacity", o.strokeOpacity},
                   {"strokeWeight", o.strokeWeight},
                   {"clickable", o.clickable},
                   {"onMap", o.onMap}};
    // The z-index is sent only when given, leaving the page's own order otherwise.
    if (o.zIndex) op.insert(QStringLiteral("zIndex"), *o.zIndex);
    Queue(std::move(op));
    return h;
}

void WebMapSurface::SetCircleOnMap(MapHandle circle, bool onMap) {
    Queue(QJsonObject{{"op", "circleOnMap"}, {"id", circle}, {"onMap", onMap}});
}

MapHandle WebMapSurface::CreatePolyline(const PolylineOptions& o) {
    const MapHandle h = ++lastHandle_;
    Queue(
        QJsonObject{{"op", "polyline"}, {"id", h}, {"path", FlatPath(o.path)}, {"onMap", o.onMap}});
    return h;
}

void WebMapSurface::ExtendPolyline(MapHandle polyline, std::span<const LatLng> positions) {
    // No points, no operation: an empty extension would only cost a batch entry.
    if (positions.empty()) return;
    Queue(QJsonObject{{"op", "extend"}, {"id", polyline}, {"path", FlatPath(positions)}});
}

void WebMapSurface::SetPolylineOnMap(MapHandle polyline, bool onMap) {
    Queue(QJsonObject{{"op", "polylineOnMap"}, {"id", polyline}, {"onMap", onMap}});
}

void WebMapSurface::Release(std::span<const MapHandle> objects) {
    if (objects.empty()) return;
    QJsonArray ids;
    for (MapHandle h : objects) ids.append(h);
    // All handles go in one operation, so releasing many objects costs one entry in the batch.
    Queue(QJsonObject{{"op", "release"}, {"ids", ids}});
}

}  // namespace talvero::gui
