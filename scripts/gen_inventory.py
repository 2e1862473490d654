#!/usr/bin/env python3
"""The windows' element inventories (src/core/pages/inventory/*.json) turned into what the build
and the shell need:

  gen_inventory.py --code OUTDIR      pages/element_ids.h (one id per element) and
                                      pages/element_table.cpp (names, kinds, captions, pages)
  gen_inventory.py --forms DIR        the Qt Designer forms (main_window.ui ...)
  gen_inventory.py --check-forms DIR  fails when the forms in DIR differ from what the
                                      inventories give (run by the tests on src/gui/forms)

Every inventory element that is a component gets a widget whose objectName is its name; the
script stops when one is placed twice or not at all, or when a name or id repeats.
"""
import argparse
import json
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
INVENTORY = ROOT / "src/core/pages/inventory"
WINDOWS = [  # file, C++ window kind, form file
    ("main_window.json", "Main", "main_window.ui"),
    ("drop_window.json", "Drop", "drop_window.ui"),
    ("options_window.json", "Options", "options_window.ui"),
    ("icon_window.json", "Icons", "icon_window.ui"),
]
KINDS = {"Form", "TabSheet", "Label", "Button", "Edit", "CheckBox", "ListBox", "ComboBox", "GroupBox",
         "Gauge", "TrackBar", "Browser", "Chart", "Image", "MenuItem", "Calendar", "TimeLine", "Panel", "Other"}
FLAGS = {"hidden": "kElementHidden", "disabled": "kElementDisabled", "checked": "kElementChecked",
         "written-only": "kElementWrittenOnly"}


def fail(path, message):
    sys.exit(f"{path.relative_to(ROOT)}: {message}")


def load(path):
    """JSON with whole-line // comments."""
    lines = path.read_text(encoding="utf-8").splitlines()
    text = "\n".join("" if line.lstrip().startswith("//") else line for line in lines)
    try:
        return json.loads(text)
    except json.JSONDecodeError as e:
        fail(path, f"line {e.lineno}: {e.msg}")


class Window:
    def __init__(self, file, kind, form_file):
        self.path = INVENTORY / file
        self.kind, self.form_file = kind, form_file
        data = load(self.path)
        self.data = data
        self.namespace = data["namespace"]
        self.elements = []  # dicts in table order
        self.series = {}    # series id -> (first index, names)
        for e in data["elements"]:
            if "series" in e:
                first = len(self.elements)
                for n in e["names"]:
                    self.elements.append({"name": n, "kind": e["kind"]})
                self.series[e["series"]] = (first, e["names"])
            else:
                self.elements.append(e)
        names, ids = set(), set()
        for e in self.elements:
            if e["name"] in names:
                fail(self.path, f"{e['name']} listed twice")
            names.add(e["name"])
            if e["kind"] not in KINDS:
                fail(self.path, f"{e['name']}: unknown kind {e['kind']}")
            if "id" in e:
                if not re.fullmatch(r"k[A-Z][A-Za-z0-9]*", e["id"]):
                    fail(self.path, f"{e['name']}: id {e['id']} is not kUpperCamelCase")
                if e["id"] in ids:
                    fail(self.path, f"id {e['id']} given twice")
                ids.add(e["id"])
            for f in e.get("flags", []):
                if f not in FLAGS:
                    fail(self.path, f"{e['name']}: unknown flag {f}")
        self.index = {e["name"]: i for i, e in enumerate(self.elements)}
        for e in self.elements:
            page = e.get("page")
            if page and (page not in self.index or self.elements[self.index[page]]["kind"] != "TabSheet"):
                fail(self.path, f"{e['name']}: page {page} is no page of this window")

    def caption(self, e):
        # Without a caption of its own an element starts empty: a component's name is no word
        # the user should ever read.
        return e.get("design", "")

    def form_elements(self):
        return {e["name"]: {"kind": e["kind"], "caption": self.caption(e),
                            "flags": " ".join(f.capitalize() for f in e.get("flags", []))}
                for e in self.elements}


# ---------------------------------------------------------------- code


