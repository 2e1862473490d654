// The frame texts under the language rule, on the Boards of the main window, the options
// dialog and the drop-event window; the catalogues checked against the window inventories.
#include "lang/frame_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../app/window_fixture.h"
#include "../settings/ini_test_folder.h"
#include "lang/language.h"
#include "pages/chart_model.h"
#include "pages/frame_steps.h"
#include "pages/main_window_elements.h"
#include "pages/secondary_windows.h"
#include "settings/ini_file.h"

namespace talvero {
namespace {

using test::IniTestFolder;

class FrameTextsTest : public ::testing::Test {
protected:
    IniTestFolder folder;
    IniFile ini{folder / "config.ini"};

    void SetLanguages(bool es, bool en, bool fr) {
        ini.Update([&](IniFile::Batch& b) {
            b.WriteBool("lang", "es", es);
            b.WriteBool("lang", "en", en);
            b.WriteBool("lang", "fr", fr);
        });
    }

    // The main window as FormCreate leaves it after the three text steps.
    Board CreatedMainWindow(int vehicleType = 0) {
        Board board;
        DeclareMainWindowElements(board);
        board.TakeDirty();
        RunFrameStep(ini, board, ApplyMenuTexts);
        RunFrameStep(ini, board,
                     [&](Board& b, Lang l) { ApplyPageCaptions(b, l, vehicleType); });
        RunFrameStep(ini, board, ApplyGraphTexts);
        return board;
    }
};

struct RuleCase {
    const char* label;
    bool es, en, fr;
    const char* menuT;       // three-language text: the last active variant wins
    const char* buttonCZ;    // Spanish only
    const char* geofences;   // sTabSheet14 (design "Geolock")
    const char* version;     // sLabelType for a truck
    const char* checkedMenu;  // nullptr: no check mark written
    size_t mapTypes;         // sComboBoxM1 entries
};

const RuleCase kRuleCases[] = {
    {"es", true, false, false, "Herramientas", "Detalles", "GeoCerca", "Version para tractos",
     "menu_es", 4},
    {"en", false, true, false, "Tools", "sButtonCZ", "Geofences", "Truck Version", "menu_en", 4},
    {"fr", false, false, true, "Outils", "sButtonCZ", "G\xC3\xA9ozones",
     "Version pour les Camions", "menu_fr", 4},
    {"es_en", true, true, false, "Tools", "Detalles", "Geofences", "Truck Version", "menu_en", 4},
    {"es_fr", true, false, true, "Outils", "Detalles", "G\xC3\xA9ozones",
     "Version pour les Camions", "menu_fr", 4},
    {"all", true, true, true, "Outils", "Detalles", "G\xC3\xA9ozones",
     "Version pour les Camions", "menu_fr", 4},
    {"none", false, false, false, "Tool", "sButtonCZ", "Geolock", "sLabelType", nullptr, 0},
};

TEST_F(FrameTextsTest, MainWindowFollowsTheLanguageRule) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.label);
        SetLanguages(c.es, c.en, c.fr);
        Board board = CreatedMainWindow();
        EXPECT_EQ(board.Text("menu_t"), c.menuT);
        EXPECT_EQ(board.Text("sButtonCZ"), c.buttonCZ);
        EXPECT_EQ(board.Text("sTabSheet14"), c.geofences);
        EXPECT_EQ(board.Text("sLabelType"), c.version);
        EXPECT_EQ(board.Get("sComboBoxM1").items.size(), c.mapTypes);
        for (const char* item : {"menu_es", "menu_en", "menu_fr"})
            EXPECT_EQ(board.Get(item).checked, c.checkedMenu && std::string(c.checkedMenu) == item)
                << item;
    }
}

