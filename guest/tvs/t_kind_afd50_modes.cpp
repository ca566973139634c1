// Fighter kind 060AFD50's motion modes 26 and 30. They do what VS.BIN's type AF978 modes 26 and 30 do,
// at TVS.BIN's own call sites (mode 26 keeps the child in R14 and 0 in R12). Mode 26 throws a child
// object 88.0 ahead (times the width) with four random sparks on the first tick of frame 17, the sparks
// also without the child; mode 30 throws a projectile that takes over the fighter's x speed on the
// first tick of frame 2.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {
const sh2_reloc *const m = &tvs_reloc;  // for the record resets of eng_records.h
}  // namespace

// 060B03B0: R13 the fighter, R14 the child (R12 = 0), then R12 the effect request.
SH2_ENTRY void tvs_060B03B0(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_060AFFD8;  // R14, R13, R12, PR, MACL
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds16(c->r[13] + act::FRAME_TIMER) == 0 && rd8(c->r[13] + act::FRAME) == 17) {
        GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, 0x060B03DEu, 0x060B03EAu);
        c->r[14] = c->r[0];
        c->r[12] = 0;
        if (c->r[14] != 0) {
            ENG_RESET_BLOCKS(14, true, 0x060B03F8u);
            const uint32_t a = c->r[13], o = c->r[14];
            wr8(o + act::KIND, 0);
            wr8(o + act::ACTION, 71);
            wr8(o + act::MOTION, 6);
            wr16(o + act::COLOUR, 0x1840);
            af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
            wr32(o + act::X, rd32(a + act::X) - c->macl * 0x5800u);
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            af_fill(o, {156u, 152u, 148u, 144u, 140u, 136u}, c->r[12]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            const int32_t w = rds16(a + act::SCALE);
            wr16(o + act::SCALE, (uint32_t)((w / 4) * 3));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            GCALL_ARGS(c, tvs::F_06070904, 0x060B04A8u, c->r[13], c->r[14]);
            GCALL_ARGS(c, k0::F_060082B4, 0x060B04AEu, 23u);
        }
        // The sparks, also without the child: the request unchanged between the four calls.
        c->r[12] = tvs::EFFECT_REQUEST;
        const uint32_t a = c->r[13], q = c->r[12];
        af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
        wr32(q + 4, rd32(a + act::X) - c->macl * 0x5800u);
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        af_fill(q, {24u, 20u, 16u}, 0x10000u);
        wr16(q + 42, (uint32_t)rds16(a + act::SCALE) << 1);
        wr8(q + 52, 66);
        wr8(q + 54, 0);
        wr16(q + 50, 0x1840);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, tvs::F_06079C74, 0x060B0510u, c->r[12]);
        GCALL_ARGS(c, tvs::F_06079C74, 0x060B0564u, c->r[12]);
        GCALL_ARGS(c, tvs::F_06079C74, 0x060B056Au, c->r[12]);
        GCALL_ARGS(c, tvs::F_06079C74, 0x060B0570u, c->r[12]);
    }
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[3] = (int16_t)rd16(c->r[13] + act::GAUGE) < 0 ? tvs::F_0606D9BC : tvs::F_0606BED0;
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}

// 060B089C: R13 the fighter, R14 the projectile (type 1, action 10, its own mode 35) 64.0 ahead and
// 56.0 up (times the scale), one and a half times the fighter's size, with the fighter's x speed.
SH2_ENTRY void tvs_060B089C(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_060B04C4;  // R14, R13, PR, MACL
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::FRAME) == 2 && rds16(c->r[13] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, 0x060B08C4u, 0x060B08D0u);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            ENG_RESET_BLOCKS(14, true, 0x060B08DCu);
            const uint32_t a = c->r[13], p = c->r[14];
            wr8(p + act::KIND, 1);
            wr8(p + act::ACTION, 10);
            wr8(p + act::MOTION, 35);
            wr16(p + act::COLOUR, 0x1880);
            const uint32_t w = (uint32_t)rds16(a + act::SCALE);
            af_mul(c, af_side(a), w);
            wr32(p + act::X, rd32(a + act::X) - (c->macl << 14));
            af_mul(c, w, 0x3800u);
            wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(p + act::DEPTH, rd32(a + act::DEPTH));
            wr32(p + act::VX, rd32(a + act::VX));
            af_fill(p, {144u, 140u, 156u, 152u, 148u}, 0);
            wr8(p + act::FACING, rd8(a + act::FACING));
            wr16(p + 176, 960);
            wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            const int32_t sw = (int32_t)w;
            wr16(p + act::SCALE, (uint32_t)(sw + sw / 2));
            wr16(p + 182, 64);
            wr8(p + act::BIT, rd8(a + act::BIT));
            wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(p + 8, a);
            GCALL_ARGS(c, tvs::F_06070904, 0x060B09A8u, c->r[13], c->r[14]);
            GCALL_ARGS(c, k0::F_060082B4, 0x060B09AEu, 34u);
        }
    }
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[3] = tvs::F_0606BED0;
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}

// 060B032A: +156 counts down; at 0 or below standing, then the gauge move of +180 (0 to 4: the paid
// starters of modes 34, 35, 33, 36 and 32) by a jump with the frame popped; any other value stays
// standing.
SH2_ENTRY void tvs_060B032A(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_06085142;  // R14, PR
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION_WORD;
    c->r[3] = rd32(c->r[14] + c->r[0]) - 1u;
    wr32(c->r[14] + c->r[0], c->r[3]);
    if ((int32_t)c->r[3] > 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, tvs::F_0606BED0, 0x060B0344u, c->r[14]);
    switch (rds16(c->r[14] + act::MODE_TIMER)) {
    case 0: c->r[3] = tvs::F_060B0224; break;
    case 1: c->r[3] = tvs::F_060B025E; break;
    case 2: c->r[3] = tvs::F_060B01EA; break;
    case 3: c->r[3] = tvs::F_060B02C4; break;
    case 4: c->r[3] = tvs::F_060B01AA; break;
    default:
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}
