#include "widgets/image_file.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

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
    if (format[0] != 'P' && image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        return flat.save(file, format);
    }
    return image.convertToFormat(QImage::Format_RGB32).save(file, format);
}

}  // namespace talvero::gui
