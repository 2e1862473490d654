/*
 * Tests IniDocument, the in-memory form of settings text. Parse splits text into lines, and
 * lookups match section and key names ignoring case and surrounding blanks. Edits rewrite only the
 * lines they concern, and Serialize writes the lines back with a chosen line end. Each test parses
 * literal text, reads or edits it, and compares the result with expected text built by Lf.
 */
#include "settings/ini_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ini_test_folder.h"

namespace talvero {
namespace {

using test::IniText;

// Ends each line with "\n", which is what Serialize("\n") produces, so expected documents can be
// written line by line.
std::string Lf(std::initializer_list<const char*> lines) {
    return IniText(lines, "\n");
}

TEST(IniDocument, SplitsEveryLineEndAndDropsTheByteOrderMark) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "[a]\nk=1\n", {"[a]", "k=1"}},
        {"CR LF", "[a]\r\nk=1\r\n", {"[a]", "k=1"}},
        {"lone CR", "[a]\rk=1\r", {"[a]", "k=1"}},
        {"no final line end", "[a]\nk=1", {"[a]", "k=1"}},
        {"blank lines kept", "\n[a]\r\n\r\nk=1\n", {"", "[a]", "", "k=1"}},
        {"BOM", "\xEF\xBB\xBF[a]\nk=1\n", {"[a]", "k=1"}},
        {"BOM only at the start", "[a]\n\xEF\xBB\xBFk=1\n", {"[a]", "\xEF\xBB\xBFk=1"}},
        {"empty", "", {}},
    };
    // Every line end form ends a line, so "[a]\rk=1\r" gives {"[a]", "k=1"}. The mark is dropped
    // only as the first three bytes. Empty text gives no lines rather than one empty line.
    for (const auto& c : cases) EXPECT_EQ(IniDocument::Parse(c.text).lines(), c.lines) << c.name;
}

TEST(IniDocument, SerializesWithTheGivenLineEndAndNoMark) {
    // Neither the mark nor the missing final line end is kept: Serialize writes the given end
    // after every line, the last one included.
    auto doc = IniDocument::Parse("\xEF\xBB\xBF[a]\r\nk=1");
    EXPECT_EQ(doc.Serialize("\r\n"), "[a]\r\nk=1\r\n");
    EXPECT_EQ(doc.Serialize("\n"), "[a]\nk=1\n");
}

TEST(IniDocument, LooksUpNamesWithoutCaseOrBlanksAndTrimsValues) {
    // "[ Lang ]" and "[LANG]" share one name, but lookups search only the first of them. Lines
    // without "=" and lines starting with ";" or "#" hold no entry. "top" sits before any section,
    // so no section name reaches it.
    const auto doc = IniDocument::Parse(Lf({
        "top=before any section",
        "[ Lang ]",
        "  Es =  1  ",
        "en=",
        "; fr=1",
        "# de=1",
        "just text",
        "es=2",
        "url=http://x/?a=b;c",
        "[map]",
        "zoom=5",
        "[LANG]",
        "fr=1",
    }));
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"lang", "es", "1"},                 // first of two wins
        {"LANG", "ES", "1"},                 // case
        {" lang ", " es", "1"},              // blanks around names
        {"lang", "en", ""},                  // present but empty
        {"lang", "url", "http://x/?a=b;c"},  // only the first "=" separates
        {"lang", "fr", std::nullopt},        // comment; the second [LANG] is not searched
        {"lang", "; fr", std::nullopt},
        {"lang", "# de", std::nullopt},
        {"lang", "zoom", std::nullopt},  // belongs to the next section
        {"map", "zoom", "5"},
        {"", "top", std::nullopt},  // keys before any section belong to none
        {"nosuch", "es", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.Read(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniDocument, ListsNamesInFileOrderOnce) {
    const auto doc = IniDocument::Parse(
        Lf({"[Zeta]", "b=1", "A=2", "B=3", "[alpha]", "[ZETA]", "c=4", "[]", "x=1", "[middle]"}));
    // Names are listed in their first spelling and in file order. "[ZETA]" repeats "Zeta" and "[]"
    // has no name, so neither adds an entry. KeyNames gives "b" and "A" but not the duplicate "B",
    // nor "c" from the second copy of the section.
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::string>{"Zeta", "alpha", "middle"}));
    EXPECT_EQ(doc.KeyNames("zeta"), (std::vector<std::string>{"b", "A"}));
    EXPECT_TRUE(doc.KeyNames("alpha").empty());
    EXPECT_TRUE(doc.HasSection("ALPHA"));
    EXPECT_FALSE(doc.HasSection(""));
}

