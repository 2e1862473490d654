#include "pages/board.h"

namespace talvero {

void Board::Declare(std::string_view name, ElementKind kind, std::string_view text, bool visible) {
    Element& e = Edit(name);
    e.kind = kind;
    e.text = std::string(text);
    e.visible = visible;
}

const Element& Board::Get(std::string_view name) const {
    static const Element kDefault;
    auto it = elements_.find(name);
    return it == elements_.end() ? kDefault : it->second;
}

Element& Board::Edit(std::string_view name) {
    auto it = elements_.find(name);
    if (it == elements_.end()) it = elements_.emplace(std::string(name), Element{}).first;
    dirty_.insert(it->first);
    return it->second;
}

void Board::SetItems(std::string_view name, std::vector<std::string> items) {
    Element& e = Edit(name);
    e.items = std::move(items);
    e.itemIndex = -1;
}

void Board::Restore(Board saved) {
    for (const auto& [name, e] : elements_) dirty_.insert(name);
    elements_ = std::move(saved.elements_);
    for (const auto& [name, e] : elements_) dirty_.insert(name);
}

std::set<std::string> Board::TakeDirty() {
    std::set<std::string> d;
    d.swap(dirty_);
    return d;
}

}  // namespace talvero
