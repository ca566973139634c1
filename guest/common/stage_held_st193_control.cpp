// The computer-control task of ST193.BIN's leaping fighter and its close-range decisions, which ST201.BIN
// holds 0x280 lower for its own kind (ST193.BIN's addresses). Each frame the task clears its actor's pad
// words and writes them again: GAME.BIN's input step toward a random target, then the decisions against
// the nearest opponent and GAME.BIN's guard reaction; it frees itself once its actor is gone. The
// decisions choose, from the distances between the actor A and the nearest opponent O, whether each
// stands or is in the air, A's action and facing and random rolls, the simulated pad words and the
// completed command bytes A's checks act on.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_st193_control.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace s = stg193;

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
// decision call's return point (canonical addresses, through `m`).
void stage_st193_control_states(sh2_ctx *c, const sh2_reloc *m, uint32_t close, uint32_t at,
                                uint32_t decided) {
    const sh2_saves &S = s::SAVES_0609B374;
    switch ((int32_t)c->r[0]) {
    case 0:
        // Once the actor's own routine has started it: standing in motion mode 2, still, state 16.
        if (rd16(c->r[13] + act::STATE) == 0) break;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, s::F_0606C5F0, img(m, at + 0x4Eu));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        break;
    case RUNNING:
        // A random target every 0 to 255 or 1,024 to 1,279 frames, the input step toward it, then the
        // close-range decisions and the guard reaction against the nearest opponent.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            c->r[4] = c->r[13];
            GCALL(c, s::F_0606ECF2, img(m, at + 0x7Au));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, at + 0x84u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, s::F_0606C70E, img(m, at + 0xA0u));
        }
        c->r[4] = c->r[13];
        GCALL(c, s::F_0606EA28, img(m, at + 0xA8u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, img(m, close), img(m, decided));
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, s::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609B374 (canonical): the control task of record R4. R14 = the record, R13 = its actor, R12 = 0 and
// R4 = 48 (the state its tests compare with). 0609B3B8: the state dispatch, R0 = the state (signed).
SH2_BODY(stg_0609B374, s::F_0609B374, s::F_0609B3B8)
void stg_0609B374(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != s::F_0609B3B8) {
        push_saves(c, s::SAVES_0609B374);
        c->r[14] = c->r[4];
        c->r[13] = rd32(c->r[14] + ctl::ACTOR);
        c->r[12] = 0;
        c->r[4] = ENDING;
        if (rd16(c->r[14] + ctl::STATE) < c->r[4] &&
            (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            c->r[0] = c->r[4];
        } else {
            if (rds8(k0::STORY_EVENT) != 0) {
                pop_saves(c, s::SAVES_0609B374);
                RTS(c);
                return;
            }
            wr16(c->r[13] + act::HELD, c->r[12]);
            wr16(c->r[13] + act::PRESSED, c->r[12]);
            wr16(c->r[13] + act::CHANGED, c->r[12]);
            c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::STATE);
        }
    }
    stage_st193_control_states(c, m, s::F_0609B480, s::F_0609B374, 0x0609B454u);
}

