// Runs a script in a web page and waits for its value, letting the engine's messages in as
// they come. Used by the web tests and the map tab's window tests.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTest>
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

}  // namespace talvero::test
