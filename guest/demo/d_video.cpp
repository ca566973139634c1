// The video chunk stage: a video chunk decoded from the stream ring into the picture buffer unless a
// frame waits, with the drop of a late frame when the next chunk is a loaded key frame; and the drop
// test. R13 = the handle, R14 = C, R12 = S, R11 = the header, R10 = the chunk size, R9 = its time
// stamp (bit 31 cleared), R8 = its chunk entry; locals [R15] the movie time, +4 the ring position,
// +8 the duration, +12 the clock's second output, +16 the key flag.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// One call handles the chunk indexed by C+12: it either returns -1 in R0, leaving that chunk for a
// later call, or decodes one picture, publishes it in C+28 to C+40 and returns 0. The shared state
// is the control record at C, above all the waiting flag C+32, the loaded position C+84 and the
// chunk index. The order is locate, check that the chunk is loaded, read the clock, perhaps drop,
// decode, publish, release. The drop test changes no record; the stage does the skipping when it
// gets 1.
constexpr uint32_t LOCALS = 20;
uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
void count(sh2_ctx *c, uint32_t off) {
    set_cw(c, off, cw(c, off) + 1);
}
// Offsets count from the current R15, so they shift by 20 while five argument words are pushed.
uint32_t K(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}

// The chunk at C+12: R8 = its entry, its fields into R9, R10 and the locals, and its ring position
// (R1 = the difference to the ring's file offset when the remainder path 06062F68 runs).
#define LOCATE(c, ret1, ret2)                                                                                \
    do {                                                                                                     \
        (c)->r[8] = (c)->r[11] + 64 + 16 * cw((c), 12);                                                      \
        (c)->r[10] = rd32((c)->r[8] + 4);                                                                    \
        (c)->r[9] = rd32((c)->r[8] + 8) & 0x7FFFFFFFu;                                                       \
        wr32((c)->r[15] + 16, (rd32((c)->r[8] + 8) >> 31) ^ 1u);                                             \
        wr32((c)->r[15] + 8, rd32((c)->r[8] + 12));                                                          \
        (c)->r[1] = cw((c), 20) + rd32((c)->r[8]) - cw((c), 108);                                            \
        if (cw((c), 20) + rd32((c)->r[8]) < cw((c), 112)) {                                                  \
            wr32((c)->r[15] + 4, cw((c), 100) + (c)->r[1]);                                                  \
        } else if ((int32_t)(c)->r[1] >= 0) {                                                                \
            (c)->r[0] = cw((c), 112);                                                                        \
            GCALL((c), k0::F_0601B86C, (ret1));                                                              \
            wr32((c)->r[15] + 4, cw((c), 100) + (c)->r[0]);                                                  \
        } else {                                                                                             \
            (c)->r[1] = 0u - (c)->r[1];                                                                      \
            (c)->r[0] = cw((c), 112);                                                                        \
            GCALL((c), k0::F_0601B86C, (ret2));                                                              \
            wr32((c)->r[15] + 4, cw((c), 100) - (c)->r[0]);                                                  \
        }                                                                                                    \
    } while (0)

