"""Checks how glyphwright-tool reaches its page program: the file commands load no GUI
library, the page commands give the page program's output, and a tool whose page program
cannot be found says so. Usage: check_tool_pages.py PATH/TO/glyphwright-tool HELPER_DIR
(HELPER_DIR: the install's folder of the page program)"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = None
HELPER_DIR = None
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

    def test_a_tool_without_its_page_program_says_so(self):
        if os.path.exists(os.path.join(HELPER_DIR, "glyphwright-tool-pages")):
            self.skipTest("the page program is installed in " + HELPER_DIR)
        with tempfile.TemporaryDirectory() as folder:
            lone = os.path.join(folder, "glyphwright-tool")
            shutil.copy(TOOL, lone)
            expected = b'Cannot start the page program "%s/glyphwright-tool-pages": No such file or directory\n' % (
                HELPER_DIR.encode())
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
    HELPER_DIR = sys.argv.pop(1)
    unittest.main()
