/*
 * Maps element ids to their declarations in the generated inventories and finds elements by
 * component name. ByName builds a name-sorted table of indices for every window on its first call.
 * FindElement binary-searches that table, and ElementsInNameOrder hands it out as a span.
 * Declaration checks the index against the window's inventory before returning the entry.
 */
#include "pages/element_inventory.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvero {

namespace {

// Indices of a window's elements in name order, for look-ups by name.
const std::vector<uint16_t>& ByName(WindowKind window) {
    // The tables for all four windows are built together on the first call for any window and kept
    // for the program's life. Each table sits at the position given by the WindowKind value, so
    // the array size has to match the four enumerators.
    static const auto tables = [] {
        std::array<std::vector<uint16_t>, 4> all;
        for (WindowKind w :
             {WindowKind::Main, WindowKind::Drop, WindowKind::Options, WindowKind::Icons}) {
            std::span<const ElementDecl> inv = Inventory(w);
            std::vector<uint16_t>& order = all[static_cast<size_t>(w)];
            for (size_t i = 0; i < inv.size(); ++i) order.push_back(static_cast<uint16_t>(i));
            // The comparison goes through string_view, so names are ordered by their characters
            // and not by pointer value; FindElement's lower_bound relies on this same order.
            std::sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) {
                return std::string_view(inv[a].name) < std::string_view(inv[b].name);
            });
        }
        return all;
    }();
    return tables[static_cast<size_t>(window)];
}

}  // namespace

const ElementDecl& Declaration(ElementId id) {
    std::span<const ElementDecl> inv = Inventory(id.window);
    // An index past the end of its window's inventory throws out_of_range with the index in the
    // message, for example "element 512".
    if (id.index >= inv.size()) throw std::out_of_range("element " + std::to_string(id.index));
    return inv[id.index];
}

std::optional<ElementId> FindElement(WindowKind window, std::string_view name) {
    std::span<const ElementDecl> inv = Inventory(window);
    const std::vector<uint16_t>& order = ByName(window);
    auto it = std::lower_bound(order.begin(), order.end(), name,
                               [&](uint16_t i, std::string_view n) { return inv[i].name < n; });
    // lower_bound gives the first name that is not less than the one sought, so a match exists
    // only if that entry's name is equal to it.
    if (it == order.end() || inv[*it].name != name) return std::nullopt;
    return ElementId{window, *it};
}

std::span<const uint16_t> ElementsInNameOrder(WindowKind window) {
    return ByName(window);
}

}  // namespace talvero
