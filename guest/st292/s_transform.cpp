// The flash transformation, motion mode 26 of the kinds whose sub-step case is 1040: sparks while the
// first four frames play, on frame 4's first tick a sound, the display-effect ramp up by 255 and an
// effect object at the actor's feet; at the animation's end the ramp back, sub-task 43 in place of the
// actor's, the actor and its linked part as kinds 70 and 71 with new display words, action 1 and phase
// 0 so that the actor routine sets the new kind up.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::EFFECT_REQUEST;
constexpr uint32_t RAMP_AT = k0::COLOUR_OFFSET_A, RAMP_TO = k0::COLOUR_OFFSET_TARGET;

}  // namespace

// 0609BF88: the kind's motion by its motion mode: the transformation in mode 26, else GAME.BIN's step.
SH2_ENTRY void st292_0609BF88(sh2_ctx *c) {
    if (rd8(c->r[4] + act::MOTION) == 26) GJUMP(c, st292::F_0609BC98);
    GJUMP(c, game::F_0606943C);
}

// 0609BC98: the transformation of actor R4 (R14), R12 = 0; in the sparks R9, R10 and R11 the emitter, the
// random and the absolute-value routines, R13 the effect request; at the end R13 the linked part.
// 0609BCC0: the end's ramp back. 0609BCF2: the end from the actor's new kind (R4 += 16 first). 0609BD24:
// the linked part's new kind R3 (R13 the part). 0609BDB4: the sparks. 0609BDEA: the first spark past its
// first point (R2 = the actor's X, R0 = 124).
SH2_INNER(st292_transform, 0x0609BC98u, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BDB4u, 0x0609BDEAu)
void st292_transform(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, e = 0, t = 0;
    switch (entry) {
    case 0x0609BCC0u: goto ramp_back;
    case 0x0609BCF2u: c->r[4] += 16; goto new_kind;
    case 0x0609BD24u: goto part_kind;
    case 0x0609BDB4u: goto sparks;
    case 0x0609BDEAu: t = 0; goto second_point;
    default: break;
    }
    push_saves(c, st292::SAVES_0609BC98);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) goto end;
    if (rd8(c->r[14] + act::FRAME) <= 3) goto spark_setup;
    goto flash_test;

    // The end: the ramp back to the base over 120 frames.
end:
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609BCB2u, 0u, 0u, 0u);
    c->r[4] = 0;
ramp_back:
    GCALL_ARGS(c, game::F_06063796, 0x0609BCC8u, 0u, 120u, RAMP_AT, RAMP_TO);
    // The actor's stage sub-task replaced by sub-task 43 (none is started without one).
    t = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
    if (t != 0) {
        GCALL_ARGS(c, k0::F_060093FA, 0x0609BCDEu, t);
        GCALL_ARGS(c, game::F_06061C5E, 0x0609BCE8u, c->r[14], 43u);
    }
    GCALL_ARGS(c, k0::F_06005D28, 0x0609BCF4u, c->r[14] + act::DRAW);
new_kind:
    a = c->r[14];
    wr8(a + act::KIND, 70);
    wr16(a + act::COLOUR, rd16(game::TYPE70_CHARS));
    wr16(a + act::BASE_COLOUR, rd16(game::TYPE70_CHARS));
    wr16(a + act::GAUGE_MAX, 0xFFFF);
    wr16(a + act::POINTS_MAX, 0xFFFF);
    wr16(a + act::STATE, 0);
    c->r[13] = rd32(a + act::PART2);
    // A zero link releases no pattern slots; the part's stores below take the console's ROM, as the
    // guest makes them.
    if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609BD1Eu, c->r[13] + act::DRAW);
    c->r[3] = 71;
part_kind:
    wr8(c->r[13] + act::KIND, c->r[3]);
    wr16(c->r[13] + act::COLOUR, rd16(game::TYPE71_CHARS));
    wr16(c->r[13] + act::BASE_COLOUR, rd16(game::TYPE71_CHARS));
    wr16(c->r[13] + act::STATE, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BD44u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BD4Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, 0);
    goto done;

    // The sparks: two tries of one in 16, each two sparks of a kind 81 to 86 above the actor.
spark_setup:
    c->r[9] = game::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[13] = REQ;
sparks:
    for (t = 0; t < 2; ++t) {
        GCALL(c, c->r[10], 0x0609BDBAu + 0x50 * t);
        GCALL_ARGS(c, c->r[11], 0x0609BDC2u + 0x50 * t, c->r[0] & 15u);
        if (c->r[0] != 0) continue;
        a = c->r[14];
        c->r[2] = rd32(a + act::X);
        wr32(c->r[13] + 0, c->r[2]);
        wr32(c->r[13] + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x5000));
        wr32(c->r[13] + 8, rd32(a + act::DEPTH));
        c->r[0] = act::X;
    second_point:
        a = c->r[14];
        wr32(c->r[13] + 12, c->r[2]);
        wr32(c->r[13] + 16, rd32(a + act::HEIGHT));
        wr32(c->r[13] + 20, rd32(a + act::DEPTH));
        wr16(c->r[13] + 26, 4);
        GCALL(c, c->r[10], 0x0609BDFEu + 0x50 * t);
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x0609BE06u + 0x50 * t);
        GCALL_ARGS(c, c->r[11], 0x0609BE0Cu + 0x50 * t, c->r[0]);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, c->r[9], 0x0609BE14u + 0x50 * t, c->r[13]);
        GCALL_ARGS(c, c->r[9], 0x0609BE1Au + 0x50 * t, c->r[13]);
    }

    // The flash on frame 4's first tick: the sound, the ramp up by 255, the effect object at the feet.
flash_test:
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609BEBAu, 0x26u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609BECCu, 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x0609BEDAu, 0u, 120u, RAMP_AT, RAMP_TO);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609BEE2u, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609BEF2u, 176u, 528u, c->r[0], game::F_06077D06);
    if (c->r[0] == 0) goto done;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BEFEu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BF08u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BF12u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BF1Cu, c->r[13] + 120);
    a = c->r[14], e = c->r[13];
    wr32(e + obj::X, rd32(a + act::X));
    wr32(e + obj::HEIGHT, rd32(a + act::FLOOR));
    wr32(e + obj::DEPTH, rd32(a + act::DEPTH));
    wr16(e + obj::COLOUR, 0x1850);
    wr16(e + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) * 4));
    wr8(e + obj::FACING, 0);
    wr16(e + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1);
    wr16(e + obj::COUNTER, 256);
done:
    pop_saves(c, st292::SAVES_0609BC98);
    RTS(c);
}
