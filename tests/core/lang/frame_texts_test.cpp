// The frame texts under the language rule, on the Boards of the main window, the options
// dialog and the drop-event window; the catalogues checked against the window inventories.
#include "lang/frame_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../app/window_fixture.h"
#include "../element_print.h"
#include "../settings/ini_test_folder.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "pages/frame_steps.h"
#include "pages/icon_images.h"
#include "settings/ini_file.h"

namespace talvero {
namespace {

using test::IniTestFolder;

// Each test gets its own folder holding config.ini. SetLanguages sets the three language flags,
// and CreatedMainWindow rebuilds the main window from them, so every case reads only what it wrote
// itself.
class FrameTextsTest : public ::testing::Test {
protected:
    IniTestFolder folder;
    // Members are initialised in declaration order, and this initialiser reads folder, so folder
    // must stay declared above ini.
    IniFile ini{folder / "config.ini"};

    // All three keys are written in one Update batch on every call. Each call therefore replaces
    // the whole language state instead of adding to it, and the tests that switch languages
    // part-way through depend on that.
    void SetLanguages(bool es, bool en, bool fr) {
        ini.Update([&](IniFile::Batch& b) {
            b.WriteBool("lang", "es", es);
            b.WriteBool("lang", "en", en);
            b.WriteBool("lang", "fr", fr);
        });
    }

    // The main window as FormCreate leaves it after the three text steps.
    Board CreatedMainWindow(int vehicleType = 0) {
        // DeclareAll gives each element its design caption. TakeDirty then clears whatever that
        // declaration marked, so a later HasDirty reports only what the three steps below wrote;
        // the no-language test depends on this.
        Board board;
        board.DeclareAll();
        board.TakeDirty();
        // The steps run in a fixed order: menus, then page captions, then graph texts.
        // RunFrameStep reads the language flags from ini and hands each step the board and a Lang.
        RunFrameStep(ini, board, ApplyMenuTexts);
        // ApplyPageCaptions needs the vehicle type as a third argument. The lambda captures it so
        // the call fits the (Board&, Lang) form the other steps have.
        RunFrameStep(ini, board,
                     [&](Board& b, Lang l) { ApplyPageCaptions(b, l, vehicleType); });
        RunFrameStep(ini, board, ApplyGraphTexts);
        return board;
    }
};

// Each row gives one combination of language flags and what the main window must show after it.
// When several flags are set, the expected texts come from the last of es, en and fr. So es_en
// expects English, while es_fr and all expect French.
struct RuleCase {
    const char* label;
    bool es, en, fr;
    const char* menuT;       // three-language text: the last active variant wins
    const char* buttonCZ;    // the graph's details button
    const char* geofences;   // sTabSheet14 (design "Geolock")
    const char* version;     // sLabelType for a truck
    std::optional<ElementId> checkedMenu;  // none: no check mark written
    // Four entries when any language is active. Zero when none is: the design combo has no items,
    // and no step adds them.
    size_t mapTypes;         // sComboBoxM1 entries
};

// In the "none" row the design captions remain: "Tool" and "Geolock" for the menu and tab, and
// empty text for the button and the version label.
const RuleCase kRuleCases[] = {
    {"es", true, false, false, "Herramientas", "Detalles", "GeoCerca", "Version para tractos",
     ui::kSpanishMenu, 4},
    {"en", false, true, false, "Tools", "Details", "Geofences", "Truck Version", ui::kEnglishMenu,
     4},
    {"fr", false, false, true, "Outils", "D\xC3\xA9tails", "G\xC3\xA9ozones", "Version pour les Camions",
     ui::kFrenchMenu, 4},
    {"es_en", true, true, false, "Tools", "Details", "Geofences", "Truck Version",
     ui::kEnglishMenu, 4},
    {"es_fr", true, false, true, "Outils", "D\xC3\xA9tails", "G\xC3\xA9ozones",
     "Version pour les Camions", ui::kFrenchMenu, 4},
    {"all", true, true, true, "Outils", "D\xC3\xA9tails", "G\xC3\xA9ozones", "Version pour les Camions",
     ui::kFrenchMenu, 4},
    {"none", false, false, false, "Tool", "", "Geolock", "", std::nullopt, 0},
};

// Each iteration rewrites all three flags and builds a new board, so no case inherits texts or
// check marks from the one before.
TEST_F(FrameTextsTest, MainWindowFollowsTheLanguageRule) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.label);
        SetLanguages(c.es, c.en, c.fr);
        Board board = CreatedMainWindow();
        EXPECT_EQ(board.Text(ui::kToolsMenu), c.menuT);
        EXPECT_EQ(board.Text(ui::kGraphZoomDetailsButton), c.buttonCZ);
        EXPECT_EQ(board.Text(ui::kMapGeofencesTab), c.geofences);
        EXPECT_EQ(board.Text(ui::kVehicleVersionLabel), c.version);
        EXPECT_EQ(board.Get(ui::kMapTypeCombo).items.size(), c.mapTypes);
        // Comparing the optional with an item is false when it holds nothing. So the "none" row
        // expects all three language items unchecked, and every other row expects exactly the
        // winning language's item checked.
        for (ElementId item : {ui::kSpanishMenu, ui::kEnglishMenu, ui::kFrenchMenu})
            EXPECT_EQ(board.Get(item).checked, c.checkedMenu == item) << item;
    }
}

