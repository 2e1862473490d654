// The element inventory of the main window TForm1: every component the program names, with
// its kind and its state in the form (before FormCreate hides anything). The main window model
// declares its Board from it; the shell's forms carry the same names.
#pragma once

#include <span>

#include "pages/board.h"

namespace talvero {

enum ElementFlag : unsigned { kElementHidden = 1, kElementDisabled = 2, kElementChecked = 4 };

// `design` nullptr: a captioned control (form, page, label, button, group, check box, combo
// box, menu item) shows its own name, anything else nothing. Chart texts that are no component
// of their own are named "<chart>.LeftAxis", "<chart>.BottomAxis", "<chart>.Title"; a series'
// legend title is the text of the series' element.
struct ElementDecl {
    const char* name;
    ElementKind kind;
    const char* design = nullptr;
    unsigned flags = 0;  // ElementFlag bits
};

// The caption an element shows in the form.
const char* DesignCaption(const ElementDecl& decl);
void DeclareElements(Board& board, std::span<const ElementDecl> elements);

std::span<const ElementDecl> MainWindowElements();
// The window caption is the element "Form1".
void DeclareMainWindowElements(Board& board);

}  // namespace talvero
