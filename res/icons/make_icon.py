#!/usr/bin/env python3
"""Draws the Tablespin icon (a checked lunch tablecloth with a spinner arrow) and writes, from the
one picture:
- tablespin-SIZE.png at each size of SIZES (the desktop's icons on Linux) and
  tablespin-all-sizes.ico (the Linux program's window icon: every size, largest first), in the
  16-colour Windows palette, each pixel the colour most of its samples have (4 bits a pixel in
  the .ico, which the Qt binding reads itself);
- ../tablespin.ico, the Windows program's icon resource, in full colour at each size of
  WINDOWS_SIZES: every pixel the average of its samples, its edges partly transparent, 32 bits a
  pixel with an alpha channel, the 256-pixel picture stored as PNG as Windows Vista and later
  read it (Explorer's large views), the others as bitmaps with a mask.
Pure Python; run it again after changing the picture."""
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
# What Windows asks for at 100, 125, 150 and 200 % scale: the small icon (16, 20, 24, 32), the
# large one (32, 40, 48, 64), and Explorer's big views (256).
WINDOWS_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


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


def render_full_colour(size, oversample):
    """Rows of (r, g, b, a): each pixel the average of oversample^2 samples, transparent ones
    counting towards its alpha only."""
    ring = max(0.055, 1.3 / size)
    samples = oversample * oversample
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            red = green = blue = opaque = 0
            for sy in range(oversample):
                for sx in range(oversample):
                    c = sample((px + (sx + 0.5) / oversample) / size, (py + (sy + 0.5) / oversample) / size, ring)
                    if c is not None:
                        r, g, b = PALETTE[c]
                        red, green, blue, opaque = red + r, green + g, blue + b, opaque + 1
            if opaque == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(red / opaque), round(green / opaque), round(blue / opaque), round(255 * opaque / samples)))
        pixels.append(row)
    return pixels


def palette_rgba(pixels):
    return [[(0, 0, 0, 0) if c is None else PALETTE[c] + (255,) for c in row] for row in pixels]


def png_bytes(rgba_rows):
    size = len(rgba_rows)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rgba_rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    return png + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_png(path, pixels):
    with open(path, "wb") as out:
        out.write(png_bytes(palette_rgba(pixels)))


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


def bgra_entry(rgba_rows):
    """A 32-bit DIB (alpha in its fourth byte) with the AND mask that older readers use."""
    size = len(rgba_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rgba_rows) for r, g, b, a in row)
    mask = b""
    for row in reversed(rgba_rows):
        bits = "".join("1" if a == 0 else "0" for _, _, _, a in row).ljust(-(-size // 32) * 32, "0")
        mask += bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    return header + colour + mask


def write_ico_entries(path, entries):
    """entries: (size, colour count, bits a pixel, data) for each picture of the file."""
    offset = 6 + 16 * len(entries)
    directory = b""
    for size, colours, bits, data in entries:
        side = size % 256  # 256 is written as 0
        directory += struct.pack("<BBBBHHII", side, side, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(entries)) + directory + b"".join(e[3] for e in entries))


def write_ico(path, images):
    write_ico_entries(path, [(len(pixels), 16, 4, bmp_entry(pixels)) for pixels in images])


def write_full_colour_ico(path, sizes):
    entries = []
    for size in sizes:
        rows = render_full_colour(size, 4)
        data = png_bytes(rows) if size >= 256 else bgra_entry(rows)
        entries.append((size, 0, 32, data))
    write_ico_entries(path, entries)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    # Fewer samples a pixel where there are many pixels: the same picture, drawn in a tenable time.
    images = {size: render(size, 4 if size <= 64 else 2) for size in SIZES}
    for size, pixels in images.items():
        write_png(os.path.join(here, f"tablespin-{size}.png"), pixels)
    write_full_colour_ico(os.path.join(here, "..", "tablespin.ico"), WINDOWS_SIZES)
    write_ico(os.path.join(here, "tablespin-all-sizes.ico"), [images[size] for size in reversed(SIZES)])


if __name__ == "__main__":
    main()
