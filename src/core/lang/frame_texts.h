// The frame texts: which message each element of the menus, page captions, the options dialog
// and the drop-event window shows, plus the language menu's choices. Data only; the frame
// steps write them, the catalogues (lang/catalogue.h) hold the words.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lang/catalogue.h"
#include "lang/language.h"
#include "pages/element_ids.h"

namespace talvero {

class IniFile;

// One element's caption. Chart texts that are no component of their own and series titles are
// elements of the inventory too ("<chart>.LeftAxis" ...). What the form shows before any step
// writes the element (and keeps showing where a variant has no text) is the element's design
// caption in the inventory.
struct FrameText {
    ElementId name;
    Msg text;
};

// ApplyMenuTexts: menu captions and the file button.
std::span<const FrameText> MenuTexts();
// ApplyPageCaptions: pages, diagnostic sub-pages, `sButtonCZ` (Spanish only). Without
// `sLabelType`, whose text depends on the vehicle type.
std::span<const FrameText> PageCaptionTexts();
// ApplyGraphTexts: the graph page in three languages.
std::span<const FrameText> GraphTexts();
// ApplyGraphTexts: the map page and its sub-pages in three languages.
std::span<const FrameText> MapPageTexts();
// ApplyOptionsTexts: the captions of TFormOp.
std::span<const FrameText> OptionsTexts();
// ApplyDropWindowTexts: the captions of TFormDis and the titles of `ChartD`.
std::span<const FrameText> DropWindowTexts();

// List entries replaced whole by a step: entry i of the list is item i.
std::span<const Msg> VehicleTypeItems();  // sComboBox1 of TFormOp: 0 truck, 1 machinery
std::span<const Msg> MapTypeItems();      // sComboBoxM1, read by position
std::span<const Msg> MapEngineItems();    // sComboBox2 of TFormOp, by MapBackground

// What a click on `menu_es`, `menu_en` or `menu_fr` does: the three keys of section "lang",
// the item that gets the check mark and the message, always in the language just chosen.
struct LanguageChoice {
    Lang chosen;
    std::array<std::pair<std::string_view, bool>, 3> keys;  // "es", "en", "fr" in this order
    std::array<ElementId, 3> menuItems;  // indexed by Lang: menu_es, menu_en, menu_fr
    ElementId checkedItem;               // menuItems[chosen]
    const char* message;
};
LanguageChoice LanguageMenuChoice(Lang chosen);

// Writes the three keys in one save (the menu writes them even when nothing changes).
void WriteLanguageChoice(IniFile& ini, const LanguageChoice& choice);

}  // namespace talvero
