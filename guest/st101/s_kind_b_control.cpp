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
    bool roll;            // and a 1-in-16 draw (its low four bits through the absolute value), drawn
                          // only when the tests above hold
    int8_t slot;          // command slot marked completed (-1: none)
    bool by_facing;       // the slot + 1 when A faces left
    uint16_t p1, p2, p3;  // pad words written (P1_KEEP / 0: not written)
    bool face;            // then the facing routine
    uint32_t ret_roll, ret_abs, ret_face;
};

// The facing call of the store-and-turn tail at 0609B9DC returns here.
constexpr uint32_t RET_STORE_TURN = 0x0609B9EAu;

// Both on their floors, odd draw.
const row ODD[] = {
    {0x00380000, 0, -1, false, -1, false, P1_D, 4, 0, true, 0, 0, 0x0609BA06u},
    {0x00400000, 0, -1, false, -1, false, 0, 1, 0, true, 0, 0, RET_STORE_TURN},
    {0x00500000, 0, -1, false, -1, false, P1_D, 1, 0, true, 0, 0, 0x0609BA22u},
    {0x00600000, 0, -1, false, -1, false, P1_D, 4, 0, true, 0, 0, 0x0609BA3Eu},
    {0x00800000, 0, -1, false, -1, false, 0, 4, 0, true, 0, 0, 0x0609BA5Au},
    {0x01800000, 0, -1, true, 14, true, P1_KEEP, 0, 4, false, 0x0609BA70u, 0x0609BA76u, 0},
    {0x02000000, 0, 0x40, true, 16, true, P1_KEEP, 0, 0x1000, false, 0x0609BA9Eu, 0x0609BAA4u, 0},
};
// Both on their floors, even draw.
const row EVEN[] = {
    {0x00380000, 0, -1, false, 20, true, P1_KEEP, 0, 4, false, 0, 0, 0},
    {0x00400000, 0, -1, false, -1, false, 0x20, 1, 0, true, 0, 0, 0x0609BB0Eu},
    {0x00600000, 0, -1, false, -1, false, 0x20, 4, 0, true, 0, 0, 0x0609BB2Au},
    {0x00800000, 0, -1, true, 10, false, P1_KEEP, 0, 1, true, 0x0609BB3Au, 0x0609BB40u, 0x0609BB52u},
    {0x00800000, 0, -1, false, -1, false, P1_D2, 4, 0, true, 0, 0, 0x0609BB6Eu},
    {0x01000000, 0, -1, true, 14, true, P1_KEEP, 0, 1, false, 0x0609BB7Cu, 0x0609BB86u, 0},
    {0x01800000, 0, 0x40, true, 8, true, P1_KEEP, 0, 0x1000, false, 0x0609BBB2u, 0x0609BBC0u, 0},
    {0x02000000, 0, 0x40, true, 10, false, P1_KEEP, 0, 0x1000, true, 0x0609BBF0u, 0x0609BBF6u, 0x0609BC08u},
};
// A on its floor, O above its floor.
const row RISING[] = {
    {0x00200000, 0, 0x40, true, 10, false, P1_KEEP, 0, 0x1000, true, 0x0609BC66u, 0x0609BC6Cu, 0x0609BC82u},
    {0x00400000, 0x00600000, -1, false, 8, true, P1_KEEP, 0, 1, false, 0, 0, 0},
    {0x00800000, 0x00800000, -1, false, 10, false, P1_KEEP, 0, 4, true, 0, 0, 0x0609BCB4u},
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

// Where a table is entered: its tests in full, the gauge test on R1 > R2 (the dx test made), the row
// below 128.0 decided by T (T = dx is at least 128.0), the gauge read at A + R0, the draw made (R0 = the
// draw, R3 = the absolute-value routine), or the row's action.
enum table_phase { P_TESTS, P_GAUGE_REGS, P_T, P_GAUGE_R0, P_DRAWN, P_HIT };

}  // namespace

