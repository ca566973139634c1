// The computer-control task of ST193.BIN's leaping fighter and its close-range decisions, which ST201.BIN
// holds 0x280 lower for its own kind and ST282.BIN 0x2E8 higher (ST193.BIN's addresses). Each frame the task
// clears its actor's pad words and writes them again: GAME.BIN's input step toward a random target, then the
// decisions against the nearest opponent and GAME.BIN's guard reaction; it frees itself once its actor is
// gone. The decisions choose, from the distances between the actor A and the nearest opponent O, whether each
// stands or is in the air, A's action and facing and random rolls, the simulated pad words and the
// completed command bytes A's checks act on.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_st193_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48;

constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2;    // slot 8's completed byte
constexpr uint32_t DONE_14 = act::COMMANDS + 4 * 14 + 2;  // slot 14's (facing 0)
constexpr uint32_t DONE_15 = act::COMMANDS + 4 * 15 + 2;  // slot 15's

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

}  // namespace

// The task's states from R0 = its state (signed), the frame R14, R13, R12, PR pushed: R14 = the record,
// R13 = its actor, R12 = 0. `close` is the decision routine, `at` the task's head and `decided` the
// decision call's return point (canonical addresses, through `m`). `past_zero`: entered past the test
// for state 0, with T = (the state is 16).
void stage_st193_control_states(sh2_ctx *c, const sh2_reloc *m, uint32_t close, uint32_t at, uint32_t decided,
                                bool past_zero) {
    const sh2_saves &S = st193::SAVES_0609B374;
    const int32_t state = (int32_t)c->r[0];
    if (past_zero) {
        if (c->t) goto running;
    } else if (state == 0) {
        // Once the actor's own routine has started it: standing in motion mode 2, still, state 16.
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, img(m, at + 0x4Eu));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto done;
    } else if (state == RUNNING) {
        goto running;
    }
    if (state == ENDING) wr16(c->r[14] + ctl::STATE, ENDING + 1);
    if (state == ENDING || state == ENDING + 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    }
    goto done;

running:
    // A random target every 0 to 255 or 1,024 to 1,279 frames, the input step toward it, then the
    // close-range decisions and the guard reaction against the nearest opponent.
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, img(m, at + 0x7Au));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, at + 0x84u));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, img(m, at + 0xA0u));
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, img(m, at + 0xA8u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[14];
    GCALL(c, img(m, close), img(m, decided));
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
done:
    pop_saves(c, S);
    RTS(c);
}

// The task's frame from its ending test's outcome on (the frame pushed, R14 = the record, R13 = its actor,
// R12 = 0): `ending` when the actor is gone (state 48, R0 = 48); otherwise nothing while the kernel's
// event byte is set, else the pad words cleared and R0 = the state; then the states.
void stage_st193_control_frame(sh2_ctx *c, const sh2_reloc *m, bool ending, uint32_t close, uint32_t at,
                               uint32_t decided) {
    if (ending) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        c->r[0] = ENDING;
    } else {
        if (rds8(k0::STORY_EVENT) != 0) {
            pop_saves(c, st193::SAVES_0609B374);
            RTS(c);
            return;
        }
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::STATE);
    }
    stage_st193_control_states(c, m, close, at, decided, false);
}

// 0609B374 (canonical): the control task of record R4. R14 = the record, R13 = its actor, R12 = 0 and
// R4 = 48 (the state its tests compare with). 0609B3B8: the state dispatch, R0 = the state (signed).
// 0609B3C0: the dispatch past state 0's test, T = (the state is 16), R0 = the state.
SH2_BODY(stg_0609B374, st193::F_0609B374, st193::F_0609B3B8, st193::F_0609B3C0)
void stg_0609B374(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st193::F_0609B3C0)
        return stage_st193_control_states(c, m, st193::F_0609B480, st193::F_0609B374, 0x0609B454u, true);
    if (entry == st193::F_0609B3B8)
        return stage_st193_control_states(c, m, st193::F_0609B480, st193::F_0609B374, 0x0609B454u, false);
    push_saves(c, st193::SAVES_0609B374);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = ENDING;
    stage_st193_control_frame(c, m,
                              rd16(c->r[14] + ctl::STATE) < c->r[4] &&
                                  (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0),
                              st193::F_0609B480, st193::F_0609B374, 0x0609B454u);
}

