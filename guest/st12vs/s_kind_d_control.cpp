// Fighter kind D's computer-control task: each frame the fighter's pad words cleared, then by the state
// the start (standing or waiting), the fight (a target, GAME.BIN's movement input, the pad input, the
// guard reaction), the wait for an opponent and the engagement with its display object, the flight,
// and the end that frees the task.
//
// Registers: R13 = the task, R14 = the fighter, R12 = 0, R11 = 1, R8 = 0x30, R9 = the nearest-opponent
// service.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/control_task.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP_OFF = 280, SPECIAL = 285, SCORE = 254;

void leave(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609A9AA);
    RTS(c);
}

// The fight step past the retarget (R13 the task, R14 the fighter): the movement service `move` while
// there is a target, the nearest opponent, the pad input, then the guard reaction as the tail jump.
void fight_rest(sh2_ctx *c, uint32_t move) {
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, move, 0x0609AD7Au);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609AD82u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[4] = c->r[13];
    GCALL(c, st12vs::F_0609AEC8, 0x0609AD8Eu);
    c->r[4] = c->r[13];
    pop_saves(c, st12vs::SAVES_0609A9AA);
    GJUMP(c, game::F_0606CBF8);
}

void fight(sh2_ctx *c, uint32_t move) {
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609AD5Cu);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609AD62u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    }
    fight_rest(c, move);
}

// The fighter's action fields and speeds reset (R14 the fighter).
#define RESET_FIGHTER(c, at)                                                                                 \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C5F0, (at));                                                                  \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C612, (at) + 0x06u);                                                          \
    } while (0)

// The end of a wait or a flight: state 0x30, the fighter's run to its removal, the players' score +8.
void depart(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + tsk::STATE, 2);
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        const uint32_t p = rd32(k0::STORY_ACTORS + 4 * slot);
        if (p != 0) wr16(p + SCORE, rd16(p + SCORE) + 8);
    }
    leave(c);
}

// The display object's fields (R0 = its run, or 0: none), then the return.
void display(sh2_ctx *c) {
    c->r[10] = c->r[0];
    if (c->r[10] == 0) return leave(c);
    c->r[4] = c->r[10];
    GCALL(c, game::F_0606CCFC, 0x0609AC70u);
    c->r[4] = c->r[10] + 76;
    GCALL(c, game::F_0606CD04, 0x0609AC78u);
    c->r[4] = c->r[10] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609AC80u);
    c->r[4] = c->r[10] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609AC88u);
    const uint32_t o = c->r[10], a = c->r[14];
    wr8(o + 186, 0);
    wr8(o + 91, 60);
    wr16(o + 180, 16);
    wr16(o + act::COLOUR, 144);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - 0x00480000u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = 156; f >= 136; f -= 4) wr32(o + f, 0);
    wr16(o + act::SCALE, 0x0100);
    wr8(o + act::FACING, 0);
    wr16(o + act::DEPTH_BIAS, 4);
    leave(c);
}

// The engagement (R10 = the opponent): the facing toward it, standing in action 3, state 0x11, the
// target, 256 frames to the next, and the display object.
void engage(sh2_ctx *c) {
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1u : 0u);
    RESET_FIGHTER(c, 0x0609AC12u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + SPECIAL, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 0x11);
    wr8(c->r[14] + KEEP_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609AC3Eu);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 0x0100);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609AC50u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0, c->r[5] = 0x210, c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609AC66u);
    display(c);
}

// The engagement's decision past the X test (T: the depth distance is 48.0 or more; R10 the opponent).
void engage_decision(sh2_ctx *c) {
    if (c->t && rd8(c->r[14] + act::ACTION) == 64) return leave(c);
    engage(c);
}

void waiting(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u))
        return depart(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609ABACu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    c->r[10] = c->r[0];
    if (c->r[10] == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609ABC2u);
    if ((int32_t)c->r[0] >= 0x00A00000) {
        if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
        return engage(c);
    }
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609ABDAu);
    c->t = (int32_t)c->r[0] >= 0x00300000;
    engage_decision(c);
}

void fleeing(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        RESET_FIGHTER(c, 0x0609ACAAu);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + KEEP_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x00800000u) ||
        x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u))
        return depart(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609ACE2u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    c->r[10] = c->r[0];
    if (c->r[10] == 0) return leave(c);
    if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609ACFCu);
    if ((int32_t)c->r[0] >= 0x00300000) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609AD0Au);
    if ((int32_t)c->r[0] >= 0x00800000) return leave(c);
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 0u : 1u);
    leave(c);
}

}  // namespace

// 0609A9AA: the control task of fighter kind D, R4 = its run.
SH2_ENTRY void st12vs_0609A9AA(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A9AA);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0, c->r[11] = 1, c->r[8] = 0x30, c->r[9] = game::F_0606EA28;
    if (!st12vs_control_begin(c->r[13], c->r[14])) return leave(c);
    const int32_t s = (int32_t)rds16(c->r[14] + tsk::STATE);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0x00:
        if (s == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        RESET_FIGHTER(c, 0x0609AA28u);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 1);
        wr16(c->r[13] + ctl::STATE, 0x10);
        return leave(c);
    case 0x01:
        if (s == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        RESET_FIGHTER(c, 0x0609AA54u);
        wr8(c->r[14] + act::ACTION, 64);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + SPECIAL, c->r[11]);
        wr8(c->r[14] + KEEP_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, 0x12);
        return leave(c);
    case 0x10: return fight(c, game::F_0606C70E);
    case 0x11: return fight(c, game::F_0606C8B4);
    case 0x12: return waiting(c);
    case 0x13:
        if (s == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 0x20);
            return leave(c);
        }
        return fight(c, game::F_0606C70E);
    case 0x20: return fleeing(c);
    case 0x30: wr16(c->r[13] + ctl::STATE, 0x31); [[fallthrough]];
    case 0x31:
        c->r[4] = c->r[13];
        pop_saves(c, st12vs::SAVES_0609A9AA);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }
}
// 0609AC00: the engagement's decision past the X test (T: 48.0 or more in depth, R10 the opponent).
SH2_ENTRY void st12vs_0609AC00(sh2_ctx *c) {
    engage_decision(c);
}
// 0609AC66: the display object past its allocation (R0 = its run, or 0).
SH2_ENTRY void st12vs_0609AC66(sh2_ctx *c) {
    display(c);
}
// 0609AD60: state 0x13's retarget at the delay slot of its draw: R0 into +12 and, no draw made, R0 &
// 0x04FF into +24; then the fight step with GAME.BIN's first movement service.
SH2_ENTRY void st12vs_0609AD60(sh2_ctx *c) {
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    fight_rest(c, game::F_0606C70E);
}

#undef RESET_FIGHTER