// With at_remainder set, the prologue is skipped: R8 to R14, the saved registers and the 20 bytes
// of locals must already be in place, and R1 must hold a non-negative difference, because the
// result is added to C+100. The shared epilogue then removes that same frame.
void video_stage(sh2_ctx *c, bool at_remainder) {
    if (at_remainder) goto remainder;
    push_saves(c, demo::SAVES_06062ECE);
    c->r[15] -= LOCALS;
    c->r[13] = c->r[4];
    c->r[12] = rd32(c->r[13]);
    c->r[14] = c->r[12] + demo::CONTROL;
    c->r[11] = rd32(c->r[12] + demo::HEADER_PTR);
    if (cw(c, 184) != 0 || cw(c, 8) == 1) {
        count(c, 296);
        goto again;
    }
    // A decoded picture has not been taken yet, and decoding now would replace it. The refusal is
    // counted only while C+4 is 4.
    if (cw(c, 32) != 0) {
        if (cw(c, 4) == 4) count(c, 296);
        goto again;
    }
    // For an entry word of 0x80000258 this gives time stamp 600 and key flag 0, as the flag is bit
    // 31 inverted. A difference of 0x61000 with a ring size of 0x60000 lands 0x1000 past C+100.
    LOCATE(c, 0x06062F7Au, 0x06062F96u);
    goto located;
remainder:
    c->r[0] = cw(c, 112);
    GCALL(c, k0::F_0601B86C, 0x06062F6Eu);
    wr32(c->r[15] + 4, cw(c, 100) + c->r[0]);
located:
    // The whole chunk must be loaded: with C+20 = 0x1000, an entry offset of 0x800 and a size of
    // 0x400, C+84 must reach 0x1C00.
    if (cw(c, 84) < cw(c, 20) + rd32(c->r[8]) + c->r[10]) {
        if (cw(c, 4) == 4) count(c, 300);
        goto again;
    }
    c->r[4] = c->r[13];
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 12;
    GCALL(c, demo::F_060636E8, 0x06062FCAu);
    if (cw(c, 60) != 0) {
        // While C+60 is set, a chunk whose time lies ahead of the clock is left for a later call.
        if ((int32_t)c->r[9] > (int32_t)K(c, 0)) {
            count(c, 296);
            goto again;
        }
        // The chunk at time 0 also waits for the preload amount S+12, capped at the movie's end as
        // taken from its last chunk entry. With a preload of 0x40000 and a movie of 0x30000 bytes
        // the limit is 0x30000; without the cap such a movie would wait for data that does not
        // exist.
        if (c->r[9] == 0) {
            const uint32_t e = c->r[11] + 64 + 16 * (rd32(c->r[11] + 60) - 1);
            const uint32_t total = rd32(c->r[11] + 4) + rd32(e) + rd32(e + 4);
            const uint32_t limit = rd32(c->r[12] + 12) < total ? rd32(c->r[12] + 12) : total;
            if (cw(c, 84) < limit) goto again;
        }
    }
    // Late means that the display time has wholly passed: time 600 with duration 20 is late at
    // 621, not at 620.
    if ((int32_t)(c->r[9] + K(c, 8)) < (int32_t)K(c, 0)) {
        c->r[4] = c->r[13];
        GCALL(c, demo::F_06062E48, 0x0606302Au);
        if (c->r[0] != 0) {
            // The skipped chunk's bytes are released with the old R10, so this must come before
            // LOCATE loads the next chunk's size. At most one chunk is dropped per call, and the
            // drop test has already required its successor to be loaded.
            c->r[4] = c->r[13];
            c->r[5] = c->r[10];
            GCALL(c, demo::F_06061C82, 0x06063036u);
            count(c, 284);
            count(c, 16);
            count(c, 12);
            LOCATE(c, 0x06063070u, 0x0606308Cu);
            if (rd32(demo::TRACE_ON) != 0) {
                c->r[4] = 0x4C6F7346u;
                GCALL(c, demo::F_06064568, 0x060630A0u);
                // Both counters were advanced above, hence the - 1: C+16 = 5 and a frame count of
                // 0x12345 give 0x00042345.
                c->r[4] = ((cw(c, 16) - 1) << 16) | (rd32(demo::FRAME_COUNT) & 0xFFFFu);
                GCALL(c, demo::F_06064568, 0x060630B2u);
                c->r[4] = cw(c, 284);
                GCALL(c, demo::F_06064568, 0x060630BAu);
                c->r[4] = cw(c, 12) - 1;
                GCALL(c, demo::F_06064568, 0x060630C4u);
            }
        }
    }
    if (rd32(c->r[11] + 24) == demo::RAW_VIDEO) {
        // Five argument words go on the stack, so the ring position at local +4 is now read at 20
        // + 4. The chunk is not made contiguous on this path; the copier gets C+100 and C+104
        // instead.
        c->r[15] -= 20;
        wr32(c->r[15], cw(c, 52));
        wr32(c->r[15] + 4, rd32(c->r[11] + 28));
        wr32(c->r[15] + 8, rd32(c->r[11] + 32));
        wr32(c->r[15] + 12, cw(c, 100));
        wr32(c->r[15] + 16, cw(c, 104));
        c->r[4] = K(c, 20 + 4);
        c->r[5] = rd32(c->r[12] + 16);
        c->r[6] = rd32(c->r[12] + 20);
        c->r[7] = rds8(c->r[11] + 36);
        GCALL(c, demo::F_06065674, 0x060630F6u);
        c->r[15] += 20;
    } else {
        // The compressed chunk is made contiguous before the decoder is given its ring position.
        c->r[4] = c->r[13];
        c->r[5] = K(c, 4);
        c->r[6] = c->r[10];
        GCALL(c, demo::F_06061BC8, 0x06063104u);
        c->r[15] -= 20;
        wr32(c->r[15], cw(c, 52));
        wr32(c->r[15] + 4, c->r[12] + 436);
        wr32(c->r[15] + 8, 0);
        wr32(c->r[15] + 12, rd32(c->r[11] + 44));
        wr32(c->r[15] + 16, cw(c, 68));
        c->r[4] = K(c, 20 + 4);
        c->r[5] = rd32(c->r[12] + 16);
        c->r[6] = rd32(c->r[12] + 20);
        c->r[7] = rds8(c->r[11] + 36);
        GCALL(c, demo::F_060652DA, 0x06063136u);
        c->r[15] += 20;
    }
    // A nonzero result is reported, but the stage carries on: the picture is still published and
    // the chunk released.
    if (c->r[0] != 0) {
        c->r[4] = c->r[0];
        GCALL(c, demo::F_06061600, 0x06063144u);
    }
    // From here on further calls return -1 until C+32 is cleared. The key flag, time and duration
    // belong to the chunk decoded, which after a drop is the second one.
    set_cw(c, 32, 1);
    set_cw(c, 28, K(c, 16));
    set_cw(c, 36, c->r[9]);
    set_cw(c, 40, K(c, 8));
    c->r[4] = c->r[13];
    GCALL(c, demo::F_06061CD4, 0x06063166u);
    // The release follows the decode, since the decoder reads these bytes from the ring. This path
    // advances C+16 but does not itself step the chunk index C+12, unlike a drop.
    c->r[4] = c->r[13];
    c->r[5] = c->r[10];
    GCALL(c, demo::F_06061C82, 0x06063170u);
    count(c, 16);
    c->r[0] = 0;
    goto out;
again:
    c->r[0] = 0xFFFFFFFFu;
out:
    c->r[15] += LOCALS;
    pop_saves(c, demo::SAVES_06062ECE);
    RTS(c);
}

}  // namespace