// 0609B480 (canonical): the close-range decisions of control record R4. Registers throughout: R14 = A,
// R13 = O, R12 = dx, R8 = dy, R9 = 4, R10 = the turn routine, R11 = 1; the frame R14 to R8, PR, then one
// word: the direction toward O (0x80 or 0x40). A "turn" writes the pad words, then GAME.BIN's turn
// toward O. Every way out drops the word and pops the frame. The entries inside, by the registers they
// take besides those: 0609B48E past the pushes of R14 to R8; 0609B49A the success roll's call slot (R4 =
// A), past the call (R0 = its result); 0609B4C0 dy's absolute value (R3 = the service, R4 = A's height
// less O's); 0609B4CA the depth apart (R0 = 132, R3 = O's depth); 0609B4F2 the direction 0x40, then the
// blocks; 0609B4FA the standing tests (R10 set, R11 not yet); 0609B526 the walk-in roll past dx >
// 0x800000 (T = dx >= 0xA00000); 0609B5B0 the 1-in-64 roll's mask (R0 = the random value, R4 = 63);
// 0609B5C0 the charge's completed byte (T = facing 0); 0609B5CE +422 = R3, out; 0609B5E2 the odd
// ladder's first test (R3 = 0x300000, T = dx >= R3); 0609B600 the halfword R11 at A + R0 (R0 = 420) and
// the turn; 0609B604 the odd ladder from dx >= 0x400000; 0609B616 and 0609B6F4 the turn; 0609B632 the
// odd ladder's 128.0 test (R3 = 0x800000, T = dx >= R3); 0609B63A and 0609B834 +420 = R9 and the turn (R0
// = 418); 0609B6A8 the odd ladder's second roll (R1 = the random service); 0609B6B0 its absolute value
// (R0 = the value, R3 = the service, R4 = 15); 0609B6BC the facing's slot completed, +422 = 4 (R1 = the
// facing); 0609B700 slot 10's completed byte (R0 = 330), then 0609B704 the halfword R11 at A + R0 (R0 =
// 422) and its second copy 0609B782; 0609B70E the even ladder from its 256.0 test; 0609B772 the air
// rules (R4 = A + 288, the command slots; R3 = 0x600000); 0609B798 the halfword R9 at A + R0, then A
// above O; 0609B7A6 A above O (R1 = 0x400000); 0609B7B2 +418 = 0x20, +420 = R11 and the turn (R0 = 418);
// 0609B7D2 +420 = R9 and the turn (R0 = 420, +418 written); 0609B7E2 both in the air (T = A not in the
// air, R4 = O's height, R5 = A's); 0609B7F4 their distances (R3 = 0x400000, T = dx >= R3). A constant
// an entry finds in a register is set again past it where the routine's own path sets it later. The
// return points of the calls are chosen inside the routine.
SH2_BODY(stg_0609B480, st193::F_0609B480, st193::F_0609B48E, st193::F_0609B49A, st193::F_0609B4C0,
         st193::F_0609B4CA, st193::F_0609B4F2, st193::F_0609B4FA, st193::F_0609B526, st193::F_0609B5B0,
         st193::F_0609B5C0, st193::F_0609B5CE, st193::F_0609B5E2, st193::F_0609B600, st193::F_0609B604,
         st193::F_0609B616, st193::F_0609B632, st193::F_0609B63A, st193::F_0609B6A8, st193::F_0609B6B0,
         st193::F_0609B6BC, st193::F_0609B6F4, st193::F_0609B700, st193::F_0609B704, st193::F_0609B70E,
         st193::F_0609B772, st193::F_0609B782, st193::F_0609B798, st193::F_0609B7A6, st193::F_0609B7B2,
         st193::F_0609B7D2, st193::F_0609B7E2, st193::F_0609B7F4, st193::F_0609B834)