TEST_F(FrameTextsTest, NoActiveLanguageWritesNothingAndKeepsTheDesign) {
    SetLanguages(false, false, false);
    Board board = CreatedMainWindow();
    EXPECT_FALSE(board.HasDirty());
    // The loop runs over every row of the four main-window catalogues. Each must still show its
    // design caption, not just some spot checks.
    for (const auto& texts : {MenuTexts(), PageCaptionTexts(), GraphTexts(), MapPageTexts()})
        for (const FrameText& row : texts)
            EXPECT_EQ(board.Text(row.name), Declaration(row.name).design) << row.name;

    // A key missing from an existing section reads as false: still nothing.
    ini.DeleteKey("lang", "es");
    ini.DeleteKey("lang", "en");
    ini.DeleteKey("lang", "fr");
    // CreatedMainWindow builds a fresh Board, so this sees only what the run with the deleted keys
    // wrote.
    EXPECT_FALSE(CreatedMainWindow().HasDirty());
}

// English and Spanish together first, then Spanish alone. The second window is rebuilt from
// scratch, so any English caption still present would mean the Spanish step left it in place.
TEST_F(FrameTextsTest, EnglishOverSpanishWritesEnglishWords) {
    SetLanguages(true, true, false);
    Board board = CreatedMainWindow();
    EXPECT_EQ(board.Text(ui::kRefillsTab), "Refills");
    EXPECT_EQ(board.Text(ui::kGraphTotalSeries), "Total Tank");
    EXPECT_EQ(board.Text(ui::kGraphChartLitresAxis), "liters");
    // The map page has English words of its own, written over the Spanish ones.
    EXPECT_EQ(board.Text(ui::kMapShowOverlaysButton), "Show");
    EXPECT_EQ(board.Text(ui::kMapMarkerManagementGroup), " Marker Management ");
    EXPECT_EQ(board.Text(ui::kMapAnimationSpeedGauge), "Speed\r\n   km/h");
    EXPECT_EQ(board.Get(ui::kMapTypeCombo).items,
              (std::vector<std::string>{"Normal", "Satellite", "Hybrid", "Terrain"}));
    // The combo's own text is written as well. The design shows " tipo..." with a leading space,
    // and the Spanish run below expects "tipo..." without it.
    EXPECT_EQ(board.Text(ui::kMapTypeCombo), "type...");

    SetLanguages(true, false, false);
    board = CreatedMainWindow();
    EXPECT_EQ(board.Text(ui::kMapShowOverlaysButton), "Monstrar");  // design "Mostrar"
    EXPECT_EQ(board.Text(ui::kMapMarkerManagementGroup), " Administracion de Marcadores");
    EXPECT_EQ(board.Get(ui::kMapTypeCombo).items,
              (std::vector<std::string>{"Normal", "Satelite", "Hybrido", "Terreno"}));
    EXPECT_EQ(board.Text(ui::kMapTypeCombo), "tipo...");
}

