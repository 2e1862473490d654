// The state of one window as named elements (caption, visibility, items ...), written by
// the window models and page steps, mirrored into widgets by the shell and read back by
// the report and the CLI. Knows nothing of any toolkit.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

enum class ElementKind {
    Form, TabSheet, Label, Button, Edit, CheckBox, ListBox, ComboBox, GroupBox, Gauge,
    TrackBar, Browser, Chart, Image, MenuItem, Calendar, TimeLine, Panel, Other
};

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

class Board {
public:
    // Declares an element with its design-time state; later writes change it.
    void Declare(std::string_view name, ElementKind kind, std::string_view text = {},
                 bool visible = true);

    bool Has(std::string_view name) const { return elements_.count(std::string(name)) != 0; }
    // Read access; an element never declared nor written reads as a default one.
    const Element& Get(std::string_view name) const;
    const std::string& Text(std::string_view name) const { return Get(name).text; }
    bool Visible(std::string_view name) const { return Get(name).visible; }
    bool Enabled(std::string_view name) const { return Get(name).enabled; }

    // Write access marks the element dirty; an unknown name is created (kind Other).
    Element& Edit(std::string_view name);
    void SetText(std::string_view name, std::string text) { Edit(name).text = std::move(text); }
    void SetVisible(std::string_view name, bool v) { Edit(name).visible = v; }
    void SetEnabled(std::string_view name, bool v) { Edit(name).enabled = v; }
    void SetChecked(std::string_view name, bool v) { Edit(name).checked = v; }
    void SetItems(std::string_view name, std::vector<std::string> items);
    void SetItemIndex(std::string_view name, int index) { Edit(name).itemIndex = index; }
    void SetValue(std::string_view name, double v) { Edit(name).value = v; }

    const std::map<std::string, Element, std::less<>>& elements() const { return elements_; }

    // Names written since the last call, for the shell to mirror.
    std::set<std::string> TakeDirty();
    const std::set<std::string>& dirty() const { return dirty_; }

    // Puts back the elements of an earlier copy (a load that failed half-way); every element
    // is marked dirty so the shell shows the restored state, whatever it showed meanwhile.
    void Restore(Board saved);

private:
    std::map<std::string, Element, std::less<>> elements_;
    std::set<std::string> dirty_;
};

}  // namespace talvero
