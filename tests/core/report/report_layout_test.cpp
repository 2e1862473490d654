/*
 * Tests LayOutReport, which turns a Board of label texts and ReportInputs into a ReportDocument
 * whose pages hold texts, boxes, images and plots placed in centimetres. Texts, Boxes and Images
 * split a page's item variants by type, keeping page order. LabelBoard fills each label with its
 * own element name so every printed line can be traced, and Expand turns Blocks into lines spaced
 * kL10 apart. Further tests cover the language choice read from an ini file, upper-casing, line
 * joining and image sizing.
 */
#include "report/report_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "settings/ini_file.h"

namespace talvero {
namespace {

// Derivation: 10 pt × 1.2 spacing = 12 pt, ÷ 72 = 0.1667 in, × 2.54 = 0.4233 cm per 10-pt line.
constexpr double kL10 = 10 * 1.2 / 72 * 2.54;  // 0.4233 cm

// A placed text reduced to what the layout tests compare; x, font family and colour are checked
// separately.
struct Line {
    double y;
    std::string text;
    double sizePt;
};

std::vector<Line> Texts(const ReportPage& page) {
    std::vector<Line> out;
    for (const ReportItem& item : page.items)
        if (const auto* t = std::get_if<ReportText>(&item)) out.push_back({t->y, t->text, t->font.sizePt});
    return out;
}
std::vector<ReportBox> Boxes(const ReportPage& page) {
    std::vector<ReportBox> out;
    for (const ReportItem& item : page.items)
        if (const auto* b = std::get_if<ReportBox>(&item)) out.push_back(*b);
    return out;
}
std::vector<ReportImage> Images(const ReportPage& page) {
    std::vector<ReportImage> out;
    for (const ReportItem& item : page.items)
        if (const auto* i = std::get_if<ReportImage>(&item)) out.push_back(*i);
    return out;
}

// Every label holds its own name, so each report line shows where it came from.
Board LabelBoard() {
    Board b;
    for (ElementId n : {ui::kReportSpanLabel,
                        ui::kReportDurationLabel,
                        ui::kMakeModelLabel,
                        ui::kModelYearLabel,
                        ui::kEcoNumberLabel,
                        ui::kLicencePlateLabel,
                        ui::kActiveTanksLabel,
                        ui::kTank1CapacityLabel,
                        ui::kTank2CapacityLabel,
                        ui::kTank3CapacityLabel,
                        ui::kTotalCapacityLabel,
                        ui::kSerialNumberLabel,
                        ui::kInstallDateLabel,
                        ui::kInstallerLabel,
                        ui::kGpsSystemLabel,
                        ui::kDiagPowerSummaryLabel,
                        ui::kDiagIgnitionSummaryLabel,
                        ui::kDiagEngineSummaryLabel,
                        ui::kDiagTankSummaryLabel,
                        ui::kDiagGpsSummaryLabel,
                        ui::kUsageAverageSpeedLabel,
                        ui::kUsageMovingLabel,
                        ui::kUsageEngineOnLabel,
                        ui::kUsageEngineOffLabel,
                        ui::kUsageStoppedLabel,
                        ui::kUsageRouteDurationLabel,
                        ui::kUsageDistanceLabel,
                        ui::kSpeedMaxLabel,
                        ui::kInitialLitresLabel,
                        ui::kFinalLitresLabel,
                        ui::kConsumptionRefillCountLabel,
                        ui::kRefilledLitresLabel,
                        ui::kConsumedLitresLabel,
                        ui::kConsumptionYieldLabel,
                        ui::kConsumptionCo2Label})
        b.SetText(n, ElementName(n));
    return b;
}

ReportInputs Inputs(std::optional<Lang> lang) {
    ReportInputs in;
    in.lang = lang;
    in.fileName = "eco15.fgr";
    in.company = " Transportes Ñandú";
    in.anyRefill = true;
    in.above100 = "1 horas con 30 minutos.";
    in.pdfDir = "/data/pdf";
    return in;
}

// L adds the six-space indent that body lines and section titles carry. The titles test uses it to
// tell 12-pt titles from the company line, which has four spaces.
std::string L(const char* name) { return std::string("      ") + name; }
std::string L(ElementId label) {
    return L(ElementName(label));
}

// (first line's y, texts one 10-pt line apart)
struct Block {
    double y;
    std::vector<std::string> texts;
};

// The size is asserted first so that indexing never runs past either list. y is compared within
// 1e-4 cm because the expected figures are written to four decimals.
void ExpectLines(const std::vector<Line>& got, const std::vector<Line>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << want[i].text;
        EXPECT_EQ(got[i].sizePt, want[i].sizePt) << want[i].text;
    }
}

// For example, Block{2.2013, {a, b}} expands to a at 2.2013 and b at 2.2013 + 0.4233 = 2.6246,
// both at 10 pt.
std::vector<Line> Expand(std::initializer_list<std::variant<Line, Block>> parts) {
    std::vector<Line> out;
    for (const auto& p : parts) {
        if (const auto* l = std::get_if<Line>(&p)) {
            out.push_back(*l);
        } else {
            const Block& b = std::get<Block>(p);
            for (size_t i = 0; i < b.texts.size(); ++i)
                out.push_back({b.y + static_cast<double>(i) * kL10, b.texts[i], 10});
        }
    }
    return out;
}

TEST(ReportLayout, FirstPagePlacesEveryLineOfTheCanvas) {
    ReportDocument doc = LayOutReport(LabelBoard(), Inputs(Lang::es));
    ASSERT_EQ(doc.pages.size(), 3u);
    // The company is upper-cased and keeps its own leading space after three added ones. The
    // install-date line carries a further text after a space, and the installer label gets no line
    // of its own. With no drops, the drops box holds a single "none detected" line one 12-pt plus
    // one 10-pt line below its title.
    ExpectLines(
        Texts(doc.pages[0]),
        Expand(
            {Line{1.1853, "   Análisis del archivo eco15.fgr", 14},
             Line{1.7780, "    TRANSPORTES ÑANDÚ", 12},
             Block{2.2013, {L(ui::kReportSpanLabel), L(ui::kReportDurationLabel)}},
             Block{3.4713,
                   {L(ui::kMakeModelLabel), L(ui::kModelYearLabel), L(ui::kEcoNumberLabel),
                    L(ui::kLicencePlateLabel), L(ui::kActiveTanksLabel), L(ui::kTank1CapacityLabel),
                    L(ui::kTank2CapacityLabel), L(ui::kTank3CapacityLabel),
                    L(ui::kTotalCapacityLabel), L(ui::kSerialNumberLabel),
                    L(ui::kInstallDateLabel) + " sLabel_InsWho", L(ui::kGpsSystemLabel)}},
             Line{9.3980, L("Problemas técnicos encontrados"), 12},
             Block{10.3293,
                   {L(ui::kDiagPowerSummaryLabel), L(ui::kDiagIgnitionSummaryLabel),
                    L(ui::kDiagEngineSummaryLabel), L(ui::kDiagTankSummaryLabel)}},
             Line{12.8693, L("Uso del vehiculo"), 12},
             Block{13.8007,
                   {L(ui::kUsageStoppedLabel), L(ui::kUsageEngineOffLabel),
                    L(ui::kUsageEngineOnLabel), L(ui::kUsageMovingLabel),
                    L(ui::kUsageRouteDurationLabel)}},
             Block{16.3407,
                   {L(ui::kUsageDistanceLabel), L(ui::kUsageAverageSpeedLabel),
                    L(ui::kSpeedMaxLabel)}},
             Line{20.5740, L("Combustible"), 12},
             Block{21.5053,
                   {L(ui::kConsumptionRefillCountLabel), L(ui::kInitialLitresLabel),
                    L(ui::kRefilledLitresLabel), L(ui::kFinalLitresLabel),
                    L(ui::kConsumedLitresLabel)}},
             Block{24.0453, {L(ui::kConsumptionYieldLabel), L(ui::kConsumptionCo2Label)}},
             Line{25.6, L("Desniveles de combustible"), 12},
             Block{25.6 + LineHeightCm(12) + kL10, {L("No se detecto desniveles de combustible")}}}));
    // Every page-one text is bold black Arial at x = 0, so indentation comes only from leading
    // spaces.
    for (const ReportItem& item : doc.pages[0].items)
        if (const auto* t = std::get_if<ReportText>(&item)) {
            EXPECT_TRUE(t->font.bold);
            EXPECT_EQ(t->font.family, "Arial");
            EXPECT_EQ(t->x, 0);
            EXPECT_EQ(t->colour, 0x000000u);
        }
}

TEST(ReportLayout, BoxesAndImagesStandWhereTheLayoutPutsThem) {
    ReportDocument doc = LayOutReport(LabelBoard(), Inputs(Lang::es));
    auto boxes = Boxes(doc.pages[0]);
    ASSERT_EQ(boxes.size(), 5u);
    // Each row is left, top, right, bottom in cm. The fourth box is narrower, leaving room for the
    // graph chart placed at x 7.8.
    const double want[5][4] = {{0.5, 3.3, 21.0, 8.8}, {0.5, 9.2, 21.0, 12.3}, {0.5, 12.6, 21.0, 18.3},
                               {0.5, 20.3, 7.5, 25.0}, {0.5, 25.4, 21.0, 28.9}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes[i].rect.left, want[i][0]);
        EXPECT_EQ(boxes[i].rect.top, want[i][1]);
        EXPECT_EQ(boxes[i].rect.right, want[i][2]);
        EXPECT_EQ(boxes[i].rect.bottom, want[i][3]);
        EXPECT_TRUE(boxes[i].filled);
        EXPECT_EQ(boxes[i].fill, 0xFFFFFFu);
    }
    // Each line from the first box on lies wholly inside one box: the line height keeps the
    // printed lines within their frames.
    for (const Line& l : Texts(doc.pages[0])) {
        // The title, company and span lines sit above the first box and are skipped. Each other
        // line must fit in exactly one box, so overlapping boxes also fail.
        if (l.y < 3.3) continue;
        int inside = 0;
        for (const ReportBox& b : boxes)
            inside += l.y >= b.rect.top && l.y + LineHeightCm(l.sizePt) <= b.rect.bottom;
        EXPECT_EQ(inside, 1) << l.text << " at " << l.y;
    }

