// The intro decoder's vector decoders: one strip of 4 x 4 blocks drawn from its vector chunk and its
// two codebooks, into 32-bit or 15-bit pixels. R4 = the strip's top-left pixel, R5 = the stride in
// bytes, R6 = the width, R7 = the height; on the stack the vector payload, codebook A, codebook B and
// (intra only) whether flag words are present.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

// The running state of one strip: the payload pointer, the flag supply, the four row pointers.
struct strip_walk {
    uint32_t in, flags, left;
    uint32_t row[4];
    uint32_t book_a, book_b;
    uint32_t px;  // bytes per pixel: 4 or 2

    uint32_t byte() { return rd8(in++); }
    // The next flag, a new flag word (read byte by byte) first when none is left.
    bool flag() {
        if (left == 0) {
            flags = byte() << 24;
            flags |= byte() << 16;
            flags |= byte() << 8;
            flags |= byte();
            left = 32;
        }
        const bool f = flags & 0x80000000u;
        flags <<= 1;
        --left;
        return f;
    }
    // Two pixels of a slot (one longword for 15-bit pixels, two for 32-bit ones) to a row at x.
    void pair(uint32_t to, uint32_t from) {
        if (px == 4) {
            wr32(to, rd32(from));
            wr32(to + 4, rd32(from + 4));
        } else {
            wr32(to, rd32(from));
        }
    }
    // One colour of a slot to both pixels of a quarter row.
    void twice(uint32_t to, uint32_t from) {
        if (px == 4) {
            const uint32_t v = rd32(from);
            wr32(to, v);
            wr32(to + 4, v);
        } else {
            const uint32_t v = rd16(from);
            wr32(to, v << 16 | v);
        }
    }
    // Codebook A: four index bytes, a slot per quarter (top-left, top-right, bottom-left,
    // bottom-right), the slot's top pixels on the quarter's first row and its bottom pixels below.
    void block_a() {
        const uint32_t slot = 4 * px, half = 2 * px;
        for (uint32_t q = 0; q < 4; ++q) {
            const uint32_t s = book_a + slot * byte();
            const uint32_t r = q < 2 ? 0 : 2, x = (q & 1) ? half : 0;
            pair(row[r] + x, s);
            pair(row[r + 1] + x, s + half);
        }
    }
    // Codebook B: one index byte; its four colours fill the four quarters.
    void block_b() {
        const uint32_t s = book_b + 4 * px * byte(), half = 2 * px;
        for (uint32_t q = 0; q < 4; ++q) {
            const uint32_t r = q < 2 ? 0 : 2, x = (q & 1) ? half : 0;
            twice(row[r] + x, s + px * q);
            twice(row[r + 1] + x, s + px * q);
        }
    }
    void next_block() {
        for (uint32_t &p : row) p += 4 * px;
    }
};

strip_walk start(sh2_ctx *c, uint32_t px) {
    strip_walk w{};
    const uint32_t sp = c->r[15];
    w.in = rd32(sp);
    w.book_a = rd32(sp + 4);
    w.book_b = rd32(sp + 8);
    for (uint32_t k = 0; k < 4; ++k) w.row[k] = c->r[4] + k * c->r[5];
    w.px = px;
    return w;
}

// The row advance after a block row: four rows down, less the width the blocks moved over.
uint32_t row_step(sh2_ctx *c, uint32_t px) {
    return px == 4 ? 4 * (c->r[5] - c->r[6]) : 4 * (c->r[5] - (c->r[6] >> 1));
}

void intra(sh2_ctx *c, uint32_t px) {
    strip_walk w = start(c, px);
    const bool with_flags = rd32(c->r[15] + 12) != 0;
    const int32_t rows = (int32_t)c->r[7] >> 2, blocks = (int32_t)c->r[6] >> 2;
    const uint32_t step = row_step(c, px);
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < blocks; ++x) {
            if (with_flags && w.flag())
                w.block_a();
            else
                w.block_b();
            w.next_block();
        }
        for (uint32_t &p : w.row) p += step;
    }
}

void inter(sh2_ctx *c, uint32_t px) {
    strip_walk w = start(c, px);
    const int32_t rows = (int32_t)c->r[7] >> 2, blocks = (int32_t)c->r[6] >> 2;
    const uint32_t step = row_step(c, px);
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < blocks; ++x) {
            if (w.flag()) {
                if (w.flag())
                    w.block_a();
                else
                    w.block_b();
            }
            w.next_block();
        }
        for (uint32_t &p : w.row) p += step;
    }
}

}  // namespace

SH2_ENTRY void demo_06064B22(sh2_ctx *c) {
    intra(c, 4);
    RTS(c);
}
SH2_ENTRY void demo_06064CFE(sh2_ctx *c) {
    inter(c, 4);
    RTS(c);
}
SH2_ENTRY void demo_06065E68(sh2_ctx *c) {
    intra(c, 2);
    RTS(c);
}
SH2_ENTRY void demo_06065A80(sh2_ctx *c) {
    inter(c, 2);
    RTS(c);
}
