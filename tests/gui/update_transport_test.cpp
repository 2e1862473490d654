// The update check over Qt Network against servers of the test's own on 127.0.0.1: the
// control file over https (a local TLS server whose certificate the test trusts) and from a
// file, never over http, time-outs against a server that never answers, refusals, the package
// over https, a whole update through the main window model with control files signed by the
// test's own key, and the start-up question that the shell asks only once the window shows.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/main_window_model.h"
#include "shell_fixture.h"
#include "test_application.h"
#include "update/qt_update_transport.h"
#include "support/update_signing.h"
#include "update/version.h"

namespace talvero::gui::test {

namespace {

// A self-signed certificate for 127.0.0.1 (valid 2000 to 2100), trusted by these tests only.
const char kTestKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgg3dQKl9PIAvXfaik
lrAEUW+VYEAdPjZsVXvKnUB4E5+hRANCAAQpscQhyRO97/xS6ETGcfdRb61rGDF/
OQGnI3LpmFkpwHUAhEiuxEMbC/ZdiTOx8xS/6JL+4Ks+2txDCKJ3TTqV
-----END PRIVATE KEY-----
)";
const char kTestCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBljCCATugAwIBAgIBATAKBggqhkjOPQQDAjArMRIwEAYDVQQDDAkxMjcuMC4w
LjExFTATBgNVBAoMDFRhbHZlcm8gdGVzdDAgFw0wMDAxMDEwMDAwMDBaGA8yMTAw
MDEwMTAwMDAwMFowKzESMBAGA1UEAwwJMTI3LjAuMC4xMRUwEwYDVQQKDAxUYWx2
ZXJvIHRlc3QwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAQpscQhyRO97/xS6ETG
cfdRb61rGDF/OQGnI3LpmFkpwHUAhEiuxEMbC/ZdiTOx8xS/6JL+4Ks+2txDCKJ3
TTqVo04wTDAPBgNVHRMBAf8EBTADAQH/MBoGA1UdEQQTMBGHBH8AAAGCCWxvY2Fs
aG9zdDAdBgNVHQ4EFgQUqBAvqvisupNuzjSJ2rUtMOxcbBYwCgYIKoZIzj0EAwID
SQAwRgIhALhGKcGH+4ijIfg6eIF0RMl/5kIGp++PRfwTBdyoG9KQAiEAov1jd3Fj
bB/tP7/20WGGfE3K7RHJhYxDPWnPy94ryYM=
-----END CERTIFICATE-----
)";

QSslCertificate TestCertificate() {
    return QSslCertificate(QByteArray(kTestCertificate));
}

