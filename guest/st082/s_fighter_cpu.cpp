// The fighter's computer control: a task that clears its actor's pad words every frame and writes new
// ones, steering toward a random target through GAME.BIN's input step and choosing a move against the
// nearest opponent by the distances between the two (pad words, or a command slot completed at once).
// While the actor performs action 216 the task hands the frame to the decision of s_fighter_cpu216.cpp.
// The task frees itself once its actor is gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END_STATE = 48;

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// a higher up than b (a smaller height).
bool higher(uint32_t a, uint32_t b) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(b + act::HEIGHT);
}

// ---- The task: R14 = the record, R13 = its actor, R12 = 0, R11 = 48; the frame R14 to R11, PR.

enum task_entry : uint32_t {
    // 060A2BCA: the computer-control task, R4 = its record (+8 the actor; state 0 waits, 16 controls, 17
    // during action 216, 48 and 49 end).
    T_START = 0x060A2BCAu,
    // 060A2BE2: the test whether the actor is gone, the state below 48 (R14 = the record, R13 = its actor,
    // R12 = 0, R11 = 48; the frame pushed).
    T_ALIVE = 0x060A2BE2u,
};

void task_done(sh2_ctx *c) {
    pop_saves(c, st082::SAVES_060A2BCA);
    RTS(c);
}

}  // namespace

SH2_INNER(st082_task, 0x060A2BCAu, 0x060A2BE2u)
void st082_task(sh2_ctx *c, uint32_t e) {
    if (e == T_ALIVE) goto alive;
    push_saves(c, st082::SAVES_060A2BCA);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = END_STATE;
    if (rd16(c->r[14] + ctl::STATE) >= c->r[11]) goto scene;
alive:
    if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, c->r[11]);
        goto by_state;
    }
scene:
    if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
by_state:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0: goto start_up;
    case 16: goto normal;
    case 17: goto in_216;
    case END_STATE: wr16(c->r[14] + ctl::STATE, END_STATE + 1); [[fallthrough]];
    case END_STATE + 1:
        c->r[4] = c->r[14];
        pop_saves(c, st082::SAVES_060A2BCA);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return task_done(c);
    }

    // State 0: once the actor's own routine has started it, standing (action 16 in motion mode 2, both
    // speeds 0), the target timer 0, state 16.
start_up:
    if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606C5F0, 0x060A2C4Au);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, 16);
    return task_done(c);

    // State 16: a random opponent as target every 0 to 255 or 1,024 to 1,279 frames, GAME.BIN's input
    // step toward it, then against the nearest opponent the decision and the guard reaction; state 17
    // once the actor is in action 216.
normal:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x060A2C78u);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A2C80u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x060A2C9Au);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x060A2CA4u);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_060A2D46, 0x060A2CB0u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CBF8, 0x060A2CB8u);
    }
    if (rd8(c->r[13] + act::ACTION) == 216) wr16(c->r[14] + ctl::STATE, 17);
    return task_done(c);

    // State 17: the decision of action 216 against the nearest opponent; back to state 16 once the
    // actor's action is below 40 or from 96 to 159.
in_216:
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x060A2CDAu);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_060A316C, 0x060A2CE6u);
    }
    {
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action < 40 || (action >= 96 && action < 160)) wr16(c->r[14] + ctl::STATE, 16);
    }
    task_done(c);
}

namespace {

// ---- The decision: R14 = A (the actor), R13 = O (its nearest opponent), R12 = |dX|, R8 = 0x800000,
// R9 = 1, R10 = 4, R11 = GAME.BIN's turn toward the opponent; the frame R14 to R8, PR, then |dH| at SP,
// the bit toward O at SP + 4 and that bit with 0x0020 at SP + 8.

constexpr uint32_t LOCALS = 12;
constexpr uint32_t RET_TURN = 0x060A3136u;

enum decide_entry : uint32_t {
    // 060A2D46: the decision for control record R4 (+16 its actor's nearest opponent, non-zero).
    D_START = 0x060A2D46u,
    // 060A2D66: past the success roll: R0 = its result, R14 = A, R13 = O (the frame and locals pushed).
    D_ROLLED = 0x060A2D66u,
    // 060A2F40: same depth line with A or O off its floor (the registers and locals of the decision set).
    D_OFF_FLOOR = 0x060A2F40u,
    // 060A2FBA: the two distance tests of the cases with A above O or both in the air, O higher.
    D_HIGH_TESTS = 0x060A2FBAu,
};

void decide_done(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st082::SAVES_060A2D46);
    RTS(c);
}

#define TOWARD_DOWN (rd32(c->r[15] + 8))

}  // namespace

SH2_INNER(st082_decide, 0x060A2D46u, 0x060A2D66u, 0x060A2F40u, 0x060A2FBAu)
void st082_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case D_START: break;
    case D_ROLLED: goto rolled;
    case D_OFF_FLOOR: goto off_floor;
    case D_HIGH_TESTS: goto high_tests;
    }
    push_saves(c, st082::SAVES_060A2D46);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A2D66u);
