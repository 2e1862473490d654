#!/usr/bin/env python3
"""Installs the build into a temporary prefix and uses it as a user would: the two programs in
bin/ and no developer's tool, the desktop entry, the file type and the icons where a Linux
desktop looks for them, and the installed talvero-cli run from another folder on a copy of a
sample (records, analyse, report). Nothing the programs write (output, data folder, map pages,
PDF) may name the source or the build folder, and every icon a map page names must exist in
the installed web folder.

With --package, the .deb that CPack builds is read back instead of running the programs: it
holds under /usr exactly what the install puts under its prefix, and depends only on Debian
packages (each installed here, where the programs were built and tested).

usage: check_install.py BUILD_DIR SOURCE_DIR [--package]
desktop-file-validate (desktop-file-utils) and update-mime-database (shared-mime-info) check
the desktop entry and the file type; pdftotext (poppler-utils) reads the report.
"""
import base64
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

build = pathlib.Path(sys.argv[1]).resolve()
src = pathlib.Path(sys.argv[2]).resolve()
package = "--package" in sys.argv[3:]
problems = []

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
MIME_TYPE = "application/x-talvero-fgr"


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, timeout=300, **kw)


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def desktop_entry(path):
    entry = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key.strip()] = value.strip()
    return entry


def check_layout(prefix):
    for program in ("talvero-cli", "talvero-analyse"):
        exe = prefix / "bin" / program
        if not (exe.is_file() and os.access(exe, os.X_OK)):
            problems.append(f"bin/{program}: not installed as a program")
    # The developer's tools stay in the build tree: the screenshot tour is neither installed
    # nor linked into the program users get.
    extra = sorted(p.name for p in (prefix / "bin").iterdir()
                   if p.name not in ("talvero-cli", "talvero-analyse"))
    if extra:
        problems.append(f"bin/ holds more than the two programs: {', '.join(extra)}")
    analyse = prefix / "bin/talvero-analyse"
    if analyse.is_file():
        data = analyse.read_bytes()
        for trace in (b"--screenshots", b"RunScreenshots"):
            if trace in data:
                problems.append(f"bin/talvero-analyse holds {trace.decode()}: the screenshot "
                                "tour belongs to talvero-screenshots")
    web = prefix / "share/talvero-analyse/web"
    for f in ("icons/truck.png", "icons/ico_number/rouge/12r.png", "talv_bienvenido.html"):
        if not (web / f).is_file():
            problems.append(f"share/talvero-analyse/web/{f}: missing")
    for size in ICON_SIZES:
        icon = prefix / f"share/icons/hicolor/{size}x{size}/apps/talvero-analyse.png"
        if not icon.is_file():
            problems.append(f"{icon.relative_to(prefix)}: missing")
        elif png_size(icon) != (size, size):
            problems.append(f"{icon.relative_to(prefix)}: {png_size(icon)} is not {size}x{size}")

    desktop = prefix / "share/applications/talvero-analyse.desktop"
    mime = prefix / "share/mime/packages/talvero-analyse-fgr.xml"
    if not desktop.is_file() or not mime.is_file():
        problems.append("the desktop entry or the file type is not installed")
        return
    r = run(["desktop-file-validate", str(desktop)])
    if r.returncode != 0 or r.stdout.strip():
        problems.append("desktop-file-validate: " + (r.stdout + r.stderr).decode().strip())
    entry = desktop_entry(desktop)
    if entry.get("Name") != "Talvero Analyse":
        problems.append(f"desktop entry names {entry.get('Name')!r}")
    if entry.get("Exec", "").split()[0:1] != ["talvero-analyse"] or "%f" not in entry.get("Exec", ""):
        problems.append(f"desktop entry runs {entry.get('Exec')!r}, not the program with the file")
    if entry.get("Icon") != "talvero-analyse":
        problems.append(f"desktop entry shows icon {entry.get('Icon')!r}")
    if MIME_TYPE not in entry.get("MimeType", "").split(";"):
        problems.append(f"desktop entry does not open {MIME_TYPE}")

    # The file type as the desktop's database reads it: *.fgr is ours.
    database = pathlib.Path(tempfile.mkdtemp(prefix="talvero-mime-"))
    try:
        shutil.copytree(prefix / "share/mime/packages", database / "packages")
        r = run(["update-mime-database", "-V", str(database)])
        if r.returncode != 0 or b"error" in r.stderr.lower():
            problems.append("update-mime-database: " + r.stderr.decode().strip())
        globs = (database / "globs2").read_text() if (database / "globs2").exists() else ""
        if not re.search(r"^\d+:" + re.escape(MIME_TYPE) + r":\*\.fgr$", globs, re.M):
            problems.append(f"*.fgr is not {MIME_TYPE} in the file type database:\n{globs}")
    finally:
        shutil.rmtree(database)


def names_a_build_folder(data):
    found = []
    for folder in {str(src), str(build), os.path.realpath(src), os.path.realpath(build)}:
        if folder.encode() in data:
            found.append(folder)
    return found


