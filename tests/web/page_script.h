// Runs a script in a web page and waits for its value, letting the engine's messages in as
// they come. Used by the web tests and the map tab's window tests.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>

namespace talvero::test {

// The script's value (JSON texts come back parsed); an invalid value after `ms` without one.
inline QVariant EvaluateInPage(QWebEnginePage* page, const QString& script, int ms = 10000) {
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    QElapsedTimer t;
    t.start();
    // qWaitFor polls every 10 ms anyway; a short qWait keeps page loads quick.
    while (!done && t.elapsed() < ms) QTest::qWait(10);
    if (!done) qWarning("no answer from the page");
    return result;
}

// A file that no page may read, in `dir`; its file URL.
inline QString WriteSecretFile(const QString& dir) {
    QFile secret(dir + QStringLiteral("/secreto.txt"));
    if (!secret.open(QIODevice::WriteOnly) || secret.write("SECRETO") != 7) qWarning("cannot write %s", qPrintable(secret.fileName()));
    return QUrl::fromLocalFile(secret.fileName()).toString();
}

// What the page's scripts can read of `url`, by a synchronous request and by fetch:
// "TEXT / TEXT", or "blocked" for each way that failed.
inline QString ReadFromPage(QWebEnginePage* page, const QString& url) {
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{url}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    EvaluateInPage(page, QStringLiteral(
        "(function () {"
        "  try { var x = new XMLHttpRequest(); x.open('GET', %1, false); x.send();"
        "        window.__xhr = x.responseText || 'blocked'; } catch (e) { window.__xhr = 'blocked'; }"
        "  window.__fetch = null;"
        "  fetch(%1).then(function (r) { return r.text(); })"
        "    .then(function (t) { window.__fetch = t; }, function () { window.__fetch = 'blocked'; });"
        "  return true;"
        "})()").arg(quoted));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        const QString read = EvaluateInPage(page, QStringLiteral(
            "window.__fetch === null ? '' : window.__xhr + ' / ' + window.__fetch")).toString();
        if (!read.isEmpty()) return read;
        QTest::qWait(20);
    }
    return {};
}

}  // namespace talvero::test
