// The element inventories of the four windows: names unique, design state as in the form.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "pages/main_window_elements.h"
#include "pages/secondary_windows.h"

namespace talvero {
namespace {

// A name declared twice would silently merge two components on the Board.
TEST(WindowElements, NamesAreUniquePerWindow) {
    for (const auto& table : {MainWindowElements(), DropWindowElements(), OptionsWindowElements(),
                              IconWindowFixedElements()}) {
        std::set<std::string> names;
        for (const ElementDecl& e : table) EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    Board main;
    DeclareMainWindowElements(main);
    EXPECT_EQ(main.elements().size(), MainWindowElements().size());
}

TEST(WindowElements, MainWindowDesignState) {
    Board board;
    DeclareMainWindowElements(board);
    struct Text {
        const char* name;
        const char* design;
    };
    const Text texts[] = {
        {"Form1", "Talvero Analyse"}, {"sTabSheet1", "Inicio"}, {"sTabSheet10", "Ana det"},
        {"sTabSheet16", "Event Geo"}, {"sLabelOk", "sLabelOk"}, {"sButton1", "Analizar Dia"},
        {"Label1", "Label1"},         {"sButtonC4", "¿CO2?"},   {"Button8", "?"},
        {"sEditM3", "1000"},          {"sEditM2", ""},          {"sGroupBoxM12", ""},
        {"WebBrowserI", ""},          {"sComboBoxM1", " tipo..."},
        {"Chart4.BottomAxis", "Tiempo: 1 hora"},                {"sLabelM11", "Litros en tanques"},
    };
    for (const Text& t : texts) EXPECT_EQ(board.Text(t.name), t.design) << t.name;

    EXPECT_EQ(board.Get("sTabSheet3").kind, ElementKind::TabSheet);
    EXPECT_EQ(board.Get("cal1").kind, ElementKind::Calendar);
    EXPECT_EQ(board.Get("time2").kind, ElementKind::TimeLine);
    EXPECT_EQ(board.Get("sListBoxP1").kind, ElementKind::ListBox);
    EXPECT_EQ(board.Get("menu_u").kind, ElementKind::MenuItem);

    // The form's own state: the hidden analysis button, the two language items that cannot be
    // chosen, the map controls ticked. Start-up hiding is FormCreate's, not the form's.
    EXPECT_FALSE(board.Visible("ButtonAna"));
    EXPECT_FALSE(board.Enabled("menu_en"));
    EXPECT_FALSE(board.Enabled("menu_fr"));
    EXPECT_TRUE(board.Enabled("menu_es"));
    for (const char* box : {"sCheckBoxM1", "sCheckBoxM2", "sCheckBoxM3", "sCheckBoxM4"})
        EXPECT_TRUE(board.Get(box).checked) << box;
    EXPECT_FALSE(board.Get("sCheckBoxM5").checked);
    for (const char* hiddenLater : {"sTabSheet2", "sButtonPDF", "cal1", "sLabelR1", "sGauge1"})
        EXPECT_TRUE(board.Visible(hiddenLater)) << hiddenLater;
}

TEST(WindowElements, SecondaryWindows) {
    Board drop, options, icons;
    DeclareDropWindowElements(drop);
    DeclareOptionsWindowElements(options);
    DeclareIconWindowElements(icons);
    EXPECT_EQ(drop.Text("FormDis"), "FormDis");
    EXPECT_EQ(drop.Get("WebBrowserD").kind, ElementKind::Browser);
    EXPECT_EQ(options.Text("FormOp"), "FormOp");
    EXPECT_EQ(options.Get("sTrackBar1").kind, ElementKind::TrackBar);
    EXPECT_EQ(options.Text("sComboBox1"), "sComboBox1");
    EXPECT_EQ(options.Text("sEdit1"), "");
    // 13 fixed components, 104 numbered pins, 70 pictograms.
    EXPECT_EQ(icons.elements().size(), 13u + 104u + 70u);
    EXPECT_EQ(icons.Text("sGroupBox2"), "");
    EXPECT_EQ(icons.Get("Image272").kind, ElementKind::Image);
}

TEST(WindowElements, IconImageNames) {
    EXPECT_EQ(NumberedIconImage(1), "Image1");
    EXPECT_EQ(NumberedIconImage(99), "Image99");
    EXPECT_EQ(NumberedIconImage(100), "Image170");
    EXPECT_EQ(NumberedIconImage(101), "Image176");
    EXPECT_EQ(NumberedIconImage(102), "Image201");
    EXPECT_EQ(NumberedIconImage(103), "Image227");
    EXPECT_EQ(NumberedIconImage(104), "Image272");
    EXPECT_EQ(VariousIconImage(0), "Image100");
    EXPECT_EQ(VariousIconImage(69), "Image169");
    EXPECT_THROW(NumberedIconImage(0), std::out_of_range);
    EXPECT_THROW(NumberedIconImage(105), std::out_of_range);
    EXPECT_THROW(VariousIconImage(70), std::out_of_range);
}

}  // namespace
}  // namespace talvero
