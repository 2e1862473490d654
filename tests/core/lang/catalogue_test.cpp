// The message catalogues as the program reads them: placeholders filled in one pass, absent
// texts told apart from empty ones, and the generated tables agreeing with the ids' argument
// counts in every language.
#include "lang/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace talvero {
namespace {

TEST(Catalogue, FormatFillsThePlaceholders) {
    struct Case {
        Lang lang;
        Msg id;
        std::vector<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {Lang::es, Msg::usage_days_hours_minutes, {"2", "1", "5"}, "(2 dias 1 horas y 5 minutos)"},
        {Lang::en,
         Msg::usage_days_hours_minutes,
         {"2", "1", "5"},
         ", or 2 days 1 hours and 5 minutes"},
        // The languages put the same arguments in different places.
        {Lang::es, Msg::report_size, {"N", "H", "T"}, "El archivo dura H horas T, con N registros"},
        {Lang::fr,
         Msg::report_size,
         {"N", "H", "T"},
         "Le fichier dure H heuresT, avec N registres"},
        {Lang::en,
         Msg::usage_size,
         {"N", "H", ""},
         "the data file duration is H hours,\r\nwith N logs"},
        // An argument's own braces are text, never a placeholder.
        {Lang::es,
         Msg::start_loaded,
         {"{1}{0}.fgr"},
         "El archivo {1}{0}.fgr fue cargado con exito"},
        {Lang::en,
         Msg::no_samples_span,
         {"01/02/2024", "{0}"},
         "No samples from 01/02/2024 to {0}: the previous analysis stays."},
        // Arguments beyond the placeholders are not used; a text without any stays whole.
        {Lang::fr, Msg::report_speed, {"unused"}, "Vitesse"},
        {Lang::es, Msg::speed_gauge, {}, "Velocidad\r\n   km/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatArgs(c.lang, c.id, c.args), c.expected);
    }
    EXPECT_EQ(
        Format(Lang::es, Msg::start_damaged_line, std::to_string(12), std::string("speed"), "x'y"),
        "línea 12, campo speed: 'x'y'");
}

TEST(Catalogue, AMissingArgumentIsRefused) {
    EXPECT_THROW(Format(Lang::es, Msg::usage_days_hours, "2"), std::out_of_range);
    EXPECT_THROW(Format(Lang::en, Msg::start_loaded), std::out_of_range);
}

// An absent text writes nothing (a caption would keep the component's name): no language lacks one.
TEST(Catalogue, EveryLanguageHasEveryText) {
    std::set<std::pair<Msg, Lang>> absent;
    for (size_t i = 0; i < kMsgCount; ++i)
        for (Lang l : kAllLangs)
            if (!Text(l, static_cast<Msg>(i))) absent.insert({static_cast<Msg>(i), l});
    // Every caption is a word of its language.
    EXPECT_EQ(absent, (std::set<std::pair<Msg, Lang>>{}));
}

// The generator checks the catalogues against each other; this checks what it generated: each
// text's placeholders are exactly {0} .. {n-1} for the id's argument count n.
TEST(Catalogue, EveryTextTakesTheArgumentsOfItsId) {
    for (size_t i = 0; i < kMsgCount; ++i) {
        const Msg id = static_cast<Msg>(i);
        for (Lang l : kAllLangs) {
            const char* text = Text(l, id);
            if (!text) continue;
            std::set<size_t> seen;
            for (const char* p = text; *p; ++p)
                if (*p == '{') seen.insert(static_cast<size_t>(p[1] - '0'));
            std::set<size_t> expected;
            for (size_t k = 0; k < ArgumentCount(id); ++k) expected.insert(k);
            EXPECT_EQ(seen, expected) << "message " << i << " in " << LangCode(l);
        }
    }
}

TEST(Catalogue, OneCatalogueForEachLanguageInItsOrder) {
    const char* codes[] = {"es", "en", "fr"};
    for (Lang l : kAllLangs) {
        EXPECT_EQ(LangCode(l), codes[static_cast<size_t>(l)]);
        EXPECT_EQ(LangFromCode(LangCode(l)), l);
        EXPECT_STREQ(Text(l, Msg::language_locale), codes[static_cast<size_t>(l)]);
    }
    for (const char* other : {"", "de", "ES", "es "}) EXPECT_EQ(LangFromCode(other), std::nullopt);
}

}  // namespace
}  // namespace talvero