rolled:
    if (c->r[0] == 0) return decide_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A2D74u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A2D82u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A2D90u);
    c->r[6] = c->r[0];
    c->r[0] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[0]);
    wr32(c->r[15] + 8, c->r[0] | 0x20u);
    c->r[8] = 0x00800000u;
    c->r[9] = 1;
    c->r[10] = 4;
    c->r[11] = game::F_0606EEFE;

    // Far off, standing, with points to gain: the attack button held only.
    if (PAD_DX_R12 > 0x00C00000 && on_floor(c->r[14]) &&
        (int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX)) {
        wr16(c->r[14] + act::HELD, c->r[10]);
        return decide_done(c);
    }
    if ((int32_t)c->r[6] > 0x00100000) goto other_line;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto off_floor;

    // Same depth line, both on their floors: four chances of a jump or a command, then a pad move by
    // the distance.
    if (PAD_DX_R12 > (int32_t)c->r[8] && PAD_DX_R12 < 0x01000000) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A2DE4u, 0x060A2DECu);
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, PAD_DIR_SP4 | 0x10u);
            return decide_done(c);
        }
    }
    if (PAD_DX_R12 > (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A2E0Cu, 0x060A2E14u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_of(8), c->r[9]);
            wr16(c->r[14] + act::CHANGED, c->r[10]);
            goto turn;
        }
    }
    if (PAD_DX_R12 < 0x00400000) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A2E3Au, 0x060A2E42u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_of(14), c->r[9]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            goto turn;
        }
    }
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A2E66u, 0x060A2E6Eu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_of(9), c->r[9]);
            goto turn;
        }
    }
    GRANDOM(c, 0x060A2E82u);
    if (PAD_DX_R12 < 0x00200000) GPAD_PRESS_THEN(c, PAD_DIR_SP4, c->r[10], turn);
    if (PAD_DX_R12 < 0x00400000) GPAD_PRESS_THEN(c, 0u, c->r[10], turn);
    if (PAD_DX_R12 < (int32_t)c->r[8]) GPAD_PRESS_THEN(c, 0x20u, c->r[10], turn);
    if (PAD_DX_R12 < 0x01000000) GPAD_PRESS_THEN(c, (c->r[0] & 1u) ? 0u : PAD_DIR_SP4, c->r[9], turn);
    if (PAD_DX_R12 < 0x02000000)
        GPAD_PRESS_THEN(c, (c->r[0] & 1u) ? PAD_DIR_SP4 : TOWARD_DOWN, c->r[10], turn);
    return decide_done(c);

    // Same depth line, A or O off its floor: only the first case whose positions hold is tried.
off_floor:
    if (on_floor(c->r[14]) && above_floor(c->r[13])) {
        if (PAD_DX_R12 < 0x00400000 && PAD_DY_SP0 < (int32_t)c->r[8]) GPAD_PRESS_THEN(c, 0u, c->r[10], turn);
        if (PAD_DX_R12 < (int32_t)c->r[8] && PAD_DY_SP0 < (int32_t)c->r[8])
            GPAD_PRESS_THEN(c, 0u, c->r[9], turn);
        if (PAD_DX_R12 < 0x01000000 && PAD_DY_SP0 > 0x00400000)
            GPAD_PRESS_THEN(c, PAD_DIR_SP4, c->r[10], turn);
        return decide_done(c);
    }
    if (!higher(c->r[14], c->r[13]) &&
        !(above_floor(c->r[14]) && above_floor(c->r[13]) && higher(c->r[13], c->r[14])))
        return decide_done(c);
high_tests:
    if (PAD_DX_R12 < (int32_t)c->r[8] && PAD_DY_SP0 < (int32_t)c->r[8]) GPAD_PRESS_THEN(c, 0u, c->r[9], turn);
    if (PAD_DX_R12 < 0x01000000 && PAD_DY_SP0 < (int32_t)c->r[8]) GPAD_PRESS_THEN(c, 0u, c->r[10], turn);
    return decide_done(c);

    // Another depth line, standing: near, one chance in 16 of the depth-line command toward O's side
    // (slot 10 or 11); not far, one chance in 16 of the other pair (slot 12 or 13).
other_line:
    if (!on_floor(c->r[14])) return decide_done(c);
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A30A6u, 0x060A30AEu);
        if (c->r[0] == 0) {
            const bool toward_greater = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
            wr8(c->r[14] + done_of(toward_greater ? 10 : 11), c->r[9]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            goto turn;
        }
    }
    if (PAD_DX_R12 >= 0x01000000) return decide_done(c);
    GRANDOM_MASK_ABS(c, 0xFu, 0x060A30EEu, 0x060A30F6u);
    if (c->r[0] == 0) {
        const bool toward_greater = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
        wr8(c->r[14] + done_of(toward_greater ? 12 : 13), c->r[9]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto turn;
    }
    return decide_done(c);

turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], RET_TURN);
    decide_done(c);
}

namespace {

#undef TOWARD_DOWN

}  // namespace