    // Page one shows the usage chart with its legend at 0.6 by 0.4 scale, and the graph chart
    // without a legend.
    auto p1 = Images(doc.pages[0]);
    ASSERT_EQ(p1.size(), 2u);
    EXPECT_EQ(p1[0].chart, ui::kUsageChart);
    EXPECT_FALSE(p1[0].hideLegend);
    EXPECT_EQ(p1[0].x, 11.3);
    EXPECT_EQ(p1[0].y, 12.7);
    EXPECT_EQ(p1[0].scaleX, 0.6);
    EXPECT_EQ(p1[0].scaleY, 0.4);
    EXPECT_EQ(p1[1].chart, ui::kGraphChart);
    EXPECT_TRUE(p1[1].hideLegend);
    EXPECT_EQ(p1[1].x, 7.8);
    EXPECT_EQ(p1[1].y, 18.5);
    EXPECT_EQ(p1[1].scaleX, 0.45);
    EXPECT_EQ(p1[1].scaleY, 0.4);

    auto b2 = Boxes(doc.pages[1]);
    ASSERT_EQ(b2.size(), 1u);
    EXPECT_EQ(b2[0].rect.top, 1.0);
    EXPECT_EQ(b2[0].rect.bottom, 25.0);
    auto p2 = Images(doc.pages[1]);
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_EQ(p2[0].chart, ui::kSpeedBandChart);
    EXPECT_EQ(p2[0].x, 2.5);
    EXPECT_EQ(p2[0].y, 7.0);
    EXPECT_EQ(p2[0].scaleX, 1.0);

