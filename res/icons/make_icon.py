#!/usr/bin/env python3
"""Draws the Tablespin icon (a checked lunch tablecloth with a spinner arrow) in the 16-colour
Windows palette at each size of SIZES and writes ../tablespin.ico (the Windows resource: 32 and
16), tablespin-all-sizes.ico (the Linux program's window icon: every size, largest first) and
tablespin-SIZE.png (the desktop's icons). The .ico pictures are 4 bits a pixel. Pure Python; run
it again after changing the picture."""
import math
import os
import struct
import zlib

# The standard 16-colour palette; index 0 doubles as "transparent" in the pictures below.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, DARK_BLUE, GRAY, RED, YELLOW, WHITE, LIGHT_GRAY = 0, 1, 4, 8, 9, 11, 15, 7
TRANSPARENT = None
SIZES = (16, 32, 48, 64, 128, 256)


def sample(x, y, ring):
    """Colour of the picture at (x, y) in [0, 1)^2, or None outside it; ring: the rim's width."""
    cx, cy = x - 0.5, y - 0.5
    r = math.hypot(cx, cy)
    if r > 0.47:
        return TRANSPARENT
    if r > 0.47 - ring:
        return BLACK
    if on_arrow(cx, cy):
        return DARK_BLUE
    if r < 0.075:
        return YELLOW if r < 0.045 else BLACK
    checks = (int(math.floor(x * 8)) + int(math.floor(y * 8))) % 2
    return RED if checks else WHITE


def on_arrow(cx, cy):
    """The spinner: a shaft from the hub towards the upper right, ending in a head."""
    angle = math.radians(-40)
    ux, uy = math.cos(angle), math.sin(angle)
    along = cx * ux + cy * uy
    across = -cx * uy + cy * ux
    if 0.0 <= along <= 0.24 and abs(across) <= 0.035:
        return True
    head = along - 0.24
    return 0.0 <= head <= 0.13 and abs(across) <= 0.09 * (1 - head / 0.13)


def render(size, oversample):
    ring = max(0.055, 1.3 / size)  # at least a pixel and a bit, so small icons keep their rim
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            votes = {}
            for sy in range(oversample):
                for sx in range(oversample):
                    c = sample((px + (sx + 0.5) / oversample) / size, (py + (sy + 0.5) / oversample) / size, ring)
                    votes[c] = votes.get(c, 0) + 1
            row.append(max(votes.items(), key=lambda kv: kv[1])[0])
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    size = len(pixels)
    def rgba(c):
        return b"\0\0\0\0" if c is None else bytes(PALETTE[c]) + b"\xff"
    raw = b"".join(b"\0" + b"".join(rgba(c) for c in row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def bmp_entry(pixels):
    """A 4-bit DIB with its AND mask, as an .ico entry holds it (rows bottom-up)."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    xor_rows, and_rows = [], []
    for row in reversed(pixels):
        nibbles = [c if c is not None else 0 for c in row]
        packed = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        xor_rows.append(packed + b"\0" * (-len(packed) % 4))
        bits = 0
        mask = bytearray()
        for i, c in enumerate(row):
            bits = (bits << 1) | (1 if c is None else 0)
            if i % 8 == 7:
                mask.append(bits)
                bits = 0
        and_rows.append(bytes(mask) + b"\0" * (-len(mask) % 4))
    return header + palette + b"".join(xor_rows) + b"".join(and_rows)


def write_ico(path, images):
    entries = [bmp_entry(pixels) for pixels in images]
    offset = 6 + 16 * len(images)
    directory = b""
    for pixels, data in zip(images, entries):
        size = len(pixels)
        side = size % 256  # 256 is written as 0
        directory += struct.pack("<BBBBHHII", side, side, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(entries))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    # Fewer samples a pixel where there are many pixels: the same picture, drawn in a tenable time.
    images = {size: render(size, 4 if size <= 64 else 2) for size in SIZES}
    for size, pixels in images.items():
        write_png(os.path.join(here, f"tablespin-{size}.png"), pixels)
    write_ico(os.path.join(here, "..", "tablespin.ico"), [images[32], images[16]])
    write_ico(os.path.join(here, "tablespin-all-sizes.ico"), [images[size] for size in reversed(SIZES)])


if __name__ == "__main__":
    main()
