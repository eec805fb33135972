"""Checks the page layout and real print jobs from outside, with a model of the layout of our own.

  check_printing.py layout GLYPHWRIGHT_TOOL
      `glyphwright-tool layout` for sheets of many sizes, strips and resolutions, every skin
      and several font sizes, against the layout computed here; its refusals; and `print`'s
      refusals (bad arguments, files it cannot read, no printer installed).

  check_printing.py dialog GLYPHWRIGHT_TOOL PRINTING_SAMPLE PRINT_DIALOG_DRIVER
      the print dialog played through the same queue: the editor's "Print Expanded (Gridded)
      Image..." for an icon (one sheet, its path as the title, the image centred in the text
      area), Print Page on page 2 of 4 with 2 copies uncollated (two sheets of page 2), and
      the icon status report printed from its message (its pages, title, date and page
      numbers).

  check_printing.py queue GLYPHWRIGHT_TOOL PRINTING_SAMPLE
      prints through the CUPS queue "GlyphwrightPDF" (scripts/test.sh sets it up; without it
      the check is skipped with exit status 77): a three-page text with line numbers, the
      date and "Page &P of &#" in the footer, two copies collated and uncollated, and the
      gridded image of an icon through the tool. Each job is awaited by its CUPS job number;
      the PDF it left in ~/PDF is read with pdfinfo (page count, size, title) and pdftoppm
      (a picture of every sheet), and the bands, the header and footer places, the lines and
      the place of the picture are checked against the layout computed here.
"""

import re
import glob
import math
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expectations  # noqa: E402
from expectations import expect  # noqa: E402

# A usage error: one line naming the command and what is wrong, then the hint to --help (after
# whatever Qt itself warns about on start).
USAGE_LINE = re.compile(rb"glyphwright-tool: (layout|print): [^\n]+\nTry \"glyphwright-tool --help\" for the full usage\.\n$")

QUEUE = "GlyphwrightPDF"
SKIP = 77



def finish():
    print("%d checks, %d failures" % (expectations.checks, len(expectations.failures)))
    sys.exit(1 if expectations.failures else 0)


# ---------------------------------------------------------------------------------------------
# The layout, computed from its definition: 72.27 points to the inch, rounding to the nearest
# with halves to even (Python's round), the same floating-point steps in the same order.

def nearest(x):
    return int(round(x))


