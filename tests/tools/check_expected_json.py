#!/usr/bin/env python3
"""Reference-file test: `talvero-cli analyse samples/X.fgr --json --board` (Spanish, default settings)
must equal the committed tests/data/X.expected.json, and likewise for English and French
(X.en.expected.json, X.fr.expected.json).

A difference means the program's output changed. If the change is intended, regenerate with
  python3 tests/tools/check_expected_json.py build/bin/talvero-cli . --regenerate
and review the diff of tests/data/ line by line before committing it: these files are the
record of what the user sees.

usage: check_expected_json.py TALVERO_CLI SOURCE_DIR [--regenerate]
"""
import difflib
import os
import pathlib
import subprocess
import sys
import tempfile

cli, src = sys.argv[1], pathlib.Path(sys.argv[2])
regenerate = "--regenerate" in sys.argv[3:]
data = src / "tests" / "data"
failures = 0

for sample in sorted((src / "samples").glob("*.fgr")):
    for lang in ("es", "en", "fr"):
        with tempfile.TemporaryDirectory() as home:
            home = os.path.realpath(home)
            env = dict(os.environ, TALVERO_HOME=home)
            args = [cli, "analyse", str(sample), "--json", "--board"] + ([] if lang == "es" else ["--lang", lang])
            r = subprocess.run(args, capture_output=True, env=env)
        # The data folder differs from run to run; the reference names it by its variable.
        out = r.stdout.decode("utf-8").replace(home, "$TALVERO_HOME")
        suffix = "" if lang == "es" else "." + lang
        ref = data / f"{sample.stem}{suffix}.expected.json"
        if regenerate:
            data.mkdir(parents=True, exist_ok=True)
            ref.write_text(out, encoding="utf-8")
            print(f"wrote {ref.relative_to(src)}")
            continue
        want = ref.read_text(encoding="utf-8") if ref.exists() else ""
        if r.returncode != 0 or out != want:
            failures += 1
            print(f"FAIL {sample.name} [{lang}] exit {r.returncode}; {r.stderr.decode()[:300]}")
            diff = difflib.unified_diff(want.splitlines(), out.splitlines(), "expected", "got", lineterm="", n=1)
            print("\n".join(list(diff)[:40]))
        else:
            print(f"ok   {sample.name} [{lang}]")

print(f"{0 if regenerate else failures} failed")
sys.exit(1 if failures else 0)
