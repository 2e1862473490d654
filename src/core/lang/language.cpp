/*
 * Decides which language variants run: a language is active when the command-line override lists
 * it, or otherwise when its key in section "lang" is true. ActiveLanguages and MessageLanguage
 * both derive from IsLanguageActive, so an override replaces the settings file for every caller at
 * once.
 */
#include "lang/language.h"

#include <optional>

#include "lang/msg.h"
#include "settings/ini_file.h"

namespace talvero {

namespace {
// The function-local static is created on first use and shared by Set, Clear and Get.
std::optional<std::vector<Lang>>& OverrideSlot() {
    static std::optional<std::vector<Lang>> slot;
    return slot;
}
}  // namespace

std::string_view LangCode(Lang l) {
    return catalogue::kCodes[static_cast<size_t>(l)];
}

std::optional<Lang> LangFromCode(std::string_view code) {
    for (Lang l : kAllLangs)
        if (LangCode(l) == code) return l;
    return std::nullopt;
}

bool IsLanguageActive(const IniFile& ini, std::string_view code) {
    // While an override is set the ini is not read at all; an empty override list makes every
    // language inactive.
    if (const auto* o = LanguageOverride::Get()) {
        for (Lang l : *o)
            if (LangCode(l) == code) return true;
        return false;
    }
    return ini.ReadBool("lang", code, false);
}

std::vector<Lang> ActiveLanguages(const IniFile& ini) {
    std::vector<Lang> out;
    for (Lang l : kAllLangs)
        if (IsLanguageActive(ini, LangCode(l))) out.push_back(l);
    return out;
}

Lang MessageLanguage(const IniFile& ini) {
    auto langs = ActiveLanguages(ini);
    // With es and fr active this gives fr, because later variants overwrite earlier ones on
    // screen.
    return langs.empty() ? Lang::es : langs.back();
}

void LanguageOverride::Set(std::vector<Lang> langs) { OverrideSlot() = std::move(langs); }
void LanguageOverride::Clear() { OverrideSlot().reset(); }
const std::vector<Lang>* LanguageOverride::Get() {
    return OverrideSlot() ? &*OverrideSlot() : nullptr;
}

}  // namespace talvero
