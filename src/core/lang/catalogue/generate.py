#!/usr/bin/env python3
"""Turns the message catalogues into C++: the enum Msg and one table per language.

    generate.py HEADER SOURCE REFERENCE.txt [OTHER.txt ...]

The catalogues are given in the order of enum Lang; the first one is the reference, whose ids
(in its order) make the enum. A catalogue line is `id = "text"` or `id = absent`; `#` starts a
comment line. In a text, \\" \\\\ \\r \\n and \\t are escapes and {0}, {1} ... are placeholders;
a brace is nothing else. `absent` means that language writes nothing for the id, which an
empty text "" does not.

Refused, with the file and line: an id twice, an id the reference lacks, a reference id a
catalogue leaves out (it says `absent` instead, so that a forgotten text cannot pass for an
intended one), and placeholders that differ from the reference's for the same id.
"""

import os
import re
import sys

ID = re.compile(r"[a-z][a-z0-9_]*\Z")
ESCAPES = {'"': '"', "\\": "\\", "r": "\r", "n": "\n", "t": "\t"}
ABSENT = None


class CatalogueError(Exception):
    pass


def parse_text(raw, where):
    if len(raw) < 2 or raw[0] != '"' or raw[-1] != '"':
        raise CatalogueError(f'{where}: a text is written in double quotes, or `absent`')
    out = []
    i, end = 1, len(raw) - 1
    while i < end:
        c = raw[i]
        if c == "\\":
            if i + 1 >= end or raw[i + 1] not in ESCAPES:
                raise CatalogueError(f"{where}: unknown escape in {raw}")
            out.append(ESCAPES[raw[i + 1]])
            i += 2
            continue
        if c == '"':
            raise CatalogueError(f'{where}: a quote inside a text is written \\"')
        out.append(c)
        i += 1
    return "".join(out)


def placeholders(text, where):
    found = set()
    for piece in re.split(r"(\{[^{}]*\})", text):
        if piece.startswith("{") and piece.endswith("}"):
            if not re.fullmatch(r"\{[0-9]\}", piece):
                raise CatalogueError(f"{where}: {piece} is no placeholder; use {{0}} to {{9}}")
            found.add(int(piece[1:-1]))
        elif "{" in piece or "}" in piece:
            raise CatalogueError(f"{where}: a brace outside a placeholder")
    if found and found != set(range(max(found) + 1)):
        raise CatalogueError(f"{where}: placeholders {sorted(found)} leave a gap")
    return found


def parse_catalogue(path):
    entries = {}
    order = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            where = f"{path}:{number}"
            key, sep, value = line.partition("=")
            key, value = key.strip(), value.strip()
            if not sep or not ID.match(key):
                raise CatalogueError(f"{where}: expected `id = \"text\"` or `id = absent`")
            if key in entries:
                raise CatalogueError(f"{where}: {key} is there twice")
            if value == "absent":
                text = ABSENT
                marks = None
            else:
                text = parse_text(value, where)
                marks = placeholders(text, where)
            entries[key] = (text, marks, where)
            order.append(key)
    return entries, order


def check(reference, ref_order, others):
    """Returns, per id, the placeholders every text of it has."""
    for path, (entries, _) in others.items():
        for key, (_, _, where) in entries.items():
            if key not in reference:
                raise CatalogueError(f"{where}: {key} is not in the reference catalogue")
        for key in ref_order:
            if key not in entries:
                raise CatalogueError(f"{path}: {key} is missing; write `{key} = absent` if this "
                                     "language writes nothing there")
    marks_of = {}
    for key in ref_order:
        for entries, _ in [(reference, None)] + list(others.values()):
            _, marks, where = entries[key]
            if marks is None:
                continue
            if key not in marks_of:
                marks_of[key] = (marks, where)
            elif marks != marks_of[key][0]:
                raise CatalogueError(f"{where}: {key} has placeholders {sorted(marks)}, "
                                     f"{marks_of[key][1]} {sorted(marks_of[key][0])}")
    return {key: marks_of.get(key, (set(), None))[0] for key in ref_order}


def c_string(text):
    out = ['"']
    for ch in text:
        if ch == '"':
            out.append('\\"')
        elif ch == "\\":
            out.append("\\\\")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ord(ch) < 0x20:
            out.append(f"\\{ord(ch):03o}")
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            # Bytes as octal escapes: the source stays ASCII whatever the compiler's charset.
            out.extend(f"\\{b:03o}" for b in ch.encode("utf-8"))
    out.append('"')
    return "".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    header, source, paths = argv[1], argv[2], argv[3:]
    try:
        parsed = {p: parse_catalogue(p) for p in paths}
        reference, ref_order = parsed[paths[0]]
        marks_of = check(reference, ref_order, {p: parsed[p] for p in paths[1:]})
    except CatalogueError as e:
        print(f"message catalogue: {e}", file=sys.stderr)
        return 1
    codes = [os.path.splitext(os.path.basename(p))[0] for p in paths]

    h = ["// Generated from src/core/lang/catalogue/*.txt by generate.py: edit those, not this.",
         "#pragma once", "", "#include <cstddef>", "", "namespace talvero {", "",
         "enum class Msg : unsigned short {"]
    h += [f"    {key}," for key in ref_order]
    h += ["};", "",
          f"inline constexpr std::size_t kMsgCount = {len(ref_order)};",
          f"inline constexpr std::size_t kCatalogueCount = {len(paths)};", "",
          "namespace catalogue {",
          "// Per catalogue, in the order of enum Lang: its file name and its texts by Msg",
          "// (nullptr: absent).",
          "extern const char* const kCodes[kCatalogueCount];",
          "extern const char* const* const kTexts[kCatalogueCount];",
          "// Per Msg: how many arguments its placeholders take.",
          "extern const unsigned char kArgCounts[kMsgCount];",
          "}  // namespace catalogue", "", "}  // namespace talvero", ""]

    s = ["// Generated from src/core/lang/catalogue/*.txt by generate.py: edit those, not this.",
         '#include "lang/msg.h"', "", "namespace talvero::catalogue {", "", "namespace {"]
    for code, path in zip(codes, paths):
        entries, _ = parsed[path]
        s.append(f"const char* const kTexts_{code}[kMsgCount] = {{")
        for key in ref_order:
            text = entries[key][0]
            s.append(f"    {'nullptr' if text is ABSENT else c_string(text)},  // {key}")
        s += ["};", ""]
    s += ["}  // namespace", "",
          "const char* const kCodes[kCatalogueCount] = {" +
          ", ".join(c_string(c) for c in codes) + "};",
          "const char* const* const kTexts[kCatalogueCount] = {" +
          ", ".join(f"kTexts_{c}" for c in codes) + "};",
          "const unsigned char kArgCounts[kMsgCount] = {"]
    for key in ref_order:
        s.append(f"    {len(marks_of[key])},  // {key}")
    s += ["};", "", "}  // namespace talvero::catalogue", ""]

    write_if_changed(header, "\n".join(h))
    write_if_changed(source, "\n".join(s))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
