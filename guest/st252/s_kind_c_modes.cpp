// Fighter kind C's motion modes: mode 26 (action 71, the flash attack: random effect pairs on a line
// above the fighter in frames 1 to 33, at frame 34's first tick the sound, the screen flash and a ground
// object, at the animation's end the screen back, sub-task 38, the change to type 64 and action 71 in
// mode 2) and mode 27 (action 163, the throw: a trail object behind the fighter on every tick of frames 0
// to 2, at frame 3's first tick a projectile ahead of it, at the end the standing action).
#include "runtime/sh2_inner.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint32_t { E_END_RAMP = 0x0609DF96u, E_END_TYPE = 0x0609DFD6u, E_SECOND_PAIR = 0x0609E0E8u };

// One effect pair of the flash (R14 the fighter, R13 the effect request): a line from the fighter up by
// 48.0 per 1.0 of its height scale, spread 4, the look 81 to 86 by a draw, emitted twice. `ret` is the
// first of the pair's return points.
#define KC_EFFECT_PAIR(c, ret)                                                                               \
    do {                                                                                                     \
        const uint32_t a_ = (c)->r[14], e_ = (c)->r[13];                                                     \
        wr32(e_ + 0, rd32(a_ + act::X));                                                                     \
        wr32(e_ + 4, rd32(a_ + act::HEIGHT) - (uint32_t)((int32_t)rds16(a_ + act::SCALE_Y) * 0x3000));       \
        wr32(e_ + 8, rd32(a_ + act::DEPTH));                                                                 \
        wr32(e_ + 12, rd32(a_ + act::X));                                                                    \
        wr32(e_ + 16, rd32(a_ + act::HEIGHT));                                                               \
        wr32(e_ + 20, rd32(a_ + act::DEPTH));                                                                \
        wr16(e_ + 26, 4);                                                                                    \
        GRANDOM_MOD_ABS((c), 6, (ret), (ret) + 0x08u, (ret) + 0x10u);                                        \
        wr16((c)->r[13] + 24, 81u + (c)->r[0]);                                                              \
        GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x1Cu, (c)->r[13]);                                        \
        GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x24u, (c)->r[13]);                                        \
    } while (0)

}  // namespace

// 0609DF6C: motion mode 26 of actor R4. R9, R10 and R11 hold the absolute value's, the emitter's and the
// random number's addresses, R12 = 0, R13 the effect request; every path returns through one restore.
// 0609DF96: the end phase at the return point of its ramp-end call; 0609DFD6: the end phase from its
// picture words on (R0 = 186, R1 = -1, R2 = the picture word); 0609E0E8: the second draw's effect pair.
SH2_INNER(st252_kind_c_flash, st252::F_0609DF6C, 0x0609DF96u, 0x0609DFD6u, 0x0609E0E8u)
void st252_kind_c_flash(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st252::SAVES_0609DF6C;
    switch (entry) {
    case E_END_RAMP: goto end_ramp;
    case E_END_TYPE: goto end_type;
    case E_SECOND_PAIR: goto second_pair;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[9] = k0::F_0601BBBC;
    c->r[10] = game::F_0606F9C2;
    c->r[11] = k0::F_06012336;
    c->r[13] = game::EFFECT_REQUEST;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, E_END_RAMP, 0, 0, 0);
    end_ramp:
        GCALL_ARGS(c, game::F_06063796, 0x0609DFA4u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609DFB6u, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609DFC0u, c->r[14], 38);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609DFCAu, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 0x40);
        c->r[0] = act::KIND;
        c->r[1] = 0xFFFFFFFFu;
        c->r[2] = (uint32_t)(int32_t)rds16(game::KIND_B_COLOUR);
    end_type:
        wr16(c->r[14] + act::COLOUR, c->r[2]);
        wr16(c->r[14] + act::BASE_COLOUR, c->r[2]);
        wr16(c->r[14] + act::GAUGE_MAX, c->r[1]);
        wr16(c->r[14] + act::POINTS_MAX, c->r[1]);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + act::PART2);
        if (c->r[13] != 0) {  // no companion: nothing is released through the zero link
            GCALL_ARGS(c, k0::F_06005D28, 0x0609DFF2u, c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x0609DFFAu, c->r[13]);
        }
        wr32(c->r[14] + act::PART2, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E006u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609E00Eu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        goto leave;
    }
    if (rd8(c->r[14] + act::FRAME) >= 1 && rd8(c->r[14] + act::FRAME) <= 33) {
        GRANDOM(c, 0x0609E03Cu);
        GABS(c, c->r[0] & 0x0Fu, 0x0609E044u);
        if (c->r[0] == 0) KC_EFFECT_PAIR(c, 0x0609E07Cu);
        GRANDOM(c, 0x0609E0D8u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609E0E0u);
        if (c->r[0] != 0) goto frame_34;
        c->r[0] = act::SCALE_Y;
    second_pair:
        KC_EFFECT_PAIR(c, 0x0609E114u);
    }
