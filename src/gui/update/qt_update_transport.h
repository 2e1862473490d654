// The update check's network side in the desktop program (Qt Network): the control file over
// https or from a file, the package over https only, each with a time-out and a size cap, the
// download's progress in a dialog. Built by the shell, lent to the main window model.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>

#include "ports/update_transport.h"
#include "lang/language.h"

class QNetworkAccessManager;
class QObject;

namespace talvero::gui {

class QtUpdateTransport : public UpdateTransport {
  public:
    struct Limits {
        // The start-up question: a server that does not answer must not hold the program.
        int controlTimeoutMs = 3000;
        qint64 controlMaxBytes = 256 * 1024;
        // The package: bounded as a whole, and ended early when no byte comes for a while.
        int packageTimeoutMs = 30 * 60 * 1000;
        int packageStallMs = 60 * 1000;
        qint64 packageMaxBytes = qint64(512) * 1024 * 1024;
    };

    QtUpdateTransport();
    explicit QtUpdateTransport(Limits limits);
    ~QtUpdateTransport() override;
    QtUpdateTransport(const QtUpdateTransport&) = delete;
    QtUpdateTransport& operator=(const QtUpdateTransport&) = delete;

    // Blocks (with a local event loop that takes no user input) until the answer or the
    // time-out.
    Reply FetchControl(const std::string& url) override;
    // Only https. With a QApplication the progress shows in a modal dialog whose button ends
    // the download; no question is asked.
    Reply DownloadPackage(const std::string& url) override;

    // Asks for the control file without blocking: `answered` runs from the event loop with
    // the reply, at the latest when the time-out ends. Not after this object is gone.
    void FetchControlAsync(const std::string& url, std::function<void(const Reply&)> answered);

    // The window the download dialog belongs to, and the language of its texts.
    void SetProgressWindow(QWidget* window, std::function<Lang()> language);

    const Limits& limits() const { return limits_; }

  private:
    QNetworkAccessManager& Network();
    Reply ReadControlFile(const std::string& url) const;

    Limits limits_;
    std::unique_ptr<QNetworkAccessManager> network_;
    // Parent of the exchanges in flight: deleting it first drops their callbacks.
    std::unique_ptr<QObject> exchanges_;
    QPointer<QWidget> progressWindow_;
    std::function<Lang()> language_;
};

// The scheme of an address in lower case ("" when it has none).
std::string UrlScheme(const std::string& url);

}  // namespace talvero::gui
