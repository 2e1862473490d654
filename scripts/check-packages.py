#!/usr/bin/env python3
"""Checks that everything the build in BUILD_DIR used comes from a Debian package that
scripts/install-deps.sh installs, directly or through Debian dependencies: a fresh machine
has nothing else, so anything installed by hand here would break ./test.sh or ./run.sh there.

    scripts/check-packages.py BUILD_DIR [--allow-incomplete] [--verbose]

What the build used: the files CMake read while configuring and the programs and libraries it
found (CMakeCache.txt), the system headers the compiler read (ninja's deps log), the shared
libraries the built programs load (ldd), the command-line tools the scripts and tests run, and
the Python modules the CTest checks import. Each is mapped to its owning package with the dpkg
database and must be in the closure of the script's packages (Depends and Pre-Depends only,
since the script passes --no-install-recommends) plus Debian's minimal base (Essential,
Priority required, apt).

Exit 0 when all is provided, 1 when something is not (each missing package is named with an
example of what needed it), 77 when this is not a dpkg system.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict, deque
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SKIP = 77
ROOT = Path(__file__).resolve().parent.parent
PACKAGED_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
MERGED_USR = ("bin", "sbin", "lib", "lib32", "lib64", "libx32")

# Programs the scripts and tests may run. Whether one is needed on a fresh machine follows
# from where it is mentioned (see tool_mentions); these are needed whatever the mentions say.
ALWAYS_NEEDED = {
    "cmake": "scripts/build.sh",
    "ctest": "test.sh",
    "python3": "the CTest checks in tests/tools",
    "c++": "the build (CMake's default C++ compiler)",
    "openssl": "tests/core/update/sign_script_test.cpp (scripts/sign-update-control.sh)",
}
CANDIDATE_TOOLS = [
    "ninja", "make", "g++", "gcc", "clang", "clang++", "clang-format", "clang-tidy",
    "pdfinfo", "pdftotext", "pdftoppm", "pdftocairo", "xvfb-run", "Xvfb", "xauth",
    "wine", "wineserver", "x86_64-w64-mingw32-g++", "x86_64-w64-mingw32-g++-posix",
    "x86_64-w64-mingw32-gcc", "x86_64-w64-mingw32-windres", "makensis", "git", "curl",
    "wget", "zip", "unzip", "valgrind", "gdb", "strace", "mmdebstrap", "debootstrap",
    "desktop-file-validate", "update-mime-database", "dpkg-shlibdeps", "dpkg-deb",
]
# A tool that runs another one by name.
ALSO_NEEDS = {"xvfb-run": ["Xvfb", "xauth"], "wine": ["wineserver"]}


# ---------------------------------------------------------------------------- dpkg database

def parse_install_list(text):
    """The names in the packages=( ... ) array (and packages+=( ... ) additions)."""
    names, inside = [], False
    for line in text.splitlines():
        code = re.sub(r"(^|\s)#.*", "", line)
        if not inside:
            m = re.match(r"\s*packages\+?=\((.*)", code)
            if not m:
                continue
            inside, code = True, m.group(1)
        if ")" in code:
            code, inside = code.split(")", 1)[0], False
        names.extend(code.split())
    return names


class Package:
    def __init__(self):
        self.name = ""
        self.essential = False
        self.priority = ""
        self.depends = []   # list of alternatives, each a list of names
        self.provides = []


def split_relations(value):
    """'a (>= 1) | b:any, c [amd64]' -> [['a', 'b'], ['c']]."""
    groups = []
    for group in value.split(","):
        alts = []
        for alt in group.split("|"):
            alt = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alt).strip()
            if alt:
                alts.append(alt.split(":", 1)[0])
        if alts:
            groups.append(alts)
    return groups


def parse_status(text):
    """Installed packages by name; one entry per name, merged across architectures."""
    packages = {}
    for block in re.split(r"\n\s*\n", text):
        fields, key = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t"):
                if key:
                    fields[key] += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        name = fields.get("Package")
        if not name or fields.get("Status", "").split()[-1:] != ["installed"]:
            continue
        p = packages.setdefault(name, Package())
        p.name = name
        p.essential |= fields.get("Essential") == "yes"
        p.priority = fields.get("Priority", p.priority)
        for f in ("Pre-Depends", "Depends"):
            p.depends += split_relations(fields.get(f, ""))
        p.provides += [alts[0] for alts in split_relations(fields.get("Provides", ""))]
    return packages


class Dpkg:
    def __init__(self, admindir, extended_states):
        self.admindir = Path(admindir)
        self.packages = parse_status((self.admindir / "status").read_text(errors="replace"))
        self.providers = defaultdict(list)
        for p in self.packages.values():
            for v in p.provides:
                self.providers[v].append(p.name)
        self.auto = set()
        try:
            for block in re.split(r"\n\s*\n", Path(extended_states).read_text()):
                if re.search(r"^Auto-Installed:\s*1", block, re.M):
                    m = re.search(r"^Package:\s*(\S+)", block, re.M)
                    if m:
                        self.auto.add(m.group(1))
        except OSError:
            pass
        self._owners = None
        self._diverted = {}
        self._by_hand = None

    def base(self):
        """What Debian's minimal base (debootstrap/mmdebstrap minbase) installs. The priority
        is the one the installed .deb states; the archive has since lowered a few (two small
        perl and shell helpers), which only makes this a little lenient."""
        return [p.name for p in self.packages.values()
                if p.essential or p.priority == "required" or p.name == "apt"]

    def resolve(self, alternatives, chosen=()):
        """The installed packages satisfying one dependency. As apt does, an alternative that
        is already chosen (asked for, or brought by another package) satisfies it; otherwise
        the first alternative installed here, as a real package or through its providers."""
        candidates = []
        for name in alternatives:
            found = [name] if name in self.packages else list(self.providers.get(name, []))
            if any(f in chosen for f in found):
                return [f for f in found if f in chosen]
            candidates.append(found)
        return next((found for found in candidates if found), [])

    def closure(self, roots):
        """Every installed package that roots bring in, each with the one that pulled it."""
        parent = {r: None for r in roots if r in self.packages}
        queue = deque(parent)
        while queue:
            name = queue.popleft()
            for alts in self.packages[name].depends:
                for dep in self.resolve(alts, parent):
                    if dep not in parent:
                        parent[dep] = name
                        queue.append(dep)
        return parent

    def brought_by(self, name):
        """The package installed by hand whose dependencies brought name here."""
        if self._by_hand is None:
            self._by_hand = self.closure(sorted(n for n in self.packages if self.manual(n)))
        while self._by_hand.get(name):
            name = self._by_hand[name]
        return name if name in self._by_hand else None

    def manual(self, name):
        return name in self.packages and name not in self.auto

    def _load_owners(self):
        self._owners = defaultdict(list)
        for lst in (self.admindir / "info").glob("*.list"):
            pkg = lst.name[:-5].split(":", 1)[0]
            try:
                for line in lst.read_text(errors="replace").splitlines():
                    self._owners[line].append(pkg)
            except OSError:
                pass
        # A diverted file belongs to the package that diverted it; the original sits at the
        # new name and still belongs to its own package.
        try:
            lines = (self.admindir / "diversions").read_text().splitlines()
        except OSError:
            lines = []
        for i in range(0, len(lines) - 2, 3):
            src, dst, by = lines[i:i + 3]
            if by != ":":
                self._diverted[src] = [by]
                self._diverted[dst] = [p for p in self._owners.get(src, []) if p != by]

    def owners_of(self, path):
        """Packages listing exactly path, trying both sides of Debian 12's merged /usr."""
        if self._owners is None:
            self._load_owners()
        for p in usr_variants(path):
            if p in self._diverted:
                return self._diverted[p]
            if p in self._owners:
                return self._owners[p]
        return []


