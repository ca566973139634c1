// Kind D's computer control: the task (the presence test, the hold gate, the placing states, fighting
// on the floor and in the air, the walk out through the left edge and the end), the ground attack
// choice and the airborne steering, which write the actor's pad words.
//
// Task frame: R14 to R8, PR; R13 = the control record, R14 = the actor, and from the state dispatch on
// R8 = 16, R9 = 1, R10 = the speed clearer, R11 = the action reset, R12 = 0.
// Ground choice frame: R14 to R8, PR, then dy at [R15] and dz at [R15 + 4]; R14 = the actor, R13 = the
// nearest opponent, R12 = dx, R11 = the turn routine, R9 = the direction toward the opponent, R8 = 0,
// R10 = 1.
// Airborne frame: R14 to R8, PR; R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy, R9 = dz,
// R8 = the direction toward the opponent, R11 = the absolute-value routine, then 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END = 48, FREE = 49;

// The task's common exit (060A1A74).
void task_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A19EE);
    RTS(c);
}

// State 2's stores past its two calls: action 101, mode R9, state 18.
void leave_stores(sh2_ctx *c) {
    wr8(c->r[14] + act::ACTION, 101);
    wr8(c->r[14] + act::MOTION, c->r[9]);
    wr16(c->r[13] + ctl::STATE, 18);
    task_return(c);
}

// State 16 past the countdown: the target's approach, then the nearest opponent's choice and guard.
void fight_floor(sh2_ctx *c) {
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A1B40u, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A1B48u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st052::F_060A1C2E, 0x060A1B54u, c->r[13]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x060A1B5Cu, c->r[13]);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR))
        wr16(c->r[13] + ctl::STATE, 17);
    task_return(c);
}

// State 17 past its call of the nearest-opponent search (R0 = the opponent).
void fight_air(sh2_ctx *c) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st052::F_060A1DAA, 0x060A1B7Cu, c->r[13]);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    task_return(c);
}

// State 18's exit test (R0 = the X offset, R3 = -128.0): more than 128.0 past the left screen edge
// ends the task and the actor.
void leave_test(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + c->r[3])) {
        wr16(c->r[13] + ctl::STATE, END);
        wr16(c->r[14] + act::STATE, 2);
    }
    task_return(c);
}

void leave_101(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, c->r[9]);
    c->r[0] = act::X;
    c->r[3] = 0xFF800000u;
    leave_test(c);
}

// State 18: action 101 walks on; actions 16 and 107 are restarted as 101; any other runs on.
void leave(sh2_ctx *c) {
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a == 101) {
        leave_101(c);
        return;
    }
    if (a == 16 || a == 107) {
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A1BB4u);
        GACTOR_CLEAR_SPEEDS_VIA(c, (c)->r[10], 0x060A1BBCu);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, c->r[9]);
    }
    c->r[0] = act::X;
    c->r[3] = 0xFF800000u;
    leave_test(c);
}

// State 1 (R0 = the actor's task state): the actor flies in from 128.0 above height 0.
void fly_in(sh2_ctx *c) {
    if (c->r[0] == 0) {
        task_return(c);
        return;
    }
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    GACTOR_RESET_VIA(c, (c)->r[11], 0x060A1AB6u);
    GACTOR_CLEAR_SPEEDS_VIA(c, (c)->r[10], 0x060A1ABCu);
    wr8(c->r[14] + act::ACTION, 52);
    wr8(c->r[14] + act::MOTION, 37);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    wr32(c->r[14] + act::CARRY, c->r[12]);
    wr32(c->r[14] + act::HEIGHT, 0xFF800000u);
    wr16(c->r[13] + ctl::STATE, 17);
    task_return(c);
}

// The state dispatch (R0 = the held word's offset): the pad words cleared, then the state's step.
void states(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::CHANGED, 0);
    c->r[9] = 1;
    c->r[10] = game::F_0606C612;
    c->r[11] = game::F_0606C5F0;
    c->r[12] = 0;
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A1A96u);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        break;
    case 1:
        c->r[0] = (uint32_t)rds16(c->r[14] + act::STATE);
        fly_in(c);
        return;
    case 2:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], 0x060A1AFCu);
        GACTOR_CLEAR_SPEEDS_VIA(c, (c)->r[10], 0x060A1B06u);
        leave_stores(c);
        return;
    case 16:
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) >= 1) {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x060A1B1Cu, c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x060A1B26u);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        fight_floor(c);
        return;
    case 17:
        GCALL_ARGS(c, game::F_0606EA28, 0x060A1B70u, c->r[14]);
        fight_air(c);
        return;
    case 18: leave(c); return;
    case END: wr16(c->r[13] + ctl::STATE, FREE); [[fallthrough]];
    case FREE:
        c->r[4] = c->r[13];
        pop_saves(c, st052::SAVES_060A19EE);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    task_return(c);
}

