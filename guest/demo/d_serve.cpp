// The per-frame serve routine of a movie stream: the transfer-list step, the header step, the pause
// countdown, the chaining point to a queued next stream, one audio and one video chunk handed to their
// stages, the due frame, the start of playback and the end of the stream. R13 = the handle, R14 = C,
// R11 = the header, R12 = the next-stream variable, R10 = 1, R9 = 0, R8 = the movie clock; [R15] and
// [R15 + 4] the clock's outputs, [R15 + 8] a hand-over's result.
#include "guest/common/idioms.h"
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12;

uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
// A chunk entry is 16 bytes, the table starts at header + 64 and the stamp is 8 bytes in: chunk 2
// is read at header + 104. Nothing checks i here, so the callers first compare it with the count
// at header + 60.
uint32_t chunk_stamp(sh2_ctx *c, uint32_t i) {
    return rd32(c->r[11] + 64 + 16 * i + 8);
}

// With at_state the routine resumes at the state test. R4 (the state), T, R8 to R14, the saved
// registers and the 12 local bytes must then be in place already, because the exit pops them all.
void serve(sh2_ctx *c, bool at_state) {
    if (at_state) goto state_test;
    push_saves(c, demo::SAVES_06063210);
    c->r[15] -= LOCALS;
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13]) + demo::CONTROL;
    c->r[11] = rd32(rd32(c->r[13]) + demo::HEADER_PTR);
    c->r[12] = demo::NEXT_HANDLE;
    c->r[10] = 1;
    c->r[9] = 0;
    c->r[8] = demo::F_060636E8;
    if (rd32(demo::TRACE_ON) != 0) {
        c->r[4] = 0x5461736Bu;
        GCALL(c, demo::F_06064568, 0x06063238u);
        // State 4 with frame count 0x12345 gives 0x00042345.
        c->r[4] = (cw(c, 4) << 16) | (rd32(demo::FRAME_COUNT) & 0xFFFFu);
        GCALL(c, demo::F_06064568, 0x0606324Au);
        c->r[4] = c->r[13];
        GCALL(c, demo::F_06064568, 0x06063250u);
        c->r[4] = cw(c, 292);
        GCALL(c, demo::F_06064568, 0x06063258u);
    }
    set_cw(c, 292, cw(c, 292) + 1);
    c->r[4] = c->r[13];
    // Runs before the state test, so a running transfer list still advances in the states that
    // leave right after it.
    GCALL(c, demo::F_06061CD4, 0x06063268u);
    c->r[4] = cw(c, 4);
    c->t = (int32_t)c->r[4] > 1 ? 1 : 0;
