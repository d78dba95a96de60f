#!/usr/bin/env python3
"""Shows a screenshot as a player with a dichromacy sees it, to try a colour puzzle without
colour vision:

    python3 tools/simulate_dichromacy.py deuteranopia shot.png seen.png

The simulation is Machado, Oliveira and Fernandes (2009) at severity 1, on linear light, as
the colour check (tests/colour_check_test.cpp) sees the game (kit/colour_cues.py). Reads and writes 8-bit RGB
or RGBA PNG with the standard library alone."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kit.colour_cues import MATRICES  # noqa: E402


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG file" % path)
    pos, idat, head = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    w, h, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA PNG without interlacing can be read" % path)
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def write_png(path, w, h, bpp, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    head = struct.pack(">IIBBBBB", w, h, 8, 2 if bpp == 3 else 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def simulate(rows, bpp, matrix):
    linear = [((v / 255) / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4) for v in range(256)]
    steps = 4096
    gamma = [round(255 * (c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055))
             for c in (k / (steps - 1) for k in range(steps))]
    seen = {}
    for line in rows:
        for i in range(0, len(line), bpp):
            key = (line[i], line[i + 1], line[i + 2])
            out = seen.get(key)
            if out is None:
                lin = [linear[v] for v in key]
                out = tuple(gamma[round(min(1.0, max(0.0, sum(m * c for m, c in zip(row, lin)))) * (steps - 1))]
                            for row in matrix)
                seen[key] = out
            line[i:i + 3] = bytes(out)


def main(argv):
    if len(argv) != 3 or argv[0] not in MATRICES:
        print("usage: simulate_dichromacy.py protanopia|deuteranopia|tritanopia IN.png OUT.png", file=sys.stderr)
        return 2
    try:
        w, h, bpp, rows = read_png(argv[1])
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print("simulate_dichromacy: %s" % e, file=sys.stderr)
        return 1
    simulate(rows, bpp, MATRICES[argv[0]])
    write_png(argv[2], w, h, bpp, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
