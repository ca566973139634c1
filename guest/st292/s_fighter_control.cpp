// The stage fighter under computer control: the control task (its states, the target drawn from time to
// time, GAME.BIN's approach step, the nearest opponent, the decision tree and GAME.BIN's guard reaction)
// and the decision tree itself, which presses the pad words and sets the command slots' completion flags
// by the distances to the nearest opponent and a few random draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_TASK{14, 13, 12, SH2_PR};
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;

// The end of the decision tree: the local dropped, the frame popped, return.
void tree_exit(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609B878);
    RTS(c);
}

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

}  // namespace

// 0609B76C: the control task, R4 = the block (R14), +8 the fighter (R13), R12 = 0: the end once the
// fighter is past running or freed, nothing more while the event mode holds the pads, else the pads
// cleared and the state's step (0: the fighter stood up when it appears; 16: the target, the approach,
// the nearest opponent, the decision tree and the guard reaction; 48 and 49: the block freed).
// 0609B782: the end test, R4 = 48. 0609B7B2: the dispatch, R0 = the state. 0609B858: the end with the
// block pushed: the state counted on, the block freed.
SH2_INNER(st292_control, 0x0609B76Cu, 0x0609B782u, 0x0609B7B2u, 0x0609B858u)
void st292_control(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B782u: goto end_test;
    case 0x0609B7B2u: goto dispatch;
    case 0x0609B858u: goto ending;
    default: break;
    }
    push_saves(c, SAVES_TASK);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) >= 48) goto live;
    c->r[4] = 48;
end_test:
    if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        c->r[0] = c->r[4];
        goto dispatch;
    }
live:
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
dispatch:
    switch (c->r[0] & 0xFFFFu) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B7D0u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        // 0609B7E2's code: the speeds cleared, the state, the frame popped.
        c->r[0] = act::MOTION;
        c->r[4] = 16;
        wr32(c->r[13] + c->r[0] - 127, c->r[12]);
        wr32(c->r[13] + c->r[0] - 123, c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto leave;
    case 16: break;
    case 48:
        push(c, c->r[14]);
    ending:
        c->r[14] = pop(c);
        wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1);
        [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        c->r[3] = k0::F_060093FA;
        pop_saves(c, SAVES_TASK);
        GJUMP(c, c->r[3]);
    default: goto leave;
    }

    // Active: a new target when the countdown has run out (the next in 1 to 1280 frames).
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609B802u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609B80Au);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609B826u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609B82Eu, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, st292::F_0609B878, 0x0609B83Cu, c->r[14]);
    // 0609B854's code: the frame popped, the guard reaction through R2.
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606CBF8;
    pop_saves(c, SAVES_TASK);
    GJUMP(c, c->r[2]);
leave:
    pop_saves(c, SAVES_TASK);
    RTS(c);
}

// 0609B7E2: the end of a control task's start (R0 = 263, R12 = 0, R13 = the fighter, R14 = the block,
// R4 = the state): the speeds +136 and +140 cleared, the state stored, PR, R12, R13 and R14 popped.
SH2_ENTRY void st292_0609B7E2(sh2_ctx *c) {
    wr32(c->r[13] + c->r[0] - 127, c->r[12]);
    wr32(c->r[13] + c->r[0] - 123, c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[4]);
    pop_saves(c, SAVES_TASK);
    RTS(c);
}

// 0609B854: R13 and R14 popped, then the routine at R2.
// 0609B866: R12, R13 and R14 popped, then the routine at R3.
SH2_SAME(0x0609B854, vs_0609C27E)
SH2_SAME(0x0609B866, vs_06099AD2)

