/*
 * Tests placing, saving, selecting, dragging and deleting stored markers, and choosing their icon
 * through IconPickerModel, checking mar.ini text, the Board, the fake surface and desktop
 * messages. Place turns marker mode on once and double-clicks. map.markers.sButtonM16Click saves
 * the new marker, sListBoxM2Click selects one, sButtonM17Click saves it and sButtonM18Click
 * deletes it. The icon code lives in map.icons(), which the picker is built over too, so a
 * confirmed choice changes what the next save stores.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../analysis/record_builder.h"
#include "app/icon_picker_model.h"
#include "map_tab_fixture.h"
#include "maps/geofences.h"

namespace talvero {
namespace {

// One stored marker with icon code 5b, used where a code other than the default 1x is needed.
constexpr const char* kBase = "[Base]\nname=Base\nla=19.5\nlo=-99.2\nico=5b\n";

class MapMarkersTest : public test::MapTabTest {
  protected:
    void Place(const std::string& name, LatLng at = {19.4326, -99.1332}) {
        // Marker mode is turned on only when its check is off, so later calls reuse it.
        if (!B().Get(ui::kMapCreateMarkerCheck).checked) {
            Check(ui::kMapCreateMarkerCheck, true);
            map_->sCheckBoxM9Click();
        }
        B().SetText(ui::kMapNewMarkerNameEdit, name);
        surface_.DoubleClick(at);
    }
    // Builds a picker over the same ini, Board and icons as the tab, so the tab sees its choice.
    // picker_ keeps it alive for the rest of the test.
    IconPickerModel& Picker() {
        picker_ = std::make_unique<IconPickerModel>(window_.ini(), B(), map_->icons());
        picker_->FormCreate();
        return *picker_;
    }
    std::unique_ptr<IconPickerModel> picker_;
};

TEST_F(MapMarkersTest, SavedWithoutThePickerKeepsTheIconItWasPlacedWith) {
    MapTabModel& map = Map();
    Place("Base");
    const auto placed = surface_.VisibleMarkers();
    ASSERT_EQ(placed.size(), 1u);
    // With no picker used, the default code 1x gives this icon URL.
    EXPECT_EQ(placed[0].options.iconUrl, "http://web.test/icons/ico_number/divers/1x.png");
    EXPECT_EQ(placed[0].options.title, "Base");
    EXPECT_EQ(B().Text(ui::kMapNewMarkerPositionLabel), "19.4326,-99.1332");
    map.markers.sButtonM16Click();
    // The ico key stores the code, not the URL.
    EXPECT_EQ(Read("mar.ini"), "[Base]\nname=Base\nla=19.4326\nlo=-99.1332\nico=1x\n");
    EXPECT_EQ(B().Get(ui::kMapMarkerList).items, (std::vector<std::string>{"Base"}));
    EXPECT_FALSE(B().Visible(ui::kMapShownMarkerGroup));
    // The stored marker is drawn with that icon.
    EXPECT_EQ(surface_.VisibleMarkers().back().options.iconUrl,
              "http://web.test/icons/ico_number/divers/1x.png");
}

TEST_F(MapMarkersTest, RedPinTwelveChosenInThePicker) {
    MapTabModel& map = Map();
    IconPickerModel& picker = Picker();
    // Opens the picker from the new-marker image, shows it, picks number 12 from the numbered set
    // and confirms.
    map.markers.ImageMarClick();
    picker.FormShow();
    picker.ImagerClick();
    picker.NumberedImageClick(12);
    EXPECT_TRUE(picker.sButton1Click());
    // Confirming sets both icoTemp and icoMTemp to 12r.
    EXPECT_EQ(map.icons().icoTemp, "12r");
    EXPECT_EQ(map.icons().icoMTemp, "12r");
    EXPECT_EQ(B().Text(ui::kMapNewMarkerIconImage), "12r");
    Place("Base");
    map.markers.sButtonM16Click();
    EXPECT_EQ(Read("mar.ini"), "[Base]\nname=Base\nla=19.4326\nlo=-99.1332\nico=12r\n");
    EXPECT_EQ(surface_.VisibleMarkers().back().options.iconUrl,
              "http://web.test/icons/ico_number/rouge/12r.png");
}

TEST_F(MapMarkersTest, PickerClosedWithoutConfirmingMakesCambiarStoreTheDefault) {
    Mar(kBase);
    MapTabModel& map = Map();
    IconPickerModel& picker = Picker();
    map.markers.sListBoxM2Click(0);
    EXPECT_EQ(map.icons().icoMTemp, "5b");
    EXPECT_EQ(B().Text(ui::kMapShownMarkerIconImage), "5b");
    // The picker is opened from the shown-marker image but never confirmed, so the save stores the
    // default 1x over the stored 5b.
    map.markers.ImageMar2Click();
    picker.FormShow();  // and closed
    map.markers.sButtonM17Click();
    EXPECT_EQ(Read("mar.ini"), "[Base]\nname=Base\nla=19.5\nlo=-99.2\nico=1x\n");
    EXPECT_FALSE(B().Visible(ui::kMapShownMarkerGroup));
}

TEST_F(MapMarkersTest, SelectingShowsTheMarkerAloneAndDraggingMovesIt) {
    Mar(std::string(kBase) + "[Casa]\nname=Casa\nla=19.6\nlo=-99.3\nico=2x\n");
    SetRecords(test::LevelList(std::vector<int>(3, 100)));
    MapTabModel& map = Map();
    map.trajectory.sTrackBarM1Change(1);  // an animation frame leaves its truck marker
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);
    map.markers.ImageMarClick();
    // Index 1 is Casa. Selecting it hides the truck marker and Base, leaving Casa alone on the
    // map.
    map.markers.sListBoxM2Click(1);
    EXPECT_TRUE(B().Visible(ui::kMapShownMarkerGroup));
    EXPECT_TRUE(B().Enabled(ui::kMapSaveMarkerButton));
    EXPECT_TRUE(B().Enabled(ui::kMapDeleteMarkerButton));
    EXPECT_EQ(B().Text(ui::kMapShownMarkerNameLabel), "Casa");
    EXPECT_EQ(B().Text(ui::kMapShownMarkerPositionLabel), "19.6,-99.3");
    EXPECT_EQ(B().Text(ui::kMapShownMarkerIconImage), "2x");
    const auto shown = surface_.VisibleMarkers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].options.title, "Casa");
    // Selecting a marker zooms to 11 on its position.
    EXPECT_EQ(surface_.zoom, 11);
    EXPECT_EQ(surface_.centre, (LatLng{19.6, -99.3}));

    surface_.Drag(surface_.LastMarker(), {19.61, -99.31});
    EXPECT_EQ(B().Text(ui::kMapShownMarkerPositionLabel), "19.61,-99.31");
    // Saving rewrites only Casa's la and lo. The Base section stays first and unchanged.
    map.markers.sButtonM17Click();
    EXPECT_EQ(Read("mar.ini"),
              std::string(kBase) + "[Casa]\nname=Casa\nla=19.61\nlo=-99.31\nico=2x\n");
    // Every stored marker is back, once.
    EXPECT_EQ(surface_.VisibleMarkers().size(), 2u);
}

TEST_F(MapMarkersTest, DeletingTheOnlyMarker) {
    Mar(kBase);
    MapTabModel& map = Map();
    map.markers.sListBoxM2Click(0);
    map.markers.sButtonM18Click();
    // With its only section deleted, mar.ini reads empty and the list is hidden.
    EXPECT_EQ(Read("mar.ini"), "");
    EXPECT_FALSE(B().Visible(ui::kMapMarkerList));
    EXPECT_EQ(B().Text(ui::kMapMarkerListHeadingLabel), "No se encontro ningun Marcador");
    EXPECT_FALSE(B().Visible(ui::kMapShownMarkerGroup));
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
}

TEST_F(MapMarkersTest, DeleteErasesTheSelectedEntryEvenWhenTheFileChanged) {
    Mar("[A]\nname=A\n[B]\nname=B\n");
    MapTabModel& map = Map();
    // Index 0 selects A. After the rewrite, index 0 is B, so B surviving shows the delete followed
    // the selected entry.
    map.markers.sListBoxM2Click(0);
    Mar("[B]\nname=B\n[A]\nname=A\n");
    map.markers.sButtonM18Click();
    EXPECT_EQ(map.markers.listmar(), (std::vector<std::string>{"B"}));
}

TEST_F(MapMarkersTest, NamesThatWouldCorruptMarIniAreRefused) {
    MapTabModel& map = Map();
    // Each name would break the ini layout: blank only, section brackets, the = separator, a
    // leading ; or a line break.
    for (const char* name : {" ", "[Base]", "Ba=se", ";Base", "Ba\r\nse"}) {
        desktop_.messages.clear();
        Place(name);
        map.markers.sButtonM16Click();
        ASSERT_EQ(desktop_.messages.size(), 1u) << name;
        EXPECT_EQ(desktop_.messages[0], InvalidNameMessage(Lang::es, name));
    }
    // No refused save creates mar.ini.
    EXPECT_FALSE(std::filesystem::exists(root_ / "mar.ini"));
}

TEST_F(MapMarkersTest, MissingNameOrPosition) {
    MapTabModel& map = Map();
    // A name with no double click gives kFillAllFieldsMessage.
    B().SetText(ui::kMapNewMarkerNameEdit, "Base");
    map.markers.sButtonM16Click();
    EXPECT_EQ(desktop_.messages, (std::vector<std::string>{kFillAllFieldsMessage}));
    EXPECT_FALSE(std::filesystem::exists(root_ / "mar.ini"));
}

TEST_F(MapMarkersTest, StoredCodeThatDoesNotConvertStopsTheDrawing) {
    Mar("[A]\nname=A\nico=1x\n[B]\nname=B\nico=abx\n[C]\nname=C\nico=2x\n");
    // Building the tab draws the stored markers, and B's code abx does not convert.
    Map();
    ASSERT_EQ(desktop_.messages.size(), 1u);
    // The single message names the failing section [B].
    EXPECT_NE(desktop_.messages[0].find("[B]"), std::string::npos);
    // Listing stops at B: C is neither listed nor drawn, and only A is on the map.
    EXPECT_EQ(B().Get(ui::kMapMarkerList).items, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);
}

}  // namespace
}  // namespace talvero
