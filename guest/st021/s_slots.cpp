// The slot command step: one frame's share of the command that the event routine gave an actor-table
// slot (its command byte in the event record), read through the command table of the image. This unit
// holds the frame, the dispatch and the handlers that finish in a step or repeat each frame, then
// the placements and walks and the object makers.
#include "guest/common/idioms.h"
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
    case H_ENTRANCE: return st021_entrance(c, st021::E_START);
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

// The slot commands that set an actor's place or send it to a point: the start placement by party index
// or slot, the entrance from beyond the right screen edge, the jump-in after the fade, the three walks
// to formation points and the two long jumps. Registers and frame as the step leaves them (s_slots.h).
namespace {

using namespace slots;

constexpr uint32_t D96 = 0x00600000u, D192 = 0x00C00000u;
constexpr uint32_t MARK_START = 0xFFFFFFE8u;  // the mark byte of the start placement (0xE8)
constexpr uint32_t SUBTASK_HOME = 28;         // s32 the keep-away sub-task's home X
constexpr uint32_t FADE_COUNT = 12;           // u16 of the display-effect record: frames of the ramp

uint32_t edge_r() {
    return rd32(game::CAMERA + cam::EDGE_R);
}
uint32_t slot6() {
    return rd32(k0::STORY_ACTORS + 24);
}
void put(uint32_t a, uint32_t x, uint32_t depth) {
    wr32(a + act::X, x);
    wr32(a + act::DEPTH, depth);
}

// The walk routine toward (R5, R6) at return point `ret`; arrive (or, for the walk relative to the
// parameter, only command byte 2) once it returns 0.
void walk(sh2_ctx *c, uint32_t ret, bool sets_goal) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, ret);
    if (c->r[0] != 0) return leave(c);
    if (sets_goal) return arrive(c);
    wr8(cmd_of(c), c->r[8]);
    leave(c);
}

}  // namespace

namespace {

// Where place is entered at one of its rows.
enum : uint32_t {
    // 0609BB8A: the start placement by party index (R0) from its second step, R5 = 560.0.
    P_BY_INDEX = 0x0609BB8Au,
    // 0609BBBA: the end of the index-0 placement: bytes +R0 and +R0+1 = 1, the mark byte = R7.
    P_INDEX0_END = 0x0609BBBAu,
    // 0609BBE6: the index-3 placement's depth R3 at +R0 of the actor and of R4 (slot 6's actor).
    P_INDEX3_DEPTH = 0x0609BBE6u,
    // 0609BC2C: the placement of the other slots by slot number.
    P_BY_SLOT = 0x0609BC2Cu,
    // 0609BC5C: the companion display task, then finished.
    P_COMPANION = 0x0609BC5Cu,
    // 0609BC8E: the slot-10 depth store (+R0 = 0), then the slot-11 row with X = R4.
    P_SLOT10 = 0x0609BC8Eu,
    // 0609BCC0: the slot-17 placement: +R0 = R1, depth 0, the call of R3, action 0.
    P_SLOT17 = 0x0609BCC0u,
};

}  // namespace

SH2_INNER(st021_place, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu,
          0x0609BCC0u)
void st021_place(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[14];
    switch (e) {
    case P_START: break;
    case P_BY_INDEX: goto by_index;
    case P_INDEX0_END: goto index0_end;
    case P_INDEX3_DEPTH: goto index3_depth;
    case P_BY_SLOT: goto by_slot;
    case P_COMPANION: goto companion;
    case P_SLOT10: goto slot10;
    case P_SLOT17: goto slot17;
    }
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0 && c->r[6] != 1 && c->r[6] != 255) {
        wr8(cmd_of(c), 6);
        return leave(c);
    }
    c->r[0] = c->r[6];
    c->r[5] = 0x02300000u;