// 0609B838: the attack choice of control record R4 (A = +8, O = +16): the success roll, the distances.
// The inner entries run on its frame (R8-R14, PR and two locals) with R14 = A and R11 = O, and from the
// depth test on with R12 = dx, R9 = dy, R13 = 1, R8 = 0x00800000; R10 = the facing routine once the ground
// rules start. The entries at a rule's or a row's start run its tests from there, as the routine does:
// 0609B898 depth rule 1 from its dx test (R1 and R2 already hold its gauge test's operands; the rule is
// reached only from the depth test), 0609B8CA depth rule 2 from its dx test against R2, 0609BA80 and
// 0609BBE6 the rows below 512.0 from their dx tests (0609BBE6 with R0 = the gauge's offset; the rows
// above them reach them also when their own dx test fails), 0609BD7C the height row from its two
// tests. Where the routine made a test before the entry, the row takes its result from the state
// there: 0609BA12 the dx test of the row below 128.0 from T, 0609BC5C the air rule's dx test as held
// (the air rules' distance tests run inline before their branches), 0609BDB4 and 0609BCC0 their height
// tests from the registers named. The registers an entry leaves open are the ones the body holds there.
SH2_INNER(st101_kind_b_choice, st101::F_0609B838, 0x0609B854u, 0x0609B858u, 0x0609B884u, 0x0609B898u,
          0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B998u, 0x0609B9DCu,
          0x0609BA12u, 0x0609BA80u, 0x0609BADCu, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u,
          0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BD7Cu, 0x0609BDB4u)
void st101_kind_b_choice(sh2_ctx *c, uint32_t entry) {
    const row *rows = nullptr;
    size_t n = 0, i = 0;
    table_phase ph = P_TESTS;
    switch (entry) {
    case 0x0609B854u: goto rolled;      // R0 = the success roll
    case 0x0609B858u: goto roll_test;   // T = the roll's low byte is 0
    case 0x0609B884u: goto depth_test;  // R4 = dz
    case 0x0609B898u: goto depth1;      // R1 = 16, R2 = the gauge
    case 0x0609B8B6u: goto depth1_left;
    case 0x0609B8CAu: goto depth2;        // R2 = 0x01000000
    case 0x0609B8E8u: goto depth2_drawn;  // R4 = 15, R0 = the draw
    case 0x0609B8FEu: goto depth2_left;
    case 0x0609B91Au: goto ground_right;
    case 0x0609B998u: goto ground1_hit;  // R2 = A.X, R3 = O.X
    case 0x0609B9DCu: goto store_turn;   // R0 = the pad word's offset, R1 = its value
    case 0x0609BA12u: rows = ODD, n = std::size(ODD), i = 4, ph = P_T; goto table;
    case 0x0609BA80u: rows = ODD, n = std::size(ODD), i = 6; goto table;
    case 0x0609BADCu: goto even_store;  // R3 = the halfword, R0 = its offset
    case 0x0609BB5Au: goto turn;
    case 0x0609BB8Au: rows = EVEN, n = std::size(EVEN), i = 5, ph = P_HIT; goto table;
    case 0x0609BBBAu: rows = EVEN, n = std::size(EVEN), i = 6, ph = P_DRAWN; goto table;
    case 0x0609BBE6u: rows = EVEN, n = std::size(EVEN), i = 7, ph = P_GAUGE_R0; goto table;
    case 0x0609BC5Cu: rows = RISING, n = std::size(RISING), i = 0, ph = P_GAUGE_REGS; goto table;
    case 0x0609BC8Eu: goto pair_8_9;     // R0 = 187
    case 0x0609BCC0u: goto height_regs;  // R2 = A.height, R3 = O.height
    case 0x0609BD7Cu: goto higher_both_far;
    case 0x0609BDB4u: goto both_in_air;  // R0 = 128, R4 = A.height
    default: break;
    }
    push_saves(c, st101::SAVES_0609B838);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + 16);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B854u, c->r[14]);
rolled:
    c->t = (c->r[0] & 0xFFu) == 0;
roll_test:
    if (c->t) goto epilogue;
    c->r[13] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[11] + act::X);
    c->r[4] = rd32(c->r[14] + act::X);
    GABS(c, c->r[4] - c->r[3], 0x0609B864u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x0609B872u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x0609B880u);
    c->r[4] = c->r[0];
    c->r[13] = 1;
    c->r[8] = NEAR;