    // The third page's map picture is traj.bmp inside in.pdfDir.
    auto p3 = Images(doc.pages[2]);
    ASSERT_EQ(p3.size(), 1u);
    EXPECT_EQ(p3[0].file, std::filesystem::path("/data/pdf/traj.bmp"));
    EXPECT_EQ(p3[0].x, 0.7);
    EXPECT_EQ(p3[0].y, 0.7);
    EXPECT_EQ(doc.creator, "Talvero");
}

// Page two holds a title, the average and maximum speed labels, and a language-dependent prefix
// followed by in.above100 exactly as given.
TEST(ReportLayout, SecondPageInEachLanguage) {
    struct Case {
        Lang lang;
        const char* title;
        const char* above;
    } cases[] = {{Lang::es, "Velocidad", "Tiempo andando a mas de 100 km/h: "},
                 {Lang::en, "Speed", "Time running above 100 km/h: "},
                 {Lang::fr, "Vitesse", "Durée a plus de 100 km/h: "}};
    for (const Case& c : cases) {
        ReportDocument doc = LayOutReport(LabelBoard(), Inputs(c.lang));
        ExpectLines(Texts(doc.pages[1]),
                    Expand({Line{1.5240, L(c.title), 12},
                            Block{2.3707,
                                  {L(ui::kUsageAverageSpeedLabel), L(ui::kSpeedMaxLabel),
                                   L(c.above) + "1 horas con 30 minutos."}}}));
    }
}

