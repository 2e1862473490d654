#!/usr/bin/env python3
"""Writes the Qt Designer forms of the four windows (src/gui/forms/*.ui) from the element
inventories of the core (src/core/pages/*_elements.cpp, secondary_windows.cpp) and the layout
in form_layouts.py. Every inventory element that is a component gets a widget whose objectName is its name;
the script stops when one is placed twice or not at all.

Run from anywhere:  python3 scripts/gen_forms.py   (then commit the .ui files)
"""
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
FORMS = ROOT / "src/gui/forms"

# ---------------------------------------------------------------- inventory

DECL = re.compile(r'\{"([^"]+)",\s*K::(\w+)(?:,\s*(nullptr|"(?:[^"\\]|\\.)*"))?(?:,\s*([\w| ]+))?\}')
CAPTIONED = {"Form", "TabSheet", "Label", "Button", "GroupBox", "CheckBox", "ComboBox", "MenuItem"}


def inventory(path, array):
    text = (ROOT / path).read_text(encoding="utf-8")
    start = text.index(f"constexpr ElementDecl {array}[]")
    body = text[start:text.index("};", start)]
    out = {}
    for name, kind, design, flags in DECL.findall(body):
        if design and design != "nullptr":
            caption = bytes(design[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
        else:
            caption = name if kind in CAPTIONED else ""
        out[name] = {"kind": kind, "caption": caption, "flags": flags or ""}
    if not out:
        sys.exit(f"no elements found in {path} {array}")
    return out


MAIN = inventory("src/core/pages/main_window_elements.cpp", "kMainWindow")
DROP = inventory("src/core/pages/secondary_windows.cpp", "kDropWindow")
OPTIONS = inventory("src/core/pages/secondary_windows.cpp", "kOptionsWindow")
ICON = inventory("src/core/pages/secondary_windows.cpp", "kIconWindowFixed")
for n in range(1, 105):  # numbered pins; 100 to 104 carry late component numbers
    ICON[f"Image{n if n < 100 else [170, 176, 201, 227, 272][n - 100]}"] = {"kind": "Image", "caption": "", "flags": ""}
for n in range(70):
    ICON[f"Image{100 + n}"] = {"kind": "Image", "caption": "", "flags": ""}

from form_layouts import DROP_LAYOUT, ICON_LAYOUT, MAIN_PAGES, OPTIONS_LAYOUT, Tabs, V  # noqa: E402

PIES = {"Chart2", "Chart3", "ChartTP1"}
DIALS = {"GaugeS", "GaugeM"}

# ---------------------------------------------------------------- .ui writer


class Writer:
    def __init__(self, elements):
        self.elements = elements
        self.placed = set()
        self.serial = 0
        self.custom = {}
        self.out = []

    def name(self, prefix):
        self.serial += 1
        return f"{prefix}_{self.serial}"

    def emit(self, depth, text):
        self.out.append("  " * depth + text)

    def prop(self, depth, name, value_xml, stdset=True):
        extra = "" if stdset else ' stdset="0"'
        self.emit(depth, f'<property name="{name}"{extra}>{value_xml}</property>')

    @staticmethod
    def string(text):
        return f"<string>{escape(text)}</string>"

    @staticmethod
    def size(w, h):
        return f"<size><width>{w}</width><height>{h}</height></size>"

    def claim(self, name):
        if name not in self.elements:
            sys.exit(f"{name} is not in the inventory")
        if name in self.placed:
            sys.exit(f"{name} placed twice")
        self.placed.add(name)
        return self.elements[name]

    def widget_class(self, name, kind):
        if kind == "Label" or kind == "Image":
            return "QLabel"
        if kind == "Button":
            return "QPushButton"
        if kind == "Edit":
            return "QLineEdit"
        if kind == "CheckBox":
            return "QCheckBox"
        if kind == "ListBox":
            # A view over the Board's lines: no widget item per line.
            return self.promote("talvero::gui::ListBox", "QListView", "binding/list_box.h")
        if kind == "ComboBox":
            return "QComboBox"
        if kind == "TrackBar":
            return "QSlider"
        if kind == "Gauge":
            return self.promote("talvero::gui::DialGauge", "QWidget", "widgets/dial_gauge.h") \
                if name in DIALS else "QProgressBar"
        if kind == "Browser":
            return self.promote("talvero::gui::BrowserHost", "QWidget", "browser/browser_host.h")
        if kind == "Chart":
            if name in PIES:
                return self.promote("talvero::gui::PieChartView", "QWidget", "widgets/pie_chart_view.h")
            return self.promote("talvero::gui::ChartView", "QWidget", "widgets/chart_view.h")
        if kind == "Calendar":
            return self.promote("talvero::gui::TalveroCalendar", "QCalendarWidget", "widgets/talvero_calendar.h")
        if kind == "TimeLine":
            return self.promote("talvero::gui::TimeLine", "QWidget", "widgets/time_line.h")
        if kind == "Other":  # shapes
            return "QFrame"
        sys.exit(f"{name}: no widget for kind {kind}")

    def promote(self, cls, base, header):
        self.custom[cls] = (base, header)
        return cls

    def widget(self, node, depth):
        name = node.items[0]
        e = self.claim(name)
        kind, props = e["kind"], node.opts
        cls = self.widget_class(name, kind)
        self.emit(depth, f'<widget class="{cls}" name="{name}">')
        d = depth + 1
        caption = e["caption"]
        if cls == "QLabel":
            if kind == "Label":
                self.prop(d, "text", self.string(caption))
                self.prop(d, "textFormat", "<enum>Qt::PlainText</enum>")
                self.prop(d, "wordWrap", f"<bool>{'true' if props.get('wrap', True) else 'false'}</bool>")
            if props.get("align") == "right":
                self.prop(d, "alignment", "<set>Qt::AlignRight|Qt::AlignVCenter</set>")
            if kind == "Image":
                self.prop(d, "alignment", "<set>Qt::AlignCenter</set>")
        elif cls in ("QPushButton", "QCheckBox"):
            self.prop(d, "text", self.string(caption))
            if "Checked" in e["flags"] or "kTicked" in e["flags"]:
                self.prop(d, "checked", "<bool>true</bool>")
        elif cls == "QLineEdit":
            self.prop(d, "text", self.string(caption))
        elif cls == "QComboBox":
            self.prop(d, "placeholderText", self.string(caption))
        elif cls == "QSlider":
            self.prop(d, "orientation", "<enum>Qt::Horizontal</enum>")
        elif cls == "QProgressBar":
            self.prop(d, "value", "<number>0</number>")
            self.prop(d, "format", self.string("%p%"))
        elif cls == "QFrame":
            self.prop(d, "frameShape", "<enum>QFrame::NoFrame</enum>")
        if "Hidden" in e["flags"] or "kHidden" in e["flags"]:
            self.prop(d, "visible", "<bool>false</bool>")
        if "Off" in e["flags"] or "Disabled" in e["flags"]:
            self.prop(d, "enabled", "<bool>false</bool>")
        self.common_props(d, props)
        for child, (x, y, w, h) in props.get("overlay", []):
            # Drawn inside the widget, at a fixed place: hidden and shown with it.
            self.widget(child, d)
            self.out.insert(len(self.out) - 1, "  " * (d + 1) + '<property name="geometry">'
                            f"<rect><x>{x}</x><y>{y}</y><width>{w}</width><height>{h}</height></rect></property>")
        self.emit(depth, "</widget>")

    def common_props(self, d, props):
        if "fixedSize" in props:
            props = dict(props, minimumSize=props["fixedSize"], maximumSize=props["fixedSize"])
        for key in ("minimumSize", "maximumSize"):
            if key in props:
                w, h = props[key]
                big = 16777215
                self.prop(d, key, self.size(big if w is None else w, big if h is None else h))
        if "vpolicy" in props:
            self.prop(d, "sizePolicy", '<sizepolicy hsizetype="Preferred" vsizetype="%s">'
                      "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>" % props["vpolicy"])
        if "iconSize" in props:
            self.prop(d, "iconSize", self.size(*props["iconSize"]))
        if "font_pt" in props or props.get("bold"):
            inner = ""
            if "font_pt" in props:
                inner += f"<pointsize>{props['font_pt']}</pointsize>"
            if props.get("bold"):
                inner += "<bold>true</bold>"
            self.prop(d, "font", f"<font>{inner}</font>")
        if props.get("frame"):
            self.prop(d, "frameShape", "<enum>QFrame::StyledPanel</enum>")
        if "cursor" in props:
            self.prop(d, "cursor", f"<cursorShape>{props['cursor']}</cursorShape>")
        if "style" in props:
            self.prop(d, "styleSheet", self.string(props["style"]))

    def layout(self, node, depth):
        cls = {"V": "QVBoxLayout", "H": "QHBoxLayout", "G": "QGridLayout"}[node.kind]
        attrs = ""
        if "stretch" in node.opts:
            attrs += f' stretch="{",".join(map(str, node.opts["stretch"]))}"'
        if "colstretch" in node.opts:
            attrs += f' columnstretch="{",".join(map(str, node.opts["colstretch"]))}"'
        self.emit(depth, f'<layout class="{cls}" name="{self.name("layout")}"{attrs}>')
        d = depth + 1
        if "spacing" in node.opts:
            self.prop(d, "spacing", f"<number>{node.opts['spacing']}</number>")
        if "margins" in node.opts:
            for side in ("left", "top", "right", "bottom"):
                self.prop(d, f"{side}Margin", f"<number>{node.opts['margins']}</number>")
        if node.kind == "G":
            for r, row in enumerate(node.items):
                c = 0
                for cell in row:
                    span = 1
                    if cell is not None and cell.kind == "Span":
                        cell, span = cell.items[0], cell.opts["cols"]
                    if cell is not None:
                        extra = f' colspan="{span}"' if span > 1 else ""
                        self.emit(d, f'<item row="{r}" column="{c}"{extra}>')
                        self.item(cell, d + 1, "H")
                        self.emit(d, "</item>")
                    c += span
        else:
            for item in node.items:
                self.emit(d, "<item>")
                self.item(item, d + 1, node.kind)
                self.emit(d, "</item>")
        self.emit(depth, "</layout>")

    def item(self, node, depth, parent_kind="V"):
        if node.kind in ("V", "H", "G"):
            self.layout(node, depth)
        elif node.kind == "Stretch":
            orient = "Qt::Horizontal" if parent_kind == "H" else "Qt::Vertical"
            self.emit(depth, f'<spacer name="{self.name("spacer")}">')
            self.prop(depth + 1, "orientation", f"<enum>{orient}</enum>")
            self.prop(depth + 1, "sizeHint", self.size(0, 0), stdset=False)
            self.emit(depth, "</spacer>")
        elif node.kind == "W":
            self.widget(node, depth)
        elif node.kind == "Box":
            name, inner = node.items
            e = self.claim(name)
            self.emit(depth, f'<widget class="QGroupBox" name="{name}">')
            self.prop(depth + 1, "title", self.string(e["caption"]))
            self.common_props(depth + 1, node.opts)
            self.layout(inner, depth + 1)
            self.emit(depth, "</widget>")
        elif node.kind in ("Scroll", "Panel"):
            name, inner = node.items
            if name:
                self.claim(name)
            else:
                name = self.name("scroll")
            if node.kind == "Panel":
                self.emit(depth, f'<widget class="QFrame" name="{name}">')
                self.prop(depth + 1, "frameShape", "<enum>QFrame::StyledPanel</enum>")
                self.common_props(depth + 1, node.opts)
                self.layout(inner, depth + 1)
                self.emit(depth, "</widget>")
                return
            self.emit(depth, f'<widget class="QScrollArea" name="{name}">')
            self.prop(depth + 1, "widgetResizable", "<bool>true</bool>")
            self.prop(depth + 1, "horizontalScrollBarPolicy", "<enum>Qt::ScrollBarAlwaysOff</enum>")
            if node.opts.get("frameless"):
                self.prop(depth + 1, "frameShape", "<enum>QFrame::NoFrame</enum>")
            self.common_props(depth + 1, node.opts)
            self.emit(depth + 1, f'<widget class="QWidget" name="{name}Contents">')
            self.layout(inner, depth + 2)
            self.emit(depth + 1, "</widget>")
            self.emit(depth, "</widget>")
        elif node.kind == "Tabs":
            self.tabs(node, depth)
        else:
            sys.exit(f"unexpected node {node.kind}")

    def tabs(self, node, depth):
        name, pages = node.items[0], node.items[1:]
        self.claim(name)
        self.emit(depth, f'<widget class="QTabWidget" name="{name}">')
        self.prop(depth + 1, "currentIndex", "<number>0</number>")
        self.common_props(depth + 1, node.opts)
        for page in pages:
            pname, inner = page.items
            e = self.claim(pname)
            self.emit(depth + 1, f'<widget class="QWidget" name="{pname}">')
            self.emit(depth + 2, f'<attribute name="title">{self.string(e["caption"])}</attribute>')
            self.layout(inner, depth + 2)
            self.emit(depth + 1, "</widget>")
        self.emit(depth, "</widget>")

    def custom_widgets(self, depth):
        if not self.custom:
            return
        self.emit(depth, "<customwidgets>")
        for cls, (base, header) in sorted(self.custom.items()):
            self.emit(depth + 1, "<customwidget>")
            self.emit(depth + 2, f"<class>{cls}</class>")
            self.emit(depth + 2, f"<extends>{base}</extends>")
            self.emit(depth + 2, f"<header>{header}</header>")
            self.emit(depth + 1, "</customwidget>")
        self.emit(depth, "</customwidgets>")

    def check_complete(self, form, exempt):
        missing = [n for n, e in self.elements.items()
                   if n not in self.placed and n not in exempt and "." not in n
                   and not (e["kind"] == "Other" and "Series" in n)]
        if missing:
            sys.exit(f"{form}: elements without a widget: {', '.join(missing)}")


HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">'
NOTE = ("<!-- Written by scripts/gen_forms.py from the core's element inventories and"
        " scripts/form_layouts.py; edit those, not this file. -->")


def main_window():
    w = Writer(MAIN)
    form = w.claim("Form1")
    w.out += [HEAD, NOTE, " <class>TForm1</class>"]
    w.emit(1, '<widget class="QMainWindow" name="Form1">')
    w.prop(2, "geometry", "<rect><x>0</x><y>0</y><width>877</width><height>655</height></rect>")
    w.prop(2, "windowTitle", w.string(form["caption"]))
    w.emit(2, '<widget class="QWidget" name="centralwidget">')
    w.layout(V(Tabs("sPageControl1", *MAIN_PAGES, iconSize=(20, 20)), margins=4), 3)
    w.emit(2, "</widget>")
    # Main menu: Tools > Languages > es/en/fr, Options; the update item on the bar itself.
    w.emit(2, '<widget class="QMenuBar" name="MainMenu1">')
    w.emit(3, '<widget class="QMenu" name="menu_t">')
    w.prop(4, "title", w.string(w.claim("menu_t")["caption"]))
    w.emit(4, '<widget class="QMenu" name="menu_l">')
    w.prop(5, "title", w.string(w.claim("menu_l")["caption"]))
    for item in ("menu_es", "menu_en", "menu_fr"):
        w.emit(5, f'<addaction name="{item}"/>')
    w.emit(4, "</widget>")
    w.emit(4, '<addaction name="menu_l"/>')
    w.emit(4, '<addaction name="menu_o"/>')
    w.emit(3, "</widget>")
    w.emit(3, '<addaction name="menu_t"/>')
    w.emit(3, '<addaction name="menu_u"/>')
    w.emit(2, "</widget>")
    for item in ("menu_es", "menu_en", "menu_fr", "menu_o", "menu_u"):
        e = w.claim(item)
        w.emit(2, f'<action name="{item}">')
        if item in ("menu_es", "menu_en", "menu_fr"):
            w.prop(3, "checkable", "<bool>true</bool>")
        if "Off" in e["flags"]:
            w.prop(3, "enabled", "<bool>false</bool>")
        w.prop(3, "text", w.string(e["caption"]))
        w.emit(2, "</action>")
    w.emit(1, "</widget>")
    w.check_complete("main window", exempt=set())
    return finish(w)


def finish(w):
    w.custom_widgets(1)
    w.emit(1, "<resources/>")
    w.emit(1, "<connections/>")
    w.out.append("</ui>")
    return "\n".join(w.out) + "\n"


def simple_window(elements, ui_class, base, form, layout, size, title=None, minimum=None):
    w = Writer(elements)
    e = w.claim(form)
    w.out += [HEAD, NOTE, f" <class>{ui_class}</class>"]
    w.emit(1, f'<widget class="{base}" name="{form}">')
    w.prop(2, "geometry", f"<rect><x>0</x><y>0</y><width>{size[0]}</width><height>{size[1]}</height></rect>")
    w.prop(2, "windowTitle", w.string(title or e["caption"]))
    if minimum:
        w.prop(2, "minimumSize", w.size(*minimum))
    w.layout(layout, 2)
    w.emit(1, "</widget>")
    w.check_complete(form, exempt=set())
    return finish(w)


def main():
    FORMS.mkdir(parents=True, exist_ok=True)
    outputs = {
        "main_window.ui": main_window(),
        "drop_window.ui": simple_window(DROP, "TFormDis", "QWidget", "FormDis", DROP_LAYOUT, (820, 520)),
        "options_window.ui": simple_window(OPTIONS, "TFormOp", "QDialog", "FormOp", OPTIONS_LAYOUT, (460, 420)),
        "icon_window.ui": simple_window(ICON, "TFormIco", "QDialog", "FormIco", ICON_LAYOUT, (520, 470)),
    }
    for name, text in outputs.items():
        path = FORMS / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