depth_test:
    if ((int32_t)c->r[4] > 0x00100000) {
        // Different depth lines: a long-range special, or nothing.
        c->r[1] = 0x10;
        c->r[2] = rds16(c->r[14] + act::GAUGE);
    depth1:
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[2] > (int32_t)c->r[1]) {
            GRANDOM(c, 0x0609B8A0u);
            c->r[3] = k0::F_0601BBBC;
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, c->r[3], 0x0609B8A6u);
            if (c->r[0] == 0) {
                if (rd8(c->r[14] + act::FACING) == 0) {
                    mark_slot(c->r[14], 14);
                } else {
                depth1_left:
                    mark_slot(c->r[14], 15);
                }
                wr16(c->r[14] + P3, 0x1000);
                goto epilogue;
            }
        }
        c->r[2] = 0x01000000;
    depth2:
        if ((int32_t)c->r[12] < (int32_t)c->r[2] && (int32_t)rds16(c->r[14] + act::GAUGE) > 0x80) {
            GRANDOM(c, 0x0609B8DEu);
            c->r[4] = 0xF;
        depth2_drawn:
            c->r[4] &= c->r[0];
            c->r[3] = k0::F_0601BBBC;
            GCALL(c, c->r[3], 0x0609B8EEu);
            if (c->r[0] == 0) {
                if (rd8(c->r[14] + act::FACING) == 0) {
                    mark_slot(c->r[14], 18);
                } else {
                depth2_left:
                    mark_slot(c->r[14], 19);
                }
                wr16(c->r[14] + P3, 0x1000);
            }
        }
        goto epilogue;
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X)) goto ground_right;
    wr32(c->r[15], 0x40);
    wr32(c->r[15] + 4, 0x60);
    goto ground;
ground_right:
    // The direction 0x0080 (O at a larger X); the locals are stored here.
    wr32(c->r[15], 0x80);
    wr32(c->r[15] + 4, 0xA0);
ground:
    c->r[10] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto rising;

    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, 0x0609B992u);
        if ((c->r[0] & 0xFu) == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[11] + act::X);
        ground1_hit:
            // O at a smaller or equal X: 0609B9A4's held 0x50 (another module's code at this address).
            wr16(c->r[14] + P1, (int32_t)c->r[2] >= (int32_t)c->r[3] ? 0x50u : 0x90u);
            goto epilogue;
        }
    }
    GRANDOM(c, 0x0609B9CEu);
    if (c->r[0] & 1u)
        rows = ODD, n = std::size(ODD);
    else
        rows = EVEN, n = std::size(EVEN);
    goto table;
even_store:
    // The store that ends the even row below 56.0, then the even rows from the row below 64.0 on.
    wr16(c->r[14] + c->r[0], c->r[3]);
    rows = EVEN, n = std::size(EVEN), i = 1;
    goto table;
rising:
    if (!on_floor(c->r[14]) || !above_floor(c->r[11])) goto height;
    rows = RISING, n = std::size(RISING), i = 0;
table:
    for (; i < n; ++i, ph = P_TESTS) {
        const row &r = rows[i];
        switch (ph) {
        case P_HIT: goto hit;
        case P_DRAWN: goto drawn;
        case P_GAUGE_REGS:
            if ((int32_t)c->r[1] <= (int32_t)c->r[2]) continue;
            goto tested;
        case P_T:
            if (c->t) continue;
            goto tested;
        case P_TESTS:
        case P_GAUGE_R0: break;
        }
        if ((int32_t)c->r[12] >= r.dx_lt) continue;
        if (r.dy_lt != 0 && (int32_t)c->r[9] >= r.dy_lt) continue;
        if (r.g_gt >= 0 && (int32_t)rds16(c->r[14] + (ph == P_GAUGE_R0 ? c->r[0] : act::GAUGE)) <= r.g_gt)
            continue;
    tested:
        if (r.roll) {
            GRANDOM(c, r.ret_roll);
            c->r[3] = k0::F_0601BBBC;
        drawn:
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, c->r[3], r.ret_abs);
            if (c->r[0] != 0) continue;
        }
    hit:
        if (&r == &RISING[1]) {
            c->r[0] = act::FACING;
            goto pair_8_9;
        }
        if (r.slot >= 0)
            mark_slot(c->r[14], (uint32_t)r.slot + (r.by_facing && rd8(c->r[14] + act::FACING) != 0));
        if (r.ret_face == RET_STORE_TURN) {  // the row below 64.0: R0 = 418, R1 = 0
            c->r[0] = P1;
            c->r[1] = r.p1 == P1_D ? rd32(c->r[15]) : r.p1;
            goto store_turn;
        }
        if (r.p1 != P1_KEEP) {
            wr16(c->r[14] + P1, r.p1 == P1_D ? rd32(c->r[15]) : r.p1 == P1_D2 ? rd32(c->r[15] + 4) : r.p1);
            wr16(c->r[14] + P2, r.p2);
        }
        if (r.p3 != 0) wr16(c->r[14] + P3, r.p3);
        if (r.face) GCALL_ARGS(c, c->r[10], r.ret_face, c->r[14], c->r[11]);
        goto epilogue;
    }
    if (rows != RISING) goto rising;

