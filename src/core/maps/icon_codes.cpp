/*
 * Turns marker icon codes such as "12b" into their colour letter and number, into a web address
 * for the icon file, and into the image-element code shown for them. Only the colour letters
 * kBluePin, kRedPin and kVariousIcon lead to an address or a picture; every other code gives an
 * empty result.
 */
#include "maps/icon_codes.h"

#include "text/conversion.h"

namespace talvero {

char IconCodeColour(std::string_view code) {
    return code.empty() ? '\0' : code.back();
}

// The last character is dropped before parsing, so "12b" parses "12" and gives 12.
int IconCodeNumber(std::string_view code) {
    if (!code.empty()) code.remove_suffix(1);
    return ParseInt32(code, "icon number");
}

std::string IconCode(int n, char colour) {
    return std::to_string(n) + colour;
}

// The folder is chosen by the colour letter alone; any other letter returns empty at once, so the
// number is never parsed for it.
std::string MarkerIconUrl(std::string_view webBaseUrl, std::string_view code) {
    const char* folder = nullptr;
    switch (IconCodeColour(code)) {
        case kBluePin:
            folder = "icons/ico_number/bleu/";
            break;
        case kRedPin:
            folder = "icons/ico_number/rouge/";
            break;
        case kVariousIcon:
            folder = "icons/ico_number/divers/";
            break;
        default:
            return {};
    }
    // The number is parsed and written back with its letter, so a b, r or x code whose number is
    // not an integer throws ConversionError before any address is built.
    return std::string(webBaseUrl) + folder + IconCode(IconCodeNumber(code), code.back()) + ".png";
}

std::string IconImage(std::string_view code) {
    const char colour = IconCodeColour(code);
    // The image count depends on the colour: 70 for x, 105 for b and r, none for other letters.
    const int images = colour == kVariousIcon                    ? kVariousImages
                       : colour == kBluePin || colour == kRedPin ? kPinImages
                                                                 : 0;
    if (images == 0) return {};
    auto n = TryParseInt(code.substr(0, code.size() - 1));
    // A number outside 0 … images-1 names no image: "104b" is kept, while "105b" and "70x" give
    // "".
    if (!n || *n < 0 || *n >= images) return {};
    return IconCode(static_cast<int>(*n), colour);
}

}  // namespace talvero
