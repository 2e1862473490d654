"""The layout of the four windows' forms, as nested boxes, grids, group boxes and tab pages of
the inventory's component names. Read by gen_forms.py, which writes the .ui files from it.
Sizes are in pixels at the default font; texts come from the Boards at run time.
"""


class Node:
    def __init__(self, kind, *items, **opts):
        self.kind, self.items, self.opts = kind, list(items), opts


def V(*items, **o): return Node("V", *items, **o)        # vertical box
def H(*items, **o): return Node("H", *items, **o)        # horizontal box
def G(*rows, **o): return Node("G", *rows, **o)          # grid: rows of cells (None = empty)
def W(name, **props): return Node("W", name, **props)    # an inventory widget
def Box(name, layout, **props): return Node("Box", name, layout, **props)      # group box
def Scroll(name, layout, **props): return Node("Scroll", name, layout, **props)
def Panel(name, layout, **props): return Node("Panel", name, layout, **props)  # plain frame
def Tabs(name, *pages, **props): return Node("Tabs", name, *pages, **props)
def Page(name, layout): return Node("Page", name, layout)
def Span(item, cols): return Node("Span", item, cols=cols)


STRETCH = Node("Stretch")

# Looks shared by several windows.
HEADER_LABEL = "background-color: #2f5d6b; color: white; padding: 3px 6px;"
TITLE_LABEL = "font-weight: bold;"
DARK_GROUP = ("QGroupBox { background-color: #34495e; border: 1px solid #2c3e50; border-radius: 4px;"
              " margin-top: 1.4em; padding-top: 4px; }"
              " QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #1f2d3a; }"
              " QLabel { color: #e8eef2; }")


# Five sub-pages share the map's side column: tabs with less padding, drawn like Fusion's.
COMPACT_TABS = ("QTabWidget::pane { border: 1px solid #b8c0c7; top: -1px; background: #f3f5f7; }"
                " QTabBar::tab { background: #e4e9ed; border: 1px solid #b8c0c7; border-bottom: none;"
                " border-top-left-radius: 3px; border-top-right-radius: 3px; padding: 4px 6px;"
                " margin-right: 1px; }"
                " QTabBar::tab:selected { background: #f3f5f7; }"
                " QTabBar::tab:!selected { margin-top: 2px; }")


# The legend labels of Chart6 and Chart7 (and Chart6's "?" button) sit inside the chart view,
# so they hide with it; the shell gives them a row above the plot.
CHART_LEGEND = "background: transparent;"


def labels(*names, **props):
    return [W(n, **props) for n in names]


def pairs(*names):
    """Grid rows of two labels each."""
    return [[W(a), W(b)] for a, b in zip(names[0::2], names[1::2])]


start_page = V(
    H(V(W("sButtonFgr", minimumSize=(240, 48), iconSize=(32, 32), font_pt=10, bold=True),
        W("sLabelOk", style="color: #1e7b34; font-weight: bold;")),
      STRETCH,
      V(W("sLabelType", style="color: #00807f; font-weight: bold;", align="right"),
        H(STRETCH, W("sButtonPDF", minimumSize=(120, 30)))),
      stretch=[3, 1, 3]),
    W("sGauge1"),
    H(W("WebBrowserI", minimumSize=(200, 200)),
      V(W("cal1", minimumSize=(260, 190), maximumSize=(360, 240)),
        Box("sGroupBox1", V(W("sLabel1"), H(W("sButton1"), STRETCH))),
        Box("sGroupBox3", V(G([W("sLabel3", wrap=False), W("sLabel5")],
                              [W("sLabel4", wrap=False), W("sLabel6")], colstretch=[0, 1]),
                            H(W("sButton3"), W("sButton4"), STRETCH))),
        STRETCH, spacing=6),
      Scroll("sFrameBar3", V(*labels("sLabel_Emp", "sLabel_Eco", "sLabel_Model", "sLabel_Year",
                                     "sLabel_Plate", style=HEADER_LABEL),
                             *labels("sLabel_TA", "sLabel_TT", "sLabel_T1", "sLabel_T2", "sLabel_T3",
                                     "sLabel_Serie", "sLabel_InsDate", "sLabel_InsWho", "sLabel_Gps",
                                     "sLabel_InfoD", "sLabel_GpsInfo", style="color: #2c3e50;"),
                             *labels("sLabel_Damaged", style="color: #b03a2e;"),
                             STRETCH, spacing=4), minimumSize=(280, 0)),
      stretch=[3, 0, 2]),
    stretch=[0, 0, 1])

