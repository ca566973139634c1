// The satellites' phase set-ups (the motion cleared, the phase tick and the carried speed 0, the new
// phase with its steering step) and phase 0: the drift toward a point above the owner with a bounded
// speed per axis, and now and then, at random, the attack phase of the satellite's variant; the attack
// phases 1 (the rotating volley), 2 (the escorting object), 3 (the drops) and 4 (the charge and the dive).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EVENT = k0::STORY_EVENT;  // s8: while non-zero no attack is chosen
constexpr uint32_t LOCALS = 12;
constexpr uint32_t BOUND = 0x00020000u, NEG_BOUND = 0xFFFE0000u, DIVE_BOUND = 0x00080000u;

// A phase set-up's whole routine from its entry (R14 and PR pushed): GAME.BIN's motion clear (its call
// returning to entry + 8), then the fields, the return. Only as the last statement of an entry.
void phase_setup(sh2_ctx *c, uint32_t entry, uint32_t phase, uint32_t step, bool clear_step) {
    push_saves(c, st272::SAVES_0609DC2E);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, entry + 8);
    const uint32_t s = c->r[14];
    wr16(s + act::MODE_TIMER, 0);
    wr32(s + act::CARRY, 0);
    wr8(s + act::MOTION, phase);
    for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(s + o, step);
    wr8(s + act::CROUCH, 0);
    if (clear_step) wr8(s + act::PHASE, 0);
    pop_saves(c, st272::SAVES_0609DC2E);
    RTS(c);
}

// One axis's steering: below the goal the velocity grows by the step while under 2.0, at or above it
// falls by the step while over -2.0.
void steer(uint32_t s, uint32_t pos, uint32_t vel, uint32_t acc, uint32_t goal, uint32_t bound = BOUND) {
    const int32_t v = (int32_t)rd32(s + vel);
    if ((int32_t)rd32(s + pos) < (int32_t)goal) {
        if (v < (int32_t)bound) wr32(s + vel, (uint32_t)v + rd32(s + acc));
    } else if (v > -(int32_t)bound) {
        wr32(s + vel, (uint32_t)v - rd32(s + acc));
    }
}

// A trail at the satellite's place (the look word by phase), GAME.BIN's one-shot spawn; its result unused.
void trail(sh2_ctx *c, uint32_t look, uint32_t ret) {
    const uint32_t s = c->r[14], q = game::SPAWN_REQUEST;
    wr32(q + 12, rd32(s + act::DEPTH));
    wr16(q + 42, (uint32_t)((int32_t)rds16(s + act::SCALE) / 2));
    wr8(q + 52, 11);
    wr8(q + 54, 0);
    wr8(q + 55, rd8(s + act::FACING));
    wr16(q + 46, rd16(s + act::DEPTH_BIAS) + 1);
    wr16(q + 50, look);
    wr32(q + 4, rd32(s + act::X));
    wr32(q + 8, rd32(s + act::HEIGHT));
    GCALL_ARGS(c, game::F_060780CA, ret, q);
}

// Phases 2 and 3's homing, their calls laid out alike from the first distance's return r: the three
// distances to the opponent R13 on the stack, the goal 6.0 above its head, the move and the steering.
void home_above(sh2_ctx *c, uint32_t r) {
    GCALL_ARGS(c, c->r[12], r, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, c->r[12], r + 0x10, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[12], r + 0x20, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, r + 0x2C, rd32(c->r[15] + 0), rd32(c->r[15] + 4));
    GCALL_ARGS(c, c->r[12], r + 0x32, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, r + 0x3C, c->r[0], rd32(c->r[15] + 8));
    GCALL_ARGS(c, c->r[12], r + 0x42, c->r[0]);
    const uint32_t s = c->r[14], o = c->r[13];
    wr32(c->r[15] + 8, rd32(o + act::HEIGHT) - (uint32_t)((int32_t)c->r[0] / 8) -
                           (uint32_t)((int32_t)rd32(rd32(o + act::PARAMS) + 28) / 2) - 0x00600000u);
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    steer(s, act::X, act::VX, act::AX, rd32(o + act::X));
    steer(s, act::HEIGHT, act::VHEIGHT, act::AHEIGHT, rd32(c->r[15] + 8));
    steer(s, act::DEPTH, act::VDEPTH, act::MOTION_WORD, rd32(o + act::DEPTH));
}

