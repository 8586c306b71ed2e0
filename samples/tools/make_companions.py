#!/usr/bin/env python3
"""Writes the binary companions of the sample group: the .frx and .ctx files that hold the properties
too big or too binary for the form text, and the till's resource file.

Run from anywhere: python3 samples/tools/make_companions.py
It prints the offset of every property; the form files refer to them as "File.frx":OFFSET.
The output is the same on every run, so the committed files can be checked with `git diff`.
"""

import os
import struct
import sys

SAMPLES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CODE_PAGE = "cp1252"

# The sixteen colours of a 4-bit bitmap, as blue, green, red, reserved.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
    (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
BLACK, DARK_YELLOW, GREY, GREEN, YELLOW, WHITE = 0, 3, 8, 10, 11, 15


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (b, g, r) in PALETTE)


def pack_4bit_rows(pixels, width):
    """Rows bottom-up, two pixels a byte, each row padded to four bytes."""
    out = bytearray()
    for row in reversed(pixels):
        packed = bytearray()
        for x in range(0, width, 2):
            packed.append((row[x] << 4) | (row[x + 1] if x + 1 < width else 0))
        while len(packed) % 4:
            packed.append(0)
        out += packed
    return bytes(out)


def coin_pixels(size=16):
    """A gold coin: the till's icon."""
    pixels = []
    centre = (size - 1) / 2
    for y in range(size):
        row = []
        for x in range(size):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if d <= 5.2 and 6 <= x <= 9 and y in (4, 11) or d <= 5.2 and x in (7, 8) and 3 <= y <= 12:
                row.append(DARK_YELLOW)
            elif d <= 6.2:
                row.append(YELLOW)
            elif d <= 7.4:
                row.append(DARK_YELLOW)
            else:
                row.append(BLACK)
        pixels.append(row)
    return pixels


def icon_file():
    """A .ico with one 16x16 4-bit image; outside the coin is transparent."""
    size = 16
    pixels = coin_pixels(size)
    xor = pack_4bit_rows(pixels, size)
    # The mask is one bit a pixel, rows bottom-up and padded to four bytes; a set bit shows the background.
    and_mask = bytearray()
    for row in reversed(pixels):
        bits = 0
        for x, colour in enumerate(row):
            if colour == BLACK:
                bits |= 1 << (31 - x)
        and_mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(and_mask), 0, 0, 16, 0)
    image = header + palette_bytes() + xor + bytes(and_mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    return directory + image


def bitmap_file():
    """A 16x15 4-bit .bmp for the toolbox: green digits on black, like the control itself."""
    width, height = 16, 15
    pixels = [[BLACK] * width for _ in range(height)]
    for x in range(2, 14):
        pixels[0][x] = pixels[height - 1][x] = GREY
    for y in range(height):
        pixels[y][0] = pixels[y][width - 1] = GREY
    # "8.8" in seven-segment strokes.
    for left in (2, 9):
        for x in range(left, left + 4):
            for y in (3, 7, 11):
                pixels[y][x] = GREEN
        for y in range(3, 12):
            pixels[y][left] = pixels[y][left + 3] = GREEN
    pixels[11][7] = GREEN
    rows = pack_4bit_rows(pixels, width)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    offset = 14 + len(info) + 64
    return struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset) + info + palette_bytes() + rows


def picture(image):
    """A picture property: the size of what follows, the "lt" tag, the image's size, the image file."""
    return struct.pack("<I", 8 + len(image)) + b"lt\0\0" + struct.pack("<I", len(image)) + image


def long_string(text):
    return struct.pack("<I", len(text.encode(CODE_PAGE))) + text.encode(CODE_PAGE)


def string_list(items):
    out = struct.pack("<H", len(items))
    if items:
        out += struct.pack("<H", 0)
        for item in items:
            data = item.encode(CODE_PAGE)
            out += struct.pack("<H", len(data)) + data
    return out


def property_pages(names):
    out = struct.pack("<I", len(names))
    for name in names:
        data = name.encode(CODE_PAGE) + b"\0"
        out += struct.pack("<H", len(data)) + data
    return out


def resource_entry(type_id, name_id, data, language=0x0409, flags=0x1030):
    """One entry of a 32-bit resource file: numeric type and name, data padded to four bytes."""
    header = struct.pack("<IIHHHHIHHII", len(data), 32, 0xFFFF, type_id, 0xFFFF, name_id, 0, flags, language, 0, 0)
    padding = b"\0" * (-len(data) % 4)
    return header + data + padding


def string_table(strings):
    """RT_STRING blocks of sixteen strings each, block n holding ids 16(n-1) to 16n-1."""
    blocks = {}
    for string_id, text in strings.items():
        blocks.setdefault(string_id // 16 + 1, [""] * 16)[string_id % 16] = text
    out = b""
    for block_id in sorted(blocks):
        data = b"".join(struct.pack("<H", len(text)) + text.encode("utf-16-le") for text in blocks[block_id])
        out += resource_entry(6, block_id, data)
    return out


def resource_file(strings):
    # A resource file starts with an empty entry that marks it as 32-bit.
    return resource_entry(0, 0, b"", language=0, flags=0) + string_table(strings)


def write(relative, parts):
    """Writes the properties one after another and prints where each one starts."""
    path = os.path.join(SAMPLES, relative)
    blob = b""
    for name, data in parts:
        print(f"{relative}:{len(blob):04X}  {name}")
        blob += data
    with open(path, "wb") as f:
        f.write(blob)


def main():
    write("till/frmMain.frx", [("frmMain.Icon", picture(icon_file()))])
    write("till/frmStock.frx", [
        ("cboUnit.ItemData", string_list(["1", "2", "3", "4"])),
        ("cboUnit.List", string_list(["Piece", "kg", "Litre", "Pack"])),
    ])
    write("till/frmAbout.frx", [
        ("lblLicence.Caption", long_string(
            "This copy of Corner Shop Till is licensed to one shop and any number of tills in it. "
            "Prices, receipts and the day report are yours; the program stays ours. Questions? Ask René.")),
    ])
    write("kit/ctlAmount.ctx", [
        ("UserControl.PropertyPages", property_pages(["ppgAmount"])),
        ("UserControl.ToolboxBitmap", picture(bitmap_file())),
    ])
    with open(os.path.join(SAMPLES, "till/Till.res"), "wb") as f:
        f.write(resource_file({
            101: "Corner Shop Till",
            102: "Thank you, please come again",
            103: "Till closed: no sales today",
        }))
    print("till/Till.res  strings 101-103")
    return 0


if __name__ == "__main__":
    sys.exit(main())
