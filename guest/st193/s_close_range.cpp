// The close-range decisions of the computer-control task (R4 = the control record): from the distances
// between its actor A and the nearest opponent O, whether each stands or is in the air, A's action and
// facing and random rolls, the simulated pad words and the completed command flags A's checks act on.
//
// Registers throughout: R14 = A, R13 = O, R12 = dx, R8 = dy, R9 = 4, R10 = the turn routine, R11 = 1;
// the frame R14 to R8, PR, then one word: the direction toward O (0x80 or 0x40). A "turn" writes the
// pad words, then GAME.BIN's turn toward O, then the return. The return points of the calls are chosen
// inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2;    // slot 8's completed flag
constexpr uint32_t DONE_10 = act::COMMANDS + 4 * 10 + 2;  // slot 10's
constexpr uint32_t DONE_14 = act::COMMANDS + 4 * 14 + 2;  // slot 14's (facing 0)
constexpr uint32_t DONE_15 = act::COMMANDS + 4 * 15 + 2;  // slot 15's

enum entry_point : uint32_t {
    E_START = 0x0609B480u,
    E_SAVED = 0x0609B48Eu,
    E_DY = 0x0609B4C0u,
    E_DIR_40 = 0x0609B4F2u,
    E_G1 = 0x0609B526u,
    E_G3_HIT = 0x0609B5C0u,
    E_ODD_40 = 0x0609B604u,
    E_TAIL_420 = 0x0609B63Au,
    E_ODD_ROLL2 = 0x0609B6A8u,
    E_TAIL_422 = 0x0609B704u,
    E_TAIL_422_B = 0x0609B782u,
    E_TAIL_DOWN = 0x0609B7B2u,
    E_L = 0x0609B7E2u,
};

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

// 0609B480: R4 = the control record. 0609B48E: past the pushes of R14 to R8. 0609B4C0: dy's absolute
// value (R3 = the service, R4 = A's height less O's). 0609B4F2: the direction 0x40, then the blocks.
// 0609B526: block G1 past dx > 0x800000 (T = dx >= 0xA00000). 0609B5C0: G3's hit (T = facing 0).
// 0609B604: the odd ladder from dx >= 0x400000. 0609B63A: +420 = R9 and the turn (R0 = 418). 0609B6A8:
// the odd ladder's second roll (R1 = the random service). 0609B704 and 0609B782: the halfword R11 at A +
// R0 (R0 = 422), return. 0609B7B2: +418 = 0x20, +420 = R11 and the turn (R0 = 418). 0609B7E2: block L
// (T = A not in the air, R4 = O's height, R5 = A's).
SH2_INNER(st193_close_range, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B5C0u,
          0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B782u, 0x0609B7B2u, 0x0609B7E2u)
void st193_close_range(sh2_ctx *c, uint32_t e) {
    uint32_t pad = 0, press = 0, flag = 0;
    switch (e) {
    case E_START: break;
    case E_SAVED: goto saved;
    case E_DY: goto dy;
    case E_DIR_40: goto dir_40;
    case E_G1: goto g1;
    case E_G3_HIT: goto g3_hit;
    case E_ODD_40: goto odd_40;
    case E_TAIL_420: goto tail_420;
    case E_ODD_ROLL2: goto odd_roll2;
    case E_TAIL_422:
    case E_TAIL_422_B: goto tail_422;
    case E_TAIL_DOWN: goto tail_down;
    case E_L: goto block_l_test;
    }
    push_saves(c, st193::SAVES_0609B480);
    goto past_pr;
saved:
    push_saves(c, st193::SAVES_0609B480, 7);
past_pr:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);

    // The success roll, then dx, dy and the depth apart.
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609B49Cu);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[3], 0x0609B4B0u);
    c->r[12] = c->r[0];
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
dy:
    GCALL(c, c->r[3], 0x0609B4C4u);
    c->r[8] = c->r[0];
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[3], 0x0609B4D4u);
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
    c->r[11] = 1;

    // Block G: both on their floors.
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto block_h;
    if ((int32_t)c->r[12] > 0x800000) {
        c->t = (int32_t)c->r[12] >= 0xA00000;
    g1:
        if (!c->t) {
            GRANDOM(c, 0x0609B534u);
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
    GRANDOM_MASK_ABS(c, 63u, 0x0609B5A6u, 0x0609B5B0u);
    if (c->r[0] != 0) goto g4;
    c->t = rd8(c->r[14] + act::FACING) == 0;
g3_hit:
    wr8(c->r[14] + (c->t ? DONE_14 : DONE_15), c->r[11]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto exit;
g4:
    GRANDOM(c, 0x0609B5E0u);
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
            GCALL(c, c->r[1], 0x0609B68Cu);
            GABS(c, c->r[0] & 15u, 0x0609B694u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? DONE_14 : DONE_15), c->r[11]);
                c->r[0] = act::CHANGED;
                goto tail_422;
            }
            c->r[1] = k0::F_06012336;
        } else if (!below(c->r[12], 0x2000000)) {
            goto block_h;
        }
    odd_roll2:
        GCALL(c, c->r[1], 0x0609B6ACu);
        GABS(c, c->r[0] & 15u, 0x0609B6B4u);
        if (c->r[0] != 0) goto block_h;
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
        wr8(c->r[14] + DONE_10, c->r[11]);
        c->r[0] = act::CHANGED;
        goto tail_422;
    }
    if (below(c->r[12], 0x1000000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609B750u, 0x0609B758u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + DONE_10, c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            goto exit;
        }
    }

    // Block H: A on its floor, O in the air.
block_h:
    if (!grounded(c->r[14]) || !airborne(c->r[13])) goto block_f;
    flag = 0;
    if (below(c->r[12], 0x600000) && below(c->r[8], 0x600000))
        flag = 1;
    else if (below(c->r[12], 0x800000) && below(c->r[8], 0x800000))
        flag = 4;
    if (flag == 0) goto block_f;
    wr8(c->r[14] + DONE_8, c->r[11]);
    if (flag == 1) {
        c->r[0] = act::CHANGED;
        goto tail_422;
    }
    wr16(c->r[14] + act::CHANGED, c->r[9]);
    goto exit;

    // Block F: A higher than O.
block_f:
    if (!below(rd32(c->r[14] + act::HEIGHT), rd32(c->r[13] + act::HEIGHT))) goto block_l;
    if (below(c->r[12], 0x400000) && below(c->r[8], 0x500000)) {
        c->r[0] = act::HELD;
        goto tail_down;
    }
    if (below(c->r[12], 0x800000) && below(c->r[8], 0x600000)) {
        pad = 0x20, press = 4;
        goto turn_with;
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
tail_down:
    wr16(c->r[14] + c->r[0], 0x20);
    wr16(c->r[14] + c->r[0] + 2, c->r[11]);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x0609B7A8u);
    goto exit;
tail_422:
    wr16(c->r[14] + c->r[0], c->r[11]);

exit:
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609B480);
    RTS(c);
}
