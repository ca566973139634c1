#!/usr/bin/env python3
"""Reads an indexed PNG with nothing but zlib: checks the signature, every chunk's CRC-32, the header,
the palette and its transparency, and prints the rows as hex, one line each, after a summary line."""
import sys
import zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "signature"
at, chunks = 8, []
while at < len(data):
    n = int.from_bytes(data[at:at + 4], "big")
    kind = data[at + 4:at + 8]
    body = data[at + 8:at + 8 + n]
    crc = int.from_bytes(data[at + 8 + n:at + 12 + n], "big")
    assert zlib.crc32(kind + body) & 0xFFFFFFFF == crc, "CRC of %s" % kind
    chunks.append((kind.decode(), body))
    at += 12 + n
assert [c[0] for c in chunks] == ["IHDR", "PLTE", "tRNS", "IDAT", "IEND"], [c[0] for c in chunks]
ihdr = chunks[0][1]
w, h = int.from_bytes(ihdr[0:4], "big"), int.from_bytes(ihdr[4:8], "big")
assert ihdr[8:] == bytes([8, 3, 0, 0, 0]), "depth 8, colour type 3"
assert chunks[2][1] == b"\x00", "index 0 transparent, the rest opaque"
raw = zlib.decompress(chunks[3][1])
assert len(raw) == h * (w + 1)
print("%d %d %s" % (w, h, chunks[1][1].hex()))
for y in range(h):
    row = raw[y * (w + 1):(y + 1) * (w + 1)]
    assert row[0] == 0, "filter 0"
    print(row[1:].hex())
