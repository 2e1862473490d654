// The language rule: every text step has a Spanish, an English and a French variant, and a
// caller runs each variant whose key of section "lang" is true, in the order es, en, fr.
// Used by every page step, the frame texts and the messages.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

class IniFile;

enum class Lang { es, en, fr };
inline constexpr std::array<Lang, 3> kAllLangs = {Lang::es, Lang::en, Lang::fr};

std::string_view LangCode(Lang l);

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

// One text in the three languages. A null entry means that variant writes nothing.
struct Tri {
    const char* es;
    const char* en;
    const char* fr;
    const char* Get(Lang l) const { return l == Lang::es ? es : l == Lang::en ? en : fr; }
};

// A language override for one run of a command-line tool: the settings file stays as it is.
class LanguageOverride {
public:
    static void Set(std::vector<Lang> langs);
    static void Clear();
    static const std::vector<Lang>* Get();
};

}  // namespace talvero
