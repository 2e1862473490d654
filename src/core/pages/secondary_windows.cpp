/*
 * Declares the elements of three secondary windows. The drop window and the options window come
 * from fixed tables, and the icon window from a fixed table plus generated image names.
 * NumberedIconImage and VariousIconImage map an icon number to its component name, and
 * DeclareIconWindowElements uses them to declare 104 numbered and 70 various images.
 */
#include "pages/secondary_windows.h"

#include <stdexcept>

namespace talvero {

namespace {

using K = ElementKind;

constexpr ElementDecl kDropWindow[] = {
    {"FormDis", K::Form, "FormDis"},
    {"sGroupBox1", K::GroupBox}, {"sLabel1", K::Label}, {"sLabel2", K::Label},
    {"sListBox1", K::ListBox}, {"WebBrowserD", K::Browser},
    {"ChartD", K::Chart}, {"ChartD.LeftAxis", K::Other, "Litros"},
    {"ChartD.BottomAxis", K::Other, "Tiempo: 1 hora"},
    {"SeriesDt1", K::Other, "Tanque 1"}, {"SeriesDt2", K::Other, "Tanque 2"},
    {"SeriesDt3", K::Other, "Tanque 3"}, {"SeriesDtt", K::Other, "Tanque Total"},
};

constexpr ElementDecl kOptionsWindow[] = {
    {"FormOp", K::Form, "FormOp"},
    // Sensitivity
    {"sGroupBox1", K::GroupBox}, {"sLabel1", K::Label}, {"sEdit1", K::Edit},
    {"sLabel2", K::Label}, {"sEdit2", K::Edit}, {"sButton1", K::Button},
    // Vehicle type
    {"sGroupBox2", K::GroupBox}, {"sComboBox1", K::ComboBox}, {"sButton2", K::Button},
    // Map
    {"sGroupBox3", K::GroupBox}, {"sLabel3", K::Label}, {"sLabel4", K::Label},
    {"sEdit3", K::Edit}, {"sLabel5", K::Label}, {"sEdit4", K::Edit}, {"sLabel6", K::Label},
    {"sTrackBar1", K::TrackBar}, {"sLabel7", K::Label}, {"sCheckBox1", K::CheckBox},
    {"sButton3", K::Button},
};

constexpr ElementDecl kIconWindowFixed[] = {
    {"FormIco", K::Form, "FormIco"},
    {"sPageControl1", K::Other}, {"sTabSheet1", K::TabSheet}, {"sTabSheet2", K::TabSheet},
    {"sGroupBox1", K::GroupBox}, {"sLabel1", K::Label}, {"Imageb", K::Image},
    {"Imager", K::Image}, {"Imagev", K::Image},
    {"sGroupBox2", K::GroupBox, ""}, {"sLabel2", K::Label}, {"ImageC", K::Image},
    {"sButton1", K::Button},
};

constexpr int kNumberedIcons = 104;
constexpr int kVariousIcons = 70;
// Pins 100 to 104 were added to the form later and carry these component numbers.
constexpr int kLatePins[] = {170, 176, 201, 227, 272};

}  // namespace

std::span<const ElementDecl> DropWindowElements() { return kDropWindow; }
std::span<const ElementDecl> OptionsWindowElements() { return kOptionsWindow; }
std::span<const ElementDecl> IconWindowFixedElements() { return kIconWindowFixed; }

void DeclareDropWindowElements(Board& board) { DeclareElements(board, kDropWindow); }
void DeclareOptionsWindowElements(Board& board) { DeclareElements(board, kOptionsWindow); }

void DeclareIconWindowElements(Board& board) {
    DeclareElements(board, kIconWindowFixed);
    // Numbered icons run from 1 to 104 inclusive, the full range NumberedIconImage accepts, and
    // the various icons from 0 to 69, so neither loop can throw.
    for (int n = 1; n <= kNumberedIcons; ++n) board.Declare(NumberedIconImage(n), K::Image);
    for (int n = 0; n < kVariousIcons; ++n) board.Declare(VariousIconImage(n), K::Image);
}

std::string NumberedIconImage(int n) {
    if (n < 1 || n > kNumberedIcons) throw std::out_of_range("numbered icon " + std::to_string(n));
    // Numbers below 100 name their component directly, while 100 to 104 index kLatePins. Example:
    // 7 gives "Image7", 100 gives "Image170" and 104 gives "Image272".
    return "Image" + std::to_string(n < 100 ? n : kLatePins[n - 100]);
}

std::string VariousIconImage(int n) {
    if (n < 0 || n >= kVariousIcons) throw std::out_of_range("various icon " + std::to_string(n));
    // The number is offset by 100, so 0 gives "Image100" and 69 gives "Image169". These names lie
    // between the numbered icons below 100 and the late pins from 170 up, so no two declared
    // images share a name.
    return "Image" + std::to_string(100 + n);
}

}  // namespace talvero
