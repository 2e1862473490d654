// The language rule: every text step has a Spanish, an English and a French variant, and a
// caller runs each variant whose key of section "lang" is true, in the order es, en, fr.
// Used by every page step, the frame texts and the messages; the texts themselves are in the
// catalogues of lang/catalogue.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

class IniFile;

enum class Lang { es, en, fr };
inline constexpr std::array<Lang, 3> kAllLangs = {Lang::es, Lang::en, Lang::fr};

// The name of the language's catalogue: "es", "en", "fr"; also its key in section "lang".
std::string_view LangCode(Lang l);
// The language of a code as LangCode writes it; nothing for any other text.
std::optional<Lang> LangFromCode(std::string_view code);

// Section "lang", key `code`, read afresh; a missing key or a value that is not a whole
// number reads as false (the defaults of the window's own fields).
bool IsLanguageActive(const IniFile& ini, std::string_view code);

// The variants to run, in order. Empty when no key is true: then nothing is written.
std::vector<Lang> ActiveLanguages(const IniFile& ini);

// The language whose texts end up on screen where variants overlap: the last active one.
// Messages shown in one box use it; Spanish when no key is true.
Lang MessageLanguage(const IniFile& ini);

// Runs step(lang) for each active language, in order.
template <class Step>
void RunLanguageVariants(const IniFile& ini, Step&& step) {
    for (Lang l : ActiveLanguages(ini)) step(l);
}

// A language override for one run of a command-line tool: the settings file stays as it is.
class LanguageOverride {
public:
    static void Set(std::vector<Lang> langs);
    static void Clear();
    static const std::vector<Lang>* Get();
};

}  // namespace talvero