by_index:
    c->r[7] = MARK_START;
    switch (c->r[0]) {
    case 0:
        put(a, 0x02E00000u, D96);
        wr8(a + act::FACING, 1);
        c->r[0] = act::SAVED_SIDE;
    index0_end:
        wr8(a + c->r[0], c->r[9]);
        wr8(a + c->r[0] + 1, c->r[9]);
        wr8(a + act::BOX_MASK, c->r[7]);
        return finish(c);
    case 1:
        put(a, c->r[5], D96);
        wr8(a + act::BOX_MASK, c->r[7]);
        return finish(c);
    case 2: put(a, c->r[5], 0); return finish(c);
    case 3:
        wr32(a + act::X, c->r[5]);
        c->r[4] = slot6();
        wr32(c->r[4] + act::X, c->r[5]);
        c->r[0] = act::DEPTH;
        c->r[3] = D192;
    index3_depth:
        wr32(a + c->r[0], c->r[3]);
        wr32(c->r[4] + c->r[0], c->r[3]);
        return finish(c);
    case 4: put(a, 0x01E00000u, 0); return finish(c);
    case 5: put(a, 0x01E00000u, D96); return finish(c);
    default: break;
    }
by_slot:
    wr8(a + act::FACING, 1);
    wr8(a + act::BOX_MASK, 0xFF);
    switch (c->r[12]) {
    case 7: put(a, edge_r() + 0x02000000u, D96); break;
    case 9: put(a, edge_r() + 0x01500000u, D96); break;
    case 10: put(a, edge_r() + 0x01800000u, 0); break;
    case 11: put(a, edge_r() + 0x01800000u, D192); break;
    case 16:
        put(a, goal(c) - 0x00200000u, D96);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BCB2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
        break;
    case 17:
        c->r[1] = goal(c) + 0x00800000u;
        c->r[0] = act::X;
        c->r[3] = game::F_0606C5F0;
    slot17:
        wr32(c->r[14] + c->r[0], c->r[1]);
        wr32(c->r[14] + act::DEPTH, 0);
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609BCCAu);
        wr8(c->r[14] + act::ACTION, 0);
        break;
    case 18:
        put(a, goal(c) + 0x00200000u, D192);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BCE4u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
        break;
    default: break;
    }
    goto companion;
slot10:
    // The slot-10 depth store in the delay slot, then the slot-11 row (X = R4, the far depth).
    wr32(a + c->r[0], c->r[10]);
    put(a, c->r[4], D192);
companion:
    GCALL_ARGS(c, game::F_06061B94, 0x0609BCEEu, c->r[14]);
    finish(c);
}

namespace {

// Where entrance is entered at one of its rows.
enum : uint32_t {
    // 0609BD7C: the slot-10 entrance: +R0 = R4, depth 0, then the sub-task through R11.
    E_SLOT10 = 0x0609BD7Cu,
};

}  // namespace

SH2_INNER(st021_entrance, 0x0609BD24u, 0x0609BD7Cu)
void st021_entrance(sh2_ctx *c, uint32_t e) {
    if (e == E_SLOT10) goto slot10;
    wr8(c->r[14] + act::FACING, 1);
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_06061B94, 0x0609BD34u, c->r[14]);
    switch (c->r[12]) {
    case 7: put(c->r[14], edge_r() + 0x01000000u, D96); return finish(c);
    case 9: put(c->r[14], edge_r() + 0x00800000u, D96); break;
    case 10:
        c->r[0] = act::X;
        c->r[4] = edge_r() + 0x00C00000u;
        c->r[11] = game::F_06061C5E;
    slot10:
        wr32(c->r[14] + c->r[0], c->r[4]);
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 11: put(c->r[14], edge_r() + 0x00C00000u, D192); break;
    default: return finish(c);
    }
    c->r[11] = game::F_06061C5E;
    GCALL_ARGS(c, c->r[11], 0x0609BD92u, c->r[14], 49u);
    if (c->r[0] != 0) wr32(c->r[0] + SUBTASK_HOME, goal(c));
    finish(c);
}