// The gate: nothing while the hold byte is set; else the states.
void gate(sh2_ctx *c) {
    if (rd8(k0::STORY_EVENT) != 0) {
        task_return(c);
        return;
    }
    c->r[0] = act::HELD;
    c->r[8] = 16;
    states(c);
}

// The push chain from save k on (R3 = the ending state, R4 = the record), then the presence test.
void task(sh2_ctx *c, int k) {
    push_saves(c, st052::SAVES_060A19EE, k);
    if (k <= 2) c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < c->r[3] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        c->r[0] = c->r[3];
        wr16(c->r[13] + ctl::STATE, c->r[0]);
    }
    gate(c);
}

// The ground choice's exit: the two locals dropped, the frame popped (the last two words at 060A1DA4).
void choice_return(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st052::SAVES_060A1C2E);
    RTS(c);
}

// The turn toward the opponent, then the exit (060A1D4C).
void choice_turn(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x060A1D54u);
    choice_return(c);
}

// Presses p (held) and q (newly pressed), then the turn.
void press(sh2_ctx *c, uint32_t p, uint32_t q) {
    wr16(c->r[14] + act::HELD, p);
    wr16(c->r[14] + act::PRESSED, q);
    choice_turn(c);
}

// The medium range against an airborne opponent (R1 = 160.0): button 1 within 256.0 across.
void air_medium(sh2_ctx *c) {
    if ((int32_t)c->r[12] < 0x01000000 && (int32_t)rd32(c->r[15]) < (int32_t)c->r[1]) {
        press(c, c->r[8], c->r[10]);
        return;
    }
    choice_return(c);
}

// The mid range on the floor: a second draw, a step in (toward) or standing, button 4.
void mid_range(sh2_ctx *c) {
    GRANDOM(c, 0x060A1CECu);
    press(c, (c->r[0] & 1) ? c->r[9] : c->r[8], 4);
}

// The distance table (R2 = 32.0): nothing across depth lines; by dx with both on their floors; the
// close cases against an airborne opponent.
void table(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[15] + 4) > (int32_t)c->r[2]) {
        choice_return(c);
        return;
    }
    const bool a_floor = rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR);
    const int32_t dx = (int32_t)c->r[12];
    if (a_floor && rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR)) {
        if (dx < 0x00600000) {
            press(c, 0x20, c->r[10]);
            return;
        }
        if (dx < 0x00800000) {
            mid_range(c);
            return;
        }
        if (dx < 0x00C00000) {
            press(c, c->r[8], c->r[10]);
            return;
        }
        if (dx < 0x01600000) {
            press(c, c->r[9], c->r[10]);
            return;
        }
    }
    if (!(a_floor && (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR))) {
        choice_return(c);
        return;
    }
    if (dx < 0x00800000 && (int32_t)rd32(c->r[15]) < 0x00A00000) {
        press(c, c->r[8], 4);
        return;
    }
    c->r[1] = 0x00A00000;
    air_medium(c);
}

// From the store of dz (R0): the direction toward the opponent, the one-in-sixteen jump, the table.
void choice_dz(sh2_ctx *c) {
    wr32(c->r[15] + 4, c->r[0]);
    c->r[9] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    GRANDOM(c, 0x060A1C8Au);
    if ((c->r[0] & 0xFu) == 0) {
        wr16(c->r[14] + act::HELD, 0x10);
        choice_return(c);
        return;
    }
    c->r[2] = 0x00200000;
    table(c);
}

// After the success roll (R0 = its low byte, sign-extended): the three distances.
void choice_measure(sh2_ctx *c) {
    if (c->r[0] == 0) {
        choice_return(c);
        return;
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A1C5Au);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A1C68u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A1C76u);
    choice_dz(c);
}

// The airborne steering's OR of one bit into the held word.
void hold(sh2_ctx *c, uint32_t bit) {
    wr16(c->r[14] + act::HELD, rd16(c->r[14] + act::HELD) | bit);
}

void air_done(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A1DAA);
    RTS(c);
}