def usr_variants(path):
    parts = path.split("/", 3)
    if len(parts) > 2 and parts[1] == "usr" and parts[2] in MERGED_USR:
        return [path, path[4:]]
    if len(parts) > 1 and parts[1] in MERGED_USR:
        return [path, "/usr" + path]
    return [path]


def hops(path):
    """The path, each link it goes through, and where it ends."""
    seen = [os.path.normpath(path)]
    p = path
    for _ in range(40):
        if not os.path.islink(p):
            break
        p = os.path.normpath(os.path.join(os.path.dirname(p), os.readlink(p)))
        seen.append(p)
    seen.append(os.path.realpath(path))
    return list(dict.fromkeys(seen))


# ------------------------------------------------------------------ what the build used

class Use:
    """One thing the build used: a path and why. Found-only entries are results CMake found
    but the build does not use; a fresh machine would just not find them."""
    def __init__(self, path, why, found_only=False):
        self.path, self.why, self.found_only = path, why, found_only


def packaged_program(path):
    """For a program outside Debian's folders (pyenv, /usr/local), the one of the same name
    that a fresh machine's PATH finds."""
    if not (os.path.isfile(path) and os.access(path, os.X_OK)) or ".so" in path:
        return None
    found = shutil.which(os.path.basename(path), path=PACKAGED_PATH)
    return found if found and os.path.realpath(found) != os.path.realpath(path) else None


