// Fighter kind 060AE650's third and fourth input checks (TVS.BIN's own forms: other registers and
// return points than VS.BIN's type AE278; the second check is VS.BIN's body, held). Each takes the
// fighter in R4, starts at most one move by a call and returns R0 = 1 after a start, else 0; the exit
// releases the scratch word and pops the frame. The third check keeps the fighter in R14 and 0 (the
// cleared done flag) in R13.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SQ = tvs::SAVES_060C3BFA;  // R14, R13, R12, R11, PR; then a scratch word
const sh2_saves &SF = vs::SAVES_0606E06C;   // PR; then the held word

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void leave(sh2_ctx *c, const sh2_saves &saves, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, saves);
    RTS(c);
}

// A start of the third check: the starter with R4 = the fighter, then the consumed done flag
// cleared (R13 = 0) and R0 = 1.
void start_clear(sh2_ctx *c, uint32_t fn, uint32_t ret, uint32_t flag) {
    c->r[4] = c->r[14];
    GCALL(c, fn, ret);
    wr8(c->r[14] + flag, c->r[13]);
    leave(c, SQ, 1);
}
// A start without a flag to clear.
void start(sh2_ctx *c, const sh2_saves &saves, uint32_t fn, uint32_t ret) {
    GCALL(c, fn, ret);
    leave(c, saves, 1);
}

}  // namespace

// 060AF3D2: the dashes of slots 2 (facing 0) and 3 (facing 1) outside action 23, the back hop of slot 4
// outside action 24; then the attack buttons by the held directions D (the scratch word): none, one
// horizontal (action 161 with its attack box on 0x0004) or 0x0020; at last held 0x0020 with a button.
SH2_ENTRY void tvs_060AF3D2(sh2_ctx *c) {
    push_saves(c, SQ);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & 0x00F0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            return start_clear(c, tvs::F_060AE65E, 0x060AF40Au, done_of(2));
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            return start_clear(c, tvs::F_060AE65E, 0x060AF422u, done_of(3));
        }
    }
    if (c->r[4] != 24 && rds8(c->r[14] + done_of(4)) == 1)
        return start_clear(c, tvs::F_060AE690, 0x060AF43Cu, done_of(4));
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = c->r[7] & 0x0004u;
    c->r[12] = rd16(c->r[15]);
    if (c->r[12] == 0) {
        if (c->r[5]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C440, 0x060AF464u);
        if (c->r[4]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C3DC, 0x060AF472u);
    } else {
        c->r[11] = 0x20;
        c->r[2] = 0x80;
        if (c->r[12] == c->r[2] || c->r[12] == 0x40u) {
            if (c->r[5]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C472, 0x060AF490u);
            if (c->r[4]) {
                c->r[4] = c->r[14];
                GCALL(c, tvs::F_060AE6CA, 0x060AF4BCu);
                // The hop attack's box: kind 184, class 26 and its offsets and sizes.
                static const uint16_t WORDS[] = {8, 0xFFD0, 0, 0x0020, 8, 8, 0x0020, 0, 0};
                c->r[3] = tvs::F_0606F5B0;
                c->r[4] = tvs::BOX_REQUEST;
                c->r[5] = 8;
                wr8(c->r[4] + 4, 0xB8);
                wr8(c->r[4] + 5, 0x1A);
                for (unsigned i = 0; i < 9; ++i) wr16(c->r[4] + 6 + 2 * i, WORDS[i]);
                c->r[5] = c->r[4];
                c->r[4] = c->r[14];
                return start(c, SQ, c->r[3], 0x060AF4F0u);
            }
        } else if (c->r[12] == c->r[11]) {
            if (c->r[5]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C528, 0x060AF504u);
            if (c->r[4]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C4A4, 0x060AF512u);
        }
    }
    if ((c->r[6] & 0x0020u) != 0) {
        if (c->r[5]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C528, 0x060AF526u);
        if (c->r[4]) return c->r[4] = c->r[14], start(c, SQ, tvs::F_0606C4A4, 0x060AF534u);
    }
    leave(c, SQ, 0);
}

// 060AF548: held 0x0002 starts action 60; else by the held word (the scratch word) with 0x0020 a new
// 0x0001 starts 178 and 0x0004 177, without it 0x0001 starts 178 and 0x0004 176.
SH2_ENTRY void tvs_060AF548(sh2_ctx *c) {
    push_saves(c, SF);
    c->r[15] -= 4;
    c->r[3] = (uint32_t)rds16(c->r[4] + act::HELD);
    wr16(c->r[15], c->r[3]);
    if (c->r[3] & 0x0002u) return start(c, SF, tvs::F_0606C3A8, 0x060AF55Eu);
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[7] = c->r[5] & 0x0001u;
    c->r[6] = c->r[5] & 0x0004u;
    if (rd16(c->r[15]) & 0x0020u) {
        if (c->r[7]) return start(c, SF, tvs::F_0606C5D0, 0x060AF586u);
        if (c->r[6]) return start(c, SF, tvs::F_0606C5AE, 0x060AF598u);
    } else {
        if (c->r[7]) return start(c, SF, tvs::F_0606C5D0, 0x060AF5CEu);
        if (c->r[6]) return start(c, SF, tvs::F_0606C58C, 0x060AF5E0u);
    }
    leave(c, SF, 0);
}