// The map tab, as the window shows it after FormCreate in a single language: no control may
// show its component name, the captions the original program left untranslated included.
class MapTabCaptionsTest : public test::WindowTest {};

// The loop collects ids by inventory position. The flag is raised before the push, so the browser
// itself is included, and the loop breaks before the push, so the speed label is excluded.
TEST_F(MapTabCaptionsTest, NoElementShowsItsOwnName) {
    // The map tab's elements run in the inventory from its browser to the speed page.
    std::vector<ElementId> mapTab;
    bool inside = false;
    const auto inventory = Inventory(WindowKind::Main);
    for (size_t i = 0; i < inventory.size(); ++i) {
        // An element's id is its window plus its position in that window's inventory; the index is
        // narrowed to uint16_t.
        const ElementId id{WindowKind::Main, static_cast<uint16_t>(i)};
        if (id == ui::kInteractiveMap) inside = true;
        if (id == ui::kSpeedFilterStatusLabel) break;
        if (inside) mapTab.push_back(id);
    }
    // Both asserts pin the range. If the inventory is reordered, the test stops here instead of
    // quietly checking fewer elements.
    ASSERT_GT(mapTab.size(), 90u);
    ASSERT_EQ(mapTab.back(), ui::kVoltageEventPlaceLabel);
    // Written by a selection in the event list, and hidden with its group until then.
    const std::set<ElementId> writtenWhenShown = {ui::kVoltageEventPlaceLabel};

    // config is raw ini text for the WindowTest fixture. Each case enables exactly one language.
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
        for (ElementId id : mapTab) {
            // The place label is skipped because an event-list selection writes it, not
            // FormCreate.
            if (!writtenWhenShown.count(id)) {
                EXPECT_NE(board.Text(id), ElementName(id));
            }
        }
        EXPECT_EQ(board.Text(ui::kMapNewGeofenceGroup), c.geofenceBox);
        EXPECT_EQ(board.Text(ui::kMapMousePositionGroup), c.coordinates);
        const Element& types = board.Get(ui::kMapTypeCombo);
        // The size is asserted before items[3] is read, so a short list ends the case instead of
        // indexing past its end.
        ASSERT_EQ(types.items.size(), 4u);
        EXPECT_EQ(types.items[3], c.lastMapType);
    }
}

// In these cases type 0 gives the truck caption. Types 1, -1 and 2 give the machinery one.
TEST_F(FrameTextsTest, VersionLabelFollowsTheVehicleType) {
    SetLanguages(true, false, false);
    EXPECT_EQ(CreatedMainWindow(0).Text(ui::kVehicleVersionLabel), "Version para tractos");
    EXPECT_EQ(CreatedMainWindow(1).Text(ui::kVehicleVersionLabel), "Version para Maquinaria");
    EXPECT_EQ(CreatedMainWindow(-1).Text(ui::kVehicleVersionLabel), "Version para Maquinaria");
    SetLanguages(false, true, false);
    EXPECT_EQ(CreatedMainWindow(2).Text(ui::kVehicleVersionLabel), "Caterpilar Version");
}

// The update step runs after the three creation steps, as a separate RunFrameStep call. With no
// language active, the menu keeps its design caption "Update".
TEST_F(FrameTextsTest, UpdateMenuCaption) {
    struct Case {
        bool es, en, fr;
        // The step has the same (Board&, Lang) signature that RunFrameStep is given elsewhere, so
        // the steps can be stored as plain function pointers.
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
        EXPECT_EQ(board.Text(ui::kUpdateMenu), c.expected);
    }
}

