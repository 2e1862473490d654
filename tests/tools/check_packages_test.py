#!/usr/bin/env python3
"""scripts/check-packages.py against a small fake dpkg database: reading the install script's
array, the dependency closure (alternatives, virtual packages, removed packages), finding a
file's package across Debian 12's merged /usr, and the verdicts on a fake build folder."""

import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
loader_spec = importlib.util.spec_from_file_location("check_packages", ROOT / "scripts" / "check-packages.py")
cp = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(cp)


def status_entry(name, depends="", state="install ok installed", **fields):
    lines = [f"Package: {name}", f"Status: {state}", "Architecture: amd64"]
    if depends:
        lines.append(f"Depends: {depends}")
    lines += [f"{k.replace('_', '-')}: {v}" for k, v in fields.items()]
    return "\n".join(lines) + "\n"


STATUS = "\n".join([
    status_entry("base-thing", "libc", Essential="yes", Priority="required"),
    status_entry("libc", Priority="required"),
    status_entry("apt", Priority="important", Pre_Depends="libapt"),
    status_entry("libapt"),
    # alternatives: the first installed one counts, not the ones after it
    status_entry("app", "missing-lib | second-lib (>= 2), first-of-both | other-of-both"),
    status_entry("second-lib"),
    status_entry("first-of-both"),
    status_entry("other-of-both"),
    status_entry("fontconfig-ish", "font-a | font-b"),
    status_entry("font-a"),
    status_entry("font-b"),
    # a virtual package, an arch-qualified name, a continued line, and a Pre-Depends
    status_entry("mailer", "mail-transport-agent, python3:any (>= 3.9),\n tool-a [amd64]"),
    status_entry("postfix-ish", Provides="mail-transport-agent (= 1.0)"),
    status_entry("python3"),
    status_entry("tool-a", Pre_Depends="early"),
    status_entry("early"),
    # what apt would not have installed with --no-install-recommends, and a removed package
    status_entry("recommender", "gone", Recommends="recommended"),
    status_entry("recommended"),
    status_entry("gone", state="deinstall ok config-files"),
    # a -dev package and its library, installed by hand here
    status_entry("foo-dev", "libfoo1"),
    status_entry("libfoo1"),
])


class FakeDpkg:
    """A dpkg admin folder in a temporary directory."""

    def __init__(self, tmp, lists, diversions="", auto=()):
        self.admindir = Path(tmp) / "dpkg"
        (self.admindir / "info").mkdir(parents=True)
        (self.admindir / "status").write_text(STATUS)
        for pkg, paths in lists.items():
            (self.admindir / "info" / f"{pkg}:amd64.list").write_text("\n".join(paths) + "\n")
        (self.admindir / "diversions").write_text(diversions)
        self.states = Path(tmp) / "extended_states"
        self.states.write_text("".join(f"Package: {p}\nArchitecture: amd64\nAuto-Installed: 1\n\n"
                                       for p in auto))

    def load(self):
        return cp.Dpkg(self.admindir, self.states)


