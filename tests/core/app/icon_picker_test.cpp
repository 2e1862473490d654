/*
 * Tests the marker-icon picker window, which is built over the main window's ini and board and
 * keeps a board of its own for its images. The picker also shares a MarkerIconChoice with the
 * test. Each image shows its icon code: a number followed by a colour letter, or an index followed
 * by 'x' for the various set. Clicking an image sets only the pending code icoTemp and enables
 * Apply. sButton1Click then writes that code to icoMTemp and to the main board's marker image
 * chosen by icoType, and every FormShow starts again on the various page.
 */
#include "app/icon_picker_model.h"

#include <gtest/gtest.h>

#include "../element_print.h"
#include "window_fixture.h"

namespace talvero {
namespace {

class IconPickerTest : public test::WindowTest {
  protected:
    // Each call builds a fresh main window from the config and a new picker over it, replacing the
    // ones before; FormCreate draws the images and texts before the test reads them.
    IconPickerModel& Picker(const std::string& config = "") {
        main_ = &Window(config);
        picker_ = std::make_unique<IconPickerModel>(main_->ini(), main_->board(), icons_);
        picker_->FormCreate();
        return *picker_;
    }
    // The picker's own board, which holds its images and captions apart from the main window's
    // board.
    const Board& P() const { return picker_->board(); }