enum entry_point : uint32_t {
    E_START = 0x0609DEA8u,
    E_HEIGHT_BELOW = 0x0609DF96u,
};

}  // namespace

// 0609DC2E, 0609DC5E, 0609DC94, 0609DCCA: R4 = the satellite: phases 0 to 3 with the step 0x2000 (the
// phase step +282 cleared for phases 1 to 3).
SH2_ENTRY void st272_0609DC2E(sh2_ctx *c) {
    phase_setup(c, 0x0609DC2Eu, 0, 0x2000, false);
}
SH2_ENTRY void st272_0609DC5E(sh2_ctx *c) {
    phase_setup(c, 0x0609DC5Eu, 1, 0x2000, true);
}
SH2_ENTRY void st272_0609DC94(sh2_ctx *c) {
    phase_setup(c, 0x0609DC94u, 2, 0x2000, true);
}
SH2_ENTRY void st272_0609DCCA(sh2_ctx *c) {
    phase_setup(c, 0x0609DCCAu, 3, 0x2000, true);
}

// 0609DEA8: phase 0, R4 = the satellite: pushes R14, R13, R12 and PR, three words; R14 = the satellite,
// R13 = the owner, R12 = the absolute value. 0609DF96: the height axis below its goal (R4 = the height
// speed, R12 = its step, R5 = 2.0, R6 = -2.0, R7 = the goal depth), then on. Variant 255's phase 4 runs
// the set-up at 0609DD20 (no entry of its own) after the frame is popped.
SH2_INNER(st272_satellite_rest, 0x0609DEA8u, 0x0609DF96u)
void st272_satellite_rest(sh2_ctx *c, uint32_t e) {
    uint32_t s = c->r[14], o = c->r[13], d = 0, gh = 0;
    if (e == E_HEIGHT_BELOW) goto height_below;
    push_saves(c, st272::SAVES_0609DEA8);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0601BBBC;
    wr8(c->r[14] + act::FACING, 0);
    c->r[13] = rd32(c->r[14] + 8);

    // The distance to the owner, then the goal above it.
    s = c->r[14];
    o = c->r[13];
    GCALL_ARGS(c, c->r[12], 0x0609DEC4u, rd32(s + act::X) - rd32(o + act::X));
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, c->r[12], 0x0609DED4u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[12], 0x0609DEE4u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x0609DEF0u, rd32(c->r[15] + 0), rd32(c->r[15] + 4));
    GCALL_ARGS(c, c->r[12], 0x0609DEF6u, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x0609DF00u, c->r[0], rd32(c->r[15] + 8));
    GCALL_ARGS(c, c->r[12], 0x0609DF06u, c->r[0]);
    s = c->r[14];
    o = c->r[13];
    d = c->r[0];
    gh = rd32(o + act::HEIGHT) - (uint32_t)((int32_t)d / 8 + (int32_t)rd32(rd32(o + act::PARAMS) + 28) / 2) -
         0x00400000u;
    wr32(c->r[15] + 4, rd32(o + act::X));
    wr32(c->r[15] + 8, gh);

    // The move, then the steering per axis.
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    steer(s, act::X, act::VX, act::AX, rd32(c->r[15] + 4));
    c->r[4] = rd32(s + act::VHEIGHT);
    c->r[12] = rd32(s + act::AHEIGHT);
    c->r[5] = BOUND;
    c->r[6] = NEG_BOUND;
    c->r[7] = rd32(o + act::DEPTH);
    if ((int32_t)rd32(s + act::HEIGHT) < (int32_t)gh) goto height_below;
    if ((int32_t)c->r[4] > (int32_t)c->r[6]) wr32(s + act::VHEIGHT, c->r[4] - c->r[12]);
    goto depth;
height_below:
    s = c->r[14];
    if ((int32_t)c->r[4] < (int32_t)c->r[5]) wr32(s + act::VHEIGHT, c->r[4] + c->r[12]);