// 0609B878: the decision tree of the control block R4: A = +8 (R14), its nearest opponent O = +16 (R13);
// R12 = dx, R8 = dy, R9 = 4, R10 = the turn routine, R11 = 1 and the local the direction toward O. A
// roll, then by the depth distance, both on the ground or not, the distance across and random draws:
// the charge's release, a jump toward O, the specials by their completion flags, the attacks of the two
// tables, and the attacks by the heights; each press of a plain attack ends with the turn toward O.
// 0609B884: the saves' second part and the roll. 0609B898: the roll's test (T = failed). 0609B8B6: dy and
// dz (R4 = the heights' difference). 0609B8CA: the depth test (R0 = dz). 0609B8E8: the ground test.
// 0609B8FE: the heights. 0609B91A: far on the ground. 0609B92A: the jump. 0609B9A4: the special's draw
// (R0). 0609B9DC, 0609BA12: the odd table's first row and its rows from 0x500000. 0609BA80: the facing
// flag with changed 0x01. 0609BADC: the even table from 0x300000. 0609BB1C: the flag at R0 = 330 with
// changed 0x04. 0609BB5A: the heights' first test (R0 = 120). 0609BB8A: slot 8 with changed 0x04 (R4 =
// A + 320, R0 = 1). 0609BBBA: the third (T = dx above 0x7FFFFF, R4 = O's height). 0609BBE6: the last
// (T = O above A, R4, R5 the heights). 0609BC2C: held 0 written (R0 = 418): new 0x04 and the turn.
SH2_INNER(st292_decide, 0x0609B878u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u,
          0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u,
          0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu)
void st292_decide(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0;
    switch (e) {
    case 0x0609B884u: goto second;
    case 0x0609B898u: goto roll_test;
    case 0x0609B8B6u: goto dy_dz;
    case 0x0609B8CAu: goto depth_test;
    case 0x0609B8E8u: goto ground_test;
    case 0x0609B8FEu: goto heights;
    case 0x0609B91Au: goto far;
    case 0x0609B92Au: goto jump;
    case 0x0609B9A4u: goto special_draw;
    case 0x0609B9DCu: goto odd_first;
    case 0x0609BA12u: goto odd_500;
    case 0x0609BA80u: goto facing_flag_1;
    case 0x0609BADCu: goto even_300;
    case 0x0609BB1Cu: goto flag_4;
    case 0x0609BB5Au: goto heights_a;
    case 0x0609BB8Au: goto slot8_4;
    case 0x0609BBBAu: goto heights_c;
    case 0x0609BBE6u: goto heights_d;
    case 0x0609BC2Cu: goto new4_turn;
    default: break;
    }
    push_saves(c, st292::SAVES_0609B878);
    goto roll;
second:
    push_saves(c, st292::SAVES_0609B878, 6);
roll:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B894u, c->r[14]);
    c->t = (c->r[0] & 0xFFu) == 0;
roll_test:
    if (c->t) return tree_exit(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609B8AAu);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
dy_dz:
    GABS(c, c->r[4], 0x0609B8BAu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609B8C6u);
depth_test:
    if ((int32_t)c->r[0] > 0x100000) return tree_exit(c);
    wr32(c->r[15], below(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u);
ground_test:
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto heights;

    // Both on the ground: near, the charge's release in action 221, else a special or an attack; far, a
    // jump toward O now and then.
    if ((int32_t)c->r[12] <= 0x800000) {
        if (rd8(c->r[14] + act::ACTION) != 221) goto special;
        if ((int32_t)c->r[12] < 0x800000) {
            // 0609B998's code: the charge released.
            wr16(c->r[14] + act::PRESSED, 0x1000);
        }
        return tree_exit(c);
    }
far:
    if (below(c->r[12], 0xA00000)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609B920u, 0x0609B926u);
        if (c->r[0] == 0) goto jump;
    }
    if (rd8(c->r[14] + act::ACTION) == 221) return tree_exit(c);
    goto special;
jump:
    wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10);
    return tree_exit(c);

    // A special by the 1-in-64 draw, else one of the two tables by the next draw.
special:
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609B99Cu, 0x0609B9A2u);
special_draw:
    if ((c->r[0] & 0x3Fu) == 0) {
        wr8(c->r[14] + (rd8(c->r[14] + act::FACING) != 0 ? SLOT15 : SLOT14), c->r[11]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        return tree_exit(c);
    }
    GRANDOM_MASK_ABS(c, 1u, 0x0609B9B0u, 0x0609B9B6u);
    if (c->r[0] != 1) goto even;

    // The odd table.
    if (below(c->r[12], 0x300000)) {
    odd_first:
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto turn;
    }
    if (below(c->r[12], 0x400000)) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, c->r[11]);
        goto turn;
    }
