#!/usr/bin/env python3
"""Runs `talvero-cli report` on the bundled samples and reads the PDFs back with poppler's
pdfinfo and pdftotext: three A4 pages by "Talvero" per file, the titles and label lines of
each page in Spanish and in English, summary.csv with one line per report and the record
counts of the independent reading (records_reference.py). A damaged record is left out and
named; a file of damaged records fails alone (exit
code 1, its line named on stderr) while the other reports are still written; a day choice
that a file does not hold fails that file; bad usage gives exit code 2.

usage: check_report_pdf.py TALVERO_CLI SOURCE_DIR
Exit code 77 (skipped) when pdfinfo or pdftotext is missing (Debian: poppler-utils).
"""
import csv
import io
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

import records_reference as ref

cli, src = sys.argv[1], pathlib.Path(sys.argv[2])
samples = sorted((src / "samples").glob("*.fgr"))
if not shutil.which("pdfinfo") or not shutil.which("pdftotext"):
    print("pdfinfo/pdftotext not found: skipped")
    sys.exit(77)

COLUMNS = ["file", "company", "economic_number", "plates", "first_record", "last_record",
           "records", "km", "litres_consumed", "refills", "litres_refilled", "drops",
           "litres_lost", "km_per_litre", "co2_kg", "engine_hours"]

# Texts each page must show, by language: titles of the report and label lines written by
# the page steps in that language.
PAGES = {
    "es": [["Análisis del archivo {name}", "Problemas técnicos encontrados", "Uso del vehiculo",
            "Combustible", "Modelo:", "Distancia recorrida:"],
           ["Velocidad", "Tiempo andando a mas de 100 km/h:", "Velocidad promedio:"]],
    "en": [["File analysed: {name}", "technical issues", "Vehicule use", "Fuel", "Make/Model:",
            "Distance travelled:"],
           ["Speed", "Time running above 100 km/h:", "Average speed:"]],
}
NO_POSITIONS = {"es": "Sin posiciones GPS", "en": "No GPS positions"}

failures = 0


def fail(text):
    global failures
    failures += 1
    print("FAIL " + text)


def run(args, home, timeout=None):
    env = dict(os.environ, TALVERO_HOME=str(home), QT_QPA_PLATFORM="offscreen")
    r = subprocess.run([cli, "report", *map(str, args)], capture_output=True, env=env, timeout=timeout)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8")


def page_text(pdf, page):
    r = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-enc", "UTF-8", str(pdf), "-"],
                       capture_output=True)
    return " ".join(r.stdout.decode("utf-8").split())


def pdf_info(pdf):
    r = subprocess.run(["pdfinfo", str(pdf)], capture_output=True)
    info = {}
    for line in r.stdout.decode("utf-8", "replace").splitlines():
        key, _, value = line.partition(":")
        info[key.strip()] = value.strip()
    return info


def record_count(path):
    return len(ref.load(path.read_bytes())[1]) - 1  # its first line names the columns


def summary_rows(out, label):
    path = out / "summary.csv"
    if not path.exists():
        fail(f"{label}: no summary.csv")
        return {}
    rows = list(csv.reader(io.StringIO(path.read_bytes().decode("utf-8"), newline="")))
    if not rows or rows[0] != COLUMNS:
        fail(f"{label}: summary.csv header {rows[:1]}")
        return {}
    return {r[0]: dict(zip(COLUMNS, r)) for r in rows[1:]}


def check_pdf(pdf, name, lang, has_gps):
    info = pdf_info(pdf)
    if info.get("Pages") != "3" or info.get("Creator") != "Talvero" or "(A4)" not in info.get("Page size", ""):
        fail(f"{lang} {name}: pages {info.get('Pages')}, creator {info.get('Creator')!r}, "
             f"size {info.get('Page size')}")
        return
    for page, wanted in enumerate(PAGES[lang], start=1):
        text = page_text(pdf, page)
        for w in wanted:
            if w.format(name=name) not in text:
                fail(f"{lang} {name} page {page}: {w.format(name=name)!r} not in {text[:200]!r}")
    third = page_text(pdf, 3)
    if has_gps == (NO_POSITIONS[lang] in third) or not third:
        fail(f"{lang} {name} page 3 (route drawn from the positions): {third[:120]!r}")


