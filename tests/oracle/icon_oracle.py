"""An independent reading of one-icon .ICO files, written from the file format alone, to
check what glyphwright-tool reads and writes. Nothing here shares code with the C++ side."""

import struct

# edge, colours -> bits per pixel
LAYOUTS = [(16, 2), (16, 16), (16, 256), (32, 2), (32, 16), (48, 2), (48, 16), (48, 256),
           (64, 2), (64, 16), (64, 256)]


def variant_name(size, colors):
    return f"{size}x{size}_{colors}"


def bits_for(colors):
    return {2: 1, 16: 4, 256: 8}[colors]


def file_size(size, colors):
    bits = bits_for(colors)
    xor_stride = (size * bits + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    return 62 + 4 * colors + size * (xor_stride + and_stride)


class Icon:
    """The bytes of a one-icon file of a known layout, decoded the slow, obvious way."""

    def __init__(self, data, size, colors):
        self.data, self.size, self.colors, self.bits = data, size, colors, bits_for(colors)
        self.xor_stride = (size * self.bits + 31) // 32 * 4
        self.and_stride = (size + 31) // 32 * 4
        self.palette_at = 62
        self.xor_at = 62 + 4 * colors
        self.and_at = self.xor_at + size * self.xor_stride

    def xor_row(self, r):  # picture row r, top first; rows are stored bottom-up
        start = self.xor_at + (self.size - 1 - r) * self.xor_stride
        return self.data[start:start + self.xor_stride]

    def and_row(self, r):
        start = self.and_at + (self.size - 1 - r) * self.and_stride
        return self.data[start:start + self.and_stride]

    def index(self, r, c):
        bits = "".join(f"{b:08b}" for b in self.xor_row(r))
        return int(bits[c * self.bits:(c + 1) * self.bits], 2)

    def transparent(self, r, c):
        bits = "".join(f"{b:08b}" for b in self.and_row(r))
        return bits[c] == "1"

    def palette(self, i):  # (red, green, blue)
        b, g, r, _ = self.data[self.palette_at + 4 * i:self.palette_at + 4 * i + 4]
        return (r, g, b)

    def status_text(self):
        """The status report as the editor's "Show Icon Status" shows it."""
        size, colors, bits = self.size, self.colors, self.bits
        dib = 40 + 4 * colors + size * (self.xor_stride + self.and_stride)
        image = size * (self.xor_stride + self.and_stride)
        fields = [  # label, struct format, offset
            ("Header   Word     Reserved (0)", "<H", 0), ("Header   Word     Type (1)", "<H", 2),
            ("Header   Word     Count (1)", "<H", 4),
            (f"Resource Byte     Width ({size})", "<B", 6), (f"Resource Byte     Height ({size})", "<B", 7),
            (f"Resource Byte     Color ({colors})", "<B", 8), ("Resource Byte     Reserved 1", "<B", 9),
            ("Resource Word     Reserved 2", "<H", 10), ("Resource Word     Reserved 3", "<H", 12),
            (f"Resource LongWord DIBSize ({dib})", "<i", 14), ("Resource LongWord DIBOffset (22)", "<i", 18),
            ("Bitmap   LongWord biSize (40)", "<i", 22), (f"Bitmap   LongWord biWidth ({size})", "<i", 26),
            (f"Bitmap   LongWord biHeight ({2 * size})", "<i", 30), ("Bitmap   Word     biPlanes (1)", "<H", 34),
            (f"Bitmap   Word     biBitCount ({bits})", "<H", 36),
            ("Bitmap   LongWord biCompression (0)", "<i", 38),
            (f"Bitmap   LongWord biSizeImage ({image})", "<i", 42),
            ("Bitmap   LongWord biXPelsPerMeter (0)", "<i", 46), ("Bitmap   LongWord biYPelsPerMeter (0)", "<i", 50),
            ("Bitmap   LongWord biClrUsed (0)", "<i", 54), ("Bitmap   LongWord biClrImportant (0)", "<i", 58),
        ]

        def line(label, value):
            head = label + " "
            return head + "-" * (39 - len(head)) + " " + str(value) + "\r\n"

        out = ["\r\n"]
        for label, fmt, offset in fields:
            out.append(line(label, struct.unpack_from(fmt, self.data, offset)[0]))
        out.append("\r\n")
        for i in range(colors):
            out.append(line(f"Bitmap   TRGBQuad Palette[{i}]", "#%02X%02X%02X" % self.palette(i)))
        out.append("\r\n")
        for r in range(size):
            out.append(line(f"XOR Raster[{r}]", self.xor_row(r)[:size * bits // 8].hex().upper()))
        out.append("\r\n")
        for r in range(size):
            out.append(line(f"AND Raster[{r}]", "".join(f"{b:08b}" for b in self.and_row(r)[:size // 8])))
        return "".join(out)


LIKELY = {318: "16×16, 16 color.", 766: "32×32, 16 color.", 1662: "48×48, 16 color.",
          2686: "64×64, 16 color.", 1406: "16×16, 256 color.", 2238: "32×32, 256 color.",
          3774: "48×48, 256 color.", 5694: "64×64, 256 color."}


def wrong_size_text(path, expected, actual):
    text = f"{path}\r\nIcon file has wrong size.\r\nExpected Size = {expected}\r\nActual Size = {actual}\r\n"
    if actual in LIKELY:
        return text + f"It is likely that the file is {LIKELY[actual]}\r\n"
    return text + "It may be that the file contains multiple icons,\r\nwhich cannot be read in by this program."