def div(a, b):
    """Integer division truncating towards zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


# skin: (margin in inches, band width and gap in points, header font size)
SKINS = {n: (1.0, 1.5, 2.0, 16 if 4 <= n <= 8 else 12) for n in range(1, 9)}
SKINS[9] = (0.5, 0.0, 0.0, 12)
BANDED = {4, 5, 6, 7, 8}  # all four bands; skins 2 and 3 have top and bottom only


def layout(caps, skin, font_size):
    width, height, off_x, off_y, dpi_x, dpi_y = caps
    if width <= 0 or height <= 0 or dpi_x <= 0 or dpi_y <= 0:
        return None
    margin, band, gap, header_size = SKINS[skin]
    inch_x = lambda v: nearest(v * dpi_x)
    inch_y = lambda v: nearest(v * dpi_y)
    point_x = lambda v: nearest(v / 72.27 * dpi_x)
    point_y = lambda v: nearest(v / 72.27 * dpi_y)
    m = [max(off_x, inch_x(margin)) - off_x, max(off_y, inch_y(margin)) - off_y,
         width - max(off_x, inch_x(margin)) - off_x, height - max(off_y, inch_y(margin)) - off_y]
    bx, by = point_x(band), point_y(band)
    b = [m[0] + bx - 1, m[1] + by - 1, m[2] - bx + 1, m[3] - by + 1]
    gx, gy = point_x(gap), point_y(gap)
    t = [b[0] + gx + 1, b[1] + gy + 1, b[2] - gx - 1, b[3] - gy - 1]
    size = max(font_size, 6)
    line_height = max(1, point_y(size + 4.0))
    cell = max(1, point_x(72.27 / (120.0 / size)))
    return {
        "MarginRect": m, "BorderRect": b, "TextRect": t,
        "LineHeight": line_height,
        "CharsPerLine": max(1, nearest((t[2] - t[0] + 1) / cell)),
        "LinesPerPage": max(1, div(t[3] - t[1], line_height)),
        # for the pictures of printed pages
        "Header": max(header_size, font_size), "Footer": max(12, font_size),
        "point_x": point_x, "point_y": point_y, "cell": cell, "lead": point_y(2.0),
    }


def run(*args, env=None):
    return subprocess.run([str(a) for a in args], capture_output=True, env=env)


def parse_layout(text):
    result = {}
    for line in text.splitlines():
        name, *values = line.split()
        numbers = [int(v) for v in values]
        result[name] = numbers if len(numbers) > 1 else numbers[0]
    return result


# ---------------------------------------------------------------------------------------------

def check_layout_command(tool):
    rng = random.Random(5)
    sheets = [
        (595, 842, 12, 12, 72, 72), (842, 595, 12, 12, 72, 72), (612, 792, 18, 18, 72, 72),
        (1240, 1754, 25, 25, 150, 150), (2480, 3508, 50, 60, 300, 300), (3508, 2480, 60, 50, 300, 300),
        (4960, 7016, 100, 100, 600, 600), (9917, 14033, 167, 167, 1200, 1200), (14033, 9917, 167, 167, 1200, 1200),
        (10200, 6600, 0, 0, 1200, 600), (1190, 842, 24, 12, 144, 72),
        (595, 842, 100, 90, 72, 72),   # strips wider than the margins
        (10, 10, 0, 0, 72, 72),        # a sheet smaller than the margins
        (40, 40, 0, 0, 5, 5),          # character cells under half a pixel
        (9, 9, 0, 0, 1, 1), (1000000, 1000000, 1000000, 0, 1000000, 3),
    ]
    sheets += [(rng.randrange(1, 20000), rng.randrange(1, 20000), rng.randrange(0, 400), rng.randrange(0, 400),
                rng.choice([72, 96, 150, 203, 300, 360, 600, 720, 1200, 2400]),
                rng.choice([72, 96, 150, 203, 300, 360, 600, 720, 1200, 2400])) for _ in range(12)]
    for caps in sheets:
        for skin in range(1, 10):
            for font in (6, 12, 20, 144) if skin in (1, 4, 9) else (12,):
                args = ["layout", "--caps", ",".join(str(v) for v in caps)]
                if skin != 1 or rng.random() < 0.5:
                    args += ["--skin", skin]
                if font != 12 or rng.random() < 0.5:
                    args += ["--font-size", font]
                result = run(tool, *args)
                expected = layout(caps, skin, font)
                what = "layout %s skin %d font %d" % (caps, skin, font)
                expect(result.returncode == 0, what + ": exit %d" % result.returncode)
                got = parse_layout(result.stdout.decode())
                for name in ("MarginRect", "BorderRect", "TextRect", "LineHeight", "CharsPerLine", "LinesPerPage"):
                    expect(got.get(name) == expected[name],
                           "%s: %s %s, expected %s" % (what, name, got.get(name), expected[name]))
                expect(list(got) == ["MarginRect", "BorderRect", "TextRect", "LineHeight", "CharsPerLine",
                                     "LinesPerPage"], what + ": the lines in order")

    for caps in ("0,842,12,12,72,72", "595,0,12,12,72,72", "595,842,12,12,0,72", "595,842,12,12,72,0"):
        result = run(tool, "layout", "--caps", caps)
        expect(result.returncode == 1 and result.stdout == b"Invalid\n", "layout %s: Invalid, exit 1" % caps)
    result = run(tool, "layout", "--caps", "595,842,0,0,72,72")
    expect(result.returncode == 0, "layout: a printer without unprintable strips is valid")

    for args in (["layout"], ["layout", "--skin", "2"], ["layout", "--caps", "595,842,12,12,72"],
                 ["layout", "--caps", "595,842,12,12,72,72,1"], ["layout", "--caps", "595,842,-12,12,72,72"],
                 ["layout", "--caps", "595,842,12,12,72,seventy"], ["layout", "--caps", "1000001,842,12,12,72,72"],
                 ["layout", "--caps", "595,842,12,12,72,72", "--skin", "0"],
                 ["layout", "--caps", "595,842,12,12,72,72", "--skin", "10"],
                 ["layout", "--caps", "595,842,12,12,72,72", "--font-size", "5"],
                 ["layout", "--caps", "595,842,12,12,72,72", "--font-size", "145"],
                 ["layout", "--caps", "595,842,12,12,72,72", "--font-size"],
                 ["layout", "--caps", "595,842,12,12,72,72", "--colour", "red"]):
        result = run(tool, *args)
        expect(result.returncode == 2 and USAGE_LINE.search(result.stderr) and result.stdout == b"",
               "%s: usage, exit 2 (got %d)" % (" ".join(args), result.returncode))


def make_icon(tool, work, variant="32x32_16", name="blue.ico"):
    """An icon of opaque blue pixels, made by the tool's own new and edit commands."""
    fresh, path = os.path.join(work, "new-" + name), os.path.join(work, name)
    assert run(tool, "--variant", variant, "new", fresh).returncode == 0
    assert run(tool, "--variant", variant, "edit", fresh, path, "clear", "#0000FF", "0").returncode == 0
    return path


