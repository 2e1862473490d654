#include "app/icon_picker_model.h"

#include "lang/frame_texts.h"
#include "pages/frame_steps.h"
#include "pages/secondary_windows.h"

namespace talvero {

namespace {

constexpr int kNumberedPins = 104;
constexpr int kVariousIcons = 70;

constexpr FrameText kIconWindowTexts[] = {
    {frame::kIconWindow, "FormIco", Msg::icon_window_title},
    {"sTabSheet1", "sTabSheet1", Msg::icon_numbers_tab},
    {"sTabSheet2", "sTabSheet2", Msg::icon_various_tab},
    {"sGroupBox1", "sGroupBox1", Msg::icon_colour_box},
    {"sLabel1", "sLabel1", Msg::icon_select_colour},
    {"sLabel2", "sLabel2", Msg::icon_selected},
    {"sButton1", "sButton1", Msg::icon_apply},
};

// The second group box shows no caption in any language.
void ApplyIconWindowTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, kIconWindowTexts);
    board.SetText("sGroupBox2", "");
}

}  // namespace

IconPickerModel::IconPickerModel(const IniFile& config, Board& mainBoard, MarkerIconChoice& icons)
    : config_(config), mainBoard_(mainBoard), icons_(icons) {
    DeclareIconWindowElements(board_);
}

void IconPickerModel::FormCreate() {
    board_.SetEnabled("sButton1", false);
    RunFrameStep(config_, board_, ApplyIconWindowTexts);
    board_.SetText("Imageb", IconCode(0, kBluePin));
    board_.SetText("Imager", IconCode(0, kRedPin));
    ClearNumberImages();
    FillNumberImages(kBluePin);
    color_ = kBluePin;
    FillVariousImages();
}

void IconPickerModel::FormShow() {
    board_.SetText("sPageControl1", "sTabSheet2");
    icons_.icoMTemp = kDefaultIconCode;
}

void IconPickerModel::ClearNumberImages() {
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
    board_.SetText("ImageC", "");
    board_.SetEnabled("sButton1", true);
    icons_.icoTemp = code;
    board_.SetText("ImageC", IconImage(code));
}

void IconPickerModel::NumberedImageClick(int n) {
    if (n < 1 || n > kNumberedPins) return;
    Choose(IconCode(n, color_));
}

void IconPickerModel::VariousImageClick(int n) {
    if (n < 0 || n >= kVariousIcons) return;
    Choose(IconCode(n, kVariousIcon));
}

bool IconPickerModel::ImageClick(std::string_view image) {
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
    if (icons_.icoType == 1) mainBoard_.SetText("ImageMar", picture);
    if (icons_.icoType == 2) mainBoard_.SetText("ImageMar2", picture);
    icons_.icoMTemp = icons_.icoTemp;
    return true;
}

}  // namespace talvero
