// The texts the user reads, one catalogue per language (lang/catalogue/*.txt), keyed by the
// message ids of the generated enum Msg. A text may hold placeholders {0}, {1} ... that
// Format fills; a language may leave an id absent, and then writes nothing there.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lang/language.h"
#include "lang/msg.h"

namespace talvero {

// The text of `id` in `lang`: nullptr where the language has none, "" where its text is empty.
const char* Text(Lang lang, Msg id);

// How many arguments the placeholders of `id` take (the same in every language).
size_t ArgumentCount(Msg id);

// The text of `id` in `lang` with each {i} replaced by args[i], in one pass, so an argument's
// own braces stay as they are. An absent text gives "". Throws std::out_of_range when a
// placeholder has no argument; arguments beyond the placeholders are not used.
std::string FormatArgs(Lang lang, Msg id, std::span<const std::string_view> args);

template <class... Args>
std::string Format(Lang lang, Msg id, const Args&... args) {
    const std::string_view list[] = {std::string_view(args)..., {}};
    return FormatArgs(lang, id, std::span<const std::string_view>(list, sizeof...(Args)));
}

}  // namespace talvero
