#!/usr/bin/env python3
# Draws the launcher's window icon (128 x 128) and side-bar picture (640 x 538), PNG with alpha:
# draw_launcher_art.py ICON.png LOGO.png
import math
import struct
import sys
import zlib


def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))

    def chunk(kind, body):
        c = struct.pack('>I', len(body)) + kind + body
        return c + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(bytes(rows), 9)))
        f.write(chunk(b'IEND', b''))


def clamp(v):
    return max(0, min(255, int(v)))


def icon(x, y):
    # An ember: a round disc with a warm radial gradient and a soft edge.
    cx, cy, r = 63.5, 63.5, 60.0
    d = math.hypot(x - cx, y - cy)
    a = clamp((r - d) * 255 / 2.0)
    t = d / r
    return (clamp(255 - 40 * t), clamp(180 - 130 * t), clamp(60 - 50 * t), a)


def logo(x, y):
    # A hill line against a glowing sky, fading out at the edges.
    w, h = 640, 538
    fx, fy = x / w, y / h
    hill = 0.62 + 0.08 * math.sin(fx * 6.0) + 0.04 * math.sin(fx * 17.0)
    edge = min(fx, 1 - fx, fy, 1 - fy) * 8
    a = clamp(255 * min(1.0, edge))
    if fy > hill:
        return (clamp(40 + 20 * fx), clamp(14 + 6 * fx), 10, a)
    glow = max(0.0, 1 - math.hypot(fx - 0.5, fy - 0.45) * 1.6)
    return (clamp(60 + 190 * glow), clamp(24 + 120 * glow * glow), clamp(16 + 30 * glow), a)


png(sys.argv[1], 128, 128, icon)
png(sys.argv[2], 640, 538, logo)