machinery_page = H(
    V(Box("sGroupBoxTP2", V(*labels("sLabelTP1", "sLabelTP2"))),
      Box("sGroupBoxTP1", V(*labels("sLabelTP3", "sLabelTP4", "sLabelTP5", "sLabelTP6", "sLabelTP7",
                                    "sLabelTP8", "sLabelTP9", "sLabelTP10"), STRETCH)),
      stretch=[0, 1]),
    V(Box("sGroupBoxTP3", V(*labels("sLabelTP12", "sLabelTP13", "sLabelTP14", "sLabelTP15"),
                            H(STRETCH, W("sButtonTP1")))),
      Box("sGroupBoxTP4", V(*labels("sLabelTP16", "sLabelTP11", "sLabelTP17", "sLabelTP18"))),
      Box("sGroupBoxTP5", V(*labels("sLabelTP19", "sLabelTP20", "sLabelTP21", "sLabelTP22",
                                    "sLabelTP23", "sLabelTP24"))),
      STRETCH),
    V(W("ChartTP1", minimumSize=(220, 180)), W("ChartTP2", minimumSize=(220, 150)),
      H(W("sButtonTP2"), W("sButtonTP3"), STRETCH), stretch=[3, 2, 0]),
    stretch=[5, 5, 6])

usage_page = V(
    H(W("sLabelU1"), W("sLabelU2"), stretch=[1, 1]),
    H(Box("sGroupBoxU1", V(W("sLabel17", style=TITLE_LABEL),
                           *labels("sLabelU3", "sLabelU4", "sLabelU5", "sLabelU6", "sLabelU7",
                                   "sLabelU8", "sLabelU9"), STRETCH)),
      W("Chart2", minimumSize=(240, 240)),
      Panel("sFrameBar1", V(W("sLabelU10", style=TITLE_LABEL),
                            Box("sGroupBoxU2", V(*labels("sLabelU11", "sLabelU12"))),
                            Box("sGroupBoxU3", V(*labels("sLabelU13", "sLabelU14"))),
                            Box("sGroupBoxU4", V(*labels("sLabelU15", "sLabelU16"))),
                            STRETCH)),
      stretch=[4, 5, 3]),
    W("sLabelR1"), W("sLabelR2"),
    stretch=[0, 1, 0, 0])

consumption_page = V(
    Box("sGroupBoxC1", V(
        W("sLabelC8", style=TITLE_LABEL),
        H(Box("sGroupBoxC2", V(*labels("sLabelC1", "sLabelC2", "sLabelC3", "sLabelC4"),
                               STRETCH, H(STRETCH, W("sButtonC1")))),
          Box("sGroupBoxC3", V(*labels("sLabelC5", "sLabelC6", "sLabelC7"),
                               STRETCH, H(STRETCH, W("sButtonC2")))),
          stretch=[1, 1]),
        W("sLabelC9"),
        W("sLabelC10", style="color: #b03a2e;"),
        H(W("sButtonC3"), W("sButtonC4"), W("sButtonC5"), STRETCH))),
    W("Chart5", minimumSize=(300, 160)),
    stretch=[0, 1])

refill_page = H(
    Box("sGroupBoxP1", V(W("sLabelP1", style=TITLE_LABEL), W("sLabelP2"),
                         W("sListBoxP1", minimumSize=(180, 120)),
                         Box("sGroupBoxP2", V(W("sLabelP3"))), stretch=[0, 0, 1, 0]),
        maximumSize=(280, None)),
    V(W("Chart4", minimumSize=(300, 200)), W("WebBrowserC", minimumSize=(300, 160)), stretch=[1, 1]),
    stretch=[0, 1])

