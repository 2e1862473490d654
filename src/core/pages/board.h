// The state of one window as its elements (caption, visibility, items ...), written by the
// window models and page steps, mirrored into widgets by the shell and read back by the
// report and the CLI. Keyed by the ids of the window's inventory; knows nothing of any toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/element_inventory.h"

namespace talvero {

struct Element {
    ElementKind kind = ElementKind::Other;
    std::string text;          // caption, label text, edit text or browser location
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::vector<std::string> items;  // list and combo boxes
    int itemIndex = -1;              // selected item, -1 for none
    double value = 0, min = 0, max = 100;  // gauges, track bars
    std::optional<uint32_t> fontColor;     // 0xBBGGRR
    std::string hint;
};

// An element with its component name, as the name-ordered listing gives it.
struct NamedElement {
    ElementId id;
    std::string_view name;
    const Element& element;
};

class Board {
public:
    explicit Board(WindowKind window = WindowKind::Main);

    WindowKind window() const { return window_; }

    // Puts every element of the inventory in its design state (caption, hidden, disabled,
    // checked): the window as its form shows it before start-up.
    void DeclareAll();
    // Declares one element with a design state; later writes change it.
    void Declare(ElementId id, std::string_view text = {}, bool visible = true);

    // Declared or written since the board was made.
    bool Has(ElementId id) const { return present_[Index(id)] != 0; }
    // Read access; an element never declared nor written reads as a default one.
    const Element& Get(ElementId id) const { return elements_[Index(id)]; }
    const std::string& Text(ElementId id) const { return Get(id).text; }
    bool Visible(ElementId id) const { return Get(id).visible; }
    bool Enabled(ElementId id) const { return Get(id).enabled; }

    // Write access marks the element present and dirty.
    Element& Edit(ElementId id);
    void SetText(ElementId id, std::string text) { Edit(id).text = std::move(text); }
    void SetVisible(ElementId id, bool v) { Edit(id).visible = v; }
    void SetEnabled(ElementId id, bool v) { Edit(id).enabled = v; }
    void SetChecked(ElementId id, bool v) { Edit(id).checked = v; }
    void SetItems(ElementId id, std::vector<std::string> items);
    void SetItemIndex(ElementId id, int index) { Edit(id).itemIndex = index; }
    void SetValue(ElementId id, double v) { Edit(id).value = v; }

    // The present elements in component-name order.
    std::vector<NamedElement> elements() const;
    // The element a component name stands for in this board's window.
    std::optional<ElementId> Find(std::string_view name) const { return FindElement(window_, name); }

    // Elements written since the last call, in inventory order, for the shell to mirror.
    std::vector<ElementId> TakeDirty();
    bool HasDirty() const { return dirtyCount_ != 0; }

    // Puts back the elements of an earlier copy (a load that failed half-way); every element
    // is marked dirty so the shell shows the restored state, whatever it showed meanwhile.
    void Restore(Board saved);

private:
    size_t Index(ElementId id) const;

    WindowKind window_;
    std::vector<Element> elements_;
    std::vector<uint8_t> present_;
    std::vector<uint8_t> dirty_;
    size_t dirtyCount_ = 0;
};

}  // namespace talvero
