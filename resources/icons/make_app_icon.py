#!/usr/bin/python3
"""Draws the application icon of the Glyphwright programs: a pixel grid with a pencil,
as 16x16 pixel art enlarged without smoothing. Run it here with Debian's python3 (Pillow)
to regenerate the PNG files beside it."""

from PIL import Image

ART = [
    "................",
    ".############...",
    ".#RRGGwwBBYY#...",
    ".#RRGGwwBBYY#.P.",
    ".#wwwwwwwwww#PPP",
    ".#wwWWKKwwWWPPP.",
    ".#wwWWKKwwWPPP..",
    ".#KKwwwwKKPPP...",
    ".#KKwwwwKPPP#...",
    ".#wwWWwwPPPw#...",
    ".#wwWWwPPPww#...",
    ".#wwwwpppwww#...",
    ".#wwwwtpwwww#...",
    ".######t#####...",
    "................",
    "................",
]
COLOURS = {
    "#": (40, 40, 48, 255), "R": (220, 40, 40, 255), "G": (40, 170, 60, 255), "B": (40, 90, 220, 255),
    "Y": (250, 210, 40, 255), "W": (250, 250, 250, 255), "K": (20, 20, 20, 255), "P": (255, 170, 30, 255),
    "p": (240, 200, 150, 255), "w": (225, 228, 235, 255), "t": (60, 60, 60, 255), ".": (0, 0, 0, 0),
}

base = Image.new("RGBA", (16, 16))
base.putdata([COLOURS[ch] for row in ART for ch in row])
for size in (16, 32, 48, 64, 128, 256):
    base.resize((size, size), Image.NEAREST).save(f"glyphwright-{size}.png")