def inside(path, folders):
    return any(path == f or path.startswith(f + "/") for f in folders)


def read_cache(build):
    entries = {}
    for line in (build / "CMakeCache.txt").read_text(errors="replace").splitlines():
        m = re.match(r"([^#/][^:=]*):([A-Z]+)=(.*)", line)
        if m:
            entries[m.group(1)] = (m.group(2), m.group(3))
    return entries


# Cache entries every build uses, whether or not the generated files name them.
ALWAYS_USED = {"CMAKE_COMMAND", "CMAKE_CTEST_COMMAND", "CMAKE_MAKE_PROGRAM",
               "CMAKE_CXX_COMPILER", "CMAKE_C_COMPILER", "_Python3_EXECUTABLE"}


def cache_uses(cache, generated, own):
    """Absolute paths in CMakeCache.txt: found packages' folders, programs and libraries.
    A library or program that no generated build or test file names was found but not used."""
    uses = []
    for key, (kind, value) in cache.items():
        if not (kind in ("FILEPATH", "PATH") or key in ALWAYS_USED
                or (kind == "INTERNAL" and key.endswith(("_EXECUTABLE", "_COMMAND")))):
            continue
        for path in value.split(";"):
            if not path.startswith("/") or not os.path.exists(path) or inside(path, own):
                continue
            if os.path.isdir(path):
                # A folder many packages share (/usr/include) says nothing; a found
                # package's own folder (Qt6Pdf_DIR) does, and so do the files read in it.
                uses.append(Use(path, f"CMakeCache.txt {key}"))
                continue
            used = key in ALWAYS_USED or generated.find(path) >= 0
            uses.append(Use(path, f"CMakeCache.txt {key}", found_only=not used))
    return uses


def configure_inputs(build, own):
    """The files CMake read while configuring (Ninja's and Makefiles' regeneration inputs)."""
    paths = []
    ninja = build / "build.ninja"
    if ninja.exists():
        text = ninja.read_text(errors="replace")
        m = re.search(r"^build build\.ninja[^:]*:\s*RERUN_CMAKE[^|\n]*\|((?:[^\n]|\$\n)*)",
                      text, re.M)
        if m:
            paths = m.group(1).replace("$\n", " ").split()
    else:
        mk = build / "CMakeFiles" / "Makefile.cmake"
        if mk.exists():
            m = re.search(r"set\(CMAKE_MAKEFILE_DEPENDS(.*?)\)", mk.read_text(), re.S)
            if m:
                paths = re.findall(r'"([^"]+)"', m.group(1))
    paths = [p.replace("$ ", " ").replace("$:", ":") for p in paths]
    return [Use(p, "read by CMake while configuring") for p in paths
            if p.startswith("/") and not inside(p, own) and os.path.exists(p)]