depth:
    steer(s, act::DEPTH, act::VDEPTH, act::MOTION_WORD, c->r[7]);

    // The attack choice: once in 768 draws, with the owner's gauge positive.
    if (rds8(EVENT) != 0) goto out;
    GCALL(c, k0::F_06012336, 0x0609DFCAu);
    c->r[1] = c->r[0];
    c->r[0] = 768;
    GCALL(c, k0::F_0601B86C, 0x0609DFD4u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609DFDAu, c->r[0]);
    if (c->r[0] != 0) goto out;
    if ((int32_t)rds16(c->r[13] + act::GAUGE) <= 0) goto out;
    s = c->r[14];
    if (rd8(s + act::ACTION) == 252) {
        GCALL_ARGS(c, st272::F_0609DC5E, 0x0609DFF8u, s);
    } else if (rd8(s + act::ACTION) == 253) {
        GCALL_ARGS(c, st272::F_0609DC94, 0x0609E006u, s);
    } else if (rd8(s + act::ACTION) == 254) {
        GCALL_ARGS(c, st272::F_0609DCCA, 0x0609E014u, s);
    } else if (rd8(s + act::ACTION) == 255) {
        c->r[15] += LOCALS;
        pop_saves(c, st272::SAVES_0609DEA8);
        c->r[4] = s;
        phase_setup(c, 0x0609DD20u, 4, 0x8000, true);
        return;
    }
out:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609DEA8);
    RTS(c);
}

// 0609EED0: phase 5, the knock-back flight of satellite R4 (pushes R14 and PR): the horizontal slowing
// stops below one pixel a frame, gravity 0x3000 once it rises by less than a pixel; on the floor the
// height is put on it and phase 0's set-up follows by a jump.
SH2_ENTRY void st272_0609EED0(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609DC2E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609EEDEu, rd32(c->r[14] + act::VX));
    const uint32_t s = c->r[14];
    if ((int32_t)c->r[0] < 0x10000) wr32(s + act::AX, 0);
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    if ((int32_t)rd32(s + act::VHEIGHT) > -0x10000) wr32(s + act::AHEIGHT, 0x3000);
    wr32(s + act::VX, rd32(s + act::VX) + rd32(s + act::AX));
    wr32(s + act::VHEIGHT, rd32(s + act::VHEIGHT) + rd32(s + act::AHEIGHT));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    pop_saves(c, st272::SAVES_0609DC2E);
    if ((int32_t)rd32(s + act::HEIGHT) < (int32_t)rd32(s + act::FLOOR)) RTS(c);
    wr32(s + act::HEIGHT, rd32(s + act::FLOOR));
    c->r[4] = s;
    GJUMP(c, st272::F_0609DC2E);
}