// Held p and button 1 (R11), then the turn toward the opponent by a tail call.
void air_press(sh2_ctx *c, uint32_t p) {
    wr16(c->r[14] + act::HELD, p);
    wr16(c->r[14] + act::PRESSED, c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st052::SAVES_060A1DAA);
    GJUMP(c, game::F_0606EEFE);
}

// The airborne attack choice, last row: within 352.0 across, toward the opponent with button 1.
void air_far(sh2_ctx *c) {
    if ((int32_t)c->r[12] <= 0x01600000 && (int32_t)c->r[12] < 0x01A00000) {
        air_press(c, c->r[8]);
        return;
    }
    air_done(c);
}

// The airborne attack choice's ranged rows: nothing beyond 192.0 in depth or within 160.0 across.
void air_ranged(sh2_ctx *c) {
    if ((int32_t)c->r[9] >= 0x00C00000 || (int32_t)c->r[12] <= 0x00A00000) {
        air_done(c);
        return;
    }
    if ((int32_t)c->r[12] < 0x01000000) {
        air_press(c, 0);
        return;
    }
    air_far(c);
}

// The airborne steering from the vertical toward-test on, then the depth, the roll and the choice.
void air_rest(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    if ((int32_t)c->r[10] > 0x00800000)
        hold(c, (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT) ? 0x10u : 0x20u);
    if ((int32_t)c->r[9] > 0x00100000)
        hold(c, (int32_t)rd32(a + act::DEPTH) > (int32_t)rd32(o + act::DEPTH) ? 0x8000u : 0x0800u);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1EC0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) {
        air_done(c);
        return;
    }
    c->r[11] = 1;
    if ((int32_t)c->r[9] < 0x00200000) {
        if (rd8(c->r[14] + act::MOTION) == 40) {
            if ((int32_t)c->r[12] < 0x00800000) wr16(c->r[14] + act::PRESSED, 0x1000);
            air_done(c);
            return;
        }
        GRANDOM(c, 0x060A1EF0u);
        if ((c->r[0] & 0xFu) == 0 && (int32_t)c->r[10] > 0x00600000 && (int32_t)c->r[12] > 0x00800000) {
            const bool ahead = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
            wr8(c->r[14] + (ahead ? 322u : 326u), c->r[11]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            air_done(c);
            return;
        }
        if ((int32_t)c->r[12] < 0x00600000) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 4);
            air_done(c);
            return;
        }
    }
    c->r[0] = 0x01000000;
    air_ranged(c);
}

// From the toward-steering across (R3 = 192.0): steps 2 and 3, then the rest.
void air_steer(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const bool right = (int32_t)rd32(a + act::X) > (int32_t)rd32(o + act::X);
    if ((int32_t)c->r[12] > (int32_t)c->r[3]) hold(c, right ? 0x40u : 0x80u);
    if ((int32_t)c->r[10] < 0x00600000) {
        c->r[0] = rd16(a + act::HELD) |
                  ((int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT) ? 0x20u : 0x10u);
        wr16(a + act::HELD, c->r[0]);
    }
    air_rest(c);
}

// The airborne steering from its push of PR (R4 = the control record, R0 = the X offset).
void air(sh2_ctx *c, int k) {
    push_saves(c, st052::SAVES_060A1DAA, k);
    if (k <= 7) c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x060A1DCCu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A1DDAu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A1DE8u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    const bool right = (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X);
    c->r[8] = right ? 0x40u : 0x80u;
    if ((int32_t)c->r[12] < 0x00600000) hold(c, right ? 0x80u : 0x40u);
    c->r[3] = 0x00C00000;
    air_steer(c);
}

}  // namespace

