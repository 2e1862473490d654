// The element inventories of the four windows: names unique, design state as in the form.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "../element_print.h"
#include "pages/board.h"
#include "pages/icon_images.h"

namespace talvero {
namespace {

// A name declared twice would silently merge two components on the Board.
TEST(WindowElements, NamesAreUniquePerWindow) {
    for (WindowKind window :
         {WindowKind::Main, WindowKind::Drop, WindowKind::Options, WindowKind::Icons}) {
        std::set<std::string> names;
        std::set<std::string> ids;
        uint16_t index = 0;
        for (const ElementDecl& e : Inventory(window)) {
            EXPECT_TRUE(names.insert(e.name).second) << e.name;
            // The icon images have no id of their own: they are the picker's two arrays.
            if (*e.id) {
                EXPECT_TRUE(ids.insert(e.id).second) << e.id;
            }
            // The lookup by name the shell and the CLI use finds the element itself.
            EXPECT_EQ(FindElement(window, e.name), (ElementId{window, index})) << e.name;
            ++index;
        }
        EXPECT_EQ(FindElement(window, "NoSuchComponent"), std::nullopt);
    }
    Board main;
    main.DeclareAll();
    size_t writtenOnly = 0;
    for (const ElementDecl& e : Inventory(WindowKind::Main))
        if (e.flags & kElementWrittenOnly) ++writtenOnly;
    EXPECT_EQ(main.elements().size(), Inventory(WindowKind::Main).size() - writtenOnly);
}

TEST(WindowElements, MainWindowDesignState) {
    Board board;
    board.DeclareAll();
    struct Text {
        ElementId name;
        const char* design;
    };
    const Text texts[] = {
        {ui::kMainWindow, "Talvero Analyse"},
        {ui::kStartTab, "Inicio"},
        {ui::kPeriodTab, "Ana det"},
        {ui::kMapVoltageEventsTab, "Event Geo"},
        // No caption of its own: empty, never the component's name.
        {ui::kFileLoadedLabel, ""},
        {ui::kAnalyzeDayButton, "Analizar Dia"},
        {ui::kGraphZoomStartLabel, ""},
        {ui::kConsumptionCo2Button, "¿CO2?"},
        {ui::kPeriodChartHelpButton, "?"},
        {ui::kMapNewGeofenceRadiusEdit, "1000"},
        {ui::kMapNewGeofenceNameEdit, ""},
        {ui::kMapShownMarkerGroup, ""},
        {ui::kWelcomeBrowser, ""},
        {ui::kMapTypeCombo, " tipo..."},
        {ui::kRefillChartTimeAxis, "Tiempo: 1 hora"},
        {ui::kMapAnimationLitresLabel, "Litros en tanques"},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(board.Text(t.name), t.design) << t.name;
        EXPECT_STREQ(Declaration(t.name).design, t.design) << t.name;
    }
    // Every element the form declares starts with its caption in the form.
    for (const auto& [id, name, e] : board.elements())
        EXPECT_EQ(e.text, Declaration(id).design) << name;

    EXPECT_EQ(board.Get(ui::kConsumptionTab).kind, ElementKind::TabSheet);
    EXPECT_EQ(board.Get(ui::kDayCalendar).kind, ElementKind::Calendar);
    EXPECT_EQ(board.Get(ui::kPeriodTimeLine).kind, ElementKind::TimeLine);
    EXPECT_EQ(board.Get(ui::kRefillList).kind, ElementKind::ListBox);
    EXPECT_EQ(board.Get(ui::kUpdateMenu).kind, ElementKind::MenuItem);

    // The form's own state: the hidden analysis button, the two language items that cannot be
    // chosen, the map controls ticked. Start-up hiding is FormCreate's, not the form's.
    EXPECT_FALSE(board.Visible(ui::kRunAnalysisButton));
    EXPECT_FALSE(board.Enabled(ui::kEnglishMenu));
    EXPECT_FALSE(board.Enabled(ui::kFrenchMenu));
    EXPECT_TRUE(board.Enabled(ui::kSpanishMenu));
    for (ElementId box : {ui::kMapTypeControlCheck, ui::kMapNavigationControlCheck,
                          ui::kMapScaleControlCheck, ui::kMapStreetViewControlCheck})
        EXPECT_TRUE(board.Get(box).checked) << box;
    EXPECT_FALSE(board.Get(ui::kMapAnimationTrailCheck).checked);
    for (ElementId hiddenLater : {ui::kUsageTab, ui::kPdfReportButton, ui::kDayCalendar,
                                  ui::kReportSpanLabel, ui::kProgressGauge})
        EXPECT_TRUE(board.Visible(hiddenLater)) << hiddenLater;
}

TEST(WindowElements, NoDesignCaptionIsAComponentName) {
    for (WindowKind window :
         {WindowKind::Main, WindowKind::Drop, WindowKind::Options, WindowKind::Icons})
        for (const ElementDecl& e : Inventory(window))
            EXPECT_NE(std::string_view(e.design), e.name) << e.name;
}

TEST(WindowElements, SecondaryWindows) {
    Board drop{WindowKind::Drop}, options{WindowKind::Options}, icons{WindowKind::Icons};
    drop.DeclareAll();
    options.DeclareAll();
    icons.DeclareAll();
    EXPECT_EQ(drop.Text(ui::drop::kDropWindow), "Analisis del conumo excesivo de combustible");
    EXPECT_EQ(drop.Get(ui::drop::kDropLocationMap).kind, ElementKind::Browser);
    EXPECT_EQ(options.Text(ui::options::kOptionsWindow), "Opciones");
    EXPECT_EQ(options.Get(ui::options::kMapZoomSlider).kind, ElementKind::TrackBar);
    EXPECT_EQ(options.Text(ui::options::kVehicleTypeCombo), "");
    EXPECT_EQ(options.Text(ui::options::kRefillMinimumEdit), "");
    // 13 fixed components, 104 numbered pins, 70 pictograms.
    EXPECT_EQ(icons.elements().size(), 13u + 104u + 70u);
    EXPECT_EQ(icons.Text(ui::icons::kChosenIconGroup), "");
    EXPECT_EQ(icons.Get(ui::icons::kNumberedIcons[103]).kind, ElementKind::Image);
}

TEST(WindowElements, IconImageNames) {
    EXPECT_EQ(NumberedIconImage(1), ui::icons::kNumberedIcons[0]);
    EXPECT_EQ(NumberedIconImage(99), ui::icons::kNumberedIcons[98]);
    EXPECT_EQ(NumberedIconImage(100), ui::icons::kNumberedIcons[99]);
    EXPECT_EQ(NumberedIconImage(101), ui::icons::kNumberedIcons[100]);
    EXPECT_EQ(NumberedIconImage(102), ui::icons::kNumberedIcons[101]);
    EXPECT_EQ(NumberedIconImage(103), ui::icons::kNumberedIcons[102]);
    EXPECT_EQ(NumberedIconImage(104), ui::icons::kNumberedIcons[103]);
    EXPECT_EQ(VariousIconImage(0), ui::icons::kVariousIcons[0]);
    EXPECT_EQ(VariousIconImage(69), ui::icons::kVariousIcons[69]);
    // The shell finds the pictures by these component names.
    const std::pair<ElementId, std::string_view> names[] = {
        {NumberedIconImage(1), "Image1"},     {NumberedIconImage(99), "Image99"},
        {NumberedIconImage(100), "Image170"}, {NumberedIconImage(101), "Image176"},
        {NumberedIconImage(102), "Image201"}, {NumberedIconImage(103), "Image227"},
        {NumberedIconImage(104), "Image272"}, {VariousIconImage(0), "Image100"},
        {VariousIconImage(69), "Image169"}};
    for (const auto& [id, name] : names) EXPECT_EQ(ElementName(id), name) << name;
    EXPECT_THROW(NumberedIconImage(0), std::out_of_range);
    EXPECT_THROW(NumberedIconImage(105), std::out_of_range);
    EXPECT_THROW(VariousIconImage(70), std::out_of_range);
}

}  // namespace
}  // namespace talvero
