/*
 * Lists every component of the main window as a static table of declarations and turns such a
 * table into Board declarations. Each declaration holds a name, a kind, an optional design caption
 * and flag bits. DeclareElements walks a table in order and declares each entry with the caption
 * DesignCaption derives and with visibility taken from the hidden bit. It then applies the
 * disabled and checked bits by name. MainWindowElements hands the same table out as a span for
 * readers that need no Board, and DeclareMainWindowElements declares all of it, so the Board
 * receives the elements in table order.
 */
#include "pages/main_window_elements.h"

namespace talvero {

namespace {

using K = ElementKind;
// Short aliases for the ElementFlag bits keep the table rows on few lines. A row that omits the
// fourth field gets flags 0 from the member initialiser in ElementDecl, which means visible,
// enabled and unticked. In the table below only ButtonAna, sLabelDT4 and sComboBoxDT1 carry the
// hidden bit, so these three are declared invisible and every other row is declared visible.
constexpr unsigned kHidden = kElementHidden;
// Only the menu items menu_en and menu_fr carry this bit, so they alone are switched off after
// declaration; menu_es, declared beside them, stays enabled.
constexpr unsigned kOff = kElementDisabled;
// Only sCheckBoxM1 to sCheckBoxM4 on the map options sub-page carry this bit; every other check
// box, such as sCheckBoxM5 or sCheckBoxH1, starts unticked. The three bits are distinct powers of
// two, so a row could combine them with |, though each flagged row here uses just one.
constexpr unsigned kTicked = kElementChecked;

// Visual components only: menus, dialogs, image lists, timers and the update and report
// components have no state a window shows.
constexpr ElementDecl kMainWindow[] = {
    {"Form1", K::Form, "Talvero Analyse"},
    // Main menu
    {"menu_t", K::MenuItem, "Tool"}, {"menu_l", K::MenuItem, "lang"},
    {"menu_en", K::MenuItem, "menu_en", kOff}, {"menu_es", K::MenuItem, "menu_es"},
    {"menu_fr", K::MenuItem, "menu_fr", kOff}, {"menu_o", K::MenuItem, "Option"},
    {"menu_u", K::MenuItem, "Update"},
    // Pages, in tab order
    {"sPageControl1", K::Other},
    {"sTabSheet1", K::TabSheet, "Inicio"}, {"sTabSheet11", K::TabSheet, "Maquinaria"},
    {"sTabSheet2", K::TabSheet, "Uso"}, {"sTabSheet3", K::TabSheet, "Consumo"},
    {"sTabSheet4", K::TabSheet, "Cargas"}, {"sTabSheet9", K::TabSheet, "Eventos"},
    {"sTabSheet7", K::TabSheet, "Graficas"}, {"sTabSheet6", K::TabSheet, "Mapas"},
    {"sTabSheet5", K::TabSheet, "Velocidad"}, {"sTabSheet10", K::TabSheet, "Ana det"},
    {"sTabSheet8", K::TabSheet, "Diagnostico"},

    // Start page
    {"sButtonFgr", K::Button}, {"sButtonPDF", K::Button}, {"sLabelOk", K::Label},
    {"sLabelType", K::Label}, {"sGauge1", K::Gauge}, {"WebBrowserI", K::Browser},
    {"cal1", K::Calendar},
    {"sGroupBox1", K::GroupBox}, {"sLabel1", K::Label}, {"sButton1", K::Button, "Analizar Dia"},
    {"sGroupBox3", K::GroupBox}, {"sLabel3", K::Label}, {"sLabel4", K::Label},
    {"sLabel5", K::Label}, {"sLabel6", K::Label}, {"sButton3", K::Button, "Analizar Periodo"},
    {"sButton4", K::Button, "Borrar"},
    {"sFrameBar3", K::Panel},
    {"sLabel_Emp", K::Label}, {"sLabel_Eco", K::Label}, {"sLabel_Model", K::Label},
    {"sLabel_Year", K::Label}, {"sLabel_Plate", K::Label}, {"sLabel_TA", K::Label},
    {"sLabel_TT", K::Label}, {"sLabel_T1", K::Label}, {"sLabel_T2", K::Label},
    {"sLabel_T3", K::Label}, {"sLabel_Serie", K::Label}, {"sLabel_InsDate", K::Label},
    {"sLabel_InsWho", K::Label}, {"sLabel_Gps", K::Label}, {"sLabel_InfoD", K::Label},
    {"sLabel_GpsInfo", K::Label}, {"sLabel_Damaged", K::Label},

    // Usage page
    {"sLabelU1", K::Label}, {"sLabelU2", K::Label}, {"sGroupBoxU1", K::GroupBox},
    {"sLabel17", K::Label}, {"sLabelU3", K::Label}, {"sLabelU4", K::Label},
    {"sLabelU5", K::Label}, {"sLabelU6", K::Label}, {"sLabelU7", K::Label},
    {"sLabelU8", K::Label}, {"sLabelU9", K::Label},
    {"Chart2", K::Chart}, {"PieSeries1", K::Other},
    {"sFrameBar1", K::Panel}, {"sLabelU10", K::Label},
    {"sGroupBoxU2", K::GroupBox}, {"sLabelU11", K::Label}, {"sLabelU12", K::Label},
    {"sGroupBoxU3", K::GroupBox}, {"sLabelU13", K::Label}, {"sLabelU14", K::Label},
    {"sGroupBoxU4", K::GroupBox}, {"sLabelU15", K::Label}, {"sLabelU16", K::Label},
    {"sLabelR1", K::Label}, {"sLabelR2", K::Label},

    // Consumption page
    {"sGroupBoxC1", K::GroupBox}, {"sLabelC8", K::Label}, {"sLabelC9", K::Label},
    {"sLabelC10", K::Label},
    {"sGroupBoxC2", K::GroupBox}, {"sLabelC1", K::Label}, {"sLabelC2", K::Label},
    {"sLabelC3", K::Label}, {"sLabelC4", K::Label}, {"sButtonC1", K::Button},
    {"sGroupBoxC3", K::GroupBox}, {"sLabelC5", K::Label}, {"sLabelC6", K::Label},
    {"sLabelC7", K::Label}, {"sButtonC2", K::Button},
    {"sButtonC3", K::Button}, {"sButtonC4", K::Button, "¿CO2?"}, {"sButtonC5", K::Button},
    {"Chart5", K::Chart}, {"Chart5.LeftAxis", K::Other}, {"Series12", K::Other},

    // Refill page
    {"sGroupBoxP1", K::GroupBox}, {"sLabelP1", K::Label}, {"sLabelP2", K::Label},
    {"sListBoxP1", K::ListBox}, {"sGroupBoxP2", K::GroupBox}, {"sLabelP3", K::Label},
    {"Chart4", K::Chart}, {"Chart4.BottomAxis", K::Other, "Tiempo: 1 hora"},
    {"Series8", K::Other}, {"Series9", K::Other}, {"Series3", K::Other},
    {"Series11", K::Other}, {"WebBrowserC", K::Browser},

    // Events page
    {"sLabelH1", K::Label}, {"sListBoxH1", K::ListBox},
    {"sGroupBoxH1", K::GroupBox}, {"sLabelH2", K::Label}, {"sEditH1", K::Edit},
    {"sLabelH3", K::Label}, {"sCheckBoxH1", K::CheckBox}, {"sButtonH1", K::Button},
    {"sGroupBoxH2", K::GroupBox}, {"sLabelH4", K::Label}, {"sLabelH5", K::Label},
    {"sLabelH6", K::Label}, {"sLabelH7", K::Label}, {"sLabelH8", K::Label},
    {"sLabelH9", K::Label}, {"sLabelH10", K::Label}, {"sLabelH11", K::Label},
    {"sLabelH12", K::Label}, {"sLabelH13", K::Label},
    {"Chart7", K::Chart}, {"Chart7.LeftAxis", K::Other}, {"Chart7.BottomAxis", K::Other},
    {"LabelH14", K::Label}, {"sLabelH15", K::Label}, {"AreaSeries2", K::Other},
    {"LineSeries5", K::Other}, {"LineSeries6", K::Other}, {"LineSeries7", K::Other},
    {"LineSeries8", K::Other}, {"WebBrowserH", K::Browser},

    // Graph page
    {"Chart1", K::Chart}, {"Chart1.LeftAxis", K::Other}, {"Chart1.BottomAxis", K::Other},
    {"Series5", K::Other}, {"Series1", K::Other}, {"Series2", K::Other},
    {"Series7", K::Other}, {"Series4", K::Other}, {"Series10", K::Other},
    {"LabelT1", K::Label}, {"sLabelT2", K::Label}, {"Label1", K::Label},
    {"Label2", K::Label}, {"sButtonCZ", K::Button},

    // Map page and its five sub-pages
    {"WebBrowserM", K::Browser}, {"sPageControl2", K::Other},
    {"sTabSheet13", K::TabSheet, "Talvero"}, {"sTabSheet12", K::TabSheet, "Opciones"},
    {"sTabSheet14", K::TabSheet, "Geolock"}, {"sTabSheet15", K::TabSheet, "Marcador"},
    {"sTabSheet16", K::TabSheet, "Event Geo"},
    {"sTrackBarM1", K::TrackBar}, {"sGroupBoxM2", K::GroupBox}, {"sLabelM1", K::Label},
    {"sLabelM3", K::Label}, {"sGroupBoxM3", K::GroupBox}, {"sLabelM2", K::Label},
    // "Opciones"
    {"sGroupBoxM4", K::GroupBox}, {"sComboBoxM1", K::ComboBox, " tipo..."},
    {"sCheckBoxM1", K::CheckBox, nullptr, kTicked}, {"sCheckBoxM2", K::CheckBox, nullptr, kTicked},
    {"sCheckBoxM3", K::CheckBox, nullptr, kTicked}, {"sCheckBoxM4", K::CheckBox, nullptr, kTicked},
    {"sButtonM1", K::Button}, {"sButtonM2", K::Button}, {"sButtonM5", K::Button},
    {"sButtonM4", K::Button}, {"ImageM", K::Image},
    // "Talvero": trajectory, refills, animation
    {"sButtonM6", K::Button, "Cargas"}, {"sButtonM7", K::Button, "Trayectoria"},
    {"sButtonM8", K::Button, "Esconder"}, {"sButtonM9", K::Button, "Mostrar"},
    {"sButtonM10", K::Button, "Clear"}, {"sButtonM11", K::Button, "Stop"},
    {"sButtonM12", K::Button, "Animar"},
    {"sGroupBoxM6", K::GroupBox}, {"sTrackBarM2", K::TrackBar}, {"sLabelM4", K::Label, "min"},
    {"sLabelM5", K::Label, "max"}, {"sLabelM6", K::Label},
    {"sLabelM7", K::Label}, {"sEditM1", K::Edit, "12"}, {"sCheckBoxM5", K::CheckBox},
    {"GaugeM", K::Gauge}, {"ShapeM1", K::Other}, {"sLabelM8", K::Label},
    {"ShapeM2", K::Other}, {"sLabelM9", K::Label},
    {"sLabelM10", K::Label, "Tiempo"}, {"sLabelM11", K::Label, "Litros en tanques"},
    // "Geolock": geofences
    {"sCheckBoxM6", K::CheckBox}, {"sGroupBoxM7", K::GroupBox}, {"sLabelM12", K::Label},
    {"sEditM2", K::Edit}, {"sLabelM13", K::Label}, {"sLabelM14", K::Label},
    {"sLabelM15", K::Label}, {"sEditM3", K::Edit, "1000"}, {"sCheckBoxM7", K::CheckBox},
    {"sButtonM13", K::Button, "Guardar Geocerca"},
    {"sGroupBoxM8", K::GroupBox}, {"sLabelM16", K::Label}, {"sListBoxM1", K::ListBox},
    {"sGroupBoxM9", K::GroupBox, ""}, {"sLabelM17", K::Label}, {"sLabelM18", K::Label},
    {"sLabelM19", K::Label, "Gps"}, {"sLabelM20", K::Label}, {"sLabelM21", K::Label},
    {"sEditM4", K::Edit}, {"sCheckBoxM8", K::CheckBox}, {"sButtonM14", K::Button, "Cambiar"},
    {"sButtonM15", K::Button, "Borrar"},
    // "Marcador": markers
    {"sCheckBoxM9", K::CheckBox}, {"sGroupBoxM10", K::GroupBox},
    {"sLabelM22", K::Label, "Nombre"}, {"sEditM5", K::Edit},
    {"sLabelM23", K::Label, "Coor GPS:"}, {"sLabelM24", K::Label},
    {"sLabelM25", K::Label, "Icono"}, {"ImageMar", K::Image},
    {"sButtonM16", K::Button, "Guardar Marcador"},
    {"sGroupBoxM11", K::GroupBox, " Administracion de Marcadores "},
    {"sLabelM26", K::Label}, {"sListBoxM2", K::ListBox}, {"sGroupBoxM12", K::GroupBox, ""},
    {"sLabelM27", K::Label, "Nombre:"}, {"sLabelM28", K::Label},
    {"sLabelM29", K::Label, "Gps"}, {"sLabelM30", K::Label},
    {"sLabelM31", K::Label, "Icono"}, {"ImageMar2", K::Image},
    {"sButtonM17", K::Button, "Cambiar"}, {"sButtonM18", K::Button, "Borrar"},
    // "Event Geo": voltage-sensor events
    {"sLabelME1", K::Label}, {"sListBoxME1", K::ListBox}, {"sCheckBoxME1", K::CheckBox},
    {"sGroupBoxME1", K::GroupBox}, {"sLabelME2", K::Label}, {"sLabelME3", K::Label},
    {"sLabelME4", K::Label}, {"sLabelME5", K::Label},

    // Speed page
    {"sLabelS3", K::Label}, {"sGroupBoxS1", K::GroupBox}, {"sLabelS1", K::Label},
    {"sLabelS2", K::Label}, {"sEditS1", K::Edit}, {"sButtonS1", K::Button},
    {"Chart3", K::Chart}, {"Chart3.Title", K::Other}, {"Series6", K::Other},
    {"sListBoxS1", K::ListBox}, {"GaugeS", K::Gauge}, {"WebBrowserS", K::Browser},

    // Period page
    {"time2", K::TimeLine}, {"sGroupBoxL1", K::GroupBox},
    {"sLabelL1", K::Label}, {"sLabelL2", K::Label}, {"sLabelL3", K::Label},
    {"sLabelL4", K::Label}, {"sLabelL5", K::Label}, {"sLabelL6", K::Label},
    {"sLabelL7", K::Label}, {"sLabelL9", K::Label}, {"sLabelL10", K::Label},
    {"sLabelL11", K::Label}, {"sLabelL12", K::Label}, {"sLabelL13", K::Label},
    {"sLabelL14", K::Label}, {"sLabelL15", K::Label}, {"sLabelL16", K::Label},
    {"sButtonL1", K::Button},
    {"Chart6", K::Chart}, {"Chart6.LeftAxis", K::Other}, {"Chart6.BottomAxis", K::Other},
    {"LabelL7", K::Label}, {"sLabelL8", K::Label}, {"Button8", K::Button, "?"},
    {"AreaSeries1", K::Other}, {"LineSeries1", K::Other}, {"LineSeries2", K::Other},
    {"LineSeries3", K::Other}, {"LineSeries4", K::Other},
    {"WebBrowserLT", K::Browser}, {"sButtonL2", K::Button}, {"sButtonL3", K::Button},
    {"sButtonL4", K::Button},

    // Diagnostics page and its six sub-pages
    {"ButtonAna", K::Button, nullptr, kHidden}, {"sPageControl3", K::Other},
    {"sTabSheet17", K::TabSheet}, {"sTabSheet18", K::TabSheet}, {"sTabSheet19", K::TabSheet},
    {"sTabSheet20", K::TabSheet}, {"sTabSheet21", K::TabSheet}, {"sTabSheet22", K::TabSheet},
    {"sLabelDR1", K::Label}, {"sLabelDR2", K::Label}, {"sLabelDR3", K::Label},
    {"sLabelDR4", K::Label}, {"sLabelDR5", K::Label},
    {"sLabelDP0", K::Label}, {"sLabelDP1", K::Label}, {"sLabelDP2", K::Label},
    {"sListBoxDP1", K::ListBox}, {"ChartDP1", K::Chart}, {"ChartDP1.LeftAxis", K::Other},
    {"ChartDP1.BottomAxis", K::Other}, {"SeriesDP1", K::Other}, {"WebBrowserDP1", K::Browser},
    {"WebBrowserDI1", K::Browser}, {"WebBrowserDM1", K::Browser},
    {"sLabelDT1", K::Label}, {"sLabelDT2", K::Label}, {"sLabelDT3", K::Label},
    // The tank selector and its label have no behaviour: they stay hidden rather than show
    // their component names.
    {"sLabelDT4", K::Label, nullptr, kHidden}, {"sLabelDT5", K::Label},
    {"sComboBoxDT1", K::ComboBox, nullptr, kHidden},
    {"sListBoxDT1", K::ListBox}, {"ChartDT1", K::Chart}, {"SeriesDT1", K::Other},
    {"SeriesDT2", K::Other}, {"SeriesDT3", K::Other}, {"WebBrowserDT1", K::Browser},
    {"sLabelDGps1", K::Label}, {"sListBoxDGps1", K::ListBox},
    {"sGroupBoxDGps1", K::GroupBox}, {"sLabelDGps2", K::Label},

    // Machinery page
    {"sGroupBoxTP1", K::GroupBox}, {"sLabelTP3", K::Label}, {"sLabelTP4", K::Label},
    {"sLabelTP5", K::Label}, {"sLabelTP6", K::Label}, {"sLabelTP7", K::Label},
    {"sLabelTP8", K::Label}, {"sLabelTP9", K::Label}, {"sLabelTP10", K::Label},
    {"sGroupBoxTP2", K::GroupBox}, {"sLabelTP1", K::Label}, {"sLabelTP2", K::Label},
    {"sGroupBoxTP3", K::GroupBox}, {"sLabelTP12", K::Label}, {"sLabelTP13", K::Label},
    {"sLabelTP14", K::Label}, {"sLabelTP15", K::Label}, {"sButtonTP1", K::Button},
    {"sGroupBoxTP4", K::GroupBox}, {"sLabelTP16", K::Label}, {"sLabelTP11", K::Label},
    {"sLabelTP17", K::Label}, {"sLabelTP18", K::Label},
    {"sGroupBoxTP5", K::GroupBox}, {"sLabelTP19", K::Label}, {"sLabelTP20", K::Label},
    {"sLabelTP21", K::Label}, {"sLabelTP22", K::Label}, {"sLabelTP23", K::Label},
    {"sLabelTP24", K::Label},
    {"ChartTP1", K::Chart}, {"PieSeries2", K::Other},
    {"ChartTP2", K::Chart}, {"ChartTP2.LeftAxis", K::Other}, {"BarSeries1", K::Other},
    {"sButtonTP2", K::Button}, {"sButtonTP3", K::Button},
};

// Decides the fallback caption for a row with no design text: the eight kinds listed show their
// own component name. A row such as {"sLabel1", K::Label} is therefore declared with the caption
// "sLabel1", while {"Chart2", K::Chart} gets an empty caption. A kind added to ElementKind falls
// into the default branch and shows nothing until it is listed here.
bool ShowsOwnName(ElementKind kind) {
    switch (kind) {
        case K::Form: case K::TabSheet: case K::Label: case K::Button: case K::GroupBox:
        case K::CheckBox: case K::ComboBox: case K::MenuItem:
            return true;
        // Every other kind starts empty, among them Edit, ListBox, Chart, Browser, Gauge, Image,
        // TrackBar, Calendar, TimeLine, Panel and Other. That is why the chart texts named
        // "<chart>.LeftAxis" and the like, being Other, read empty unless the row supplies design
        // text, as Chart4.BottomAxis does. It is also why edits such as sEditM1 and sEditM3 spell
        // out their starting text "12" and "1000".
        default:
            return false;
    }
}

}  // namespace

// Any non-null design is returned unchanged and wins over the kind rule, so a row can override
// even a captioned kind, as sGroupBoxM9 and sGroupBoxM12 do with design text of their own. The
// returned pointer is either the row's design or its name, so it lives as long as the row's
// strings do.
const char* DesignCaption(const ElementDecl& decl) {
    if (decl.design) return decl.design;
    // Example: {"sButton4", K::Button, "Borrar"} yields "Borrar" from the first test,
    // {"sButtonFgr", K::Button} yields "sButtonFgr", and {"WebBrowserI", K::Browser} yields an
    // empty caption.
    return ShowsOwnName(decl.kind) ? decl.name : "";
}

// Declares the rows of any table, in order, on the given Board; the secondary windows use it for
// their own tables too. Each row costs one Declare call plus at most one SetEnabled and one
// SetChecked call, and an empty span declares nothing.
void DeclareElements(Board& board, std::span<const ElementDecl> elements) {
    for (const ElementDecl& e : elements) {
        // The last argument is visibility: true unless the hidden bit is set. Example: ButtonAna
        // has flags 1, so 1 & kElementHidden is nonzero and it is declared with false.
        board.Declare(e.name, e.kind, DesignCaption(e), (e.flags & kElementHidden) == 0);
        // The enabled and checked states go through separate calls after Declare, because Declare
        // takes only name, kind, caption and visibility, and these calls address an element by the
        // name just declared. Each bit is tested on its own, and a clear bit issues no call,
        // leaving the state Declare gave.
        if (e.flags & kElementDisabled) board.SetEnabled(e.name, false);
        if (e.flags & kElementChecked) board.SetChecked(e.name, true);
    }
}

// The span covers all rows of the static array. The array has static storage duration, so the span
// stays valid for the whole run and callers may keep it.
std::span<const ElementDecl> MainWindowElements() { return kMainWindow; }

// Equivalent to DeclareElements(board, MainWindowElements()). It declares Form1 first, then the
// main menu and the pages in tab order, as the table lists them.
void DeclareMainWindowElements(Board& board) { DeclareElements(board, kMainWindow); }

}  // namespace talvero
