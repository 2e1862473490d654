// Marker icon codes ("12b", "12r", "1x": a number and a colour letter), the icon address of a
// code and the picture an image element shows for it. Used by the marker controllers, the
// icon picker and the geofence-event markers.
#pragma once

#include <string>
#include <string_view>

namespace talvero {

// Colour letters: blue numbered pin, red numbered pin, various pictogram.
inline constexpr char kBluePin = 'b', kRedPin = 'r', kVariousIcon = 'x';
// The code a marker is placed with until an icon is chosen.
inline constexpr const char* kDefaultIconCode = "1x";
// Images in the window's image lists IcoNum_b, IcoNum_r (0 … 104) and ico1 (0 … 69).
inline constexpr int kPinImages = 105, kVariousImages = 70;

// The main window's icon state: icoTemp, the code last clicked in the picker; icoMTemp, the
// code of the marker being placed or edited; icoType, 1 when the picker was opened from
// ImageMar, 2 from ImageMar2.
struct MarkerIconChoice {
    std::string icoTemp;
    std::string icoMTemp = kDefaultIconCode;
    int icoType = 0;
};

// The last character of the code; '\0' for an empty code.
char IconCodeColour(std::string_view code);
// The code without its last character as an integer. Throws ConversionError.
int IconCodeNumber(std::string_view code);
// n followed by the colour letter.
std::string IconCode(int n, char colour);

// The icon address of a code: WebBaseUrl + "icons/ico_number/bleu|rouge|divers/" + n +
// colour + ".png"; empty (the map's default marker) for any other colour letter, an empty
// code included. Throws ConversionError for a b, r or x code whose number is not an integer.
std::string MarkerIconUrl(std::string_view webBaseUrl, std::string_view code);

// Image elements (ImageMar, ImageMar2, the picker's images) hold the code of the picture
// they show: image n of IcoNum_b, IcoNum_r or ico1 for "nb", "nr", "nx"; "" for none. The
// picture of a code: the code in its plain form, or "" when it names no image.
std::string IconImage(std::string_view code);
// The URL of the web folder's file of an image-element code, for the shell; "" for none.
inline std::string IconImageUrl(std::string_view webBaseUrl, std::string_view image) {
    return image.empty() ? std::string() : MarkerIconUrl(webBaseUrl, image);
}

}  // namespace talvero