// Serves fixed bodies by path (404 otherwise) over http or https, or, when silent, accepts
// connections and never answers.
class LocalWebServer : public QObject {
  public:
    explicit LocalWebServer(bool tls = false) : tls_(tls) {
        if (tls_) {
            auto* server = new QSslServer(this);
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(TestCertificate());
            config.setPrivateKey(QSslKey(QByteArray(kTestKey), QSsl::Ec));
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            server->setSslConfiguration(config);
            server_ = server;
        } else {
            server_ = new QTcpServer(this);
        }
        connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] { Accept(); });
    }

    bool Start() { return server_->listen(QHostAddress::LocalHost, 0); }
    QString Base() const {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(server_->serverPort());
    }
    void Serve(const QString& path, QByteArray body) { bodies_[path] = std::move(body); }
    void SetSilent(bool silent) { silent_ = silent; }
    const QStringList& Requests() const { return requests_; }

  private:
    void Accept() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void Read(QTcpSocket* socket) {
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        if (buffer.indexOf("\r\n\r\n") < 0) return;
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        pending_.remove(socket);
        const QString path = QUrl(QString::fromLatin1(line.value(1))).path();
        requests_ << path;
        if (silent_) return;
        QByteArray status = "404 Not Found", body = "not found";
        if (auto it = bodies_.find(path); it != bodies_.end()) {
            status = "200 OK";
            body = *it;
        }
        socket->write("HTTP/1.1 " + status +
                      "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
                      "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    bool tls_;
    bool silent_ = false;
    QTcpServer* server_ = nullptr;
    QHash<QString, QByteArray> bodies_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QStringList requests_;
};

const QString kControlPath = QStringLiteral("/version/analyse/talv_analyse.INF");

using talvero::testing::PackageDigest;
using talvero::testing::SigningKey;

QByteArray UnsignedControlFile(const QString& version, const QString& url, const std::string& sha) {
    return QStringLiteral("[update]\nversion=%1\nurl=%2\nsha256=%3\n")
        .arg(version, url, QString::fromStdString(sha))
        .toUtf8();
}

QByteArray ControlFile(const SigningKey& key, const QString& version, const QString& url,
                       const std::string& sha) {
    return QByteArray::fromStdString(
        key.Sign(UnsignedControlFile(version, url, sha).toStdString()));
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets an environment variable for one test and puts the old state back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

class UpdateTransportTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The local TLS server's certificate joins the trusted ones for this process only;
        // the transport itself has no way around the certificate check.
        savedSsl_ = QSslConfiguration::defaultConfiguration();
        QSslConfiguration config = savedSsl_;
        config.addCaCertificate(TestCertificate());
        QSslConfiguration::setDefaultConfiguration(config);
        QVERIFY(QSslSocket::supportsSsl());
    }
    void cleanupTestCase() { QSslConfiguration::setDefaultConfiguration(savedSsl_); }

    void controlFileComesOverHttpsAndFromAFile() {
        LocalWebServer server(true);
        QVERIFY(server.Start());
        const QByteArray control = "[update]\nversion=1.2.3\n";
        server.Serve(kControlPath, control);
        QtUpdateTransport transport;
        UpdateTransport::Reply r =
            transport.FetchControl((server.Base() + kControlPath.mid(1)).toStdString());
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(QByteArray::fromStdString(r.body), control);

        // Plain http is not even asked, blocking or not.
        LocalWebServer plain;
        QVERIFY(plain.Start());
        plain.Serve(kControlPath, control);
        const std::string plainUrl = (plain.Base() + kControlPath.mid(1)).toStdString();
        r = transport.FetchControl(plainUrl);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.find("not an https or file address") != std::string::npos,
                 r.error.c_str());
        std::optional<UpdateTransport::Reply> answer;
        transport.FetchControlAsync(plainUrl, [&](const UpdateTransport::Reply& a) { answer = a; });
        QVERIFY(WaitUntil([&] { return answer.has_value(); }, 2000));
        QVERIFY(!answer->ok);
        QVERIFY(plain.Requests().isEmpty());

        // The program's own web folder, as a fresh install reads it.
        const std::string shipped =
            SourceWebBase().toStdString() + "version/analyse/talv_analyse.INF";
        r = transport.FetchControl(shipped);
        QVERIFY2(r.ok, r.error.c_str());
        QVERIFY(r.body.find("version=" + std::string(kProgramVersion)) != std::string::npos);

        r = transport.FetchControl(SourceWebBase().toStdString() + "version/none.INF");
        QVERIFY(!r.ok);
        QVERIFY2(r.error.find("none.INF") != std::string::npos, r.error.c_str());
    }

    void failuresAreErrorsWithAReason_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << QStringLiteral("SERVER/missing.INF") << QStringLiteral("404");
        QTest::newRow("http") << QStringLiteral("http://127.0.0.1/x.INF")
                              << QStringLiteral("not an https or file address");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/x.INF")
                             << QStringLiteral("not an https or file address");
        QTest::newRow("no address") << QStringLiteral("talv_analyse.INF")
                                    << QStringLiteral("not an https or file address");
        QTest::newRow("closed port")
            << QStringLiteral("https://127.0.0.1:1/x.INF") << QStringLiteral("127.0.0.1:1");
    }
    void failuresAreErrorsWithAReason() {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        LocalWebServer server(true);
        QVERIFY(server.Start());
        url.replace(QStringLiteral("SERVER/"), server.Base());
        QtUpdateTransport transport;
        UpdateTransport::Reply r = transport.FetchControl(url.toStdString());
        QVERIFY(!r.ok);
        QVERIFY(r.body.empty());
        QVERIFY2(QString::fromStdString(r.error).contains(reason), r.error.c_str());
    }

    void aServerThatNeverAnswersEndsWithinTheTimeOut() {
        LocalWebServer server(true);
        server.SetSilent(true);
        QVERIFY(server.Start());
        QtUpdateTransport transport;
        QElapsedTimer t;
        t.start();
        UpdateTransport::Reply r =
            transport.FetchControl((server.Base() + kControlPath.mid(1)).toStdString());
        const qint64 ms = t.elapsed();
        QVERIFY(!r.ok);
        QVERIFY2(ms < 6000, qPrintable(QString::number(ms)));
        QVERIFY2(ms >= transport.limits().controlTimeoutMs - 100,
                 qPrintable(QString::number(ms) + QStringLiteral(" ms: ") +
                            QString::fromStdString(r.error)));
        QVERIFY2(r.error.find("no answer within 3 s") != std::string::npos, r.error.c_str());
        QCOMPARE(server.Requests().size(), 1);

        // Asked without blocking: the answer comes within the same time.
        std::optional<UpdateTransport::Reply> answer;
        t.restart();
        transport.FetchControlAsync((server.Base() + kControlPath.mid(1)).toStdString(),
                                    [&](const UpdateTransport::Reply& a) { answer = a; });
        QVERIFY(t.elapsed() < 500);
        QVERIFY(WaitUntil([&] { return answer.has_value(); }, 6000));
        QVERIFY(!answer->ok);
        QVERIFY(t.elapsed() < 6000);
    }

    // Whatever the machine's network does with these (silence before the TLS handshake, a
    // failing name server), the question is over within the time-out.
    void unreachableHostsEndWithinTheTimeOut_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("no handshake") << QStringLiteral("https://SILENT/x.INF");
        QTest::newRow("unknown name") << QStringLiteral("https://no-such-host.invalid/x.INF");
    }
    void unreachableHostsEndWithinTheTimeOut() {
        QFETCH(QString, url);
        // A plain TCP server that reads and never writes: no TLS handshake ever comes back.
        LocalWebServer silent;
        silent.SetSilent(true);
        QVERIFY(silent.Start());
        url.replace(QStringLiteral("SILENT"),
                    QStringLiteral("127.0.0.1:%1").arg(QUrl(silent.Base()).port()));
        QtUpdateTransport transport;
        QElapsedTimer t;
        t.start();
        UpdateTransport::Reply r = transport.FetchControl(url.toStdString());
        QVERIFY(!r.ok);
        QVERIFY2(t.elapsed() < 6000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!r.error.empty());
    }

    void anOversizeAnswerIsRefused() {
        LocalWebServer server(true);
        QVERIFY(server.Start());
        server.Serve(QStringLiteral("/big.INF"), QByteArray(5000, 'x'));
        QtUpdateTransport::Limits limits;
        limits.controlMaxBytes = 1000;
        QtUpdateTransport transport(limits);
        UpdateTransport::Reply r =
            transport.FetchControl((server.Base() + "big.INF").toStdString());
        QVERIFY(!r.ok);
        QVERIFY2(r.error.find("larger than 1000 bytes") != std::string::npos, r.error.c_str());
    }

    void packagesComeOnlyOverHttps() {
        LocalWebServer plain;
        QVERIFY(plain.Start());
        plain.Serve(QStringLiteral("/pkg.bin"), "package");
        QtUpdateTransport transport;
        for (const QString& url :
             {plain.Base() + QStringLiteral("pkg.bin"), QStringLiteral("file:///tmp/pkg.bin"),
              QStringLiteral("https:///pkg.bin")}) {
            UpdateTransport::Reply r = transport.DownloadPackage(url.toStdString());
            QVERIFY2(!r.ok, qPrintable(url));
            QVERIFY2(r.error.find("not an https address") != std::string::npos, r.error.c_str());
        }
        QVERIFY(plain.Requests().isEmpty());

        LocalWebServer secure(true);
        QVERIFY(secure.Start());
        const QByteArray package(300 * 1024, 'p');
        secure.Serve(QStringLiteral("/pkg.bin"), package);
        UpdateTransport::Reply r =
            transport.DownloadPackage((secure.Base() + "pkg.bin").toStdString());
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(QByteArray::fromStdString(r.body), package);

        QtUpdateTransport::Limits limits;
        limits.packageMaxBytes = 100 * 1024;
        QtUpdateTransport capped(limits);
        r = capped.DownloadPackage((secure.Base() + "pkg.bin").toStdString());
        QVERIFY(!r.ok);
        QVERIFY2(r.error.find("larger than 102400 bytes") != std::string::npos, r.error.c_str());
    }

    // The control file and the package over https, through the model's menu_uClick: a
    // package is opened only when its digest is the one of the signed control file and the
    // user says yes.
    void updateOpensOnlyAVerifiedPackageTheUserWants() {
        LocalWebServer web(true), packages(true);
        QVERIFY(web.Start());
        QVERIFY(packages.Start());
        const SigningKey key;
        const QByteArray package = "MZ a new Talvero Analyse";
        packages.Serve(QStringLiteral("/talvero-9.9.9.exe"), package);
        const QString packageUrl = packages.Base() + QStringLiteral("talvero-9.9.9.exe");

        struct Case {
            const char* what;
            std::string sha;
            bool answer;
            UpdateState state;
        };
        for (const Case& c :
             {Case{"other digest", PackageDigest("something else"), true, UpdateState::Mismatch},
              Case{"user says no", PackageDigest(package.toStdString()), false,
                   UpdateState::Declined},
              Case{"user says yes", PackageDigest(package.toStdString()), true,
                   UpdateState::Started}}) {
            web.Serve(kControlPath, ControlFile(key, QStringLiteral("9.9.9"), packageUrl, c.sha));
            QTemporaryDir home;
            ScopedEnv homeVar("TALVERO_HOME", home.path().toUtf8());
            RecordingDesktop desktop;
            desktop.answer = c.answer;
            QtUpdateTransport transport;
            AppEnvironment env = AppEnvironment::FromProcess("");
            env.webBaseUrl = web.Base().toStdString();
            env.updatePublicKey = key.PublicKey();
            MainWindowModel model(desktop, env, nullptr, nullptr,
                                  ReportServices{.transport = &transport});
            model.FormCreate();
            UpdateModel& update = model.pages().update;
            QCOMPARE(update.state(), UpdateState::Available);
            QVERIFY(model.board().Get(ui::kUpdateMenu).visible);

            model.menu_uClick();
            QVERIFY2(update.state() == c.state, c.what);
            const std::filesystem::path saved =
                std::filesystem::path(home.path().toStdString()) / "temp" / "talvero-9.9.9.exe";
            const std::string log = ReadText(update.LogFile());
            QVERIFY2(
                log.find("update to 9.9.9 from " + packageUrl.toStdString()) != std::string::npos,
                log.c_str());
            if (c.state == UpdateState::Started) {
                QCOMPARE(desktop.questions.size(), size_t{1});
                QCOMPARE(desktop.opened, std::vector<std::filesystem::path>{saved});
                QCOMPARE(ReadText(saved), package.toStdString());
                QVERIFY(desktop.messages.empty());
                continue;
            }
            QVERIFY2(desktop.opened.empty(), c.what);
            QVERIFY2(!std::filesystem::exists(saved), c.what);
            if (c.state == UpdateState::Mismatch) {
                QVERIFY2(log.find("refused: SHA-256") != std::string::npos, log.c_str());
                QVERIFY(desktop.questions.empty());
                QCOMPARE(desktop.messages.size(), size_t{1});
            } else {
                QCOMPARE(desktop.questions.size(), size_t{1});
                QVERIFY(desktop.messages.empty());
            }
        }
    }

    // Window creation does not ask; the server is asked once the window shows and a newer
    // version in a control file signed with the trusted key then shows the entry.
    void theShellAsksTheServerOnceTheWindowShows() {
        LocalWebServer web(true);
        QVERIFY(web.Start());
        const SigningKey key;
        web.Serve(kControlPath,
                  ControlFile(key, QStringLiteral("9.9.9"),
                              QStringLiteral("https://127.0.0.1/x.exe"), PackageDigest("x")));
        ScopedEnv base("TALVERO_WEB_BASE", web.Base().toUtf8());
        ShellFixture f(key.PublicKey());
        Shell& s = f.shell();
        auto* entry = s.mainBinder().FindAs<QAction>(ui::kUpdateMenu);
        QVERIFY(entry);
        // Until the answer: not checked, nothing newer known.
        QCOMPARE(s.main().pages().update.state(), UpdateState::NotChecked);
        QVERIFY(!entry->isVisible());
        QVERIFY(WaitUntil([&] { return entry->isVisible(); }, 6000));
        QCOMPARE(s.main().pages().update.state(), UpdateState::Available);
        QCOMPARE(entry->text(), QStringLiteral("¡Nueva Actualizacion Disponible!"));
        QCOMPARE(web.Requests().count(kControlPath), 1);
        QVERIFY(f.desktop().messages.empty());
    }

    // The desktop program tells its user why a control file was refused; the entry stays
    // hidden. The test's key signs only where a row says so.
    void theShellTellsOfARefusedControlFile_data() {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("https");
        QTest::addColumn<QString>("reason");
        const QByteArray announce = UnsignedControlFile(
            QStringLiteral("9.9.9"), QStringLiteral("https://127.0.0.1/x.exe"), PackageDigest("x"));
        QTest::newRow("unsigned") << announce << true << QStringLiteral("no está firmada");
        QTest::newRow("another key")
            << QByteArray::fromStdString(SigningKey().Sign(announce.toStdString())) << true
            << QStringLiteral("su firma no corresponde");
        QTest::newRow("plain http")
            << QByteArray::fromStdString(key_.Sign(announce.toStdString())) << false
            << QStringLiteral("debe llegar por https");
    }
    void theShellTellsOfARefusedControlFile() {
        QFETCH(QByteArray, control);
        QFETCH(bool, https);
        QFETCH(QString, reason);
        LocalWebServer web(https);
        QVERIFY(web.Start());
        web.Serve(kControlPath, control);
        ScopedEnv base("TALVERO_WEB_BASE", web.Base().toUtf8());
        ShellFixture f(key_.PublicKey());
        Shell& s = f.shell();
        UpdateModel& update = s.main().pages().update;
        QVERIFY(WaitUntil([&] { return update.state() == UpdateState::ControlRefused; }, 6000));
        QVERIFY(!s.mainBinder().FindAs<QAction>(ui::kUpdateMenu)->isVisible());
        QCOMPARE(f.desktop().messages.size(), size_t{1});
        const QString message = QString::fromStdString(f.desktop().messages[0]);
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains(web.Base()), qPrintable(message));
        // The welcome page may come from there; the control file is not asked.
        if (!https) QVERIFY(!web.Requests().contains(kControlPath));
    }

    void aSilentServerNeitherHoldsTheWindowNorShowsTheEntry() {
        LocalWebServer web(true);
        web.SetSilent(true);
        QVERIFY(web.Start());
        ScopedEnv base("TALVERO_WEB_BASE", web.Base().toUtf8());
        QElapsedTimer t;
        t.start();
        ShellFixture f;
        const qint64 startMs = t.elapsed();
        Shell& s = f.shell();
        UpdateModel& update = s.main().pages().update;
        QVERIFY2(startMs < 2500, qPrintable(QString::number(startMs)));
        QVERIFY(s.mainWindow()->isVisible());
        QVERIFY(WaitUntil([&] { return update.state() == UpdateState::CheckFailed; }, 6000));
        QVERIFY(!s.mainBinder().FindAs<QAction>(ui::kUpdateMenu)->isVisible());
        const std::string log = ReadText(update.LogFile());
        QVERIFY2(log.find("no answer within 3 s") != std::string::npos, log.c_str());
        QVERIFY(f.desktop().messages.empty());
    }

  private:
    QSslConfiguration savedSsl_;
    const SigningKey key_;
};

}  // namespace talvero::gui::test

int main(int argc, char** argv) {
    return talvero::gui::test::RunSuiteInItsOwnApplication<talvero::gui::test::UpdateTransportTest>(argc, argv);
}

#include "update_transport_test.moc"
