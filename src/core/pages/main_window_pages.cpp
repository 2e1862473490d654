#include "pages/main_window_pages.h"

#include "pages/element_inventory.h"

namespace talvero {

std::vector<PageElements> MainWindowPages() {
    std::span<const ElementDecl> inventory = Inventory(WindowKind::Main);
    auto id = [](size_t i) { return ElementId{WindowKind::Main, static_cast<uint16_t>(i)}; };
    // The window's own tabs are the pages that sit on no page; the inventory lists them in
    // tab order.
    std::vector<PageElements> pages;
    std::vector<int> slot(inventory.size(), -1);
    for (size_t i = 0; i < inventory.size(); ++i)
        if (inventory[i].kind == ElementKind::TabSheet && inventory[i].page < 0) {
            slot[i] = static_cast<int>(pages.size());
            pages.push_back({id(i), {}});
        }
    for (size_t i = 0; i < inventory.size(); ++i)
        if (inventory[i].page >= 0 && slot[inventory[i].page] >= 0)
            pages[slot[inventory[i].page]].elements.push_back(id(i));
    return pages;
}

}  // namespace talvero