    MainWindowModel* main_ = nullptr;
    // The picker writes into this object, so the tests read the pending and confirmed codes
    // straight from it.
    MarkerIconChoice icons_;
    std::unique_ptr<IconPickerModel> picker_;
};

TEST_F(IconPickerTest, CreationDrawsTheImagesAndWaitsForAChoice) {
    IconPickerModel& picker = Picker();
    EXPECT_FALSE(P().Enabled(ui::icons::kApplyIconButton));
    // color() starts at 'b', so the numbered images are drawn blue.
    EXPECT_EQ(picker.color(), 'b');
    EXPECT_EQ(P().Text(ui::icons::kIconPickerWindow), "Selectionar Icono del Marcador");
    EXPECT_EQ(P().Text(ui::icons::kChosenIconCaptionLabel), "Icono Selecionado:");
    EXPECT_EQ(P().Text(ui::icons::kChosenIconGroup), "");
    // Numbered image i shows code i + 1 with the colour letter, so index 98 is 99b and index 103
    // is 104b; the various images keep their own index with 'x'.
    EXPECT_EQ(P().Text(ui::icons::kBluePinsImage), "0b");
    EXPECT_EQ(P().Text(ui::icons::kRedPinsImage), "0r");
    EXPECT_EQ(P().Text(ui::icons::kNumberedIcons[0]), "1b");
    EXPECT_EQ(P().Text(ui::icons::kNumberedIcons[98]), "99b");
    EXPECT_EQ(P().Text(ui::icons::kNumberedIcons[99]), "100b");
    EXPECT_EQ(P().Text(ui::icons::kNumberedIcons[103]), "104b");
    EXPECT_EQ(P().Text(ui::icons::kVariousIcons[0]), "0x");
    EXPECT_EQ(P().Text(ui::icons::kVariousIcons[69]), "69x");
}

TEST_F(IconPickerTest, TextsFollowTheLanguage) {
    // With only en true the English texts are written.
    Picker("[lang]\nes=0\nen=1\nfr=0\n");
    EXPECT_EQ(P().Text(ui::icons::kIconPickerWindow), "Select Icon for Marker");
    EXPECT_EQ(P().Text(ui::icons::kPinColourCaptionLabel), "Selecct Color:");
    EXPECT_EQ(P().Text(ui::icons::kApplyIconButton), "Apply");
    Picker("[lang]\nes=1\nen=0\nfr=1\n");  // French is written last
    EXPECT_EQ(P().Text(ui::icons::kNumberedPinsTab), "Numero");
    EXPECT_EQ(P().Text(ui::icons::kChosenIconCaptionLabel), "Icone selectionée:");
    // With every key false nothing is written and the Spanish design texts stay.
    Picker("[lang]\nes=0\nen=0\nfr=0\n");
    EXPECT_EQ(P().Text(ui::icons::kIconPickerWindow), "Selectionar Icono del Marcador");
}

TEST_F(IconPickerTest, RedPinTwelveConfirmedForTheShownMarker) {
    IconPickerModel& picker = Picker();
    // icoType 2 sends the confirmed choice to the map's shown-marker image; with 1, further down,
    // it goes to the new-marker image.
    icons_.icoType = 2;
    picker.FormShow();
    // ImagerClick switches the pins to red, so numbered image 11 now reads 12r.
    picker.ImagerClick();
    EXPECT_EQ(P().Text(ui::icons::kNumberedIcons[11]), "12r");
    picker.NumberedImageClick(12);
    EXPECT_TRUE(P().Enabled(ui::icons::kApplyIconButton));
    EXPECT_EQ(P().Text(ui::icons::kChosenIconImage), "12r");
    EXPECT_EQ(icons_.icoMTemp, "1x");  // until confirmed
    // Confirming copies the pending code into icoMTemp and onto the main board's marker image.
    EXPECT_TRUE(picker.sButton1Click());
    EXPECT_EQ(main_->board().Text(ui::kMapShownMarkerIconImage), "12r");
    EXPECT_EQ(icons_.icoTemp, "12r");
    EXPECT_EQ(icons_.icoMTemp, "12r");
}

TEST_F(IconPickerTest, ImagesByComponentName) {
    IconPickerModel& picker = Picker();
    struct Case {
        ElementId image;
        const char* code;
    };
    const Case cases[] = {
        {ui::icons::kNumberedIcons[99], "100b"},  {ui::icons::kNumberedIcons[100], "101b"},
        {ui::icons::kNumberedIcons[103], "104b"}, {ui::icons::kVariousIcons[0], "0x"},
        {ui::icons::kVariousIcons[69], "69x"},    {ui::icons::kNumberedIcons[5], "6b"},
        {ui::icons::kNumberedIcons[98], "99b"}};
    // Each icon image, addressed by its element, returns true and makes the code it shows the
    // pending one.
    for (const Case& c : cases) {
        EXPECT_TRUE(picker.ImageClick(c.image)) << c.image;
        EXPECT_EQ(icons_.icoTemp, c.code) << c.image;
    }
    // The chosen-icon preview and the colour image belong to the window but are not icons to pick,
    // so they return false.
    for (ElementId other : {ui::icons::kChosenIconImage, ui::icons::kBluePinsImage})
        EXPECT_FALSE(picker.ImageClick(other)) << other;
    // Names the shell could pass that are no icon of the window.
    for (const char* other : {"Image0", "Image171", "Image270", "Image"})
        EXPECT_FALSE(picker.ImageClick(std::string_view(other))) << other;
    picker.k();
    EXPECT_EQ(icons_.icoTemp, "6b");
}

TEST_F(IconPickerTest, SwitchingColourKeepsTheChosenCode) {
    IconPickerModel& picker = Picker();
    // The pending 12b survives the switch to red; only the next pick takes the new colour, giving
    // 7r.
    picker.NumberedImageClick(12);
    picker.ImagerClick();
    EXPECT_EQ(icons_.icoTemp, "12b");
    EXPECT_EQ(P().Text(ui::icons::kChosenIconImage), "12b");
    picker.NumberedImageClick(7);
    EXPECT_EQ(icons_.icoTemp, "7r");
    // ImagevClick also leaves the pending code alone, and going back to blue relabels the numbered
    // images.
    picker.ImagevClick();
    EXPECT_EQ(icons_.icoTemp, "7r");
    picker.ImagebClick();
    EXPECT_EQ(P().Text(ui::icons::kNumberedIcons[6]), "7b");
}

TEST_F(IconPickerTest, EveryOpeningStartsOnTheVariousPage) {
    IconPickerModel& picker = Picker();
    icons_.icoType = 1;
    picker.FormShow();
    picker.NumberedImageClick(3);
    picker.sButton1Click();
    EXPECT_EQ(main_->board().Text(ui::kMapNewMarkerIconImage), "3b");
    // Reopening returns to the various page and resets icoMTemp to 1x, while icoTemp keeps the
    // last confirmed code.
    picker.FormShow();
    EXPECT_EQ(P().Text(ui::icons::kIconPages), ElementName(ui::icons::kVariousIconsTab));
    EXPECT_EQ(icons_.icoMTemp, "1x");
    EXPECT_EQ(icons_.icoTemp, "3b");
}

}  // namespace
}  // namespace talvero
