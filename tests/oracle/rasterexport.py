"""An independent writer of the raster exports, written from the rules of the file formats
and of the palette search, in plain Python: the oracle that glyphwright's BMP and GIF files
are compared with byte for byte. It shares no code with the C++ writers; where the C++ side
is fast (a remembered answer per colour, a hash table for the LZW dictionary), this side is
the plain statement: a scan of the entry list for every pixel, a dict for the dictionary.

Pixels are lists of [r, g, b] in rows from the top; palettes are lists of 256 (r, g, b).
"""

import struct

# ---- palette search ------------------------------------------------------------------------


def clamp_to(lo, hi, x):
    if lo > x:
        return lo
    return x if hi >= x else hi


class PaletteSearch:
    """Nearest colour by squared RGB distance over a self-organising list: the scan keeps the
    first entry at the smallest distance, stops at an exact match, and moves the entry found
    one place towards the front."""

    def __init__(self, palette, count):
        self.count = clamp_to(2, 256, count)
        self.palette = list(palette)
        self.entries = [(self.palette[i], i) for i in range(self.count)]

    def nearest_index(self, rgb):
        r, g, b = rgb
        best, at = 2147483647, 0
        entries = self.entries
        for position in range(len(entries)):
            (er, eg, eb), _ = entries[position]
            d = (er - r) * (er - r) + (eg - g) * (eg - g) + (eb - b) * (eb - b)
            if d < best:
                best, at = d, position
                if d == 0:
                    break
        index = entries[at][1]
        if at > 0:
            entries[at - 1], entries[at] = entries[at], entries[at - 1]
        return index


def div_toward_zero(value, divisor):
    q = abs(value) // divisor
    return q if value >= 0 else -q


def clamp_byte(x):
    return 0 if x < 0 else 255 if x > 255 else x


def map_to_palette(pixels, width, height, palette, count, dither):
    """Replaces every pixel with its nearest palette colour, row by row, left to right, and
    with dither spreads the error 7/16 right, 1/16 down-left, 5/16 down, 3/16 down-right."""
    if count > 256:
        return
    search = PaletteSearch(palette, count)
    shares = ((1, 0, 7), (-1, 1, 1), (0, 1, 5), (1, 1, 3))
    for y in range(height):
        for x in range(width):
            old = pixels[y * width + x]
            new = palette[search.nearest_index(old)]
            pixels[y * width + x] = list(new)
            if not dither:
                continue
            error = [old[k] - new[k] for k in range(3)]
            for dx, dy, numerator in shares:
                nx, ny = x + dx, y + dy
                if 0 <= nx < width and ny < height:
                    target = pixels[ny * width + nx]
                    for k in (0, 1, 2):  # red, green, blue
                        target[k] = clamp_byte(target[k] + div_toward_zero(error[k] * numerator, 16))


# ---- BMP -------------------------------------------------------------------------------------