TEST(ReportLayout, TitlesInEachLanguage) {
    struct Case {
        Lang lang;
        std::vector<std::string> titles;
    } cases[] = {
        {Lang::es, {"   Análisis del archivo eco15.fgr", L("Problemas técnicos encontrados"),
                    L("Uso del vehiculo"), L("Combustible"), L("Desniveles de combustible")}},
        {Lang::en, {"   File analysed: eco15.fgr", L("technical issues"), L("Vehicule use"), L("Fuel"),
                    L("Fuel drops")}},
        {Lang::fr, {"   Analyse du fichier eco15.fgr", L("Problémes technique"), L("Usage du véhicule"),
                    L("Combustible"), L("Baisses de carburant")}}};
    for (const Case& c : cases) {
        auto lines = Texts(LayOutReport(LabelBoard(), Inputs(c.lang)).pages[0]);
        std::vector<std::string> titles;
        for (const Line& l : lines)
            if (l.sizePt == 14 || (l.sizePt == 12 && l.text.rfind("      ", 0) == 0)) titles.push_back(l.text);
        EXPECT_EQ(titles, c.titles) << LangCode(c.lang);
    }
}

// With no refill, the refilled-litres line is dropped and every later line moves up by one kL10.
// For example, CO2 normally at 24.4687 = 24.0453 + kL10 moves to 24.0453.
TEST(ReportLayout, WithoutRefillTheLitresLoadedLineIsSkipped) {
    ReportInputs in = Inputs(Lang::es);
    in.anyRefill = false;
    auto lines = Texts(LayOutReport(LabelBoard(), in).pages[0]);
    for (const Line& l : lines) EXPECT_NE(l.text, L(ui::kRefilledLitresLabel));
    // The lines after it move up by one.
    // The drops box closes the page: its title and its line.
    ASSERT_GE(lines.size(), 6u);
    // Counting from the end: drops line, drops title, CO2, yield, consumed, final. So final litres
    // is sixth from last, now third in its block at 21.5053 + 2 × kL10.
    const Line& co2 = lines[lines.size() - 3];
    EXPECT_EQ(co2.text, L(ui::kConsumptionCo2Label));
    EXPECT_NEAR(co2.y, 24.4687 - kL10, 1e-4);
    EXPECT_EQ(lines[lines.size() - 6].text, L(ui::kFinalLitresLabel));
    EXPECT_NEAR(lines[lines.size() - 6].y, 21.5053 + 2 * kL10, 1e-4);
}

TEST(ReportLayout, WithoutLanguageTitlesAreLeftOutButLinesKeepTheirPlaces) {
    ReportDocument with = LayOutReport(LabelBoard(), Inputs(Lang::es));
    ReportDocument without = LayOutReport(LabelBoard(), Inputs(std::nullopt));
    auto a = Texts(with.pages[0]), b = Texts(without.pages[0]);
    ASSERT_EQ(a.size(), b.size() + 6);  // four titles, and the drops box made of catalogue texts
    // Each remaining line must match text and y exactly, so leaving out titles must not shift
    // anything.
    for (const Line& l : b) {
        bool found = false;
        for (const Line& m : a) found |= m.text == l.text && std::abs(m.y - l.y) < 1e-9;
        EXPECT_TRUE(found) << l.text;
    }
    // Page 2: the labels stay, the title and the 100 km/h line go.
    auto p2 = Texts(without.pages[1]);
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_EQ(p2[0].text, L(ui::kUsageAverageSpeedLabel));
    EXPECT_NEAR(p2[0].y, 2.3707, 1e-4);
}