void stg_0609B480(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st193::SAVES_0609B480;
    uint32_t pad = 0, press = 0;
    if (entry == st193::F_0609B48E) goto saved;
    if (entry == st193::F_0609B49A) goto roll_slot;
    if (entry == st193::F_0609B4C0) goto dy;
    if (entry == st193::F_0609B4CA) goto depth;
    if (entry == st193::F_0609B4F2) goto dir_40;
    if (entry == st193::F_0609B4FA) goto standing;
    if (entry == st193::F_0609B526) goto g1;
    if (entry == st193::F_0609B5B0) goto g3_mask;
    if (entry == st193::F_0609B5C0) goto g3_hit;
    if (entry == st193::F_0609B5CE) goto changed_r3;
    if (entry == st193::F_0609B5E2) goto odd_first;
    if (entry == st193::F_0609B600) goto tail_r11;
    if (entry == st193::F_0609B604) goto odd_40;
    if (entry == st193::F_0609B616 || entry == st193::F_0609B6F4) goto turn;
    if (entry == st193::F_0609B632) goto odd_128;
    if (entry == st193::F_0609B63A || entry == st193::F_0609B834) goto tail_420;
    if (entry == st193::F_0609B6A8) goto odd_roll2;
    if (entry == st193::F_0609B6B0) goto odd_roll2_mask;
    if (entry == st193::F_0609B6BC) goto odd_hit4;
    if (entry == st193::F_0609B700) goto even_128;
    if (entry == st193::F_0609B704 || entry == st193::F_0609B782) goto tail_422;
    if (entry == st193::F_0609B70E) goto even_256;
    if (entry == st193::F_0609B772) goto block_h;
    if (entry == st193::F_0609B798) goto h_slot_then_f;
    if (entry == st193::F_0609B7A6) goto block_f;
    if (entry == st193::F_0609B7B2) goto tail_down;
    if (entry == st193::F_0609B7D2) goto tail_press;
    if (entry == st193::F_0609B7E2) goto block_l_test;
    if (entry == st193::F_0609B7F4) goto block_l_dist;
    push_saves(c, S);
    goto past_pr;
saved:
    push_saves(c, S, 7);
past_pr:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);

    // The success roll, then dx, dy and the depth apart.
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609B49Cu));
    goto rolled;
roll_slot:
    c->r[4] = c->r[14];
rolled:
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[3], img(m, 0x0609B4B0u));
    c->r[12] = c->r[0];
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
dy:
    GCALL(c, c->r[3], img(m, 0x0609B4C4u));
    c->r[8] = c->r[0];
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[13] + act::DEPTH);
depth:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B4D4u));
    if ((int32_t)c->r[0] > 0x100000) goto exit;
    c->r[9] = 4;
    if (below(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X))) {
        wr32(c->r[15], 0x80);
        goto blocks;
    }
dir_40:
    wr32(c->r[15], 0x40);
blocks:
    c->r[10] = game::F_0606EEFE;
standing:
    c->r[11] = 1;

    // Block G: both on their floors.
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto to_air;
    if ((int32_t)c->r[12] > 0x800000) {
        c->t = (int32_t)c->r[12] >= 0xA00000;
    g1:
        if (!c->t) {
            GRANDOM(c, img(m, 0x0609B534u));
            if ((c->r[0] & 15u) == 0) {
                wr16(c->r[14] + act::HELD,
                     below(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x90 : 0x50);
                goto exit;
            }
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (below(c->r[12], 0x800000)) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto exit;
    }
    GRANDOM(c, img(m, 0x0609B5B0u));
    c->r[4] = 63;
g3_mask:
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B5B8u));
    if (c->r[0] != 0) goto g4;
    c->t = rd8(c->r[14] + act::FACING) == 0;
g3_hit:
    wr8(c->r[14] + (c->t ? DONE_14 : DONE_15), c->r[11]);
    c->r[3] = 0x1000;
changed_r3:
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    goto exit;
g4:
    GRANDOM(c, img(m, 0x0609B5D8u));
    if (c->r[0] & 1) {
        // The odd ladder.
        c->r[3] = 0x300000;
        c->t = !below(c->r[12], c->r[3]);
    odd_first:
        if (!c->t) {
            pad = rd32(c->r[15]), press = 4;
            goto turn_with;
        }
        if (below(c->r[12], 0x400000)) {
            wr16(c->r[14] + act::HELD, 0);
            c->r[0] = act::PRESSED;
            goto tail_r11;
        }
    odd_40:
        if (below(c->r[12], 0x500000)) {
            pad = 0, press = 4;
            goto turn_with;
        }
        if (below(c->r[12], 0x600000)) {
            pad = rd32(c->r[15]), press = 1;
            goto turn_with;
        }
        c->r[3] = 0x800000;
        c->t = !below(c->r[12], c->r[3]);
    odd_128:
        if (!c->t) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]));
            c->r[0] = act::HELD;
            goto tail_420;
        }
        c->r[1] = k0::F_06012336;
        if (below(c->r[12], 0x1000000)) {
            GCALL(c, c->r[1], img(m, 0x0609B68Cu));
            GABS(c, c->r[0] & 15u, img(m, 0x0609B694u));
            if (c->r[0] == 0) {
                wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? DONE_14 : DONE_15), c->r[11]);
                c->r[0] = act::CHANGED;
                goto tail_422;
            }
            c->r[1] = k0::F_06012336;
        } else if (!below(c->r[12], 0x2000000)) {
            goto to_air;
        }
    odd_roll2:
        GCALL(c, c->r[1], img(m, 0x0609B6ACu));
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = 15;
    odd_roll2_mask:
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], img(m, 0x0609B6B6u));
        if (c->r[0] != 0) goto to_air;
        c->r[1] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    odd_hit4:
        wr8(c->r[14] + (c->r[1] == 0 ? DONE_14 : DONE_15), c->r[11]);
        wr16(c->r[14] + act::CHANGED, c->r[9]);
        goto exit;
    }
    // The even ladder.
    if (below(c->r[12], 0x300000)) {
        c->r[0] = act::HELD;
        goto tail_down;
    }
    if (below(c->r[12], 0x500000)) {
        pad = 0x20, press = 4;
        goto turn_with;
    }
    if (below(c->r[12], 0x800000)) {
        c->r[0] = act::COMMANDS + 4 * 10 + 2;
    even_128:
        // Slot 10 completed (R0 = its byte), +422 = 1.
        wr8(c->r[14] + c->r[0], c->r[11]);
        c->r[0] = act::CHANGED;
        goto tail_422;
    }
