// The marker icons of the program, drawn by our own code: the numbered pins in blue and red
// (pin 0 is the colour sample), the 70 various pictograms and the few map icons the pages
// name. Used by the Board mirror (image elements), tools/icon-gen (the web folder's files)
// and the tests that keep those files equal to what is drawn here.
#pragma once

#include <QImage>
#include <QString>

#include <string_view>
#include <vector>

namespace talvero::gui {

inline constexpr int kIconWidth = 32, kIconHeight = 37;
inline constexpr int kPictograms = 70;

// A numbered pin, 0 … 104; 0 draws the pin without a number. `colour` 'b' or 'r'. Null for
// anything else.
QImage PaintPin(int number, char colour);
// Various pictogram n, 0 … 69; null outside.
QImage PaintPictogram(int n);
// What pictogram n shows ("fuel pump", "truck" …), for people reading the icon sheet.
const char* PictogramName(int n);

// The picture of an image element's code ("12b", "12r", "3x"); null for a code naming none.
QImage PaintIconCode(std::string_view code);

// One icon file of the program's web folder: its path relative to the folder and its picture.
struct WebIconFile {
    QString path;
    QImage image;
};
// Every icon file the program's pages and map name: the pins and pictograms under
// icons/ico_number/, the refill pump, the truck, the sensor cut and the start dot.
std::vector<WebIconFile> WebIconFiles();

}  // namespace talvero::gui