frame_34:
    if (rd8(c->r[14] + act::FRAME) == 34 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609E150u, 0x26);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609E164u, 255, 255, 255);
        GCALL_ARGS(c, game::F_06063796, 0x0609E172u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GNEW_TASK(c, 212, 0xB0, 0x210, game::F_06077D06, 0x0609E17Cu, 0x0609E186u);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto leave;
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609E190u, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609E198u, c->r[13] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609E1A0u, c->r[13] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609E1A8u, c->r[13] + act::POS);
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 0x1850);
        wr16(o + act::SCALE, rd16(a + act::SCALE) << 2);
        wr8(o + act::FACING, c->r[12]);
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + act::MODE_TIMER, 0x0100);
    }
leave:
    pop_saves(c, S);
    RTS(c);
}

#undef KC_EFFECT_PAIR

namespace {

// Where the throw is run from: its head, past the projectile's X and height, from its second side byte.
enum throw_from : int { THROW_HEAD, THROW_DEPTH, THROW_END };

// The throw (fighter kind B's mode 26 is the same code, VS.BIN's type 8AA0's, held): the trail objects of
// frames 0 to 2, the projectile at frame 3's first tick, the standing action at the end. `base`: the
// routine's head (its return points at their offsets from it).
void kind_throw(sh2_ctx *c, int from, uint32_t base) {
    const sh2_saves &S = st252::SAVES_0609E236;
    const uint32_t d = base - st252::F_0609E236;
    switch (from) {
    case THROW_DEPTH: goto shot_depth;
    case THROW_END: goto shot_end;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 251u + rd8(a + act::FRAME));
        wr8(q + 54, c->r[12]);
        wr16(q + 50, rd16(a + act::COLOUR));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        wr32(q + 0, a);
        GCALL_ARGS(c, game::F_060781D0, 0x0609E2A6u + d, game::SPAWN_REQUEST);
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609E2C8u + d, 0x0609E2D2u + d);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E2DCu + d, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E2E4u + d, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E2ECu + d, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E2F4u + d, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E2FCu + d, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 3);
        wr8(o + act::ACTION, 0xFE);
        wr8(o + act::MOTION, 51);
        wr16(o + act::COLOUR, 0x40);
        c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_X) * 0x2800);
        const uint32_t s = 2u * rds8(a + act::FACING) - 1u;
        wr32(o + act::X, rd32(a + act::X) - s * c->macl);
        c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3C00);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        c->r[0] = act::DEPTH;
        c->r[1] = 0x00080000u;
    }
shot_depth : {
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, c->r[1]);
    wr32(o + act::VDEPTH, c->r[12]);
    wr32(o + act::VHEIGHT, c->r[12]);
    wr32(o + act::MOTION_WORD, c->r[12]);
    wr32(o + act::AHEIGHT, c->r[12]);
    wr32(o + act::AX, c->r[12]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + 182, 0x20);
    wr8(o + act::BIT, rd8(a + act::BIT));
    c->r[0] = act::BIT;
    c->r[4] = a;
    c->r[5] = o;
}
shot_end:
    wr8(c->r[5] + act::SAVED_SIDE, rd8(c->r[4] + act::SAVED_SIDE));
    wr32(c->r[5] + 8, c->r[4]);
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
leave:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609E236: fighter kind C's motion mode 27 of actor R4 (R12 = 0). 0609E36E: the projectile's set-up past
// its X and height (R0 = 132, R1 = its speed, R13 = the block); 0609E3AE: its end from the second side
// byte on (R0 = 259, R4 = the fighter, R5 = the block), the registers restored and the stat copy jumped to.
SH2_INNER(st252_kind_c_throw, st252::F_0609E236, 0x0609E36Eu, 0x0609E3AEu)
void st252_kind_c_throw(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609E36Eu: kind_throw(c, THROW_DEPTH, st252::F_0609E236); return;
    case 0x0609E3AEu: kind_throw(c, THROW_END, st252::F_0609E236); return;
    default: kind_throw(c, THROW_HEAD, st252::F_0609E236); return;
    }
}
