#!/usr/bin/env python3
"""The code addresses the windows' elements by their ids.

Fails when a file of src/ spells a component name of an inventory as a string literal: the
names live in src/core/pages/inventory and the forms only.
Usage: check_element_names.py SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
sys.path.insert(0, str(root / "scripts"))
import gen_inventory  # noqa: E402

names = set()
for file, kind, form in gen_inventory.WINDOWS:
    names.update(e["name"] for e in gen_inventory.Window(file, kind, form).elements)

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
problems = []
for path in sorted((root / "src").rglob("*")):
    if path.suffix not in (".cpp", ".h") or not path.is_file():
        continue
    rel = path.relative_to(root).as_posix()
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        stripped = line.lstrip()
        if stripped.startswith("//"):
            continue
        if stripped.startswith("#include"):
            continue
        for m in LITERAL.finditer(line):
            if m.group(1) in names:
                problems.append(f'{rel}:{number}: component name "{m.group(1)}" as a string; use its id')

if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"{len(names)} component names, none spelt in src/")
