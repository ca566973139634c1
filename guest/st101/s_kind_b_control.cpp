// Fighter kind B's computer control: a stage sub-task that plays its actor through the actor's
// pad words (GAME.BIN's movement input, the kind's attack choice, GAME.BIN's guard reaction), and the
// move choice itself: by the distances to the nearest opponent, the gauge and random rolls, pad input
// or a completed command slot.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Control task states.
constexpr uint32_t WAITING = 0, ENGAGED = 0x10, ENDING = 0x30, FREEING = 0x31;
constexpr uint32_t RETARGET_MASK = 0x4FF;  // the retarget timer: 0-255 or 1024-1279 frames

}  // namespace

namespace {

// The control tasks of fighter kinds B and C: their return points and attack choice.
struct control_kind {
    uint32_t ret_reset, ret_target, ret_draw, ret_move, ret_nearest, choice, ret_choice;
};
constexpr control_kind KIND_B{0x0609B790u, 0x0609B7C6u,       0x0609B7CEu, 0x0609B7D8u,
                              0x0609B7DEu, st101::F_0609B838, 0x0609B7E8u};
constexpr control_kind KIND_C{0x0609CDC8u, 0x0609CE00u,       0x0609CE08u, 0x0609CE12u,
                              0x0609CE18u, st101::F_0609CE6C, 0x0609CE22u};

enum control_point { C_TOP, C_WAITING, C_COUNT_DOWN, C_CHOOSE, C_WAITING_TAIL };

// The task from its entries, R4 = its control_record; R14 = the record, R13 = the actor, R12 = 0.
void control(sh2_ctx *c, const control_kind &K, control_point from) {
    const sh2_saves &S = st101::SAVES_0609B70E;
    switch (from) {
    case C_WAITING: goto waiting;
    case C_COUNT_DOWN: goto count_down;
    case C_CHOOSE: goto choose;
    case C_WAITING_TAIL: goto waiting_tail;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + tsk::STATE) < ENDING &&
        ((int32_t)rds16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + tsk::STATE)) {
    case WAITING: c->r[0] = rd16(c->r[13] + act::STATE); goto waiting;
    case ENGAGED: goto engaged;
    case ENDING: wr16(c->r[14] + tsk::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }
waiting:
    if (c->r[0] == 0) goto done;
    wr16(c->r[14] + 24, c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, K.ret_reset, c->r[13]);
    wr8(c->r[13] + act::ACTION, 0x10);
    c->r[4] = ENGAGED;
    c->r[3] = 2;
    c->r[0] = act::MOTION;
waiting_tail:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + tsk::STATE, c->r[4]);
    goto done;
engaged:
    c->r[0] = rd16(c->r[14] + 24);
    if ((int32_t)sx16(c->r[0]) > 0) {
    count_down:
        wr16(c->r[14] + 24, c->r[0] - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, K.ret_target, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, K.ret_draw);
        wr16(c->r[14] + 24, c->r[0] & RETARGET_MASK);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, K.ret_move, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, K.ret_nearest, c->r[13]);
    wr32(c->r[14] + 16, c->r[0]);
    if (c->r[0] == 0) goto done;
choose:
    GCALL_ARGS(c, K.choice, K.ret_choice, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
done:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B70E: fighter kind B's control task. 0609B782: state 0's test, R0 = the actor's task state.
// 0609B7B2: the fight state's countdown store, R0 = the countdown. 0609B7E2: the attack choice once a
// nearest opponent was found, then the guard.
SH2_INNER(st101_kind_b_control, 0x0609B70Eu, 0x0609B782u, 0x0609B7B2u, 0x0609B7E2u)
void st101_kind_b_control(sh2_ctx *c, uint32_t entry) {
    control(c, KIND_B,
            entry == 0x0609B782u   ? C_WAITING
            : entry == 0x0609B7B2u ? C_COUNT_DOWN
            : entry == 0x0609B7E2u ? C_CHOOSE
                                   : C_TOP);
}

// 0609CD62: fighter kind C's control task (its attack choice at 0609CE6C). 0609CDD6: state 0's tail after
// the reset, R4 = 16 (the next state), R3 = 2 (the motion mode), R0 = 263, R13 = the actor, R12 = 0.
SH2_INNER(st101_kind_c_control, 0x0609CD62u, 0x0609CDD6u)
void st101_kind_c_control(sh2_ctx *c, uint32_t entry) {
    control(c, KIND_C, entry == 0x0609CDD6u ? C_WAITING_TAIL : C_TOP);
}

namespace {

// The move choice's registers: R14 = the actor A, R11 = its opponent O, R12 = dx, R9 = dy, R8 =
// 0x00800000, R13 = 1, R10 = the facing routine; [R15] = D (the pad direction toward O), [R15+4] = D2.
constexpr uint32_t NEAR = 0x00800000u;
constexpr uint32_t P1 = act::HELD, P2 = act::PRESSED, P3 = act::CHANGED;
constexpr uint32_t DONE_BYTES = act::COMMANDS + 2;  // + 4n: the completed byte of command slot n

// P1 codes that stand for the direction words.
constexpr uint16_t P1_D = 0xFFFF, P1_D2 = 0xFFFE, P1_KEEP = 0xFFFD;

// One row of a decision table: the first row whose tests hold acts and ends the choice.
struct row {
    int32_t dx_lt;        // dx below this
    int32_t dy_lt;        // dy below this (0: no test)
    int32_t g_gt;         // gauge above this (-1: no test)
    bool roll;            // and a 1-in-16 roll, drawn only when the tests above hold
    int8_t slot;          // command slot marked completed (-1: none)
    bool by_facing;       // the slot + 1 when A faces left
    uint16_t p1, p2, p3;  // pad words written (P1_KEEP / 0: not written)
    bool face;            // then the facing routine
    uint32_t ret_roll, ret_face;
};

// Both on their floors, odd draw.
const row ODD[] = {
    {0x00380000, 0, -1, false, -1, false, P1_D, 4, 0, true, 0, 0x0609B9EAu},
    {0x00400000, 0, -1, false, -1, false, 0, 1, 0, true, 0, 0x0609BA06u},
    {0x00500000, 0, -1, false, -1, false, P1_D, 1, 0, true, 0, 0x0609BA22u},
    {0x00600000, 0, -1, false, -1, false, P1_D, 4, 0, true, 0, 0x0609BA3Eu},
    {0x00800000, 0, -1, false, -1, false, 0, 4, 0, true, 0, 0x0609BA5Au},
    {0x01800000, 0, -1, true, 14, true, P1_KEEP, 0, 4, false, 0x0609BA70u, 0},
    {0x02000000, 0, 0x40, true, 16, true, P1_KEEP, 0, 0x1000, false, 0x0609BA9Eu, 0},
};
// Both on their floors, even draw.
const row EVEN[] = {
    {0x00380000, 0, -1, false, 20, true, P1_KEEP, 0, 4, false, 0, 0},
    {0x00400000, 0, -1, false, -1, false, 0x20, 1, 0, true, 0, 0x0609BB0Eu},
    {0x00600000, 0, -1, false, -1, false, 0x20, 4, 0, true, 0, 0x0609BB2Au},
    {0x00800000, 0, -1, true, 10, false, P1_KEEP, 0, 1, true, 0x0609BB3Au, 0x0609BB52u},
    {0x00800000, 0, -1, false, -1, false, P1_D2, 4, 0, true, 0, 0x0609BB6Eu},
    {0x01000000, 0, -1, true, 14, true, P1_KEEP, 0, 1, false, 0x0609BB84u, 0},
    {0x01800000, 0, 0x40, true, 8, true, P1_KEEP, 0, 0x1000, false, 0x0609BBB2u, 0},
    {0x02000000, 0, 0x40, true, 10, false, P1_KEEP, 0, 0x1000, true, 0x0609BBE0u, 0x0609BBF8u},
};
// A on its floor, O above its floor.
const row RISING[] = {
    {0x00200000, 0, 0x40, true, 10, false, P1_KEEP, 0, 0x1000, true, 0x0609BC26u, 0x0609BC3Eu},
    {0x00400000, 0x00600000, -1, false, 8, true, P1_KEEP, 0, 1, false, 0, 0},
    {0x00800000, 0x00800000, -1, false, 10, false, P1_KEEP, 0, 4, true, 0, 0x0609BC92u},
};

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
void mark_slot(uint32_t a, uint32_t n) {
    wr8(a + DONE_BYTES + 4 * n, 1);
}

// The rows of one table; R0 = 1 when a row acted (the choice ends), 0 when none held.
enum choice_entry { M_START, M_TREE, M_FLOORS, M_HIGHER, M_HIGHER_CLOSE, M_HIGHER_FAR, M_SLOT4, M_AIR };

void choose(sh2_ctx *c, choice_entry e) {
    const row *rows = nullptr;
    size_t n = 0, i = 0;
    switch (e) {
    case M_START: break;
    case M_TREE: goto tree;
    case M_FLOORS: goto floors;
    case M_HIGHER: goto higher;
    case M_HIGHER_CLOSE: goto higher_close;
    case M_HIGHER_FAR: goto higher_far;
    case M_SLOT4: goto slot4_p1;
    case M_AIR: goto air;
    }
    push_saves(c, st101::SAVES_0609B838);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + 16);
    c->r[8] = NEAR;
    c->r[13] = 1;
    c->r[10] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B856u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto epilogue;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), 0x0609B864u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x0609B872u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x0609B880u);
tree:
    if ((int32_t)c->r[0] > 0x00100000) {
        // Different depth lines: a long-range special, or nothing.
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)rds16(c->r[14] + act::GAUGE) > 0x10) {
            GRANDOM(c, 0x0609B8A0u);
            if ((c->r[0] & 0xFu) == 0) {
                mark_slot(c->r[14], 14 + (rd8(c->r[14] + act::FACING) != 0));
                wr16(c->r[14] + P3, 0x1000);
                goto epilogue;
            }
        }
        if ((int32_t)c->r[12] < 0x01000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 0x80) {
            GRANDOM(c, 0x0609B8DEu);
            if ((c->r[0] & 0xFu) == 0) {
                mark_slot(c->r[14], 18 + (rd8(c->r[14] + act::FACING) != 0));
                wr16(c->r[14] + P3, 0x1000);
            }
        }
        goto epilogue;
    }
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X) ? 0x40u : 0x80u);
    wr32(c->r[15] + 4, rd32(c->r[15]) + 0x20);
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto rising;