// A drop at minute 5 of the given day and hour in March 2012. Without a fix, latitude and
// longitude keep their defaults and the listing shows "-".
FuelEvent Drop(int day, int hour, int litres, bool fix = true) {
    FuelEvent d;
    d.time = EncodeDateTime(2012, 3, day, hour, 5, 0);
    d.litres = litres;
    if (fix) {
        d.latitude = 19.4326;
        d.longitude = -99.125;
    }
    return d;
}

// The drops under the fuel figures: count, litres, times; when they do not all fit, every one
// with its position on pages of their own at the end.
TEST(ReportLayout, DropsUnderTheFuelFiguresAndAllOfThemAtTheEnd) {
    ReportInputs in = Inputs(Lang::es);
    // Two drops fit under the fuel figures: a count with total litres, then one line per drop with
    // date, time and litres.
    in.drops = {Drop(15, 2, 120), Drop(16, 3, 80)};
    ReportDocument doc = LayOutReport(LabelBoard(), in);
    ASSERT_EQ(doc.pages.size(), 3u);
    auto lines = Texts(doc.pages[0]);
    std::vector<std::string> last;
    for (size_t i = lines.size() - 4; i < lines.size(); ++i) last.push_back(lines[i].text);
    EXPECT_EQ(last, (std::vector<std::string>{L("Desniveles de combustible"),
                                              L("Desniveles detectados: 2, 200 litros en total"),
                                              L("   15/03/2012 02:05   120 litros"),
                                              L("   16/03/2012 03:05   80 litros")}));

    in.lang = Lang::en;
    in.drops.clear();
    // 90 drops at 70 litres give 6300. k/24 is the day offset and k%24 the hour, and k = 1 (01/03
    // 01:05) has no fix. Three drops fit, so the closing line reports 90 − 3 = 87 more.
    for (int k = 0; k < 90; ++k) in.drops.push_back(Drop(1 + k / 24, k % 24, 70, k != 1));
    doc = LayOutReport(LabelBoard(), in);
    lines = Texts(doc.pages[0]);
    EXPECT_EQ(lines[lines.size() - 5].text, L("Drops detected: 90, 6300 liters in all"));
    EXPECT_EQ(lines[lines.size() - 4].text, L("   01/03/2012 00:05   70 liters"));
    EXPECT_EQ(lines.back().text, L("   ... and 87 more on the last page"));
    // Every line inside the page's box.
    for (const Line& l : lines)
        if (l.y > 25.4) {
            EXPECT_LE(l.y + LineHeightCm(l.sizePt), 28.9) << l.text;
        }

    // The full list starts on the fourth page. More than four pages means the 90 entries need at
    // least two, each ending by 28.5 cm.
    ASSERT_GT(doc.pages.size(), 4u);
    std::vector<std::string> listed;
    for (size_t p = 3; p < doc.pages.size(); ++p)
        for (const Line& l : Texts(doc.pages[p])) {
            EXPECT_LE(l.y + LineHeightCm(l.sizePt), 28.5) << l.text;  // inside the list's box
            if (l.text.find(" liters   position ") != std::string::npos) listed.push_back(l.text);
        }
    ASSERT_EQ(listed.size(), 90u);
    EXPECT_EQ(listed[0], L("   01/03/2012 00:05   70 liters   position 19.4326,-99.125"));
    EXPECT_EQ(listed[1], L("   01/03/2012 01:05   70 liters   position -"));
}

TEST(ReportLayout, LabelLineBreaksBecomeBlanksAndMachineryUsesItsPie) {
    Board b = LabelBoard();
    b.SetText(ui::kReportSpanLabel, "El periodo inicia el 01/05/2013 y\r\ntermina\nhoy");
    ReportInputs in = Inputs(Lang::es);
    in.machinery = true;
    ReportDocument doc = LayOutReport(b, in);
    auto lines = Texts(doc.pages[0]);
    // CR LF and lone LF each become one space. lines[2] is the first line after the title and
    // company.
    EXPECT_EQ(lines[2].text, L("El periodo inicia el 01/05/2013 y termina hoy"));
    EXPECT_EQ(Images(doc.pages[0])[0].chart, ui::kMachineryUsageChart);
}

