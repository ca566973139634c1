// The intro decoder's codebooks and frame set-up: the clamp tables of the YUV conversion, the two
// codebook loaders (32-bit and 15-bit pixels), the two colour keys over codebook slots, and the frame
// set-up that walks a frame's strips and chunks into one job record per strip and hands the list to
// a runner. Every table is read from guest RAM at each use.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace demo;

// The clamped 8-bit value of v (-256..511) and the clamped 5-bit value of v / 8 (v in -256..509).
uint32_t clamp8(uint32_t v) {
    return rd32(CLAMP8_ZERO + 4 * v);
}
uint32_t clamp5(uint32_t v) {
    return rd32(CLAMP5_ZERO + (shar(v, 1) & ~3u));
}

// A chunk header as two 16-bit words (chunks start at even addresses): the id, then a 24-bit size.
uint32_t chunk_size(uint32_t a) {
    return (rd16(a) & 0xFFu) << 16 | rd16(a + 2);
}

// One codebook entry at in (Y0..Y3, U, V) into four 32-bit pixels at out: V and U first.
void entry32(uint32_t in, uint32_t out) {
    const uint32_t v2 = rds8(in + 5) * 2, u = rds8(in + 4), u2 = u * 2, g = shar(v2 + u, 1);
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t y = rd8(in + k);
        wr32(out + 4 * k, 0x80000000u | clamp8(y + u2) << 16 | clamp8(y - g) << 8 | clamp8(y + v2));
    }
}
// The same entry into four 15-bit pixels.
void entry16(uint32_t in, uint32_t out) {
    const uint32_t v2 = rds8(in + 5) * 2, u = rds8(in + 4), u2 = u * 2, g = shar(u + v2, 1);
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t y = rd8(in + k);
        wr16(out + 2 * k, 0x8000u | clamp5(y + u2) << 10 | clamp5(y - g) << 5 | clamp5(y + v2));
    }
}

// A codebook chunk at R4 into the codebook at R5 (slots of `slot` bytes); the end of the last slot
// processed goes to the word at R6. A loader never goes past the codebook's 256 slots, whatever the
// chunk's size or flags say.
void load_codebook(sh2_ctx *c, uint32_t slot, void (*entry)(uint32_t, uint32_t), bool wide_bounds) {
    const uint32_t start = c->r[4], size = chunk_size(start), id = rd8(start);
    const uint32_t limit = c->r[5] + CODEBOOK_SLOTS * slot;
    uint32_t in = start + 4, out = c->r[5];
    // The 32-bit loader walks a partial chunk while its input is not past the chunk's end; the 15-bit
    // one stops where a whole entry no longer fits, as for full chunks.
    const uint32_t last = start + size - 6;
    if (id == 0x20 || id == 0x22) {
        while (in <= last && out < limit) {
            entry(in, out);
            in += 6;
            out += slot;
        }
    } else {
        const uint32_t end = wide_bounds ? start + size : last;
        uint32_t flags = 0, left = 0;
        while (in <= end && out < limit) {
            if (left == 0) {
                // Read byte by byte: a flag word lies wherever the entries before it end.
                flags = rd8(in) << 24 | rd8(in + 1) << 16 | rd8(in + 2) << 8 | rd8(in + 3);
                in += 4;
                left = 32;
            }
            if (flags & 0x80000000u) {
                entry(in, out);
                in += 6;
            }
            out += slot;
            flags <<= 1;
            --left;
        }
    }
    wr32(c->r[6], out);
}

uint32_t distance(uint32_t a, uint32_t b) {
    return (int32_t)(a - b) < 0 ? b - a : a - b;
}

