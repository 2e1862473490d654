#include "update/qt_update_transport.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "lang/catalogue.h"
#include "update/update_control.h"

namespace talvero::gui {

namespace {

using Reply = UpdateTransport::Reply;

QString Seconds(int ms) {
    return QString::number(ms / 1000.0, 'g', 3) + QStringLiteral(" s");
}

QString Megabytes(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) +
           QStringLiteral(" MB");
}

Reply Failed(const QString& why) {
    return {false, "", why.toStdString()};
}

// One request from its start to its answer: the body gathered under the cap, the time-out,
// a readable reason when it fails. Deletes itself (and its reply) once it has answered.
class Exchange : public QObject {
  public:
    Exchange(QNetworkReply* reply, qint64 maxBytes, int timeoutMs,
             std::function<void(const Reply&)> answered, QObject* parent)
        : QObject(parent),
          reply_(reply),
          url_(reply->url().toDisplayString()),
          maxBytes_(maxBytes),
          timeoutMs_(timeoutMs),
          answered_(std::move(answered)) {
        reply_->setParent(this);
        deadline_.setSingleShot(true);
        deadline_.setTimerType(Qt::PreciseTimer);  // a coarse one may end 5 % early
        connect(&deadline_, &QTimer::timeout, this, [this] {
            Fail(QStringLiteral("no answer within %1 from %2").arg(Seconds(timeoutMs_), url_));
        });
        connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
            QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes_) Fail(TooLarge());
        });
        connect(reply_, &QNetworkReply::readyRead, this, [this] { Gather(); });
        connect(reply_, &QNetworkReply::finished, this, [this] { Finish(); });
        deadline_.start(timeoutMs_);
    }

    // Ends the exchange with `why` as its answer (the first reason counts).
    void Fail(const QString& why) {
        if (done_) return;
        if (failure_.isEmpty()) failure_ = why;
        reply_->abort();
        Finish();  // abort() normally finishes at once; this covers a reply that does not
    }

    void OnProgress(std::function<void(qint64, qint64)> progress) {
        connect(reply_, &QNetworkReply::downloadProgress, this, std::move(progress));
    }

  private:
    QString TooLarge() const {
        return QStringLiteral("%1 is larger than %2 bytes").arg(url_).arg(maxBytes_);
    }

    void Gather() {
        if (done_) return;
        body_ += reply_->readAll();
        if (body_.size() > maxBytes_) Fail(TooLarge());
    }

    QString Describe() const {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            QString reason = QString::fromUtf8(
                reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
            return QStringLiteral("%1 answered HTTP %2 %3")
                .arg(url_)
                .arg(status.toInt())
                .arg(reason)
                .trimmed();
        }
        return QStringLiteral("%1: %2").arg(url_, reply_->errorString());
    }

    void Finish() {
        if (done_) return;
        done_ = true;
        deadline_.stop();
        Reply r;
        if (failure_.isEmpty()) Gather();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!failure_.isEmpty()) {
            r.error = failure_.toStdString();
        } else if (reply_->error() != QNetworkReply::NoError) {
            r.error = Describe().toStdString();
        } else if (status != 0 && (status < 200 || status > 299)) {
            // A redirect that was not followed (another scheme, too many) ends here too.
            r.error = Describe().toStdString();
        } else {
            r.ok = true;
            r.body = body_.toStdString();
        }
        auto answered = std::move(answered_);
        reply_->disconnect(this);
        deleteLater();
        if (answered) answered(r);
    }

    QNetworkReply* reply_;
    QString url_;
    qint64 maxBytes_;
    int timeoutMs_;
    std::function<void(const Reply&)> answered_;
    QTimer deadline_;
    QByteArray body_;
    QString failure_;
    bool done_ = false;
};

// https with a host, as QUrl reads it; nothing otherwise. Plain http is never asked: neither
// the control file nor the package may come over it.
std::optional<QUrl> HttpsUrl(const std::string& url) {
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty() || u.scheme().toLower() != QLatin1String("https"))
        return std::nullopt;
    return u;
}

Reply NotAccepted(const std::string& url) {
    return Failed(QStringLiteral("not an https or file address: ") + QString::fromStdString(url));
}

QNetworkRequest Request(const QUrl& url, int stallMs) {
    QNetworkRequest request(url);
    // The agent the update servers have always seen.
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TWebUpdate"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Redirects may move to another host but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    if (stallMs > 0) request.setTransferTimeout(stallMs);
    return request;
}

bool HasWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

std::string UrlScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return "";
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

QtUpdateTransport::QtUpdateTransport() : QtUpdateTransport(Limits{}) {}

QtUpdateTransport::QtUpdateTransport(Limits limits)
    : limits_(limits), exchanges_(std::make_unique<QObject>()) {}

