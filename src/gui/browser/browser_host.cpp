/*
 * Hosts a web view that is created by the first ShowPage or EnsureView and kept from then on.
 * Every page gets the display-options style through a script registered once on the view's page.
 * ShowPage records the location, turns paths into file URLs and sets loading_; the view's
 * loadFinished clears loading_ before the signal is emitted again. An empty location blanks an
 * existing view without creating one.
 */
#include "browser/browser_host.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace talvero::gui {

namespace {

// The style goes in once the document exists; the text is passed JSON-encoded.
QString InjectionScript() {
    // The CSS is wrapped in a one-element JSON array and read back as [0], so quotes, backslashes
    // and line breaks in it reach the script as a valid string literal.
    QString css =
        QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{BrowserHost::DisplayOptionsCss()})
                              .toJson(QJsonDocument::Compact));
    return QStringLiteral(
               "(function () {"
               "  var style = document.createElement('style');"
               "  style.id = 'talvero-display-options';"
               "  style.textContent = %1[0];"
               "  (document.head || document.documentElement).appendChild(style);"
               "})();")
        .arg(css);
}

}  // namespace

BrowserHost::BrowserHost(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);  // no border around the page
    layout->setSpacing(0);
}

const QString& BrowserHost::DisplayOptionsCss() {
    static const QString css = QStringLiteral(
        "html, body { overflow: hidden !important; border: 0 !important; }"
        " html, body, body * { -webkit-user-select: none !important; user-select: none !important; "
        "}");
    return css;
}

QUrl BrowserHost::ToUrl(const QString& location) {
    QUrl url(location, QUrl::StrictMode);
    // "C:\Talvero\maps\x.html" parses with the scheme "c": a one-letter scheme is a drive.
    if (url.isValid() && url.scheme().size() > 1) return url;
    // Whatever does not parse, or has no scheme of two letters or more, is read as a local path.
    return QUrl::fromLocalFile(location);
}

void BrowserHost::CreateView() {
    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::DefaultContextMenu);  // the browser's own menu
    QWebEngineSettings* settings = view_->settings();
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // The pages load scripts from the web (maps, icons); none of those may read the disk.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);

    QWebEngineScript script;
    script.setName(QStringLiteral("talvero-display-options"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    // ApplicationWorld keeps the injected script apart from the page's own scripts.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // Frames inside a page get the style as well.
    script.setRunsOnSubFrames(true);
    script.setSourceCode(InjectionScript());
    view_->page()->scripts().insert(script);

    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // Cleared before the signal, so a listener already sees the load as finished.
        loading_ = false;
        emit loadFinished(ok);
    });
    layout()->addWidget(view_);
}

QWebEngineView* BrowserHost::EnsureView() {
    if (!view_) CreateView();
    return view_;
}

void BrowserHost::ShowPage(const QString& location) {
    location_ = location;
    if (location.isEmpty()) {
        // A blank location never creates the view; there is nothing to stop without one.
        if (view_) {
            view_->stop();
            view_->setUrl(QUrl(QStringLiteral("about:blank")));
        }
        loading_ = false;
        return;
    }
    if (!view_) CreateView();
    loading_ = true;
    view_->setUrl(ToUrl(location));
}

}  // namespace talvero::gui
