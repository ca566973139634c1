// The charger kind's charged attack: motion mode 28 charges while pad bit 0x0004 is held in the
// animation's first frame (two sparks and two crossed effect lines in front of the actor, growing
// with the charge counter +156 by 2 a frame) and turns the charge into the release distance +148 when
// the bit is let go or the animation ends; motion mode 29 releases: the frame-1 burst step, then at
// frame 1 tick 16 a 320-byte projectile whose start lies further ahead the longer the charge was.
//
// Mode 28: R14 to R9, PR, MACL, one local; R14 = the actor, R13 = the spawn request, R12 = the effect
// line request, R11 = the spark point's X, R10 = its height, R9 = the second spark's sine, then the
// effect line routine; the local holds the second spark's angle, then its cosine.
// Mode 29: R14 to R8, PR, MACL, one local; R14 = the actor, R13 = the projectile once allocated.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t E = game::EFFECT_REQUEST;
constexpr uint32_t CHARGE = act::MOTION_WORD;  // s32 the charge counter
constexpr uint32_t FOLLOW = act::AHEIGHT;      // s32 0: release in mode 29, 1: in mode 30, else charge on
constexpr uint32_t REACH = act::AX;            // s32 the release distance factor, charge + 64
constexpr uint32_t HOLD_BIT = 0x0004;          // held: the charge goes on
constexpr uint32_t SPARK = 0x18A0, LINE_A = 0x18A2, LINE_B = 0x18A4;  // colour words
constexpr uint32_t SHOT = 0x1850;
constexpr uint32_t SHOT_BYTES = 320, SHOT_FIRST = 0xB0u, SHOT_END = 0x210u;
constexpr uint32_t SHOT_SOUND = 32;
constexpr sh2_saves MODE_28_INNER{12, 11, 10, 9, SH2_PR, SH2_MACL};  // all but R13 and R14

// d = 2 * facing - 1: a point p in front of the actor lies at X - d * p.
uint32_t dir_of(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}
uint32_t scale_of(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE);
}

void leave_28(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609DCAA);
    RTS(c);
}

// The effect line from (x0, y0) to (x1, y1) at the actor's depth, in both colours: two calls.
#define LINE_PAIR(c, x0, y0, x1, y1, ret_a, ret_b)                                                           \
    do {                                                                                                     \
        const uint32_t z_ = rd32((c)->r[14] + act::DEPTH);                                                   \
        wr32((c)->r[12] + 0, (x0));                                                                          \
        wr32((c)->r[12] + 4, (y0));                                                                          \
        wr32((c)->r[12] + 8, z_);                                                                            \
        wr32((c)->r[12] + 12, (x1));                                                                         \
        wr32((c)->r[12] + 16, (y1));                                                                         \
        wr32((c)->r[12] + 20, z_);                                                                           \
        wr16((c)->r[12] + 26, 4);                                                                            \
        wr16((c)->r[12] + 24, LINE_A);                                                                       \
        GCALL_ARGS((c), (c)->r[9], (ret_a), (c)->r[12]);                                                     \
        wr16((c)->r[12] + 24, LINE_B);                                                                       \
        GCALL_ARGS((c), (c)->r[9], (ret_b), (c)->r[12]);                                                     \
    } while (0)

// 0609DEA8: the vertical line through the spark point (R0 = 42, the spark scale's offset in the
// request), then the charge grows by 2.
void vertical(sh2_ctx *c) {
    {
        const uint32_t r = (uint32_t)(int32_t)rds16(c->r[13] + c->r[0]) << 12;
        LINE_PAIR(c, c->r[11], c->r[10] - r, c->r[11], c->r[10] + r, 0x0609DEF0u, 0x0609DEFCu);
    }
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 2u);
    leave_28(c);
}

// The charging frame in animation frame 0: the spark at the point in front, the second at a random
// angle about it, the horizontal line, then the vertical one.
void sparks(sh2_ctx *c) {
    const uint32_t a = c->r[14], s = scale_of(a);
    c->r[13] = Q;
    c->r[12] = E;
    c->r[11] = rd32(a + act::X) - dir_of(a) * s * 0x2600u;
    c->r[10] = rd32(a + act::HEIGHT) - s * 0x2800u;
    GDIVIDE(c, s * rd32(a + CHARGE), 256, 0x0609DD3Au);
    {
        const uint32_t b = c->r[14];
        wr32(Q + 4, c->r[11]);
        wr32(Q + 8, c->r[10]);
        wr32(Q + 12, rd32(b + act::DEPTH));
        wr16(Q + 42, c->r[0]);
        wr8(Q + 52, 11);
        wr8(Q + 54, 0);
        wr16(Q + 50, SPARK);
        wr8(Q + 55, rd8(b + act::FACING));
        wr16(Q + 46, rd16(b + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609DD5Cu, c->r[13]);
    GRANDOM(c, 0x0609DD62u);
    GABS(c, c->r[0] & 0x3FFu, 0x0609DD6Cu);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009764, 0x0609DD74u, rd32(c->r[15]));
    c->r[9] = c->r[0];  // the sine, until the line routine takes R9
    GCALL_ARGS(c, k0::F_06009772, 0x0609DD7Cu, rd32(c->r[15]));
    wr32(c->r[15], c->r[0]);
    GDIVIDE(c, scale_of(c->r[14]) * rd32(c->r[14] + CHARGE), 256, 0x0609DD90u);
    wr16(Q + 42, c->r[0]);
    GDIVIDE(c, c->r[9], 512, 0x0609DDA0u);
    wr32(Q + 4, c->r[11] + (uint32_t)(int32_t)rds16(Q + 42) * c->r[0] * 256u);
    GDIVIDE(c, rd32(c->r[15]), 512, 0x0609DDB6u);
    {
        const uint32_t b = c->r[14];
        wr32(Q + 8, c->r[10] - (uint32_t)(int32_t)rds16(Q + 42) * c->r[0] * 256u);
        wr32(Q + 12, rd32(b + act::DEPTH));
        wr8(Q + 52, 9);
        wr8(Q + 54, 0);
        wr16(Q + 50, SPARK);
        wr8(Q + 55, rd8(b + act::FACING));
        wr16(Q + 46, rd16(b + act::DEPTH_BIAS));
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609DDF0u, c->r[13]);
    c->r[9] = game::F_0606F9C2;
    {
        const uint32_t r = (uint32_t)(int32_t)rds16(Q + 42) << 12;
        LINE_PAIR(c, c->r[11] + r, c->r[10], c->r[11] - r, c->r[10], 0x0609DE6Au, 0x0609DE76u);
    }
    c->r[2] = c->r[10];
    c->r[0] = 42;
    vertical(c);
}

// ---- Mode 29.

void leave_29(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609DF3E);
    RTS(c);
}

