"""Pixels of screenshots (8-bit RGB PNG, as the host writes them, or RGBA), read without any
imaging library."""

import struct
import zlib


def read_png(path):
    """(width, height, rows) of an 8-bit RGB or RGBA PNG, each row a bytes object of R, G, B
    triples (an alpha channel is left out)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body[:13])
            assert depth == 8 and colour in (2, 6) and interlace == 0, "an 8-bit RGB or RGBA picture"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    n = channels
    raw, stride, rows, prev = zlib.decompress(idat), width * n, [], bytearray(width * n)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line) if n == 3 else bytes(v for x in range(width) for v in line[x * 4:x * 4 + 3]))
        prev = line
    return width, height, rows


def pixel(path, x, y):
    """The (R, G, B) of one pixel."""
    _, _, rows = read_png(path)
    return tuple(rows[y][x * 3:x * 3 + 3])


def colour_value(rgb):
    """A Windows colour value (0x00BBGGRR) of an (R, G, B)."""
    return rgb[0] | rgb[1] << 8 | rgb[2] << 16
