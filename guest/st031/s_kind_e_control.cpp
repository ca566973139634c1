// Kind E's computer control: the task routine (the liveness test, the starting states that bring the
// actor in, the fighting states on the ground and in the air, the walk off the left edge and the end),
// the decision routine that turns distances and random numbers into simulated pad words, and the call
// of the airborne control routine.
//
// Task routine frame: R14 to R8, PR; R13 = the control record, R14 = the actor, and from the state
// dispatch on R8 = 16, R9 = 1, R10 = the speed clearer, R11 = the action reset, R12 = 0.
// Decision routine frame: R14 to R8, PR, then dy at [R15] and dz at [R15 + 4]; R14 = the actor,
// R13 = its nearest opponent, R12 = dx, R11 = the facing routine, R9 = the direction toward the
// opponent, R8 = 0, R10 = 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

void stage_0609B4C0(sh2_ctx *c);

// 0609B4C0 pushes R14 and continues in the airborne control at 0609B4C2.
SH2_SAME(0x0609B4C0, stage_0609B4C0)

namespace {

// Fields of the control record.
constexpr uint32_t ACTOR = 8, CHOSEN = 12, NEAREST = 16, TIMER = 24;
constexpr uint32_t END = 48, FREE = 49;

void task_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609B102);
    RTS(c);
}

// The action reset and, where asked, the speeds cleared of the actor in R14.
#define RESET_ACTION(c, ret) GCALL_ARGS((c), (c)->r[11], (ret), (c)->r[14])
#define CLEAR_SPEEDS(c, ret) GCALL_ARGS((c), (c)->r[10], (ret), (c)->r[14])

// The state machine, R1 = the event-mode byte.
void states(sh2_ctx *c) {
    if (c->r[1] != 0) {
        task_return(c);
        return;
    }
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::CHANGED, 0);
    c->r[8] = 16;
    c->r[9] = 1;
    c->r[10] = game::F_0606C612;
    c->r[11] = game::F_0606C5F0;
    c->r[12] = 0;
    switch (rd16(c->r[13] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + TIMER, c->r[12]);
        RESET_ACTION(c, 0x0609B176u);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + tsk::STATE, c->r[8]);
        break;
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + TIMER, c->r[12]);
        RESET_ACTION(c, 0x0609B198u);
        CLEAR_SPEEDS(c, 0x0609B19Eu);
        wr8(c->r[14] + act::ACTION, 52);
        wr8(c->r[14] + act::MOTION, 37);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        wr32(c->r[14] + act::CARRY, c->r[12]);
        wr32(c->r[14] + act::HEIGHT, 0xFF800000u);
        wr16(c->r[13] + tsk::STATE, 17);
        break;
    case 2:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + TIMER, c->r[12]);
        RESET_ACTION(c, 0x0609B1CEu);
        CLEAR_SPEEDS(c, 0x0609B1D4u);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, c->r[9]);
        wr16(c->r[13] + tsk::STATE, 18);
        break;
    case 16:
        if ((int32_t)rds16(c->r[13] + TIMER) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609B1F6u, c->r[14]);
            wr32(c->r[13] + CHOSEN, c->r[0]);
            GRANDOM(c, 0x0609B200u);
            wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1);
        }
        if (rd32(c->r[13] + CHOSEN) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609B21Au, c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609B222u, c->r[14]);
        wr32(c->r[13] + NEAREST, c->r[0]);
        if (c->r[0] != 0) {
            GCALL_ARGS(c, st031::F_0609B342, 0x0609B230u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CBF8, 0x0609B238u, c->r[13]);
        }
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR))
            wr16(c->r[13] + tsk::STATE, 17);
        break;
    case 17:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609B25Au, c->r[14]);
        wr32(c->r[13] + NEAREST, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st031::F_0609B4BE, 0x0609B266u, c->r[13]);
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
            wr16(c->r[13] + tsk::STATE, c->r[8]);
        break;
    case 18:
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, c->r[9]);
        if (rd8(c->r[14] + act::ACTION) == 16 || rd8(c->r[14] + act::ACTION) == 107) {
            RESET_ACTION(c, 0x0609B2AAu);
            CLEAR_SPEEDS(c, 0x0609B2B0u);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, c->r[9]);
        }
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u)) {
            wr16(c->r[13] + tsk::STATE, END);
            wr16(c->r[14] + act::STATE, 2);
        }
        break;
    case END: wr16(c->r[13] + tsk::STATE, FREE); [[fallthrough]];
    case FREE:
        c->r[4] = c->r[13];
        pop_saves(c, st031::SAVES_0609B102);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    task_return(c);
}

