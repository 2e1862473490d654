// Helpers of the page-step tests: expected Board texts per language as tables.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lang/language.h"
#include "pages/board.h"
#include "../element_print.h"

namespace talvero::test {

using Texts = std::map<ElementId, std::string>;

inline const char* LangName(Lang l) {
    return l == Lang::es ? "es" : l == Lang::en ? "en" : "fr";
}

inline void ExpectTexts(const Board& board, const Texts& expected, Lang lang) {
    for (const auto& [name, text] : expected)
        EXPECT_EQ(board.Text(name), text) << ElementName(name) << " [" << LangName(lang) << "]";
}

// A board whose elements all carry a marker text, to see which ones a step leaves alone.
inline Board MarkedBoard(std::initializer_list<ElementId> names) {
    Board b;
    for (ElementId n : names) b.SetText(n, "(previous)");
    return b;
}

}  // namespace talvero::test
