// The slot command step: one frame's share of the command that the event routine gave an actor-table
// slot (its command byte in the event record), read through the command table of the image. This unit
// holds the frame, the dispatch and the handlers that finish in a step or repeat each frame; the
// placements and walks are in s_slots_place.cpp, the object makers in s_slots_objects.cpp.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/s_slots.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C950, st013_0609AA4C)

namespace slots {

uint32_t cmd_of(const sh2_ctx *c) {
    return c->r[13] + EV_CMD + c->r[12];
}
uint32_t param_of(const sh2_ctx *c) {
    return c->r[13] + EV_PARAM + c->r[11];
}
uint32_t goal(const sh2_ctx *c) {
    return rd32(c->r[13] + EV_GOAL);
}
uint32_t local(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}

void leave(sh2_ctx *c) {
    c->r[0] = rds8(cmd_of(c));
    c->r[15] += LOCALS;
    pop_saves(c, st021::SAVES_0609BA5E);
    RTS(c);
}
void finish(sh2_ctx *c) {
    wr8(cmd_of(c), c->r[9]);
    leave(c);
}
void arrive(sh2_ctx *c) {
    wr32(param_of(c), goal(c));
    wr8(cmd_of(c), c->r[8]);
    leave(c);
}

}  // namespace slots

namespace {

using namespace slots;

constexpr uint32_t STANDING = 16;

// The handler offsets of the command table that this code knows (the handler is 0609BB00 + offset).
enum : int16_t {
    H_TURN = 70,
    H_DONE4 = 96,
    H_PLACE = 108,
    H_ENTRANCE = 548,
    H_JUMP_IN = 674,
    H_FORMATION = 834,
    H_RELATIVE = 936,
    H_HOLD_RIGHT = 994,
    H_PRESS_COUNT = 1032,
    H_PIN = 1060,
    H_APPROACH = 1168,
    H_OUT_19 = 1308,
    H_COUNT_12 = 1336,
    H_ACTION_66 = 1374,
    H_ACTION_69 = 1392,
    H_ACTION_72 = 1408,
    H_JUMP_RIGHT = 1466,
    H_JUMP_LEFT = 1520,
    H_MESSAGE = 1596,
    H_TURN_66 = 1664,
    H_CHARGE = 1690,
    H_FOLLOW = 2288,
    H_CHAIN = 2316,
    H_HOLD_LEFT = 2678,
    H_STOP_88 = 2686,
    H_DONE8 = 2720,
    H_SECOND = 2824,
    H_FINISH = 2890,
    H_COUNT_END = 2894,
    H_NONE = 2924,
};

uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
bool out_of_play(const sh2_ctx *c) {
    return (int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0;
}
// The parameter decreased and stored; true when it reached 0.
bool count_down(const sh2_ctx *c) {
    const uint32_t v = rd32(param_of(c)) - 1;
    wr32(param_of(c), v);
    return v == 0;
}

// Action `action` from a restarted animation (return point `ret` of the restart), motion mode 2 where
// `mode2`, then finish.
void set_action(sh2_ctx *c, uint32_t ret, uint32_t action, bool mode2) {
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    if (mode2) wr8(c->r[14] + act::MOTION, c->r[8]);
    finish(c);
}

void pin(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr16(a + act::HELD, c->r[8]);
    wr32(c->r[15] + L_PARAM, actor_in(0));
    const uint32_t p = rd32(param_of(c));
    if (p == 0) {
        wr16(a + act::HELD, rd16(a + act::HELD) | 0x0010);
        if ((int32_t)rd32(a + act::VX) < (int32_t)0xFFFA0000u) wr32(a + act::VX, 0xFFFA0000u);
        return leave(c);
    }
    wr32(a + act::X, p);
    if (rd32(a + act::AX) == 0) return leave(c);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609BF64u, shar(rd32(c->r[14] + act::VX), 1));
    wr32(local(c, L_PARAM) + act::CARRY2, c->r[0]);
    wr32(c->r[14] + act::VX, c->r[10]);
    wr32(c->r[14] + act::AX, c->r[10]);
    leave(c);
}

void approach(sh2_ctx *c, bool at_case3) {
    uint32_t q = 0;
    if (at_case3) goto case3;
    q = actor_in(rd32(game::FIXED_SLOTS));
    if ((int32_t)(local(c, L_X) - rd32(q + act::X)) > 0x00480000) wr16(c->r[14] + act::HELD, 0x0040);
    if (rd8(c->r[14] + act::ACTION) != STANDING) return leave(c);
    GCALL_ARGS(c, game::F_06063504, 0x0609BFC2u, 4u);
    switch (c->r[0]) {
    case 0: wr16(c->r[14] + act::PRESSED, 1); break;
    case 1:
        wr16(c->r[14] + act::PRESSED, 1);
        wr16(c->r[14] + act::HELD, 0x0040);
        break;
    case 2:
        wr16(c->r[14] + act::PRESSED, 4);
        wr16(c->r[14] + act::HELD, 0x0020);
        break;
    case 3:
    case3:
        wr16(c->r[14] + act::PRESSED, 4);
        break;
    default: break;
    }
    leave(c);
}

void action_72(sh2_ctx *c) {
    if (local(c, L_PARAM) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C08Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 72);
        wr8(c->r[14] + act::MOTION, c->r[8]);
        wr32(param_of(c), c->r[9]);
    }
    if (rd8(c->r[14] + act::ACTION) == STANDING) wr8(cmd_of(c), 18);
    leave(c);
}

