#include "app/icon_picker_model.h"

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace talvero {
namespace {

class IconPickerTest : public test::WindowTest {
  protected:
    IconPickerModel& Picker(const std::string& config = "") {
        main_ = &Window(config);
        picker_ = std::make_unique<IconPickerModel>(main_->ini(), main_->board(), icons_);
        picker_->FormCreate();
        return *picker_;
    }
    const Board& P() const { return picker_->board(); }

    MainWindowModel* main_ = nullptr;
    MarkerIconChoice icons_;
    std::unique_ptr<IconPickerModel> picker_;
};

TEST_F(IconPickerTest, CreationDrawsTheImagesAndWaitsForAChoice) {
    IconPickerModel& picker = Picker();
    EXPECT_FALSE(P().Enabled("sButton1"));
    EXPECT_EQ(picker.color(), 'b');
    EXPECT_EQ(P().Text("FormIco"), "Selectionar Icono del Marcador");
    EXPECT_EQ(P().Text("sLabel2"), "Icono Selecionado:");
    EXPECT_EQ(P().Text("sGroupBox2"), "");
    EXPECT_EQ(P().Text("Imageb"), "0b");
    EXPECT_EQ(P().Text("Imager"), "0r");
    EXPECT_EQ(P().Text("Image1"), "1b");
    EXPECT_EQ(P().Text("Image99"), "99b");
    EXPECT_EQ(P().Text("Image170"), "100b");
    EXPECT_EQ(P().Text("Image272"), "104b");
    EXPECT_EQ(P().Text("Image100"), "0x");
    EXPECT_EQ(P().Text("Image169"), "69x");
}

TEST_F(IconPickerTest, TextsFollowTheLanguage) {
    Picker("[lang]\nes=0\nen=1\nfr=0\n");
    EXPECT_EQ(P().Text("FormIco"), "Select Icon for Marker");
    EXPECT_EQ(P().Text("sLabel1"), "Selecct Color:");
    EXPECT_EQ(P().Text("sButton1"), "Apply");
    Picker("[lang]\nes=1\nen=0\nfr=1\n");  // French is written last
    EXPECT_EQ(P().Text("sTabSheet1"), "Numero");
    EXPECT_EQ(P().Text("sLabel2"), "Icone selectionée:");
    Picker("[lang]\nes=0\nen=0\nfr=0\n");
    EXPECT_EQ(P().Text("FormIco"), "FormIco");
}

TEST_F(IconPickerTest, RedPinTwelveConfirmedForTheShownMarker) {
    IconPickerModel& picker = Picker();
    icons_.icoType = 2;
    picker.FormShow();
    picker.ImagerClick();
    EXPECT_EQ(P().Text("Image12"), "12r");
    picker.NumberedImageClick(12);
    EXPECT_TRUE(P().Enabled("sButton1"));
    EXPECT_EQ(P().Text("ImageC"), "12r");
    EXPECT_EQ(icons_.icoMTemp, "1x");  // until confirmed
    EXPECT_TRUE(picker.sButton1Click());
    EXPECT_EQ(main_->board().Text("ImageMar2"), "12r");
    EXPECT_EQ(icons_.icoTemp, "12r");
    EXPECT_EQ(icons_.icoMTemp, "12r");
}

TEST_F(IconPickerTest, ImagesByComponentName) {
    IconPickerModel& picker = Picker();
    struct Case {
        const char* image;
        const char* code;
    };
    const Case cases[] = {{"Image170", "100b"}, {"Image176", "101b"}, {"Image272", "104b"},
                          {"Image100", "0x"},   {"Image169", "69x"},  {"Image6", "6b"},
                          {"Image99", "99b"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(picker.ImageClick(c.image)) << c.image;
        EXPECT_EQ(icons_.icoTemp, c.code) << c.image;
    }
    for (const char* other : {"ImageC", "Imageb", "Image0", "Image171", "Image270", "Image"})
        EXPECT_FALSE(picker.ImageClick(other)) << other;
    picker.k();
    EXPECT_EQ(icons_.icoTemp, "6b");
}

TEST_F(IconPickerTest, SwitchingColourKeepsTheChosenCode) {
    IconPickerModel& picker = Picker();
    picker.NumberedImageClick(12);
    picker.ImagerClick();
    EXPECT_EQ(icons_.icoTemp, "12b");
    EXPECT_EQ(P().Text("ImageC"), "12b");
    picker.NumberedImageClick(7);
    EXPECT_EQ(icons_.icoTemp, "7r");
    picker.ImagevClick();
    EXPECT_EQ(icons_.icoTemp, "7r");
    picker.ImagebClick();
    EXPECT_EQ(P().Text("Image7"), "7b");
}

TEST_F(IconPickerTest, EveryOpeningStartsOnTheVariousPage) {
    IconPickerModel& picker = Picker();
    icons_.icoType = 1;
    picker.FormShow();
    picker.NumberedImageClick(3);
    picker.sButton1Click();
    EXPECT_EQ(main_->board().Text("ImageMar"), "3b");
    picker.FormShow();
    EXPECT_EQ(P().Text("sPageControl1"), "sTabSheet2");
    EXPECT_EQ(icons_.icoMTemp, "1x");
    EXPECT_EQ(icons_.icoTemp, "3b");
}

}  // namespace
}  // namespace talvero