// The push chain from save k on (R3 = the ending state, R4 = the record), then the liveness test.
void task(sh2_ctx *c, int k) {
    push_saves(c, st031::SAVES_0609B102, k);
    if (k <= 3) c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ACTOR);
    if (rd16(c->r[13] + tsk::STATE) < c->r[3] &&
        !(rd16(c->r[14] + act::STATE) < 2 && rd16(c->r[14] + act::RUN) != 0))
        wr16(c->r[13] + tsk::STATE, c->r[3]);
    c->r[1] = rds8(k0::STORY_EVENT);
    states(c);
}

// The decision routine's exit: the two locals dropped, the frame popped.
void decide_return(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st031::SAVES_0609B342);
    RTS(c);
}

// Presses p (held) and q (newly pressed), then turns the actor toward the opponent, and returns.
void press(sh2_ctx *c, uint32_t p, uint32_t q, uint32_t ret) {
    wr16(c->r[14] + act::HELD, p);
    wr16(c->r[14] + act::PRESSED, q);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], ret);
    decide_return(c);
}

// The anti-air jump attack: within 256.0 across and 160.0 in height, button 1 alone.
void jump_attack(sh2_ctx *c) {
    if ((int32_t)c->r[12] < 0x01000000 && (int32_t)rd32(c->r[15]) < 0x00A00000) {
        press(c, c->r[8], c->r[10], 0x0609B4A8u);
        return;
    }
    decide_return(c);
}

}  // namespace

SH2_ENTRY void st031_0609B102(sh2_ctx *c) {
    c->r[3] = END;
    task(c, 0);
}
SH2_ENTRY void st031_0609B104(sh2_ctx *c) {
    task(c, 0);
}
SH2_ENTRY void st031_0609B106(sh2_ctx *c) {
    task(c, 1);
}
SH2_ENTRY void st031_0609B108(sh2_ctx *c) {
    task(c, 2);
}
SH2_ENTRY void st031_0609B10C(sh2_ctx *c) {
    task(c, 3);
}
SH2_ENTRY void st031_0609B10E(sh2_ctx *c) {
    task(c, 4);
}
SH2_ENTRY void st031_0609B110(sh2_ctx *c) {
    task(c, 5);
}
SH2_ENTRY void st031_0609B112(sh2_ctx *c) {
    task(c, 6);
}
SH2_ENTRY void st031_0609B114(sh2_ctx *c) {
    task(c, 7);
}
SH2_ENTRY void st031_0609B138(sh2_ctx *c) {
    states(c);
}

// 0609B342: the decision routine, R4 = the control record: a success roll, then by the distances to the
// nearest opponent a jump, a low attack, a button attack, a shot or an anti-air move.
SH2_ENTRY void st031_0609B342(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B342);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ACTOR);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[11] = game::F_0606EEFE;
    c->r[8] = 0;
    c->r[10] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B35Eu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) {
        decide_return(c);
        return;
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609B36Cu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609B37Au);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609B388u);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[9] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    GRANDOM(c, 0x0609B39Cu);
    if ((c->r[0] & 0xFu) == 0) {
        wr16(c->r[14] + act::HELD, 0x10);
        decide_return(c);
        return;
    }
    if ((int32_t)rd32(c->r[15] + 4) > 0x00200000) {
        decide_return(c);
        return;
    }
    const bool a_floor = rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR);
    if (a_floor && rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR)) {
        if ((int32_t)c->r[12] < 0x00600000) {
            press(c, 0x20, c->r[10], 0x0609B3EAu);
            return;
        }
        if ((int32_t)c->r[12] < 0x00800000) {
            GRANDOM(c, 0x0609B3FAu);
            press(c, (c->r[0] & 1) ? c->r[9] : c->r[8], 4, 0x0609B412u);
            return;
        }
        if (c->r[12] < 0x00C00000u) {
            press(c, c->r[8], c->r[10], 0x0609B42Eu);
            return;
        }
        if (c->r[12] < 0x01600000u) {
            press(c, c->r[9], c->r[10], 0x0609B448u);
            return;
        }
    }
    if (!(a_floor && (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR))) {
        decide_return(c);
        return;
    }
    if ((int32_t)c->r[12] < 0x00800000 && (int32_t)rd32(c->r[15]) < 0x00A00000) {
        press(c, c->r[8], 4, 0x0609B48Cu);
        return;
    }
    jump_attack(c);
}
// 0609B480: the anti-air button 4 alone.
SH2_ENTRY void st031_0609B480(sh2_ctx *c) {
    press(c, c->r[8], 4, 0x0609B48Cu);
}
SH2_ENTRY void st031_0609B48E(sh2_ctx *c) {
    jump_attack(c);
}

// 0609B4BE: the airborne control with R0 = 124, through its push of R14 at 0609B4C0.
SH2_ENTRY void st031_0609B4BE(sh2_ctx *c) {
    c->r[0] = 124;
    GJUMP(c, st031::F_0609B4C0);
}