// 0609E076: phase 1, the rotating volley of satellite R4 (pushes R14 to R10 and PR, three words; R13 =
// the nearest opponent, then the projectile, R12 = the absolute value, R11 = 0): the chase right above
// the opponent on every frame, the arrival within 128.0 on all three axes, then 290 frames of trails
// (every other frame), a projectile every fourth frame past tick 32 along an angle turning a
// sixteenth a shot, and the owner's gauge drained; phase 0 by a jump at the end or with no opponent.
// 0609E0E8: the return of the height distance (R0; the X distance in the first word). 0609E36E: the
// projectile placed (R13), R0 = the sine times 768, the cosine and the sine the halfwords at the first
// and the second word: its speeds and the rest.
SH2_INNER(st272_satellite_volley, st272::F_0609E076, 0x0609E0E8u, 0x0609E36Eu)
void st272_satellite_volley(sh2_ctx *c, uint32_t entry) {
    uint32_t s, o, t, p;
    if (entry == 0x0609E0E8u) goto height_back;
    if (entry == 0x0609E36Eu) goto placed;
    push_saves(c, st272::SAVES_0609E076);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0601BBBC;
    c->r[11] = 0;
    wr8(c->r[14] + act::FACING, c->r[11]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E08Eu, c->r[14]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto phase_0;
    GCALL_ARGS(c, c->r[12], 0x0609E0D6u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, c->r[12], 0x0609E0E8u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
height_back:
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[12], 0x0609E0F8u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x0609E104u, rd32(c->r[15] + 0), rd32(c->r[15] + 4));
    GCALL_ARGS(c, c->r[12], 0x0609E10Au, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x0609E114u, c->r[0], rd32(c->r[15] + 8));
    GCALL_ARGS(c, c->r[12], 0x0609E11Au, c->r[0]);
    s = c->r[14];
    o = c->r[13];
    wr32(c->r[15] + 8, rd32(o + act::HEIGHT) - (uint32_t)((int32_t)c->r[0] / 8) -
                           (uint32_t)((int32_t)rd32(rd32(o + act::PARAMS) + 28) / 2));
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    steer(s, act::X, act::VX, act::AX, rd32(o + act::X));
    steer(s, act::HEIGHT, act::VHEIGHT, act::AHEIGHT, rd32(c->r[15] + 8));
    steer(s, act::DEPTH, act::VDEPTH, act::MOTION_WORD, rd32(o + act::DEPTH));
    if (rd8(c->r[14] + act::PHASE) == 0) {
        GCALL_ARGS(c, c->r[12], 0x0609E1A8u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
        if ((int32_t)c->r[0] < 0x00800000) {
            GCALL_ARGS(c, c->r[12], 0x0609E1BCu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
            if ((int32_t)c->r[0] < 0x00800000) {
                GCALL_ARGS(c, c->r[12], 0x0609E1D0u,
                           rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
                if ((int32_t)c->r[0] < 0x00800000) {
                    wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1);
                    wr16(c->r[14] + act::MODE_TIMER, 0);
                    goto out;
                }
            }
        }
    }
    if (rd8(c->r[14] + act::PHASE) != 1) goto out;

    // The attack: a trail every other tick, a projectile every fourth past tick 32.
    t = rds16(c->r[14] + act::MODE_TIMER);
    GREMAINDER(c, t, 2u, 0x0609E25Au);
    s = c->r[14];
    if (c->r[0] == 0) trail(c, 0x1840, 0x0609E2A0u);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 4u, 0x0609E2B2u);
    if (c->r[0] != 0 || (int32_t)rds16(c->r[14] + act::MODE_TIMER) <= 32) goto drain;
    GCALL_ARGS(c, k0::F_06009764, 0x0609E2D0u, ((uint32_t)rds16(c->r[14] + act::MODE_TIMER) << 4) & 1023u);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609E2E2u, ((uint32_t)rds16(c->r[14] + act::MODE_TIMER) << 4) & 1023u);
    wr16(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E2F0u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E300u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto drain;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_060082B4, 0x0609E312u, 54u);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E31Eu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E326u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E32Eu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E336u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E33Eu, c->r[13] + obj::STATE_BLOCK);
    p = c->r[13];
    s = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 1);
    wr8(p + act::MOTION, 10);
    wr16(p + act::COLOUR, 0x1840);
    wr32(p + act::X, rd32(s + act::X));
    wr32(p + act::HEIGHT, rd32(s + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(s + act::DEPTH));
    c->r[4] = 1;
    c->r[0] = (uint32_t)rds16(c->r[15] + 4) * 768u;
placed:
    // R0 = the sine times 768, R13 = the projectile: its speeds along the angle, then its fields.
    GDIVIDE(c, c->r[0] << 3, 256u, 0x0609E37Au);
    wr32(c->r[13] + act::VX, c->r[0]);
    GDIVIDE(c, 0u - (uint32_t)rds16(c->r[15] + 0) * 6144u, 256u, 0x0609E392u);
    p = c->r[13];
    s = c->r[14];
    wr32(p + act::VHEIGHT, c->r[0]);
    for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD}) wr32(p + off, c->r[11]);
    wr8(p + act::FACING, rd8(s + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS));
    wr16(p + act::SCALE, (uint32_t)((int32_t)rds16(s + act::SCALE) * 384 / 256));
    wr8(p + act::BIT, rd8(s + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x0609E3E6u, s, p);
drain:
    s = c->r[14];
    o = rd32(s + 8);
    if ((int32_t)rds16(o + act::GAUGE) > 0) wr16(o + act::GAUGE, rd16(o + act::GAUGE) - 1);
    t = rds16(s + act::MODE_TIMER);
    if ((int32_t)t > 288) goto phase_0;
    wr16(s + act::MODE_TIMER, t + 1);
out:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609E076);
    RTS(c);
    return;