void message(sh2_ctx *c) {
    wr8(cmd_of(c), c->r[9]);
    if (out_of_play(c) || c->r[6] < 1 || c->r[6] > 5) return leave(c);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C17Cu, 10 + c->r[6]);
    leave(c);
}

void turn_66(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_06062810, 0x0609C188u, c->r[14], local(c, L_PARAM));
    set_action(c, 0x0609C18Eu, 66, true);
}

void stop_88(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C584u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609C58Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 88);
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    finish(c);
}

void done8(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606285C, 0x0609C5A8u, c->r[14], 8u);
    wr16(c->r[14] + act::CHANGED, 4);
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    finish(c);
}

// The handler of the command offset `off`.
void handle(sh2_ctx *c, int16_t off) {
    const uint32_t a = c->r[14];
    switch (off) {
    case H_TURN:
        if (rd8(a + act::ACTION) != STANDING) return leave(c);
        GCALL_ARGS(c, game::F_06062810, 0x0609BB5Cu, c->r[14], local(c, L_PARAM));
        return finish(c);
    case H_DONE4: GCALL_ARGS(c, game::F_0606285C, 0x0609BB68u, c->r[14], 4u); return finish(c);
    case H_PLACE: return st021_place(c, P_START);
    case H_ENTRANCE: return st021_entrance(c, E_START);
    case H_JUMP_IN: return st021_jump_in(c, J_START);
    case H_FORMATION: return walk_formation(c);
    case H_RELATIVE: return walk_relative(c);
    case H_HOLD_RIGHT: wr16(a + act::HELD, 0x0080); return leave(c);
    case H_PRESS_COUNT: {
        wr16(a + act::PRESSED, 4);
        const uint32_t v = rd32(c->r[13] + EV_PARAM) - 1;
        wr32(c->r[13] + EV_PARAM, v);
        return v == 0 ? finish(c) : leave(c);
    }
    case H_PIN: return pin(c);
    case H_APPROACH: return approach(c, false);
    case H_OUT_19:
        wr8(cmd_of(c), c->r[9]);
        if (out_of_play(c)) wr8(cmd_of(c), 19);
        return leave(c);
    case H_COUNT_12: return count_down(c) ? set_action(c, 0x0609C052u, 12, true) : leave(c);
    case H_ACTION_66: return set_action(c, 0x0609C064u, 66, true);
    case H_ACTION_69: return set_action(c, 0x0609C076u, 69, false);
    case H_ACTION_72: return action_72(c);
    case H_JUMP_RIGHT: return long_jump(c, true);
    case H_JUMP_LEFT: return long_jump(c, false);
    case H_MESSAGE: return message(c);
    case H_TURN_66: return turn_66(c);
    case H_CHARGE: return st021_charge(c, CH_START);
    case H_FOLLOW:
        if ((int32_t)(local(c, L_X) + 0x00800000u) < (int32_t)rd32(actor_in(1) + act::X))
            wr16(a + act::HELD, 0x0080);
        return leave(c);
    case H_CHAIN: return st021_chain(c, CN_START);
    case H_HOLD_LEFT: wr16(a + act::HELD, 0x0040); return leave(c);
    case H_STOP_88: return stop_88(c);
    case H_DONE8: return done8(c);
    case H_SECOND: return st021_walk_second(c, W_START);
    case H_FINISH: return finish(c);
    case H_COUNT_END:
        if (count_down(c)) {
            wr16(a + act::STATE, c->r[8]);
            wr8(cmd_of(c), 33);
        }
        return leave(c);
    case H_NONE: return leave(c);
    default: GJUMP(c, st021::SLOT_COMMAND_BASE + (uint32_t)(int32_t)off);
    }
}

