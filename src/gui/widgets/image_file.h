// Writes a widget's picture in the format its file name asks for; shared by the chart views.
#pragma once

#include <QImage>
#include <QString>

namespace talvero::gui {

// ".bmp": a Windows bitmap (24-bit, opaque); ".jpg"/".jpeg": JPEG; anything else PNG.
// Creates the folder when missing. False when the file could not be written.
bool SaveImageFile(const QImage& image, const QString& file);

}  // namespace talvero::gui