QtUpdateTransport::~QtUpdateTransport() {
    // The exchanges and their replies go before the manager, without answering anyone.
    exchanges_.reset();
    network_.reset();
}

QNetworkAccessManager& QtUpdateTransport::Network() {
    // Made on first use: a start that reads a local control file never pays for it.
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

void QtUpdateTransport::SetProgressWindow(QWidget* window, std::function<Lang()> language) {
    progressWindow_ = window;
    language_ = std::move(language);
}

Reply QtUpdateTransport::ReadControlFile(const std::string& url) const {
    std::optional<std::string> path = FileUrlPath(url);
    if (!path)
        return Failed(QStringLiteral("not a local file address: ") + QString::fromStdString(url));
    QFile file(QFile::decodeName(QByteArray::fromStdString(*path)));
    if (!file.open(QIODevice::ReadOnly))
        return Failed(
            QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    QByteArray text = file.read(limits_.controlMaxBytes + 1);
    if (text.size() > limits_.controlMaxBytes)
        return Failed(QStringLiteral("%1 is larger than %2 bytes")
                          .arg(file.fileName())
                          .arg(limits_.controlMaxBytes));
    return {true, text.toStdString(), ""};
}

Reply QtUpdateTransport::FetchControl(const std::string& url) {
    const std::string scheme = UrlScheme(url);
    if (scheme == "file") return ReadControlFile(url);
    std::optional<QUrl> address = HttpsUrl(url);
    if (!address) return NotAccepted(url);

    std::optional<Reply> answer;
    QEventLoop loop;
    new Exchange(
        Network().get(Request(*address, 0)), limits_.controlMaxBytes, limits_.controlTimeoutMs,
        [&](const Reply& r) {
            answer = r;
            loop.quit();
        },
        exchanges_.get());
    // No user input meanwhile: no handler may run in the middle of another.
    if (!answer) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *answer;
}

void QtUpdateTransport::FetchControlAsync(const std::string& url,
                                          std::function<void(const Reply&)> answered) {
    std::optional<QUrl> address = HttpsUrl(url);
    if (!address) {
        // Answered from the event loop like a network reply, never within this call.
        Reply r = UrlScheme(url) == "file" ? ReadControlFile(url) : NotAccepted(url);
        QTimer::singleShot(0, exchanges_.get(),
                           [r = std::move(r), answered = std::move(answered)] { answered(r); });
        return;
    }
    new Exchange(Network().get(Request(*address, 0)), limits_.controlMaxBytes,
                 limits_.controlTimeoutMs, std::move(answered), exchanges_.get());
}

Reply QtUpdateTransport::DownloadPackage(const std::string& url) {
    // The model refuses these first; a package never comes over anything but https.
    std::optional<QUrl> address = HttpsUrl(url);
    if (!IsSecurePackageUrl(url) || !address)
        return Failed(QStringLiteral("not an https address: ") + QString::fromStdString(url));

    std::unique_ptr<QProgressDialog> dialog;
    if (HasWidgets()) {
        const Lang lang = language_ ? language_() : Lang::es;
        dialog = std::make_unique<QProgressDialog>(
            QString::fromUtf8(Text(lang, Msg::update_downloading)),
            QString::fromUtf8(Text(lang, Msg::cancel)), 0, 0, progressWindow_.data());
        dialog->setWindowTitle(QStringLiteral("Talvero Analyse"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(0);
        dialog->setMinimumWidth(360);  // room for the label's second line as it grows
        dialog->setValue(0);
    }

    std::optional<Reply> answer;
    QEventLoop loop;
    auto* exchange = new Exchange(
        Network().get(Request(*address, limits_.packageStallMs)), limits_.packageMaxBytes,
        limits_.packageTimeoutMs,
        [&](const Reply& r) {
            answer = r;
            loop.quit();
        },
        exchanges_.get());
    if (dialog) {
        QProgressDialog* d = dialog.get();
        const QString label = d->labelText();
        exchange->OnProgress([d, label](qint64 received, qint64 total) {
            if (total > 0) {
                d->setMaximum(1000);
                d->setValue(static_cast<int>(std::min<qint64>(1000, received * 1000 / total)));
                d->setLabelText(label + QStringLiteral("\n") + Megabytes(received) +
                                QStringLiteral(" / ") + Megabytes(total));
            } else {
                d->setLabelText(label + QStringLiteral("\n") + Megabytes(received));
            }
        });
        QObject::connect(d, &QProgressDialog::canceled, exchange,
                         [exchange] { exchange->Fail(QStringLiteral("cancelled by the user")); });
    }
    // The modal dialog keeps the user out of the windows; its button still works.
    if (!answer) loop.exec(dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return *answer;
}

}  // namespace talvero::gui
