"""Checks how glyphwright-tool reaches its page program: the file commands load no GUI
library, the page commands give the page program's output, and a tool whose page program
cannot be found says so. Usage: check_tool_pages.py PATH/TO/glyphwright-tool HELPER_FROM_BIN
(HELPER_FROM_BIN: the install's folder of the page program, relative to the tool's folder)"""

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


class PageProgram(unittest.TestCase):
    def test_file_commands_load_no_gui_library(self):
        libraries = run("ldd", TOOL).stdout.decode()
        self.assertIn("libQt6Core", libraries)
        for gui in ("libQt6Gui", "libQt6Widgets", "libQt6PrintSupport"):
            self.assertNotIn(gui, libraries)

    def test_page_commands_run_in_the_page_program(self):
        result = run(TOOL, *CAPS)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(b"MarginRect "), result.stdout)

    def test_an_installed_tool_finds_the_page_program_in_its_own_folder(self):
        with tempfile.TemporaryDirectory() as prefix:
            bin_folder = os.path.join(prefix, "bin")
            helper_folder = os.path.normpath(os.path.join(bin_folder, HELPER_FROM_BIN))
            os.makedirs(bin_folder)
            os.makedirs(helper_folder)
            shutil.copy(TOOL, bin_folder)
            shutil.copy(os.path.join(os.path.dirname(TOOL), "glyphwright-tool-pages"), helper_folder)
            result = run(os.path.join(bin_folder, "glyphwright-tool"), *CAPS)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(result.stdout.startswith(b"MarginRect "), result.stdout)

    def test_a_tool_without_its_page_program_says_so(self):
        with tempfile.TemporaryDirectory() as folder:
            lone = os.path.join(folder, "glyphwright-tool")
            shutil.copy(TOOL, lone)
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
