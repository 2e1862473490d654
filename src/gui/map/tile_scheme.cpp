#include "map/tile_scheme.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace talvero::gui {

namespace {
const QByteArray kScheme = QByteArrayLiteral("talvero");
}  // namespace

void RegisterProgramScheme() {
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so pages of any origin may show its pictures; it serves nothing but tiles.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

OfflineTileScheme::OfflineTileScheme(std::filesystem::path file, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), file_(std::move(file)) {}

OfflineTileScheme::~OfflineTileScheme() = default;

void OfflineTileScheme::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    const QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int zxy[3] = {-1, -1, -1};
    bool numbers = url.host() == QLatin1String("tiles") && parts.size() == 3;
    for (int i = 0; numbers && i < 3; ++i) zxy[i] = parts[i].toInt(&numbers);
    if (!numbers || job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::UrlInvalid);
        return;
    }
    if (!tiles_ && !file_.empty()) {
        try {
            tiles_ = OfflineTiles::Open(file_);
        } catch (const std::exception&) {
            // The maps say why over their blank grid; each request tries the file again.
        }
    }
    std::optional<TilePicture> tile;
    if (tiles_) tile = tiles_->Find(zxy[0], zxy[1], zxy[2]);
    if (!tile) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(QByteArray(tile->bytes.data(), static_cast<qsizetype>(tile->bytes.size())));
    buffer->open(QIODevice::ReadOnly);
    job->reply(QByteArray(tile->mimeType), buffer);
}

TileReferer::TileReferer(const QString& tileUrl, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent) {
    // "{s}." stands for any of the server's names; the other places are in the path.
    const QUrl url(QString(tileUrl).replace(QLatin1String("{s}."), QLatin1String("s.")));
    scheme_ = url.scheme();
    host_ = url.host();
    if (tileUrl.contains(QLatin1String("://{s}."))) {
        hostSuffix_ = host_.mid(1);  // ".tile.example.org"
        host_.clear();
    }
}

bool TileReferer::IsTileRequest(const QUrl& url) const {
    // Only to https servers: the engine refuses a request whose https Referer would go to an
    // http address, and an own server on http asks for none.
    if (scheme_ != QLatin1String("https")) return false;
    if (url.scheme() != scheme_) return false;
    const QString host = url.host().toLower();
    return hostSuffix_.isEmpty() ? host == host_ : host.endsWith(hostSuffix_);
}

void TileReferer::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (IsTileRequest(info.requestUrl()))
        info.setHttpHeader(QByteArrayLiteral("Referer"),
                           QByteArray(kProgramAddress.data(), static_cast<qsizetype>(kProgramAddress.size())));
}

void ServeMapBackground(const MapPageSite& site, QWebEngineProfile* profile) {
    if (!profile) profile = QWebEngineProfile::defaultProfile();
    if (const QWebEngineUrlSchemeHandler* old = profile->urlSchemeHandler(kScheme)) {
        profile->removeUrlSchemeHandler(const_cast<QWebEngineUrlSchemeHandler*>(old));
        delete old;
    }
    profile->installUrlSchemeHandler(kScheme, new OfflineTileScheme(site.offlineMap, profile));
    auto* referer = new TileReferer(
        site.engine == MapEngine::OpenTiles ? QString::fromStdString(site.tileUrl) : QString(), profile);
    // The profile does not own its interceptor: the earlier one goes once the new one is in.
    const QList<TileReferer*> earlier = profile->findChildren<TileReferer*>(Qt::FindDirectChildrenOnly);
    profile->setUrlRequestInterceptor(referer);
    for (TileReferer* old : earlier)
        if (old != referer) old->deleteLater();
}

}  // namespace talvero::gui
