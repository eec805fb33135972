#!/usr/bin/python3
"""Makes the button glyphs of the widget kit: one 16-colour BMP per glyph name, each a strip
of two frames of equal width (the normal picture, then the picture for the disabled state),
and glyphs.qrc, which compiles them into the programs.

The glyphs the programs show (OK, Cancel, Insert, Copy, Print, Setup, the two paper
orientations and the six header and footer arrows) are drawn here by hand, as pixel tables
and small drawing steps; the straight and diagonal arrows are drawn by one function at any
size, which also gives the other arrow glyphs. Every other glyph is a PLAIN GENERATED
picture (a grey tile with a frame): valid, of a stated size, and not meant to be looked at.

The disabled frame is made from the normal one: every dark pixel becomes dark grey, with a
white copy one pixel down and right where that falls on background. The background is
magenta, and the bottom-left pixel of every strip is background: the buttons take that
pixel's colour as transparent.

Run it from anywhere; it rewrites the files beside it:  /usr/bin/python3 make_glyphs.py
It needs nothing but the standard library.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of every strip, and the letters the pixel tables use for them.
PALETTE = [
    ('k', (0, 0, 0)), ('r', (128, 0, 0)), ('g', (0, 128, 0)), ('o', (128, 128, 0)),
    ('n', (0, 0, 128)), ('p', (128, 0, 128)), ('t', (0, 128, 128)), ('s', (192, 192, 192)),
    ('d', (128, 128, 128)), ('R', (255, 0, 0)), ('G', (0, 255, 0)), ('Y', (255, 255, 0)),
    ('B', (0, 0, 255)), ('.', (255, 0, 255)), ('A', (0, 255, 255)), ('w', (255, 255, 255)),
]
INDEX = {letter: i for i, (letter, _) in enumerate(PALETTE)}
BACKGROUND = '.'

# Every glyph name in the order of the programs' enumeration.
NAMES = """
None All Retry No Cancel Check Help HelpAbou HelpHelp HelpIndx HelpQues Edit_Cut EditCopy
EditPast EditUndo New_File OpenDisk Pr_Setup Printer SaveAs SaveDisk Insert Delete Show Hide
Abort Calculat Clock FileClos FileNew FileOpen FirstAid Globe Group LockOpen LockShut Music
Query Sum Trash TrashFul Arrow_U Arrow_L Arrow_R Arrow_D Arrow_UL Arrow_UR Arrow_DL Arrow_DR
Arrow_4 Arrow_4d Arrow_LL Arrow_LR Arrow_RR Arrow_UD Arrow_D_Short Arrow_U_Short Arrow_L_Spin
Arrow_R_Spin Arrow_Retry Arrows Arrows_Left Arrows_Right Arrow_Tiny_U Arrow_Tiny_L Arrow_Tiny_R
Arrow_Tiny_D Arrow_Tiny_UL Arrow_Tiny_UR Arrow_Tiny_DL Arrow_Tiny_DR Arrow_Tiny_Star
Font_Normal Font_Boldface Font_Italic Font_Underln Justify_Left Justify_Center Justify_Right
Justify_Full Find_Search Find_Replace Find_Again Print_Portrait Print_Landscape Color_RGB Colors
Hand_Left Hand_Right Fraction_One_Eighth Fraction_One_Fourth Fraction_One_Third
Fraction_Three_Eighths Fraction_One_Half Fraction_Five_Eighths Fraction_Two_Thirds
Fraction_Three_Fourths Fraction_Seven_Eighths Analyze Contour Debug Push_Button Shazam Sign_Go
Sign_Stop1 Sign_Stop2 Symbol_Minus Symbol_Plus Typeface WideMulti Wordwrap Wrench Image
Image_Copy Image_Import Image_None Image_Negate Image_Open Image_Resize Image_Save Image_Paste
Object_Delete Object_Duplicate Object_Undo Object_Multiple Track_Image Track_Manual Track_Window
Demote_All Demote_One Promote_All Promote_One Flip_Red Flip_Yellow Mirror_Red Mirror_Yellow
Transpose_Red Transpose_Yellow Grid Grid_Above Grid_Below Grid_None Grid_Grow Grid_No_Snap
Grid_Shrink Grid_Size Grid_Snap Grid_Mesh Grid_Mesh2 Pencil Pencil_Interior Pencil_Outline
Pencil_Text Draw_Bezier Draw_Circle Draw_Curly_Brace Draw_Diamond Draw_Pencil_Free
Draw_Pencil_Line Draw_Ellipse Draw_Hexagon Draw_Line Draw_Octagon Draw_Pentagon Draw_Point
Draw_Quadrilateral Draw_Rectangle Draw_Round_Rectangle Draw_Sine Draw_Snowflake Draw_Spline
Draw_Square Draw_Star Draw_Starburst Draw_Triangle Draw_Triangle_Scalene Tiny_EDIT_CUT
Tiny_EDITCOPY Tiny_EDITPAST Tiny_NEWFILE Tiny_OPENDISK Tiny_PRINTER Tiny_SAVEDISK Tiny_Interior
Tiny_Outline Tiny_Text
""".split()
assert len(NAMES) == 186 and len({n.lower() for n in NAMES}) == 186

# Strip sizes (width x height of both frames together) that differ from the family rule below.
STRIP_SIZES = {
    'None': (2, 2), 'Arrow_D_Short': (32, 6), 'Arrow_U_Short': (32, 6), 'Font_Underln': (36, 19),
    'WideMulti': (64, 16),
    'Cancel': (36, 18), 'Check': (36, 18), 'Insert': (36, 18), 'EditCopy': (40, 20),
    'Printer': (40, 20), 'Pr_Setup': (40, 20), 'Print_Portrait': (36, 18), 'Print_Landscape': (36, 18),
}
FILE_AND_EDIT = {'Edit_Cut', 'EditCopy', 'EditPast', 'EditUndo', 'New_File', 'OpenDisk', 'Pr_Setup',
                 'Printer', 'SaveAs', 'SaveDisk', 'HelpAbou', 'HelpHelp', 'HelpIndx', 'HelpQues'}


def strip_size(name):
    """The usual sizes: 24 x 12 for the tiny glyphs, 32 x 16 for arrows, 40 x 20 for the file,
    edit and help family, 36 x 18 for the rest."""
    if name in STRIP_SIZES:
        return STRIP_SIZES[name]
    if name.startswith('Tiny_') or name.startswith('Arrow_Tiny_'):
        return (24, 12)
    if name.startswith('Arrow'):
        return (32, 16)
    if name in FILE_AND_EDIT:
        return (40, 20)
    return (36, 18)


class Frame:
    """One frame: a grid of palette letters, with the drawing steps the pictures use."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[BACKGROUND] * width for _ in range(height)]

    @staticmethod
    def from_table(text):
        rows = [row.strip() for row in text.strip().splitlines()]
        frame = Frame(len(rows[0]), len(rows))
        for y, row in enumerate(rows):
            assert len(row) == frame.width, (y, row)
            for x, letter in enumerate(row):
                assert letter in INDEX, letter
                frame.px[y][x] = letter
        return frame

    def set(self, x, y, letter):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = letter

    def fill(self, x0, y0, x1, y1, letter):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, letter)

    def box(self, x0, y0, x1, y1, outline, inside):
        self.fill(x0, y0, x1, y1, outline)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)

    def hline(self, x0, x1, y, letter):
        self.fill(x0, y, x1, y, letter)

    def transposed(self):
        out = Frame(self.height, self.width)
        for y in range(self.height):
            for x in range(self.width):
                out.px[x][y] = self.px[y][x]
        return out

    def flipped(self, horizontal, vertical):
        out = Frame(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                sx = self.width - 1 - x if horizontal else x
                sy = self.height - 1 - y if vertical else y
                out.px[y][x] = self.px[sy][sx]
        return out


def disabled(frame):
    """The disabled look: dark pixels in dark grey over a white copy one pixel down and right;
    white, silver and the light colours vanish."""
    out = Frame(frame.width, frame.height)
    dark = {letter for letter, _ in PALETTE} - {BACKGROUND, 'w', 's', 'Y', 'A'}
    for y in range(frame.height):
        for x in range(frame.width):
            if frame.px[y][x] in dark and x + 1 < frame.width and y + 1 < frame.height \
                    and frame.px[y + 1][x + 1] not in dark:
                out.set(x + 1, y + 1, 'w')
    for y in range(frame.height):
        for x in range(frame.width):
            if frame.px[y][x] in dark:
                out.set(x, y, 'd')
    return out


# --- the glyphs the programs show -------------------------------------------------------

CHECK = """
..................
..................
..................
..............ggg.
.............gGg..
............gGg...
...........gGg....
..........gGg.....
..gg.....gGg......
..gGg...gGg.......
...gGg.gGg........
....gGgGg.........
.....gGg..........
......g...........
..................
..................
..................
..................
"""

INSERT = """
..................
..................
..................
.............kk...
.............kk...
.......n.....kk...
.......nn....kk...
.......nBn...kk...
..nnnnnnBBn..kk...
..nBBBBBBBBn.kk...
..nnnnnnBBn..kk...
.......nBn...kk...
.......nn....kk...
.......n.....kk...
.............kk...
.............kk...
..................
..................
"""


def cancel():
    frame = Frame(18, 18)
    for i in range(12):
        for x in (2 + i, 3 + i, 4 + i, 13 - i, 14 - i, 15 - i):
            if 2 <= x <= 15:
                frame.set(x, 3 + i, 'R')
    # A dark edge on the right of each stroke gives the cross some depth on a light button.
    for y in range(18):
        for x in range(17):
            if frame.px[y][x] == 'R' and frame.px[y][x + 1] == BACKGROUND:
                frame.set(x + 1, y, 'r')
    return frame


def page(frame, x0, y0, x1, y1, ear=3, lines=True):
    """A sheet of paper with a folded top-right corner and lines of text."""
    frame.box(x0, y0, x1, y1, 'k', 'w')
    for dy in range(ear + 1):
        for dx in range(ear + 1):
            x, y = x1 - ear + dx, y0 + dy
            if dx > dy:
                frame.set(x, y, BACKGROUND)
            elif dx == dy or dx == 0 or dy == ear:
                frame.set(x, y, 'k')
            else:
                frame.set(x, y, 's')
    if lines:
        for y in range(y0 + ear + 2, y1 - 1, 2):
            frame.hline(x0 + 2, x1 - 2, y, 'd')


def copy():
    frame = Frame(20, 20)
    page(frame, 1, 1, 11, 13)
    page(frame, 7, 6, 18, 18)
    return frame


def printer(frame, ox, oy, size=20):
    """A printer: paper feeding in at the back, the body, and a printed sheet in front."""
    page(frame, ox + 5, oy + 1, ox + 14, oy + 8, ear=0, lines=False)
    for y in (oy + 3, oy + 5):
        frame.hline(ox + 7, ox + 12, y, 'n')
    frame.box(ox + 1, oy + 7, ox + 18, oy + 14, 'k', 's')
    frame.hline(ox + 2, ox + 17, oy + 8, 'w')
    frame.hline(ox + 2, ox + 17, oy + 13, 'd')
    frame.hline(ox + 4, ox + 15, oy + 11, 'k')
    frame.set(ox + 15, oy + 9, 'G')
    frame.set(ox + 14, oy + 9, 'g')
    frame.box(ox + 4, oy + 14, ox + 15, oy + 18, 'k', 'w')
    frame.hline(ox + 6, ox + 13, oy + 16, 'd')


def printer_setup():
    frame = Frame(20, 20)
    printer(frame, 0, 0)
    # A screwdriver across the front: yellow handle, grey blade.
    for i in range(6):
        frame.set(13 + i, 12 + i, 'Y')
        frame.set(14 + i, 12 + i, 'o')
        frame.set(13 + i, 13 + i, 'o')
    for i in range(4):
        frame.set(9 + i, 8 + i, 'k')
        frame.set(10 + i, 8 + i, 'd')
    return frame


def portrait():
    frame = Frame(18, 18)
    page(frame, 4, 1, 13, 16)
    return frame


def landscape():
    frame = Frame(18, 18)
    page(frame, 1, 4, 16, 13)
    return frame


def straight_arrow_up(n):
    """An arrow pointing up in an n x n frame: a head half the frame high over a shaft."""
    frame = Frame(n, n)
    half = n // 2
    head = half - 1               # rows of the head
    top = max(1, n // 8 + 1)      # first row
    shaft = max(2, n // 4)        # shaft width
    for i in range(head):
        frame.fill(half - 1 - i, top + i, half + i, top + i, 'n')
    left = half - shaft // 2
    frame.fill(left, top + head, left + shaft - 1, n - 1 - max(1, n // 8), 'n')
    # A lighter core, so the arrow keeps its shape at any zoom.
    for i in range(1, head - 1):
        frame.fill(half - i, top + i, half - 1 + i, top + i, 'B')
    frame.fill(left + 1, top + head - 1, left + shaft - 2, n - 2 - max(1, n // 8), 'B')
    return frame


def diagonal_arrow_up_left(n):
    """An arrow pointing to the top-left corner of an n x n frame."""
    frame = Frame(n, n)
    edge = 1
    leg = n // 2 + 1              # legs of the right-angled head
    far = n - 2 - max(0, n // 16)  # end of the shaft
    for y in range(edge, edge + leg):
        frame.fill(edge, y, edge + leg - 1 - (y - edge), y, 'n')
    for y in range(n):
        for x in range(n):
            if abs(x - y) <= 1 and x + y >= leg and x <= far and y <= far:
                frame.set(x, y, 'n')
    for y in range(edge + 1, edge + leg - 2):
        frame.fill(edge + 1, y, edge + leg - 3 - (y - edge), y, 'B')
    for i in range(leg // 2, far):
        frame.set(i, i, 'B')
    return frame


def plain(width, height):
    """A PLAIN GENERATED picture: a grey tile with a dark frame."""
    frame = Frame(width, height)
    if width >= 4 and height >= 4:
        frame.box(1, 1, width - 2, height - 2, 'd', 's')
    return frame


def arrow(name, n):
    up = straight_arrow_up(n)
    up_left = diagonal_arrow_up_left(n)
    shapes = {
        'U': up, 'D': up.flipped(False, True), 'L': up.transposed(), 'R': up.transposed().flipped(True, False),
        'UL': up_left, 'UR': up_left.flipped(True, False), 'DL': up_left.flipped(False, True),
        'DR': up_left.flipped(True, True),
    }
    return shapes.get(name)


def normal_frame(name):
    width, height = strip_size(name)
    frame_width = width // 2
    drawn = {
        'Check': lambda: Frame.from_table(CHECK),
        'Insert': lambda: Frame.from_table(INSERT),
        'Cancel': cancel,
        'EditCopy': copy,
        'Printer': lambda: (lambda f: (printer(f, 0, 0), f)[1])(Frame(20, 20)),
        'Pr_Setup': printer_setup,
        'Print_Portrait': portrait,
        'Print_Landscape': landscape,
    }
    if name in drawn:
        frame = drawn[name]()
    elif name.startswith('Arrow_Tiny_') and arrow(name[len('Arrow_Tiny_'):], frame_width):
        frame = arrow(name[len('Arrow_Tiny_'):], frame_width)
    elif name.startswith('Arrow_') and frame_width == height and arrow(name[len('Arrow_'):], frame_width):
        frame = arrow(name[len('Arrow_'):], frame_width)
    else:
        frame = plain(frame_width, height)
    assert (frame.width, frame.height) == (frame_width, height), name
    return frame


def write_bmp(path, frames):
    """A 4-bit BMP of the frames side by side, rows bottom-up, each padded to 4 bytes."""
    height = frames[0].height
    width = sum(f.width for f in frames)
    rows = []
    for y in range(height):
        letters = [letter for f in frames for letter in f.px[y]]
        assert letters[0] == BACKGROUND or height < 4
        nibbles = [INDEX[letter] for letter in letters] + [0] * (len(letters) % 2)
        row = bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, len(nibbles), 2))
        rows.append(row + b'\0' * (-len(row) % 4))
    pixels = b''.join(reversed(rows))
    palette = b''.join(bytes((b, g, r, 0)) for _, (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    with open(path, 'wb') as out:
        out.write(header + info + palette + pixels)


def main():
    for name in NAMES:
        frame = normal_frame(name)
        write_bmp(os.path.join(HERE, name + '.bmp'), [frame, disabled(frame)])
    with open(os.path.join(HERE, 'glyphs.qrc'), 'w') as qrc:
        qrc.write('<!DOCTYPE RCC>\n<!-- Written by make_glyphs.py. -->\n<RCC version="1.0">\n')
        qrc.write('<qresource prefix="/glyphs">\n')
        for name in NAMES:
            qrc.write('  <file>%s.bmp</file>\n' % name)
        qrc.write('</qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
