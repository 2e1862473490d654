/*
 * Runs an HTTP or HTTPS listener on a free loopback port. It answers GET /maps/api/js with the
 * script given at construction, GET /tiles/... with the tile from SetTile, and anything else with
 * 404. Start or StartTls creates the listener, and Base reports its URL. Accept wires each new
 * socket to Read, which collects bytes per socket in pending_ until a full request head has
 * arrived. Read then records the target and headers, writes one response and closes the
 * connection.
 */
#include "stub_maps_server.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QUrl>

StubMapsServer::StubMapsServer(QByteArray script, QObject* parent)
    : QObject(parent), script_(std::move(script)) {}

bool StubMapsServer::Start() {
    server_ = std::make_unique<QTcpServer>();
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &StubMapsServer::Accept);
    // Port 0 lets the system pick a free port, so Base means something only after a successful
    // start.
    return server_->listen(QHostAddress::LocalHost, 0);
}

bool StubMapsServer::StartTls(const QByteArray& certificatePem, const QByteArray& keyPem) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certificatePem));
    tls.setPrivateKey(QSslKey(keyPem, QSsl::Ec));
    // The key is parsed as EC. An unreadable certificate or a non-EC key returns false before any
    // listener is created.
    if (tls.localCertificate().isNull() || tls.privateKey().isNull()) return false;
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    server_ = std::move(server);
    // tls_ is set only once the configuration is valid, so Base says "https" only for a working
    // TLS server.
    tls_ = true;
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &StubMapsServer::Accept);
    return server_->listen(QHostAddress::LocalHost, 0);
}

QString StubMapsServer::Base() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(server_->serverPort());
}

void StubMapsServer::Accept() {
    // One signal can stand for several queued connections, so the loop drains them all.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // deleteLater is used rather than delete because this runs inside the socket's own
            // signal.
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void StubMapsServer::Read(QTcpSocket* socket) {
    // operator[] creates an empty buffer on a socket's first read.
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;  // the request head is not complete yet
    // For example, "GET /maps/api/js?key=x HTTP/1.1" gives the method "GET" and the target
    // "/maps/api/js?key=x".
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    QString agent, referer;
    // Splitting on '\n' leaves a '\r' on each header, which trimmed() removes. Lowercasing makes
    // the name match case-insensitive.
    for (const QByteArray& header : buffer.left(headerEnd).split('\n')) {
        if (header.toLower().startsWith("user-agent:")) agent = QString::fromLatin1(header.mid(11).trimmed());
        if (header.toLower().startsWith("referer:")) referer = QString::fromLatin1(header.mid(8).trimmed());
    }
    // A missing header still appends "", which keeps the three lists aligned by index.
    userAgents_ << agent;
    referers_ << referer;
    buffer.clear();
    const QString target =
        requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    requests_ << target;

    QByteArray status = "404 Not Found", type = "text/plain", body = "not found";
    // path() drops the query, so the loader matches with any query string. Tiles match on the raw
    // prefix.
    if (requestLine.value(0) == "GET" && QUrl(target).path() == QLatin1String("/maps/api/js")) {
        status = "200 OK";
        type = "text/javascript; charset=utf-8";
        body = script_;
    } else if (requestLine.value(0) == "GET" && target.startsWith(QLatin1String("/tiles/")) && !tile_.isEmpty()) {
        status = "200 OK";
        type = "image/png";
        body = tile_;
    }
    // No caching: every page load has to fetch the loader again, so each one is checked.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                  "\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Each connection serves one request; the disconnect then frees its buffer.
    socket->disconnectFromHost();
}