events_page = V(
    H(V(W("sLabelH1", maximumSize=(280, None)), W("sListBoxH1", minimumSize=(200, 120), maximumSize=(280, None)),
        stretch=[0, 1]),
      V(H(Box("sGroupBoxH2", G(*pairs("sLabelH4", "sLabelH5", "sLabelH6", "sLabelH7", "sLabelH8",
                                      "sLabelH9", "sLabelH10", "sLabelH11", "sLabelH12", "sLabelH13"),
                               colstretch=[1, 1])),
          W("WebBrowserH", minimumSize=(200, 160)), stretch=[3, 2]),
        W("Chart7", minimumSize=(300, 180),
          overlay=[(W("LabelH14", wrap=False, style=CHART_LEGEND), (8, 2, 300, 17)),
                   (W("sLabelH15", wrap=False, style="color: red; " + CHART_LEGEND), (8, 19, 300, 17))]),
        stretch=[0, 1]),
      stretch=[0, 1]),
    # Across the page: the check box's caption cannot wrap.
    Box("sGroupBoxH1", G([W("sLabelH2", wrap=False), W("sEditH1", maximumSize=(70, None)),
                          W("sLabelH3", wrap=False), STRETCH],
                         [Span(W("sCheckBoxH1"), 3), H(STRETCH, W("sButtonH1"))], colstretch=[0, 0, 0, 1])),
    stretch=[1, 0])

graph_page = V(
    H(W("LabelT1", wrap=False), W("sLabelT2", wrap=False, style="color: red;"), STRETCH, W("sButtonCZ")),
    W("Chart1", minimumSize=(400, 300)),
    H(W("Label1", wrap=False), STRETCH, W("Label2", wrap=False)),
    stretch=[0, 1, 0])

map_talvero = V(
    G([W("sButtonM6"), W("sButtonM7")], [W("sButtonM8"), W("sButtonM9")],
      [W("sButtonM10"), W("sButtonM11")], [Span(W("sButtonM12"), 2)]),
    Box("sGroupBoxM6", V(
        H(W("sLabelM4", wrap=False), W("sTrackBarM2"), W("sLabelM5", wrap=False)),
        W("sLabelM6"),
        H(W("sLabelM7"), W("sEditM1", maximumSize=(60, None))),
        W("sCheckBoxM5"),
        W("GaugeM", minimumSize=(150, 150)),
        H(W("ShapeM1", fixedSize=(14, 14), style="background-color: black; border: 1px solid #333;"),
          W("sLabelM8"), STRETCH),
        H(W("ShapeM2", fixedSize=(14, 14), style="background-color: red; border: 1px solid #333;"),
          W("sLabelM9"), STRETCH),
        W("sLabelM10"), W("sLabelM11"))),
    STRETCH)

map_options = V(
    Box("sGroupBoxM4", V(W("sComboBoxM1"), *[W(f"sCheckBoxM{i}") for i in range(1, 5)],
                         H(W("sButtonM1"), W("sButtonM2")))),
    H(W("sButtonM5"), W("sButtonM4")),
    W("ImageM", minimumSize=(200, 150), frame=True),
    STRETCH)

map_geofences = V(
    W("sCheckBoxM6"),
    Box("sGroupBoxM7", G([W("sLabelM12", wrap=False), W("sEditM2")],
                         [W("sLabelM13", wrap=False), W("sLabelM14")],
                         [W("sLabelM15", wrap=False), W("sEditM3")],
                         [Span(W("sCheckBoxM7"), 2)], [Span(W("sButtonM13"), 2)], colstretch=[0, 1])),
    Box("sGroupBoxM8", V(W("sLabelM16"), W("sListBoxM1", minimumSize=(0, 90)))),
    Box("sGroupBoxM9", G([W("sLabelM17", wrap=False), W("sLabelM18")],
                         [W("sLabelM19", wrap=False), W("sLabelM20")],
                         [W("sLabelM21", wrap=False), W("sEditM4")],
                         [Span(W("sCheckBoxM8"), 2)],
                         [Span(H(W("sButtonM14"), W("sButtonM15")), 2)], colstretch=[0, 1])),
    STRETCH)

map_markers = V(
    W("sCheckBoxM9"),
    Box("sGroupBoxM10", G([W("sLabelM22", wrap=False), W("sEditM5")],
                          [W("sLabelM23", wrap=False), W("sLabelM24")],
                          [W("sLabelM25", wrap=False), W("ImageMar", fixedSize=(32, 37), frame=True)],
                          [Span(W("sButtonM16"), 2)], colstretch=[0, 1])),
    Box("sGroupBoxM11", V(W("sLabelM26"), W("sListBoxM2", minimumSize=(0, 90)))),
    Box("sGroupBoxM12", G([W("sLabelM27", wrap=False), W("sLabelM28")],
                          [W("sLabelM29", wrap=False), W("sLabelM30")],
                          [W("sLabelM31", wrap=False), W("ImageMar2", fixedSize=(32, 37), frame=True)],
                          [Span(H(W("sButtonM17"), W("sButtonM18")), 2)], colstretch=[0, 1])),
    STRETCH)

