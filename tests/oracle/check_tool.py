"""Runs glyphwright-tool's status and new commands for every layout and checks the results
with programs we did not write (Pillow, icoutils, ImageMagick) and with an independent
reading of the bytes. Usage: check_tool.py PATH/TO/glyphwright-tool"""

import io
import os
import random
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import BmpImagePlugin, Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icon_oracle import LAYOUTS, Icon, file_size, variant_name, wrong_size_text  # noqa: E402

TOOL = None

STANDARD16 = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
              (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
              (255, 0, 255), (255, 255, 0), (255, 255, 255)]


def new_palette(colors):
    """The palette "New" puts into an icon: black and white, or the standard palette."""
    if colors == 2:
        return [(0, 0, 0), (255, 255, 255)]
    standard = STANDARD16 + [(17 * i, 17 * i, 17 * i) for i in range(16)]
    standard += [(51 * r, 51 * g, 51 * b) for b in range(6) for g in range(6) for r in range(6)]
    standard += [(0, 0, 0)] * 8
    return standard[:colors]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def run_tool(*args):
    return subprocess.run([TOOL, *args], capture_output=True, timeout=30)


def dib_palette_and_indices(data):
    """Pillow's own BMP decoder over the XOR half of the icon's bitmap: palette and indices."""
    dib = BmpImagePlugin.DibImageFile(io.BytesIO(data[22:]))
    dib._size = (dib.size[0], dib.size[1] // 2)  # the height counts the XOR and AND halves
    decoder, _, offset, arguments = dib.tile[0]
    dib.tile[0] = (decoder, (0, 0) + dib.size, offset, arguments)
    dib.load()
    if dib.mode == "1":  # Pillow reads a black-and-white palette as a bilevel image
        return [0, 0, 0, 255, 255, 255], [value // 255 for value in dib.getdata()]
    return dib.getpalette(), list(dib.getdata())


class NewIcons(unittest.TestCase):
    def test_new_icons_open_in_other_programs(self):
        with tempfile.TemporaryDirectory() as folder:
            for size, colors in LAYOUTS:
                with self.subTest(layout=variant_name(size, colors)):
                    path = os.path.join(folder, f"new {size} {colors}.ico")
                    result = run_tool("--variant", variant_name(size, colors), "new", path)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    data = read_bytes(path)
                    self.assertEqual(len(data), file_size(size, colors))
                    background = (255, 255, 255) if colors == 2 else (192, 192, 192)
                    index = new_palette(colors).index(background)

                    with Image.open(path) as image:  # Pillow: the whole icon, mask applied
                        self.assertEqual(image.size, (size, size))
                        self.assertEqual(set(image.convert("RGBA").getdata()), {background + (255,)})
                    palette, indices = dib_palette_and_indices(data)
                    self.assertEqual([tuple(palette[3 * i:3 * i + 3]) for i in range(colors)], new_palette(colors))
                    self.assertEqual(set(indices), {index})

                    listing = subprocess.run(["icotool", "-l", path], capture_output=True, text=True, check=True)
                    self.assertIn(f"--width={size} --height={size} --bit-depth={ {2: 1, 16: 4, 256: 8}[colors]} "
                                  f"--palette-size={colors}", listing.stdout)
                    extracted = os.path.join(folder, "extracted.png")
                    subprocess.run(["icotool", "-x", "-o", extracted, path], check=True)
                    with Image.open(extracted) as png:
                        self.assertEqual(set(png.convert("RGBA").getdata()), {background + (255,)})

                    pixels = subprocess.run(["convert", path, "-format", "%w %h %[fx:maxima.r*255] "
                                             "%[fx:minima.r*255] %[fx:minima.a]", "info:"],
                                            capture_output=True, text=True, check=True).stdout.split()
                    self.assertEqual(pixels, [str(size), str(size), str(background[0]), str(background[0]), "1"])


class StatusOfForeignIcons(unittest.TestCase):
    """Icons written by ImageMagick and icoutils, loaded by status and compared line by line
    with an independent reading of their bytes."""

    def make_icons(self, folder):
        rng = random.Random(7)
        made = []
        for size, colors in LAYOUTS:
            png = os.path.join(folder, f"source {size} {colors}.png")
            image = Image.new("RGBA", (size, size))
            palette = [tuple(rng.randrange(256) for _ in range(3)) for _ in range(colors)]
            image.putdata([palette[rng.randrange(colors)] + ((0 if rng.random() < 0.2 else 255),)
                           for _ in range(size * size)])
            image.save(png)
            magick = os.path.join(folder, f"magick {size} {colors}.ico")
            subprocess.run(["convert", png, "-colors", str(colors), "-type", "Palette", magick], check=True)
            made.append(magick)
            icotool = os.path.join(folder, f"icotool {size} {colors}.ico")
            subprocess.run(["icotool", "-c", "-o", icotool, png], capture_output=True, check=True)
            made.append(icotool)
        return made

    def test_status_matches_an_independent_reading(self):
        sizes = {file_size(s, c): (s, c) for s, c in LAYOUTS}
        with tempfile.TemporaryDirectory() as folder:
            checked = set()
            for path in self.make_icons(folder):
                data = read_bytes(path)
                if len(data) not in sizes:
                    continue  # a layout no program has (32x32, 256 colours) or a compressed icon
                size, colors = sizes[len(data)]
                checked.add((size, colors))
                with self.subTest(file=os.path.basename(path)):
                    result = run_tool("--variant", variant_name(size, colors), "status", path)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(result.stdout.decode("ascii").split("\r\n"),
                                     Icon(data, size, colors).status_text().split("\r\n"))
            self.assertEqual(checked, set(LAYOUTS), "every layout was loaded from a foreign file")


class Refusals(unittest.TestCase):
    def test_wrong_sizes_name_the_likely_layout(self):
        sizes = sorted({0, 1, 5695} | {file_size(s, c) for s, c in LAYOUTS} | {2238})
        with tempfile.TemporaryDirectory() as folder:
            for actual in sizes:
                path = os.path.join(folder, f"{actual}.ico")
                with open(path, "wb") as f:
                    f.write(bytes(actual))
                for size, colors in LAYOUTS:
                    expected = file_size(size, colors)
                    if actual == expected:
                        continue
                    with self.subTest(size=actual, layout=variant_name(size, colors)):
                        result = run_tool("--variant", variant_name(size, colors), "status", path)
                        self.assertEqual(result.returncode, 1)
                        self.assertEqual(result.stdout, b"")
                        self.assertEqual(result.stderr.decode("utf-8"),
                                         wrong_size_text(path, expected, actual) + "\n")

    def test_things_that_are_not_files_fail_at_once(self):
        with tempfile.TemporaryDirectory() as folder:
            fifo = os.path.join(folder, "pipe.ico")
            os.mkfifo(fifo)
            for path in (fifo, folder, os.path.join(folder, "missing.ico")):
                with self.subTest(path=path):
                    start = time.monotonic()
                    result = run_tool("--variant", "32x32_16", "status", path)
                    self.assertLess(time.monotonic() - start, 10)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(path, result.stderr.decode())



VARIANTS = ("16x16_2 16x16_16 16x16_256 32x32_2 32x32_16 48x48_2 48x48_16 48x48_256 64x64_2 64x64_16 "
            "64x64_256")
HINT = 'Try "glyphwright-tool --help" for the full usage.'


class UsageErrors(unittest.TestCase):
    """Each command line that does not fit gets one line naming the argument and what is
    accepted, then the hint to --help, and exit status 2; nothing is written."""

    CASES = [
        ([], "missing --variant VARIANT (usage: glyphwright-tool --variant VARIANT COMMAND ARGUMENTS...)"),
        (["--variant"], "--variant needs a value, one of " + VARIANTS),
        (["--variant", "33x33_16", "new", "x.ico"], f'unknown variant "33x33_16" (variants: {VARIANTS})'),
        (["--variant", "32x32_256", "status", "x.ico"], f'unknown variant "32x32_256" (variants: {VARIANTS})'),
        (["--variant", "32x32_16"], "missing COMMAND after the variant (commands: status, new, edit, export, print)"),
        (["--variant", "32x32_16", "frobnicate", "x.ico"],
         'unknown command "frobnicate" (commands: status, new, edit, export, print)'),
        (["status", "x.ico"],
         'missing --variant VARIANT before "status" (usage: glyphwright-tool --variant VARIANT COMMAND ARGUMENTS...)'),
        (["--verbose", "--variant", "32x32_16", "status", "x.ico"],
         'unknown option "--verbose" (options: --variant VARIANT, --help, --version)'),
        (["--variant", "32x32_16", "status"], "status: missing ICON.ico (usage: status ICON.ico)"),
        (["--variant", "32x32_16", "status", "a.ico", "b.ico"],
         'status: unexpected argument "b.ico" (usage: status ICON.ico)'),
        (["--variant", "32x32_16", "new"], "new: missing OUT.ico (usage: new OUT.ico)"),
        (["--variant", "32x32_16", "edit", "in.ico"], "edit: missing OUT.ico (usage: edit IN.ico OUT.ico OP...)"),
        (["--variant", "16x16_16", "edit", "in.ico", "out.ico", "draw", "0", "0", "16", "0"],
         'edit: malformed operation "draw 0 0 16 0": index "16" is not a decimal number from 0 to 15'),
        (["--variant", "16x16_16", "edit", "in.ico", "out.ico", "clear", "red", "0"],
         'edit: malformed operation "clear red 0": colour "red" is not #RRGGBB'),
        (["--variant", "32x32_16", "export", "in.ico"],
         "export: missing OUT.bmp|OUT.gif (usage: export ICON.ico OUT.bmp|OUT.gif [--cell N] [--no-grid] "
         "[--background #RRGGBB])"),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "extra.bmp"],
         'export: unexpected argument "extra.bmp" (usage: export ICON.ico OUT.bmp|OUT.gif [--cell N] [--no-grid] '
         "[--background #RRGGBB])"),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--cell"],
         "export: --cell needs a value, a whole number from 1 to 128"),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--cell", "0"],
         'export: --cell "0" is not a whole number from 1 to 128'),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--cell", "129"],
         'export: --cell "129" is not a whole number from 1 to 128'),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--cell", "+5"],
         'export: --cell "+5" is not a whole number from 1 to 128'),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--cell", "99999999999999999999"],
         'export: --cell "99999999999999999999" is not a whole number from 1 to 128'),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--background", "#12345"],
         'export: --background "#12345" is not a colour #RRGGBB'),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--background"],
         "export: --background needs a value, a colour #RRGGBB"),
        (["--variant", "32x32_16", "export", "in.ico", "out.bmp", "--grid"],
         'export: unknown option "--grid" (options: --cell N, --no-grid, --background #RRGGBB)'),
        (["--variant", "32x32_16", "new", b"caf\xe9\n.ico", "x"],
         'new: unexpected argument "x" (usage: new OUT.ico)'),
        (["--variant", b"bad\xff"], f'unknown variant "bad\\xFF" (variants: {VARIANTS})'),
    ]

    def test_each_command_line_gets_its_line(self):
        with tempfile.TemporaryDirectory() as folder:
            for args, line in self.CASES:
                with self.subTest(args=args):
                    result = subprocess.run([TOOL, *args], capture_output=True, timeout=30, cwd=folder)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    self.assertEqual(result.stderr.decode("utf-8"), f"glyphwright-tool: {line}\n{HINT}\n")
                    self.assertEqual(os.listdir(folder), [])

    def test_help_prints_the_usage_on_standard_output(self):
        for args in (["--help"], ["--variant", "32x32_16", "export", "--help"], ["--bogus", "--help"]):
            with self.subTest(args=args):
                result = run_tool(*args)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                text = result.stdout.decode("utf-8")
                self.assertTrue(text.startswith("usage: glyphwright-tool --variant VARIANT COMMAND ARGUMENTS..."))
                for command in ("status ICON.ico", "new OUT.ico", "edit IN.ico OUT.ico OP...", "export ICON.ico"):
                    self.assertIn(command, text)

    def test_version_prints_the_version_on_standard_output(self):
        result = run_tool("--version")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        self.assertRegex(result.stdout.decode("utf-8"), r"^glyphwright-tool \d+\.\d+\.\d+\n$")


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=2)
