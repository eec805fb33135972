#!/usr/bin/python3
"""Reads every button glyph with Pillow, a decoder we did not write: each must be a valid
uncompressed 4-bit (16-colour) BMP whose width splits into two frames, at the sizes the
programs expect for the glyphs they show."""

import os
import struct
import sys

from PIL import Image

SHOWN = {
    'Cancel': (36, 18), 'Check': (36, 18), 'Insert': (36, 18), 'EditCopy': (40, 20), 'Printer': (40, 20),
    'Pr_Setup': (40, 20), 'Print_Portrait': (36, 18), 'Print_Landscape': (36, 18), 'Arrow_UL': (32, 16),
    'Arrow_U': (32, 16), 'Arrow_UR': (32, 16), 'Arrow_DL': (32, 16), 'Arrow_D': (32, 16), 'Arrow_DR': (32, 16),
    'None': (2, 2), 'Arrow_D_Short': (32, 6), 'Arrow_U_Short': (32, 6), 'Font_Underln': (36, 19),
    'WideMulti': (64, 16),
}


def main(folder):
    names = sorted(f[:-4] for f in os.listdir(folder) if f.endswith('.bmp'))
    failures = []
    if len(names) != 186:
        failures.append('expected 186 glyphs, found %d' % len(names))
    for name in names:
        path = os.path.join(folder, name + '.bmp')
        with open(path, 'rb') as f:
            head = f.read(54)
        bits, compression = struct.unpack('<H', head[28:30])[0], struct.unpack('<I', head[30:34])[0]
        image = Image.open(path)
        image.load()
        problems = []
        if image.format != 'BMP' or bits != 4 or compression != 0:
            problems.append('not an uncompressed 4-bit BMP (%s, %d bits, compression %d)' % (image.format, bits, compression))
        if image.mode != 'P' or len(image.getpalette()) // 3 < 16:
            problems.append('no 16-colour palette')
        if image.size[0] % 2:
            problems.append('odd width %d' % image.size[0])
        if name in SHOWN and image.size != SHOWN[name]:
            problems.append('size %s, expected %s' % (image.size, SHOWN[name]))
        if problems:
            failures.append('%s: %s' % (name, '; '.join(problems)))
    for failure in failures:
        print(failure)
    print('%d glyphs checked, %d failures' % (len(names), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
