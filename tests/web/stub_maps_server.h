// A tiny HTTP server on 127.0.0.1 for the web tests: it serves the stub maps loader under
// /maps/api/js (any query) so the generated pages find "google.maps" without the network.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <memory>

class QTcpSocket;

class StubMapsServer : public QObject {
    Q_OBJECT
  public:
    // `script` is what /maps/api/js answers.
    explicit StubMapsServer(QByteArray script, QObject* parent = nullptr);

    bool Start();
    // The same over TLS, with this certificate and EC key (PEM): an https tile source.
    bool StartTls(const QByteArray& certificatePem, const QByteArray& keyPem);
    // "http://127.0.0.1:PORT", the value the pages get as their maps API base.
    QString Base() const;
    // Request targets (path and query) in the order they arrived, and their User-Agent and
    // Referer ("" for none).
    const QStringList& Requests() const { return requests_; }
    const QStringList& UserAgents() const { return userAgents_; }
    const QStringList& Referers() const { return referers_; }
    void ClearRequests() {
        requests_.clear();
        userAgents_.clear();
        referers_.clear();
    }
    // What /tiles/... answers (a picture), as a map tile source would.
    void SetTile(QByteArray png) { tile_ = std::move(png); }

  private:
    void Accept();
    void Read(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    QByteArray script_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QStringList requests_, userAgents_, referers_;
    QByteArray tile_;
};