def ninja_program(cache):
    prog = cache.get("CMAKE_MAKE_PROGRAM", ("", ""))[1]
    return prog if prog and os.path.exists(prog) else shutil.which("ninja")


def pending_steps(build, cache):
    """How many steps ninja would still run (0: the build is complete). Without the edge that
    regenerates build.ninja: its glob check always runs, so a dry run would stop there."""
    manifest = (build / "build.ninja").read_text(errors="replace")
    manifest = re.sub(r"^build build\.ninja[ :](?:[^\n]|\$\n)*\n(?:[ \t]+\S[^\n]*\n)*", "",
                      manifest, flags=re.M)
    with tempfile.NamedTemporaryFile("w", suffix=".ninja") as f:
        f.write(manifest)
        f.flush()
        r = subprocess.run([ninja_program(cache), "-C", str(build), "-f", f.name, "-n"],
                           capture_output=True, text=True)
    if r.returncode != 0:
        return -1
    return sum(1 for line in r.stdout.splitlines() if line.startswith("["))


def header_uses(build, cache, own, notes):
    if not (build / "build.ninja").exists():
        notes.append("not a Ninja build: the headers the compiler read are not checked")
        return []
    ninja = ninja_program(cache)
    r = subprocess.run([ninja, "-C", str(build), "-t", "deps"], capture_output=True, text=True)
    if r.returncode != 0:
        notes.append(f"ninja -t deps failed: {r.stderr.strip()}")
        return []
    first = {}
    target = None
    for line in r.stdout.splitlines():
        if not line:
            continue
        if not line[0].isspace():
            target = line.split(": #deps", 1)[0]
            continue
        path = line.strip()
        if not path.startswith("/"):
            path = os.path.normpath(os.path.join(build, path))
        if path not in first and not inside(path, own):
            first[path] = target
    if not first and not r.stdout.strip():
        notes.append("ninja has recorded no compiler deps yet: build first")
    return [Use(p, f"included when compiling {t}") for p, t in first.items()]


def elf_files(build):
    """The programs and shared libraries built (not objects or CMake's probes)."""
    found = []
    for dirpath, dirnames, filenames in os.walk(build):
        # CMake's probes and CPack's staging copies are not programs the build made.
        dirnames[:] = [d for d in dirnames
                       if d not in ("CMakeFiles", "_CPack_Packages") and not d.startswith(".")]
        for f in filenames:
            if f.endswith((".o", ".a", ".cpp", ".h", ".cmake", ".txt", ".json", ".ninja")):
                continue
            p = os.path.join(dirpath, f)
            if not (os.access(p, os.X_OK) or ".so" in f) or os.path.islink(p):
                continue
            try:
                with open(p, "rb") as fh:
                    head = fh.read(18)
            except OSError:
                continue
            if head[:4] == b"\x7fELF" and head[16] in (2, 3):
                found.append(p)
    return found


def library_uses(build, notes):
    elves = elf_files(build)
    if not elves:
        notes.append("no programs built yet: the libraries they load are not checked")
        return [], []
    ldd = shutil.which("ldd")
    if not ldd:
        notes.append("ldd not found: the libraries the programs load are not checked")
        return [], []

    def run(p):
        return p, subprocess.run([ldd, p], capture_output=True, text=True).stdout

    unresolved, first = [], {}
    with ThreadPoolExecutor(max_workers=4) as pool:
        for exe, out in pool.map(run, sorted(elves)):
            rel = os.path.relpath(exe, build)
            for line in out.splitlines():
                m = re.match(r"\s*(\S+) => not found", line)
                if m:
                    unresolved.append(f"{m.group(1)} (needed by {rel}) is not found")
                    continue
                m = re.match(r"\s*(?:\S+ => )?(/\S+) \(0x", line)
                if m and m.group(1) not in first:
                    first[m.group(1)] = rel
    uses = [Use(p, f"loaded by {exe}") for p, exe in first.items()]
    return uses, unresolved