def check_print_refusals(tool):
    with tempfile.TemporaryDirectory() as work:
        icon = make_icon(tool, work)
        for args in (["--copies", "0"], ["--copies", "1001"], ["--copies", "two"], ["--cell", "0"], ["--cell", "129"],
                     ["--printer", ""], ["--title"], ["--grid", "no"], [icon]):
            result = run(tool, "--variant", "32x32_16", "print", icon, *args)
            expect(result.returncode == 2 and USAGE_LINE.search(result.stderr),
                   "print %s: usage, exit 2 (got %d)" % (args, result.returncode))
        result = run(tool, "--variant", "32x32_16", "print")
        expect(result.returncode == 2 and USAGE_LINE.search(result.stderr), "print without an icon: usage, exit 2")
        missing = os.path.join(work, "missing.ico")
        result = run(tool, "--variant", "32x32_16", "print", missing)
        expect(result.returncode == 1 and b"missing.ico" in result.stderr, "print of a missing file: exit 1")
        result = run(tool, "--variant", "64x64_16", "print", icon)
        expect(result.returncode == 1 and b"32" in result.stderr, "print of an icon of another size: exit 1")
        # No print system to ask: CUPS finds no printer at a server that is not there.
        env = dict(os.environ, CUPS_SERVER=os.path.join(work, "no-cups-here"))
        result = run(tool, "--variant", "32x32_16", "print", icon, env=env)
        expect(result.returncode == 1 and b"No printer is installed; nothing was printed." in result.stderr,
               "print without a printer: a clear message, exit 1 (got %d, %r)" % (result.returncode, result.stderr))
        result = run(tool, "--variant", "32x32_16", "print", icon, "--printer", "No Such Printer")
        expect(result.returncode == 1 and b'There is no printer "No Such Printer"' in result.stderr,
               "print to an unknown printer: exit 1")


# ---------------------------------------------------------------------------------------------
# Real print jobs.

def queue_jobs(which):
    out = run("lpstat", "-W", which, "-o", QUEUE).stdout.decode()
    return {line.split()[0] for line in out.splitlines() if line.startswith(QUEUE + "-")}


