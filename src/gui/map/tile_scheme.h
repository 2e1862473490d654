// The map background's side of the web profile every browser of the program shares: the
// program's own address scheme, which serves the tiles of the user's offline map, and the
// Referer the tile servers ask of each tile request.
#pragma once

#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

#include <filesystem>
#include <memory>

#include "maps/map_pages.h"
#include "maps/offline_tiles.h"

class QWebEngineProfile;

namespace talvero::gui {

// Before the application object is made, as Qt WebEngine asks of a scheme.
void RegisterProgramScheme();

// talvero://tiles/{z}/{x}/{y}: the tile of the MBTiles file, or "not found". The file is opened
// at the first request, and again after a failure, so a map on a drive plugged in later works.
class OfflineTileScheme : public QWebEngineUrlSchemeHandler {
  public:
    explicit OfflineTileScheme(std::filesystem::path file, QObject* parent = nullptr);
    ~OfflineTileScheme() override;
    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    std::filesystem::path file_;
    std::unique_ptr<OfflineTiles> tiles_;
};

// Requests for the tiles of `tileUrl`'s server, when it is an https one, carry the program's
// address as Referer.
class TileReferer : public QWebEngineUrlRequestInterceptor {
  public:
    TileReferer(const QString& tileUrl, QObject* parent = nullptr);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    // Whether a request to `url` is one for the tile server (a "{s}." host stands for any).
    bool IsTileRequest(const QUrl& url) const;

  private:
    QString scheme_, host_, hostSuffix_;
};

// Sets up `profile` (the default one when null) for `site`: the scheme answers from its
// offline map (nothing when it has none), and tile requests carry the Referer. Replaces what
// an earlier call set up.
void ServeMapBackground(const MapPageSite& site, QWebEngineProfile* profile = nullptr);

}  // namespace talvero::gui
