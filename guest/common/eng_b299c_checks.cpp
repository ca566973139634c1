// Fighter type B299C: the checks of bits 1, 2 and 4 of the check byte +273, each on fighter R4 (R14;
// R13 the held directions D = +418 & 0xF0, R12 the pad word tested). A check that starts a move calls
// its starter, clears the completed byte of the command it used and returns R0 = 1 (the follow-up of
// action 162 returns that command's offset, 314); R0 = 0 when nothing starts.
//
// Bit 2: slot 1's command (the common move 46); action 162 with a contact, slot 6 and no direction held:
// the follow-up 164; then the changed buttons 0x01, 0x04 and 0x1000 in turn with slots 14 (facing 0), 15
// (facing 1) and 8: the dash attacks 218 / 219, the gauge move 226, slot 8's jumps 216 / 217.
// Bit 4: slot 8 with the changed 0x01 or 0x04, the dives 222 / 223; slot 12 with no direction held, 225.
// Bit 1: the dashes of slots 2 (facing 0) and 3 (facing 1) unless dashing, the back hop of slot 4 unless
// hopping, then the new 0x01 / 0x04 by the held directions (with the forward 0x04 a hit box), and down
// held among other directions.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060B38DC;  // R14, R13, R12, R11, PR

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool b299c_done(const sh2_ctx *c, uint32_t slot) {
    return rd8(c->r[14] + done_of(slot)) == 1;
}

// The end: R0 = r0, the locals and the frame popped.
void b299c_finish(sh2_ctx *c, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, S);
    RTS(c);
}
// The starter (mapped) on the fighter, then slot's completed byte cleared (0: none), R0 = 1.
void b299c_start(sh2_ctx *c, uint32_t locals, uint32_t starter, uint32_t ret, uint32_t slot = 0) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    if (slot) {
        c->r[0] = done_of(slot);
        wr8(c->r[14] + c->r[0], 0);
    }
    b299c_finish(c, locals, 1);
}

// The bit-2 groups: the changed button, the starters of slots 14 and 15 and of slot 8 (0: not tried).
const struct {
    uint16_t bit;
    uint32_t dash, slot8, ret;
} bit2_groups[] = {
    {0x0001, vs::F_060B2B9A, vs::F_060B2AF8, 0x060B3B70u},
    {0x0004, vs::F_060B2BCC, vs::F_060B2B32, 0x060B3BC0u},
    {0x1000, vs::F_060B2CC4, 0, 0x060B3C10u},
};

}  // namespace

// 060B3AFE: the check of bit 2.
SH2_BODY(eng_060B3AFE, vs::F_060B3AFE)
void eng_060B3AFE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (b299c_done(c, 1)) return b299c_start(c, 0, img(m, vs::F_0606D656), img(m, 0x060B3B1Au), 1);
    if (rd8(c->r[14] + act::ACTION) == 162 && (rd8(c->r[14] + act::CONTACTS) & 7u) != 0 && b299c_done(c, 6) &&
        c->r[13] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060B2AA6), img(m, 0x060B3B4Au));
        c->r[0] = done_of(6);
        wr8(c->r[14] + c->r[0], 0);
        return b299c_finish(c, 0, c->r[0]);
    }
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    for (const auto &g : bit2_groups) {
        if (!(c->r[12] & g.bit)) continue;
        if (b299c_done(c, 14)) {
            wr8(c->r[14] + act::FACING, 0);
            return b299c_start(c, 0, img(m, g.dash), img(m, g.ret), 14);
        }
        if (b299c_done(c, 15)) {
            wr8(c->r[14] + act::FACING, 1);
            return b299c_start(c, 0, img(m, g.dash), img(m, g.ret + 0x18u), 15);
        }
        if (g.slot8 && b299c_done(c, 8)) return b299c_start(c, 0, img(m, g.slot8), img(m, g.ret + 0x2Cu), 8);
    }
    b299c_finish(c, 0, 0);
}

// 060B3C8A: the check of bit 4.
SH2_BODY(eng_060B3C8A, vs::F_060B3C8A)
void eng_060B3C8A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (b299c_done(c, 8)) {
        c->r[12] = rd16(c->r[14] + act::CHANGED);
        if (c->r[12] & 0x01u) return b299c_start(c, 0, img(m, vs::F_060B2BFE), img(m, 0x060B3CAEu), 8);
        if (c->r[12] & 0x04u) return b299c_start(c, 0, img(m, vs::F_060B2C6C), img(m, 0x060B3CC6u), 8);
    }
    if (b299c_done(c, 12) && c->r[13] == 0)
        return b299c_start(c, 0, img(m, vs::F_060823FA), img(m, 0x060B3CEAu), 12);
    b299c_finish(c, 0, 0);
}

// 060B38DC: the check of bit 1 (D in the stack word, R11 the action).
SH2_BODY(eng_060B38DC, vs::F_060B38DC)
void eng_060B38DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[11] = rd8(c->r[14] + act::ACTION);
    if (c->r[11] != 23) {
        if (b299c_done(c, 2)) {
            wr8(c->r[14] + act::FACING, 0);
            return b299c_start(c, 4, img(m, vs::F_060B29AA), img(m, 0x060B3904u), 2);
        }
        if (b299c_done(c, 3)) {
            wr8(c->r[14] + act::FACING, 1);
            return b299c_start(c, 4, img(m, vs::F_060B29AA), img(m, 0x060B3920u), 3);
        }
        if (c->r[11] == 24) goto presses;
    }
    if (b299c_done(c, 4)) return b299c_start(c, 4, img(m, vs::F_060B29DC), img(m, 0x060B393Cu), 4);
presses:
    c->r[13] = rd16(c->r[15]);
    c->r[12] = rd16(c->r[14] + act::PRESSED);
    if (c->r[13] == 0) {
        if (c->r[12] & 0x01u) return b299c_start(c, 4, img(m, vs::F_0606C068), img(m, 0x060B395Cu));
        if (c->r[12] & 0x04u) return b299c_start(c, 4, img(m, vs::F_0606C004), img(m, 0x060B396Cu));
    } else if (c->r[13] == 0x80u || c->r[13] == 0x40u) {
        if (c->r[12] & 0x01u) return b299c_start(c, 4, img(m, vs::F_0606C09A), img(m, 0x060B3984u));
        if (c->r[12] & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C036), img(m, 0x060B3994u));
            // The forward press's hit box: 8 ahead and 56 up, 36 x 8 x 8, then 48 x 0 x 0.
            static const uint16_t box[9] = {8, 0xFFC8u, 0, 36, 8, 8, 48, 0, 0};
            c->r[5] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            for (int i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * (uint32_t)i, box[i]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060B39DAu));
            return b299c_finish(c, 4, 1);
        }
    } else if (c->r[13] == 0x20u) {
        if (c->r[12] & 0x01u) return b299c_start(c, 4, img(m, vs::F_0606C150), img(m, 0x060B39F2u));
        if (c->r[12] & 0x04u) return b299c_start(c, 4, img(m, vs::F_0606C0CC), img(m, 0x060B3A02u));
    }
    if (!(rd16(c->r[14] + act::HELD) & 0x20u)) return b299c_finish(c, 4, 0);
    if (c->r[12] & 0x01u) return b299c_start(c, 4, img(m, vs::F_0606C150), img(m, 0x060B3A22u));
    if (c->r[12] & 0x04u) return b299c_start(c, 4, img(m, vs::F_0606C0FE), img(m, 0x060B3A32u));
    b299c_finish(c, 4, 0);
}
