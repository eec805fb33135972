"""Checks how glyphwright-tool reaches its helper programs: the front loads no Qt library and
prints a readable icon's status itself, the commands program loads no GUI library, the page
commands give the page program's output, an installed tool finds both helpers, and a tool
whose helper cannot be found says so. Usage: check_tool_pages.py PATH/TO/glyphwright-tool
HELPER_FROM_BIN (HELPER_FROM_BIN: the install's folder of the helpers, relative to the
tool's folder; in a build tree the helpers stand beside the tool)"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = None
HELPER_FROM_BIN = None
CAPS = ["layout", "--caps", "5100,6600,100,100,600,600"]


def run(*args):
    return subprocess.run(list(args), capture_output=True, timeout=60)


def helper(name):
    return os.path.join(os.path.dirname(TOOL), name)


class PageProgram(unittest.TestCase):
    def test_the_front_loads_no_qt_and_the_file_commands_no_gui_library(self):
        self.assertNotIn("libQt6", run("ldd", TOOL).stdout.decode())
        libraries = run("ldd", helper("glyphwright-tool-commands")).stdout.decode()
        self.assertIn("libQt6Core", libraries)
        for gui in ("libQt6Gui", "libQt6Widgets", "libQt6PrintSupport"):
            self.assertNotIn(gui, libraries)

    def test_page_commands_run_in_the_page_program(self):
        result = run(TOOL, *CAPS)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(b"MarginRect "), result.stdout)

    def test_an_installed_tool_finds_its_helpers_in_its_own_folder(self):
        with tempfile.TemporaryDirectory() as prefix:
            bin_folder = os.path.join(prefix, "bin")
            helper_folder = os.path.normpath(os.path.join(bin_folder, HELPER_FROM_BIN))
            os.makedirs(bin_folder)
            os.makedirs(helper_folder)
            shutil.copy(TOOL, bin_folder)
            for name in ("glyphwright-tool-commands", "glyphwright-tool-pages"):
                shutil.copy(helper(name), helper_folder)
            tool = os.path.join(bin_folder, "glyphwright-tool")
            result = run(tool, *CAPS)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(result.stdout.startswith(b"MarginRect "), result.stdout)
            icon = os.path.join(prefix, "icon.ico")
            self.assertEqual(run(tool, "--variant", "32x32_16", "new", icon).returncode, 0)
            result = run(tool, "--variant", "32x32_16", "status", icon)
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            self.assertIn(b"Resource Byte     Width (32) ---------- 32\r\n", result.stdout)

    def test_a_tool_without_its_helpers_says_so(self):
        with tempfile.TemporaryDirectory() as folder:
            lone = os.path.join(folder, "glyphwright-tool")
            shutil.copy(TOOL, lone)
            icon = os.path.join(folder, "icon.ico")
            self.assertEqual(run(TOOL, "--variant", "32x32_16", "new", icon).returncode, 0)
            # The front alone prints a readable icon's status; everything else needs the
            # commands program.
            self.assertEqual(run(lone, "--variant", "32x32_16", "status", icon).returncode, 0)
            expected = b'Cannot start the commands program "%s/%s/glyphwright-tool-commands": No such file or directory\n' % (
                folder.encode(), HELPER_FROM_BIN.encode())
            for args in (["--help"], ["--variant", "32x32_16", "new", icon], ["--variant", "16x16_2", "status", icon]):
                with self.subTest(command=" ".join(args[:3])):
                    result = run(lone, *args)
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", expected))

    def test_a_tool_without_its_page_program_says_so(self):
        with tempfile.TemporaryDirectory() as folder:
            lone = os.path.join(folder, "glyphwright-tool")
            shutil.copy(TOOL, lone)
            shutil.copy(helper("glyphwright-tool-commands"), folder)
            expected = b'Cannot start the page program "%s/%s/glyphwright-tool-pages": No such file or directory\n' % (
                folder.encode(), HELPER_FROM_BIN.encode())
            for args in (CAPS, ["--variant", "32x32_16", "print", os.path.join(folder, "icon.ico")]):
                with self.subTest(command=args[0] if args[0] == "layout" else "print"):
                    result = run(lone, *args)
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", expected))
            # What needs no page program still runs.
            result = run(lone, "--variant", "32x32_16", "new", os.path.join(folder, "icon.ico"))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(run(lone, "--help").returncode, 0)

if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    HELPER_FROM_BIN = sys.argv.pop(1)
    unittest.main()