TEST_F(FrameTextsTest, NoActiveLanguageWritesNothingAndKeepsTheDesign) {
    SetLanguages(false, false, false);
    Board board = CreatedMainWindow();
    EXPECT_TRUE(board.dirty().empty());
    for (const auto& texts : {MenuTexts(), PageCaptionTexts(), GraphTexts(), MapPageTexts()})
        for (const FrameText& row : texts) EXPECT_EQ(board.Text(row.name), row.design) << row.name;

    // A key missing from an existing section reads as false: still nothing.
    ini.DeleteKey("lang", "es");
    ini.DeleteKey("lang", "en");
    ini.DeleteKey("lang", "fr");
    EXPECT_TRUE(CreatedMainWindow().dirty().empty());
}

TEST_F(FrameTextsTest, SpanishOnlyElementsKeepSpanishUnderEnglish) {
    SetLanguages(true, true, false);
    Board board = CreatedMainWindow();
    EXPECT_EQ(board.Text("sTabSheet4"), "Refills");
    EXPECT_EQ(board.Text("sButtonCZ"), "Detalles");
    EXPECT_EQ(board.Text("Series4"), "Total Tank");
    EXPECT_EQ(board.Text("Chart1.LeftAxis"), "liters");
    // The map page has English words of its own, written over the Spanish ones.
    EXPECT_EQ(board.Text("sButtonM9"), "Show");
    EXPECT_EQ(board.Text("sGroupBoxM11"), " Marker Management ");
    EXPECT_EQ(board.Text("GaugeM"), "Speed\r\n   km/h");
    EXPECT_EQ(board.Get("sComboBoxM1").items,
              (std::vector<std::string>{"Normal", "Satellite", "Hybrid", "Terrain"}));
    EXPECT_EQ(board.Text("sComboBoxM1"), "type...");

    SetLanguages(true, false, false);
    board = CreatedMainWindow();
    EXPECT_EQ(board.Text("sButtonM9"), "Monstrar");  // design "Mostrar"
    EXPECT_EQ(board.Text("sGroupBoxM11"), " Administracion de Marcadores");
    EXPECT_EQ(board.Get("sComboBoxM1").items,
              (std::vector<std::string>{"Normal", "Satelite", "Hybrido", "Terreno"}));
    EXPECT_EQ(board.Text("sComboBoxM1"), "tipo...");
}

// The map tab, as the window shows it after FormCreate in a single language: no control may
// show its component name, the captions the original program left untranslated included.
class MapTabCaptionsTest : public test::WindowTest {};