class InstallList(unittest.TestCase):
    def test_array_forms(self):
        cases = [
            ("one line", "packages=(a b c)\n", ["a", "b", "c"]),
            ("groups with comments",
             "set -e\npackages=(\n  # compilers (and build)\n  g++ cmake\n  # Qt 6)\n  qt6-base-dev\n)\n"
             "missing=()\n", ["g++", "cmake", "qt6-base-dev"]),
            ("closing on a line of names", "packages=(\n  a # first\n  b c)\necho x\n", ["a", "b", "c"]),
            ("an addition further down", "packages=(a)\nif x; then\n  packages+=(b)\nfi\n", ["a", "b"]),
            ("other arrays ignored", "missing=(x)\npackages=(a)\nextra=(y)\n", ["a"]),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(cp.parse_install_list(text), expected)

    def test_real_script_parses(self):
        names = cp.parse_install_list((ROOT / "scripts" / "install-deps.sh").read_text())
        self.assertIn("qt6-base-dev", names)
        self.assertTrue(all(n[0].isalnum() and "#" not in n and ")" not in n for n in names), names)


class Relations(unittest.TestCase):
    def test_split(self):
        cases = [
            ("a (>= 1) | b:any, c [amd64]", [["a", "b"], ["c"]]),
            ("python3:any (>= 3.9~)", [["python3"]]),
            ("libx (<< 2) <!nocheck>,  ,y", [["libx"], ["y"]]),
            ("", []),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(cp.split_relations(text), expected)


class Closure(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dpkg = FakeDpkg(self.tmp.name, {}).load()

    def tearDown(self):
        self.tmp.cleanup()

    def test_what_roots_bring(self):
        cases = [
            ("base", self.dpkg.base(), {"base-thing", "libc", "apt", "libapt"}, {"app"}),
            ("second alternative when the first is missing", ["app"], {"second-lib"}, set()),
            ("first installed alternative only", ["app"], {"first-of-both"}, {"other-of-both"}),
            ("an alternative asked for satisfies the group", ["fontconfig-ish", "font-b"],
             {"font-b"}, {"font-a"}),
            ("virtual, qualified, continued, pre-depends", ["mailer"],
             {"postfix-ish", "python3", "tool-a", "early"}, set()),
            ("no recommends, no removed packages", ["recommender"], set(),
             {"recommended", "gone"}),
            ("a root that is not installed", ["gone"], set(), {"gone"}),
        ]
        for name, roots, inside, outside in cases:
            with self.subTest(name):
                closure = self.dpkg.closure(roots)
                self.assertLessEqual(inside, closure.keys())
                self.assertFalse(outside & closure.keys())


class Owners(unittest.TestCase):
    def test_merged_usr_links_and_diversions(self):
        with tempfile.TemporaryDirectory() as tmp:
            real = Path(tmp) / "real" / "libbar.so.1"
            real.parent.mkdir()
            real.write_text("")
            link = Path(tmp) / "libbar.so"
            link.symlink_to("real/libbar.so.1")
            (Path(tmp) / "dirlink").symlink_to("real")
            dpkg = FakeDpkg(tmp, {
                "libc": ["/.", "/lib/x86_64-linux-gnu/libc.so.6"],
                "tool-a": ["/usr/bin/tool-a", "/usr/bin/shared"],
                "second-lib": [str(real)],
                "early": ["/usr/bin/shared"],
                "foo-dev": ["/usr/bin/diverted"],
                "libfoo1": ["/usr/bin/diverted"],
            }, diversions="/usr/bin/diverted\n/usr/bin/diverted.real\nfoo-dev\n").load()
            cases = [
                ("as listed", "/lib/x86_64-linux-gnu/libc.so.6", {"libc"}),
                ("listed under /lib, found under /usr/lib",
                 "/usr/lib/x86_64-linux-gnu/libc.so.6", {"libc"}),
                ("listed under /usr/bin, found under /bin", "/bin/tool-a", {"tool-a"}),
                ("two owners", "/usr/bin/shared", {"tool-a", "early"}),
                ("the diverting package owns the name", "/usr/bin/diverted", {"foo-dev"}),
                ("the original keeps the moved file", "/usr/bin/diverted.real", {"libfoo1"}),
                ("owned by nobody", "/usr/local/bin/tool-a", set()),
            ]
            for name, path, expected in cases:
                with self.subTest(name):
                    self.assertEqual(set(dpkg.owners_of(path)), expected)
            for name, path in (("a linked file", link), ("a linked folder", Path(tmp) / "dirlink" / real.name)):
                with self.subTest(name):
                    owners = {o for h in cp.hops(str(path)) for o in dpkg.owners_of(h)}
                    self.assertEqual(owners, {"second-lib"})


@unittest.skipUnless(os.path.exists("/usr/bin/python3"), "no Debian python3")
class PythonModules(unittest.TestCase):
    def test_modules_of_ctest_scripts_and_their_local_imports(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            (tmp / "check.py").write_text("import json\nimport helper\n")
            (tmp / "helper.py").write_text("from surely_missing_module import x\n")
            (tmp / "CTestTestfile.cmake").write_text(f'add_test(t "/usr/bin/python3" "{tmp}/check.py")\n')
            problems = []
            uses = cp.python_module_uses(tmp, tmp, [], problems)
            self.assertEqual([u.why for u in uses], ["Python module json, imported by check.py"])
            self.assertTrue(uses[0].path.startswith("/usr/lib/python3"), uses[0].path)
            self.assertEqual(len(problems), 1)
            self.assertIn("surely_missing_module, imported by helper.py", problems[0])


class Verdicts(unittest.TestCase):
    """main() on a fake build folder whose configure read a -dev package's files."""

    def run_check(self, listed, lists, extra_cache=""):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            files = {}
            for rel in ("usr/lib/cmake/Foo/FooConfig.cmake", "usr/lib/libfoo.so.1",
                        "opt/handmade/libhand.so"):
                files[rel] = tmp / rel
                files[rel].parent.mkdir(parents=True, exist_ok=True)
                files[rel].write_text("")
            lists = {pkg: [str(files[r]) for r in rels] for pkg, rels in lists.items()}
            dpkg = FakeDpkg(tmp, lists, auto=["libfoo1"])
            source, build = tmp / "src", tmp / "build"
            (build / "CMakeFiles").mkdir(parents=True)
            source.mkdir()
            script = source / "install-deps.sh"
            script.write_text("packages=(\n  # the group\n  %s\n)\n" % " ".join(listed))
            (build / "CMakeCache.txt").write_text(textwrap.dedent(f"""\
                CMAKE_HOME_DIRECTORY:INTERNAL={source}
                Foo_DIR:PATH={files['usr/lib/cmake/Foo/FooConfig.cmake'].parent}
                FOO_LIBRARY:FILEPATH={files['usr/lib/libfoo.so.1']}
                """) + extra_cache.format(**{k.replace("/", "_").replace(".", "_"): v
                                             for k, v in files.items()}))
            (build / "CMakeFiles" / "Makefile.cmake").write_text(
                f'set(CMAKE_MAKEFILE_DEPENDS\n  "CMakeCache.txt"\n'
                f'  "{files["usr/lib/cmake/Foo/FooConfig.cmake"]}"\n  )\n')
            (build / "CTestTestfile.cmake").write_text(
                f'add_test(t "{files["usr/lib/libfoo.so.1"]}")\n')
            out = io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
                code = cp.main([str(build), "--install-script", str(script), "--source",
                                str(source), "--admindir", str(dpkg.admindir),
                                "--extended-states", str(dpkg.states), "--no-programs"])
            return code, out.getvalue()

    FOO = {"foo-dev": ["usr/lib/cmake/Foo/FooConfig.cmake"], "libfoo1": ["usr/lib/libfoo.so.1"]}

    def test_all_provided(self):
        code, out = self.run_check(["foo-dev"], self.FOO)
        self.assertEqual(code, 0, out)

    def test_missing_dev_package_is_named_with_what_needed_it(self):
        code, out = self.run_check(["app"], self.FOO)
        self.assertEqual(code, 1, out)
        self.assertIn("foo-dev (installed by hand)", out)
        self.assertIn("libfoo1 (installed automatically", out)
        self.assertIn("FooConfig.cmake", out)
        # libfoo1 comes with foo-dev: only the head of the chain is to be added
        self.assertRegex(out, r"Add to the packages=\( \.\.\. \) array of install-deps\.sh: foo-dev\n")

    def test_found_but_unused_library_is_only_noted(self):
        # FindOpenGL finds GLU whether or not anything links it: a fresh machine just would not.
        cases = [
            ("from a package the script does not bring", {"recommended": ["opt/handmade/libhand.so"]},
             "recommended, not from the script"),
            ("from no package", {}, ""),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                code, out = self.run_check(["foo-dev"], {**self.FOO, **extra},
                                           "GLU_LIBRARY:FILEPATH={opt_handmade_libhand_so}\n")
                self.assertEqual(code, 0, out)
                self.assertIn(expected, out)

    def test_used_file_from_no_package_fails(self):
        code, out = self.run_check(["foo-dev"], self.FOO,
                                   "CMAKE_CXX_COMPILER:FILEPATH={opt_handmade_libhand_so}\n")
        self.assertEqual(code, 1, out)
        self.assertRegex(out, r"FAIL: \S*libhand\.so belongs to no package")

    def test_not_a_dpkg_system_skips(self):
        with tempfile.TemporaryDirectory() as tmp:
            with contextlib.redirect_stdout(io.StringIO()):
                self.assertEqual(cp.main([tmp, "--admindir", tmp]), cp.SKIP)


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
