// The intro player's raw frames: one uncompressed frame copied out of the stream ring into the
// picture, converted to the output depth; rows that cross the ring's end continue at its start.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

enum kind { FROM24_TO8, FROM24_TO15, FROM24_TO32, FROM15, FROM8 };

// The source pointer R8 one byte on, back to the ring start R10 at the ring end R11.
uint32_t next_byte(sh2_ctx *c) {
    const uint32_t v = rd8(c->r[8]);
    c->r[8] += 1;
    if (c->r[8] == c->r[11]) c->r[8] = c->r[10];
    return v;
}

}  // namespace

// R4 = the frame's first source byte, R5 = the output (0: nothing), R6 = the output stride, R7 = the
// source depth (low byte: 24, 15 or 8); on the stack the output depth, the height, the width, the
// ring's start and end. R0 = 0. R8 = the source, R9 = the output, R10/R11 = the ring, R12 = the row,
// R13 = the row skip.
SH2_ENTRY void demo_06065674(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06065674);
    {
        const uint32_t args = c->r[15] + 4 * demo::SAVES_06065674.n;
        if (c->r[5] == 0) goto out;
        const uint32_t depth = c->r[7] & 0xFFu, height = rd32(args + 4), width = rd32(args + 8);
        kind k;
        if (depth == 24) {
            const uint32_t to = rd32(args);
            k = to == 8 ? FROM24_TO8 : to == 15 ? FROM24_TO15 : FROM24_TO32;
        } else if (depth == 15) {
            k = FROM15;
        } else if (depth == 8) {
            k = FROM8;
        } else {
            goto out;
        }
        const uint32_t out_size = (k == FROM24_TO8 || k == FROM8) ? 1 : (k == FROM24_TO32 ? 4 : 2);
        const uint32_t row_bytes = (depth == 24 ? 3 : depth == 15 ? 2 : 1) * width;
        c->r[13] = out_size == 1   ? c->r[6] - width
                   : out_size == 2 ? (c->r[6] - 2 * width) & ~1u
                                   : (c->r[6] - 4 * width) & ~3u;
        c->r[8] = c->r[4];
        c->r[9] = c->r[5];
        c->r[10] = rd32(args + 12);
        c->r[11] = rd32(args + 16);
        for (c->r[12] = 0; c->r[12] < height; c->r[12] += 1) {
            const bool straight = c->r[8] + row_bytes < c->r[11];
            for (uint32_t x = 0; x < width; ++x) {
                uint32_t s0 = 0, s1 = 0, s2 = 0, v = 0;
                if (depth == 24) {
                    if (straight) {
                        s0 = rd8(c->r[8]);
                        s1 = rd8(c->r[8] + 1);
                        s2 = rd8(c->r[8] + 2);
                        c->r[8] += 3;
                    } else {
                        s0 = next_byte(c);
                        s1 = next_byte(c);
                        s2 = next_byte(c);
                    }
                } else if (depth == 15) {
                    v = rd16(c->r[8]);
                    c->r[8] += 2;
                    if (!straight && c->r[8] == c->r[11]) c->r[8] = c->r[10];
                } else {
                    v = straight ? rd8(c->r[8]++) : next_byte(c);
                }
                switch (k) {
                case FROM24_TO8: wr8(c->r[9], (2 * s1 + s2) >> 2); break;
                case FROM24_TO15:
                    wr16(c->r[9], 0x8000u | (s2 >> 3) << 10 | (s1 >> 3) << 5 | (s0 >> 3));
                    break;
                case FROM24_TO32: wr32(c->r[9], 0x80000000u | s2 << 16 | s1 << 8 | s0); break;
                case FROM15: wr16(c->r[9], v | 0x8000u); break;
                case FROM8: wr8(c->r[9], v); break;
                }
                c->r[9] += out_size;
            }
            c->r[9] += c->r[13];
        }
    }
out:
    c->r[0] = 0;
    pop_saves(c, demo::SAVES_06065674);
    RTS(c);
}