TEST_F(MapTabCaptionsTest, NoElementShowsItsOwnName) {
    // The map tab's elements run in the inventory from its browser to the speed page.
    std::vector<std::string> mapTab;
    bool inside = false;
    for (const ElementDecl& e : MainWindowElements()) {
        if (std::string(e.name) == "WebBrowserM") inside = true;
        if (std::string(e.name) == "sLabelS3") break;
        if (inside) mapTab.push_back(e.name);
    }
    ASSERT_GT(mapTab.size(), 90u);
    ASSERT_EQ(mapTab.back(), "sLabelME5");
    // Written by a selection in the event list, and hidden with its group until then.
    const std::set<std::string> writtenWhenShown = {"sLabelME5"};

    struct Case {
        const char* config;
        const char* geofenceBox;  // sGroupBoxM7
        const char* coordinates;  // sGroupBoxM2, no step wrote it in any language
        const char* lastMapType;  // sComboBoxM1 item 3
    };
    const Case cases[] = {
        {"[lang]\nes=1\nen=0\nfr=0\n", " Doble Clic en el Mapa ", " Posicion del Raton ",
         "Terreno"},
        {"[lang]\nes=0\nen=1\nfr=0\n", " Double Click on the Map ", " Mouse Position ",
         "Terrain"},
        {"[lang]\nes=0\nen=0\nfr=1\n", " Double clic sur la carte ",
         " Position de la souris ", "Relief"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        const Board& board = Window(c.config).board();
        for (const std::string& name : mapTab) {
            if (!writtenWhenShown.count(name)) {
                EXPECT_NE(board.Text(name), name);
            }
        }
        EXPECT_EQ(board.Text("sGroupBoxM7"), c.geofenceBox);
        EXPECT_EQ(board.Text("sGroupBoxM2"), c.coordinates);
        const Element& types = board.Get("sComboBoxM1");
        ASSERT_EQ(types.items.size(), 4u);
        EXPECT_EQ(types.items[3], c.lastMapType);
    }
}

TEST_F(FrameTextsTest, VersionLabelFollowsTheVehicleType) {
    SetLanguages(true, false, false);
    EXPECT_EQ(CreatedMainWindow(0).Text("sLabelType"), "Version para tractos");
    EXPECT_EQ(CreatedMainWindow(1).Text("sLabelType"), "Version para Maquinaria");
    EXPECT_EQ(CreatedMainWindow(-1).Text("sLabelType"), "Version para Maquinaria");
    SetLanguages(false, true, false);
    EXPECT_EQ(CreatedMainWindow(2).Text("sLabelType"), "Caterpilar Version");
}

TEST_F(FrameTextsTest, UpdateMenuCaption) {
    struct Case {
        bool es, en, fr;
        void (*step)(Board&, Lang);
        const char* expected;
    };
    const Case cases[] = {
        {true, false, false, ShowUpdateAvailable, "¡Nueva Actualizacion Disponible!"},
        {false, true, false, ShowUpdateAvailable, "¡A New Update Aviable!"},
        {false, false, true, ShowUpdateAvailable, "¡Nouvelle Version Disponible!"},
        {true, false, false, ShowUpToDate, "¡El programa esta Actualizado!"},
        {true, true, false, ShowUpToDate, "¡The Software is Up to Date!"},
        {false, false, true, ShowUpToDate, "¡Le Programme est actualisé!"},
        {false, false, false, ShowUpdateAvailable, "Update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        SetLanguages(c.es, c.en, c.fr);
        Board board = CreatedMainWindow();
        RunFrameStep(ini, board, c.step);
        EXPECT_EQ(board.Text("menu_u"), c.expected);
    }
}

TEST_F(FrameTextsTest, OptionsDialogShownTwiceOffersTwoVehicleTypes) {
    SetLanguages(false, true, false);
    Board board;
    DeclareOptionsWindowElements(board);
    RunFrameStep(ini, board, ApplyOptionsTexts);
    board.SetItemIndex("sComboBox1", 1);  // the user's pick, not kept by the next showing
    RunFrameStep(ini, board, ApplyOptionsTexts);
    const Element& combo = board.Get("sComboBox1");
    EXPECT_EQ(combo.items, (std::vector<std::string>{"Truck", "Caterpilar"}));
    EXPECT_EQ(combo.itemIndex, -1);
    EXPECT_EQ(combo.text, " Choose...");
    EXPECT_EQ(board.Text("FormOp"), "Options");
    // The map group, Spanish only in the catalogue, has captions of its own.
    EXPECT_EQ(board.Text("sGroupBox3"), " Map ");
    EXPECT_EQ(board.Text("sCheckBox1"), "Voltage sensor");

    // Two variants in a row replace the list rather than add to it.
    SetLanguages(true, false, true);
    RunFrameStep(ini, board, ApplyOptionsTexts);
    EXPECT_EQ(board.Get("sComboBox1").items,
              (std::vector<std::string>{"Camion", "Véhicule de chantier"}));
    EXPECT_EQ(board.Text("sLabel3"), "Centre de la carte :");
    EXPECT_EQ(board.Text("sLabel1"), "Litres minimum pour détecter un plein de carburant");
}

TEST_F(FrameTextsTest, DropWindowTextsReachTheChartModel) {
    SetLanguages(false, false, true);
    Board board;
    DeclareDropWindowElements(board);
    RunFrameStep(ini, board, ApplyDropWindowTexts);
    EXPECT_EQ(board.Text("FormDis"), "Analyse de la surconsommation de carburant");
    EXPECT_EQ(board.Text("sLabel1"), "Sélectionner l'événement");

    Chart chart;
    chart.name = "ChartD";
    for (const char* s : {"SeriesDt1", "SeriesDt2", "SeriesDt3", "SeriesDtt"}) chart.Get(s);
    chart.Get("Other").title = "keep";
    CopyChartTexts(board, chart);
    EXPECT_EQ(chart.leftAxisTitle, "litres");
    EXPECT_EQ(chart.bottomAxisTitle, "temps");
    EXPECT_EQ(chart.Get("SeriesDt1").title, "Réservoir 1");
    EXPECT_EQ(chart.Get("SeriesDtt").title, "Total Réservoirs");
    EXPECT_EQ(chart.Get("Other").title, "keep");

    SetLanguages(false, false, false);
    Board untouched;
    DeclareDropWindowElements(untouched);
    RunFrameStep(ini, untouched, ApplyDropWindowTexts);
    EXPECT_EQ(untouched.Text("ChartD.BottomAxis"), "Tiempo: 1 hora");
    EXPECT_EQ(untouched.Text("SeriesDt2"), "Tanque 2");
}

TEST(FrameTextCatalogue, ExactTexts) {
    struct Spot {
        std::span<const FrameText> rows;
        const char* name;
        Lang lang;
        const char* expected;
    };
    const Spot spots[] = {
        {MenuTexts(), "menu_t", Lang::es, "Herramientas"},
        {MenuTexts(), "menu_t", Lang::en, "Tools"},
        {MenuTexts(), "menu_t", Lang::fr, "Outils"},
        {MenuTexts(), "menu_es", Lang::es, "Espa\xC3\xB1ol"},
        {MenuTexts(), "menu_fr", Lang::fr, "Fran\xC3\xA7" "ais"},
        {MenuTexts(), "menu_l", Lang::fr, "Languages"},
        {MenuTexts(), "sButtonFgr", Lang::fr, "Seleccionner un fichier ..."},
        {PageCaptionTexts(), "sTabSheet9", Lang::fr, "Ev\xC3\xA9n\xC3\xA9ments"},
        {PageCaptionTexts(), "sTabSheet11", Lang::en, "Caterpilar"},
        {PageCaptionTexts(), "sTabSheet17", Lang::fr, "Resumé"},
        {PageCaptionTexts(), "sTabSheet1", Lang::fr, "Début"},
        {GraphTexts(), "sLabelT2", Lang::fr, "Total réservoir = Moteur Allumé"},
        {MapPageTexts(), "sGroupBoxM6", Lang::es, " Veloiodad de la Animacion "},
        {OptionsTexts(), "sGroupBox1", Lang::fr, " Changer la sensibilité "},
        {OptionsTexts(), "sLabel2", Lang::en, "Minimum litrers to detect a fuel milking"},
        {OptionsTexts(), "sComboBox1", Lang::es, " Elejir..."},
        {DropWindowTexts(), "sGroupBox1", Lang::fr, " Surconsommation"},
        {DropWindowTexts(), "SeriesDtt", Lang::en, "Total Tanks"},
    };
    for (const Spot& s : spots) {
        const FrameText* row = nullptr;
        for (const FrameText& r : s.rows)
            if (std::string(r.name) == s.name) row = &r;
        ASSERT_NE(row, nullptr) << s.name;
        ASSERT_NE(Text(s.lang, row->text), nullptr) << s.name;
        EXPECT_EQ(std::string(Text(s.lang, row->text)), s.expected) << s.name;
    }
    EXPECT_STREQ(Text(Lang::fr, Msg::options_thresholds_too_low),
                 "Niveau trop bas! Il doit être supérieur à 40 litres");
    EXPECT_STREQ(Text(Lang::es, Msg::options_restart),
                 "Para validar los cambios, el programa se reiniciara");
}

// Every row has Spanish; English and French are missing together and only where the
// catalogue has no words for them.
TEST(FrameTextCatalogue, CoverageOfTheVariants) {
    std::set<std::string> spanishOnly;
    for (const auto& texts : {MenuTexts(), PageCaptionTexts(), GraphTexts(), MapPageTexts(),
                              OptionsTexts(), DropWindowTexts()}) {
        std::set<std::string> names;
        for (const FrameText& row : texts) {
            EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
            ASSERT_NE(Text(Lang::es, row.text), nullptr) << row.name;
            EXPECT_NE(std::string(Text(Lang::es, row.text)), "") << row.name;
            EXPECT_EQ(Text(Lang::en, row.text) == nullptr, Text(Lang::fr, row.text) == nullptr)
                << row.name;
            if (!Text(Lang::en, row.text)) spanishOnly.insert(row.name);
        }
    }
    EXPECT_EQ(spanishOnly, std::set<std::string>{"sButtonCZ"});
    for (const auto& items : {VehicleTypeItems(), MapTypeItems()})
        for (Msg item : items)
            for (Lang l : kAllLangs) EXPECT_NE(Text(l, item), nullptr);
    EXPECT_EQ(VehicleTypeItems().size(), 2u);
    EXPECT_STREQ(Text(Lang::es, VehicleTypeItems()[0]), "Tractos");
    EXPECT_STREQ(Text(Lang::es, VehicleTypeItems()[1]), "Maquinaria");
}

// A catalogue row names an element its window declares, with the same design caption; so a
// language that does not write it leaves what the form shows.
TEST(FrameTextCatalogue, RowsMatchTheWindowInventories) {
    struct Window {
        void (*declare)(Board&);
        std::vector<std::span<const FrameText>> catalogues;
    };
    const Window windows[] = {
        {DeclareMainWindowElements, {MenuTexts(), PageCaptionTexts(), GraphTexts(), MapPageTexts()}},
        {DeclareOptionsWindowElements, {OptionsTexts()}},
        {DeclareDropWindowElements, {DropWindowTexts()}},
    };
    for (const Window& w : windows) {
        Board board;
        w.declare(board);
        for (const auto& texts : w.catalogues)
            for (const FrameText& row : texts) {
                EXPECT_TRUE(board.Has(row.name)) << row.name;
                EXPECT_EQ(board.Text(row.name), row.design) << row.name;
            }
    }
    Board main;
    DeclareMainWindowElements(main);
    EXPECT_TRUE(main.Has("sLabelType"));
    EXPECT_TRUE(main.Has("menu_u"));
    EXPECT_EQ(main.Text("menu_u"), "Update");
}

TEST_F(FrameTextsTest, LanguageMenuWritesTheChoice) {
    struct Case {
        Lang chosen;
        const char* item;
        const char* message;
    };
    const Case cases[] = {
        {Lang::es, "menu_es", "Para validar los cambios de idiomas, el programa se reiniciara"},
        {Lang::en, "menu_en", "To validate the language change the application will restart"},
        {Lang::fr, "menu_fr",
         "Pour valider les changements de langues, l'application va redémarrer"},
    };
    ini.WriteInteger("vehi", "type", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SetLanguages(true, true, true);  // whatever was active before
        LanguageChoice choice = LanguageMenuChoice(c.chosen);
        EXPECT_STREQ(choice.checkedItem, c.item);
        EXPECT_STREQ(choice.message, c.message);
        EXPECT_STREQ(choice.menuItems[static_cast<int>(c.chosen)], c.item);
        WriteLanguageChoice(ini, choice);
        EXPECT_EQ(ActiveLanguages(ini), std::vector<Lang>{c.chosen});
        EXPECT_EQ(ini.ReadString("lang", LangCode(c.chosen), ""), "1");
        EXPECT_EQ(ini.ReadInteger("vehi", "type", 0), 1);

        Board board;
        DeclareMainWindowElements(board);
        SetLanguageMenuChecks(board, c.chosen);
        for (const char* item : {"menu_es", "menu_en", "menu_fr"})
            EXPECT_EQ(board.Get(item).checked, std::string(item) == c.item) << item;
    }
    // Choosing the language already active still holds it.
    WriteLanguageChoice(ini, LanguageMenuChoice(Lang::fr));
    EXPECT_EQ(ActiveLanguages(ini), std::vector<Lang>{Lang::fr});
}

}  // namespace
}  // namespace talvero
