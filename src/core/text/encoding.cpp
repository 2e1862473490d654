/*
 * Converts text between UTF-8 and either UTF-16 of both byte orders or Windows-1252, and checks
 * UTF-8. NextCodePoint is the UTF-8 decoder behind the validator and both encoders, which return
 * nullopt as soon as it rejects a byte. AppendUtf8 writes the output of both decoders. The
 * Windows-1252 conversions share kCp1252High for bytes 0x80..0x9F and take bytes 0xA0..0xFF as the
 * code point of the same value.
 */
#include "text/encoding.h"

#include <algorithm>
#include <cstring>

namespace talvero {

namespace {

// Windows-1252 bytes 0x80..0x9F.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The next code point of valid UTF-8 at `at`, which moves past it; nullopt for a byte that
// does not start a well-formed sequence.
std::optional<std::uint32_t> NextCodePoint(std::string_view s, size_t& at) {
    // Requires at < s.size(); on failure `at` stays on the offending byte.
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) {
        ++at;
        return c;
    }
    int n;
    std::uint32_t cp;
    // Lead bytes 0xC0 and 0xC1 would start overlong two-byte forms, and 0xF5 and above would
    // exceed U+10FFFF, so the ranges exclude them.
    if (c >= 0xC2 && c <= 0xDF)
        n = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 3, cp = c & 0x07;
    else
        return std::nullopt;
    // The lead byte needs n continuation bytes after it: a three-byte lead with only two bytes
    // left gives nullopt.
    if (s.size() - at <= static_cast<size_t>(n)) return std::nullopt;
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[at + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (b & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, UTF-16 surrogates, and values above U+10FFFF
    // (an F4 lead followed by 0x90 or more).
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        return std::nullopt;
    at += static_cast<size_t>(n) + 1;
    return cp;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for instance, gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view s) {
    size_t at = 0;
    while (at < s.size()) {
        // Plain ASCII dominates: skip it eight bytes at a time.
        while (s.size() - at >= 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + at, 8);
            // A high bit in any of the eight bytes drops to the per-code-point check whatever the
            // byte order of w; memcpy reads the bytes with no alignment requirement.
            if (w & 0x8080808080808080ULL) break;
            at += 8;
        }
        if (at == s.size()) break;
        if (!NextCodePoint(s, at)) return false;
    }
    return true;
}

std::string Utf16ToUtf8(std::string_view b, bool bigEndian) {
    std::string out;
    out.reserve(b.size() / 2 + 8);
    auto unit = [&](size_t i) -> std::uint32_t {
        auto lo = static_cast<unsigned char>(b[i]), hi = static_cast<unsigned char>(b[i + 1]);
        return bigEndian ? (static_cast<std::uint32_t>(lo) << 8 | hi)
                         : (static_cast<std::uint32_t>(hi) << 8 | lo);
    };
    // i + 1 < size stops before a trailing odd byte.
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
        std::uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
            std::uint32_t v = unit(i + 2);
            if (v >= 0xDC00 && v < 0xE000) {
                // D83D DE00 combines to 0x10000 + (0x3D << 10) + 0x200 = U+1F600; the extra step
                // of 2 skips the low unit.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A lone low surrogate, or a high one not followed by a low one, becomes U+FFFD.
        AppendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view b) {
    std::string out;
    out.reserve(b.size() + b.size() / 8);
    for (char ch : b) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes below 0x80 are copied as they are, 0x80..0x9F go through the table, and 0xA0..0xFF
        // equal their code point, written as two UTF-8 bytes.
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kCp1252High[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> Utf8ToUtf16(std::string_view s, bool bigEndian) {
    std::string out;
    out.reserve(s.size() * 2);
    auto put = [&](std::uint32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (size_t at = 0; at < s.size();) {
        auto cp = NextCodePoint(s, at);
        if (!cp) return std::nullopt;
        if (*cp < 0x10000) {
            put(*cp);
        } else {
            // U+1F600 leaves 0xF600 after subtracting 0x10000: its top ten bits give D83D and its
            // low ten bits give DE00.
            put(0xD800 + ((*cp - 0x10000) >> 10));
            put(0xDC00 + ((*cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t at = 0; at < s.size();) {
        auto cp = NextCodePoint(s, at);
        if (!cp) return std::nullopt;
        if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF)) {
            out += static_cast<char>(*cp);
            continue;
        }
        // The reverse of the table: the C1 controls it holds read back as the same bytes.
        const auto* hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), *cp);
        // Any other code point, including the C1 controls the table does not hold, has no byte and
        // fails the whole conversion.
        if (hit == std::end(kCp1252High)) return std::nullopt;
        // The table position gives the byte: index i stands for 0x80 + i.
        out += static_cast<char>(0x80 + (hit - std::begin(kCp1252High)));
    }
    return out;
}

}  // namespace talvero
