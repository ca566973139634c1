#!/usr/bin/env python3
"""Reads an indexed PNG of the texture dump with nothing but zlib and writes it again as an RGBA PNG
in which colour index k takes the colour given for it (0xRRGGBB, "index=colour" arguments); other
indices keep their palette colour, index 0 stays transparent.
    recolour.py IN OUT 1=ff8000 ..."""
import struct
import sys
import zlib

src, dst = sys.argv[1], sys.argv[2]
new = {int(a.split("=")[0]): int(a.split("=")[1], 16) for a in sys.argv[3:]}
data = open(src, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "signature"
at, chunks = 8, {}
while at < len(data):
    n = int.from_bytes(data[at:at + 4], "big")
    kind = data[at + 4:at + 8].decode()
    chunks.setdefault(kind, b"")
    chunks[kind] += data[at + 8:at + 8 + n]
    at += 12 + n
w, h = struct.unpack(">II", chunks["IHDR"][:8])
assert chunks["IHDR"][8:10] == bytes([8, 3]), "8-bit indexed"
pal = chunks["PLTE"]
raw = zlib.decompress(chunks["IDAT"])
rows = b""
for y in range(h):
    row = raw[y * (w + 1):(y + 1) * (w + 1)]
    assert row[0] == 0, "filter 0"
    out = bytearray([0])
    for k in row[1:]:
        if k == 0:
            out += bytes(4)
            continue
        c = new.get(k, pal[3 * k] << 16 | pal[3 * k + 1] << 8 | pal[3 * k + 2])
        out += bytes([c >> 16, (c >> 8) & 255, c & 255, 255])
    rows += bytes(out)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(dst, "wb").write(png)