SH2_ENTRY void st052_060A19EE(sh2_ctx *c) {
    c->r[3] = END;
    task(c, 0);
}
SH2_ENTRY void st052_060A19F0(sh2_ctx *c) {
    task(c, 0);
}
SH2_ENTRY void st052_060A19F2(sh2_ctx *c) {
    task(c, 1);
}
SH2_ENTRY void st052_060A19F4(sh2_ctx *c) {
    task(c, 2);
}
SH2_ENTRY void st052_060A19F8(sh2_ctx *c) {
    task(c, 3);
}
SH2_ENTRY void st052_060A19FA(sh2_ctx *c) {
    task(c, 4);
}
SH2_ENTRY void st052_060A19FC(sh2_ctx *c) {
    task(c, 5);
}
SH2_ENTRY void st052_060A19FE(sh2_ctx *c) {
    task(c, 6);
}
SH2_ENTRY void st052_060A1A00(sh2_ctx *c) {
    task(c, 7);
}
SH2_ENTRY void st052_060A1A1E(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    gate(c);
}
SH2_ENTRY void st052_060A1A30(sh2_ctx *c) {
    states(c);
}
SH2_ENTRY void st052_060A1A62(sh2_ctx *c) {
    leave(c);
}
// 060A1A74: pops PR and R8 to R14 and returns.
SH2_ENTRY void st052_060A1A74(sh2_ctx *c) {
    task_return(c);
}
SH2_ENTRY void st052_060A1AA4(sh2_ctx *c) {
    fly_in(c);
}
// 060A1B04: the delay slot of state 2's second call: R4 = R14, then the stores past the calls; another
// stage runs it with the same code.
SH2_SAME(0x060A1B04, st052_060A1B04)
SH2_ENTRY void st052_060A1B34(sh2_ctx *c) {
    fight_floor(c);
}
// 060A1B6E: the delay slot of state 17's search: R4 = R14, then the rest with R0 as its result.
SH2_ENTRY void st052_060A1B6E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    fight_air(c);
}
SH2_ENTRY void st052_060A1B98(sh2_ctx *c) {
    leave_101(c);
}
SH2_ENTRY void st052_060A1BC4(sh2_ctx *c) {
    leave_test(c);
}

// 060A1C2E: the ground attack choice, R4 = the control record.
SH2_ENTRY void st052_060A1C2E(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A1C2E);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = game::F_0606EEFE;
    c->r[8] = 0;
    c->r[10] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1C48u, c->r[14]);
    c->r[0] = (uint32_t)(int32_t)(int8_t)(c->r[0] & 0xFFu);
    choice_measure(c);
}
SH2_ENTRY void st052_060A1C4C(sh2_ctx *c) {
    choice_measure(c);
}
SH2_ENTRY void st052_060A1C78(sh2_ctx *c) {
    choice_dz(c);
}
SH2_ENTRY void st052_060A1CA0(sh2_ctx *c) {
    table(c);
}
SH2_ENTRY void st052_060A1CE0(sh2_ctx *c) {
    mid_range(c);
}
SH2_ENTRY void st052_060A1D4C(sh2_ctx *c) {
    choice_turn(c);
}
SH2_ENTRY void st052_060A1D82(sh2_ctx *c) {
    air_medium(c);
}
// 060A1DA4: pops R13 and R14 and returns.
SH2_ENTRY void st052_060A1DA4(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A1DA4);
    RTS(c);
}

// 060A1DAA: the airborne steering, R4 = the control record.
SH2_ENTRY void st052_060A1DAA(sh2_ctx *c) {
    c->r[0] = act::X;
    air(c, 0);
}
SH2_ENTRY void st052_060A1DAC(sh2_ctx *c) {
    air(c, 0);
}
SH2_ENTRY void st052_060A1DAE(sh2_ctx *c) {
    air(c, 1);
}
SH2_ENTRY void st052_060A1DB0(sh2_ctx *c) {
    air(c, 2);
}
SH2_ENTRY void st052_060A1DB2(sh2_ctx *c) {
    air(c, 3);
}
SH2_ENTRY void st052_060A1DB4(sh2_ctx *c) {
    air(c, 4);
}
SH2_ENTRY void st052_060A1DB6(sh2_ctx *c) {
    air(c, 5);
}
SH2_ENTRY void st052_060A1DB8(sh2_ctx *c) {
    air(c, 6);
}
SH2_ENTRY void st052_060A1DBA(sh2_ctx *c) {
    air(c, 7);
}
// 060A1DBE: past the load of the actor (R14 set).
SH2_ENTRY void st052_060A1DBE(sh2_ctx *c) {
    air(c, 8);
}
// 060A1E08: step 1 toward greater X, then the steering from 060A1E3A.
SH2_ENTRY void st052_060A1E08(sh2_ctx *c) {
    hold(c, 0x80u);
    c->r[3] = 0x00C00000;
    air_steer(c);
}
SH2_ENTRY void st052_060A1E3A(sh2_ctx *c) {
    air_steer(c);
}
SH2_ENTRY void st052_060A1E7A(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, c->r[0]);
    air_rest(c);
}
SH2_ENTRY void st052_060A1F70(sh2_ctx *c) {
    air_ranged(c);
}
SH2_ENTRY void st052_060A1F88(sh2_ctx *c) {
    air_far(c);
}
