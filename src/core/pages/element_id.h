// Which element of which window: the typed key of a Board. The ids themselves are generated
// from the windows' inventories (pages/inventory/*.json) into pages/element_ids.h, one
// constant per element, so a misspelt element does not compile.
#pragma once

#include <compare>
#include <cstdint>

namespace talvero {

enum class WindowKind : uint8_t { Main, Drop, Options, Icons };

enum class ElementKind {
    Form, TabSheet, Label, Button, Edit, CheckBox, ListBox, ComboBox, GroupBox, Gauge,
    TrackBar, Browser, Chart, Image, MenuItem, Calendar, TimeLine, Panel, Other
};

struct ElementId {
    WindowKind window = WindowKind::Main;
    uint16_t index = 0;  // position in the window's inventory
    friend constexpr auto operator<=>(ElementId, ElementId) = default;
};

}  // namespace talvero