height:
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = rd32(c->r[11] + act::HEIGHT);
height_regs:
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) goto higher;
both_in_air_test:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR) ||
        (int32_t)rd32(c->r[11] + act::HEIGHT) >= (int32_t)rd32(c->r[11] + act::FLOOR))
        goto epilogue;
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + act::HEIGHT);
both_in_air:
    // O higher than A: close in the air, a step toward or away.
    if ((int32_t)rd32(c->r[11] + c->r[0]) >= (int32_t)c->r[4]) goto epilogue;
    if ((int32_t)c->r[12] < 0x00300000 && (int32_t)c->r[9] < 0x00500000) {
        GRANDOM(c, 0x0609BDC8u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, c->r[3], 0x0609BDCEu);
        if (c->r[0] == 0) {
            mark_slot(c->r[14], 12);
            wr16(c->r[14] + P1, 0);
            goto epilogue;
        }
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
    if ((int32_t)c->r[12] < 0x00300000 && (int32_t)c->r[9] < 0x00500000) {
        GRANDOM(c, 0x0609BCD8u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, c->r[3], 0x0609BCDEu);
        if (c->r[0] == 0) {
            mark_slot(c->r[14], 12);
            wr16(c->r[14] + P1, 0);
            goto epilogue;
        }
        wr16(c->r[14] + P1, 0x20);
        wr16(c->r[14] + P2, 1);
        GCALL_ARGS(c, c->r[10], 0x0609BD1Cu, c->r[14], c->r[11]);
        goto epilogue;
    }
    if ((int32_t)c->r[12] < 0x00600000 && (int32_t)c->r[9] < 0x00600000) {
        wr16(c->r[14] + P1, 0x20);
        wr16(c->r[14] + P2, 4);
        GCALL_ARGS(c, c->r[10], 0x0609BD50u, c->r[14], c->r[11]);
        goto epilogue;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
        GRANDOM(c, 0x0609BD62u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, c->r[3], 0x0609BD68u);
        if (c->r[0] == 0) {
            mark_slot(c->r[14], 4);
            wr16(c->r[14] + P3, 1);
            goto epilogue;
        }
        goto both_in_air_test;
    }
higher_both_far:
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
        GRANDOM(c, 0x0609BD84u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, c->r[3], 0x0609BD8Au);
        if (c->r[0] == 0) {
            mark_slot(c->r[14], 4);
            wr16(c->r[14] + P3, 4);
            goto epilogue;
        }
    }
    goto both_in_air_test;

pair_8_9:
    // R0 = the facing's offset: slot 8 or 9, the changed word 0x0001.
    mark_slot(c->r[14], 8 + (rd8(c->r[14] + c->r[0]) != 0));
    wr16(c->r[14] + P3, 1);
    goto epilogue;
store_turn:
    // The pad word at A + R0 from R1, the next one 1, then the facing routine.
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + c->r[0] + 2, c->r[13]);
    GCALL_ARGS(c, c->r[10], RET_STORE_TURN, c->r[14], c->r[11]);
    goto epilogue;
turn:
    GCALL_ARGS(c, c->r[10], 0x0609BB60u, c->r[14], c->r[11]);
epilogue:
    c->r[15] += 8;
    pop_saves(c, st101::SAVES_0609B838);
    RTS(c);
}

// 0609BD24: the height rules past their first row (R1 = 80.0 and R2 = 48.0, that row's limits). Every
// action of the first row ends the routine, so the point is that row's failed test; the row runs the
// height rules from their start instead (the heights loaded, the higher test and the first row's two
// distance tests again: loads and compares only, no call, draw or store), which fail there as they did
// and go on with the second row.
SH2_ENTRY void st101_0609BD24(sh2_ctx *c) {
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = rd32(c->r[11] + act::HEIGHT);
    st101_kind_b_choice(c, 0x0609BCC0u);
}