def strip_comments(text):
    return "\n".join(re.sub(r"(^|\s)#.*", "", line) for line in text.splitlines())


def scripts_run_by_readme(source):
    """test.sh and run.sh, and every script of scripts/ they start, transitively."""
    todo = [source / "test.sh", source / "run.sh"]
    done = set()
    while todo:
        f = todo.pop()
        if f in done or not f.exists():
            continue
        done.add(f)
        for name in re.findall(r"scripts/([\w.-]+\.(?:sh|py))", strip_comments(f.read_text())):
            todo.append(source / "scripts" / name)
    return done


PY_RUN = re.compile(r"(?:\b(?:run|Popen|call|check_call|check_output)\(\s*\[|\bwhich\()\s*"
                    r"[\"']([A-Za-z][\w.+-]*)[\"']")


def tools_run_by(text, python):
    """The programs a file runs: in Python, the first word given to subprocess (or a run()
    helper) and what shutil.which looks for; in shell and CMake, candidate tools used as words."""
    if python:
        return {n for n in PY_RUN.findall(text) if n in CANDIDATE_TOOLS or shutil.which(n)}
    return {t for t in CANDIDATE_TOOLS
            if re.search(r"(?<![\w.+$-])" + re.escape(t) + r"(?![\w+./-])", text)}


def tool_mentions(source):
    """For each candidate tool, the files that mention it, and whether one of those is on the
    path of the two README commands (the scripts they start and the CTest tests)."""
    needed = set(scripts_run_by_readme(source))
    tests = source / "tests"
    needed |= {p for p in tests.rglob("*") if p.suffix in (".py", ".cmake", ".sh")
               or p.name == "CMakeLists.txt"} if tests.exists() else set()
    files = set(needed) | set(source.glob("scripts/*.sh")) | set(source.glob("scripts/*.py"))
    # This script names every candidate; install-deps.sh names packages, not programs.
    files -= {source / "scripts" / Path(__file__).name, source / "scripts" / "install-deps.sh"}
    found = defaultdict(list)
    for f in sorted(files):
        try:
            text = strip_comments(f.read_text(errors="replace"))
        except OSError:
            continue
        for tool in sorted(tools_run_by(text, f.suffix == ".py")):
            found[tool].append((os.path.relpath(f, source), f in needed))
    return found


def tool_uses(source, problems):
    wanted = {t: (why, True) for t, why in ALWAYS_NEEDED.items()}
    for tool, where in tool_mentions(source).items():
        req = [w for w, n in where if n]
        wanted.setdefault(tool, (", ".join(req or [w for w, _ in where]), bool(req)))
    for tool, helpers in ALSO_NEEDS.items():
        if tool in wanted:
            for h in helpers:
                wanted.setdefault(h, (tool, wanted[tool][1]))
    uses = []
    for tool, (who, needed) in sorted(wanted.items()):
        path = shutil.which(tool)
        if not path:
            if needed:
                problems.append(f"{tool} is not installed here, and {who} runs it")
            continue
        why = f"program {tool}, run by {who}"
        if needed:
            uses.append(Use(path, why))
        else:
            uses.append(Use(path, why + ", not part of ./test.sh or ./run.sh", found_only=True))
    return uses