namespace {

// Where jump_in is entered at one of its rows.
enum : uint32_t {
    // 0609BDB4: the jump-in by party index (R0), R5 = -80.0.
    J_BY_INDEX = 0x0609BDB4u,
    // 0609BDEA: the index-3 depth store (+R0 of R4 = R6), then the index-4 target R7.
    J_INDEX4 = 0x0609BDEAu,
};

}  // namespace

SH2_INNER(st021_jump_in, 0x0609BDB4u, 0x0609BDEAu)
void st021_jump_in(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case J_START: break;
    case J_BY_INDEX: goto by_index;
    case J_INDEX4: goto index4;
    }
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + FADE_COUNT) != 0) return leave(c);
    c->r[0] = c->r[6];
    c->r[5] = 0xFFB00000u;
by_index:
    c->r[7] = goal(c) + 0xFF600000u;
    switch (c->r[0]) {
    case 2:
        c->r[5] = goal(c) + c->r[5];
        c->r[6] = 0;
        break;
    case 3:
        c->r[5] = goal(c) + c->r[5];
        c->r[4] = slot6();
        wr32(c->r[4] + act::X, goal(c) + 0xFF000000u);
        wr32(c->r[4] + act::DEPTH, D192);
        c->r[6] = D192;
        break;
    case 4: goto index4_target;
    case 5:
        c->r[5] = c->r[7];
        c->r[6] = D96;
        break;
    default:
        c->r[5] = goal(c);
        c->r[6] = 0;
        break;
    }
    goto jump;
index4:
    // The index-3 depth store in the delay slot, then the index-4 target.
    wr32(c->r[4] + c->r[0], c->r[6]);
index4_target:
    c->r[5] = c->r[7];
    c->r[6] = 0;
jump:
    GCALL_ARGS(c, game::F_06062876, 0x0609BE34u, c->r[14], c->r[5], c->r[6], 0u);
    arrive(c);
}

namespace slots {

void walk_formation(sh2_ctx *c) {
    const uint32_t g = goal(c);
    switch (c->r[12]) {
    case 0: c->r[5] = g, c->r[6] = 0; break;
    case 1: c->r[5] = g - 0x00600000u, c->r[6] = 0; break;
    case 2: c->r[5] = g + 0x00600000u, c->r[6] = 0; break;
    case 3: c->r[5] = g + 0x00400000u, c->r[6] = D96; break;
    case 4: c->r[5] = g - 0x00200000u, c->r[6] = D192; break;
    case 5: c->r[5] = c->r[7], c->r[6] = D96; break;
    default: break;  // R5 and R6 as they were
    }
    walk(c, 0x0609BE92u, true);
}

void walk_relative(sh2_ctx *c) {
    const uint32_t p = local(c, L_PARAM);
    switch (c->r[12]) {
    case 0: c->r[5] = p - 0x00600000u, c->r[6] = 0; break;
    case 1: c->r[5] = p - 0x00200000u, c->r[6] = 0; break;
    case 2: c->r[5] = p + c->r[3], c->r[6] = D96; break;
    default: break;
    }
    walk(c, 0x0609BED6u, false);
}

}  // namespace slots

namespace {

// Where walk_second is entered at one of its rows.
enum : uint32_t {
    // 0609C624: the second formation walk toward (R5, depth 0).
    W_DEPTH0 = 0x0609C624u,
};

}  // namespace

SH2_INNER(st021_walk_second, 0x0609C624u)
void st021_walk_second(sh2_ctx *c, uint32_t e) {
    if (e == W_DEPTH0) goto depth0;
    switch (c->r[12]) {
    case 0: c->r[5] = goal(c) + 0xFF900000u; goto depth0;
    case 1: c->r[5] = c->r[7]; goto depth0;
    case 2: c->r[5] = c->r[7], c->r[6] = D96; break;
    default: break;
    }
    return walk(c, 0x0609C632u, true);
depth0:
    c->r[6] = 0;
    walk(c, 0x0609C632u, true);
}

