#include "stub_maps_server.h"

#include <QTcpSocket>
#include <QUrl>

StubMapsServer::StubMapsServer(QByteArray script, QObject* parent)
    : QObject(parent), script_(std::move(script)) {
    connect(&server_, &QTcpServer::newConnection, this, &StubMapsServer::Accept);
}

bool StubMapsServer::Start() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

QString StubMapsServer::Base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void StubMapsServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void StubMapsServer::Read(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;  // the request head is not complete yet
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    QString agent;
    for (const QByteArray& header : buffer.left(headerEnd).split('\n'))
        if (header.toLower().startsWith("user-agent:")) agent = QString::fromLatin1(header.mid(11).trimmed());
    userAgents_ << agent;
    buffer.clear();
    const QString target =
        requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    requests_ << target;

    QByteArray status = "404 Not Found", type = "text/plain", body = "not found";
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
    socket->disconnectFromHost();
}
