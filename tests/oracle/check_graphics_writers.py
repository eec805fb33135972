"""Checks the BMP and GIF writers with programs we did not write.

Makes source bitmaps and palettes, has the writers write them (through the sample writer
named on the command line), and checks every file
- byte for byte against rasterexport.py, an independent writer in Python;
- decoded by Pillow, to exactly the mapped bitmap (and, where Pillow keeps the indices, to
  the lowest palette index of each pixel's colour);
- decoded by giflib's gif2rgb (GIF) or ImageMagick (a share of the BMPs), to the same.

The cases cover every row padding (widths 1 to 33, 64 and 385), 2, 16 and 256 colours and
counts between, palettes with duplicate colours and with many colours at equal distances,
error diffusion, interlaced and transparent GIFs, 24-bit BMPs, and images random enough to
fill the LZW dictionary more than once.

usage: check_graphics_writers.py SAMPLE_WRITER
"""

import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rasterexport as rx  # noqa: E402


def make_palette(rng, kind):
    if kind == "distinct":
        colors = set()
        while len(colors) < 256:
            colors.add((rng.randrange(256), rng.randrange(256), rng.randrange(256)))
        palette = list(colors)
        rng.shuffle(palette)
        return palette
    if kind == "lattice":  # many targets lie at equal distances from several colours
        return [tuple(rng.randrange(5) * 60 for _ in range(3)) for _ in range(256)]
    if kind == "duplicates":
        palette = [(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(256)]
        for _ in range(60):
            a, b = rng.randrange(256), rng.randrange(256)
            palette[max(a, b)] = palette[min(a, b)]
        return palette
    raise ValueError(kind)


def make_pixels(rng, kind, width, height, palette, count):
    used = max(1, min(count, 256))
    if kind == "exact":
        return [list(palette[rng.randrange(used)]) for _ in range(width * height)]
    if kind == "any":
        return [[rng.randrange(256) for _ in range(3)] for _ in range(width * height)]
    if kind == "between":  # halfway between lattice points, and runs of one colour
        pixels = []
        while len(pixels) < width * height:
            color = [rng.randrange(9) * 30 for _ in range(3)]
            pixels += [list(color) for _ in range(rng.randrange(1, 6))]
        return pixels[:width * height]
    raise ValueError(kind)


class Case:
    def __init__(self, name, fmt, width, height, count, palette, pixels, dither=False,
                 transparent=False, transparent_color=(0, 0, 0), interlaced=False):
        self.name, self.fmt, self.width, self.height, self.count = name, fmt, width, height, count
        self.palette, self.pixels, self.dither = palette, pixels, dither
        self.transparent, self.transparent_color, self.interlaced = transparent, transparent_color, interlaced


def build_cases(rng):
    cases = []
    palettes = {kind: make_palette(rng, kind) for kind in ("distinct", "lattice", "duplicates")}
    kinds = [("distinct", "exact"), ("duplicates", "any"), ("lattice", "between"), ("distinct", "any")]

    def add(fmt, width, height, count, variant, **options):
        pal_kind, pix_kind = kinds[variant % len(kinds)]
        palette = palettes[pal_kind]
        name = "%s_%dx%d_c%d_%s_%s%s" % (fmt, width, height, count, pal_kind, pix_kind,
                                         "".join("_" + k for k, v in sorted(options.items()) if v is True))
        cases.append(Case(name, fmt, width, height, count, palette,
                          make_pixels(rng, pix_kind, width, height, palette, count), **options))

    widths = list(range(1, 34)) + [64, 385]
    for i, width in enumerate(widths):  # every padding case at every depth
        height = 2 if width == 385 else 1 + (width * 5) % 7
        for count in (2, 16, 256):
            add("bmp", width, height, count, i + count)
            add("gif", width, height, count, i + count + 1)
    for i, count in enumerate((0, 1, 3, 4, 5, 9, 15, 17, 31, 33, 100, 200, 255)):
        for dither in (False, True):
            add("bmp", 13, 7, count, i, dither=dither)
            add("gif", 11, 9, count, i + 1, dither=dither)
    for height in range(1, 21):  # every arrangement of the four passes
        add("gif", 1 + height % 4, height, 256 if height % 2 else 16, height, interlaced=True)
    for i, count in enumerate((2, 16, 200, 256)):
        color = (rng.randrange(256), rng.randrange(256), rng.randrange(256))
        add("gif", 17, 10, count, i, transparent=True, transparent_color=color)
        add("gif", 9, 12, count, i + 1, transparent=True, transparent_color=color, interlaced=True, dither=True)
    for count in (300, 100000):  # 24 bits per pixel
        add("bmp", 5, 3, count, 3)
        add("bmp", 33, 2, count, 1)

    # Random indices: the dictionary fills and is cleared several times.
    palette = palettes["distinct"]
    for count, width, height in ((256, 300, 100), (16, 200, 150), (2, 385, 120)):
        pixels = [list(palette[rng.randrange(count)]) for _ in range(width * height)]
        cases.append(Case("gif_random_c%d_%dx%d" % (count, width, height), "gif", width, height, count, palette,
                          pixels))
    return cases


def lowest_indices(mapped, table):
    first = {}
    for i, color in enumerate(table):
        first.setdefault(tuple(color), i)
    return [first[tuple(p)] for p in mapped]


def check(case, path, scratch, with_imagemagick):
    problems = []
    if case.fmt == "bmp":
        expected, mapped = rx.bmp_file(case.pixels, case.width, case.height, case.palette, case.count, case.dither)
    else:
        expected, mapped = rx.gif_file(case.pixels, case.width, case.height, case.palette, case.count, case.dither,
                                       case.transparent, case.transparent_color, case.interlaced)
    with open(path, "rb") as f:
        written = f.read()
    if written != expected:
        at = next((i for i in range(min(len(written), len(expected))) if written[i] != expected[i]),
                  min(len(written), len(expected)))
        problems.append("bytes differ from the independent writer at offset %d (sizes %d and %d)"
                        % (at, len(written), len(expected)))
    picture = rx.rgb_bytes(mapped if mapped is not None else case.pixels)

    size, rgb, indices = rx.decode_with_pillow(path)
    if size != (case.width, case.height) or rgb != picture:
        problems.append("Pillow decodes another picture")
    if indices is not None and mapped is not None:
        if case.fmt == "bmp":
            n = 2 if case.count <= 2 else 16 if case.count <= 16 else 256
            table = [case.palette[i] if i < case.count else (0, 0, 0) for i in range(n)]
        else:
            table = case.palette[:rx.clamp_to(2, 256, case.count)]
        if indices != lowest_indices(mapped, table):
            problems.append("Pillow finds other palette indices")
    if case.fmt == "gif":
        if rx.decode_with_giflib(path, scratch) != picture:
            problems.append("giflib decodes another picture")
    elif with_imagemagick:
        if rx.decode_with_imagemagick(path) != picture:
            problems.append("ImageMagick decodes another picture")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    writer = sys.argv[1]
    rng = random.Random(20240611)
    cases = build_cases(rng)
    with tempfile.TemporaryDirectory() as work:
        manifest = []
        for i, case in enumerate(cases):
            source = os.path.join(work, "%d.rgb" % i)
            palette = os.path.join(work, "%d.pal" % i)
            with open(source, "wb") as f:
                f.write(rx.rgb_bytes(case.pixels))
            with open(palette, "wb") as f:
                f.write(b"".join(bytes(c) for c in case.palette))
            case.path = os.path.join(work, "%d.%s" % (i, case.fmt))
            color = "%02X%02X%02X" % case.transparent_color
            manifest.append(" ".join(str(v) for v in (
                case.fmt, case.path, source, case.width, case.height, palette, case.count, int(case.dither),
                int(case.transparent), color, int(case.interlaced))))
        manifest_path = os.path.join(work, "manifest")
        with open(manifest_path, "w") as f:
            f.write("\n".join(manifest) + "\n")
        subprocess.run([writer, manifest_path], check=True)

        failed = 0
        for i, case in enumerate(cases):
            with_imagemagick = i % 4 == 0 or case.width in (1, 33, 385)
            problems = check(case, case.path, os.path.join(work, "scratch.rgb"), with_imagemagick)
            if problems:
                failed += 1
                print("FAIL %s: %s" % (case.name, "; ".join(problems)))
        print("%d passed, %d failed" % (len(cases) - failed, failed))
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