// The drop test: dropping allowed and the next chunk a completely loaded key frame. R4-R7 change.
SH2_ENTRY void demo_06062E48(sh2_ctx *c) {
    c->r[5] = rd32(c->r[4]) + demo::CONTROL;
    c->r[6] = rd32(rd32(c->r[4]) + demo::HEADER_PTR);
    // Set first, so that each early exit below answers 0, do not drop.
    c->r[0] = 0;
    if (rd32(c->r[5] + 64) != 0) RTS(c);
    c->r[4] = rd32(c->r[5] + 12) + 1;
    // The last chunk has no successor and is never dropped: with 10 chunks and C+12 = 9, the next
    // index 10 is refused.
    if (c->r[4] >= rd32(c->r[6] + 60)) RTS(c);
    c->r[7] = c->r[6] + 64 + 16 * c->r[4];
    // Only a next chunk with bit 31 clear passes, the same bit that LOCATE inverts into the key
    // flag.
    if (rd32(c->r[7] + 8) == 0xFFFFFFFFu || (rd32(c->r[7] + 8) & 0x80000000u)) RTS(c);
    // The next chunk must be loaded to its last byte, because the stage decodes it straight after
    // the drop without checking again.
    if (rd32(c->r[5] + 84) < rd32(c->r[5] + 20) + rd32(c->r[7]) + rd32(c->r[7] + 4)) RTS(c);
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void demo_06062ECE(sh2_ctx *c) {
    video_stage(c, false);
}
SH2_ENTRY void demo_06062F68(sh2_ctx *c) {
    video_stage(c, true);
}

#undef LOCATE
