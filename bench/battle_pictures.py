#!/usr/bin/env python3
"""Writes six 64 x 64 one-colour PNG pictures, one fighter of each of six elements, for timing
whole battles from the command line: battle_pictures.py FOLDER."""
import os
import struct
import sys
import zlib

# name, colour: the sixteen sample pixels of a one-colour picture give its element directly.
FIGHTERS = [
    ("fire", (230, 30, 30)),
    ("water", (30, 60, 220)),
    ("wood", (40, 200, 60)),
    ("dark", (20, 20, 20)),
    ("wind", (250, 240, 248)),
    ("cold", (120, 100, 110)),
]
SIDE = 64


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(colour):
    row = b"\x00" + bytes(colour) * SIDE
    header = struct.pack(">IIBBBBB", SIDE, SIDE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * SIDE)) +
            chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for name, colour in FIGHTERS:
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as f:
            f.write(png(colour))
        print(path)


if __name__ == "__main__":
    main()
