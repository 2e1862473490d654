#!/usr/bin/env python3
"""No settings are lost when the program dies while saving them, or when someone edits them
while it runs.

kill_settings_test.py SETTINGS_WRITER [KILLS]

1. A writer process saves config.ini, geo.ini and mar.ini over and over (each save flips a file
   between two known forms); it is killed with SIGKILL at a random moment, KILLS times (200 by
   default, TALVERO_KILLS overrides). After every kill each file must be one of its two forms,
   byte for byte (the writer checks once that each form reads back value by value). Kills that left a temporary file behind were in the middle of
   a save; the test insists on some, or it would prove nothing.
2. A process keeps config.ini open (as the program does) while the file is changed from outside
   in place, by an editor's save-and-rename, and with its modification time put back: every read
   sees the new text, and the process's next write keeps the outside change.
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


NAMES = ["config.ini", "geo.ini", "mar.ini"]


def forms_of(writer):
    """The bytes of the two forms of each file, as the writer's IniFile saves them."""
    folder = tempfile.mkdtemp(prefix="talvero-forms-")
    try:
        subprocess.run([writer, "forms", folder], check=True)
        forms = {}
        for name in NAMES:
            forms[name] = [open(os.path.join(folder, f"{name}.{k}"), "rb").read() for k in (0, 1)]
            if forms[name][0] == forms[name][1]:
                fail(f"the two forms of {name} are the same")
        return forms
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def state(folder, forms):
    """Which form each file is in (None for neither) and how many temporary files lie there."""
    found = {}
    for name in NAMES:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        found[name] = forms[name].index(data) if data in forms[name] else None
    temporary = sum(1 for entry in os.listdir(folder) if entry.endswith(".tmp"))
    return found, temporary


def kill_while_saving(writer, kills, seed):
    forms = forms_of(writer)
    folder = tempfile.mkdtemp(prefix="talvero-kill-")
    try:
        subprocess.run([writer, "init", folder], check=True)
        rnd = random.Random(seed)
        seen = {}
        mid_save = 0
        temporary_before = 0
        k = 0
        # Where saves are very quick (a file system without a real flush) few moments fall
        # inside one: go on killing, up to five times as often, until one has.
        while k < kills or (mid_save == 0 and k < 5 * kills):
            k += 1
            proc = subprocess.Popen([writer, "cycle", folder], stdout=subprocess.PIPE, text=True)
            if proc.stdout.readline().strip() != "ready":
                proc.kill()
                proc.wait()
                fail(f"the writer did not start; the files are in forms {state(folder, forms)[0]}")
            # A save takes from a fraction of a millisecond to a few (its flush to the disk):
            # after a random number of started saves, a random moment lands inside a save or
            # between two.
            for _ in range(rnd.randint(1, 4)):
                proc.stdout.readline()
            time.sleep(rnd.uniform(0, 0.002))
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            proc.stdout.close()
            found, temporary = state(folder, forms)
            broken = [name for name, form in found.items() if form is None]
            if broken:
                fail(f"after kill {k} (seed {seed}) {', '.join(broken)} is in neither form")
            if temporary > temporary_before:
                mid_save += 1
            temporary_before = temporary
            for name, form in found.items():
                seen.setdefault(name, set()).add(form)
        for name, kinds in sorted(seen.items()):
            if kinds != {0, 1}:
                fail(f"{name} was only ever seen in form {kinds}: the writer made no progress")
        if mid_save == 0:
            fail("no kill landed in the middle of a save")
        print(f"{k} kills (seed {seed}): every file whole; {mid_save} kills in the middle of "
              f"a save left {temporary_before} temporary files beside the settings")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class Served:
    """A process that holds one IniFile open and answers one line per command."""

    def __init__(self, writer, path):
        self.proc = subprocess.Popen([writer, "serve", path], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if not answer:
            fail(f"no answer to '{command}'")
        return answer

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


def edited_outside(writer):
    folder = tempfile.mkdtemp(prefix="talvero-edit-")
    path = os.path.join(folder, "config.ini")
    try:
        with open(path, "w", newline="") as f:
            f.write("[lang]\nes=1\n[tank]\ncons=90\ndis=50\n[map]\nzoom=5\n")
        served = Served(writer, path)
        expect = lambda command, answer: served.ask(command) == answer or fail(
            f"'{command}' did not give '{answer}'; the file holds:\n" + open(path).read())

        expect("read tank cons", "90")
        # In place, same size, right after the process read the file.
        with open(path, "r+", newline="") as f:
            text = f.read().replace("cons=90", "cons=91")
            f.seek(0)
            f.write(text)
        expect("read tank cons", "91")
        expect("write map zoom 7", "ok")
        expect("read tank cons", "91")

        # An editor that writes a copy and renames it over the file.
        with open(path + ".new", "w", newline="") as f:
            f.write(open(path).read().replace("cons=91", "cons=120") + "[extra]\nkey=kept\n")
        os.replace(path + ".new", path)
        expect("read tank cons", "120")
        expect("write vehi type 1", "ok")

        # Same size and the old modification time put back.
        before = os.stat(path)
        with open(path, "r+", newline="") as f:
            text = f.read().replace("dis=50", "dis=55")
            f.seek(0)
            f.write(text)
        os.utime(path, ns=(before.st_atime_ns, before.st_mtime_ns))
        expect("read tank dis", "55")
        expect("write lang en 1", "ok")
        served.close()

        final = open(path).read()
        for line in ["cons=120", "dis=55", "zoom=7", "[extra]", "key=kept", "type=1", "en=1"]:
            if line not in final.splitlines():
                fail(f"'{line}' was lost; the file holds:\n{final}")
        print("edits from outside were read afresh and kept by the next write")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    writer = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else int(os.environ.get("TALVERO_KILLS", 200))
    seed = int(os.environ.get("TALVERO_KILL_SEED", time.time_ns() % 1000000))
    started = time.monotonic()
    kill_while_saving(writer, kills, seed)
    edited_outside(writer)
    print(f"done in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