enum step_entry : uint32_t {
    // 0609BA5E: the slot command step, R4 = the slot, R5 = the event record, R6 = the party index (255 for
    // another slot); R0 = the slot's command byte after the step, or -1 for an empty slot.
    S_START = 0x0609BA5Eu,
    // 0609BA80: the exit of an empty slot (R5 = the event record).
    S_EMPTY = 0x0609BA80u,
    // 0609BADC: the start X and depth into the frame, then the dispatch.
    S_DISPATCH = 0x0609BADCu,
};

}  // namespace

SH2_INNER(st021_step, 0x0609BA5Eu, 0x0609BA80u, 0x0609BADCu)
void st021_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_START: break;
    case S_EMPTY: goto empty;
    case S_DISPATCH: goto dispatch;
    }
    push_saves(c, st021::SAVES_0609BA5E);
    c->r[12] = c->r[4];
    c->r[11] = 4 * c->r[4];
    c->r[15] -= LOCALS;
    c->r[4] = k0::STORY_ACTORS;
    c->r[14] = rd32(c->r[4] + c->r[11]);
    if (c->r[14] == 0) {
    empty:
        c->r[13] = c->r[5];
        c->r[0] = 0xFFFFFFFFu;
        c->r[15] += LOCALS;
        pop_saves(c, st021::SAVES_0609BA5E);
        RTS(c);
        return;
    }
    c->r[13] = c->r[5];
    c->r[3] = 0xFFC00000u;
    c->r[8] = 2;
    c->r[9] = 1;
    c->r[10] = 0;
    c->r[5] = cmd_of(c);
    wr32(c->r[15] + L_PARAM, rd32(param_of(c)));
    c->r[7] = goal(c) + c->r[3];
dispatch:
    wr32(c->r[15] + L_X, rd32(c->r[14] + act::X));
    wr32(c->r[15] + L_DEPTH, rd32(c->r[14] + act::DEPTH));
    c->r[0] = rds8(c->r[5]) - 2;
    if (c->r[0] >= 31) return leave(c);
    handle(c, (int16_t)rd16(st021::SLOT_COMMANDS + 2 * c->r[0]));
}

// 0609BB5A: the turn command past its call (the delay slot R4 = the actor), then finished.
SH2_ENTRY void st021_0609BB5A(sh2_ctx *c) {
    c->r[4] = c->r[14];
    finish(c);
}
// 0609BFF4: the approach command's press of 4 (random value 3).
SH2_ENTRY void st021_0609BFF4(sh2_ctx *c) {
    approach(c, true);
}
// 0609C058: motion mode 2 (R8), then finished.
SH2_ENTRY void st021_0609C058(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, c->r[8]);
    finish(c);
}
