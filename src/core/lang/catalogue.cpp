/*
 * Looks texts and argument counts up in generated tables indexed by language and message id.
 * Placeholders are filled in one scan that copies the text between braces and puts an argument in
 * place of each "{d}".
 */
#include "lang/catalogue.h"

#include <stdexcept>

namespace talvero {

// The text table has one row per Lang, so indexing it by a Lang stays in range.
static_assert(kCatalogueCount == kAllLangs.size(), "one catalogue per Lang, in its order");

const char* Text(Lang lang, Msg id) {
    return catalogue::kTexts[static_cast<size_t>(lang)][static_cast<size_t>(id)];
}

size_t ArgumentCount(Msg id) {
    return catalogue::kArgCounts[static_cast<size_t>(id)];
}

std::string FormatArgs(Lang lang, Msg id, std::span<const std::string_view> args) {
    const char* text = Text(lang, id);
    if (!text) return {};
    const std::string_view t(text);
    std::string out;
    out.reserve(t.size() + 16 * args.size());
    size_t from = 0;
    // The generator lets a brace stand only in a placeholder of one digit: "{d}".
    for (size_t open = t.find('{'); open != std::string_view::npos; open = t.find('{', from)) {
        out.append(t, from, open - from);
        // The digit after the brace is the argument index: "{1}" with two arguments takes args[1].
        const size_t index = static_cast<size_t>(t[open + 1] - '0');
        if (index >= args.size())
            throw std::out_of_range("message " + std::to_string(static_cast<size_t>(id)) +
                                    " needs argument " + std::to_string(index));
        out.append(args[index]);
        // Skips the three characters of "{d}"; "A {0} B" with "x" gives "A x B".
        from = open + 3;
    }
    out.append(t, from);
    return out;
}

}  // namespace talvero
