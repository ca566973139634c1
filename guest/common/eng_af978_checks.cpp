// Fighter type AF978: three checks of its flag group (bits 1, 2 and 4 of byte +273). Each takes the
// fighter in R4 (kept in R14) and returns R0 = 1 when it started a move, else 0. A completed sequence
// slot (done byte +290 + 4n at 1) starts its move, with the facing written first for the slots of a
// mirrored pair, and its done byte is cleared after the starter returns. Bit 2: the special and gauge
// moves by the changed pad word +422 (0x0001, then 0x0004, then 0x1000; a button whose slots are not
// done lets the next one be tested), 0x1000 alone makes the companion object (212 bytes under 06078004,
// owned by the fighter, lifted by the height scale) and puts the fighter into action 52. Bit 4: the
// dives of slot 8 by button, slots 12 and 13 with no direction held. Bit 1: the dashes of slots 2 to 4
// (a running dash does not restart itself), then the plain button moves by the held direction, the
// forward press entering a box after its starter.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void af_finish(sh2_ctx *c, const sh2_saves &s, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, s);
    RTS(c);
}
// The starter (mapped) of fighter R14, then the done byte +slot (0: none) cleared, R0 = 1.
void af_start_move(sh2_ctx *c, const sh2_saves &s, uint32_t starter, uint32_t ret, uint32_t slot) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    if (slot) {
        c->r[0] = slot;
        wr8(c->r[14] + c->r[0], 0);
    }
    af_finish(c, s, 1);
}
bool af_done(const sh2_ctx *c, uint32_t n) {
    return rds8(c->r[14] + act::COMMANDS + 2 + 4 * n) == 1;
}
uint32_t af_flag(uint32_t n) {
    return act::COMMANDS + 2 + 4 * n;
}

// One candidate of the bit-2 check: the slot, the facing to write first (-1: none), the starter and
// the return point of its call.
struct af_try {
    uint8_t slot;
    int8_t facing;
    uint32_t starter, ret;
};
const af_try B2_0001[] = {{14, 0, vs::F_060AFCFC, 0x060B1D40u},
                          {15, 1, vs::F_060AFCFC, 0x060B1D58u},
                          {10, -1, vs::F_060AFAE8, 0x060B1D6Cu},
                          {8, -1, vs::F_060AFB7A, 0x060B1D80u}};
const af_try B2_0004[] = {{20, 0, vs::F_060AFD90, 0x060B1DA0u},  {21, 1, vs::F_060AFD90, 0x060B1DBAu},
                          {14, 0, vs::F_060AFD32, 0x060B1DD2u},  {15, 1, vs::F_060AFD32, 0x060B1E10u},
                          {10, -1, vs::F_060AFB1A, 0x060B1E24u}, {8, -1, vs::F_060AFBC0, 0x060B1E38u}};
const af_try B2_1000[] = {{18, 0, vs::F_060AFEEC, 0x060B1E5Cu},  {19, 1, vs::F_060AFEEC, 0x060B1E76u},
                          {16, 0, vs::F_060AFDD2, 0x060B1E90u},  {17, 1, vs::F_060AFDD2, 0x060B1EAAu},
                          {14, 0, vs::F_060AFE4C, 0x060B1EC2u},  {15, 1, vs::F_060AFE4C, 0x060B1F08u},
                          {10, -1, vs::F_060AFE86, 0x060B1F1Cu}, {8, -1, vs::F_060AFE12, 0x060B1F30u}};

}  // namespace

// 060B1C8E: R14 the fighter, R13 the companion object.
SH2_BODY(eng_060B1C8E, vs::F_060B1C8E)
void eng_060B1C8E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B1C8E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (af_done(c, 1)) return af_start_move(c, S, img(m, vs::F_0606D656), img(m, 0x060B1CAAu), af_flag(1));
    if (af_done(c, 11)) return af_start_move(c, S, img(m, vs::F_060AFB4C), img(m, 0x060B1CC0u), af_flag(11));
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    struct group {
        uint32_t bit;
        const af_try *t;
        unsigned n;
    };
    const group groups[] = {{0x0001, B2_0001, 4}, {0x0004, B2_0004, 6}, {0x1000, B2_1000, 8}};
    for (const group &g : groups) {
        if (!(c->r[5] & g.bit)) continue;
        for (unsigned i = 0; i < g.n; ++i) {
            const af_try &t = g.t[i];
            if (!af_done(c, t.slot)) continue;
            if (t.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)t.facing);
            return af_start_move(c, S, img(m, t.starter), img(m, t.ret), af_flag(t.slot));
        }
        if (g.bit != 0x1000) continue;
        // The button alone: the companion object.
        GNEW_TASK(c, 212, 176, 528, img(m, vs::F_06078004), img(m, 0x060B1F40u), img(m, 0x060B1F4Cu));
        c->r[13] = c->r[0];
        if (c->r[13] == 0) return af_finish(c, S, 0);
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060B1F58u), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060B1F60u), c->r[13] + 76);
        GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060B1F68u), c->r[13] + 100);
        GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060B1F70u), c->r[13] + 120);
        wr32(c->r[13] + act::VX, 0);
        c->macl = (uint32_t)(rds16(c->r[14] + act::SCALE_Y) * -0x4000);
        wr32(c->r[13] + act::VHEIGHT, c->macl);
        wr32(c->r[13] + act::VDEPTH, 0);
        wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE));
        wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(c->r[13] + 8, c->r[14]);
        wr32(c->r[13] + 12, img(m, vs::AF978_COMPANION_TABLE));
        return af_start_move(c, S, img(m, vs::F_0606D67A), img(m, 0x060B1FA2u), 0);
    }
    af_finish(c, S, 0);
}