TEST(ReportLayout, PlotReplacesTheMapPicture) {
    ReportInputs in = Inputs(Lang::en);
    in.plot = TrajectoryPlot{};
    in.plot->frame = kReportPlotFrame;
    ReportDocument doc = LayOutReport(LabelBoard(), in);
    const auto& items = doc.pages[2].items;
    EXPECT_TRUE(Images(doc.pages[2]).empty());
    // An empty track gets a centred caption at the midpoint of the frame's sides, 0.7 and 20.7.
    // Once the track has points, only the plot item remains.
    ASSERT_EQ(items.size(), 2u);  // the plot and, with no position, a caption
    EXPECT_TRUE(std::holds_alternative<TrajectoryPlot>(items[0]));
    const auto& caption = std::get<ReportText>(items[1]);
    EXPECT_EQ(caption.text, "No GPS positions");
    EXPECT_EQ(caption.align, ReportAlign::Center);
    EXPECT_NEAR(caption.x, (0.7 + 20.7) / 2, 1e-9);

    in.plot->track = {{1, 1}, {2, 2}};
    EXPECT_EQ(LayOutReport(LabelBoard(), in).pages[2].items.size(), 1u);
}

TEST(ReportLanguageRule, LastActiveLanguageWins) {
    auto dir = std::filesystem::temp_directory_path() / ("talvero-report-lang-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* lang;
        std::optional<Lang> want;
    } cases[] = {{"es=1\nen=0\nfr=0\n", Lang::es}, {"es=1\nen=1\nfr=0\n", Lang::en},
                 {"es=1\nen=1\nfr=1\n", Lang::fr}, {"es=0\nen=0\nfr=1\n", Lang::fr},
                 {"es=0\nen=0\nfr=0\n", std::nullopt}};
    for (const Case& c : cases) {
        // The temporary ofstream is destroyed at the end of the statement, closing the file before
        // IniFile reads it. Each case overwrites the previous file.
        std::ofstream(dir / "config.ini") << "[lang]\n" << c.lang;
        IniFile ini(dir / "config.ini");
        EXPECT_EQ(ReportLanguage(ini), c.want) << c.lang;
    }
    std::filesystem::remove_all(dir);
}

TEST(ReportText, UpperCaseCoversSpanishLetters) {
    EXPECT_EQ(UpperCaseText("Transportes Ñandú, s.a. de c.v."), "TRANSPORTES ÑANDÚ, S.A. DE C.V.");
    // Accented Latin letters are upper-cased, while ÿ, ÷ and digits stay as given.
    EXPECT_EQ(UpperCaseText("àéîõüçÿ ÷ 1-2"), "ÀÉÎÕÜÇÿ ÷ 1-2");
    EXPECT_EQ(UpperCaseText(""), "");
    // CR LF, a lone CR and a lone LF each become one space.
    EXPECT_EQ(SingleLine("a\r\nb\rc\nd"), "a b c d");
}

TEST(ReportImageRect, ScaleAtScreenResolutionAndShrinkToThePaper) {
    ReportDocument doc;
    // 96 pixels = 1 inch = 2.54 cm at scale 1.
    ReportRect r = ImageRect({"x.bmp", 2.5, 7.0, 1.0, 1.0, {}, false}, 192, 96, doc);
    EXPECT_NEAR(r.Width(), 5.08, 1e-9);
    EXPECT_NEAR(r.Height(), 2.54, 1e-9);
    // 480 pixels is 5 in, or 12.7 cm, then multiplied by the scales 0.6 and 0.4.
    r = ImageRect({"x.bmp", 11.3, 12.7, 0.6, 0.4, {}, false}, 480, 480, doc);
    EXPECT_NEAR(r.Width(), 12.7 * 0.6, 1e-9);
    EXPECT_NEAR(r.Height(), 12.7 * 0.4, 1e-9);
    // A 1000-pixel map (26.5 cm) would run off the page: it shrinks to end 0.5 cm before the
    // right edge, keeping its proportions.
    r = ImageRect({"traj.bmp", 0.7, 0.7, 1.0, 1.0, {}, false}, 1000, 500, doc);
    EXPECT_NEAR(r.right, doc.pageWidthCm - 0.5, 1e-9);
    EXPECT_NEAR(r.Width() / r.Height(), 2.0, 1e-9);
    // A zero-pixel width yields a zero-width rectangle.
    r = ImageRect({"x.bmp", 1, 1, 1, 1, {}, false}, 0, 10, doc);
    EXPECT_EQ(r.Width(), 0);
}

}  // namespace
}  // namespace talvero