def cpp_string(text):
    out = []
    for ch in text:
        if ch in "\\\"":
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def write_code(windows, outdir):
    h = ["// Written by scripts/gen_inventory.py from src/core/pages/inventory; edit those files.",
         "#pragma once", "", "#include \"pages/element_id.h\"", ""]
    for w in windows:
        h.append(f"namespace talvero::{w.namespace} {{")
        for i, e in enumerate(w.elements):
            if "id" in e:
                h.append(f"inline constexpr ElementId {e['id']}{{WindowKind::{w.kind}, {i}}};  // {e['name']}")
        for sid, (first, names) in w.series.items():
            h.append(f"inline constexpr ElementId {sid}[{len(names)}] = {{")
            h.extend(f"    {{WindowKind::{w.kind}, {first + k}}},  // {n}" for k, n in enumerate(names))
            h.append("};")
        h.append(f"}}  // namespace talvero::{w.namespace}")
        h.append("")
    c = ["// Written by scripts/gen_inventory.py from src/core/pages/inventory; edit those files.",
         "#include \"pages/element_inventory.h\"", "", "namespace talvero {", "", "namespace {", ""]
    for w in windows:
        c.append(f"constexpr ElementDecl k{w.kind}[] = {{")
        for e in w.elements:
            flags = " | ".join(FLAGS[f] for f in e.get("flags", [])) or "0"
            page = w.index[e["page"]] if e.get("page") else -1
            c.append(f"    {{{cpp_string(e['name'])}, {cpp_string(e.get('id', ''))}, ElementKind::{e['kind']}, "
                     f"{cpp_string(w.caption(e))}, {flags}, {page}}},")
        c.append("};")
        c.append("")
    c.append("}  // namespace")
    c.append("")
    c.append("std::span<const ElementDecl> Inventory(WindowKind window) {")
    c.append("    switch (window) {")
    for w in windows:
        c.append(f"        case WindowKind::{w.kind}: return k{w.kind};")
    c.append("    }")
    c.append("    return {};")
    c.append("}")
    c.append("")
    c.append("}  // namespace talvero")
    write_if_changed(outdir / "pages/element_ids.h", "\n".join(h) + "\n")
    write_if_changed(outdir / "pages/element_table.cpp", "\n".join(c) + "\n")


# ---------------------------------------------------------------- layout


class Node:
    def __init__(self, kind, *items, **opts):
        self.kind, self.items, self.opts = kind, list(items), opts


STRETCH = Node("Stretch")


def build(w, j):
    """A layout node of the data file as the writer's tree."""
    styles = w.data.get("styles", {})

    def props(d, skip):
        out = {}
        for k, v in d.items():
            if k in skip:
                continue
            if k == "style":
                m = re.search(r"@([\w-]+)$", v)
                if m:
                    v = v[:m.start()] + styles[m.group(1)]
            elif k == "overlay":
                v = [(build(w, child), tuple(g)) for child, g in v]
            elif isinstance(v, list):
                v = tuple(v)
            out[k] = v
        return out

    if j is None:
        return None
    if j == "stretch":
        return STRETCH
    if isinstance(j, str):
        return Node("W", j)
    if "w" in j:
        return Node("W", j["w"], **props(j, {"w"}))
    for k in ("V", "H"):
        if k in j:
            return Node(k, *[build(w, i) for i in j[k]], **props(j, {k}))
    if "G" in j:
        return Node("G", *[[build(w, c) for c in row] for row in j["G"]], **props(j, {"G"}))
    if "series-grid" in j:
        names, cols = w.series[j["series-grid"]][1], j["columns"]
        cell = props(j["cell"], set())
        rows = [[Node("W", n, **cell) for n in names[r:r + cols]] for r in range(0, len(names), cols)]
        return Node("G", *rows, **props(j, {"series-grid", "columns", "cell"}))
    for key, kind in (("group", "Box"), ("scroll", "Scroll"), ("panel", "Panel")):
        if key in j:
            return Node(kind, j[key], build(w, j["layout"]), **props(j, {key, "layout"}))
    if "tabs" in j:
        pages = [Node("Page", p["page"], build(w, p["layout"])) for p in j["pages"]]
        return Node("Tabs", j["tabs"], *pages, **props(j, {"tabs", "pages"}))
    if "span" in j:
        return Node("Span", build(w, j["span"]), cols=j["cols"])
    fail(w.path, f"unknown layout node {json.dumps(j)[:80]}")


