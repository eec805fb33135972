"""Checks `glyphwright-tool export` with programs we did not write.

For every layout, random icons (palettes with duplicate colours and with colours at equal
distances, random transparency) and icons made by icoutils' icotool from pictures are
exported through the tool as the actual-size image over the default or a given background
and as the enlarged image with and without the grid. Every file must be byte for byte what
rasterexport.py, an independent writer in Python, makes of the same picture, and must decode
in Pillow (and giflib's gif2rgb for GIF) to exactly the mapped picture. Then the refusals:
other extensions (found before the icon is read), icons of another size, bad arguments and
folders that do not exist.

usage: check_tool_export.py GLYPHWRIGHT_TOOL
"""

import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expectations  # noqa: E402
import rasterexport as rx  # noqa: E402
from expectations import expect  # noqa: E402

BUTTON_FACE = (240, 240, 240)
ILLEGAL = ("ERROR WRITING GRAPHICS FILE\r\nILLEGAL EXTENSION: %s\r\nGraphics output files can be only\r\n"
           ".BMP or .GIF type files.\n")



def run(tool, variant, *args):
    return subprocess.run([tool, "--variant", variant] + list(args), capture_output=True)


def random_palette(rng, colors, style):
    if style == "distinct":
        return [(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(colors)]
    palette = [tuple(rng.randrange(5) * 60 for _ in range(3)) for _ in range(colors)]  # ties and duplicates
    if colors > 2:
        palette[rng.randrange(colors)] = (255, 255, 255)
    return palette


def random_icon(rng, layout, style, path):
    palette = random_palette(rng, layout.colors, style)
    size = layout.size
    index = [[rng.randrange(layout.colors) for _ in range(size)] for _ in range(size)]
    if style == "patches":  # runs and blocks of one colour, as drawn icons have
        index = [[(r // 5 * 7 + c // 6 * 3) % layout.colors for c in range(size)] for r in range(size)]
    transparent = [[rng.random() < 0.3 for _ in range(size)] for _ in range(size)]
    with open(path, "wb") as f:
        f.write(rx.icon_file(layout, palette, index, transparent, rng))


def icotool_icon(rng, layout, work, name):
    """An icon written by icoutils from an RGBA picture with at most the layout's colours."""
    from PIL import Image
    size = layout.size
    colors = [(rng.randrange(256), rng.randrange(256), rng.randrange(256), 255)
              for _ in range(min(layout.colors, 40) - 1)] + [(0, 0, 0, 0)]
    picture = Image.new("RGBA", (size, size))
    picture.putdata([colors[(x // 3 + y // 4 + rng.randrange(2)) % len(colors)] for y in range(size)
                     for x in range(size)])
    png = os.path.join(work, name + ".png")
    ico = os.path.join(work, name + ".ico")
    picture.save(png)
    subprocess.run(["icotool", "-c", "-b", str(layout.bits), "-o", ico, png], check=True, capture_output=True)
    return ico


def check_export(tool, layout, icon_path, out, options, work):
    result = run(tool, layout.name, "export", icon_path, out, *options)
    label = "%s %s %s" % (layout.name, os.path.basename(out), " ".join(options))
    expect(result.returncode == 0 and result.stderr == b"", label + ": exit %d, %r" % (result.returncode, result.stderr))
    if result.returncode != 0:
        return
    with open(icon_path, "rb") as f:
        icon = rx.Icon(layout, f.read())
    if "--cell" in options:
        cell = int(options[options.index("--cell") + 1])
        pixels, edge = rx.enlarged_pixels(icon, cell, "--no-grid" not in options)
        width = height = edge
    else:
        background = BUTTON_FACE
        if "--background" in options:
            text = options[options.index("--background") + 1]
            background = tuple(int(text[k:k + 2], 16) for k in (1, 3, 5))
        pixels = rx.actual_size_pixels(icon, background)
        width = height = layout.size
    palette = icon.export_palette()
    if out.lower().endswith(".bmp"):
        expected, mapped = rx.bmp_file(pixels, width, height, palette, layout.colors)
    else:
        expected, mapped = rx.gif_file(pixels, width, height, palette, layout.colors)
    with open(out, "rb") as f:
        written = f.read()
    expect(written == expected, label + ": bytes differ from the independent writer")
    size, rgb, _ = rx.decode_with_pillow(out)
    expect(size == (width, height) and rgb == rx.rgb_bytes(mapped), label + ": Pillow decodes another picture")
    if out.lower().endswith(".gif"):
        decoded = rx.decode_with_giflib(out, os.path.join(work, "scratch.rgb"))
        expect(decoded == rx.rgb_bytes(mapped), label + ": giflib decodes another picture")


def check_exports(tool, rng, work):
    for name in rx.LAYOUTS:
        layout = rx.Layout(name)
        icons = []
        for style in ("distinct", "lattice", "patches"):
            path = os.path.join(work, "%s_%s.ico" % (name, style))
            random_icon(rng, layout, style if style != "patches" else "distinct", path)
            icons.append(path)
        icons.append(icotool_icon(rng, layout, work, name + "_icotool"))
        for i, icon in enumerate(icons):
            stem = os.path.join(work, os.path.basename(icon)[:-4])
            background = "#%02X%02x%02X" % (rng.randrange(256), rng.randrange(256), rng.randrange(256))
            cell = str(rng.choice((1, 2, 3, 4, 5)) if layout.size > 16 else rng.choice((1, 6, 15)))
            check_export(tool, layout, icon, stem + "_actual.bmp", [], work)
            check_export(tool, layout, icon, stem + "_actual.Gif", ["--background", background], work)
            check_export(tool, layout, icon, stem + "_grid.BMP", ["--cell", cell], work)
            check_export(tool, layout, icon, stem + "_plain.gif", ["--no-grid", "--cell", cell], work)
            if i == 0:
                check_export(tool, layout, icon, stem + "_grid.gif", ["--cell", cell, "--background", background], work)


def check_refusals(tool, rng, work):
    layout = rx.Layout("32x32_16")
    icon = os.path.join(work, "refusals.ico")
    random_icon(rng, layout, "distinct", icon)

    for name, extension in (("picture.png", ".PNG"), ("picture", ""), ("picture.gif.jpeg", ".JPEG"),
                            ("picture.", ".")):
        out = os.path.join(work, "refused", name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        result = run(tool, layout.name, "export", icon, out)
        expect(result.returncode == 1 and result.stderr == (ILLEGAL % extension).encode(),
               "extension %r: exit %d, %r" % (extension, result.returncode, result.stderr))
        expect(os.listdir(os.path.dirname(out)) == [], "extension %r: nothing is written" % extension)

    wrong = os.path.join(work, "wrong.ico")
    with open(wrong, "wb") as f:
        f.write(bytes(766 - 1))
    out = os.path.join(work, "wrong.bmp")
    result = run(tool, layout.name, "export", wrong, out)
    expect(result.returncode == 1 and b"Icon file has wrong size." in result.stderr and not os.path.exists(out),
           "an icon of another size: exit %d, %r" % (result.returncode, result.stderr))

    out = os.path.join(work, "no such folder", "x.gif")
    result = run(tool, layout.name, "export", icon, out)
    expect(result.returncode == 1 and b"No such file or directory" in result.stderr,
           "a missing folder: exit %d, %r" % (result.returncode, result.stderr))

    earlier = os.path.join(work, "earlier.bmp")
    with open(earlier, "wb") as f:
        f.write(b"earlier")
    result = run(tool, layout.name, "export", os.path.join(work, "missing.ico"), earlier)
    with open(earlier, "rb") as f:
        expect(result.returncode == 1 and f.read() == b"earlier", "a missing icon leaves the earlier file")

    out = os.path.join(work, "usage.bmp")
    for args in ([icon], [icon, out, "extra"], [icon, out, "--cell"], [icon, out, "--cell", "0"],
                 [icon, out, "--cell", "129"], [icon, out, "--cell", "x"], [icon, out, "--background", "#12345"],
                 [icon, out, "--background", "123456"], [icon, out, "--background", "#12345G"],
                 [icon, out, "--background", "#0x1234"], [icon, out, "--grid"]):
        result = run(tool, layout.name, "export", *args)
        expect(result.returncode == 2 and result.stderr.startswith(b"glyphwright-tool: export: ")
               and result.stderr.count(b"\n") == 2 and not os.path.exists(out),
               "usage error %r: exit %d, %r" % (args, result.returncode, result.stderr))

    # The writer is chosen before the icon is read: a name no writer takes is reported as
    # such even when the icon is missing, and nothing is drawn.
    result = run(tool, layout.name, "export", os.path.join(work, "missing.ico"), os.path.join(work, "x.png"),
                 "--cell", "128")
    expect(result.returncode == 1 and result.stderr == (ILLEGAL % ".PNG").encode(),
           "an illegal extension is found before the icon is read: exit %d, %r" % (result.returncode, result.stderr))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    tool = sys.argv[1]
    rng = random.Random(4242)
    with tempfile.TemporaryDirectory() as work:
        check_exports(tool, rng, work)
        check_refusals(tool, rng, work)
    failures = expectations.failures
    print("%d passed, %d failed" % (expectations.checks - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