def printed_pdf(submit, title):
    """Runs submit(), waits for the CUPS jobs it started and returns the path of the PDF
    with this title that landed in ~/PDF."""
    out_dir = os.path.expanduser("~/PDF")
    before_files = set(glob.glob(os.path.join(out_dir, "*.pdf")))
    before = queue_jobs("all")
    result = submit()
    expect(result.returncode == 0, "print job %r: exit %d %r" % (title, result.returncode, result.stderr[-300:]))
    new = queue_jobs("all") - before
    expect(bool(new), "print job %r: a job in the queue" % title)
    deadline = time.time() + 300
    while new & queue_jobs("not-completed") and time.time() < deadline:
        time.sleep(0.2)
    expect(not new & queue_jobs("not-completed"), "print job %r: done within 300 s" % title)
    # cups-pdf writes the file before the job completes; it is ours when its title is.
    while time.time() < deadline:
        for path in sorted(set(glob.glob(os.path.join(out_dir, "*.pdf"))) - before_files):
            info = pdf_info(path)
            if info.get("Title") == "(%s)" % title or info.get("Title") == title:
                return path, info
        time.sleep(0.2)
    expect(False, "print job %r: no PDF with its title in %s" % (title, out_dir))
    return None, {}


def pdf_info(path):
    out = run("pdfinfo", path).stdout.decode(errors="replace")
    info = {}
    for line in out.splitlines():
        key, _, value = line.partition(":")
        info[key.strip()] = value.strip()
    return info


def sheets_of(path, work, dpi):
    from PIL import Image
    prefix = os.path.join(work, "sheet")
    for old in glob.glob(prefix + "*"):
        os.remove(old)
    subprocess.run(["pdftoppm", "-r", str(dpi), "-aa", "no", "-aaVector", "no", "-png", path, prefix],
                   check=True, capture_output=True)
    return [Image.open(p).convert("RGB") for p in sorted(glob.glob(prefix + "*.png"))]


WHITE, BLACK, RED, YELLOW, BLUE = (255, 255, 255), (0, 0, 0), (255, 0, 0), (255, 255, 0), (0, 0, 255)


def kind(pixel):
    """The nearest of the page's colours."""
    return min((WHITE, BLACK, RED, YELLOW, BLUE), key=lambda c: sum((a - b) ** 2 for a, b in zip(pixel, c)))


class Sheet:
    """A picture of a printed sheet, addressed in the printer's device pixels (origin at the
    printable area's corner, as the page painter draws)."""

    def __init__(self, image, caps, dpi):
        self.image, self.caps = image, caps
        self.pixels = image.load()
        self.sx, self.sy = dpi / caps[4], dpi / caps[5]

    def at(self, x, y):
        return kind(self.pixels[int((x + self.caps[2]) * self.sx), int((y + self.caps[3]) * self.sy)])

    def ink(self, left, top, right, bottom, background):
        """The box, in device pixels, of the pixels in the device rectangle that are not the
        background: (left, top, right, bottom) or None."""
        x0, y0 = int((left + self.caps[2]) * self.sx), int((top + self.caps[3]) * self.sy)
        x1, y1 = int((right + self.caps[2]) * self.sx), int((bottom + self.caps[3]) * self.sy)
        found = None
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if kind(self.pixels[x, y]) != background:
                    found = (x, y, x, y) if found is None else (min(found[0], x), min(found[1], y),
                                                                 max(found[2], x), max(found[3], y))
        if found is None:
            return None
        return (found[0] / self.sx - self.caps[2], found[1] / self.sy - self.caps[3],
                (found[2] + 1) / self.sx - self.caps[2], (found[3] + 1) / self.sy - self.caps[3])