even_256:
    if (below(c->r[12], 0x1000000)) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609B750u), img(m, 0x0609B758u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + act::COMMANDS + 4 * 10 + 2, c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            goto exit;
        }
    }

    // Block H: A on its floor, O in the air (R4 = A's command slots, R3 = 0x600000).
to_air:
    c->r[4] = c->r[14] + act::COMMANDS;
    c->r[3] = 0x600000;
block_h:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (below(c->r[12], c->r[3]) && below(c->r[8], c->r[3])) {
            wr8(c->r[4] + (DONE_8 - act::COMMANDS), c->r[11]);
            c->r[0] = act::CHANGED;
            goto tail_422;
        }
        if (below(c->r[12], 0x800000) && below(c->r[8], 0x800000)) {
            wr8(c->r[4] + (DONE_8 - act::COMMANDS), c->r[11]);
            c->r[0] = act::CHANGED;
            wr16(c->r[14] + c->r[0], c->r[9]);
            goto exit;
        }
    }
    goto to_f;
h_slot_then_f:
    // The return branch's slot entered on its own: the store, then on into A above O.
    wr16(c->r[14] + c->r[0], c->r[9]);
to_f:
    c->r[1] = 0x400000;

    // Block F: A higher than O (R1 = 0x400000).
block_f:
    if (!below(rd32(c->r[14] + act::HEIGHT), rd32(c->r[13] + act::HEIGHT))) goto block_l;
    if (below(c->r[12], c->r[1]) && below(c->r[8], 0x500000)) {
        c->r[0] = act::HELD;
        goto tail_down;
    }
    if (below(c->r[12], 0x800000) && below(c->r[8], 0x600000)) {
        wr16(c->r[14] + act::HELD, 0x20);
        c->r[0] = act::PRESSED;
        goto tail_press;
    }

    // Block L: both in the air, O higher than A.
block_l:
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    c->r[5] = rd32(c->r[14] + act::HEIGHT);
    c->t = !below(c->r[5], rd32(c->r[14] + act::FLOOR));
block_l_test:
    if (c->t) goto exit;
    if (!airborne(c->r[13]) || !below(c->r[4], c->r[5])) goto exit;
    c->r[3] = 0x400000;
    c->t = !below(c->r[12], c->r[3]);
block_l_dist:
    if (!c->t && below(c->r[8], 0x500000)) {
        pad = 0, press = 1;
        goto turn_with;
    }
    if (below(c->r[12], 0x600000) && below(c->r[8], 0x600000)) {
        pad = 0, press = 4;
        goto turn_with;
    }
    goto exit;

    // The pad words, then the turn.
turn_with:
    wr16(c->r[14] + act::HELD, pad);
    wr16(c->r[14] + act::PRESSED, press);
    goto turn;
tail_r11:
    wr16(c->r[14] + c->r[0], c->r[11]);
    goto turn;
tail_420:
    wr16(c->r[14] + c->r[0] + 2, c->r[9]);
    goto turn;
tail_press:
    wr16(c->r[14] + c->r[0], c->r[9]);
    goto turn;
tail_down:
    wr16(c->r[14] + c->r[0], 0x20);
    wr16(c->r[14] + c->r[0] + 2, c->r[11]);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x0609B7DAu));
    goto exit;
tail_422:
    wr16(c->r[14] + c->r[0], c->r[11]);

exit:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
