// The model of the marker icon picker (TFormIco): its Board, the colour of the numbered pins
// and the handlers of its images and confirm button. Writes the chosen code into the main
// window's icon state and its icon image; the shell shows it modally from ImageMar/ImageMar2.
#pragma once

#include <string_view>

#include "maps/icon_codes.h"
#include "pages/board.h"

namespace talvero {

class IniFile;

class IconPickerModel {
  public:
    IconPickerModel(const IniFile& config, Board& mainBoard, MarkerIconChoice& icons);

    // Texts in the active languages, colour samples, blue pins, various pictograms;
    // sButton1 disabled until an icon is clicked.
    void FormCreate();
    // The various pictograms on top; icoMTemp back to "1x" until a choice is confirmed.
    void FormShow();

    void ImagebClick();  // blue pins
    void ImagerClick();  // red pins
    void ImagevClick() {}
    // The numbered pin n (1 … 104) in the current colour; the various pictogram n (0 … 69).
    void NumberedImageClick(int n);
    void VariousImageClick(int n);
    // Any icon image (the numbered pins and the various pictograms); false for another element.
    bool ImageClick(ElementId image);
    // The same by component name (Image1 … Image272), as the shell's click handler knows it.
    bool ImageClick(std::string_view image);
    // The form's own name for the click handler of Image6.
    void k() { NumberedImageClick(6); }
    // Confirms icoTemp for ImageMar (icoType 1) or ImageMar2 (icoType 2); the window closes
    // when it returns true.
    bool sButton1Click();

    // 'b' or 'r': the colour of the numbered pins shown.
    char color() const { return color_; }
    Board& board() { return board_; }
    const Board& board() const { return board_; }

  private:
    void ClearNumberImages();
    void FillNumberImages(char colour);
    void FillVariousImages();
    void Choose(const std::string& code);

    const IniFile& config_;
    Board& mainBoard_;
    MarkerIconChoice& icons_;
    Board board_{WindowKind::Icons};
    char color_ = kBluePin;
};

}  // namespace talvero
