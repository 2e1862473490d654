// The interactive map of the "Mapas" tab in the desktop program: the core's MapSurface over
// Qt WebEngine. One QObject is the bridge: published on a Qt WebChannel that only the host
// page of WebBrowserM gets, it sends the map operations to the page as JSON and receives the
// map's events. Built by the shell (before the main window model, which it is lent to).
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

#include "lang/language.h"
#include "maps/map_pages.h"
#include "ports/map_surface.h"

class QWebChannel;
class QWebEngineView;

namespace talvero::gui {

// What the map area says when the maps API cannot be loaded.
QString MapUnavailableText(Lang lang);

class WebMapSurface : public QObject, public MapSurface {
    Q_OBJECT

  public:
    enum class State {
        Idle,         // no map asked for yet, or no view to show it in
        Loading,      // the host page or the maps API is loading
        Ready,        // the map exists in the page
        Unavailable,  // the maps API could not be loaded: the page shows the message
    };
    // How an event of the map reaches the core: the shell runs it between reading the user's
    // input into the Boards and mirroring them.
    using Runner = std::function<void(const std::function<void()>&)>;

    // `mapsApiBase`: where the maps API is served (MapsApiBase, without the path).
    explicit WebMapSurface(QString mapsApiBase, QObject* parent = nullptr);
    ~WebMapSurface() override;

    // The web view of the map browser. The host page is loaded into it once the map is
    // created; operations made before then wait, in order.
    void Attach(QWebEngineView* view);
    void SetUnavailableText(QString text) { unavailableText_ = std::move(text); }
    void SetRunner(Runner run) { run_ = std::move(run); }
    // How long the page waits for the maps API before it shows the message (20 s by default).
    void SetApiTimeout(int milliseconds) { apiTimeoutMs_ = milliseconds; }
    // The settings below take effect when the host page loads.
    // The user's key for the maps service, given to its API's address.
    void SetApiKey(QString key) { apiKey_ = std::move(key); }
    // Draws with Leaflet (built into the program) over the raster tiles of `urlTemplate`
    // ({z}, {x}, {y}) instead of the maps service; `noTiles` is said over the map when no
    // tile comes.
    void SetTileSource(QString urlTemplate, QString attribution, QString noTiles = {}) {
        tileUrl_ = std::move(urlTemplate);
        tileAttribution_ = std::move(attribution);
        noTilesText_ = std::move(noTiles);
    }
    // The engine, tiles (with the zooms they exist at) or key of the map pages' site.
    void SetSite(const MapPageSite& site);

    State state() const { return state_; }
    QWebEnginePage* page() const { return page_; }
    // The reason the page gave when the maps API could not be loaded.
    const QString& unavailableReason() const { return unavailableReason_; }
    // Sends the operations made so far to the page now; they also go by themselves at the
    // next turn of the event loop.
    void Flush();
    // Operations made or sent that the page has not carried out yet.
    bool Busy() const { return !pending_.isEmpty() || applied_ < sent_; }
    // Milliseconds the page took for the last batch of operations.
    double lastBatchMilliseconds() const { return lastBatchMs_; }

    // The host page as the view loads it.
    QUrl HostUrl() const;
    static const QUrl& HostPageUrl();

    // MapSurface.
    void CreateMap(const MapOptions& options) override;
    void SetZoom(int zoom) override;
    void SetCentre(LatLng centre) override;
    void SetMapTypeId(std::string_view typeId) override;
    void SetControlVisible(MapControl control, bool visible) override;
    void Listen(MapEventSink* sink) override { sink_ = sink; }
    MapHandle CreateMarker(const MarkerOptions& options) override;
    void SetMarkerVisible(MapHandle marker, bool visible) override;
    MapHandle CreateCircle(const CircleOptions& options) override;
    void SetCircleOnMap(MapHandle circle, bool onMap) override;
    MapHandle CreatePolyline(const PolylineOptions& options) override;
    void ExtendPolyline(MapHandle polyline, std::span<const LatLng> positions) override;
    void SetPolylineOnMap(MapHandle polyline, bool onMap) override;
    void Release(std::span<const MapHandle> objects) override;

    // Called by the host page through the channel.
    Q_INVOKABLE void hostReady();
    Q_INVOKABLE void mapCreated();
    Q_INVOKABLE void mapUnavailable(const QString& reason);
    Q_INVOKABLE void batchApplied(int batch, double milliseconds);
    Q_INVOKABLE void mouseMove(double lat, double lng);
    Q_INVOKABLE void doubleClick(double lat, double lng);
    Q_INVOKABLE void markerDrag(int marker, double lat, double lng);

  signals:
    // To the host page: a batch of operations, in order.
    void operations(int batch, const QJsonArray& operations);
    // For the shell and the tests.
    void stateChanged();
    void applied(int batch);

  private:
    // The host page may not read local files: an icon of the program's own web folder goes
    // as a data URL; any other address goes as it is.
    QString IconAddress(const std::string& url);
    void Queue(QJsonObject operation);
    void LoadHostPage();
    void SetState(State state);
    void Deliver(const std::function<void()>& event);

    QString mapsApiBase_, unavailableText_;
    int apiTimeoutMs_ = 20000;
    QString tileUrl_, tileAttribution_, noTilesText_, apiKey_;
    int minNativeZoom_ = 0, maxNativeZoom_ = 0;
    Runner run_;
    MapEventSink* sink_ = nullptr;
    QPointer<QWebEngineView> view_;
    QPointer<QWebEnginePage> page_;
    QPointer<QWebChannel> channel_;
    State state_ = State::Idle;
    QString unavailableReason_;
    bool mapAsked_ = false, hostReady_ = false, hostSeen_ = false, flushScheduled_ = false;
    QJsonObject mapOperation_;
    QJsonArray pending_;
    int sent_ = 0, applied_ = 0;
    double lastBatchMs_ = 0;
    MapHandle lastHandle_ = 0;
    QHash<QString, QString> inlineIcons_;
};

}  // namespace talvero::gui