def python_module_uses(build, source, own, problems):
    """The modules the Python checks run by CTest import, as Debian's python3 finds them:
    a module from pip or a pyenv interpreter here would be missing on a fresh machine."""
    python = shutil.which("python3", path="/usr/bin:/bin")
    if not python:
        return []
    scripts = set()
    for f in build.rglob("CTestTestfile.cmake"):
        scripts |= set(re.findall(r'"(/[^"]+\.py)"', f.read_text(errors="replace")))
    modules = {}
    todo = [Path(s) for s in scripts if os.path.exists(s)]
    seen = set()
    while todo:
        f = todo.pop()
        if f in seen:
            continue
        seen.add(f)
        for name in re.findall(r"^\s*(?:from|import)\s+([A-Za-z_]\w*)", f.read_text(), re.M):
            # A check may import the project's own scripts (it puts scripts/ on its path).
            local = [d / f"{name}.py" for d in (f.parent, Path(source) / "scripts")]
            local = [p for p in local if p.exists()]
            if local:
                todo.append(local[0])
            elif name != "__future__":
                modules.setdefault(name, os.path.relpath(f, source))
    if not modules:
        return []
    code = ("import importlib.util, sys\n"
            "for n in sys.argv[1:]:\n"
            "    s = importlib.util.find_spec(n)\n"
            "    print(n, s.origin if s and s.origin else ('-' if s else '?'))\n")
    r = subprocess.run([python, "-I", "-c", code, *sorted(modules)], capture_output=True,
                       text=True)
    uses = []
    for line in r.stdout.splitlines():
        name, origin = line.split(" ", 1)
        why = f"Python module {name}, imported by {modules[name]}"
        if origin == "?":
            problems.append(f"{why}: {python} cannot import it")
        elif origin.startswith("/") and not inside(origin, own):
            uses.append(Use(origin, why))
    return uses


# ---------------------------------------------------------------------------------- main