floors:
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, 0x0609B992u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + P1,
                 (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X) ? 0x50u : 0x90u);
            goto epilogue;
        }
    }
    GRANDOM(c, 0x0609B9CEu);
    if (c->r[0] & 1u)
        rows = ODD, n = std::size(ODD);
    else
        rows = EVEN, n = std::size(EVEN);
    goto table;
rising:
    if (!on_floor(c->r[14]) || !above_floor(c->r[11])) goto step4b;
    rows = RISING, n = std::size(RISING);
table:
    for (i = 0; i < n; ++i) {
        const row &r = rows[i];
        if ((int32_t)c->r[12] >= r.dx_lt) continue;
        if (r.dy_lt != 0 && (int32_t)c->r[9] >= r.dy_lt) continue;
        if (r.g_gt >= 0 && (int32_t)rds16(c->r[14] + act::GAUGE) <= r.g_gt) continue;
        if (r.roll) {
            GRANDOM(c, r.ret_roll);
            if ((c->r[0] & 0xFu) != 0) continue;
        }
        if (r.slot >= 0)
            mark_slot(c->r[14], (uint32_t)r.slot + (r.by_facing && rd8(c->r[14] + act::FACING) != 0));
        if (r.p1 != P1_KEEP) {
            wr16(c->r[14] + P1, r.p1 == P1_D ? rd32(c->r[15]) : r.p1 == P1_D2 ? rd32(c->r[15] + 4) : r.p1);
            wr16(c->r[14] + P2, r.p2);
        }
        if (r.p3 != 0) wr16(c->r[14] + P3, r.p3);
        if (r.face) GCALL_ARGS(c, c->r[10], r.ret_face, c->r[14], c->r[11]);
        goto epilogue;
    }
    if (rows != RISING) goto rising;