namespace slots {

void long_jump(sh2_ctx *c, bool right) {
    const uint32_t x = local(c, L_X) + (right ? 0x01C00000u : 0xFE400000u);
    const uint32_t z = local(c, L_DEPTH);
    push(c, param_of(c));
    GCALL_ARGS(c, game::F_06062876, right ? 0x0609C0D2u : 0x0609C108u, c->r[14], x, z, 0u);
    c->r[1] = pop(c);
    wr32(c->r[1], c->r[0]);
    wr32(c->r[1], rd32(c->r[1]) - 8);
    wr8(cmd_of(c), 32);
    leave(c);
}

}  // namespace slots

// The slot commands that create objects while they run: the charge counter (a burst of effects and a
// 320-byte object at the actor each step, its size words following the counter) and the chain of three
// 212-byte objects made while the scripted camera stands at its goal. Registers and frame as the step
// leaves them (s_slots.h); the object is kept in R8 once made.
namespace {

using namespace slots;

constexpr uint32_t O_SIZE_W = act::STRETCH_X, O_SIZE_H = act::STRETCH_Y;  // the size words, 8.8

// 212-byte chain object at return points `ret` and `ret` + 12 of the count and the allocation.
#define CHAIN_OBJECT(c, ret) GNEW_TASK((c), 212, 176, 528, game::F_06077D06, (ret), (ret) + 12u)

}  // namespace

namespace {

// Where charge is entered at one of its rows.
enum : uint32_t {
    // 0609C24C: the charge counter's step from 384 on (R1 = -368, R4 = the parameter's address).
    CH_FAST = 0x0609C24Cu,
    // 0609C3CC: the size words above 384 (R1 = 128, R2 = the object + 170, R3 = the event record + 80).
    CH_WIDE = 0x0609C3CCu,
};

}  // namespace

SH2_INNER(st021_charge, 0x0609C24Cu, 0x0609C3CCu)
void st021_charge(sh2_ctx *c, uint32_t e) {
    uint32_t v = 0;
    switch (e) {
    case CH_START: break;
    case CH_FAST: goto fast;
    case CH_WIDE: goto wide;
    }
    v = (uint32_t)((int32_t)local(c, L_PARAM) / 32);
    wr32(c->r[15] + L_X, (int32_t)v > 3 ? 3u : v);
    if (local(c, L_PARAM) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C1C4u, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609C1CAu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 70);
    }
    if ((int32_t)rd32(param_of(c)) >= 768 && rd8(c->r[14] + act::ACTION) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C1ECu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
    }
    v = rd32(param_of(c));
    if ((int32_t)v < 128) {
        wr32(param_of(c), v + 4);
    } else if ((int32_t)v < 384) {
        wr32(param_of(c), v + 2);
    } else {
        c->r[1] = 0xFFFFFE90u;
        c->r[4] = param_of(c);
    fast:
        v = rd32(c->r[4]);
        wr32(c->r[4], v + (uint32_t)((int32_t)(v + c->r[1]) / 8));
        wr32(c->r[15] + L_X, 0);
    }
    if ((int32_t)rd32(param_of(c)) >= 1024) {
        wr16(c->r[14] + act::STATE, c->r[8]);
        wr8(cmd_of(c), 33);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x0609C28Au, c->r[14], 32u, local(c, L_X));
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609C292u, 0x0609C29Eu);
    if (c->r[0] == 0) return leave(c);
    c->r[8] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C2AEu, c->r[8]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C2B6u, c->r[8] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C2BEu, c->r[8] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C2C6u, c->r[8] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609C2CEu, c->r[8] + act::STATUS_OBJ);
    wr8(c->r[8] + obj::KIND, 1);
    wr8(c->r[8] + obj::ANIMATION, 20);
    wr8(c->r[8] + obj::STEP, 0);
    wr16(c->r[8] + obj::COLOUR, 0x1470);
    wr32(c->r[8] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[8] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[8] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x0609C2FAu, c->r[8]);
    wr8(c->r[8] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[8] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[8] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[8] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609C316u, c->r[14], c->r[8]);
    wr16(c->r[8] + obj::SCALE, 0x0180);
    wr16(c->r[8] + obj::DEPTH_BIAS,
         rd16(c->r[14] + act::DEPTH_BIAS) + ((rd32(k0::STORY_FRAMES) & 1) == 0 ? 2u : 0xFFFFFFFEu));
    v = rd32(param_of(c));
    if ((int32_t)v <= 128) {
        wr16(c->r[8] + O_SIZE_W, v);
        wr16(c->r[8] + O_SIZE_H, v);
        return leave(c);
    }
    if ((int32_t)v <= 384) {
        wr16(c->r[8] + O_SIZE_W, v);
        wr16(c->r[8] + O_SIZE_H, 128);
        return leave(c);
    }
    c->r[1] = 128;
    c->r[2] = c->r[8] + O_SIZE_W;
    c->r[3] = c->r[13] + EV_PARAM;