odd_500:
    if (below(c->r[12], 0x500000)) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto turn;
    }
    if (below(c->r[12], 0x600000)) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        wr16(c->r[14] + act::PRESSED, c->r[11]);
        goto turn;
    }
    if (below(c->r[12], 0x800000)) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto turn;
    }
    if (below(c->r[12], 0x1000000)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BA6Eu, 0x0609BA74u);
        if (c->r[0] == 0) {
        facing_flag_1:
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) != 0 ? SLOT15 : SLOT14), c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[11]);
            return tree_exit(c);
        }
    }
    if (below(c->r[12], 0x2000000)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BAA2u, 0x0609BAA8u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) != 0 ? SLOT15 : SLOT14), c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            return tree_exit(c);
        }
    }
    goto heights;

    // The even table.
even:
    if (below(c->r[12], 0x300000)) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, c->r[11]);
        goto turn;
    }
even_300:
    if (below(c->r[12], 0x500000)) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto turn;
    }
    if (below(c->r[12], 0x800000)) {
        wr8(c->r[14] + SLOT10, c->r[11]);
        wr16(c->r[14] + act::CHANGED, c->r[11]);
        return tree_exit(c);
    }
    if (below(c->r[12], 0x1000000)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BB0Eu, 0x0609BB14u);
        if (c->r[0] == 0) {
            c->r[0] = SLOT10;
        flag_4:
            wr8(c->r[14] + c->r[0], c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            return tree_exit(c);
        }
    }

    // The heights: A on the ground and O in the air, A above O, O above A in the air.
heights:
    c->r[0] = act::FLOOR;
heights_a:
    a = c->r[14], o = c->r[13];
    if (rd32(a + act::HEIGHT) == rd32(a + c->r[0]) && in_air(o)) {
        if (below(c->r[12], 0x600000) && below(c->r[8], 0x600000)) {
            wr8(a + SLOT8, c->r[11]);
            wr16(a + act::CHANGED, c->r[11]);
            return tree_exit(c);
        }
        if (below(c->r[12], 0x800000) && below(c->r[8], 0x800000)) {
            c->r[4] = a + 320;
            c->r[0] = c->r[11];
        slot8_4:
            wr8(c->r[4] + 2, c->r[0]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            return tree_exit(c);
        }
    }
    a = c->r[14], o = c->r[13];
    if (below(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT))) {
        if (below(c->r[12], 0x400000) && below(c->r[8], 0x500000)) {
            wr16(a + act::HELD, 0x20);
            wr16(a + act::PRESSED, c->r[11]);
            goto turn;
        }
        c->r[4] = rd32(o + act::HEIGHT);
        c->t = (int32_t)c->r[12] > 0x7FFFFF;
    heights_c:
        if (!c->t && below(c->r[8], 0x600000)) {
            wr16(c->r[14] + act::HELD, 0x20);
            wr16(c->r[14] + act::PRESSED, c->r[9]);
            goto turn;
        }
    }
    a = c->r[14], o = c->r[13];
    if (!in_air(a) || !in_air(o)) return tree_exit(c);
    c->r[4] = rd32(o + act::HEIGHT);
    c->r[5] = rd32(a + act::HEIGHT);
    c->t = below(c->r[4], c->r[5]);
heights_d:
    if (!c->t) return tree_exit(c);
    if (below(c->r[12], 0x400000) && below(c->r[8], 0x500000)) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, c->r[11]);
        goto turn;
    }
    if (!below(c->r[12], 0x600000) || !below(c->r[8], 0x600000)) return tree_exit(c);
    c->r[0] = act::HELD;
    wr16(c->r[14] + c->r[0], 0);
new4_turn:
    wr16(c->r[14] + c->r[0] + 2, c->r[9]);

    // The turn toward O (pressed only when A faces away), then the end.
turn:
    GCALL_ARGS(c, c->r[10], 0x0609BC3Cu, c->r[14], c->r[13]);
    tree_exit(c);
}

// 0609B998: the charge's release: the newly pressed word +420 of A (R14) = 0x1000, the local dropped, the
// frame popped.
SH2_ENTRY void st292_0609B998(sh2_ctx *c) {
    wr16(c->r[14] + act::PRESSED, 0x1000);
    tree_exit(c);
}