phase_0:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609E076);
    GJUMP(c, st272::F_0609DC2E);
}

// 0609E49E: phase 2, the escorted attack of satellite R4 (pushes R14, R13, R12 and PR, three words; R13
// = the nearest opponent, R12 = the absolute value): the chase toward 96.0 above the opponent on every
// frame, the arrival within 64.0 in X and depth, then 98 frames of trails (every other frame), the
// escorting object at tick 32 carried on the satellite's position, and the owner's gauge drained;
// phase 0 by a jump at the end or with no opponent. Its last pop is the shared tail at 0609E818.
// The escorting object is followed only while its run still holds it (a run length and its handler):
// one freed during a hit-stop, its run perhaps given to another task, is dropped and not written.
SH2_ENTRY void st272_0609E49E(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609DEA8);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0601BBBC;
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E4B6u, c->r[14]);
    c->r[13] = c->r[0];
    uint32_t s = c->r[14], o = c->r[13], t = 0, q = 0;
    if (o == 0) goto phase_0;
    home_above(c, 0x0609E4CCu);
    if (rd8(c->r[14] + act::PHASE) == 0) {
        GCALL_ARGS(c, c->r[12], 0x0609E5BAu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
        if ((int32_t)c->r[0] < 0x00400000) {
            GCALL_ARGS(c, c->r[12], 0x0609E5CCu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
            if ((int32_t)c->r[0] < 0x00400000) {
                wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1);
                wr16(c->r[14] + act::MODE_TIMER, 0);
                goto out;
            }
        }
    }
    if (rd8(c->r[14] + act::PHASE) != 1) goto out;

    // The attack: a trail every other tick, the escorting object from tick 32, the owner's gauge.
    t = rds16(c->r[14] + act::MODE_TIMER);
    GREMAINDER(c, t, 2u, 0x0609E5FAu);
    s = c->r[14];
    if (c->r[0] == 0) trail(c, 0x1850, 0x0609E63Au);
    if (t == 32) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609E64Eu, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609E65Au, 0xB0u, 0x210u, c->r[0], game::F_0607E040);
        wr32(c->r[14] + obj::LINK, c->r[0]);
        if (c->r[0] != 0) {
            q = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609E66Au, q);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609E672u, q + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609E67Au, q + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609E682u, q + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609E68Au, q + obj::STATE_BLOCK);
            s = c->r[14];
            wr16(q + act::COLOUR, 0x1850);
            wr8(q + act::FACING, rd8(s + act::FACING));
            wr16(q + act::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS) - 4);
            wr16(q + act::SCALE, rd16(s + act::SCALE));
            wr16(q + act::MODE_TIMER, 64);
            wr16(q + 176, 0x200);
            wr8(q + act::BIT, rd8(s + act::BIT));
            wr8(q + act::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
            wr32(q + 8, s);
            GCALL_ARGS(c, game::F_0606F434, 0x0609E6E4u, s, q);
        }
    }
    s = c->r[14];
    q = rd32(s + obj::LINK);
    if ((int32_t)t >= 32 && q != 0) {
        if (rd16(q + tsk::RUN) == 0 || rd32(q + tsk::HANDLER) != game::F_0607E040) {
            wr32(s + obj::LINK, 0);
        } else {
            if (rd16(q + tsk::STATE) >= 2) wr32(s + obj::LINK, 0);
            wr32(q + act::X, rd32(s + act::X));
            wr32(q + act::HEIGHT, rd32(s + act::HEIGHT));
            wr32(q + act::DEPTH, rd32(s + act::DEPTH));
        }
    }
    o = rd32(s + 8);
    if ((int32_t)rds16(o + act::GAUGE) > 0) wr16(o + act::GAUGE, rd16(o + act::GAUGE) - 1);
    if ((int32_t)t > 96) goto phase_0;
    wr16(s + act::MODE_TIMER, t + 1);
out:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609DEA8);
    RTS(c);
    return;
phase_0:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609DEA8);
    GJUMP(c, st272::F_0609DC2E);
}