// The options dialog is filled twice on the same Board. The second fill must rebuild the
// vehicle-type combo, not append to it or keep the earlier choice.
TEST_F(FrameTextsTest, OptionsDialogShownTwiceOffersTwoVehicleTypes) {
    SetLanguages(false, true, false);
    Board board{WindowKind::Options};
    board.DeclareAll();
    RunFrameStep(ini, board, ApplyOptionsTexts);
    // Item 1 is chosen between the two runs. After the second run the index is back to -1 and the
    // prompt text is restored.
    board.SetItemIndex(ui::options::kVehicleTypeCombo,
                       1);  // the user's pick, not kept by the next showing
    RunFrameStep(ini, board, ApplyOptionsTexts);
    const Element& combo = board.Get(ui::options::kVehicleTypeCombo);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"Truck", "Caterpilar"}));
    EXPECT_EQ(combo.itemIndex, -1);
    EXPECT_EQ(combo.text, " Choose...");
    EXPECT_EQ(board.Text(ui::options::kOptionsWindow), "Options");
    // The map group, Spanish only in the catalogue, has captions of its own.
    EXPECT_EQ(board.Text(ui::options::kMapSettingsGroup), " Map ");
    EXPECT_EQ(board.Text(ui::options::kVoltageSensorCheck), "Voltage sensor");

    // Two variants in a row replace the list rather than add to it.
    SetLanguages(true, false, true);
    // With Spanish and French both active, French wins for the captions. The vehicle-type list
    // still has exactly two entries.
    RunFrameStep(ini, board, ApplyOptionsTexts);
    EXPECT_EQ(board.Get(ui::options::kVehicleTypeCombo).items,
              (std::vector<std::string>{"Camion", "Véhicule de chantier"}));
    EXPECT_EQ(board.Text(ui::options::kMapCentreCaptionLabel), "Centre de la carte :");
    EXPECT_EQ(board.Text(ui::options::kRefillMinimumCaptionLabel),
              "Litres minimum pour détecter un plein de carburant");
}

// French texts are written to the drop window's board. CopyChartTexts then carries the axis and
// series titles over to a Chart model.
TEST_F(FrameTextsTest, DropWindowTextsReachTheChartModel) {
    SetLanguages(false, false, true);
    Board board{WindowKind::Drop};
    board.DeclareAll();
    RunFrameStep(ini, board, ApplyDropWindowTexts);
    EXPECT_EQ(board.Text(ui::drop::kDropWindow), "Analyse de la surconsommation de carburant");
    EXPECT_EQ(board.Text(ui::drop::kDropListCaptionLabel), "Sélectionner l'événement");

    // Get is called without using its result. This gives the chart an entry for each of the four
    // drop-window series before the copy.
    Chart chart;
    chart.id = ui::drop::kDropTankChart;
    chart.name = ElementName(ui::drop::kDropTankChart);
    for (ElementId s : {ui::drop::kDropTank1Series, ui::drop::kDropTank2Series,
                        ui::drop::kDropTank3Series, ui::drop::kDropTotalTankSeries})
        chart.Get(s);
    // A series of another window: no text of the drop window's board reaches it.
    const ElementId other = ui::kGraphTotalSeries;
    chart.Get(other).title = "keep";
    // Only entries for the drop board's series receive titles. The series from the main window
    // keeps "keep", and the axis titles come from the board as well.
    CopyChartTexts(board, chart);
    EXPECT_EQ(chart.leftAxisTitle, "litres");
    EXPECT_EQ(chart.bottomAxisTitle, "temps");
    EXPECT_EQ(chart.Get(ui::drop::kDropTank1Series).title, "Réservoir 1");
    EXPECT_EQ(chart.Get(ui::drop::kDropTotalTankSeries).title, "Total Réservoirs");
    EXPECT_EQ(chart.Get(other).title, "keep");

    // With no language active, a fresh drop board keeps its Spanish design texts.
    SetLanguages(false, false, false);
    Board untouched{WindowKind::Drop};
    untouched.DeclareAll();
    RunFrameStep(ini, untouched, ApplyDropWindowTexts);
    EXPECT_EQ(untouched.Text(ui::drop::kDropChartTimeAxis), "Tiempo: 1 hora");
    EXPECT_EQ(untouched.Text(ui::drop::kDropTank2Series), "Tanque 2");
}