# ---------------------------------------------------------------- .ui writer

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
NOTE = ("<!-- Written by scripts/gen_inventory.py from the window's inventory in"
        " src/core/pages/inventory; edit that, not this file. -->")


def finish(w):
    w.custom_widgets(1)
    w.emit(1, "<resources/>")
    w.emit(1, "<connections/>")
    w.out.append("</ui>")
    return "\n".join(w.out) + "\n"


def menu_bar(w, items, depth):
    """Menus first, then the entries of each level in order, then one action per leaf."""
    def menu(node, d):
        w.emit(d, f'<widget class="QMenu" name="{node["menu"]}">')
        w.prop(d + 1, "title", w.string(w.claim(node["menu"])["caption"]))
        for child in node["items"]:
            if isinstance(child, dict) and "menu" in child:
                menu(child, d + 1)
        for child in node["items"]:
            w.emit(d + 1, f'<addaction name="{entry(child)}"/>')
        w.emit(d, "</widget>")

    def entry(node):
        return node if isinstance(node, str) else node.get("menu") or node["action"]

    def leaves(nodes):
        for n in nodes:
            if isinstance(n, dict) and "menu" in n:
                yield from leaves(n["items"])
            else:
                yield n

    w.emit(depth, '<widget class="QMenuBar" name="MainMenu1">')
    for top in items:
        if isinstance(top, dict) and "menu" in top:
            menu(top, depth + 1)
    for top in items:
        w.emit(depth + 1, f'<addaction name="{entry(top)}"/>')
    w.emit(depth, "</widget>")
    for leaf in leaves(items):
        name = entry(leaf)
        e = w.claim(name)
        w.emit(depth, f'<action name="{name}">')
        if isinstance(leaf, dict) and leaf.get("checkable"):
            w.prop(depth + 1, "checkable", "<bool>true</bool>")
        if "Disabled" in e["flags"]:
            w.prop(depth + 1, "enabled", "<bool>false</bool>")
        w.prop(depth + 1, "text", w.string(e["caption"]))
        w.emit(depth, "</action>")


def form(window):
    d = window.data
    w = Writer(window.form_elements())
    e = w.claim(d["form"])
    w.out += [HEAD, NOTE, f" <class>{d['class']}</class>"]
    w.emit(1, f'<widget class="{d["base"]}" name="{d["form"]}">')
    width, height = d["size"]
    w.prop(2, "geometry", f"<rect><x>0</x><y>0</y><width>{width}</width><height>{height}</height></rect>")
    w.prop(2, "windowTitle", w.string(e["caption"]))
    layout = build(window, d["layout"])
    if d["base"] == "QMainWindow":
        w.emit(2, '<widget class="QWidget" name="centralwidget">')
        w.layout(layout, 3)
        w.emit(2, "</widget>")
        menu_bar(w, d.get("menu", []), 2)
    else:
        w.layout(layout, 2)
    w.emit(1, "</widget>")
    w.check_complete(d["form"], exempt=set())
    return finish(w)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--code", type=Path)
    parser.add_argument("--forms", type=Path)
    parser.add_argument("--check-forms", type=Path)
    args = parser.parse_args()
    windows = [Window(*w) for w in WINDOWS]
    if args.code:
        write_code(windows, args.code)
    if args.forms:
        for window in windows:
            write_if_changed(args.forms / window.form_file, form(window))
    if args.check_forms:
        stale = [window.form_file for window in windows
                 if not (args.check_forms / window.form_file).exists()
                 or (args.check_forms / window.form_file).read_text(encoding="utf-8") != form(window)]
        if stale:
            sys.exit(f"forms out of date with the inventories: {', '.join(stale)}; "
                     "run scripts/gen_inventory.py --forms src/gui/forms")


if __name__ == "__main__":
    main()