step4b:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::HEIGHT)) goto higher;
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR) ||
        (int32_t)rd32(c->r[11] + act::HEIGHT) >= (int32_t)rd32(c->r[11] + act::FLOOR) ||
        rd32(c->r[14] + act::HEIGHT) == rd32(c->r[11] + act::HEIGHT))
        goto epilogue;
    c->t = (int32_t)c->r[12] >= 0x00300000;
    if (c->t == 0 && (int32_t)c->r[9] < 0x00500000) {
        GRANDOM(c, 0x0609BCACu);
        if ((c->r[0] & 0xFu) == 0) {
            mark_slot(c->r[14], 12);
            wr16(c->r[14] + P1, 0);
            goto epilogue;
        }
    }
air:
    // Close in the air: a step toward or away.
    if (c->t == 0 && (int32_t)c->r[9] < 0x00500000) {
        wr16(c->r[14] + P1, 0);
        wr16(c->r[14] + P2, 1);
        GCALL_ARGS(c, c->r[10], 0x0609BE22u, c->r[14], c->r[11]);
        goto epilogue;
    }
    if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[9] < 0x00600000) {
        wr16(c->r[14] + P1, 0);
        wr16(c->r[14] + P2, 4);
        GCALL_ARGS(c, c->r[10], 0x0609BE46u, c->r[14], c->r[11]);
    }
    goto epilogue;

    // A higher than O.
