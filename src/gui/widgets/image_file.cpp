#include "widgets/image_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "platform/durable_file.h"

namespace talvero::gui {

bool SaveImageFile(const QImage& image, const QString& file) {
    if (image.isNull() || file.isEmpty()) return false;
    const QFileInfo info(file);
    QDir().mkpath(info.absolutePath());
    const QString suffix = info.suffix().toLower();
    const char* format = "PNG";
    if (suffix == QLatin1String("bmp"))
        format = "BMP";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPG";
    // Bitmaps and JPEGs carry no alpha: flatten onto white so nothing turns black.
    QImage out;
    if (format[0] != 'P' && image.hasAlphaChannel()) {
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter(&out).drawImage(0, 0, image);
    } else {
        out = image.convertToFormat(QImage::Format_RGB32);
    }
    // Encoded in memory, then written whole: a picture cut short by a full disk never stays.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!out.save(&buffer, format)) return false;
    try {
#ifdef _WIN32
        WriteFileDurably(std::filesystem::path(file.toStdWString()),
#else
        WriteFileDurably(std::filesystem::path(QFile::encodeName(file).toStdString()),
#endif
                         std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const FileWriteError&) {
        return false;
    }
    return true;
}

}  // namespace talvero::gui