def check_outputs(prefix, root):
    work, home = root / "work", root / "home"
    work.mkdir()
    shutil.copy(src / "samples/truck_2days.fgr", work / "truck_2days.fgr")
    env = {k: v for k, v in os.environ.items() if not k.startswith("TALVERO_")}
    env.update(TALVERO_HOME=str(home), QT_QPA_PLATFORM="offscreen", HOME=str(root))
    cli = str(prefix / "bin/talvero-cli")
    outputs = []
    for args in (["records", "truck_2days.fgr"],
                 ["analyse", "truck_2days.fgr", "--json"],
                 ["analyse", "truck_2days.fgr", "--select", "sListBoxP1", "0", "--maps", "maps"],
                 ["report", "truck_2days.fgr", "--out", "reports"]):
        r = run([cli] + args, cwd=work, env=env)
        if r.returncode != 0:
            problems.append(f"talvero-cli {' '.join(args)}: exit {r.returncode}\n"
                            + r.stderr.decode(errors="replace")[-2000:])
        outputs.append((f"talvero-cli {' '.join(args)} (stdout/stderr)", r.stdout + r.stderr))

    written = [p for folder in (work, home) for p in sorted(folder.rglob("*")) if p.is_file()]
    pages = [p for p in written if p.suffix == ".html"]
    pdfs = [p for p in written if p.suffix == ".pdf"]
    if not pages:
        problems.append("no map page written into the folder named by --maps")
    if not pdfs:
        problems.append("no report written")
    for p in written:
        if p.name != "truck_2days.fgr":
            outputs.append((str(p.relative_to(root)), p.read_bytes()))
    for pdf in pdfs:
        r = run(["pdftotext", str(pdf), "-"])
        outputs.append((f"{pdf.name} (text)", r.stdout))
    print("checked:", ", ".join(w for w, _ in outputs), file=sys.stderr)
    for what, data in outputs:
        for folder in names_a_build_folder(data):
            problems.append(f"{what} names {folder}")

    # The icons the pages use come from the installed web folder: a page carries them in itself
    # (its browser may not read the disk), or names them there.
    web = f"file://{prefix}/share/talvero-analyse/web/"
    installed = {p.read_bytes() for p in pathlib.Path(web[len("file://"):]).rglob("*.png")}
    for page in pages:
        text = page.read_text(encoding="utf-8", errors="replace")
        icons = re.findall(r"file://[^\"' )]+\.png", text)
        carried = re.findall(r"data:image/png;base64,([A-Za-z0-9+/=]+)", text)
        if not icons and not carried:
            problems.append(f"{page.name}: names no icon")
        for picture in carried:
            if base64.b64decode(picture) not in installed:
                problems.append(f"{page.name}: carries a picture that is none of the installed web folder's")
        for icon in icons:
            if not icon.startswith(web):
                problems.append(f"{page.name}: icon {icon} is not in the installed web folder")
            elif not pathlib.Path(icon[len("file://"):]).is_file():
                problems.append(f"{page.name}: icon {icon} does not exist")


def check_package(prefix, root):
    r = run(["cpack", "-G", "DEB", "-B", str(root / "deb")], cwd=build)
    debs = sorted((root / "deb").glob("talvero-analyse_*_*.deb"))
    if r.returncode != 0 or len(debs) != 1:
        problems.append(f"cpack failed (exit {r.returncode}):\n{r.stdout.decode()}\n"
                        + r.stderr.decode())
        return
    deb = str(debs[0])
    listing = run(["dpkg-deb", "--contents", deb]).stdout.decode()
    packaged = {line.split()[-1].lstrip(".") for line in listing.splitlines()
                if not line.startswith("d")}
    installed = {"/usr/" + str(p.relative_to(prefix)) for p in prefix.rglob("*")
                 if not p.is_dir()}
    for path in sorted(installed - packaged)[:5]:
        problems.append(f"{path}: installed, but not in the package")
    for path in sorted(packaged - installed)[:5]:
        problems.append(f"{path}: in the package, but not installed")

    def field(name):
        return run(["dpkg-deb", "--field", deb, name]).stdout.decode().strip()
    if field("Package") != "talvero-analyse":
        problems.append(f"package name {field('Package')!r}")
    depends = field("Depends")
    names = [re.split(r"[\s(:]", alternative.strip())[0]
             for dependency in depends.split(",") for alternative in dependency.split("|")]
    if not any(n.startswith("libqt6webenginewidgets") for n in names):
        problems.append(f"no dependency on Qt WebEngine: {depends}")
    for name in names:
        status = run(["dpkg-query", "-W", "-f", "${Status}", name]).stdout.decode()
        if "install ok installed" not in status:
            problems.append(f"depends on {name}, which is not a package installed here")


root = pathlib.Path(tempfile.mkdtemp(prefix="talvero-install-"))
try:
    prefix = root / "prefix"
    r = run(["cmake", "--install", str(build), "--prefix", str(prefix)])
    if r.returncode != 0:
        print(r.stdout.decode(), r.stderr.decode(), file=sys.stderr)
        sys.exit("cmake --install failed")
    check_layout(prefix)
    if package:
        check_package(prefix, root)
    else:
        check_outputs(prefix, root)
finally:
    shutil.rmtree(root, ignore_errors=True)

for p in problems:
    print(p, file=sys.stderr)
print("package" if package else "installed programs", "checked:",
      "FAILED" if problems else "ok")
sys.exit(1 if problems else 0)
