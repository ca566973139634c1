#!/usr/bin/env python3
"""An independent reading of the content-key hash, the bank mix and the glyph and text-line keys,
written from their description alone. Prints one case per line for the key tests:
  hash <len> <seed hex> <data hex or -> <key hex>
  bank <bank hex> <mix hex>
  glyph <code hex> <size> <proportional> <key hex>
  text <words hex, comma-separated> <key hex>
"""
M = (1 << 64) - 1


def fold(a, b):
    p = (a & M) * (b & M)
    return ((p >> 64) ^ p) & M


def word(bs):
    return int.from_bytes(bs.ljust(8, b"\0"), "little")


def key(data, seed):
    n = len(data)
    s = (seed ^ n ^ 0x9E3779B97F4A7C15) & M
    o = 0
    while o + 16 <= n:
        s = fold(s ^ word(data[o:o + 8]) ^ 0xA0761D6478BD642F, word(data[o + 8:o + 16]) ^ 0xE7037ED1A0B428DB)
        o += 16
    tail = data[o:]
    t0 = word(tail[:8])
    t1 = word(tail[8:]) if len(tail) > 8 else 0
    return fold(s ^ t0 ^ 0x8EBC6AF09C88C6E3, n ^ t1 ^ 0x589965CC75374CC3)


def bank_mix(bank):
    return fold(bank + 0x51ED27, 0x9E3779B97F4A7C15) | 1


def glyph(code, size, prop):
    g = ((size + (0x80 if prop else 0)) << 24) | (code & 0xFFFFFF) | (0x6C79 << 32)
    return fold(g, 0xD6E8FEB86659FD93)


def text(words):
    h = 0x54584C4E45
    for w in words:
        h = fold(h ^ w, 0x9E3779B97F4A7C15)
    return h


for n in (0, 1, 8, 15, 16, 17, 32, 33, 100):
    data = bytes((i * 37 + 11) & 0xFF for i in range(n))
    for seed in (0, 1, (2 << 24) | (16 << 12) | 8, 0xFFFFFFFFFFFFFFFF):
        print("hash %d %x %s %x" % (n, seed, data.hex() or "-", key(data, seed)))
for b in (0, 0x1F, 0x7F0):
    print("bank %x %x" % (b, bank_mix(b)))
for code, size, prop in ((0x41, 8, 0), (0x41, 16, 0), (0x41, 16, 1), (0xE9, 8, 1), (0x1234567, 16, 0)):
    print("glyph %x %d %d %x" % (code, size, prop, glyph(code, size, prop)))
for words in ((3 | 10 << 8 | 24 << 16, 0x48, 0x69, 0x21), (0,)):
    print("text %s %x" % (",".join("%x" % w for w in words), text(words)))
