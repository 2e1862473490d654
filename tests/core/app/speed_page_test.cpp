/*
 * Tests the speed page against a small analysed record list: each test builds a window from a
 * language config, fills the window data with records, runs the analysis and makes a fresh page,
 * then drives it through RunStage and its edit, button and list handlers. Results are read back
 * from the shared board and chart models. RunStage writes the texts and the speed-band pie. The
 * filter handlers list the records strictly above a typed threshold. Selecting a hit sets the
 * gauge and writes an HTML map page under the data root when the record has a fix.
 */
#include "app/speed_page_model.h"

#include <gtest/gtest.h>

#include <memory>

#include "../analysis/record_builder.h"
#include "../pages/page_expect.h"
#include "pages/speed_page.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using test::LangConfig;
using test::ExpectTexts;
using test::LangName;
using test::Rec;
using test::Texts;

// Passed as the position of the record without a fix; the filter lists it with GPS:0,0 and
// selecting it hides the map.
constexpr const char* kNoFix = "0000.000,N,00000.000,W";
// Spaces between the speed and the GPS text of each filter line; the expected lines are built with
// it.
const std::string kGap(25, ' ');

// Records at 80.0, 80.2, 120.0, 54.0 km/h (0 when knots are 0), the third without a fix.
RecordList FastList() {
    // Speeds are given in knots; at 1.852 km/h per knot, 43.2 gives 80.0 and 26.9 gives the 49.8
    // that the slow-list test expects.
    return {Rec(1, 100, "000100000000", "43.2"), Rec(2, 100, "000100000000", "43.3"),
            Rec(3, 100, "000100000000", "64.8", kNoFix), Rec(4, 100, "000100000000", "29.2"),
            Rec(5, 100, "000100000000", "0.0")};
}

// Each call to Page builds a new window, context and page, so state left by one loop iteration
// does not reach the next.
class SpeedPageTest : public test::WindowTest {
protected:
    // The page over `list`, with the result of a run over it.
    SpeedPage& Page(const std::string& config, const RecordList& list) {
        // The window is created before the context because the context holds references to its
        // board, charts and ini.
        MainWindowModel& m = Window(config);
        data_.file.table = testing::TableOf(list);
        // Default analysis settings are used, so only the records decide the speeds the page
        // shows.
        data_.result = Analyse(data_.Records(), AnalysisSettings{});
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{m.board(), m.charts(), data_, m.ini(), desktop_, env_});
        // The page keeps a reference to *ctx_, so ctx_ must stay alive while page_ is used.
        page_ = std::make_unique<SpeedPage>(*ctx_);
        return *page_;
    }
    Board& board() { return model_->board(); }
    // Find's result is dereferenced without a check, so the band series must exist when this is
    // called.
    const Series& Pie() {
        return *model_->charts().Get(ui::kSpeedBandChart).Find(ui::kSpeedBandSeries);
    }

    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
    std::unique_ptr<SpeedPage> page_;
};

