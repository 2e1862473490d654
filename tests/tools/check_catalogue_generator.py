#!/usr/bin/env python3
"""The catalogue generator refuses catalogues that disagree, and accepts `absent`.

    check_catalogue_generator.py GENERATE_PY
"""
import pathlib
import subprocess
import sys
import tempfile

REFERENCE = 'greeting = "Hola {0}"\nplain = "Sí"\nonly_here = "Aquí"\n'

# (label, the other catalogue, a part of the error or None when it must pass)
CASES = [
    ("complete", 'greeting = "Hello {0}"\nplain = ""\nonly_here = absent\n', None),
    ("an id the reference lacks", REFERENCE.replace("Hola", "Hi") + 'extra = "x"\n',
     "extra is not in the reference"),
    ("an id left out", 'greeting = "Hello {0}"\nplain = "Yes"\n', "only_here is missing"),
    ("other placeholders", 'greeting = "Hello {0} {1}"\nplain = "Yes"\nonly_here = absent\n',
     "greeting has placeholders"),
    ("a placeholder too many", 'greeting = "Hello {0}"\nplain = "Yes {0}"\nonly_here = absent\n',
     "plain has placeholders"),
    ("a brace alone", 'greeting = "Hello {0} }"\nplain = "Yes"\nonly_here = absent\n',
     "a brace outside a placeholder"),
    ("an unquoted text", 'greeting = Hello {0}\nplain = "Yes"\nonly_here = absent\n',
     "double quotes"),
    ("an id twice", 'greeting = "Hello {0}"\ngreeting = "Hi {0}"\nplain = "Yes"\nonly_here = absent\n',
     "there twice"),
]


def main():
    generator = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        (tmp / "es.txt").write_text(REFERENCE, encoding="utf-8")
        for label, other, error in CASES:
            (tmp / "en.txt").write_text(other, encoding="utf-8")
            run = subprocess.run([sys.executable, generator, str(tmp / "msg.h"),
                                  str(tmp / "msg.cpp"), str(tmp / "es.txt"), str(tmp / "en.txt")],
                                 capture_output=True, text=True)
            ok = run.returncode == 0 if error is None else (run.returncode != 0 and error in run.stderr)
            if not ok:
                failures += 1
                print(f"FAIL {label}: exit {run.returncode}, {run.stderr.strip()}")
            elif error is None:
                source = (tmp / "msg.cpp").read_text(encoding="utf-8")
                # The empty text and the absent one stay apart in the generated table.
                if '"",  // plain' not in source or "nullptr,  // only_here" not in source:
                    failures += 1
                    print(f"FAIL {label}: empty and absent texts not told apart")
    print(f"{len(CASES) - failures} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