map_events = V(
    W("sLabelME1"), W("sListBoxME1", minimumSize=(0, 120)), W("sCheckBoxME1"),
    Box("sGroupBoxME1", V(*labels("sLabelME2", "sLabelME3", "sLabelME4", "sLabelME5"))),
    STRETCH)


def scrolled(layout):
    return V(Scroll(None, layout, frameless=True), margins=0)


map_page = H(
    V(W("WebBrowserM", minimumSize=(300, 300)), W("sTrackBarM1"),
      H(Box("sGroupBoxM2", H(W("sLabelM1", wrap=False), W("sLabelM3"), stretch=[0, 1])),
        Box("sGroupBoxM3", H(W("sLabelM2"))), stretch=[1, 1]),
      stretch=[1, 0, 0]),
    Tabs("sPageControl2",
         Page("sTabSheet13", scrolled(map_talvero)), Page("sTabSheet12", scrolled(map_options)),
         Page("sTabSheet14", scrolled(map_geofences)), Page("sTabSheet15", scrolled(map_markers)),
         Page("sTabSheet16", scrolled(map_events)),
         minimumSize=(350, 0), maximumSize=(370, None), style=COMPACT_TABS),
    stretch=[1, 0])

speed_page = H(
    V(W("sLabelS3", style=TITLE_LABEL), W("Chart3", minimumSize=(260, 260)), stretch=[0, 1]),
    V(Box("sGroupBoxS1", V(W("sLabelS1"), W("sLabelS2"),
                           H(W("sEditS1", maximumSize=(80, None)), STRETCH, W("sButtonS1")))),
      W("sListBoxS1", minimumSize=(240, 120)), stretch=[0, 1]),
    V(W("GaugeS", minimumSize=(170, 170), maximumSize=(16777215, 230)), W("WebBrowserS", minimumSize=(200, 160)),
      stretch=[0, 1]),
    stretch=[3, 3, 3])

period_page = V(
    W("time2", minimumSize=(400, 80), maximumSize=(16777215, 90)),
    Box("sGroupBoxL1", H(
        G([W("sLabelL1", wrap=False), W("sLabelL4", wrap=False)],
          [W("sLabelL2", wrap=False), W("sLabelL5", wrap=False)],
          [W("sLabelL3", wrap=False), W("sLabelL6", wrap=False)], colstretch=[0, 1]),
        G([W("sLabelL7"), W("sLabelL11"), W("sLabelL14")],
          [W("sLabelL9"), W("sLabelL12"), W("sLabelL15")],
          [W("sLabelL10"), W("sLabelL13"), W("sLabelL16")], colstretch=[1, 1, 1]),
        V(W("sButtonL1"), STRETCH),
        stretch=[0, 1, 0], spacing=16), style=DARK_GROUP, vpolicy="Maximum"),
    H(W("Chart6", minimumSize=(300, 180),
        overlay=[(W("Button8"), (6, 4, 24, 22)),
                 (W("LabelL7", wrap=False, style=CHART_LEGEND), (36, 2, 300, 17)),
                 (W("sLabelL8", wrap=False, style="color: red; " + CHART_LEGEND), (36, 19, 300, 17))]),
      W("WebBrowserLT", minimumSize=(220, 150)),
      stretch=[5, 3]),
    H(W("sButtonL2"), W("sButtonL3"), W("sButtonL4"), STRETCH),
    STRETCH,
    stretch=[0, 0, 1, 0, 0])

diag_summary = V(*labels("sLabelDR1", "sLabelDR2", "sLabelDR3", "sLabelDR4", "sLabelDR5"), STRETCH, spacing=10)
diag_power = V(W("sLabelDP0"), W("sLabelDP1"), W("sLabelDP2"),
               H(W("sListBoxDP1", minimumSize=(200, 100), maximumSize=(260, None)),
                 V(W("ChartDP1", minimumSize=(300, 150)), W("WebBrowserDP1", minimumSize=(300, 140)),
                   stretch=[1, 1]), stretch=[0, 1]),
               stretch=[0, 0, 0, 1])