def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build", type=Path, help="the build folder (CMakeCache.txt)")
    ap.add_argument("--allow-incomplete", action="store_true",
                    help="check a build that is not finished (or only configured)")
    ap.add_argument("--verbose", "-v", action="store_true",
                    help="list every package used and one path that needed it")
    ap.add_argument("--install-script", type=Path, default=ROOT / "scripts" / "install-deps.sh")
    ap.add_argument("--source", type=Path, help="the project tree (default: from the cache)")
    ap.add_argument("--admindir", default="/var/lib/dpkg", help=argparse.SUPPRESS)
    ap.add_argument("--extended-states", default="/var/lib/apt/extended_states",
                    help=argparse.SUPPRESS)
    ap.add_argument("--no-programs", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args(argv)

    if not os.path.exists(os.path.join(args.admindir, "status")):
        print("not a dpkg system: skipped")
        return SKIP
    build = args.build.resolve()
    if not (build / "CMakeCache.txt").exists():
        print(f"{build}/CMakeCache.txt not found: configure the build first", file=sys.stderr)
        return 1
    cache = read_cache(build)
    source = (args.source or Path(cache.get("CMAKE_HOME_DIRECTORY", ("", str(ROOT)))[1])).resolve()
    own = [str(source), str(build)]

    notes, problems, warnings = [], [], []
    if not args.allow_incomplete and (build / "build.ninja").exists() and ninja_program(cache):
        left = pending_steps(build, cache)
        if left:
            steps = f"ninja has {left} steps left" if left > 0 else "ninja cannot tell"
            print(f"the build in {build} is not complete ({steps}): build it first, then check "
                  "(or pass --allow-incomplete)", file=sys.stderr)
            return 1

    dpkg = Dpkg(args.admindir, args.extended_states)
    listed = parse_install_list(args.install_script.read_text())
    if not listed:
        print(f"no packages=( ... ) array found in {args.install_script}", file=sys.stderr)
        return 1
    for name in listed:
        if name not in dpkg.packages and not dpkg.providers.get(name):
            warnings.append(f"{name} is in {args.install_script.name} but not installed here "
                            "(run it): what it brings is not counted")
    closure = dpkg.closure(dpkg.base() + [p for n in listed for p in dpkg.resolve([n])])

    generated = []
    for f in [build / "build.ninja", build / "CMakeFiles" / "rules.ninja",
              *build.rglob("CTestTestfile.cmake"), *build.rglob("link.txt")]:
        if f.exists():
            generated.append(f.read_text(errors="replace"))
    generated = "\n".join(generated)

    uses = cache_uses(cache, generated, own) + configure_inputs(build, own)
    uses += header_uses(build, cache, own, notes)
    libs, unresolved = library_uses(build, notes)
    uses += libs
    problems += unresolved
    if not args.no_programs:
        uses += tool_uses(source, problems)
        uses += python_module_uses(build, source, own, problems)

    missing = defaultdict(list)   # package -> uses that needed it
    used = defaultdict(list)
    unowned = []
    replaced = defaultdict(list)  # packaged program -> unpackaged ones used instead here
    for use in uses:
        owned = [(h, dpkg.owners_of(h)) for h in hops(use.path)]
        owned = [(h, o) for h, o in owned if o]
        if not owned:
            if use.found_only or os.path.isdir(use.path):
                continue
            fallback = packaged_program(use.path)
            if fallback and all(set(dpkg.owners_of(h)) & closure.keys()
                                for h in hops(fallback) if dpkg.owners_of(h)):
                replaced[fallback].append(use)
            else:
                unowned.append(use)
            continue
        outside = [(h, o) for h, o in owned if not any(p in closure for p in o)]
        for hop, owners in owned:
            if (hop, owners) not in outside:
                used[next(o for o in owners if o in closure)].append(use)
        if outside and use.found_only:
            notes.append(f"{use.path} ({outside[0][1][0]}, not from the script): {use.why}")
        elif outside:
            for hop, owners in outside:
                missing[owners[0]].append((hop, use))

    if args.verbose:
        for pkg in sorted(used):
            print(f"  {pkg}: {used[pkg][0].path} ({used[pkg][0].why})")
    for n in notes:
        print(f"note: {n}")
    for fallback, instead in replaced.items():
        warnings.append(
            f"this build runs {', '.join(dict.fromkeys(u.path for u in instead))}, from no "
            f"package ({'; '.join(u.why for u in instead)}); a fresh machine runs {fallback}, "
            "which the script installs, so the two may differ")
    for w in dict.fromkeys(warnings):
        print(f"warning: {w}")

    if not (missing or unowned or problems):
        print(f"OK: the {len(uses)} files and programs the build uses come from {len(used)} "
              f"packages, all installed by {args.install_script.name} "
              f"({len(listed)} listed, {len(closure)} with their dependencies and the base)")
        return 0

    script = args.install_script.resolve()
    script = script.relative_to(source) if inside(str(script), [str(source)]) else script
    if missing:
        # The missing packages the others come with are the ones to add.
        reach = {m: set(dpkg.closure([m])) - {m} for m in missing}
        heads = [m for m in missing if not any(m in reach[o] for o in missing if o != m)]
        count = f"{len(missing)} package" + ("s" if len(missing) > 1 else "")
        print(f"FAIL: the build uses {count} that {script} does not install, directly or "
              "through dependencies:")
        for pkg in sorted(missing, key=lambda m: (m not in heads, m)):
            how = "installed by hand" if dpkg.manual(pkg) else "installed automatically"
            puller = None if dpkg.manual(pkg) else dpkg.brought_by(pkg)
            if puller:
                how += f", as a dependency of {puller}"
            print(f"  {pkg} ({how})")
            # One example of each way the build needed it: configure, compiler, loader...
            kinds = {}
            for hop, use in missing[pkg]:
                kinds.setdefault(use.why.split(" ", 1)[0], (hop, use))
            for hop, use in list(kinds.values())[:3]:
                shown = use.path if hop == use.path else f"{use.path} -> {hop}"
                print(f"      {shown}: {use.why}")
            if len(missing[pkg]) > min(len(kinds), 3):
                print(f"      and {len(missing[pkg]) - min(len(kinds), 3)} more (--verbose lists them)")
            if args.verbose:
                for hop, use in missing[pkg]:
                    print(f"        {use.path}: {use.why}")
        print(f"Add to the packages=( ... ) array of {script}: {' '.join(sorted(heads))}")
    for use in unowned:
        print(f"FAIL: {use.path} belongs to no package ({use.why}): a fresh machine "
              "does not have it")
    for p in problems:
        print(f"FAIL: {p}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