// With only one language set, RunStage writes every label, the gauge caption, the chart title and
// the slice labels in that language.
TEST_F(SpeedPageTest, RunStageWritesTheTextsInEachLanguage) {
    const struct {
        Lang lang;
        Texts texts;
        std::vector<std::string> slices;
    } cases[] = {
        {Lang::es,
         {{ui::kSpeedFilterGroup, " Filtros "},
          {ui::kSpeedMaxLabel, "Velocidad mas alta detectada: 120 km/h"},
          {ui::kSpeedLimitCaptionLabel, "Con velocidades mas de (en km/h): "},
          {ui::kSpeedApplyFilterButton, "Aplicar"},
          {ui::kSpeedFilterStatusLabel, "Ningun filtro fue aplicado:"},
          {ui::kSpeedHitGauge, "Velocidad\r\n   km/h"},
          {ui::kSpeedBandChartTitle, "Velocidades de mas de 50 km/h"}},
         {"Entre 50 y 60 km/h", "Entre 80 y 90 km/h", "Mas de 120 km/h"}},
        {Lang::en,
         {{ui::kSpeedFilterGroup, " Filters "},
          {ui::kSpeedMaxLabel, "Highest speed detected: 120 km/h"},
          {ui::kSpeedLimitCaptionLabel, "With speeds higher than (in km/h): "},
          {ui::kSpeedApplyFilterButton, "Apply"},
          {ui::kSpeedFilterStatusLabel, "No filter was applied:"},
          {ui::kSpeedHitGauge, "Speed\r\n   km/h"},
          {ui::kSpeedBandChartTitle, "Speeds above 50 Km/h"}},
         {"Between 50 and 60 km/h", "Between 80 and 90 km/h", "More than 120 km/h"}},
        {Lang::fr,
         {{ui::kSpeedFilterGroup, " Filtres "},
          {ui::kSpeedMaxLabel, "Vitesse maxi détectée: 120 km/h"},
          {ui::kSpeedLimitCaptionLabel, "Avec une vitesse supérieure à (en km/h): "},
          {ui::kSpeedApplyFilterButton, "Appliquer"},
          {ui::kSpeedFilterStatusLabel, "Aucun filtre n'été appliqué:"},
          {ui::kSpeedHitGauge, "Vitesse\r\n   km/h"},
          {ui::kSpeedBandChartTitle, "Vitesses de plus de 50 km/h"}},
         {"Entre 50 et 60 km/h", "Entre 80 et 90 km/h", "Plus de 120 km/h"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LangName(c.lang));
        SpeedPage& page = Page(LangConfig(c.lang), FastList());
        page.RunStage();
        ExpectTexts(board(), c.texts, c.lang);
        // The chart title must equal the board's title text, so both come from the same
        // translation.
        EXPECT_EQ(model_->charts().Get(ui::kSpeedBandChart).title,
                  c.texts.at(ui::kSpeedBandChartTitle));
        const Series& pie = Pie();
        // Three slices: the records at 80.0 and 80.2 share the 80 to 90 band, and the 0 km/h
        // record is not counted because the chart only covers speeds above 50.
        ASSERT_EQ(pie.points.size(), c.slices.size());
        for (size_t i = 0; i < c.slices.size(); ++i) EXPECT_EQ(pie.Label(i), c.slices[i]);
        // Sized by record counts: one at 54, two at 80.x, one at 120.
        EXPECT_EQ(pie.points[0].y, 1);
        EXPECT_EQ(pie.points[1].y, 2);
        EXPECT_EQ(pie.points[2].y, 1);
    }
}

// The filter is applied and a hit is selected first, so the map is visible; RunStage must then put
// every filter control back to its starting state.
TEST_F(SpeedPageTest, RunStageResetsTheFilterAndSavesThePie) {
    SpeedPage& page = Page(LangConfig(Lang::es), FastList());
    board().SetText(ui::kSpeedLimitEdit, "80");
    page.sEditS1Change();
    page.sButtonS1Click();
    page.sListBoxS1Click(0);
    ASSERT_TRUE(board().Visible(ui::kSpeedHitMap));

    page.RunStage();
    EXPECT_EQ(board().Text(ui::kSpeedLimitEdit), "");
    EXPECT_FALSE(board().Enabled(ui::kSpeedApplyFilterButton));
    EXPECT_TRUE(board().Get(ui::kSpeedHitsList).items.empty());
    EXPECT_FALSE(board().Visible(ui::kSpeedHitGauge));
    EXPECT_FALSE(board().Visible(ui::kSpeedHitMap));
    // The status returns to the no-filter text of the active language, here Spanish.
    EXPECT_EQ(board().Text(ui::kSpeedFilterStatusLabel), "Ningun filtro fue aplicado:");
}

// A single record at 26.9 knots, which is 49.8 km/h, is under the 50 km/h floor of the chart, so
// no slices are drawn, yet the label still reports it as the highest speed.
TEST_F(SpeedPageTest, SlowListGivesAnEmptyPie) {
    SpeedPage& page = Page(LangConfig(Lang::es), {Rec(1, 100, "000100000000", "26.9")});
    page.RunStage();
    EXPECT_TRUE(Pie().points.empty());
    EXPECT_EQ(board().Text(ui::kSpeedMaxLabel), "Velocidad mas alta detectada: 49.8 km/h");
}

// With Spanish and English both set, the pie labels and the max label come out in English only, so
// the pie holds three slices and not one set per language.
TEST_F(SpeedPageTest, SeveralLanguagesDrawThePieOnceInTheLastOne) {
    SpeedPage& page = Page("[lang]\nes=1\nen=1\nfr=0\n", FastList());
    page.RunStage();
    ASSERT_EQ(Pie().points.size(), 3u);
    EXPECT_EQ(Pie().Label(0), "Between 50 and 60 km/h");
    EXPECT_EQ(board().Text(ui::kSpeedMaxLabel), "Highest speed detected: 120 km/h");
}

// The apply button follows the edit's text: any text, even a decimal, enables it, and an empty
// edit disables it again.
TEST_F(SpeedPageTest, EditEnablesTheButtonOnlyWithText) {
    SpeedPage& page = Page(LangConfig(Lang::es), FastList());
    page.ClearSpeedFilter();
    EXPECT_FALSE(board().Enabled(ui::kSpeedApplyFilterButton));
    board().SetText(ui::kSpeedLimitEdit, "80.5");
    page.sEditS1Change();
    EXPECT_TRUE(board().Enabled(ui::kSpeedApplyFilterButton));
    board().SetText(ui::kSpeedLimitEdit, "");
    page.sEditS1Change();
    EXPECT_FALSE(board().Enabled(ui::kSpeedApplyFilterButton));
}

// With a threshold of 80, the record at 80.0 is left out and 80.2 and 120 are listed, so the
// comparison is strict. The no-fix record is still listed, with GPS:0,0.
TEST_F(SpeedPageTest, FilterListsRecordsStrictlyAbove) {
    const struct {
        Lang lang;
        std::string word;
        std::string status;
    } cases[] = {
        {Lang::es, "  Velocidad: ", "Se encontro 2 registros con velocidades superior a 80 km/h"},
        {Lang::en, "  Speed: ", "Detected 2 logs with speeds above 80 km/h"},
        {Lang::fr, "  Vitesse: ", "Il y a  2 registres avec des vitesses supérieures à 80 km/h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LangName(c.lang));
        SpeedPage& page = Page(LangConfig(c.lang), FastList());
        board().SetText(ui::kSpeedLimitEdit, "80");
        page.sButtonS1Click();
        const std::vector<std::string> expected = {
            "15/03/2012 08:01" + c.word + "80.2 km/h" + kGap + "GPS:19.4326,-99.125",
            "15/03/2012 08:03" + c.word + "120 km/h" + kGap + "GPS:0,0"};
        EXPECT_EQ(board().Get(ui::kSpeedHitsList).items, expected);
        // After filtering nothing is selected, so the gauge and map stay as they were until a
        // click.
        EXPECT_EQ(board().Get(ui::kSpeedHitsList).itemIndex, -1);
        EXPECT_EQ(board().Text(ui::kSpeedFilterStatusLabel), c.status);
    }
}

// A threshold equal to the top speed, 120.0, finds nothing. The status repeats the threshold as it
// was typed, with its decimal.
TEST_F(SpeedPageTest, FilterWithoutHitsSaysSoAndKeepsTheTypedText) {
    const struct {
        Lang lang;
        std::string status;
    } cases[] = {
        {Lang::es, "No se encontro registros con velocidades superior a 120.0 km/h"},
        {Lang::en, "There is no log with speeds above 120.0 km/h"},
        {Lang::fr, "Il n'y a aucun registre avec des vitesses supéieures à 120.0 km/h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LangName(c.lang));
        SpeedPage& page = Page(LangConfig(c.lang), FastList());
        board().SetText(ui::kSpeedLimitEdit, "120.0");
        page.sButtonS1Click();
        EXPECT_TRUE(board().Get(ui::kSpeedHitsList).items.empty());
        EXPECT_EQ(board().Text(ui::kSpeedFilterStatusLabel), c.status);
    }
}

// 80.1 still lets 80.2 and 120 through; 80.2 leaves only 120, because a speed equal to the
// threshold is not above it.
TEST_F(SpeedPageTest, DecimalThresholdIsAccepted) {
    SpeedPage& page = Page(LangConfig(Lang::es), FastList());
    board().SetText(ui::kSpeedLimitEdit, "80.1");
    page.sButtonS1Click();
    EXPECT_EQ(board().Get(ui::kSpeedHitsList).items.size(), 2u);
    board().SetText(ui::kSpeedLimitEdit, "80.2");
    page.sButtonS1Click();
    EXPECT_EQ(board().Get(ui::kSpeedHitsList).items.size(), 1u);
}

// The configs select Spanish only, Spanish with English, and French only; as in the pie test,
// English wins when both are set.
TEST_F(SpeedPageTest, ThresholdThatIsNoNumberShowsAMessage) {
    const struct {
        const char* config;
        std::string message;
    } cases[] = {
        {"[lang]\nes=1\nen=0\nfr=0\n",
         "Filtro de velocidad: \"8O\" no es una velocidad en km/h. Escriba un número como 80 o 80.5."},
        {"[lang]\nes=1\nen=1\nfr=0\n",
         "Speed filter: \"8O\" is not a speed in km/h. Type a number such as 80 or 80.5."},
        {"[lang]\nes=0\nen=0\nfr=1\n",
         "Filtre de vitesse : \"8O\" n'est pas une vitesse en km/h. Tapez un nombre comme 80 ou 80.5."},
    };
    for (const auto& c : cases) {
        // A valid filter at 80 runs first so there is a status to compare against after the bad
        // input.
        SpeedPage& page = Page(c.config, FastList());
        board().SetText(ui::kSpeedLimitEdit, "80");
        page.sButtonS1Click();
        const std::string status = board().Text(ui::kSpeedFilterStatusLabel);
        desktop_.messages.clear();

        // The letter O in place of a zero makes the text unreadable as a number.
        board().SetText(ui::kSpeedLimitEdit, "8O");
        page.sButtonS1Click();
        // The hits list is empty after the rejected input, while the status keeps the earlier text
        // and one message box carries the error.
        EXPECT_TRUE(board().Get(ui::kSpeedHitsList).items.empty());
        EXPECT_EQ(board().Text(ui::kSpeedFilterStatusLabel), status);
        ASSERT_EQ(desktop_.messages.size(), 1u);
        EXPECT_EQ(desktop_.messages[0], c.message);
    }
}

// Selecting the first hit, 80.2 km/h with a fix, puts that speed on the gauge and writes
// maps/speed.html under the test root. The map control is shown with that file's path as its text.
TEST_F(SpeedPageTest, SelectionSetsTheDialAndShowsTheMap) {
    SpeedPage& page = Page(LangConfig(Lang::es), FastList());
    board().SetText(ui::kSpeedLimitEdit, "80");
    page.sButtonS1Click();

    page.sListBoxS1Click(0);
    EXPECT_EQ(board().Get(ui::kSpeedHitsList).itemIndex, 0);
    EXPECT_TRUE(board().Visible(ui::kSpeedHitGauge));
    EXPECT_DOUBLE_EQ(board().Get(ui::kSpeedHitGauge).value, 80.2);
    const auto page_file = root_ / "maps" / "speed.html";
    ASSERT_TRUE(std::filesystem::exists(page_file));
    EXPECT_TRUE(board().Visible(ui::kSpeedHitMap));
    EXPECT_EQ(board().Text(ui::kSpeedHitMap), page_file.string());
}

// The second hit is the 120 km/h record without a fix; the gauge still takes its speed, the map is
// hidden, and the page written for the first hit is left on disk.
TEST_F(SpeedPageTest, SelectionWithoutFixHidesTheMapAndStillSetsTheDial) {
    SpeedPage& page = Page(LangConfig(Lang::es), FastList());
    board().SetText(ui::kSpeedLimitEdit, "80");
    page.sButtonS1Click();
    page.sListBoxS1Click(0);
    page.sListBoxS1Click(1);
    EXPECT_TRUE(board().Visible(ui::kSpeedHitGauge));
    EXPECT_DOUBLE_EQ(board().Get(ui::kSpeedHitGauge).value, 120);
    EXPECT_FALSE(board().Visible(ui::kSpeedHitMap));
    EXPECT_TRUE(std::filesystem::exists(root_ / "maps" / "speed.html"));
}

// There are two hits, so -1 and 2 both fall outside the list; neither shows the gauge or changes
// the selection.
TEST_F(SpeedPageTest, SelectionOutsideTheListDoesNothing) {
    SpeedPage& page = Page(LangConfig(Lang::es), FastList());
    page.ClearSpeedFilter();
    board().SetText(ui::kSpeedLimitEdit, "80");
    page.sButtonS1Click();
    for (int index : {-1, 2}) {
        page.sListBoxS1Click(index);
        EXPECT_FALSE(board().Visible(ui::kSpeedHitGauge)) << index;
        EXPECT_EQ(board().Get(ui::kSpeedHitsList).itemIndex, -1) << index;
    }
}

}  // namespace
}  // namespace talvero