with tempfile.TemporaryDirectory() as tmp:
    tmp = pathlib.Path(tmp)
    counts = {p.name: record_count(p) for p in samples}

    for lang in ("es", "en"):
        out = tmp / lang
        rc, stdout, stderr = run([*samples, "--out", out, "--lang", lang], tmp / "home")
        if rc != 0:
            fail(f"{lang}: exit code {rc}\n{stderr}")
        rows = summary_rows(out, lang)
        if sorted(rows) != sorted(counts):
            fail(f"{lang}: summary rows for {sorted(rows)}, files {sorted(counts)}")
        for p in samples:
            pdf = out / (p.stem + ".pdf")
            if not pdf.exists():
                fail(f"{lang} {p.name}: no PDF")
                continue
            check_pdf(pdf, p.name, lang, p.name != "no_gps.fgr")
            row = rows.get(p.name)
            if row and row["records"] != str(counts[p.name]):
                fail(f"{lang} {p.name}: summary says {row['records']} records, the file has {counts[p.name]}")
        print(f"ok   {lang}: {len(samples)} reports" if failures == 0 else f"     {lang} checked")

    # A damaged record is left out and named; a file of nothing but damaged records fails with
    # its first line, and the others still get their report.
    good = src / "samples" / "truck_2days.fgr"
    lines = (src / "samples" / "no_gps.fgr").read_bytes().split(b"\r\n")
    lines[499] = lines[499].replace(b"04/03/2013", b"04/1X/2013", 1)
    damaged = tmp / "damaged.fgr"
    damaged.write_bytes(b"\r\n".join(lines))
    ruined = tmp / "ruined.fgr"
    ruined.write_bytes(b"\r\n".join(lines[:27] + [b"1,04/03/2013,00:00:00,x"] * 900))
    out = tmp / "damaged-out"
    rc, stdout, stderr = run([damaged, ruined, good, "--out", out, "--lang", "en"], tmp / "home")
    if rc != 1 or "damaged.fgr" not in stderr or "line 500" not in stderr \
            or "ruined.fgr" not in stderr or "line 28" not in stderr:
        fail(f"damaged: exit code {rc}, stderr {stderr!r}")
    if sorted(p.name for p in out.glob("*.pdf")) != ["damaged.pdf", "truck_2days.pdf"]:
        fail(f"damaged: PDFs {sorted(p.name for p in out.glob('*.pdf'))}")
    rows = summary_rows(out, "damaged")
    if sorted(rows) != ["damaged.fgr", "truck_2days.fgr"] or rows["damaged.fgr"]["records"] != "959":
        fail(f"damaged: summary rows {rows}")

    # A day that one file does not hold: only that file fails; the other reports that day.
    out = tmp / "day-out"
    rc, stdout, stderr = run([good, src / "samples" / "no_gps.fgr", "--day", "05/03/2013",
                              "--out", out], tmp / "home")
    rows = summary_rows(out, "day")
    if rc != 1 or "no_gps.fgr" not in stderr or sorted(rows) != ["truck_2days.fgr"] \
            or rows["truck_2days.fgr"]["records"] != "960" \
            or rows["truck_2days.fgr"]["first_record"] != "05/03/2013 00:00:00":
        fail(f"day: exit code {rc}, rows {rows}, stderr {stderr!r}")

    # A folder and a pipe given as files: each is named and refused at once, the batch goes on
    # to the next file and writes its summary.
    folder = tmp / "folder.fgr"
    folder.mkdir()
    files = [good, folder]
    if hasattr(os, "mkfifo"):
        pipe = tmp / "pipe.fgr"
        os.mkfifo(pipe)
        files.append(pipe)
    files.append(src / "samples" / "no_gps.fgr")
    out = tmp / "odd-out"
    try:
        rc, stdout, stderr = run([*files, "--out", out, "--lang", "en"], tmp / "home", timeout=120)
    except subprocess.TimeoutExpired:
        rc, stderr = None, "timed out"
    rows = summary_rows(out, "odd paths")
    if rc != 1 or "folder.fgr is a folder, not a file" not in stderr \
            or (hasattr(os, "mkfifo") and "pipe.fgr is not a plain file" not in stderr) \
            or sorted(rows) != ["no_gps.fgr", "truck_2days.fgr"]:
        fail(f"odd paths: exit code {rc}, rows {rows}, stderr {stderr!r}")

    # A disk that takes no more than 80 kB per file: the report is not written, not said to be,
    # and no part of it is left; the exit code says it failed.
    if sys.platform != "win32":
        import resource
        import signal

        def small_files():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (80 * 1024, 80 * 1024))

        out = tmp / "full-out"
        out.mkdir()
        env = dict(os.environ, TALVERO_HOME=str(tmp / "home"), QT_QPA_PLATFORM="offscreen")
        r = subprocess.run([cli, "report", str(good), "--out", str(out), "--lang", "en"],
                           capture_output=True, env=env, preexec_fn=small_files, timeout=300)
        stderr = r.stderr.decode("utf-8")
        left = sorted(p.name for p in out.iterdir())
        if r.returncode != 1 or "truck_2days.pdf could not be written" not in stderr \
                or "exceeds the size allowed" not in stderr or "truck_2days.pdf" in left \
                or any(name.endswith(".tmp") for name in left) or r.stdout:
            fail(f"full disk: exit code {r.returncode}, files {left}, stdout {r.stdout!r}, "
                 f"stderr {stderr!r}")

    # Bad usage.
    for args in ([], ["--out"], [good, "--lang", "de"], [good, "--day", "05/03/2013", "--from", "04/03/2013"],
                 [good, "--bogus"]):
        rc, _, _ = run(args, tmp / "home")
        if rc != 2:
            fail(f"usage {args}: exit code {rc}")

print("all reports checked" if failures == 0 else f"{failures} failure(s)")
sys.exit(1 if failures else 0)
