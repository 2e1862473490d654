/*
 * Lets a browser that cannot read the disk show a local picture: PictureAddress reads a file:
 * address's whole file, picks a MIME type from the name's ending with PictureType and embeds the
 * bytes with Base64 as a data: address. Other addresses, and files that cannot be opened or are
 * empty, come back unchanged.
 */
#include "maps/picture_address.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "text/path_text.h"
#include "update/update_control.h"

namespace talvero {

namespace {
// Each group of up to three bytes becomes four characters: n bytes give n+1 digits, and '=' pads
// the rest. For example, "Ma" packs to 0x4D6100 and gives "TWE=".
std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::string_view PictureType(std::string_view path) {
    // The ending runs from the last dot; with no dot it is empty and falls through to PNG.
    // "icon.JPEG" lowercases to ".jpeg" and gives image/jpeg.
    std::string ending(path.substr(path.find_last_of('.') == std::string_view::npos ? path.size()
                                                                                      : path.find_last_of('.')));
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ending == ".svg") return "image/svg+xml";
    if (ending == ".gif") return "image/gif";
    if (ending == ".jpg" || ending == ".jpeg") return "image/jpeg";
    return "image/png";
}
}  // namespace

std::string PictureAddress(std::string_view url) {
    const std::optional<std::string> file = FileUrlPath(url);
    if (!file) return std::string(url);
    std::ifstream in(Utf8ToPath(*file), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that did not open reads as no bytes, so both failures keep the file: address.
    if (!in.is_open() || bytes.empty()) return std::string(url);
    return "data:" + std::string(PictureType(*file)) + ";base64," + Base64(bytes);
}

}  // namespace talvero