wide:
    v = rd32(c->r[3] + c->r[11]);
    wr16(c->r[2], 768 - v);
    wr16(c->r[2] + 2, c->r[1] + 2 * (v - 384));
    leave(c);
}

namespace {

// Where chain is entered at one of its rows.
enum : uint32_t {
    // 0609C430: the chain counter other than 0 and 30 (T = counter 60, R8 = 0, frame +0 = actor +12).
    CN_OTHER = 0x0609C430u,
};

}  // namespace

SH2_INNER(st021_chain, 0x0609C430u)
void st021_chain(sh2_ctx *c, uint32_t e) {
    uint32_t n = 0;
    if (e == CN_OTHER) goto other;
    if (rd32(c->r[13] + EV_CAMERA) != goal(c)) return leave(c);
    wr32(c->r[15] + L_PARAM, rd32(c->r[14] + obj::LINK));
    n = rd32(param_of(c));
    if (n == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C43Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 54);
        CHAIN_OBJECT(c, 0x0609C448u);
        c->r[8] = c->r[0];
        wr32(c->r[14] + obj::LINK, c->r[8]);
        goto made;
    }
    if (n == 30) {
        CHAIN_OBJECT(c, 0x0609C462u);
        c->r[8] = c->r[0];
        // The first object's link; with no first object there is nothing to link.
        if (local(c, L_PARAM) != 0) wr32(local(c, L_PARAM) + obj::LINK, c->r[8]);
        goto made;
    }
    c->t = n == 60;
    c->r[8] = 0;
other:
    if (c->t) {
        wr32(c->r[15] + L_PARAM, local(c, L_PARAM) == 0 ? 0u : rd32(local(c, L_PARAM) + obj::LINK));
        CHAIN_OBJECT(c, 0x0609C4AEu);
        c->r[8] = c->r[0];
        if (local(c, L_PARAM) != 0) wr32(local(c, L_PARAM) + obj::LINK, c->r[8]);
    }
made:
    n = rd32(param_of(c)) + 1;
    wr32(param_of(c), n);
    if (c->r[8] == 0) return leave(c);
    wr32(c->r[8] + obj::LINK, 0);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C4DCu, c->r[8]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C4E4u, c->r[8] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C4ECu, c->r[8] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C4F4u, c->r[8] + act::POS);
    wr32(c->r[8] + obj::X,
         rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) != 0 ? 0xFFC00000u : 0x00400000u));
    wr32(c->r[8] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    n = rd32(param_of(c));
    wr32(c->r[8] + obj::DEPTH, (int32_t)n >= 60 ? 0u : (int32_t)n >= 30 ? 0x00C00000u : 0x00600000u);
    wr16(c->r[8] + obj::COLOUR, 0x1450);
    wr8(c->r[8] + obj::FACING, 0);
    wr16(c->r[8] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
    wr16(c->r[8] + obj::SCALE, 0x00C8);
    wr16(c->r[8] + obj::COUNTER, 0xFFFF);
    if ((int32_t)n >= 60) return finish(c);
    leave(c);
}

#undef CHAIN_OBJECT
