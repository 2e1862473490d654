/*
 * Holds one Element for each entry of a window's inventory, with present_ and dirty_ flags at the
 * same indexes. Every write goes through Edit, which rejects ids of other windows, marks the
 * element present and counts it dirty only once. TakeDirty hands the shell the dirty ids and
 * clears them, and Restore brings back a saved copy and marks for redrawing the elements present
 * before or after. elements() lists the present ones in name order.
 */
#include "pages/board.h"

#include <stdexcept>

namespace talvero {

Board::Board(WindowKind window) : window_(window) {
    std::span<const ElementDecl> inventory = Inventory(window);
    elements_.resize(inventory.size());
    // Only the kind comes from the inventory; every element starts in its default state, neither
    // present nor dirty.
    for (size_t i = 0; i < inventory.size(); ++i) elements_[i].kind = inventory[i].kind;
    present_.assign(inventory.size(), 0);
    dirty_.assign(inventory.size(), 0);
}

size_t Board::Index(ElementId id) const {
    // Ids of one window on another's board are a programming fault, not a user's.
    if (id.window != window_)
        throw std::logic_error(std::string("element of another window: ") + ElementName(id));
    return id.index;
}

void Board::DeclareAll() {
    std::span<const ElementDecl> inventory = Inventory(window_);
    for (size_t i = 0; i < inventory.size(); ++i) {
        const ElementDecl& d = inventory[i];
        // Written-only elements stay absent until a write declares them.
        if (d.flags & kElementWrittenOnly) continue;
        ElementId id{window_, static_cast<uint16_t>(i)};
        // Declare runs before the disabled and checked flags are set; all three go through Edit,
        // so the element ends present and dirty.
        Declare(id, d.design, (d.flags & kElementHidden) == 0);
        if (d.flags & kElementDisabled) SetEnabled(id, false);
        if (d.flags & kElementChecked) SetChecked(id, true);
    }
}

void Board::Declare(ElementId id, std::string_view text, bool visible) {
    Element& e = Edit(id);
    e.text = std::string(text);
    e.visible = visible;
}

Element& Board::Edit(ElementId id) {
    size_t i = Index(id);
    present_[i] = 1;
    // Counting only the first marking keeps dirtyCount_ equal to the number of set flags, which
    // HasDirty and TakeDirty's reserve rely on.
    if (!dirty_[i]) {
        dirty_[i] = 1;
        ++dirtyCount_;
    }
    return elements_[i];
}

void Board::SetItems(ElementId id, std::vector<std::string> items) {
    Element& e = Edit(id);
    e.items = std::move(items);
    // A new list resets the selection to none, since the old index may not fit it.
    e.itemIndex = -1;
}

std::vector<NamedElement> Board::elements() const {
    std::span<const ElementDecl> inventory = Inventory(window_);
    std::vector<NamedElement> out;
    for (uint16_t i : ElementsInNameOrder(window_))
        if (present_[i]) out.push_back({ElementId{window_, i}, inventory[i].name, elements_[i]});
    return out;
}

std::vector<ElementId> Board::TakeDirty() {
    std::vector<ElementId> d;
    d.reserve(dirtyCount_);
    for (size_t i = 0; i < dirty_.size(); ++i)
        if (dirty_[i]) {
            d.push_back({window_, static_cast<uint16_t>(i)});
            dirty_[i] = 0;
        }
    dirtyCount_ = 0;
    return d;
}

void Board::Restore(Board saved) {
    if (saved.window_ != window_) throw std::logic_error("board of another window");
    // The current flags are kept so that an element written since the save but absent from the
    // copy is still marked dirty and redrawn in its default state; elements absent from both stay
    // clean. dirty_ itself is not replaced, so marks not yet taken survive.
    std::vector<uint8_t> wasPresent = present_;
    elements_ = std::move(saved.elements_);
    present_ = std::move(saved.present_);
    for (size_t i = 0; i < dirty_.size(); ++i)
        if ((wasPresent[i] || present_[i]) && !dirty_[i]) {
            dirty_[i] = 1;
            ++dirtyCount_;
        }
}

}  // namespace talvero