state_test:
    // T holds state > 1, so only states 2 to 4 go on.
    if (c->t == 0 || (int32_t)c->r[4] >= 5) goto out;
    if (c->r[4] == 2) {
        c->r[4] = c->r[13];
        GCALL(c, demo::F_060620EE, 0x06063288u);
        if (c->r[0] != 0) goto out;
    }
    // Pause countdown, once the key frame on screen was shown.
    if (cw(c, 56) != 0 && cw(c, 24) != 0 && cw(c, 8) == 0) {
        // A count of 3 takes two calls down to 1 and the third call acts on it. No chunk is handed
        // out in any of them.
        if (cw(c, 56) > 1) {
            set_cw(c, 56, cw(c, 56) - 1);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, demo::F_06061E52, 0x060632B0u);
            set_cw(c, 56, 0);
        }
        goto out;
    }
    // Chaining point: past the last audio chunk.
    if (cw(c, 72) < cw(c, 12)) {
        c->r[4] = c->r[13];
        // The list's end books its queued samples and deferred releases, so this wait settles them
        // before the hand-over.
        GCALL(c, demo::F_06061DF0, 0x060632CAu);
        if (rd32(c->r[12]) != 0) {
            c->r[4] = c->r[13];
            c->r[5] = rd32(c->r[12]);
            GCALL(c, demo::F_060625E4, 0x060632D8u);
            // Kept on the stack because the next call may overwrite R0. Both -1 and -2 run the
            // fallback, but only -1 leaves the next stream queued for another try; 0 also sets
            // +172, which later suppresses the stop command.
            wr32(c->r[15] + 8, c->r[0]);
            if (c->r[0] == 0xFFFFFFFFu || c->r[0] == 0xFFFFFFFEu) {
                c->r[4] = c->r[13];
                GCALL(c, demo::F_06062CFE, 0x060632EAu);
            }
            if (rd32(c->r[15] + 8) != 0xFFFFFFFFu) {
                const uint32_t next = rd32(c->r[12]);
                set_cw(c, 180, next);
                wr32(rd32(next) + demo::CONTROL + 184, c->r[10]);
                wr32(c->r[12], c->r[9]);
                // The rest of the pause moves to the next stream, so it must be copied before it
                // is cleared here.
                wr32(rd32(next) + demo::CONTROL + 56, cw(c, 56));
                set_cw(c, 56, c->r[9]);
                if (rd32(c->r[15] + 8) == 0) {
                    set_cw(c, 172, c->r[10]);
                    set_cw(c, 148, c->r[10]);
                }
            }
        } else {
            c->r[4] = c->r[13];
            GCALL(c, demo::F_06062CFE, 0x06063338u);
        }
    }
    if (cw(c, 12) < rd32(c->r[11] + 60)) {
        if (chunk_stamp(c, cw(c, 12)) == 0xFFFFFFFFu) {
            c->r[4] = c->r[13];
            GCALL(c, demo::F_060628C6, 0x06063356u);
            // The index moves only on a result of 0; a refused chunk is offered again on the next
            // call.
            if (c->r[0] == 0) set_cw(c, 12, cw(c, 12) + 1);
        }
        // The count is tested again because the audio step may just have passed the last chunk. A
        // refused audio chunk still has stamp -1, so no video chunk overtakes it.
        if (cw(c, 12) < rd32(c->r[11] + 60) && chunk_stamp(c, cw(c, 12)) != 0xFFFFFFFFu) {
            c->r[4] = c->r[13];
            GCALL(c, demo::F_06062ECE, 0x0606337Eu);
            if (c->r[0] == 0) set_cw(c, 12, cw(c, 12) + 1);
        }
        if (cw(c, 32) != 0) {
            GCALL_ARGS(c, c->r[8], 0x06063396u, c->r[13], c->r[15], c->r[15] + 4);
            // A stamp equal to the clock is due. Before state 4 a due frame is held.
            if (cw(c, 36) > rd32(c->r[15])) {
                if (cw(c, 4) == 4) set_cw(c, 296, cw(c, 296) + 1);
            } else if ((int32_t)cw(c, 4) >= 4) {
                c->r[4] = c->r[14];
                c->r[5] = rd32(c->r[15]);
                GCALL(c, demo::F_060627E8, 0x060633B8u);
            }
        }
        if (cw(c, 4) == 3) {
            // Playback needs one chunk handed out, or two when the stream opens with audio
            // followed by video.
            c->r[0] = 1;
            if (rd32(c->r[11] + 60) >= 2 && chunk_stamp(c, 0) == 0xFFFFFFFFu &&
                chunk_stamp(c, 1) != 0xFFFFFFFFu)
                c->r[0] = 2;
            if (cw(c, 12) >= c->r[0]) {
                c->r[4] = c->r[13];
                GCALL(c, demo::F_06061DF0, 0x060633EAu);
                c->r[4] = c->r[13];
                GCALL(c, demo::F_06062390, 0x060633F2u);
            }
        }
        goto out;
    }
    // Every chunk handed out.
    if (cw(c, 32) != 0) {
        GCALL_ARGS(c, c->r[8], 0x0606340Au, c->r[13], c->r[15], c->r[15] + 4);
        if (rd32(c->r[15]) < cw(c, 36)) {
            set_cw(c, 296, cw(c, 296) + 1);
        } else {
            c->r[4] = c->r[14];
            c->r[5] = rd32(c->r[15]);
            GCALL(c, demo::F_060627E8, 0x06063428u);
        }
        goto out;
    }
    c->r[4] = c->r[13];
    GCALL(c, demo::F_06061DF0, 0x06063436u);
    // With no next stream, the end waits until the clock reaches its final value, +152 or +276; a
    // queued stream skips this wait.
    if (rd32(c->r[12]) == 0) {
        if (cw(c, 44) != 0) {
            GCALL_ARGS(c, demo::F_06063C82, 0x0606344Cu, c->r[13], c->r[15], c->r[15] + 4);
            if ((int32_t)rd32(c->r[15] + 4) < (int32_t)cw(c, 152)) goto out;
        } else {
            GCALL_ARGS(c, c->r[8], 0x0606345Eu, c->r[13], c->r[15], c->r[15] + 4);
            if ((int32_t)rd32(c->r[15]) < (int32_t)cw(c, 276)) goto out;
        }
    }
    if (rd32(c->r[12]) != 0) {
        c->r[4] = c->r[13];
        c->r[5] = rd32(c->r[12]);
        GCALL(c, demo::F_060625E4, 0x06063478u);
        // A result of 0 leaves the sound running for the next stream.
        if (c->r[0] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, demo::F_060641D8, 0x06063484u);
        }
        wr32(c->r[12], c->r[9]);
    } else {
        if (cw(c, 172) == 0) {
            c->r[4] = c->r[13];
            GCALL(c, demo::F_060641D8, 0x0606349Cu);
        }
        // 240 is the control block's offset 56 plus 184: the word set to 1 in the next stream at
        // the chaining point.
        if (cw(c, 180) != 0) wr32(rd32(cw(c, 180)) + 240, c->r[9]);
    }
    // State 5 fails the state test, so later calls do no more than trace, count and step the list.
    set_cw(c, 4, 5);
out:
    c->r[15] += LOCALS;
    pop_saves(c, demo::SAVES_06063210);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06063210(sh2_ctx *c) {
    serve(c, false);
}
SH2_ENTRY void demo_0606327A(sh2_ctx *c) {
    serve(c, true);
}
