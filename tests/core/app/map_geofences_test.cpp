/*
 * Tests creating, showing, editing and deleting geofences on the map tab over a temporary data
 * folder, checking geo.ini text, the Board, the fake surface's markers and circles, and desktop
 * messages. Place fills the placing form and double-clicks. map.geofences.sButtonM13Click then
 * saves the placed geofence, sListBoxM1Click selects a listed one, sButtonM14Click saves the shown
 * one and sButtonM15Click deletes it. Files written before Map() are what the tab lists at start,
 * so each test writes its starting geo.ini or mar.ini first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "map_tab_fixture.h"
#include "maps/geofences.h"

namespace talvero {
namespace {

// Expected geo.ini for one geofence: keys name, la, lo, rad and auth in that order, with auth=1
// coming from a ticked not-authorised check.
constexpr const char* kPlanta =
    "[Planta]\nname=Planta\nla=19.4326\nlo=-99.1332\nrad=1500\nauth=1\n";

// Adds a geofence-placing helper to the shared map tab fixture.
class MapGeofencesTest : public test::MapTabTest {
  protected:
    // Placing mode on, the form filled, one double click.
    void Place(const std::string& name, const std::string& rad, bool notAuthorised,
               LatLng at = {19.4326, -99.1332}) {
        // Placing mode is turned on only when its check is off, so a later Place reuses the mode
        // the first call turned on.
        if (!B().Get(ui::kMapCreateGeofenceCheck).checked) {
            Check(ui::kMapCreateGeofenceCheck, true);
            // Check only stores the ticked state in the Board, so the handler runs after it, as
            // the shell would do.
            map_->sCheckBoxM6Click();
        }
        // Name and radius are set before the double click because the marker and circle are drawn
        // at the click.
        B().SetText(ui::kMapNewGeofenceNameEdit, name);
        B().SetText(ui::kMapNewGeofenceRadiusEdit, rad);
        Check(ui::kMapNewGeofenceNotAuthorisedCheck, notAuthorised);
        surface_.DoubleClick(at);
    }
};

TEST_F(MapGeofencesTest, NewGeofenceIsSavedWithItsKeysInOrder) {
    // A stored marker is present so the test can show that saving a geofence also takes stored
    // markers off the map.
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\nico=1x\n");
    MapTabModel& map = Map();
    Place("Planta", "1500", true);
    // The position label takes the double-clicked point as latitude,longitude.
    EXPECT_EQ(B().Text(ui::kMapNewGeofencePositionLabel), "19.4326,-99.1332");
    map.geofences.sButtonM13Click();
    EXPECT_EQ(Read("geo.ini"), kPlanta);
    EXPECT_EQ(B().Get(ui::kMapGeofenceList).items, (std::vector<std::string>{"Planta"}));
    EXPECT_TRUE(B().Visible(ui::kMapGeofenceList));
    EXPECT_FALSE(B().Visible(ui::kMapShownGeofenceGroup));
    // The placing marker and circle are gone, and so are the stored markers.
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
    // No message: this name and radius pass every check.
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(MapGeofencesTest, SelectingDrawsTheGeofenceOnTheSatelliteView) {
    Geo(kPlanta);
    MapTabModel& map = Map();
    // Index 0 is Planta, the only section in geo.ini.
    map.geofences.sListBoxM1Click(0);
    EXPECT_TRUE(B().Visible(ui::kMapShownGeofenceGroup));
    EXPECT_TRUE(B().Enabled(ui::kMapSaveGeofenceButton));
    EXPECT_TRUE(B().Enabled(ui::kMapDeleteGeofenceButton));
    EXPECT_EQ(B().Text(ui::kMapShownGeofenceNameLabel), "Planta");
    EXPECT_EQ(B().Text(ui::kMapShownGeofencePositionLabel), "19.4326,-99.1332");
    EXPECT_EQ(B().Text(ui::kMapShownGeofenceRadiusEdit), "1500");
    // auth=1 in the file ticks the not-authorised box.
    EXPECT_TRUE(B().Get(ui::kMapShownGeofenceNotAuthorisedCheck).checked);
    const auto circles = surface_.CirclesOnMap();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].options.radius, 1500);
    // With auth=1 the fill is kGeofenceRed. The dragging test shows that auth=0 gives
    // kGeofenceGreen.
    EXPECT_EQ(circles[0].options.fillColour, kGeofenceRed);
    EXPECT_EQ(circles[0].options.fillOpacity, 0.3);
    EXPECT_EQ(circles[0].options.strokeWeight, 0);
    EXPECT_FALSE(circles[0].options.zIndex);
    const auto markers = surface_.VisibleMarkers();
    ASSERT_EQ(markers.size(), 1u);
    // The single visible marker is draggable, and dragging it moves the shown geofence.
    EXPECT_TRUE(markers[0].options.draggable);
    EXPECT_EQ(markers[0].options.title, "Planta");
    // Selecting switches the map to the satellite view and centres it on the geofence.
    EXPECT_EQ(surface_.type, "satellite");
    EXPECT_EQ(surface_.zoom, 13);  // 1500 m rounds to 2 km
    EXPECT_EQ(surface_.centre, (LatLng{19.4326, -99.1332}));
}

TEST_F(MapGeofencesTest, SavingTwiceUnderOneNameKeepsOneSection) {
    MapTabModel& map = Map();
    // Both saves use the name Planta. The second overwrites that section's values instead of
    // adding a second [Planta].
    Place("Planta", "1500", true);
    map.geofences.sButtonM13Click();
    // Radius, authorisation and position all differ, so every key of the second save shows in the
    // file.
    Place("Planta", "800", false, {20, -100});
    map.geofences.sButtonM13Click();
    EXPECT_EQ(Read("geo.ini"), "[Planta]\nname=Planta\nla=20\nlo=-100\nrad=800\nauth=0\n");
    EXPECT_EQ(B().Get(ui::kMapGeofenceList).items.size(), 1u);
}

TEST_F(MapGeofencesTest, DeletingTheLastGeofence) {
    Geo(kPlanta);
    MapTabModel& map = Map();
    map.geofences.sListBoxM1Click(0);
    map.geofences.sButtonM15Click();
    // With its only section removed, geo.ini reads empty, the list is hidden and the heading shows
    // the no-geofence text.
    EXPECT_EQ(Read("geo.ini"), "");
    EXPECT_FALSE(B().Visible(ui::kMapGeofenceList));
    EXPECT_EQ(B().Text(ui::kMapGeofenceListHeadingLabel), "No se encontro ninguna Geocerca");
    EXPECT_FALSE(B().Visible(ui::kMapShownGeofenceGroup));
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
}

TEST_F(MapGeofencesTest, DeleteErasesTheSelectedEntryEvenWhenTheFileChanged) {
    Geo("[A]\nname=A\nrad=100\n[B]\nname=B\nrad=100\n");
    MapTabModel& map = Map();
    // Index 1 selects B in the list as first read.
    map.geofences.sListBoxM1Click(1);
    // Another program puts a section in front since the list was read.
    Geo("[C]\nname=C\nrad=100\n[A]\nname=A\nrad=100\n[B]\nname=B\nrad=100\n");
    // After the rewrite, index 1 in the file is A, so deleting by position would remove A. The
    // expected C, A shows that the selected entry, B, is the one removed.
    map.geofences.sButtonM15Click();
    EXPECT_EQ(map.geofences.listgeo(), (std::vector<std::string>{"C", "A"}));
}

TEST_F(MapGeofencesTest, DraggingRedrawsButWritesNothingUntilSaved) {
    Geo(kPlanta);
    MapTabModel& map = Map();
    map.geofences.sListBoxM1Click(0);
    const MapHandle marker = surface_.LastMarker();
    // After two drags the label and circle follow the last one, and the circle is replaced rather
    // than a second one added.
    surface_.Drag(marker, {19.5, -99.2});
    surface_.Drag(marker, {19.51, -99.21});
    EXPECT_EQ(B().Text(ui::kMapShownGeofencePositionLabel), "19.51,-99.21");
    const auto circles = surface_.CirclesOnMap();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].options.centre, (LatLng{19.51, -99.21}));
    EXPECT_EQ(circles[0].options.zIndex, 0);
    // Dragging alone leaves geo.ini exactly as written.
    EXPECT_EQ(Read("geo.ini"), kPlanta);

    // Unticking the box and typing 2000 change the two other values that sButtonM14Click stores.
    Check(ui::kMapShownGeofenceNotAuthorisedCheck, false);
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "2000");
    map.geofences.sButtonM14Click();
    // The dragged position is written to la and lo, together with the edited radius and auth=0.
    EXPECT_EQ(Read("geo.ini"), "[Planta]\nname=Planta\nla=19.51\nlo=-99.21\nrad=2000\nauth=0\n");
    // Redrawn from the file, details still shown.
    EXPECT_TRUE(B().Visible(ui::kMapShownGeofenceGroup));
    const auto after = surface_.CirclesOnMap();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].options.radius, 2000);
    // With auth=0 the redraw uses kGeofenceGreen instead of kGeofenceRed.
    EXPECT_EQ(after[0].options.fillColour, kGeofenceGreen);
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);
}

TEST_F(MapGeofencesTest, EveryDoubleClickAddsAPairThatSavingClears) {
    MapTabModel& map = Map();
    Place("Planta", "1500", false, {19, -99});
    Place("Planta", "1500", false, {19.1, -99.1});
    // Each double click in placing mode adds its own marker and circle, and the second does not
    // remove the first pair.
    EXPECT_EQ(surface_.VisibleMarkers().size(), 2u);
    EXPECT_EQ(surface_.CirclesOnMap().size(), 2u);
    EXPECT_EQ(B().Text(ui::kMapNewGeofencePositionLabel), "19.1,-99.1");
    // Dragging a placing marker moves the label and the circle.
    surface_.Drag(surface_.LastMarker(), {19.2, -99.2});
    EXPECT_EQ(B().Text(ui::kMapNewGeofencePositionLabel), "19.2,-99.2");
    // After the drag only one circle is left, centred on the dragged point.
    ASSERT_EQ(surface_.CirclesOnMap().size(), 1u);
    EXPECT_EQ(surface_.CirclesOnMap()[0].options.centre, (LatLng{19.2, -99.2}));
    map.geofences.sButtonM13Click();
    // Saving removes every placing marker and circle, not just the last pair.
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
}

TEST_F(MapGeofencesTest, NamesThatWouldCorruptGeoIniAreRefused) {
    Geo(kPlanta);
    MapTabModel& map = Map();
    // Each name would break the ini layout: blank only, a section bracket, the = key separator, a
    // line break, or a leading ; that starts a comment line.
    for (const char* name : {"   ", "[Patio]", "Pa]tio", "Pa=tio", "Pa\ntio", ";Patio"}) {
        desktop_.messages.clear();
        Place(name, "1500", false);
        // Each refused save gives exactly one message naming the text and leaves geo.ini as
        // kPlanta.
        map.geofences.sButtonM13Click();
        ASSERT_EQ(desktop_.messages.size(), 1u) << name;
        EXPECT_EQ(desktop_.messages[0], InvalidNameMessage(Lang::es, name));
        EXPECT_EQ(Read("geo.ini"), kPlanta) << name;
    }
    // Blanks around a name are dropped, not stored.
    Place("  Patio ", "1500", false);
    // The trimmed name, Patio, is appended after Planta in both the file order and the list.
    map.geofences.sButtonM13Click();
    EXPECT_EQ(map.geofences.listgeo(), (std::vector<std::string>{"Planta", "Patio"}));
    EXPECT_EQ(B().Get(ui::kMapGeofenceList).items[1], "Patio");
}

TEST_F(MapGeofencesTest, RadiusMustBeAPositiveWholeNumberToBeSaved) {
    Geo(kPlanta);
    MapTabModel& map = Map();
    Place("Patio", "1500", false);
    // Empty, zero, negative, fractional and non-numeric radii are all refused. The placed position
    // stays, so only the radius check fails.
    for (const char* rad : {"", "0", "-5", "12.5", "mil"}) {
        desktop_.messages.clear();
        B().SetText(ui::kMapNewGeofenceRadiusEdit, rad);
        map.geofences.sButtonM13Click();
        ASSERT_EQ(desktop_.messages.size(), 1u) << rad;
        EXPECT_EQ(desktop_.messages[0], InvalidRadiusMessage(Lang::es, rad));
    }
    map.geofences.sListBoxM1Click(0);
    desktop_.messages.clear();
    // On the shown geofence, an empty radius gives kFillRadiusMessage. On the placing form, an
    // empty one gives InvalidRadiusMessage.
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "");
    map.geofences.sButtonM14Click();
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "1.5");
    map.geofences.sButtonM14Click();
    EXPECT_EQ(desktop_.messages, (std::vector<std::string>{kFillRadiusMessage,
                                                           InvalidRadiusMessage(Lang::es, "1.5")}));
    EXPECT_EQ(Read("geo.ini"), kPlanta);
}

TEST_F(MapGeofencesTest, RadiusIsSavedUpToWhatTheMapDraws) {
    Geo(kPlanta);
    // This config selects English, so the expected messages are built with Lang::en.
    WriteFile("config.ini", "[lang]\nes=0\nen=1\nfr=0\n");
    MapTabModel& map = Map();
    // The limit is 1000000000. One more than that is refused with this same message on each of
    // three paths.
    const std::string tooLarge = InvalidRadiusMessage(Lang::en, "1000000001");
    Place("Lejos", "1000000001", false);  // not drawn while placing either
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
    // A valid radius is placed first so there is a position to save. The oversize radius is then
    // typed just for the save.
    Place("Lejos", "1500", false);
    B().SetText(ui::kMapNewGeofenceRadiusEdit, "1000000001");
    map.geofences.sButtonM13Click();
    map.geofences.sListBoxM1Click(0);
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "1000000001");
    map.geofences.sButtonM14Click();
    // The three messages come from placing, saving the new geofence and saving the shown one, and
    // geo.ini stays untouched.
    EXPECT_EQ(desktop_.messages, (std::vector<std::string>{tooLarge, tooLarge, tooLarge}));
    EXPECT_EQ(Read("geo.ini"), kPlanta);

    desktop_.messages.clear();
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "1000000000");
    // The limit itself is accepted, stored and drawn at that radius.
    map.geofences.sButtonM14Click();
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_EQ(IniFile(root_ / "geo.ini").Read("Planta", "rad"), "1000000000");
    ASSERT_EQ(surface_.CirclesOnMap().size(), 1u);
    EXPECT_EQ(surface_.CirclesOnMap()[0].options.radius, 1000000000);
}

TEST_F(MapGeofencesTest, MissingNameOrPosition) {
    MapTabModel& map = Map();
    Check(ui::kMapCreateGeofenceCheck, true);
    map.sCheckBoxM6Click();
    B().SetText(ui::kMapNewGeofenceNameEdit, "Patio");
    // A name with no placed position is refused.
    map.geofences.sButtonM13Click();  // nothing placed yet
    B().SetText(ui::kMapNewGeofenceNameEdit, "");
    // Position text with an empty name is refused with the same message.
    B().SetText(ui::kMapNewGeofencePositionLabel, "19,-99");
    map.geofences.sButtonM13Click();
    EXPECT_EQ(desktop_.messages,
              (std::vector<std::string>{kFillAllFieldsMessage, kFillAllFieldsMessage}));
    // Neither refused save creates geo.ini.
    EXPECT_FALSE(std::filesystem::exists(root_ / "geo.ini"));
}

TEST_F(MapGeofencesTest, SavingTheShownGeofenceWritesItsOwnSection) {
    // Edited by hand: the name differs from the section.
    Geo("[S1]\nname=Otro\nla=19\nlo=-99\nrad=100\nauth=0\n");
    MapTabModel& map = Map();
    map.geofences.sListBoxM1Click(0);
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "300");
    // The save goes to the selected section S1, not to a section named after name=Otro, so no
    // [Otro] appears.
    map.geofences.sButtonM14Click();
    EXPECT_EQ(Read("geo.ini"), "[S1]\nname=Otro\nla=19\nlo=-99\nrad=300\nauth=0\n");
}

TEST_F(MapGeofencesTest, RadiusThatDoesNotConvertWhilePlacingOrDragging) {
    Geo(kPlanta);
    MapTabModel& map = Map();
    Place("Patio", "mil", false);
    // The bad radius gives one message at the double click. The marker is already placed and
    // stays, but no circle is drawn and the position label stays empty.
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);  // the marker came first
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
    EXPECT_EQ(B().Text(ui::kMapNewGeofencePositionLabel), "");

    // While a marker is dragged the same bad text is reported once, not on every event.
    map.geofences.sListBoxM1Click(0);
    desktop_.messages.clear();
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "x");
    const MapHandle marker = surface_.LastMarker();
    // Five drags with the same text x give a single message.
    for (int i = 0; i < 5; ++i) surface_.Drag(marker, {19 + i * 0.01, -99});
    EXPECT_EQ(desktop_.messages.size(), 1u);
    B().SetText(ui::kMapShownGeofenceRadiusEdit, "y");
    surface_.Drag(marker, {19.1, -99});
    // Changing the text to y makes the next drag report again.
    EXPECT_EQ(desktop_.messages.size(), 2u);
    EXPECT_EQ(Read("geo.ini"), kPlanta);
}

TEST_F(MapGeofencesTest, StoredRadiusThatIsNotANumberStopsTheDrawing) {
    Geo("[Lago]\nname=Lago\nla=19\nlo=-99\nrad=lejos\nauth=0\n");
    MapTabModel& map = Map();
    // Selecting a section whose rad is not a number gives one message, shows the raw text in the
    // edit and draws no circle.
    map.geofences.sListBoxM1Click(0);
    EXPECT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(B().Text(ui::kMapShownGeofenceRadiusEdit), "lejos");
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
}

TEST_F(MapGeofencesTest, AFileThatCannotBeWrittenIsReported) {
    // A folder named geo.ini makes the write fail.
    std::filesystem::create_directories(root_ / "geo.ini");
    MapTabModel& map = Map();
    Place("Patio", "1500", false);
    // The failed write is reported as one message.
    map.geofences.sButtonM13Click();
    EXPECT_EQ(desktop_.messages.size(), 1u);
    // Nothing was saved, so the placed geofence stays on the map to be saved again.
    EXPECT_EQ(surface_.CirclesOnMap().size(), 1u);
}

}  // namespace
}  // namespace talvero
