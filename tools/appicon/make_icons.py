"""Draws Tovani's app icon: four rounded game tiles (the start menu's card
colours) on a dark rounded square, with a lit 2 x 2 "board" feel. Writes the
hicolor PNG sizes and the scalable SVG under packaging/icons/, and the window
icon under content/. Standard library only; run by hand, output committed:

    python3 tools/appicon/make_icons.py
"""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]

BACK = (0x14, 0x1B, 0x31)
RIM = (0x2D, 0x3A, 0x63)
TILES = [(0xFF, 0x8A, 0x3D), (0x4C, 0x8D, 0xFF), (0x3D, 0xDC, 0x97), (0xFF, 0xB5, 0x47)]

# The design on a 0..1 square: (x, y, w, h, radius, colour).
SHAPES = [(0.02, 0.02, 0.96, 0.96, 0.22, RIM), (0.05, 0.05, 0.90, 0.90, 0.19, BACK)]
for i, c in enumerate(TILES):
    x = 0.14 + (i % 2) * 0.38
    y = 0.14 + (i // 2) * 0.38
    SHAPES.append((x, y, 0.34, 0.34, 0.08, c))


def inside(px, py, shape):
    x, y, w, h, r, _ = shape
    if px < x or py < y or px > x + w or py > y + h:
        return False
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def render(size, samples=4):
    rows = []
    for j in range(size):
        row = bytearray()
        for i in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(samples):
                for si in range(samples):
                    px = (i + (si + 0.5) / samples) / size
                    py = (j + (sj + 0.5) / samples) / size
                    colour = None
                    for s in SHAPES:
                        if inside(px, py, s):
                            colour = s[5]
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 255
            n = samples * samples
            a = acc[3] / n
            if a > 0:
                row += bytes([int(acc[0] / (acc[3] / 255)), int(acc[1] / (acc[3] / 255)),
                              int(acc[2] / (acc[3] / 255)), int(a)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for x, y, w, h, r, c in SHAPES:
        parts.append('  <rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#%02x%02x%02x"/>'
                     % (x * 256, y * 256, w * 256, h * 256, r * 256, *c))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    for size in SIZES:
        d = os.path.join(ROOT, "packaging", "icons", "%dx%d" % (size, size))
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "tovani.png"), "wb") as f:
            f.write(png(size, render(size)))
    d = os.path.join(ROOT, "packaging", "icons", "scalable")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "tovani.svg"), "w") as f:
        f.write(svg())
    with open(os.path.join(ROOT, "content", "AppIcon.png"), "wb") as f:
        f.write(png(128, render(128)))


if __name__ == "__main__":
    main()
