// A tiny HTTP server on 127.0.0.1 for the web tests: it serves the stub maps loader under
// /maps/api/js (any query) so the generated pages find "google.maps" without the network.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class StubMapsServer : public QObject {
    Q_OBJECT
  public:
    // `script` is what /maps/api/js answers.
    explicit StubMapsServer(QByteArray script, QObject* parent = nullptr);

    bool Start();
    // "http://127.0.0.1:PORT", the value the pages get as their maps API base.
    QString Base() const;
    // Request targets (path and query) in the order they arrived, and their User-Agent.
    const QStringList& Requests() const { return requests_; }
    const QStringList& UserAgents() const { return userAgents_; }
    void ClearRequests() {
        requests_.clear();
        userAgents_.clear();
    }
    // What /tiles/... answers (a picture), as a map tile source would.
    void SetTile(QByteArray png) { tile_ = std::move(png); }

  private:
    void Accept();
    void Read(QTcpSocket* socket);

    QTcpServer server_;
    QByteArray script_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QStringList requests_, userAgents_;
    QByteArray tile_;
};
