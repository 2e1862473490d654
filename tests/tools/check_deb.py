#!/usr/bin/env python3
"""Builds the .deb with CPack into a temporary folder and reads it back: it holds the programs,
the web folder, the desktop entry, the file type and the icons under /usr, and depends only on
Debian packages (each installed here, where the programs were built and tested).

usage: check_deb.py BUILD_DIR
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

build = pathlib.Path(sys.argv[1]).resolve()
problems = []
out = pathlib.Path(tempfile.mkdtemp(prefix="talvero-deb-"))
try:
    r = subprocess.run(["cpack", "-G", "DEB", "-B", str(out)], cwd=build, capture_output=True,
                       text=True, timeout=600)
    debs = sorted(out.glob("talvero-analyse_*_*.deb"))
    if r.returncode != 0 or len(debs) != 1:
        sys.exit(f"cpack failed (exit {r.returncode}):\n{r.stdout}\n{r.stderr}")
    deb = str(debs[0])

    files = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True,
                           check=True).stdout
    paths = {line.split()[-1].lstrip(".") for line in files.splitlines()}
    for needed in ("/usr/bin/talvero-analyse", "/usr/bin/talvero-cli",
                   "/usr/share/talvero-analyse/web/icons/truck.png",
                   "/usr/share/talvero-analyse/web/talv_bienvenido.html",
                   "/usr/share/applications/talvero-analyse.desktop",
                   "/usr/share/mime/packages/talvero-analyse-fgr.xml",
                   "/usr/share/icons/hicolor/48x48/apps/talvero-analyse.png"):
        if needed not in paths:
            problems.append(f"{needed}: not in the package")
    strays = sorted(p for p in paths if p and not p.startswith("/usr") and p != "/")
    if strays:
        problems.append("outside /usr: " + ", ".join(strays[:5]))

    fields = {}
    for field in ("Package", "Depends", "Architecture"):
        fields[field] = subprocess.run(["dpkg-deb", "--field", deb, field], capture_output=True,
                                       text=True, check=True).stdout.strip()
    if fields["Package"] != "talvero-analyse":
        problems.append(f"package name {fields['Package']!r}")
    names = [re.split(r"[\s(:]", alternative.strip())[0]
             for dependency in fields["Depends"].split(",")
             for alternative in dependency.split("|")]
    if not any(n.startswith("libqt6webenginewidgets") for n in names):
        problems.append(f"no dependency on Qt WebEngine: {fields['Depends']}")
    for name in names:
        r = subprocess.run(["dpkg-query", "-W", "-f", "${Status}", name], capture_output=True,
                           text=True)
        if "install ok installed" not in r.stdout:
            problems.append(f"depends on {name}, which is not a package installed here")
finally:
    shutil.rmtree(out, ignore_errors=True)

for p in problems:
    print(p, file=sys.stderr)
print("package checked:", "FAILED" if problems else "ok")
sys.exit(1 if problems else 0)