// 0609B480 (canonical): the close-range decisions of control record R4. Registers throughout: R14 = A,
// R13 = O, R12 = dx, R8 = dy, R9 = 4, R10 = the turn routine, R11 = 1; the frame R14 to R8, PR, then one
// word: the direction toward O (0x80 or 0x40). A "turn" writes the pad words, then GAME.BIN's turn
// toward O. Every way out drops the word and pops the frame. The entries inside:
// 0609B48E past the pushes of R14 to R8; 0609B4C0 dy's absolute value (R3 = the service, R4 = A's
// height less O's); 0609B4F2 the direction 0x40, then the blocks; 0609B526 the walk-in roll past
// dx > 0x800000 (T = dx >= 0xA00000); 0609B5C0 the charge's completed byte (T = facing 0); 0609B604 the
// odd ladder from dx >= 0x400000; 0609B63A +420 = R9 and the turn (R0 = 418); 0609B6A8 the odd ladder's
// second roll (R1 = the random service); 0609B700 slot 10's completed byte (R0 = 330), then 0609B704 the
// halfword R11 at A + R0 (R0 = 422) and its second copy 0609B782; 0609B70E the even ladder from its
// 256.0 test; 0609B772 the air rules (R4 = A + 288, the command slots; R3 = 0x600000); 0609B7A6 A above
// O (R1 = 0x400000); 0609B7B2 +418 = 0x20, +420 = R11 and the turn (R0 = 418); 0609B7D2 +420 = R9 and
// the turn (R0 = 420, +418 written); 0609B7E2 both in the air (T = A not in the air, R4 = O's height,
// R5 = A's). The return points of the calls are chosen inside the routine.
SH2_BODY(stg_0609B480, s::F_0609B480, s::F_0609B48E, s::F_0609B4C0, s::F_0609B4F2, s::F_0609B526,
         s::F_0609B5C0, s::F_0609B604, s::F_0609B63A, s::F_0609B6A8, s::F_0609B700, s::F_0609B704,
         s::F_0609B70E, s::F_0609B772, s::F_0609B782, s::F_0609B7A6, s::F_0609B7B2, s::F_0609B7D2,
         s::F_0609B7E2)
void stg_0609B480(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = s::SAVES_0609B480;
    uint32_t pad = 0, press = 0;
    if (entry == s::F_0609B48E) goto saved;
    if (entry == s::F_0609B4C0) goto dy;
    if (entry == s::F_0609B4F2) goto dir_40;
    if (entry == s::F_0609B526) goto g1;
    if (entry == s::F_0609B5C0) goto g3_hit;
    if (entry == s::F_0609B604) goto odd_40;
    if (entry == s::F_0609B63A) goto tail_420;
    if (entry == s::F_0609B6A8) goto odd_roll2;
    if (entry == s::F_0609B700) goto even_128;
    if (entry == s::F_0609B704 || entry == s::F_0609B782) goto tail_422;
    if (entry == s::F_0609B70E) goto even_256;
    if (entry == s::F_0609B772) goto block_h;
    if (entry == s::F_0609B7A6) goto block_f;
    if (entry == s::F_0609B7B2) goto tail_down;
    if (entry == s::F_0609B7D2) goto tail_press;
    if (entry == s::F_0609B7E2) goto block_l_test;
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
    GCALL(c, s::F_0606EF58, img(m, 0x0609B49Cu));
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
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[3], img(m, 0x0609B4D4u));
    if ((int32_t)c->r[0] > 0x100000) goto exit;
    c->r[9] = 4;
    if (below(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X))) {
        wr32(c->r[15], 0x80);
        goto blocks;
    }
dir_40:
    wr32(c->r[15], 0x40);
blocks:
    c->r[10] = s::F_0606EEFE;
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
    GRANDOM_MASK_ABS(c, 63u, img(m, 0x0609B5A6u), img(m, 0x0609B5B0u));
    if (c->r[0] != 0) goto g4;
    c->t = rd8(c->r[14] + act::FACING) == 0;
g3_hit:
    wr8(c->r[14] + (c->t ? DONE_14 : DONE_15), c->r[11]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto exit;
g4:
    GRANDOM(c, img(m, 0x0609B5E0u));
    if (c->r[0] & 1) {
        // The odd ladder.
        if (below(c->r[12], 0x300000)) {
            pad = rd32(c->r[15]), press = 4;
            goto turn_with;
        }
        if (below(c->r[12], 0x400000)) {
            pad = 0, press = 1;
            goto turn_with;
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
        if (below(c->r[12], 0x800000)) {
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
        GABS(c, c->r[0] & 15u, img(m, 0x0609B6B4u));
        if (c->r[0] != 0) goto to_air;
        wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? DONE_14 : DONE_15), c->r[11]);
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
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            goto exit;
        }
    }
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
    if (below(c->r[12], 0x400000) && below(c->r[8], 0x500000)) {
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
