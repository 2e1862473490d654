#include "shell/snapshot_host.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QSizePolicy>
#include <QStringList>
#include <QUrl>
#include <QWebEngineView>

#include <vector>

#include "browser/browser_host.h"
#include "pages/element_inventory.h"
#include "platform/durable_file.h"

namespace talvero::gui {

namespace {

std::filesystem::path ToPath(const QString& s) {
#ifdef _WIN32
    return std::filesystem::path(s.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(s).toStdString());
#endif
}

// A picture of one colour throughout: a view that has drawn nothing (grey or white), not a map.
bool OneColour(const QImage& image) {
    constexpr int kSteps = 24;
    const QRgb first = image.pixel(0, 0);
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const int x = (image.width() - 1) * i / kSteps, y = (image.height() - 1) * j / kSteps;
            if (image.pixel(x, y) != first) return false;
        }
    return true;
}

// What a browser shows, at its size on screen; a null image when it holds no page or has
// drawn nothing. Only a view on screen is drawn: one behind another tab or in a minimised
// window grabs as a blank or grey picture that would pass for the map. The view's own address
// counts, not the control's location: the interactive map loads its page into WebBrowserM
// without one.
QImage GrabBrowser(BrowserHost* browser) {
    QWebEngineView* view = browser->view();
    if (!view || !view->isVisible() || view->window()->isMinimized()) return {};
    const QUrl page = view->url();
    if (page.isEmpty() || page == QUrl(QStringLiteral("about:blank"))) return {};
    QImage shot = view->grab().toImage();
    if (shot.isNull() || shot.size().isEmpty() || OneColour(shot)) return {};
    return shot;
}

QImage Blank(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Hides widgets for the time of a capture without letting the layout close the gaps.
class HiddenForCapture {
  public:
    explicit HiddenForCapture(std::vector<QWidget*> widgets) : focus_(QApplication::focusWidget()) {
        for (QWidget* w : widgets) {
            if (!w || w->isHidden()) continue;
            QSizePolicy policy = w->sizePolicy();
            saved_.push_back({w, policy.retainSizeWhenHidden()});
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
            w->hide();
        }
    }
    ~HiddenForCapture() {
        for (auto& [w, retained] : saved_) {
            w->show();
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(retained);
            w->setSizePolicy(policy);
        }
        // Hiding the button just clicked took its focus away.
        if (focus_ && focus_ != QApplication::focusWidget()) focus_->setFocus();
    }
    HiddenForCapture(const HiddenForCapture&) = delete;
    HiddenForCapture& operator=(const HiddenForCapture&) = delete;

  private:
    QPointer<QWidget> focus_;
    std::vector<std::pair<QWidget*, bool>> saved_;
};

// The extension of the first pattern of the first filter pair, when it is a plain one.
QString DefaultSuffix(std::string_view pairs) {
    const QStringList parts = QString::fromUtf8(pairs.data(), static_cast<qsizetype>(pairs.size()))
                                  .split(QLatin1Char('|'));
    if (parts.size() < 2) return {};
    const QString pattern = parts[1].split(QLatin1Char(';')).front().trimmed();
    if (!pattern.startsWith(QLatin1String("*."))) return {};
    const QString suffix = pattern.mid(2);
    for (QChar c : suffix)
        if (!c.isLetterOrNumber()) return {};
    return suffix;
}

}  // namespace

bool QtSnapshotHost::SaveBitmap(const QImage& image, const std::filesystem::path& file) {
    if (image.isNull()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Opaque 24-bit pixels, the form every Windows program reads.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return false;
    try {
        WriteFileDurably(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const FileWriteError&) {
        return false;
    }
    return true;
}

bool QtSnapshotHost::CaptureMapBrowser(const std::filesystem::path& file) {
    auto* browser = window_ ? window_->findChild<BrowserHost*>(
                                  QString::fromLatin1(ElementName(ui::kInteractiveMap)))
                            : nullptr;
    if (!browser) return false;
    const QSize size = browser->size();
    QImage shot = GrabBrowser(browser);
    const bool shown = !shot.isNull();
    QImage picture = Blank(size);
    if (shown) {
        // The view fills the control; the picture has the control's size whatever the view's.
        QPainter painter(&picture);
        painter.drawImage(QPoint(0, 0), shot);
    }
    return SaveBitmap(picture, file) && shown;
}

bool QtSnapshotHost::CapturePeriodArea(const std::filesystem::path& file) {
    if (!window_) return false;
    auto find = [this](ElementId id) {
        return window_->findChild<QWidget*>(QString::fromLatin1(ElementName(id)));
    };
    QWidget* page = find(ui::kPeriodTab);
    QWidget* figures = find(ui::kPeriodSelectionGroup);
    QWidget* chart = find(ui::kPeriodChart);
    auto* map =
        window_->findChild<BrowserHost*>(QString::fromLatin1(ElementName(ui::kPeriodTrackMap)));
    if (!page || !figures || !chart || !map) return false;

    auto rectIn = [page](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    const QRect area = rectIn(figures) | rectIn(chart) | rectIn(map);
    if (area.isEmpty()) return false;

    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(page->palette().color(QPalette::Window));
    {
        HiddenForCapture hidden{
            {find(ui::kPeriodAnalyseButton), find(ui::kPeriodCreateGeofenceButton),
             find(ui::kPeriodCreateMarkerButton), find(ui::kPeriodScreenCaptureButton)}};
        // Our own widgets drawn into the picture: never the screen, where another program's
        // window could lie on top.
        page->render(&picture, QPoint(0, 0), QRegion(area),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // A web view may draw through the compositor only: its own grab puts the map in.
        if (map->isVisible()) {
            QImage shot = GrabBrowser(map);
            if (!shot.isNull()) {
                QPainter painter(&picture);
                painter.drawImage(rectIn(map).topLeft() - area.topLeft(), shot);
            }
        }
    }
    return SaveBitmap(picture, file);
}

QString QtSnapshotHost::QtFilter(std::string_view pairs) {
    const QStringList parts = QString::fromUtf8(pairs.data(), static_cast<qsizetype>(pairs.size()))
                                  .split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");  // every file, dot or not
        }
        // Qt reads the patterns from the last parentheses: they must be these ones.
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0) description = description.left(open).trimmed();
        }
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::filesystem::path> QtSnapshotHost::AskSaveName(const SaveDialogRequest& request) {
    const QString filter = QtFilter(request.filter);
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    QFileDialog dialog(window_.data(), QString::fromStdString(request.title), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without extension gets the first filter's ("*.bmp": "bmp").
    const QString suffix = DefaultSuffix(request.filter);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    lastFolder_ = QFileInfo(chosen.front()).absolutePath();
    return ToPath(chosen.front());
}

}  // namespace talvero::gui
