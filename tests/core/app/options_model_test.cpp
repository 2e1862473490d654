// The options dialog: what it shows from config.ini, what each button writes, and that a
// refused or unreadable value writes nothing and does not restart.
#include "app/options_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "../element_print.h"
#include "settings/settings.h"
#include "window_fixture.h"

namespace talvero::test {
namespace {

// Gives each test its own folder with a config.ini, a dialog over it and a desktop that records
// messages and restarts.
class OptionsModelTest : public ::testing::Test {
  protected:
    OptionsModelTest() {
        // Two random draws name the folder, so tests that run at once do not share a config.ini.
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("talvero-options-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    ~OptionsModelTest() override {
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A dialog shown once over `config` (the defaults of a first start when empty).
    OptionsModel& Dialog(const std::string& config = "") {
        // Writes the text over any earlier file before the IniFile opens it, so each call starts
        // from exactly config.
        std::ofstream(root_ / "config.ini") << config;
        ini_ = std::make_unique<IniFile>(root_ / "config.ini");
        // Only an empty config gets the missing sections added; a given config is read as written,
        // so a test controls every key.
        if (config.empty()) WriteMissingSections(*ini_);
        model_ = std::make_unique<OptionsModel>(*ini_, desktop_);
        // FormShow fills the board, so tests read the dialog as the user first sees it.
        model_->FormShow();
        return *model_;
    }
    // The whole file as bytes, to prove that a refusal left it unchanged.
    std::string ConfigText() const {
        std::ifstream in(root_ / "config.ini");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path root_;
    // Tests reset it between loop cases, so messages and restarts are counted per case.
    RecordingDesktop desktop_;
    std::unique_ptr<IniFile> ini_;
    std::unique_ptr<OptionsModel> model_;
};

TEST_F(OptionsModelTest, ShowFillsTheDialogFromTheFile) {
    OptionsModel& m = Dialog(
        "[lang]\nes=1\n[tank]\ncons=120\ndis=75\n[vehi]\ntype=1\n"
        "[map]\nla=19.5\nlo=-99.25\nzoom=9\nvolt=1\n");
    // Spanish is on, so the captions are Spanish and the stored values fill their edits.
    const Board& b = m.board();
    EXPECT_EQ(b.Text(ui::options::kOptionsWindow), "Opciones");
    EXPECT_EQ(b.Text(ui::options::kSensitivityGroup), " Cambiar la sensibilidad ");
    EXPECT_EQ(b.Text(ui::options::kVehicleTypeCombo), " Elejir...");
    EXPECT_EQ(b.Get(ui::options::kVehicleTypeCombo).items,
              (std::vector<std::string>{"Tractos", "Maquinaria"}));
    EXPECT_EQ(b.Get(ui::options::kVehicleTypeCombo).itemIndex, 1)
        << "the stored type is preselected";
    EXPECT_EQ(b.Text(ui::options::kRefillMinimumEdit), "120");
    EXPECT_EQ(b.Text(ui::options::kDropMinimumEdit), "75");
    EXPECT_EQ(b.Text(ui::options::kMapLatitudeEdit), "19.5");
    EXPECT_EQ(b.Text(ui::options::kMapLongitudeEdit), "-99.25");
    // The zoom bar runs from 1 to 15 and shows the stored 9.
    EXPECT_EQ(b.Get(ui::options::kMapZoomSlider).min, 1);
    EXPECT_EQ(b.Get(ui::options::kMapZoomSlider).max, 15);
    EXPECT_EQ(b.Get(ui::options::kMapZoomSlider).value, 9);
    EXPECT_EQ(b.Text(ui::options::kMapZoomLabel), "Zoom: 9");
    EXPECT_TRUE(b.Get(ui::options::kVoltageSensorCheck).checked);
    EXPECT_EQ(b.Text(ui::options::kMapCentreCaptionLabel), "Centro del Mapa:");
}

TEST_F(OptionsModelTest, EnglishCaptionsAndVehicleTypes) {
    // es=0 with en=1 switches the captions, vehicle names and buttons to English.
    OptionsModel& m = Dialog("[lang]\nes=0\nen=1\n[map]\nzoom=5\n");
    EXPECT_EQ(m.board().Text(ui::options::kOptionsWindow), "Options");
    EXPECT_EQ(m.board().Get(ui::options::kVehicleTypeCombo).items,
              (std::vector<std::string>{"Truck", "Caterpilar"}));
    EXPECT_EQ(m.board().Text(ui::options::kSaveThresholdsButton), "Validate");
}

TEST_F(OptionsModelTest, ShownTwiceStillOffersTwoVehicleTypes) {
    OptionsModel& m = Dialog();
    // Showing the dialog again undoes a change made on the board: the list is refilled, not
    // appended, and the stored type is selected again.
    m.board().SetItemIndex(ui::options::kVehicleTypeCombo, 1);
    m.FormShow();
    EXPECT_EQ(m.board().Get(ui::options::kVehicleTypeCombo).items.size(), 2u);
    EXPECT_EQ(m.board().Get(ui::options::kVehicleTypeCombo).itemIndex, 0);  // the stored truck
}

// Validating without touching the list keeps the stored type; a value other than 0 is
// machinery and shows as such.
TEST_F(OptionsModelTest, TheStoredVehicleTypeIsPreselected) {
    struct Case {
        const char* ini;
        int shown;
    } cases[] = {{"", 0}, {"[vehi]\ntype=0\n", 0}, {"[vehi]\ntype=1\n", 1},
                 {"[vehi]\ntype=-1\n", 1}, {"[vehi]\ntype=7\n", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        desktop_ = {};
        OptionsModel& m = Dialog(c.ini);
        EXPECT_EQ(m.board().Get(ui::options::kVehicleTypeCombo).itemIndex, c.shown);
        // Saving the untouched list writes the shown index, so a stored 7 or -1 becomes 1.
        EXPECT_TRUE(m.sButton2Click());
        EXPECT_EQ(ini_->ReadInteger("vehi", "type", 99), c.shown);
    }
}

TEST_F(OptionsModelTest, ZoomOutsideTheTrackBarShowsWhereTheBarStands) {
    OptionsModel& m = Dialog("[lang]\nes=1\n[map]\nzoom=20\n");
    // A stored 20 is past the bar's max of 15; the label shows the bar's value, not the file's.
    EXPECT_EQ(m.board().Get(ui::options::kMapZoomSlider).value, 15);
    EXPECT_EQ(m.board().Text(ui::options::kMapZoomLabel), "Zoom: 15");
    // Moving the bar rewrites the label from the new position.
    m.sTrackBar1Change(3);
    EXPECT_EQ(m.board().Text(ui::options::kMapZoomLabel), "Zoom: 3");
    EXPECT_EQ(m.board().Get(ui::options::kMapZoomSlider).value, 3);
}

TEST_F(OptionsModelTest, ThresholdsMustBothBeAbove40) {
    struct Case {
        const char *cons, *dis;
        bool saved;
    };
    for (const Case& c :
         {Case{"41", "41", true}, Case{"40", "100", false}, Case{"100", "40", false},
          Case{"-5", "90", false}, Case{"41", "200", true}}) {
        SCOPED_TRACE(std::string(c.cons) + "/" + c.dis);
        desktop_ = {};
        OptionsModel& m = Dialog();
        // Taken after Dialog, so the comparison covers only what the button wrote.
        std::string before = ConfigText();
        m.board().SetText(ui::options::kRefillMinimumEdit, c.cons);
        m.board().SetText(ui::options::kDropMinimumEdit, c.dis);
        // The button's result tells whether anything was saved.
        EXPECT_EQ(m.sButton1Click(), c.saved);
        if (c.saved) {
            EXPECT_EQ(ini_->ReadInteger("tank", "cons", 0), std::stoi(c.cons));
            EXPECT_EQ(ini_->ReadInteger("tank", "dis", 0), std::stoi(c.dis));
            EXPECT_EQ(
                desktop_.messages,
                std::vector<std::string>{"Para validar los cambios, el programa se reiniciara"});
            // A save is followed by one notice and one restart.
            EXPECT_EQ(desktop_.restarts, 1);
        } else {
            // A refused value leaves the file byte for byte as it was.
            EXPECT_EQ(ConfigText(), before);
            EXPECT_EQ(desktop_.messages,
                      std::vector<std::string>{
                          "Litros demaciados bajos, deben ser superior a 40 litros"});
            EXPECT_EQ(desktop_.restarts, 0);
        }
    }
}

TEST_F(OptionsModelTest, TextThatIsNoNumberNamesTheFieldAndWritesNothing) {
    struct Case {
        ElementId edit;
        const char* text;
        // A pointer to member lets one loop drive both buttons.
        bool (OptionsModel::*button)();
        const char* fieldWords;
    };
    for (const Case& c :
         {Case{ui::options::kRefillMinimumEdit, "9O", &OptionsModel::sButton1Click, "carga"},
          Case{ui::options::kDropMinimumEdit, "", &OptionsModel::sButton1Click, "descarga"},
          Case{ui::options::kMapLatitudeEdit, "19,5", &OptionsModel::sButton3Click, "latitud"},
          // The longitude is read after the latitude: the latitude must not
          // reach the file on its own.
          Case{ui::options::kMapLongitudeEdit, "abc", &OptionsModel::sButton3Click, "longitud"}}) {
        SCOPED_TRACE(c.edit);
        desktop_ = {};
        OptionsModel& m = Dialog();
        std::string before = ConfigText();
        // A valid latitude goes in first, so in the longitude case only the longitude is wrong,
        // and the unchanged file shows that the valid latitude was not written either.
        m.board().SetText(ui::options::kMapLatitudeEdit, "40.25");
        m.board().SetText(c.edit, c.text);
        EXPECT_FALSE((m.*c.button)());
        EXPECT_EQ(ConfigText(), before);
        ASSERT_EQ(desktop_.messages.size(), 1u);
        // The message names the field in words.
        EXPECT_NE(desktop_.messages[0].find(c.fieldWords), std::string::npos)
            << desktop_.messages[0];
        // It also quotes the typed text, an empty one as two quotes.
        EXPECT_NE(desktop_.messages[0].find(std::string("\"") + c.text + "\""), std::string::npos);
        EXPECT_EQ(desktop_.restarts, 0);
    }
}

TEST_F(OptionsModelTest, MessagesFollowTheActiveLanguage) {
    // English over a stored 90 and 50; a non-number and then a value under 40 are each refused
    // with their own English message.
    OptionsModel& m = Dialog("[lang]\nes=0\nen=1\nfr=0\n[tank]\ncons=90\ndis=50\n");
    m.board().SetText(ui::options::kRefillMinimumEdit, "x");
    m.sButton1Click();
    m.board().SetText(ui::options::kRefillMinimumEdit, "30");
    m.sButton1Click();
    ASSERT_EQ(desktop_.messages.size(), 2u);
    EXPECT_EQ(desktop_.messages[0],
              "The value of \"minimum litres to detect a refill\" is not a number: \"x\". "
              "Nothing was saved.");
    EXPECT_EQ(desktop_.messages[1], "Liters level too low! Must be above 40 liters");
}

TEST_F(OptionsModelTest, VehicleTypeIsTheSelectedEntry) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        desktop_ = {};
        OptionsModel& m = Dialog();
        // Index 0 and 1 are written as chosen, and each save is followed by a restart.
        m.board().SetItemIndex(ui::options::kVehicleTypeCombo, index);
        EXPECT_TRUE(m.sButton2Click());
        EXPECT_EQ(ini_->ReadInteger("vehi", "type", 99), index);
        EXPECT_EQ(desktop_.restarts, 1);
    }
}

TEST_F(OptionsModelTest, NoVehicleTypeChosenIsRefusedAndNothingWritten) {
    OptionsModel& m = Dialog("[lang]\nes=0\nen=1\n[vehi]\ntype=0\n");
    // -1 means no entry is selected.
    m.board().SetItemIndex(ui::options::kVehicleTypeCombo, -1);
    EXPECT_FALSE(m.sButton2Click());
    // The stored 0 stays after the refusal.
    EXPECT_EQ(ini_->ReadInteger("vehi", "type", 99), 0);
    EXPECT_EQ(desktop_.restarts, 0);
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0], "Choose a vehicle type before validating; nothing was saved.");
}

TEST_F(OptionsModelTest, MapSettingsAreWrittenTogether) {
    OptionsModel& m = Dialog();
    // Spaces around the latitude are trimmed before it is written.
    m.board().SetText(ui::options::kMapLatitudeEdit, " 19.4326 ");
    m.board().SetText(ui::options::kMapLongitudeEdit, "-99.1332");
    // The zoom comes from the bar's position, not from an edit.
    m.sTrackBar1Change(12);
    m.board().SetChecked(ui::options::kVoltageSensorCheck, true);
    // One button writes all four map keys and restarts once.
    EXPECT_TRUE(m.sButton3Click());
    EXPECT_EQ(ini_->Read("map", "la"), "19.4326");
    EXPECT_EQ(ini_->Read("map", "lo"), "-99.1332");
    EXPECT_EQ(ini_->Read("map", "zoom"), "12");
    EXPECT_EQ(ini_->Read("map", "volt"), "1");
    EXPECT_EQ(desktop_.restarts, 1);
}

TEST_F(OptionsModelTest, AFailedWriteIsReportedAndDoesNotRestart) {
    OptionsModel& m = Dialog();
    // A folder where the file should be: the save cannot replace it.
    std::filesystem::remove(root_ / "config.ini");
    std::filesystem::create_directory(root_ / "config.ini");
    m.board().SetText(ui::options::kRefillMinimumEdit, "60");
    m.board().SetText(ui::options::kDropMinimumEdit, "60");
    // The write cannot replace a folder, so the button reports failure.
    EXPECT_FALSE(m.sButton1Click());
    // Exactly one message reports it, and no restart follows.
    EXPECT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.restarts, 0);
}

// The one edit shows the chosen background's setting; what the user typed for each choice
// stays while they move between choices.
TEST_F(OptionsModelTest, TheMapBackgroundShowsItsOwnSetting) {
    // engine=google selects the last of the four entries, and the edit shows that choice's key,
    // not the tiles address.
    OptionsModel& m = Dialog("[lang]\nes=0\nen=1\n[map]\nengine=google\nkey=AIzaK\ntiles=https://t.test/{z}/{x}/{y}\n");
    const Board& b = m.board();
    EXPECT_EQ(b.Text(ui::options::kMapBackgroundGroup), " Map background ");
    EXPECT_EQ(b.Get(ui::options::kMapEngineCombo).items,
              (std::vector<std::string>{"OpenStreetMap (online)", "Own tile server", "Offline map (MBTiles file)",
                                        "Google's maps service (with your API key)"}));
    EXPECT_EQ(b.Get(ui::options::kMapEngineCombo).itemIndex, 3);
    EXPECT_EQ(b.Text(ui::options::kMapSourceCaptionLabel), "API key");
    EXPECT_EQ(b.Text(ui::options::kMapSourceEdit), "AIzaK");
    // The button for picking a file is enabled only with the offline choice.
    EXPECT_FALSE(b.Enabled(ui::options::kChooseOfflineMapButton));

    m.MapEngineChosen(1);
    EXPECT_EQ(b.Text(ui::options::kMapSourceCaptionLabel), "Tile address");
    EXPECT_EQ(b.Text(ui::options::kMapSourceEdit), "https://t.test/{z}/{x}/{y}");
    // What the user types for choice 1 is kept while they move to other choices.
    m.board().SetText(ui::options::kMapSourceEdit, "https://typed.test/{z}/{x}/{y}");
    m.MapEngineChosen(2);
    // No offline map is stored, so choice 2 starts empty.
    EXPECT_EQ(b.Text(ui::options::kMapSourceEdit), "");
    EXPECT_TRUE(b.Enabled(ui::options::kChooseOfflineMapButton));
    // Picking a file puts its path in the edit.
    m.OfflineMapChosen("/maps/patio.mbtiles");
    EXPECT_EQ(b.Text(ui::options::kMapSourceEdit), "/maps/patio.mbtiles");
    m.MapEngineChosen(0);
    // Choice 0 needs no setting, so both the edit and the file button are off.
    EXPECT_FALSE(b.Enabled(ui::options::kMapSourceEdit));
    EXPECT_FALSE(b.Enabled(ui::options::kChooseOfflineMapButton));
    m.MapEngineChosen(1);
    // Back on choice 1 the typed address returns, not the stored one.
    EXPECT_EQ(b.Text(ui::options::kMapSourceEdit), "https://typed.test/{z}/{x}/{y}");
    EXPECT_TRUE(b.Enabled(ui::options::kMapSourceEdit));
    m.MapEngineChosen(2);
    EXPECT_EQ(b.Text(ui::options::kMapSourceEdit), "/maps/patio.mbtiles");
    // Moving between choices and picking a file write nothing and do not restart.
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_EQ(desktop_.restarts, 0);
}

// A choice is saved only once it can draw: a tile address with its three places, an offline
// map the program can read, a key. The other choices' settings stay in the file.
TEST_F(OptionsModelTest, TheMapBackgroundIsSavedOnlyWhenUsable) {
    // A stored zoom and key, to show that saving another choice leaves them in place.
    const std::string start = "[lang]\nes=0\nen=1\n[map]\nzoom=5\nkey=OldKey\n";
    // A file that exists but is not an MBTiles map.
    std::ofstream(root_ / "notes.txt") << "not a map";
    struct Case {
        int choice;
        std::string typed;
        std::string message;  // a refusal, or "" for saved
        // For a saved case, the engine value written and which key must then hold which value;
        // left empty for refusals.
        std::string engine = "", key = "", value = "";
    } cases[] = {
        {0, "", "", "openstreetmap", "key", "OldKey"},
        {1, " https://own.test/{z}/{x}/{y}.png ", "", "tiles", "tiles", "https://own.test/{z}/{x}/{y}.png"},
        {1, "https://own.test/{z}/{x}.png", "The tile address must start with http:// or https:// and contain {z} {x} {y}: \"https://own.test/{z}/{x}.png\". Nothing was saved."},
        {1, "file:///etc/{z}/{x}/{y}", "The tile address must start"},
        {2, "  ", "Choose an MBTiles file. Nothing was saved."},
        {2, (root_ / "gone.mbtiles").string(), (root_ / "gone.mbtiles").string() + ": the offline map cannot be read (it does not exist)"},
#ifdef TALVERO_HAVE_SQLITE
        {2, (root_ / "notes.txt").string(), "is not an offline map (MBTiles file): file is not a database"},
#else
        {2, (root_ / "notes.txt").string(), "This build of the program cannot read offline maps"},
#endif
        {3, "", "Enter the maps service's API key. Nothing was saved."},
        {3, "AIza-New", "", "google", "key", "AIza-New"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " " + c.typed);
        // A fresh recorder per case, so each case sees only its own message.
        desktop_ = RecordingDesktop();
        OptionsModel& m = Dialog(start);
        // The choice is made before typing, since choosing fills the edit with that choice's
        // setting, and the typed text must be what the save reads.
        m.MapEngineChosen(c.choice);
        m.board().SetText(ui::options::kMapSourceEdit, c.typed);
        // True exactly when the case expects no refusal.
        EXPECT_EQ(m.SaveMapBackground(), c.message.empty());
        if (c.message.empty()) {
            EXPECT_EQ(ini_->Read("map", "engine"), c.engine);
            EXPECT_EQ(ini_->Read("map", c.key), c.value);
            // Saving the background leaves the other map keys, such as zoom, as they were.
            EXPECT_EQ(ini_->Read("map", "zoom"), "5");
            EXPECT_EQ(desktop_.restarts, 1);
        } else {
            ASSERT_EQ(desktop_.messages.size(), 1u);
            // Some cases give only the start of the message, so a fragment is matched.
            EXPECT_NE(desktop_.messages[0].find(c.message), std::string::npos) << desktop_.messages[0];
            // The refusal wrote nothing: the file is still the starting text, OldKey included.
            EXPECT_EQ(ConfigText(), start);
            EXPECT_EQ(desktop_.restarts, 0);
        }
    }
}

}  // namespace
}  // namespace talvero::test
