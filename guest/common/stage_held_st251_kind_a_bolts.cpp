// ST251.BIN's kind A's motion mode 17, written once against ST251.BIN's addresses for the stages that hold
// it at a shift (ST211.BIN, 0x788 higher). R4 = the actor, which stays where it is: while its animation is
// at frame 0, each call up to two effects straight through its body (one in 16 each, colours 81 to 86)
// and, one time in 8, sound 30 and a small object at a random point near it; at frame 1's first tick a
// 320-byte child of GAME.BIN's object handler in its motion mode 44 at the actor, its stats copied, and
// sound 24; once the animation has ended the actor's task state 2.
//
// Frame: R14 to R10, PR, MACL and a word (v in its halfword); R14 = the actor, R13 = the effect record,
// the object request or the child, R10 = 0, R11 = the absolute value routine, R12 = the random routine.
// The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st251::SAVES_0609C214;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// A signed 16 x 16 product in MACL.
uint32_t muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}

}  // namespace

// 0609C214 (canonical): mode 17 of actor R4. Inside, the frame built: 0609C276 frame 0 past the effect
// record's X (R0 = 124, R13 = the record, R10 = 0); 0609C3CC the thrown object's +46 and spawn (R0 = 174,
// R4 = R13 = the request, R10 = 0, R11, R12); 0609C430 the child's fields (R0 = 186, R3 = 12, R10 = 0,
// R13 = the child).
SH2_BODY(stg_0609C214, st251::F_0609C214, st251::F_0609C276, st251::F_0609C3CC, st251::F_0609C430)
void stg_0609C214(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609C276) goto bolt_rest;
    if (entry == st251::F_0609C3CC) goto thrown_last;
    if (entry == st251::F_0609C430) goto child_fields;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    if (rds8(r[14] + act::ANIM_END) == 1) {
        wr16(r[14] + act::STATE, 2);
        return leave(c);
    }
    r[10] = 0;
    if (rd8(r[14] + act::FRAME) != 0) goto child_test;
    r[13] = game::EFFECT_REQUEST, r[0] = act::X;
    wr32(r[13] + 0, rd32(r[14] + r[0]));
bolt_rest : {
    const uint32_t a = r[14], h = muls(c, rd16(a + act::SCALE_Y), 0x2000u);
    wr32(r[13] + 4, rd32(a + act::HEIGHT) - h);
    wr32(r[13] + 8, rd32(a + act::DEPTH));
    wr32(r[13] + 12, rd32(a + act::X));
    wr32(r[13] + 16, rd32(a + act::HEIGHT) + h);
    wr32(r[13] + 20, rd32(a + act::DEPTH));
}
    r[11] = k0::F_0601BBBC, r[12] = k0::F_06012336;
    wr16(r[13] + 26, 4);
    for (int k = 0; k < 2; ++k) {
        GCALL(c, r[12], (k == 0 ? img(m, 0x0609C28Au) : img(m, 0x0609C2BAu)));
        GCALL_ARGS(c, r[11], (k == 0 ? img(m, 0x0609C292u) : img(m, 0x0609C2C2u)), r[0] & 0xFu);
        if (r[0] != 0) continue;
        GCALL(c, r[12], (k == 0 ? img(m, 0x0609C29Au) : img(m, 0x0609C2CAu)));
        GBINARY(c, k0::F_0601B86C, r[0], 6u, (k == 0 ? img(m, 0x0609C2A4u) : img(m, 0x0609C2D4u)));
        GCALL_ARGS(c, r[11], (k == 0 ? img(m, 0x0609C2ACu) : img(m, 0x0609C2DCu)), r[0]);
        wr16(r[13] + 24, r[0] + 81u);
        GCALL_ARGS(c, game::F_0606F9C2, (k == 0 ? img(m, 0x0609C2B6u) : img(m, 0x0609C2E6u)), r[13]);
    }
    GCALL(c, r[12], img(m, 0x0609C2F2u));
    GCALL_ARGS(c, r[11], img(m, 0x0609C2FAu), r[0] & 7u);
    if (r[0] != 0) goto child_test;
    // The thrown object.
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609C304u), 30u);
    GCALL(c, r[12], img(m, 0x0609C30Au));
    GCALL_ARGS(c, r[11], img(m, 0x0609C312u), r[0] & 0x3Fu);
    wr16(r[15], r[0] - 32u);
    GCALL(c, r[12], img(m, 0x0609C31Cu));
    GBINARY(c, k0::F_0601B86C, r[0], 24u, img(m, 0x0609C326u));
    GCALL_ARGS(c, r[11], img(m, 0x0609C32Eu), r[0]);
    r[13] = game::SPAWN_REQUEST;
    {
        const uint32_t a = r[14];
        muls(c, 2 * rds8(a + act::FACING) - 1, rds16(r[15]));
        wr32(r[13] + 4, rd32(a + act::X) - (muls(c, c->macl, rd16(a + act::SCALE_X)) << 8));
        wr32(r[13] + 8, rd32(a + act::HEIGHT) - (muls(c, r[0], rd16(a + act::SCALE_Y)) << 8));
        wr32(r[13] + 12, rd32(a + act::DEPTH));
        wr16(r[13] + 42, rd16(a + act::SCALE));
    }
    GCALL(c, r[12], img(m, 0x0609C37Au));
    GCALL_ARGS(c, r[11], img(m, 0x0609C382u), r[0] & 1u);
    wr8(r[13] + 52, r[0] == 0 ? 4 : 9);
    wr8(r[13] + 54, r[10]);
    wr16(r[13] + 50, 0x1850);
    wr8(r[13] + 55, rd8(r[14] + act::FACING));
    r[0] = act::DEPTH_BIAS, r[4] = r[13];
thrown_last:
    wr16(r[13] + 46, rd16(r[14] + r[0]) + 1u);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609C3DCu), r[13]);
child_test:
    if (rd8(r[14] + act::FRAME) != 1 || rd16(r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, img(m, 0x0609C3F0u), img(m, 0x0609C3FCu));
    r[13] = r[0];
    if (r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609C408u), r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609C410u), r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609C418u), r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609C420u), r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609C428u), r[13] + 196);
    r[0] = obj::KIND, r[3] = 12;
child_fields : {
    const uint32_t a = r[14], o = r[13];
    wr8(o + r[0], 1);
    wr8(o + act::ACTION, r[3]);
    wr8(o + act::MOTION, 44);
    wr16(o + obj::COLOUR, 0x1840);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VDEPTH, r[10]);
    wr32(o + obj::VHEIGHT, r[10]);
    wr32(o + obj::VX, r[10]);
    wr32(o + obj::AHEIGHT, r[10]);
    wr32(o + obj::AX, r[10]);
    wr32(o + obj::ADEPTH, (uint32_t)((int32_t)rds16(a + act::SCALE) * 16 / 256));
    wr16(o + 182, 0x40);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, 0xFE);
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609C4A2u), r[14], r[13]);
    r[4] = 24;
    r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}