// The projectile: handler 0607D306 in the records 0xB0 to 0x20F, ahead of the actor by
// (d * +148 * +166) << 8 at height 0, then sound 32. No free run: nothing, no sound.
void launch(sh2_ctx *c) {
    GNEW_TASK(c, SHOT_BYTES, SHOT_FIRST, SHOT_END, game::F_0607D306, 0x0609E15Au, 0x0609E16Au);
    if (c->r[0] == 0) return leave_29(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E172u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E17Au, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E182u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E18Au, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E192u, c->r[13] + obj::STATE_BLOCK);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        const uint32_t ahead = dir_of(a) * rd32(a + REACH) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
        wr16(o + obj::COLOUR, SHOT);
        wr32(o + obj::X, rd32(a + act::X) - (ahead << 8));
        wr32(o + obj::HEIGHT, 0);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + obj::COUNTER, 64);
        wr16(o + obj::HEADING, 0);
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609E1EAu, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609DF3E);
    c->r[4] = SHOT_SOUND;
    GJUMP(c, k0::F_060082B4);
}

// 0609DF96: the projectile's test (frame 1, tick 16).
void shot_test(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 16) return launch(c);
    leave_29(c);
}

// Mode 29, one frame: the end hands over to standing; frame 1 tick 0 places the burst ahead and above
// the actor and goes on in the burst step.
void mode_29(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609DF3E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[15] += 4;
        pop_saves(c, st072::SAVES_0609DF3E);  // R4 is still the actor
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(a + act::FRAME) == 1 && rd16(a + act::FRAME_TIMER) == 0) {
        const uint32_t s = scale_of(a);
        c->r[13] = Q;
        c->r[2] = 0;
        wr32(Q + 4, rd32(a + act::X) - dir_of(a) * s * 0x3E00u);
        wr32(Q + 8, rd32(a + act::HEIGHT) - s * 0x4600u);
        wr32(Q + 12, rd32(a + act::DEPTH));
        wr32(Q + 36, c->r[2]);
        c->r[0] = act::DEPTH;
        GJUMP(c, st072::F_0609DFD6);
        return;
    }
    shot_test(c);
}

}  // namespace

// 0609DCAA: motion mode 28 of actor R4 (action 216), the charge.
// Mode 28, one frame.
SH2_ENTRY void st072_0609DCAA(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609DCAA);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1 || (rd16(a + act::HELD) & HOLD_BIT) == 0) {
        wr32(a + REACH, rd32(a + CHARGE) + 64u);
        const uint32_t follow = rd32(a + FOLLOW);
        if (follow == 0) {
            c->r[15] += 4;
            pop_saves(c, st072::SAVES_0609DCAA);  // R4 is still the actor
            GJUMP(c, st072::F_0609D558);
            return;
        }
        if (follow == 1) {
            c->r[15] += 4;
            pop_saves(c, MODE_28_INNER);
            GJUMP(c, st072::F_0609DD10);
            return;
        }
    }
    if (rd8(a + act::FRAME) != 0) return leave_28(c);
    sparks(c);
}
// 0609DD10: R13 and R14 popped (the rest of mode 28's frame already popped), then the release in
// motion mode 30 with R4 = the actor.
SH2_ENTRY void st072_0609DD10(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609DD10);
    GJUMP(c, st072::F_0609D57A);
}
// 0609DEA8: mode 28's vertical line and the charge's growth (R9 to R14 and R0 = 42 as set for the
// lines; the frame pushed).
SH2_ENTRY void st072_0609DEA8(sh2_ctx *c) {
    vertical(c);
}
// 0609DF3E: motion mode 29 of actor R4 (action 160), the release.
SH2_ENTRY void st072_0609DF3E(sh2_ctx *c) {
    mode_29(c);
}
// 0609DF96: mode 29's projectile test (R14 = the actor; the frame pushed).
SH2_ENTRY void st072_0609DF96(sh2_ctx *c) {
    shot_test(c);
}

#undef LINE_PAIR