// The frame set-up's scan of one frame; R14 = the frame, R13 = the output, R12 = the stride, R11 =
// the stack arguments. R0 = 0, or 1026 when a strip is missing, the strip count is outside 1..3 (the
// job list holds three) or a chunk is shorter than its header (its walk would never end). R4 = the
// strip count for the runner.
uint32_t frame_jobs(sh2_ctx *c) {
    const uint32_t frame = c->r[14], stride = c->r[12];
    const uint32_t wide = rd32(c->r[11]) == 24, base = rd32(c->r[11] + 4);
    const uint32_t key = rd32(c->r[11] + 12), tolerance = rd32(c->r[11] + 16);
    const uint32_t loader = wide ? F_0606473E : F_06065BD4, keyer = wide ? F_060649B2 : F_06064A5A;
    const uint32_t intra = wide ? F_06064B22 : F_06065E68, inter = wide ? F_06064CFE : F_06065A80;
    const uint32_t book = wide ? 4096u : 2048u, area = 2 * book;
    const uint32_t flags = rd8(frame), frame_end = frame + chunk_size(frame);
    const uint32_t strips = rd16(frame + 8);
    c->r[4] = strips;
    if (strips == 0 || strips > JOB_RECORDS) return 1026;
    uint32_t pos = frame + 12, out = 0;
    for (uint32_t s = 0; s < strips; ++s) {
        for (;;) {
            const uint32_t id = rd8(pos);
            if (id == 0x10 || id == 0x11) break;
            const uint32_t size = chunk_size(pos);
            if (size < 4) return 1026;
            pos += size;
            if (pos >= frame_end) return 1026;
        }
        const uint32_t top = rds16(pos + 4), left = rds16(pos + 6);
        const uint32_t width = rds16(pos + 10) - left, height = rds16(pos + 8) - top;
        if (out == 0) {
            c->macl = stride * top;
            out = c->r[13] + c->macl + 2 * left;
        } else {
            c->macl = stride * height;
            out += c->macl;
        }
        const uint32_t a = s == 0 ? base : base + area, b = a + book;
        if (s > 0 && flags == 0) {
            const uint32_t copy = COPY_ENTRIES + 16 * s;
            wr32(copy, 1);
            wr32(copy + 4, base + area);
            wr32(copy + 8, base);
            wr32(copy + 12, area);
        }
        const uint32_t strip_end = pos + chunk_size(pos), job = JOB_LIST + JOB_SIZE * s;
        pos += 12;
        while (pos < strip_end) {
            const uint32_t id = rd8(pos), size = chunk_size(pos);
            if (size < 4) return 1026;
            if (id == 0x20 || id == 0x21 || id == 0x22 || id == 0x23) {
                const uint32_t load = id <= 0x21 ? 0 : 20, keyed = id <= 0x21 ? 40 : 64;
                const uint32_t to = id <= 0x21 ? a : b;
                wr32(job + load, 1);
                wr32(job + load + 4, loader);
                wr32(job + load + 8, pos);
                wr32(job + load + 12, to);
                wr32(job + load + 16, CODEBOOK_END);
                if (key & 0x80000000u) {
                    wr32(job + keyed, 1);
                    wr32(job + keyed + 4, keyer);
                    wr32(job + keyed + 8, key);
                    wr32(job + keyed + 12, tolerance);
                    wr32(job + keyed + 16, to);
                    wr32(job + keyed + 20, CODEBOOK_END);
                }
            } else if (id == 0x30 || id == 0x31 || id == 0x32) {
                wr32(job + 88, 1);
                wr32(job + 92, id == 0x31 ? inter : intra);
                wr32(job + 96, out);
                wr32(job + 100, stride);
                wr32(job + 104, width);
                wr32(job + 108, height);
                wr32(job + 112, pos + 4);
                wr32(job + 116, a);
                wr32(job + 120, b);
                wr32(job + 124, id == 0x30);
            }
            pos += size;
        }
    }
    return 0;
}

}  // namespace

