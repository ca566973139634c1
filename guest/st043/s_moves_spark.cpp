// A motion mode of the stage's characters: an animation that throws off effects and small objects at
// random in its first frame, fires one shot at the start of its second frame and removes the actor
// once it has played out.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B0E4: R11 to R14 popped, on to the routine at R2.
SH2_SAME(0x0609B0E4, vs_06082E24)

namespace {

enum spark_from : uint32_t {
    // 0609AE46: the motion step, R4 = the actor.
    S_HEAD = 0x0609AE46u,
    // 0609AFD8: the small object's last fields (R0 = 50, R3 = its colour, R4 = R13 = the description) and
    // its spawn, then the shot's test.
    S_SPAWN_END = 0x0609AFD8u,
    // 0609B03E: the shot's last block cleared (R4 = its offset, R13 = the shot), its fields, the sound.
    S_SHOT_REST = 0x0609B03Eu,
};

// The frame's end: the local dropped, the saves popped, return.
void spark_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_0609AE46);
    RTS(c);
}

// An effect of kind 97 to 102 at one chance in 16 (R13 the effect request).
#define SPARK_EFFECT(c, r_rand, r_abs, r_rand2, r_mod, r_abs2, r_fx)                                         \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (r_rand));                                                                    \
        GCALL_ARGS((c), (c)->r[11], (r_abs), (c)->r[0] & 15u);                                               \
        if ((c)->r[0] == 0) {                                                                                \
            GCALL((c), (c)->r[12], (r_rand2));                                                               \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (r_mod));                                            \
            GCALL_ARGS((c), (c)->r[11], (r_abs2), (c)->r[0]);                                                \
            wr16((c)->r[13] + 24, 97 + (c)->r[0]);                                                           \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), game::F_0606F9C2, (r_fx));                                                            \
        }                                                                                                    \
    } while (0)

}  // namespace

SH2_INNER(st043_spark_body, 0x0609AE46u, 0x0609AFD8u, 0x0609B03Eu)
void st043_spark_body(sh2_ctx *c, uint32_t from) {
    uint32_t a;
    switch (from) {
    case S_HEAD: break;
    case S_SPAWN_END: goto spawn_end;
    case S_SHOT_REST: goto shot_rest;
    }
    push_saves(c, st043::SAVES_0609AE46);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[10] = 0;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        wr16(a + act::STATE, 2);
        spark_return(c);
        return;
    }
    if (rd8(a + act::FRAME) != 0) goto shot_test;
    {
        const uint32_t q = game::EFFECT_REQUEST, h = (uint32_t)rds16(a + act::SCALE_Y) << 13;
        c->r[13] = q;
        wr32(q + 0, rd32(a + act::X));
        wr32(q + 4, rd32(a + act::HEIGHT) - h);
        wr32(q + 8, rd32(a + act::DEPTH));
        wr32(q + 12, rd32(a + act::X));
        wr32(q + 16, rd32(a + act::HEIGHT) + h);
        wr32(q + 20, rd32(a + act::DEPTH));
        wr16(q + 26, 4);
    }
    SPARK_EFFECT(c, 0x0609AEA0u, 0x0609AEA8u, 0x0609AEB2u, 0x0609AEBAu, 0x0609AEC2u, 0x0609AECCu);
    SPARK_EFFECT(c, 0x0609AED4u, 0x0609AEDCu, 0x0609AEE6u, 0x0609AEEEu, 0x0609AEF6u, 0x0609AF00u);
    GCALL(c, c->r[12], 0x0609AF08u);
    GCALL_ARGS(c, c->r[11], 0x0609AF10u, c->r[0] & 7u);
    if (c->r[0] != 0) goto shot_test;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AF1Au, 30u);
    GCALL(c, c->r[12], 0x0609AF20u);
    GCALL_ARGS(c, c->r[11], 0x0609AF28u, c->r[0] & 63u);
    wr16(c->r[15], c->r[0] - 32);  // a: the X spread, -32 to 31
    GCALL(c, c->r[12], 0x0609AF30u);
    GBINARY(c, k0::F_0601B86C, c->r[0], 24u, 0x0609AF38u);
    GCALL_ARGS(c, c->r[11], 0x0609AF40u, c->r[0]);  // b: the height spread, 0 to 23
    {
        const uint32_t s = game::SPAWN_REQUEST;
        a = c->r[14];
        c->r[13] = s;
        const uint32_t dir = 2u * rd8(a + act::FACING) - 1u;
        const uint32_t spread = (uint32_t)rds16(c->r[15]);
        wr32(s + 4, rd32(a + act::X) - (((uint32_t)rds16(a + act::SCALE_X) * dir * spread) << 8));
        wr32(s + 8, rd32(a + act::HEIGHT) - (((uint32_t)rds16(a + act::SCALE_Y) * c->r[0]) << 8));
        wr32(s + 12, rd32(a + act::DEPTH));
        wr16(s + 42, rd16(a + act::SCALE));
    }
    GCALL(c, c->r[12], 0x0609AFB0u);
    GCALL_ARGS(c, c->r[11], 0x0609AFB8u, c->r[0] & 1u);
    wr8(c->r[13] + 52, c->r[0] == 1 ? 9 : 4);
    wr8(c->r[13] + 54, c->r[10]);
    c->r[0] = 50;
    c->r[3] = 0x1850;
    c->r[4] = c->r[13];
spawn_end:
    a = c->r[14];
    wr16(c->r[4] + c->r[0], c->r[3]);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS) + 1);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609AFE8u);
shot_test:
    a = c->r[14];
    if (rd8(a + act::FRAME) != 1 || rds16(a + act::FRAME_TIMER) != 0) {
        spark_return(c);
        return;
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609B002u, 0x0609B00Au);
    if (c->r[0] == 0) {
        spark_return(c);
        return;
    }
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609B016u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, 0x0609B020u);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609B02Au);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609B034u);
    c->r[4] = 196;
shot_rest:
    c->r[4] += c->r[13];
    GCALL(c, game::F_0606CDB8, 0x0609B046u);
    {
        const uint32_t p = c->r[13];
        a = c->r[14];
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 12);
        wr8(p + act::MOTION, 44);
        wr16(p + act::COLOUR, 0x1840);
        wr32(p + act::X, rd32(a + act::X));
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t off : {act::VDEPTH, act::VHEIGHT, act::VX, act::AHEIGHT, act::AX})
            wr32(p + off, c->r[10]);
        wr32(p + act::MOTION_WORD, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 32) / 256));
        wr16(p + 182, 64);
        wr8(p + act::FACING, rd8(a + act::FACING));
        wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(p + act::SCALE, rd16(a + act::SCALE));
        wr8(p + act::BIT, rd8(a + act::BIT));
        wr8(p + act::SAVED_SIDE, 254);
        wr32(p + 8, a);
        c->r[4] = a;
        c->r[5] = p;
    }
    GCALL(c, game::F_0606F434, 0x0609B0C8u);
    c->r[2] = k0::F_060082B4;
    c->r[4] = 24;
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[10] = pop(c);
    GJUMP(c, st043::F_0609B0E4);
}

namespace {

#undef SPARK_EFFECT

}  // namespace
