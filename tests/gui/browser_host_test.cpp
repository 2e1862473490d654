// The browser host: locations become URLs, and a page shows without scroll bars and without
// text selection, the second time as the first.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "../web/page_script.h"
#include "browser/browser_host.h"
#include "gui_tests.h"
#include "shell_fixture.h"

namespace talvero::gui::test {

namespace {

// The computed styles that the display options set, read from the page itself.
QJsonArray DisplayStyles(BrowserHost& host) {
    QJsonArray result;
    bool done = false;
    host.view()->page()->runJavaScript(
        QStringLiteral("JSON.stringify([getComputedStyle(document.documentElement).overflow,"
                       " getComputedStyle(document.body).overflow,"
                       " getComputedStyle(document.body).userSelect ||"
                       " getComputedStyle(document.body).webkitUserSelect,"
                       " document.documentElement.scrollHeight > window.innerHeight])"),
        [&](const QVariant& v) {
            result = QJsonDocument::fromJson(v.toString().toUtf8()).array();
            done = true;
        });
    WaitUntil([&] { return done; }, 10000);
    return result;
}

}  // namespace

class BrowserHostTest : public QObject {
    Q_OBJECT

  private slots:
    void locationsBecomeUrls() {
        QCOMPARE(BrowserHost::ToUrl(QStringLiteral("/tmp/maps/carga.html")),
                 QUrl(QStringLiteral("file:///tmp/maps/carga.html")));
        QCOMPARE(BrowserHost::ToUrl(QStringLiteral("http://web.test/talv_IGN_ES.html")),
                 QUrl(QStringLiteral("http://web.test/talv_IGN_ES.html")));
        QCOMPARE(BrowserHost::ToUrl(QStringLiteral("file:///srv/web/x.html")).scheme(),
                 QStringLiteral("file"));
        QVERIFY(BrowserHost::ToUrl(QStringLiteral("C:\\Talvero\\maps\\speed.html")).isLocalFile());
    }

    void pageShowsWithTheDisplayOptions() {
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("long.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<!DOCTYPE html><html><body><p>Texto que no se selecciona</p>"
            "<div style='height:4000px;width:4000px'>alto y ancho</div></body></html>");
        file.close();

        BrowserHost host;
        host.resize(400, 300);
        host.show();
        QVERIFY(!host.view());  // nothing is started before the first page
        QSignalSpy loaded(&host, &BrowserHost::loadFinished);
        host.ShowPage(path);
        QVERIFY(host.view());
        QVERIFY(loaded.wait(30000));
        QVERIFY(loaded.front().front().toBool());
        QVERIFY(host.view()->url().isLocalFile());
        QCOMPARE(host.view()->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(host.layout()->contentsMargins(), QMargins());

        QJsonArray styles = DisplayStyles(host);
        QCOMPARE(styles.size(), 4);
        QCOMPARE(styles[0].toString(), QStringLiteral("hidden"));
        QCOMPARE(styles[1].toString(), QStringLiteral("hidden"));
        QCOMPARE(styles[2].toString(), QStringLiteral("none"));
        QVERIFY(styles[3].toBool());  // the page is taller than the view, and still no scroll bar

        // Shown again in the same control: the same options, the same view.
        QWebEngineView* view = host.view();
        loaded.clear();
        host.ShowPage(path);
        QVERIFY(loaded.wait(30000));
        QCOMPARE(host.view(), view);
        QCOMPARE(DisplayStyles(host)[0].toString(), QStringLiteral("hidden"));

        host.ShowPage(QString());
        QVERIFY(host.location().isEmpty());
        QVERIFY(!host.loading());
    }

    // A page of the program loads scripts from the web: none of them reads a file of the disk,
    // not one beside the page, not one elsewhere.
    void pagesCannotReadLocalFiles() {
        QTemporaryDir dir;
        const QString secret = talvero::test::WriteSecretFile(dir.path());
        const QString page = dir.filePath(QStringLiteral("pagina.html"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><body>mapa</body></html>");
        file.close();

        BrowserHost host;
        host.resize(400, 300);
        host.show();
        QSignalSpy loaded(&host, &BrowserHost::loadFinished);
        host.ShowPage(page);
        QVERIFY(loaded.wait(30000));
        QWebEnginePage* p = host.view()->page();
        QCOMPARE(talvero::test::ReadFromPage(p, QStringLiteral("secreto.txt")), QStringLiteral("blocked / blocked"));
        QCOMPARE(talvero::test::ReadFromPage(p, secret),
                 QStringLiteral("blocked / blocked"));
    }
};

int RunBrowserHostTests(int argc, char** argv) {
    BrowserHostTest t;
    return RunIfSelected(t, argc, argv);
}

}  // namespace talvero::gui::test

#include "browser_host_test.moc"