// Both clamp tables, two values of i a round.
SH2_ENTRY void demo_060646B4(sh2_ctx *c) {
    for (uint32_t i = 0; i < 32; ++i) {
        wr32(CLAMP5 + 4 * i, 0);
        wr32(CLAMP5 + 4 * (32 + i), i);
        wr32(CLAMP5 + 4 * (64 + i), 31);
    }
    for (uint32_t i = 0; i < 256; ++i) {
        wr32(CLAMP8 + 4 * i, 0);
        wr32(CLAMP8 + 4 * (256 + i), i);
        wr32(CLAMP8 + 4 * (512 + i), 255);
    }
    RTS(c);
}

// Codebook loaders: R4 = the chunk, R5 = slot 0, R6 = the end word.
SH2_ENTRY void demo_0606473E(sh2_ctx *c) {
    load_codebook(c, 16, entry32, true);
    RTS(c);
}
SH2_ENTRY void demo_06065BD4(sh2_ctx *c) {
    load_codebook(c, 8, entry16, false);
    RTS(c);
}

// Clears the pending words of the three job records and both copy entries.
SH2_ENTRY void demo_06064F0A(sh2_ctx *c) {
    static const uint32_t pending[5] = {0, 20, 40, 64, 88};
    for (uint32_t s = 0; s < JOB_RECORDS; ++s)
        for (uint32_t off : pending) wr32(JOB_LIST + JOB_SIZE * s + off, 0);
    wr32(COPY_ENTRIES + 16, 0);
    wr32(COPY_ENTRIES + 32, 0);
    RTS(c);
}

// Colour keys: R4 = the key word, R5 = the tolerance (signed), R6 = the first pixel, R7 = the word
// holding the end. A pixel close enough loses bit 31 (32-bit) or becomes 0 (15-bit).
SH2_ENTRY void demo_060649B2(sh2_ctx *c) {
    const uint32_t kb = c->r[4] >> 16 & 255, kg = c->r[4] >> 8 & 255, kr = c->r[4] & 255;
    const uint32_t end = rd32(c->r[7]);
    for (uint32_t p = c->r[6]; p < end; p += 4) {
        const uint32_t v = rd32(p);
        const uint32_t d = distance(kb, v >> 16 & 255) + distance(kg, v >> 8 & 255) + distance(kr, v & 255);
        if ((int32_t)d <= (int32_t)c->r[5]) wr32(p, v & 0x7FFFFFFFu);
    }
    RTS(c);
}
SH2_ENTRY void demo_06064A5A(sh2_ctx *c) {
    const uint32_t kb = c->r[4] >> 19 & 31, kg = c->r[4] >> 11 & 31, kr = c->r[4] >> 3 & 31;
    const uint32_t end = rd32(c->r[7]);
    for (uint32_t p = c->r[6]; p < end; p += 2) {
        const uint32_t v = rd16(p);
        const uint32_t d = distance(kb, v >> 10 & 31) + distance(kg, v >> 5 & 31) + distance(kr, v & 31);
        if ((int32_t)d <= (int32_t)c->r[5]) wr16(p, 0);
    }
    RTS(c);
}

// Frame set-up: R4 = the frame, R5 = the output (0: nothing), R6 = the stride; on the stack the
// depth selector, the codebook store, an unused word, the key word and the key tolerance. R0 = 0,
// 1025 for frame flags above 1, 1026 for a missing strip or a frame it cannot walk.
SH2_ENTRY void demo_060652DA(sh2_ctx *c) {
    push_saves(c, SAVES_060652DA);
    if (c->r[5] == 0) {
        c->r[0] = 0;
        goto out;
    }
    if (rd8(c->r[4]) > 1) {
        c->r[0] = 1025;
        goto out;
    }
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[15] + 4 * SAVES_060652DA.n;
    GCALL(c, F_06064F0A, 0x060652FEu);
    c->r[0] = frame_jobs(c);
    if (c->r[0] != 0) goto out;
    if (rd32(DECODE_MODE) == 3) {
        GCALL(c, F_0606527A, 0x06065452u);
    } else {
        GCALL(c, F_0606504C, 0x0606545Cu);
    }
    c->r[0] = 0;
out:
    pop_saves(c, SAVES_060652DA);
    RTS(c);
}
