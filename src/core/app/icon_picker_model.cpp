/*
 * Drives the marker icon picker. Its own Board shows the pins of one colour, the various
 * pictograms and the chosen icon. A click on an image is mapped to a pin number or pictogram index
 * and turned into a code with the current colour. That code is stored in icoTemp of the shared
 * MarkerIconChoice, and the apply button is enabled. sButton1Click puts the picture of icoTemp on
 * the main window image named by icoType and confirms it into icoMTemp. FormCreate fills the
 * images and sets color_, so it must run before any click.
 */
#include "app/icon_picker_model.h"

#include <iterator>
#include <optional>

#include "lang/frame_texts.h"
#include "pages/frame_steps.h"
#include "pages/icon_images.h"

namespace talvero {

namespace {

// The inventory's two arrays of images set the counts.
constexpr int kNumberedPins = static_cast<int>(std::size(ui::icons::kNumberedIcons));
constexpr int kVariousIcons = static_cast<int>(std::size(ui::icons::kVariousIcons));

// Element and message pairs that WriteFrameTexts writes in each active language.
constexpr FrameText kIconWindowTexts[] = {
    {ui::icons::kIconPickerWindow, Msg::icon_window_title},
    {ui::icons::kNumberedPinsTab, Msg::icon_numbers_tab},
    {ui::icons::kVariousIconsTab, Msg::icon_various_tab},
    {ui::icons::kPinColourGroup, Msg::icon_colour_box},
    {ui::icons::kPinColourCaptionLabel, Msg::icon_select_colour},
    {ui::icons::kChosenIconCaptionLabel, Msg::icon_selected},
    {ui::icons::kApplyIconButton, Msg::icon_apply},
};

// The second group box shows no caption in any language.
void ApplyIconWindowTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, kIconWindowTexts);
    board.SetText(ui::icons::kChosenIconGroup, "");
}

}  // namespace

IconPickerModel::IconPickerModel(const IniFile& config, Board& mainBoard, MarkerIconChoice& icons)
    : config_(config), mainBoard_(mainBoard), icons_(icons) {
    // Every element of the picker's Board is declared before any handler writes to it.
    board_.DeclareAll();
}

void IconPickerModel::FormCreate() {
    board_.SetEnabled(ui::icons::kApplyIconButton, false);
    RunFrameStep(config_, board_, ApplyIconWindowTexts);
    // Each colour sample shows pin 0 of its colour.
    board_.SetText(ui::icons::kBluePinsImage, IconCode(0, kBluePin));
    board_.SetText(ui::icons::kRedPinsImage, IconCode(0, kRedPin));
    // The numbered images start empty and are then filled blue, and color_ is set to match, so a
    // numbered click codes a blue pin.
    ClearNumberImages();
    FillNumberImages(kBluePin);
    color_ = kBluePin;
    FillVariousImages();
}

void IconPickerModel::FormShow() {
    // Each showing opens the pictograms tab and resets icoMTemp to the default code, so closing
    // without confirming leaves the default.
    board_.SetText(ui::icons::kIconPages, ElementName(ui::icons::kVariousIconsTab));
    icons_.icoMTemp = kDefaultIconCode;
}

void IconPickerModel::ClearNumberImages() {
    // Numbered pins run from 1 to kNumberedPins, while pictograms start at 0, so the loops differ
    // by one.
    for (int n = 1; n <= kNumberedPins; ++n) board_.SetText(NumberedIconImage(n), "");
}

void IconPickerModel::FillNumberImages(char colour) {
    for (int n = 1; n <= kNumberedPins; ++n)
        board_.SetText(NumberedIconImage(n), IconCode(n, colour));
}

void IconPickerModel::FillVariousImages() {
    for (int n = 0; n < kVariousIcons; ++n)
        board_.SetText(VariousIconImage(n), IconCode(n, kVariousIcon));
}

void IconPickerModel::ImagebClick() {
    ClearNumberImages();
    color_ = kBluePin;
    FillNumberImages(kBluePin);
}

void IconPickerModel::ImagerClick() {
    ClearNumberImages();
    color_ = kRedPin;
    FillNumberImages(kRedPin);
}

void IconPickerModel::Choose(const std::string& code) {
    // The chosen image is emptied before the new picture is set, and the first choice enables
    // apply.
    board_.SetText(ui::icons::kChosenIconImage, "");
    board_.SetEnabled(ui::icons::kApplyIconButton, true);
    icons_.icoTemp = code;
    board_.SetText(ui::icons::kChosenIconImage, IconImage(code));
}

void IconPickerModel::NumberedImageClick(int n) {
    // A number outside the pin range leaves the choice and the apply button as they were.
    if (n < 1 || n > kNumberedPins) return;
    Choose(IconCode(n, color_));
}

void IconPickerModel::VariousImageClick(int n) {
    if (n < 0 || n >= kVariousIcons) return;
    Choose(IconCode(n, kVariousIcon));
}

bool IconPickerModel::ImageClick(std::string_view image) {
    // A name unknown to the icon window gives false, as does a known element that is not an icon
    // image.
    const std::optional<ElementId> id = FindElement(WindowKind::Icons, image);
    return id && ImageClick(*id);
}

bool IconPickerModel::ImageClick(ElementId image) {
    // A linear search that tries the numbered pins before the pictograms.
    for (int n = 1; n <= kNumberedPins; ++n)
        if (NumberedIconImage(n) == image) {
            NumberedImageClick(n);
            return true;
        }
    for (int n = 0; n < kVariousIcons; ++n)
        if (VariousIconImage(n) == image) {
            VariousImageClick(n);
            return true;
        }
    return false;
}

bool IconPickerModel::sButton1Click() {
    const std::string picture = IconImage(icons_.icoTemp);
    // An icoType other than 1 or 2 writes no image but still confirms the code.
    if (icons_.icoType == 1) mainBoard_.SetText(ui::kMapNewMarkerIconImage, picture);
    if (icons_.icoType == 2) mainBoard_.SetText(ui::kMapShownMarkerIconImage, picture);
    icons_.icoMTemp = icons_.icoTemp;
    return true;
}

}  // namespace talvero