// 060B1FB4: R14 the fighter; D = the held directions.
SH2_BODY(eng_060B1FB4, vs::F_060B1FB4)
void eng_060B1FB4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B1FB4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[6] = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    if (af_done(c, 8)) {
        c->r[5] = rd16(c->r[14] + act::CHANGED);
        if (c->r[5] & 0x0001u)
            return af_start_move(c, S, img(m, vs::F_060AFC3C), img(m, 0x060B1FE0u), af_flag(8));
        if (c->r[5] & 0x0004u)
            return af_start_move(c, S, img(m, vs::F_060AFC74), img(m, 0x060B1FF4u), af_flag(8));
    }
    if (af_done(c, 12) && c->r[6] == 0)
        return af_start_move(c, S, img(m, vs::F_060AFCDA), img(m, 0x060B205Cu), af_flag(12));
    if (af_done(c, 13) && c->r[6] == 0)
        return af_start_move(c, S, img(m, vs::F_060AFCB8), img(m, 0x060B2078u), af_flag(13));
    af_finish(c, S, 0);
}

// 060B1A5E: R14 the fighter; R6 = the action, R5 = the newly pressed word, R13 = the held word.
SH2_BODY(eng_060B1A5E, vs::F_060B1A5E)
void eng_060B1A5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B1A5E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    c->r[6] = rd8(c->r[14] + act::ACTION);
    if (c->r[6] != 23) {
        if (af_done(c, 2)) {
            wr8(c->r[14] + act::FACING, 0);
            return af_start_move(c, S, img(m, vs::F_060AF986), img(m, 0x060B1A98u), af_flag(2));
        }
        if (af_done(c, 3)) {
            wr8(c->r[14] + act::FACING, 1);
            return af_start_move(c, S, img(m, vs::F_060AF986), img(m, 0x060B1AB2u), af_flag(3));
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && af_done(c, 4))
        return af_start_move(c, S, img(m, vs::F_060AF9B8), img(m, 0x060B1ACEu), af_flag(4));
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    const uint32_t d = c->r[13] & 0xF0u;
    const bool b1 = c->r[5] & 0x0001u, b4 = c->r[5] & 0x0004u;
    if (d == 0) {
        if (b1) return af_start_move(c, S, img(m, vs::F_0606C068), img(m, 0x060B1B16u), 0);
        if (b4) return af_start_move(c, S, img(m, vs::F_0606C004), img(m, 0x060B1B24u), 0);
    } else if (d == 0x80 || d == 0x40) {
        if (b1) return af_start_move(c, S, img(m, vs::F_0606C09A), img(m, 0x060B1B42u), 0);
        if (b4) {
            GCALL_ARGS(c, img(m, vs::F_060AF9F2), img(m, 0x060B1B50u), c->r[14]);
            c->r[5] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            static const int16_t box[9] = {8, -60, 0, 32, 4, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * (uint32_t)i, (uint16_t)box[i]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060B1B86u));
            return af_finish(c, S, 1);
        }
    } else if (d == 0x20) {
        if (b1) return af_start_move(c, S, img(m, vs::F_0606C150), img(m, 0x060B1B9Au), 0);
        if (b4) return af_start_move(c, S, img(m, vs::F_0606C0CC), img(m, 0x060B1BA8u), 0);
    } else if (c->r[13] & 0x20u) {
        if (b1) return af_start_move(c, S, img(m, vs::F_0606C150), img(m, 0x060B1BBEu), 0);
        if (b4) return af_start_move(c, S, img(m, vs::F_060AFA3A), img(m, 0x060B1BCCu), 0);
    }
    af_finish(c, S, 0);
}
