"""Checks `glyphwright-tool edit` against a model of its own.

The model below reads and writes the bytes of a one-icon .ICO file directly (directory,
entry, bitmap header, palette, XOR raster, AND mask, rows stored bottom-up) and carries
out the editing operations on plain lists, with a breadth-first flood fill. Random
pictures of every layout get random operations, seeds outside the picture included; the
file the tool writes must equal the model's byte for byte, and `replace` must print the
model's counts. Malformed operations must exit 2 and leave the output file alone.

usage: check_edit.py GLYPHWRIGHT_TOOL
"""

import collections
import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest

TOOL = None

LAYOUTS = [(16, 2), (16, 16), (16, 256), (32, 2), (32, 16), (48, 2), (48, 16), (48, 256),
           (64, 2), (64, 16), (64, 256)]

# Published file sizes of the eleven layouts.
FILE_SIZES = {(16, 2): 198, (16, 16): 318, (16, 256): 1406, (32, 2): 326, (32, 16): 766,
              (48, 2): 838, (48, 16): 1662, (48, 256): 3774, (64, 2): 1094, (64, 16): 2686,
              (64, 256): 5694}


class Layout:
    def __init__(self, size, colors):
        self.size, self.colors = size, colors
        self.bits = {2: 1, 16: 4, 256: 8}[colors]
        self.xor_stride = (size * self.bits + 31) // 32 * 4
        self.and_stride = (size + 31) // 32 * 4
        self.palette_at = 6 + 16 + 40
        self.xor_at = self.palette_at + 4 * colors
        self.and_at = self.xor_at + size * self.xor_stride
        self.file_size = self.and_at + size * self.and_stride
        assert self.file_size == FILE_SIZES[(size, colors)]
        self.name = "%dx%d_%d" % (size, size, colors)


