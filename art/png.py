"""Writes a square white picture whose alpha a function gives, as an 8-bit RGBA PNG, with no
imaging library."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_white(path, size, alpha):
    """`alpha(x, y)` gives 0..255 for each texel, rows from the top."""
    rows = b"".join(
        b"\x00" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(size))
        for y in range(size))
    png = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)