def check_text_sheet(sheet, lay, what, skin_colours):
    border, interior, header, footer = skin_colours
    m, b, t = lay["MarginRect"], lay["BorderRect"], lay["TextRect"]
    tol = 2 / sheet.sx  # two pixels of the picture, in device pixels
    mid_x, mid_y = (m[0] + m[2]) // 2, (m[1] + m[3]) // 2
    # The four bands along the inside of the margins, the interior inside them, white outside.
    for x, y, name in (((m[0] + b[0]) // 2, mid_y, "left"), ((b[2] + m[2]) // 2, mid_y, "right"),
                       (mid_x, (m[1] + b[1]) // 2, "top"), (mid_x, (b[3] + m[3]) // 2, "bottom")):
        expect(sheet.at(x, y) == border, "%s: the %s band" % (what, name))
    for x, y in ((m[0] - 60, mid_y), (m[2] + 60, mid_y), (mid_x, m[3] + 700)):
        expect(sheet.at(x, y) == WHITE, "%s: white outside the margins at %d, %d" % (what, x, y))
    expect(sheet.at(t[2] - 300, t[3] - 300) == interior, what + ": the interior")
    expect(sheet.at((b[0] + t[0]) // 2, mid_y) == interior, what + ": the gap between the band and the text")
    # The header band directly above the margin line, the footer band from it down.
    L, R = m[0], m[2] + 1
    hh = lay["point_y"](lay["Header"] + 4.0)
    hf = lay["point_y"](lay["Footer"] + 4.0)
    indent = lay["point_x"](3.0)
    expect(sheet.at(L + 40, m[1] - hh // 2) == header, what + ": the header band")
    expect(sheet.at(L + 40, m[1] - hh - 60) == WHITE, what + ": white above the header band")
    expect(sheet.at(mid_x, m[3] + hf // 2) == footer, what + ": the footer band")
    expect(sheet.at(mid_x, m[3] + hf + 60) == WHITE, what + ": white below the footer band")
    title = sheet.ink(L, m[1] - hh, R - 1, m[1] - 1, header)
    expect(title is not None and abs((title[0] + title[2]) / 2 - (L + R) / 2) <= 3 * tol,
           "%s: the title in the upper centre %s" % (what, title))
    date = sheet.ink(L, m[3] + 1, (L + R) // 2 - 1, m[3] + hf, footer)
    expect(date is not None and L + indent - tol <= date[0] <= L + indent + lay["cell"],
           "%s: the date at the lower left %s" % (what, date))
    number = sheet.ink((L + R) // 2, m[3] + 1, R - 1, m[3] + hf, footer)
    expect(number is not None and R - indent - lay["cell"] <= number[2] <= R - indent + tol,
           "%s: the page number at the lower right %s" % (what, number))
    # Every line of the page: its number right-aligned in five columns, a colon and 8p "#", one
    # line height apart. The page is known by where its first line ends.
    lines = []
    for k in range(lay["LinesPerPage"]):
        top = t[1] + lay["lead"] + k * lay["LineHeight"]
        lines.append(sheet.ink(t[0], top + lay["LineHeight"] // 4, t[2] - 1, top + lay["LineHeight"] * 3 // 4,
                               interior))
    expect(all(line is not None for line in lines), what + ": every line printed")
    below = t[1] + lay["lead"] + lay["LinesPerPage"] * lay["LineHeight"]
    expect(sheet.ink(t[0], below, t[2] - 1, t[3] - 1, interior) is None, what + ": nothing below the last line")
    first = lines[0]
    if first is None:
        return 0
    page = round(((first[2] - t[0]) / lay["cell"] - 6) / 8)
    expect(abs(first[2] - (t[0] + (6 + 8 * page) * lay["cell"])) <= lay["cell"],
           "%s: the first line ends where a line of page %d does: %s" % (what, page, first))
    number = (page - 1) * lay["LinesPerPage"] + 1
    expect(abs(first[0] - (t[0] + (5 - len(str(number))) * lay["cell"])) <= lay["cell"],
           "%s: the number %d right-aligned in five columns: %s" % (what, number, first))
    return page


def check_picture_sheet(path, info, work, caps, dpi, what):
    """One sheet: the square gridded image of blue cells as wide as the text area of skin 1,
    centred down it; the title in the upper centre, nothing in the footer."""
    lay = layout(caps, 1, 12)
    expect(info.get("Pages") == "1", "%s: one sheet, pdfinfo says %s" % (what, info.get("Pages")))
    sheet = Sheet(sheets_of(path, work, dpi)[0], caps, dpi)
    t = lay["TextRect"]
    bw, bh = t[2] - t[0] + 1, t[3] - t[1] + 1
    side = min(bw, bh)
    x, y = (bw - side) // 2 + t[0], (bh - side) // 2 + t[1]
    tol = 2 / sheet.sx
    placed = sheet.ink(t[0], t[1], t[2], t[3], WHITE)
    expect(placed is not None and all(abs(a - e) <= tol for a, e in zip(placed, (x, y, x + side, y + side))),
           "%s: placed at %s, expected %s" % (what, placed, (x, y, x + side, y + side)))
    expect(sheet.at(x + side // 2 + 40, y + side // 2 + 40) == BLUE, what + ": blue cells")
    m = lay["MarginRect"]
    hh = lay["point_y"](16.0)
    header = sheet.ink(m[0], m[1] - hh, m[2], m[1] - 1, WHITE)
    expect(header is not None and abs((header[0] + header[2]) / 2 - (m[0] + m[2] + 1) / 2) <= 3 * tol,
           "%s: the title in the upper centre %s" % (what, header))
    expect(sheet.ink(m[0], m[3], m[2], m[3] + lay["point_y"](16.0), WHITE) is None, what + ": nothing in the footer")


def queue_capabilities(sample):
    """The queue's six capabilities; exits with SKIP where there is no queue."""
    if run("lpstat", "-p", QUEUE).returncode != 0:
        print('SKIP: no CUPS print queue "%s" (scripts/test.sh starts cupsd and adds it; '
              'where CUPS cannot run, this check is skipped)' % QUEUE)
        sys.exit(SKIP)
    caps_out = run(sample, "caps", QUEUE)
    caps = tuple(int(v) for v in caps_out.stdout.split())
    expect(len(caps) == 6 and caps[0] > 0, "the queue's capabilities: %r" % caps_out.stdout)
    return caps


def check_queue(tool, sample):
    caps = queue_capabilities(sample)
    stamp = "%d-%d" % (os.getpid(), int(time.time()))
    dpi = 100
    with tempfile.TemporaryDirectory() as work:
        # A three-page text, two copies, collated and not, on skin 7 (red bands, yellow interior).
        lay = layout(caps, 7, 12)
        for collate, order in (("1", [1, 2, 3, 1, 2, 3]), ("0", [1, 1, 2, 2, 3, 3])):
            title = "gw-text-%s-%s" % ("collated" if collate == "1" else "uncollated", stamp)
            path, info = printed_pdf(lambda: run(sample, "text", QUEUE, title, 3, 2, collate, 7), title)
            if path is None:
                continue
            expect(info.get("Pages") == str(len(order)), "%s: %s sheets, pdfinfo says %s" % (title, len(order),
                                                                                               info.get("Pages")))
            size = info.get("Page size", "").split()
            expect(len(size) >= 3 and abs(float(size[0]) - caps[0] / caps[4] * 72) < 1
                   and abs(float(size[2]) - caps[1] / caps[5] * 72) < 1, "%s: the sheet's size %s" % (title, size))
            pages = [check_text_sheet(Sheet(image, caps, dpi), lay, "%s sheet %d" % (title, n + 1),
                                      (RED, YELLOW, RED, RED))
                     for n, image in enumerate(sheets_of(path, work, dpi))]
            expect(pages == order, "%s: the sheets show pages %s, expected %s" % (title, pages, order))
            os.remove(path)

        # The gridded image of a 32 x 32 icon through the tool, with the icon's path as the title.
        icon = make_icon(tool, work, name="blue-%s.ico" % stamp)
        lay = layout(caps, 1, 12)
        title = os.path.abspath(icon)
        path, info = printed_pdf(lambda: run(tool, "--variant", "32x32_16", "print", icon, "--printer", QUEUE,
                                             "--cell", 15), title)
        if path is not None:
            check_picture_sheet(path, info, work, caps, dpi, "picture")
            os.remove(path)

        # Copies of a picture: one job, one sheet each.
        title = "gw-picture-copies-%s" % stamp
        path, info = printed_pdf(lambda: run(tool, "--variant", "32x32_16", "print", icon, "--printer", QUEUE,
                                             "--title", title, "--copies", 3), title)
        if path is not None:
            expect(info.get("Pages") == "3", "picture copies: three sheets, pdfinfo says %s" % info.get("Pages"))
            os.remove(path)


def check_status_sheet(sheet, lay, what):
    """A sheet of the status report on skin 1: white bands, the title in the upper centre, the
    date at the lower left, the page number at the lower right, text from the text area's left."""
    m, t = lay["MarginRect"], lay["TextRect"]
    tol = 2 / sheet.sx
    L, R = m[0], m[2] + 1
    hh = lay["point_y"](lay["Header"] + 4.0)
    hf = lay["point_y"](lay["Footer"] + 4.0)
    indent = lay["point_x"](3.0)
    title = sheet.ink(L, m[1] - hh, R - 1, m[1] - 1, WHITE)
    expect(title is not None and abs((title[0] + title[2]) / 2 - (L + R) / 2) <= 3 * tol,
           "%s: the title in the upper centre %s" % (what, title))
    date = sheet.ink(L, m[3] + 1, (L + R) // 2 - 1, m[3] + hf, WHITE)
    expect(date is not None and L + indent - tol <= date[0] <= L + indent + lay["cell"],
           "%s: the date at the lower left %s" % (what, date))
    number = sheet.ink((L + R) // 2, m[3] + 1, R - 1, m[3] + hf, WHITE)
    expect(number is not None and R - indent - lay["cell"] <= number[2] <= R - indent + tol,
           "%s: the page number at the lower right %s" % (what, number))
    text = sheet.ink(t[0], t[1], t[2] - 1, t[3] - 1, WHITE)
    expect(text is not None and t[0] - tol <= text[0] <= t[0] + lay["cell"] and text[2] <= t[2] + tol,
           "%s: the lines in the text area %s" % (what, text))


def check_dialog(tool, sample, driver):
    caps = queue_capabilities(sample)
    stamp = "%d-%d" % (os.getpid(), int(time.time()))
    dpi = 100
    with tempfile.TemporaryDirectory() as work:
        # The editor's print command: Print Page at once.
        icon = make_icon(tool, work, name="dialog-%s.ico" % stamp)
        title = os.path.abspath(icon)
        path, info = printed_pdf(lambda: run(driver, "editor", QUEUE, icon), title)
        if path is not None:
            check_picture_sheet(path, info, work, caps, dpi, "editor's print command")
            os.remove(path)

        # Page 2 of 4, two copies, not collated: two sheets of page 2.
        lay = layout(caps, 7, 12)
        title = "gw-dialog-page-%s" % stamp
        path, info = printed_pdf(lambda: run(driver, "pages", QUEUE, title, lay["LinesPerPage"], 4), title)
        if path is not None:
            expect(info.get("Pages") == "2", "%s: two sheets, pdfinfo says %s" % (title, info.get("Pages")))
            pages = [check_text_sheet(Sheet(image, caps, dpi), lay, "%s sheet %d" % (title, n + 1),
                                      (RED, YELLOW, RED, RED))
                     for n, image in enumerate(sheets_of(path, work, dpi))]
            expect(pages == [2, 2], "%s: the sheets show pages %s, expected [2, 2]" % (title, pages))
            os.remove(path)

        # The status report from its message: every page of it.
        report = run(tool, "--variant", "32x32_16", "status", icon).stdout.decode()
        lines = len(report.splitlines())
        lay = layout(caps, 1, 12)
        expected = -(-lines // lay["LinesPerPage"])
        title = "Current Icon Status"
        path, info = printed_pdf(lambda: run(driver, "status", QUEUE, icon), title)
        if path is not None:
            expect(info.get("Pages") == str(expected), "status report: %d lines on %d sheets, pdfinfo says %s"
                   % (lines, expected, info.get("Pages")))
            for n, image in enumerate(sheets_of(path, work, dpi)):
                check_status_sheet(Sheet(image, caps, dpi), lay, "status report sheet %d" % (n + 1))
            os.remove(path)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "dialog":
        check_dialog(sys.argv[2], sys.argv[3], sys.argv[4])
    elif len(sys.argv) >= 3 and sys.argv[1] == "layout":
        check_layout_command(sys.argv[2])
        check_print_refusals(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "queue":
        check_queue(sys.argv[2], sys.argv[3])
    else:
        print(__doc__)
        sys.exit(2)
    finish()


if __name__ == "__main__":
    main()