def bmp_file(pixels, width, height, palette, count, dither=False):
    """The BMP file, and the mapped pixels it stores (None for the 24-bit form)."""
    if width <= 0 or height <= 0:
        return None, None
    if count > 256:
        stride = (width * 3 + 3) // 4 * 4
        body = bytearray()
        for y in range(height - 1, -1, -1):
            row = bytearray()
            for x in range(width):
                r, g, b = pixels[y * width + x]
                row += bytes((b, g, r))
            body += row + bytes(stride - len(row))
        return bmp_header(width, height, 24, 0, stride) + bytes(body), None

    table = [tuple(palette[i]) if i < count else (0, 0, 0) for i in range(256)]
    n = 2 if count <= 2 else 16 if count <= 16 else 256
    bits = {2: 1, 16: 4, 256: 8}[n]
    mapped = [list(p) for p in pixels]
    map_to_palette(mapped, width, height, table, n, dither)

    search = PaletteSearch(table, n)
    stride = (width * bits + 31) // 32 * 4
    out = bytearray(bmp_header(width, height, bits, n, stride))
    for i in range(n):
        r, g, b = table[i]
        out += bytes((b, g, r, 0))
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            index = search.nearest_index(mapped[y * width + x])
            if bits == 1:
                row[x // 8] |= index << (7 - x % 8)
            elif bits == 4:
                row[x // 2] |= index << 4 if x % 2 == 0 else index
            else:
                row[x] = index
        out += row
    return bytes(out), mapped


def bmp_header(width, height, bits, entries, stride):
    offset = 54 + 4 * entries
    image = stride * height
    return (b"BM" + struct.pack("<IHHI", offset + image, 0, 0, offset)
            + struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image, 0, 0, entries, entries))


# ---- GIF -------------------------------------------------------------------------------------


def interlaced_rows(height):
    rows = []
    for first, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
        rows += list(range(first, height, step))
    return rows


def lzw_codes(indices, minimum_code_size):
    """(code, width) pairs: a clear code first; a new dictionary entry for every emission;
    the width one bit more right after code 2^width is assigned; at width 12, a clear code
    as soon as code 4096 is assigned."""
    clear = 1 << minimum_code_size
    codes = []
    state = {}

    def reset():
        state["width"] = minimum_code_size + 1
        state["next"] = clear + 2
        state["table"] = {}

    reset()
    codes.append((clear, state["width"]))
    prefix = indices[0]
    for k in indices[1:]:
        code = state["table"].get((prefix, k))
        if code is not None:
            prefix = code
            continue
        state["table"][(prefix, k)] = state["next"]
        codes.append((prefix, state["width"]))
        prefix = k
        state["next"] += 1
        if state["next"] > (1 << state["width"]):
            if state["width"] == 12:
                codes.append((clear, 12))
                reset()
            else:
                state["width"] += 1
    codes.append((prefix, state["width"]))
    codes.append((clear + 1, state["width"]))
    return codes


def pack_codes(codes):
    data = bytearray()
    accumulator, bits = 0, 0
    for code, width in codes:
        accumulator |= code << bits
        bits += width
        while bits >= 8:
            data.append(accumulator & 0xFF)
            accumulator >>= 8
            bits -= 8
    if bits > 0:
        data.append(accumulator & 0xFF)
    blocks = bytearray()
    for start in range(0, len(data), 255):
        piece = data[start:start + 255]
        blocks += bytes((len(piece),)) + piece
    return bytes(blocks)


def gif_file(pixels, width, height, palette, count, dither=False, transparent=False,
             transparent_color=(0, 0, 0), interlaced=False):
    """The GIF file, and the mapped pixels it stores."""
    colors = clamp_to(2, 256, count)
    search = PaletteSearch(palette, colors)
    mapped = [list(p) for p in pixels]
    map_to_palette(mapped, width, height, palette, colors, dither)
    bits = 1
    while (1 << bits) < colors:
        bits += 1

    out = bytearray(b"GIF89a" if transparent else b"GIF87a")
    out += struct.pack("<HHBBB", width, height, 0x80 | (bits - 1) << 4 | (bits - 1), 0, 0)
    for i in range(1 << bits):
        out += bytes(palette[i]) if i < colors else bytes(3)
    if transparent:
        out += bytes((0x21, 0xF9, 0x04, 0x01, 0, 0, search.nearest_index(transparent_color), 0))
    minimum = max(bits, 2)
    out += b"\x2C" + struct.pack("<HHHHBB", 0, 0, width, height, 0x40 if interlaced else 0, minimum)
    rows = interlaced_rows(height) if interlaced else range(height)
    indices = [search.nearest_index(mapped[y * width + x]) for y in rows for x in range(width)]
    out += pack_codes(lzw_codes(indices, minimum))
    out += b"\x00\x3B"
    return bytes(out), mapped


# ---- the icon and its pictures ---------------------------------------------------------------

LAYOUTS = ["16x16_2", "16x16_16", "16x16_256", "32x32_2", "32x32_16", "48x48_2", "48x48_16",
           "48x48_256", "64x64_2", "64x64_16", "64x64_256"]


class Layout:
    def __init__(self, name):
        size, colors = name.split("_")
        self.name = name
        self.size = int(size.split("x")[0])
        self.colors = int(colors)
        self.bits = {2: 1, 16: 4, 256: 8}[self.colors]
        self.xor_stride = (self.size * self.bits + 31) // 32 * 4
        self.and_stride = (self.size + 31) // 32 * 4
        self.palette_offset = 62
        self.xor_offset = 62 + 4 * self.colors
        self.and_offset = self.xor_offset + self.size * self.xor_stride
        self.file_size = self.and_offset + self.size * self.and_stride


class Icon:
    """Palette, pixel indices and transparency of a one-icon .ICO file of a layout."""

    def __init__(self, layout, data):
        self.layout = layout
        L = layout
        self.palette = []
        for i in range(L.colors):
            b, g, r = data[L.palette_offset + 4 * i:L.palette_offset + 4 * i + 3]
            self.palette.append((r, g, b))
        self.index = [[0] * L.size for _ in range(L.size)]
        self.transparent = [[False] * L.size for _ in range(L.size)]
        for row in range(L.size):
            xor = L.xor_offset + (L.size - 1 - row) * L.xor_stride
            mask = L.and_offset + (L.size - 1 - row) * L.and_stride
            for column in range(L.size):
                bit = column * L.bits
                byte = data[xor + bit // 8]
                self.index[row][column] = (byte >> (8 - L.bits - bit % 8)) & ((1 << L.bits) - 1)
                self.transparent[row][column] = bool(data[mask + column // 8] >> (7 - column % 8) & 1)

    def color(self, row, column):
        return self.palette[self.index[row][column]]

    def export_palette(self):
        """The picker's palette after opening the icon: its colours, the rest black."""
        return self.palette + [(0, 0, 0)] * (256 - len(self.palette))


def actual_size_pixels(icon, background):
    """Each pixel's colour, for a transparent one XORed with the background."""
    pixels = []
    for row in range(icon.layout.size):
        for column in range(icon.layout.size):
            r, g, b = icon.color(row, column)
            if icon.transparent[row][column]:
                r, g, b = r ^ background[0], g ^ background[1], b ^ background[2]
            pixels.append([r, g, b])
    return pixels


def enlarged_pixels(icon, cell, grid):
    """The enlarged image: for each pixel in row order a (cell+1)-square filled and outlined,
    and for a transparent pixel a white square with an outlined marker of its colour."""
    size = icon.layout.size * cell + (1 if grid else 0)
    pixels = [[0, 0, 0] for _ in range(size * size)]
    black, white = (0, 0, 0), (255, 255, 255)

    def square(a, b, a2, b2, fill, outline):
        for y in range(max(b, 0), min(b2, size - 1) + 1):
            for x in range(max(a, 0), min(a2, size - 1) + 1):
                edge = x in (a, a2) or y in (b, b2)
                pixels[y * size + x] = list(outline if edge else fill)

    for row in range(icon.layout.size):
        for column in range(icon.layout.size):
            x0, y0 = column * cell, row * cell
            color = icon.color(row, column)
            if not icon.transparent[row][column]:
                square(x0, y0, x0 + cell, y0 + cell, color, black if grid else color)
            else:
                square(x0, y0, x0 + cell, y0 + cell, white, black if grid else white)
                m = max(1, (cell + 1) // 6)
                cx, cy = x0 + (cell + 1) // 2, y0 + (cell + 1) // 2
                square(cx - m, cy - m, cx + m, cy + m, color, black)
    return pixels, size


def icon_file(layout, palette, index, transparent, random):
    """The bytes of a one-icon .ICO file of the layout; padding bytes random."""
    L = layout
    data = bytearray(L.file_size)
    struct.pack_into("<HHH", data, 0, 0, 1, 1)
    struct.pack_into("<BBBBHHII", data, 6, L.size, L.size, L.colors % 256, 0, 0, 0, L.file_size - 22, 22)
    struct.pack_into("<IiiHHIIiiII", data, 22, 40, L.size, 2 * L.size, 1, L.bits, 0,
                     L.file_size - L.xor_offset, 0, 0, 0, 0)
    for i, (r, g, b) in enumerate(palette):
        data[L.palette_offset + 4 * i:L.palette_offset + 4 * i + 4] = bytes((b, g, r, random.randrange(256)))
    for row in range(L.size):
        xor = L.xor_offset + (L.size - 1 - row) * L.xor_stride
        mask = L.and_offset + (L.size - 1 - row) * L.and_stride
        for offset in range((L.size * L.bits + 7) // 8, L.xor_stride):
            data[xor + offset] = random.randrange(256)
        for offset in range(L.size // 8, L.and_stride):
            data[mask + offset] = random.randrange(256)
        for column in range(L.size):
            bit = column * L.bits
            data[xor + bit // 8] |= index[row][column] << (8 - L.bits - bit % 8)
            if transparent[row][column]:
                data[mask + column // 8] |= 0x80 >> (column % 8)
    return bytes(data)


# ---- decoders we did not write ---------------------------------------------------------------


def rgb_bytes(pixels):
    return b"".join(bytes(p) for p in pixels)


def decode_with_pillow(path):
    """The decoded picture as RGB bytes, and the stored indices for a paletted file."""
    from PIL import Image
    with Image.open(path) as image:
        image.load()
        indices = list(image.getdata()) if image.mode == "P" else None
        return image.size, image.convert("RGB").tobytes(), indices


def decode_with_giflib(path, scratch):
    import subprocess
    subprocess.run(["gif2rgb", "-1", "-o", scratch, path], check=True, capture_output=True)
    with open(scratch, "rb") as f:
        return f.read()


def decode_with_imagemagick(path):
    import subprocess
    return subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