higher:
    if ((int32_t)c->r[12] >= 0x00300000 || (int32_t)c->r[9] >= 0x00500000) goto higher_far;
higher_close:
    GRANDOM(c, 0x0609BCD8u);
    if ((c->r[0] & 0xFu) == 0) {
        mark_slot(c->r[14], 12);
        wr16(c->r[14] + P1, 0);
        goto epilogue;
    }
    wr16(c->r[14] + P1, 0x20);
    wr16(c->r[14] + P2, 1);
    GCALL_ARGS(c, c->r[10], 0x0609BD30u, c->r[14], c->r[11]);
    goto epilogue;
higher_far:
    if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[9] < 0x00600000) {
        wr16(c->r[14] + P1, 0x20);
        wr16(c->r[14] + P2, 4);
        GCALL_ARGS(c, c->r[10], 0x0609BD50u, c->r[14], c->r[11]);
        goto epilogue;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
        GRANDOM(c, 0x0609BD62u);
        if ((c->r[0] & 0xFu) == 0) goto slot4_p1;
        goto epilogue;
    }
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
        GRANDOM(c, 0x0609BD84u);
        if ((c->r[0] & 0xFu) == 0) {
            mark_slot(c->r[14], 4);
            c->r[0] = P3;
            c->r[3] = 4;
            wr16(c->r[14] + c->r[0], c->r[3]);
        }
    }
    goto epilogue;
slot4_p1:
    mark_slot(c->r[14], 4);
    wr16(c->r[14] + P3, 1);
epilogue:
    c->r[15] += 8;
    pop_saves(c, st101::SAVES_0609B838);
    RTS(c);
}

}  // namespace

// 0609B838: the attack choice of control record R4 (A = +8, O = +16): the success roll, the distances.
SH2_ENTRY void st101_0609B838(sh2_ctx *c) {
    choose(c, M_START);
}