// Each spot finds its row by a linear scan of one catalogue; a repeated name would leave the last
// match. The row is then looked up in one language.
TEST(FrameTextCatalogue, ExactTexts) {
    struct Spot {
        std::span<const FrameText> rows;
        ElementId name;
        Lang lang;
        const char* expected;
    };
    const Spot spots[] = {
        {MenuTexts(), ui::kToolsMenu, Lang::es, "Herramientas"},
        {MenuTexts(), ui::kToolsMenu, Lang::en, "Tools"},
        {MenuTexts(), ui::kToolsMenu, Lang::fr, "Outils"},
        {MenuTexts(), ui::kSpanishMenu, Lang::es, "Espa\xC3\xB1ol"},
        {MenuTexts(), ui::kFrenchMenu, Lang::fr,
         "Fran\xC3\xA7"
         "ais"},
        {MenuTexts(), ui::kLanguagesMenu, Lang::fr, "Languages"},
        {MenuTexts(), ui::kOpenFileButton, Lang::fr, "Seleccionner un fichier ..."},
        {PageCaptionTexts(), ui::kEventsTab, Lang::fr, "Ev\xC3\xA9n\xC3\xA9ments"},
        {PageCaptionTexts(), ui::kMachineryTab, Lang::en, "Caterpilar"},
        {PageCaptionTexts(), ui::kDiagSummaryTab, Lang::fr, "Resumé"},
        {PageCaptionTexts(), ui::kStartTab, Lang::fr, "Début"},
        {GraphTexts(), ui::kGraphEngineOnLegendLabel, Lang::fr, "Total réservoir = Moteur Allumé"},
        {MapPageTexts(), ui::kMapAnimationSpeedGroup, Lang::es, " Veloiodad de la Animacion "},
        {OptionsTexts(), ui::options::kSensitivityGroup, Lang::fr, " Changer la sensibilité "},
        {OptionsTexts(), ui::options::kDropMinimumCaptionLabel, Lang::en,
         "Minimum litrers to detect a fuel milking"},
        {OptionsTexts(), ui::options::kVehicleTypeCombo, Lang::es, " Elejir..."},
        {DropWindowTexts(), ui::drop::kDropGroup, Lang::fr, " Surconsommation"},
        {DropWindowTexts(), ui::drop::kDropTotalTankSeries, Lang::en, "Total Tanks"},
    };
    for (const Spot& s : spots) {
        const FrameText* row = nullptr;
        for (const FrameText& r : s.rows)
            if (r.name == s.name) row = &r;
        // Both asserts come before any dereference: a missing row or an absent text stops the spot
        // instead of building a std::string from a null pointer.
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
    // Names are checked for uniqueness within each catalogue only, since the set is rebuilt per
    // catalogue. Every row also needs non-empty Spanish, and English must be absent exactly when
    // French is.
    std::set<ElementId> spanishOnly;
    for (const auto& texts : {MenuTexts(), PageCaptionTexts(), GraphTexts(), MapPageTexts(),
                              OptionsTexts(), DropWindowTexts()}) {
        std::set<ElementId> names;
        for (const FrameText& row : texts) {
            EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
            ASSERT_NE(Text(Lang::es, row.text), nullptr) << row.name;
            EXPECT_NE(std::string(Text(Lang::es, row.text)), "") << row.name;
            EXPECT_EQ(Text(Lang::en, row.text) == nullptr, Text(Lang::fr, row.text) == nullptr)
                << row.name;
            if (!Text(Lang::en, row.text)) spanishOnly.insert(row.name);
        }
    }
    // An empty set means every row currently has words in all three languages.
    EXPECT_EQ(spanishOnly, std::set<ElementId>{});
    // The vehicle and map-type item lists feed the combos, so they need a text in every language
    // too.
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
    // Each window is paired with the catalogues whose rows must name its own elements.
    struct Window {
        WindowKind kind;
        std::vector<std::span<const FrameText>> catalogues;
    };
    const Window windows[] = {
        {WindowKind::Main, {MenuTexts(), PageCaptionTexts(), GraphTexts(), MapPageTexts()}},
        {WindowKind::Options, {OptionsTexts()}},
        {WindowKind::Drop, {DropWindowTexts()}},
    };
    for (const Window& w : windows) {
        Board board{w.kind};
        board.DeclareAll();
        for (const auto& texts : w.catalogues)
            for (const FrameText& row : texts) {
                // The window is compared before Has and Text are used. A row that names another
                // window's element fails here instead of being looked up on the wrong board.
                ASSERT_EQ(row.name.window, w.kind) << row.name;
                EXPECT_TRUE(board.Has(row.name)) << row.name;
                EXPECT_EQ(board.Text(row.name), Declaration(row.name).design) << row.name;
            }
    }
    // A default Board is the main window. Its update menu starts as "Update", the caption the
    // no-language case of UpdateMenuCaption expects.
    Board main;
    main.DeclareAll();
    EXPECT_TRUE(main.Has(ui::kVehicleVersionLabel));
    EXPECT_TRUE(main.Has(ui::kUpdateMenu));
    EXPECT_EQ(main.Text(ui::kUpdateMenu), "Update");
}

TEST_F(FrameTextsTest, LanguageMenuWritesTheChoice) {
    struct Case {
        Lang chosen;
        ElementId item;
        const char* message;
    };
    const Case cases[] = {
        {Lang::es, ui::kSpanishMenu,
         "Para validar los cambios de idiomas, el programa se reiniciara"},
        {Lang::en, ui::kEnglishMenu,
         "To validate the language change the application will restart"},
        {Lang::fr, ui::kFrenchMenu,
         "Pour valider les changements de langues, l'application va redémarrer"},
    };
    // The vehicle type is set once before the loop. The check after each write proves that writing
    // the language choice leaves other sections alone.
    ini.WriteInteger("vehi", "type", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(ElementName(c.item));
        // All three languages are switched on first, so the write must clear the two that were not
        // chosen.
        SetLanguages(true, true, true);  // whatever was active before
        LanguageChoice choice = LanguageMenuChoice(c.chosen);
        EXPECT_EQ(choice.checkedItem, c.item);
        EXPECT_STREQ(choice.message, c.message);
        // menuItems is indexed by the Lang value, in the same es, en, fr order the language codes
        // use.
        EXPECT_EQ(choice.menuItems[static_cast<int>(c.chosen)], c.item);
        WriteLanguageChoice(ini, choice);
        EXPECT_EQ(ActiveLanguages(ini), std::vector<Lang>{c.chosen});
        // The chosen language's key is stored as the string "1".
        EXPECT_EQ(ini.ReadString("lang", LangCode(c.chosen), ""), "1");
        EXPECT_EQ(ini.ReadInteger("vehi", "type", 0), 1);

        // The check marks are set on a freshly declared Board, so only the chosen item ends up
        // checked.
        Board board;
        board.DeclareAll();
        SetLanguageMenuChecks(board, c.chosen);
        for (ElementId item : {ui::kSpanishMenu, ui::kEnglishMenu, ui::kFrenchMenu})
            EXPECT_EQ(board.Get(item).checked, item == c.item) << item;
    }
    // Choosing the language already active still holds it.
    WriteLanguageChoice(ini, LanguageMenuChoice(Lang::fr));
    EXPECT_EQ(ActiveLanguages(ini), std::vector<Lang>{Lang::fr});
}

}  // namespace
}  // namespace talvero