TEST(IniDocument, EditsChangeOnlyTheLinesTheyAreAbout) {
    // Each case pairs a text, one edit and the full expected text, so any line touched by mistake
    // shows up in the comparison.
    struct Case {
        const char* name;
        std::string before;
        std::function<void(IniDocument&)> edit;
        std::string after;
    } cases[] = {
        {"existing key: in place, its spelling kept, later duplicates untouched",
         Lf({"[Lang]", "ES = 1", "en=0", "es=7"}),
         [](IniDocument& d) { d.Write("lang", "es", "0"); },
         Lf({"[Lang]", "ES=0", "en=0", "es=7"})},
        {"new key: after the last entry, before the blank line and the next section's comment",
         Lf({"; file", "[a]", "x=1", "just text", "", "; about b", "[b]", "y=2"}),
         [](IniDocument& d) { d.Write("A", "z", "3"); },
         Lf({"; file", "[a]", "x=1", "just text", "z=3", "", "; about b", "[b]", "y=2"})},
        {"new key in an empty section", Lf({"[a]", "[b]"}),
         [](IniDocument& d) { d.Write("a", "k", "v"); }, Lf({"[a]", "k=v", "[b]"})},
        {"new section: at the end, after a blank line", Lf({"[a]", "x=1"}),
         [](IniDocument& d) { d.Write("B", "k", "v"); }, Lf({"[a]", "x=1", "", "[B]", "k=v"})},
        {"new section after a blank last line gets no second one", Lf({"[a]", ""}),
         [](IniDocument& d) { d.Write("b", "k", "v"); }, Lf({"[a]", "", "[b]", "k=v"})},
        {"first write to an empty text", "", [](IniDocument& d) { d.Write(" s ", " k ", "a b"); },
         Lf({"[s]", "k=a b"})},
        {"erase: every copy of the section with its lines, nothing else",
         Lf({"[a]", "x=1", "", "[B]", "y=2", "", "[c]", "z=3", "[b]", "w=4"}),
         [](IniDocument& d) { d.EraseSection("b"); }, Lf({"[a]", "x=1", "", "[c]", "z=3"})},
        {"erase a missing section", Lf({"[a]"}), [](IniDocument& d) { d.EraseSection("b"); },
         Lf({"[a]"})},
        {"delete key: all its lines in the section, not those of other sections",
         Lf({"[a]", "K=1", "x=2", "k=3", "[b]", "k=4"}),
         [](IniDocument& d) { d.DeleteKey("A", "k"); }, Lf({"[a]", "x=2", "[b]", "k=4"})},
    };
    for (const auto& c : cases) {
        auto doc = IniDocument::Parse(c.before);
        c.edit(doc);
        EXPECT_EQ(doc.Serialize("\n"), c.after) << c.name;
    }
}

// The index by section must follow every edit that adds, moves or removes sections.
TEST(IniDocument, LookupsFollowEveryEdit) {
    // b appears twice, as "[B]" and "[b]", and the sections after it shift when lines are removed.
    // Erasing b must remove both copies, and c must still be found after the lines before it have
    // moved.
    auto doc = IniDocument::Parse(Lf({"[a]", "k=1", "[B]", "k=2", "[c]", "k=3", "[b]", "k=4"}));
    doc.EraseSection("b");
    EXPECT_FALSE(doc.HasSection("B"));
    EXPECT_EQ(doc.Read("c", "k"), "3");
    // b no longer exists, so this write appends a new section at the end, after a blank line.
    doc.Write("b", "k", "5");
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(doc.Read("B", "k"), "5");
    // Erasing the first section makes "[c]" the first line, with no blank line ahead of it, as the
    // serialized text below shows.
    doc.EraseSection("A");
    doc.Write("C", "j", "6");
    EXPECT_EQ(doc.Read("c", "j"), "6");
    EXPECT_EQ(doc.Serialize("\n"), Lf({"[c]", "k=3", "j=6", "", "[b]", "k=5"}));
    // Parsing the serialized text must give an equal document, so the text round trip loses
    // nothing.
    EXPECT_EQ(IniDocument::Parse(doc.Serialize("\n")), doc);
    doc.EraseSection("c");
    doc.EraseSection("b");
    // Once every section is gone, the document equals a default-constructed one.
    EXPECT_EQ(doc, IniDocument{});
    EXPECT_TRUE(doc.SectionNames().empty());
}

TEST(IniDocument, WrittenValuesReadBackUnchanged) {
    for (const char* value : {"", "a=b", "; not a comment", "[not a section]", "x # y", "ñandú"}) {
        IniDocument doc;
        doc.Write("s", "k", value);
        // Each value looks like a separator, a comment, a section header or non-ASCII bytes. It
        // must still read back exactly after CR LF serialization and a fresh Parse. "x # y" also
        // shows that nothing is stripped from the end of a value.
        EXPECT_EQ(IniDocument::Parse(doc.Serialize("\r\n")).Read("s", "k"), value) << value;
    }
}

TEST(IniDocument, RefusesNamesAndValuesThatWouldNotReadBack) {
    // Each case would change how the line reads back. The cases are an empty or blank section, a
    // "]" in a section, and a key that is empty, holds "=" or ":", or starts like a comment or
    // header. Any line break also counts.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"", "k", "v"},     {"  ", "k", "v"},  {"a]b", "k", "v"}, {"a\nb", "k", "v"},
        {"s", "", "v"},     {"s", "a=b", "v"}, {"s", "a:b", "v"}, {"s", ";k", "v"},
        {"s", "#k", "v"},   {"s", "[k", "v"},  {"s", "k\r", "v"}, {"s", "k", "line\nbreak"},
        {"s", "k", "cr\r"},
    };
    const std::string before = Lf({"[s]", "k=1"});
    for (const auto& c : cases) {
        auto doc = IniDocument::Parse(before);
        EXPECT_THROW(doc.Write(c.section, c.key, c.value), std::invalid_argument)
            << c.section << "/" << c.key << "/" << c.value;
        // A refused write leaves the text byte for byte as it was.
        EXPECT_EQ(doc.Serialize("\n"), before);
    }
}

}  // namespace
}  // namespace talvero
