// The windows' inventories as the program reads them: each element's component name (the
// forms' object names, the reference JSON and the screenshots use it), its id, kind, caption
// in the form and design state, and its page. Generated from pages/inventory/*.json.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "pages/element_id.h"
#include "pages/element_ids.h"

namespace talvero {

// kElementWrittenOnly: a state the steps write (the time line's section) that the form has
// not declared; the board lists it only once written.
enum ElementFlag : unsigned {
    kElementHidden = 1, kElementDisabled = 2, kElementChecked = 4, kElementWrittenOnly = 8
};

struct ElementDecl {
    const char* name;    // component name: sLabelU3, Chart5, Chart5.LeftAxis for a chart's text
    const char* id;      // its constant in the code: kConsumptionYieldLabel ...
    ElementKind kind;
    const char* design;  // caption in the form
    unsigned flags;      // ElementFlag bits: the state before the window's start-up runs
    int page;            // index of the page (tab) it sits on, -1 for the frame
};

// Every element of a window, in inventory order: element k has index k.
std::span<const ElementDecl> Inventory(WindowKind window);
const ElementDecl& Declaration(ElementId id);
inline const char* ElementName(ElementId id) { return Declaration(id).name; }
// The element a component name stands for (the CLI's --select, the shell's lookups).
std::optional<ElementId> FindElement(WindowKind window, std::string_view name);
// A window's element indices sorted by component name (the order the reference JSON lists).
std::span<const uint16_t> ElementsInNameOrder(WindowKind window);

}  // namespace talvero
