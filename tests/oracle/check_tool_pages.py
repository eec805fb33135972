"""Checks how glyphwright-tool reaches its helper programs: the front loads no Qt library and
prints a readable icon's status and exports its enlarged image itself, leaving every other
export to the commands program, the commands program loads no GUI library, the page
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

# Icons to export: a drawn 16-colour icon, and a 256-colour one with transparent pixels.
ICON_EDITS = {
    "32x32_16": ["hline", "3", "9", "0", "vline", "20", "12", "0", "draw", "5", "5", "1", "1", "flood", "0", "0", "4", "0"],
    "64x64_256": ["hline", "60", "200", "0", "draw", "1", "2", "77", "1", "vflood", "30", "30", "130", "0", "rotate-left"],
}


class FrontExport(unittest.TestCase):
    """The front exports the enlarged image with no helper beside it, byte for byte as the
    commands program does; the exports it does not do, and any that fails, it hands over
    before writing anything."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.lone = os.path.join(self.folder, "glyphwright-tool")
        shutil.copy(TOOL, self.lone)
        self.icons = {}
        for variant, edits in ICON_EDITS.items():
            blank = os.path.join(self.folder, variant + "-blank.ico")
            icon = os.path.join(self.folder, variant + ".ico")
            self.assertEqual(run(TOOL, "--variant", variant, "new", blank).returncode, 0)
            result = run(TOOL, "--variant", variant, "edit", blank, icon, *edits)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.icons[variant] = icon

    def test_the_front_alone_writes_what_the_commands_program_writes(self):
        forms = [
            ("grid_gif", "out.gif", ["--cell", "16"]),
            ("options_swapped_bmp", "OUT.Bmp", ["--no-grid", "--cell", "3"]),
            ("largest_cell", "big.GIF", ["--cell", "128"]),
            ("one_pixel_cells", "small.bmp", ["--cell", "1", "--no-grid"]),
        ]
        for variant, icon in self.icons.items():
            for name, out, options in forms:
                with self.subTest(variant=variant, form=name):
                    ours = os.path.join(self.folder, "front-" + out)
                    theirs = os.path.join(self.folder, "commands-" + out)
                    result = run(self.lone, "--variant", variant, "export", icon, ours, *options)
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
                    result = run(helper("glyphwright-tool-commands"), "--variant", variant, "export", icon, theirs,
                                 *options)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(ours, "rb") as a, open(theirs, "rb") as b:
                        self.assertEqual(a.read(), b.read())

    def test_other_exports_go_to_the_commands_program_before_anything_is_written(self):
        icon = self.icons["32x32_16"]
        expected = b'Cannot start the commands program "%s/%s/glyphwright-tool-commands": No such file or directory\n' % (
            self.folder.encode(), HELPER_FROM_BIN.encode())
        out = os.path.join(self.folder, "out.gif")
        forms = [
            ("actual_size", [icon, out]),
            ("background", [icon, out, "--cell", "4", "--background", "#102030"]),
            ("cell_with_a_leading_zero", [icon, out, "--cell", "04"]),
            ("cell_too_large", [icon, out, "--cell", "129"]),
            ("cell_twice", [icon, out, "--cell", "4", "--cell", "5"]),
            ("no_grid_twice", [icon, out, "--cell", "4", "--no-grid", "--no-grid"]),
            ("end_of_options", ["--", icon, out, "--cell", "4"]),
            ("other_extension", [icon, os.path.join(self.folder, "out.png"), "--cell", "4"]),
            ("icon_of_another_layout", [self.icons["64x64_256"], out, "--cell", "4"]),
            ("missing_icon", [os.path.join(self.folder, "none.ico"), out, "--cell", "4"]),
            ("folder_that_is_missing", [icon, os.path.join(self.folder, "none", "out.gif"), "--cell", "4"]),
            ("folder_as_output", [icon, self.folder + "/.gif", "--cell", "4"]),
        ]
        os.mkdir(self.folder + "/.gif")
        for name, args in forms:
            with self.subTest(form=name):
                result = run(self.lone, "--variant", "32x32_16", "export", *args)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", expected))
                self.assertFalse(os.path.exists(out))
        self.assertEqual(sorted(os.listdir(self.folder + "/.gif")), [])

    def test_a_failed_write_is_reported_by_the_commands_program(self):
        out = os.path.join(self.folder, "none", "out.gif")
        result = run(TOOL, "--variant", "32x32_16", "export", self.icons["32x32_16"], out, "--cell", "4")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, b'Cannot create "%s": No such file or directory\n' % out.encode())


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    HELPER_FROM_BIN = sys.argv.pop(1)
    unittest.main()