diag_tanks = V(H(V(*labels("sLabelDT1", "sLabelDT2", "sLabelDT3")),
                 V(W("sLabelDT4"), W("sComboBoxDT1"), W("sLabelDT5")), stretch=[3, 1]),
               H(W("sListBoxDT1", minimumSize=(200, 100), maximumSize=(260, None)),
                 V(W("ChartDT1", minimumSize=(300, 150)), W("WebBrowserDT1", minimumSize=(300, 140)),
                   stretch=[1, 1]), stretch=[0, 1]),
               stretch=[0, 1])
diag_gps = V(W("sLabelDGps1"),
             H(W("sListBoxDGps1", minimumSize=(260, 120)),
               Box("sGroupBoxDGps1", V(W("sLabelDGps2"), STRETCH)), stretch=[1, 1]),
             stretch=[0, 1])

diagnostics_page = V(
    W("ButtonAna"),
    Tabs("sPageControl3",
         Page("sTabSheet17", diag_summary), Page("sTabSheet18", diag_power),
         Page("sTabSheet19", V(W("WebBrowserDI1"), margins=0)),
         Page("sTabSheet20", V(W("WebBrowserDM1"), margins=0)),
         Page("sTabSheet21", diag_tanks), Page("sTabSheet22", diag_gps)),
    stretch=[0, 1])

MAIN_PAGES = [
    Page("sTabSheet1", start_page), Page("sTabSheet11", machinery_page), Page("sTabSheet2", usage_page),
    Page("sTabSheet3", consumption_page), Page("sTabSheet4", refill_page), Page("sTabSheet9", events_page),
    Page("sTabSheet7", graph_page), Page("sTabSheet6", map_page), Page("sTabSheet5", speed_page),
    Page("sTabSheet10", period_page), Page("sTabSheet8", diagnostics_page),
]

DROP_LAYOUT = H(
    Box("sGroupBox1", V(W("sLabel1", style=TITLE_LABEL), W("sListBox1", minimumSize=(220, 150)), W("sLabel2"),
                        stretch=[0, 1, 0]), maximumSize=(300, None)),
    V(W("ChartD", minimumSize=(360, 220)), W("WebBrowserD", minimumSize=(360, 200)), stretch=[1, 1]),
    stretch=[0, 1])

OPTIONS_LAYOUT = V(
    Box("sGroupBox1", G([W("sLabel1"), W("sEdit1", maximumSize=(80, None))],
                        [W("sLabel2"), W("sEdit2", maximumSize=(80, None))],
                        [None, H(STRETCH, W("sButton1"))], colstretch=[1, 0]), minimumSize=(420, 0)),
    Box("sGroupBox2", H(W("sComboBox1", minimumSize=(200, 0)), STRETCH, W("sButton2"))),
    Box("sGroupBox3", G([Span(W("sLabel3", style=TITLE_LABEL), 3)],
                        [W("sLabel4"), Span(W("sEdit3"), 2)],
                        [W("sLabel5"), Span(W("sEdit4"), 2)],
                        [W("sLabel6"), W("sTrackBar1"), W("sLabel7", wrap=False, minimumSize=(70, 0))],
                        [Span(W("sCheckBox1"), 3)],
                        [Span(H(STRETCH, W("sButton3")), 3)], colstretch=[0, 1, 0])),
    STRETCH)


def icon_grid(numbers, columns):
    rows, row = [], []
    for n in numbers:
        row.append(W(f"Image{n}", fixedSize=(32, 37), frame=True, cursor="PointingHandCursor"))
        if len(row) == columns:
            rows.append(row)
            row = []
    if row:
        rows.append(row)
    return G(*rows, spacing=3)


PINS = list(range(1, 100)) + [170, 176, 201, 227, 272]
ICON_LAYOUT = V(
    Tabs("sPageControl1",
         Page("sTabSheet1", V(icon_grid(PINS, 13),
                              Box("sGroupBox1", H(W("sLabel1", wrap=False),
                                                  *[W(n, fixedSize=(32, 37), frame=True, cursor="PointingHandCursor")
                                                    for n in ("Imageb", "Imager", "Imagev")], STRETCH)),
                              STRETCH)),
         Page("sTabSheet2", V(icon_grid(range(100, 170), 13), STRETCH))),
    Box("sGroupBox2", H(W("sLabel2", wrap=False), W("ImageC", fixedSize=(32, 37), frame=True), STRETCH,
                        W("sButton1"))),
    stretch=[1, 0])
