// The browser controls of the windows (WebBrowserI, WebBrowserC, WebBrowserD ...): a Qt
// WebEngine view created on the first page and reused, showing pages the way the program
// wants them: no border, no scroll bars, no text selection, the browser's own context menu.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace talvero::gui {

class BrowserHost : public QWidget {
    Q_OBJECT

  public:
    explicit BrowserHost(QWidget* parent = nullptr);

    // Shows `location` (a file path or a URL) with the display options. An empty location
    // stops loading and leaves the control blank.
    void ShowPage(const QString& location);
    // The location last given to ShowPage ("" when stopped).
    const QString& location() const { return location_; }
    // Null until the first page: a web view costs a second or more to start.
    QWebEngineView* view() const { return view_; }
    // The view, made now when there is none: the interactive map puts its own page in it and
    // never calls ShowPage (its Board location stays "").
    QWebEngineView* EnsureView();
    // A page was asked for and has not finished loading.
    bool loading() const { return loading_; }

    // A file path becomes a file:// URL; anything with a scheme stays as it is.
    static QUrl ToUrl(const QString& location);
    // Style the display options inject into every page.
    static const QString& DisplayOptionsCss();

    QSize sizeHint() const override { return {320, 240}; }

  signals:
    void loadFinished(bool ok);

  private:
    void CreateView();

    QWebEngineView* view_ = nullptr;
    QString location_;
    bool loading_ = false;
};

}  // namespace talvero::gui