// 0609E81C: phase 3, the drop attack of satellite R4 (pushes R14, R13, R12 and PR, three words; R13 =
// the nearest opponent, R12 = the absolute value): the approach to 96.0 above the opponent, the arrival
// within 16.0 in X and depth, then 66 frames of drops (every other frame), the ground object at tick 32
// and the owner's gauge drained; phase 0 by a jump at the end or with no opponent.
SH2_ENTRY void st272_0609E81C(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609DEA8);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0601BBBC;
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E834u, c->r[14]);
    c->r[13] = c->r[0];
    uint32_t s = c->r[14], o = c->r[13], t = 0, n = 0;
    if (o == 0) goto phase_0;
    if (rd8(s + act::PHASE) == 0) {
        home_above(c, 0x0609E84Au);
    }
    if (rd8(c->r[14] + act::PHASE) == 0) {
        GCALL_ARGS(c, c->r[12], 0x0609E93Au, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
        if ((int32_t)c->r[0] < 0x00100000) {
            GCALL_ARGS(c, c->r[12], 0x0609E94Cu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
            if ((int32_t)c->r[0] < 0x00100000) {
                wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1);
                wr16(c->r[14] + act::MODE_TIMER, 0);
                goto out;
            }
        }
    }
    if (rd8(c->r[14] + act::PHASE) != 1) goto out;

    // The attack: a drop every other tick, the ground object at tick 32, the owner's gauge.
    t = rds16(c->r[14] + act::MODE_TIMER);
    GREMAINDER(c, t, 2u, 0x0609E97Au);
    s = c->r[14];
    if (c->r[0] == 0) trail(c, 0x1870, 0x0609E9BAu);
    if (t == 32) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609E9CEu, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609E9DAu, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
        if (c->r[0] != 0) {
            n = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609E9E6u, n);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609E9EEu, n + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609E9F6u, n + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609E9FEu, n + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609EA06u, n + obj::STATE_BLOCK);
            s = c->r[14];
            wr16(n + act::COLOUR, 0x1850);
            wr32(n + act::X, rd32(s + act::X));
            wr32(n + act::HEIGHT, rd32(s + act::FLOOR));
            wr32(n + act::DEPTH, rd32(s + act::DEPTH));
            wr8(n + act::FACING, rd8(s + act::FACING));
            wr16(n + act::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS) + 1);
            wr16(n + act::SCALE, rd16(s + act::SCALE));
            wr16(n + act::MODE_TIMER, 32);
            wr16(n + 176, 0);
            wr8(n + act::BIT, rd8(s + act::BIT));
            wr8(n + act::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
            wr32(n + 8, s);
            GCALL_ARGS(c, game::F_0606F434, 0x0609EA6Au, s, n);
        }
    }
    s = c->r[14];
    o = rd32(s + 8);
    if ((int32_t)rds16(o + act::GAUGE) > 0) wr16(o + act::GAUGE, rd16(o + act::GAUGE) - 1);
    if ((int32_t)t > 64) goto phase_0;
    wr16(s + act::MODE_TIMER, t + 1);
out:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609DEA8);
    RTS(c);
phase_0:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609DEA8);
    GJUMP(c, st272::F_0609DC2E);
}

// 0609EB70: phase 4, the charge and the dive of satellite R4 (pushes R14 to R10 and PR, three words;
// R12 = the nearest opponent, R10 = the absolute value, R11 = 8): 66 frames of charge in place with a
// trail every other frame, then up to 258 frames of dive at the opponent within 8.0 a frame per axis,
// a trail every other frame, the hits re-armed every fourth, the attack box in box lists 1 and 2 and
// the owner's gauge drained; phase 0 by a jump at the end or with no opponent. 0609EBF0: the dive's
// third length, R3 = the vector length, R4 = the planar length, R5 = the depth distance (also in
// the first two words).
SH2_INNER(st272_satellite_dive, st272::F_0609EB70, 0x0609EBF0u)
void st272_satellite_dive(sh2_ctx *c, uint32_t entry) {
    uint32_t s, o, t;
    if (entry == 0x0609EBF0u) goto third_length;
    push_saves(c, st272::SAVES_0609EB70);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[10] = k0::F_0601BBBC;
    c->r[11] = 8;
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609EB8Cu, c->r[14]);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto phase_0;
    if (rd8(c->r[14] + act::PHASE) != 1) goto charge;

    // The dive: the distances, the goal (no lift over the opponent), the move and the steering.
    GCALL_ARGS(c, c->r[10], 0x0609EBA0u, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X));
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, c->r[10], 0x0609EBB0u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x0609EBBCu, rd32(c->r[15] + 0), rd32(c->r[15] + 4));
    GCALL_ARGS(c, c->r[10], 0x0609EBC2u, c->r[0]);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, c->r[10], 0x0609EBD6u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[3] = k0::F_060115A6;
    c->r[4] = rd32(c->r[15] + 0);
    c->r[5] = c->r[0];