class Picture:
    """The icon file as the model sees it: the bytes, plus palette, indices and mask bits."""

    def __init__(self, layout, data):
        self.layout = layout
        self.data = bytearray(data)
        n = layout.size
        self.palette = [(data[layout.palette_at + 4 * i + 2], data[layout.palette_at + 4 * i + 1],
                         data[layout.palette_at + 4 * i]) for i in range(layout.colors)]
        self.index = [[self._bits(layout.xor_at, layout.xor_stride, r, c * layout.bits, layout.bits)
                       for c in range(n)] for r in range(n)]
        self.transparent = [[self._bits(layout.and_at, layout.and_stride, r, c, 1) == 1
                             for c in range(n)] for r in range(n)]

    def _row_start(self, base, stride, row):
        return base + (self.layout.size - 1 - row) * stride

    def _bits(self, base, stride, row, position, width):
        start = self._row_start(base, stride, row)
        value = 0
        for p in range(position, position + width):
            value = value * 2 + ((self.data[start + p // 8] >> (7 - p % 8)) & 1)
        return value

    def _put_bits(self, base, stride, row, position, width, value):
        start = self._row_start(base, stride, row)
        for k, p in enumerate(range(position, position + width)):
            bit = (value >> (width - 1 - k)) & 1
            mask = 0x80 >> (p % 8)
            if bit:
                self.data[start + p // 8] |= mask
            else:
                self.data[start + p // 8] &= ~mask & 0xFF

    def to_bytes(self):
        lay = self.layout
        for r in range(lay.size):
            for c in range(lay.size):
                self._put_bits(lay.xor_at, lay.xor_stride, r, c * lay.bits, lay.bits, self.index[r][c])
                self._put_bits(lay.and_at, lay.and_stride, r, c, 1, int(self.transparent[r][c]))
        return bytes(self.data)

    # ---- the operations --------------------------------------------------------------

    def inside(self, r, c):
        return 0 <= r < self.layout.size and 0 <= c < self.layout.size

    def state(self, r, c):
        return (self.index[r][c], self.transparent[r][c])

    def paint(self, r, c, i, t):
        self.index[r][c], self.transparent[r][c] = i, t

    def nearest(self, rgb):
        distances = [sum((a - b) ** 2 for a, b in zip(rgb, entry)) for entry in self.palette]
        return distances.index(min(distances))

    def draw(self, r, c, i, t):
        if self.inside(r, c):
            self.paint(r, c, i, t)

    def flood(self, r, c, i, t):
        if not self.inside(r, c) or self.state(r, c) == (i, t):
            return
        target = self.state(r, c)
        seen = {(r, c)}
        queue = collections.deque([(r, c)])
        while queue:
            y, x = queue.popleft()
            self.paint(y, x, i, t)
            for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                if self.inside(ny, nx) and (ny, nx) not in seen and self.state(ny, nx) == target:
                    seen.add((ny, nx))
                    queue.append((ny, nx))

    def flood_line(self, cells, seed, i, t):
        """cells: the pixels of one row or column in order; seed: position in it."""
        y, x = cells[seed]
        target = self.state(y, x)
        if target == (i, t):
            return
        first = last = seed
        while first > 0 and self.state(*cells[first - 1]) == target:
            first -= 1
        while last < len(cells) - 1 and self.state(*cells[last + 1]) == target:
            last += 1
        for y, x in cells[first:last + 1]:
            self.paint(y, x, i, t)

    def hflood(self, r, c, i, t):
        if self.inside(r, c):
            self.flood_line([(r, k) for k in range(self.layout.size)], c, i, t)

    def vflood(self, r, c, i, t):
        if self.inside(r, c):
            self.flood_line([(k, c) for k in range(self.layout.size)], r, i, t)

    def hline(self, r, i, t):
        for c in range(self.layout.size):
            self.draw(r, c, i, t)

    def vline(self, c, i, t):
        for r in range(self.layout.size):
            self.draw(r, c, i, t)

    def clear(self, rgb, t):
        i = self.nearest(rgb)
        for r in range(self.layout.size):
            for c in range(self.layout.size):
                self.paint(r, c, i, t)

    def rotate(self, dy, dx):
        """Every pixel moves by (dy, dx) with wrap-around; its colour is looked up again."""
        n = self.layout.size
        recolour = [self.nearest(entry) for entry in self.palette]
        index = [[0] * n for _ in range(n)]
        transparent = [[False] * n for _ in range(n)]
        for r in range(n):
            for c in range(n):
                index[(r + dy) % n][(c + dx) % n] = recolour[self.index[r][c]]
                transparent[(r + dy) % n][(c + dx) % n] = self.transparent[r][c]
        self.index, self.transparent = index, transparent

    def replace(self, rgb, i):
        count = 0
        for r in range(self.layout.size):
            for c in range(self.layout.size):
                if self.palette[self.index[r][c]] == rgb:
                    self.index[r][c] = i
                    count += 1
        return count


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


def apply(picture, words):
    """Runs the operations of a word list on the model; returns the replace counts."""
    counts = []
    k = 0
    number = lambda s: int(s)
    while k < len(words):
        w = words[k]
        if w in ("draw", "flood", "hflood", "vflood"):
            r, c, i, t = map(number, words[k + 1:k + 5])
            getattr(picture, w)(r, c, i, bool(t))
            k += 5
        elif w in ("hline", "vline"):
            a, i, t = map(number, words[k + 1:k + 4])
            getattr(picture, w)(a, i, bool(t))
            k += 4
        elif w == "clear":
            picture.clear(parse_colour(words[k + 1]), words[k + 2] == "1")
            k += 3
        elif w == "replace":
            counts.append(picture.replace(parse_colour(words[k + 1]), int(words[k + 2])))
            k += 3
        else:
            n = picture.layout.size
            picture.rotate(*{"rotate-left": (0, n - 1), "rotate-right": (0, 1),
                             "rotate-up": (n - 1, 0), "rotate-down": (1, 0)}[w])
            k += 1
    return counts


def parse_colour(text):
    return (int(text[1:3], 16), int(text[3:5], 16), int(text[5:7], 16))


def random_icon(layout, rng):
    """A file of the layout: a proper header, a palette with repeated colours and odd
    reserved bytes, fill bytes at random, and pixels in patches of a few states."""
    n, colors = layout.size, layout.colors
    header = struct.pack("<HHH", 0, 1, 1)
    header += struct.pack("<BBBBHHII", n, n, colors % 256, 0, 0, 0, layout.file_size - 22, 22)
    header += struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, layout.bits, 0,
                          layout.file_size - 22 - 40 - 4 * colors, 0, 0, 0, 0)
    palette = [(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(colors)]
    for _ in range(max(1, colors // 8)):
        palette[rng.randrange(colors)] = palette[rng.randrange(colors)]
    pal_bytes = b"".join(bytes((b, g, r, rng.randrange(256))) for r, g, b in palette)
    rest = bytes(rng.randrange(256) for _ in range(layout.file_size - layout.xor_at))
    picture = Picture(layout, header + pal_bytes + rest)
    states = [(rng.randrange(colors), rng.random() < 0.3) for _ in range(rng.choice((2, 3, 4)))]
    for r in range(n):
        for c in range(n):
            roll = rng.random()
            if roll < 0.4 and c > 0:
                picture.paint(r, c, *picture.state(r, c - 1))
            elif roll < 0.8 and r > 0:
                picture.paint(r, c, *picture.state(r - 1, c))
            else:
                picture.paint(r, c, *rng.choice(states))
    return picture


def random_operation(picture, rng):
    n, colors = picture.layout.size, picture.layout.colors

    def coordinate():
        roll = rng.random()
        if roll < 0.85:
            return rng.randrange(n)
        if roll < 0.95:
            return rng.choice((-3, -1, n, n + 2))
        return rng.choice((-10 ** 12, 10 ** 12, 2 ** 31, -2 ** 31 - 1))

    def brush(r, c):
        # Often the seed's own state, or its index with the other transparency.
        if picture.inside(r, c) and rng.random() < 0.3:
            i, t = picture.state(r, c)
            return [str(i), str(int(t if rng.random() < 0.5 else not t))]
        return [str(rng.randrange(colors)), str(rng.randrange(2))]

    def colour():
        if rng.random() < 0.7:
            return hex_colour(rng.choice(picture.palette))
        return hex_colour((rng.randrange(256), rng.randrange(256), rng.randrange(256)))

    word = rng.choice(("draw", "flood", "flood", "hflood", "vflood", "hline", "vline", "clear",
                       "rotate-left", "rotate-right", "rotate-up", "rotate-down", "replace", "replace"))
    if word in ("draw", "flood", "hflood", "vflood"):
        r, c = coordinate(), coordinate()
        return [word, str(r), str(c)] + brush(r, c)
    if word in ("hline", "vline"):
        return [word, str(coordinate())] + brush(-1, -1)
    if word == "clear":
        return [word, colour(), str(rng.randrange(2))]
    if word == "replace":
        return [word, colour(), str(rng.randrange(colors))]
    return [word]


def run_tool(*args):
    return subprocess.run([TOOL] + list(args), capture_output=True, text=True, timeout=60)


class EditMatchesTheModel(unittest.TestCase):
    def test_random_operations_on_random_pictures_of_every_layout(self):
        seed = int(os.environ.get("GLYPHWRIGHT_ORACLE_SEED", "20240503"))
        rng = random.Random(seed)
        with tempfile.TemporaryDirectory() as folder:
            for size, colors in LAYOUTS:
                layout = Layout(size, colors)
                for case in range(8):
                    with self.subTest(layout=layout.name, case=case, seed=seed):
                        picture = random_icon(layout, rng)
                        source = os.path.join(folder, "in.ico")
                        target = os.path.join(folder, "out.ico")
                        with open(source, "wb") as f:
                            f.write(picture.to_bytes())
                        words = []
                        for _ in range(rng.randrange(1, 9)):
                            words += random_operation(picture, rng)
                        # The model runs on its own copy; the operations above were drawn
                        # from the picture before any of them ran.
                        counts = apply(picture, words)
                        result = run_tool("--variant", layout.name, "edit", source, target, *words)
                        self.assertEqual(result.returncode, 0, result.stderr + " ".join(words))
                        self.assertEqual(result.stdout, "".join("%d\n" % k for k in counts), " ".join(words))
                        with open(target, "rb") as f:
                            written = f.read()
                        expected = picture.to_bytes()
                        self.assertEqual(len(written), layout.file_size)
                        if written != expected:
                            first = next(k for k in range(len(written)) if written[k] != expected[k])
                            self.fail("byte %d differs (%d, model %d) after: %s"
                                      % (first, written[first], expected[first], " ".join(words)))
                        os.remove(target)


class MalformedOperations(unittest.TestCase):
    CASES = [
        # (what it shows, variant, operations, the word stderr must name)
        ("index one past the palette", "16x16_16", ["draw", "0", "0", "16", "0"], "draw"),
        ("index 2 with two colours", "32x32_2", ["flood", "0", "0", "2", "0"], "flood"),
        ("index 256 with 256 colours", "64x64_256", ["hline", "0", "256", "0"], "hline"),
        ("negative index", "48x48_16", ["vline", "0", "-1", "0"], "vline"),
        ("index not decimal", "16x16_256", ["hflood", "0", "0", "0x1", "0"], "hflood"),
        ("row not decimal", "16x16_16", ["vflood", "1.5", "0", "1", "0"], "vflood"),
        ("empty column", "16x16_16", ["draw", "0", "", "1", "0"], "draw"),
        ("transparency 2", "16x16_16", ["draw", "0", "0", "1", "2"], "draw"),
        ("transparency spelled out", "16x16_2", ["hline", "0", "1", "true"], "hline"),
        ("colour without hash", "16x16_16", ["clear", "FF0000", "0"], "clear"),
        ("colour too short", "16x16_16", ["clear", "#FF000", "0"], "clear"),
        ("colour with a non-hex digit", "16x16_16", ["replace", "#GG0000", "1"], "replace"),
        ("colour by name", "16x16_16", ["replace", "red", "1"], "replace"),
        ("unknown word", "16x16_16", ["fill", "0", "0", "1", "0"], "fill"),
        ("rotation with a typo", "16x16_16", ["rotate-leftt"], "rotate-leftt"),
        ("arguments missing at the end", "16x16_16", ["rotate-up", "draw", "1", "2", "3"], "draw"),
        ("replace missing its index", "64x64_2", ["replace", "#000000"], "replace"),
        ("a bad operation after good ones", "16x16_16",
         ["replace", "#000000", "1", "draw", "0", "0", "1", "0", "clear", "#000000", "3"], "clear"),
    ]

    def test_malformed_operations_exit_2_and_write_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, variant, words, word in self.CASES:
                with self.subTest(name):
                    source = os.path.join(folder, "in.ico")
                    self.assertEqual(run_tool("--variant", variant, "new", source).returncode, 0)
                    target = os.path.join(folder, "out.ico")
                    with open(target, "wb") as f:
                        f.write(b"earlier file")
                    result = run_tool("--variant", variant, "edit", source, target, *words)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn('"' + word, result.stderr)
                    self.assertEqual(result.stdout, "", "nothing ran, so replace printed nothing")
                    with open(target, "rb") as f:
                        self.assertEqual(f.read(), b"earlier file")
                    self.assertEqual(sorted(os.listdir(folder)), ["in.ico", "out.ico"])

    def test_positions_outside_the_picture_are_not_malformed(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "in.ico")
            target = os.path.join(folder, "out.ico")
            self.assertEqual(run_tool("--variant", "16x16_16", "new", source).returncode, 0)
            result = run_tool("--variant", "16x16_16", "edit", source, target,
                              "draw", "-1", "0", "1", "0", "flood", "16", "3", "1", "1",
                              "hflood", "99999999999999999999", "0", "2", "0", "vline", "-7", "3", "1",
                              "hline", "16", "3", "1")
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(source, "rb") as a, open(target, "rb") as b:
                self.assertEqual(a.read(), b.read())

    def test_a_refused_file_is_reported_and_nothing_is_written(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "in.ico")
            target = os.path.join(folder, "out.ico")
            self.assertEqual(run_tool("--variant", "16x16_16", "new", source).returncode, 0)
            result = run_tool("--variant", "32x32_16", "edit", source, target, "rotate-up")
            self.assertEqual(result.returncode, 1)
            self.assertIn("16\u00d716, 16 color.", result.stderr)
            result = run_tool("--variant", "32x32_16", "edit", os.path.join(folder, "missing.ico"), target)
            self.assertEqual(result.returncode, 1)
            self.assertIn("missing.ico", result.stderr)
            self.assertFalse(os.path.exists(target))


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=2)
