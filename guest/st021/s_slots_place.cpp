// The slot commands that set an actor's place or send it to a point: the start placement by party index
// or slot, the entrance from beyond the right screen edge, the jump-in after the fade, the three walks
// to formation points and the two long jumps. Registers and frame as the step leaves them (s_slots.h).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/s_slots.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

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