third_length:
    GCALL(c, c->r[3], 0x0609EBF4u);
    GCALL_ARGS(c, c->r[10], 0x0609EBFAu, c->r[0]);
    GDIVIDE(c, c->r[0], c->r[11], 0x0609EC04u);
    s = c->r[14];
    o = c->r[12];
    wr32(c->r[15] + 8,
         rd32(o + act::HEIGHT) - (uint32_t)((int32_t)rd32(rd32(o + act::PARAMS) + 28) / 2) - c->r[0]);
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    steer(s, act::X, act::VX, act::AX, rd32(o + act::X), DIVE_BOUND);
    steer(s, act::HEIGHT, act::VHEIGHT, act::AHEIGHT, rd32(c->r[15] + 8), DIVE_BOUND);
    steer(s, act::DEPTH, act::VDEPTH, act::MOTION_WORD, rd32(o + act::DEPTH), DIVE_BOUND);
    t = rds16(c->r[14] + act::MODE_TIMER);
    GREMAINDER(c, t, 2u, 0x0609EC8Au);
    if (c->r[0] == 0) trail(c, 0x1890, 0x0609ECC2u);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 4u, 0x0609ECD0u);
    s = c->r[14];
    if (c->r[0] == 0) wr32(s + act::CONTACT, 0xFFFFFFFFu);
    wr8(s + act::ATK_REACT, 12);
    wr8(s + act::ATK_CLASS, 1);
    wr8(s + act::ATK_KNOCK, 16);
    wr8(s + act::ATK_EFFECT, 1);
    wr16(s + act::ATK_POWER, c->r[11]);
    wr16(s + act::ATK_STUN, 4);
    wr8(s + act::ATK_PAUSE, c->r[11]);
    wr8(s + act::ATK_CHIP, 1);
    wr8(s + 115, 0);
    wr8(game::SINGLE_BOX + 4, 0);
    for (uint32_t off : {6u, 8u, 10u}) wr16(game::SINGLE_BOX + off, 0);
    for (uint32_t off : {12u, 14u, 16u}) wr16(game::SINGLE_BOX + off, c->r[11]);
    GCALL_ARGS(c, game::F_0606E4F8, 0x0609ED2Au, c->r[14], game::SINGLE_BOX);
    GCALL_ARGS(c, game::F_0606E338, 0x0609ED34u, c->r[14], game::SINGLE_BOX);
    s = c->r[14];
    o = rd32(s + 8);
    if ((int32_t)rds16(o + act::GAUGE) > 0) wr16(o + act::GAUGE, rd16(o + act::GAUGE) - 1);
    t = rds16(s + act::MODE_TIMER);
    if ((int32_t)t > 256) goto phase_0;
    wr16(s + act::MODE_TIMER, t + 1);
    goto out;

charge:
    // The charge in place (step 0): a trail every other tick; past tick 64 the dive starts.
    if (rd8(c->r[14] + act::PHASE) != 0) goto out;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 2u, 0x0609ED62u);
    if (c->r[0] == 0) trail(c, 0x1890, 0x0609ED9Au);
    s = c->r[14];
    t = rds16(s + act::MODE_TIMER);
    if ((int32_t)t > 64) {
        wr8(s + act::PHASE, rd8(s + act::PHASE) + 1);
        wr16(s + act::MODE_TIMER, 0);
    } else {
        wr16(s + act::MODE_TIMER, t + 1);
    }
out:
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609EB70);
    RTS(c);
    return;
phase_0:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609EB70);
    GJUMP(c, st272::F_0609DC2E);
}
