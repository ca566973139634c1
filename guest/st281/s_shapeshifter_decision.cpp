// The shapeshifter's computer-control decision, once per frame from its control task (R4 = the control
// record), and the tactic tree it runs when the actor and its nearest opponent share a depth band: from
// the floors, the heights, the distances and one-in-16 rolls it writes the actor's pad words or completes
// one of its command slots, most often turning the actor toward the opponent afterwards.
//
// The frame: R14 to R8 and PR, then one local word (the pad bit toward the opponent). Past the distances:
// R14 = the actor, R13 = the opponent, R12 = 1, R11 = dX, R9 = dH, R8 = 0x800000; the tree loads R10 =
// the turn routine. Every end drops the frame through the decision's epilogue (0609B63A).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st071_060A1796(sh2_ctx *c);  // the local word dropped, PR and R8 to R14 popped
void st092_0609BB1C(sh2_ctx *c);  // the held word 0x0090, then that end
void st212_0609C24C(sh2_ctx *c);  // the halfword R3 at R14 + R0, then that end

namespace {

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
int32_t height(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}
int32_t floor_of(uint32_t a) {
    return (int32_t)rd32(a + act::FLOOR);
}
// Command slot n completed (R12 = 1).
void slot(sh2_ctx *c, uint32_t n) {
    wr8(c->r[14] + act::COMMANDS + 4 * n + 2, c->r[12]);
}
// Slot 14 when the actor faces larger X, else slot 15.
void side_slot(sh2_ctx *c, uint32_t a, uint32_t b) {
    slot(c, rd8(c->r[14] + act::FACING) == 0 ? a : b);
}
void word(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr16(c->r[14] + c->r[0], v);
}

}  // namespace

// A one-in-16 chance: R0 = a fresh random number, R4 = 15; passes when R0 & R4 is 0.
#define CHANCE_DRAW(c, ret)                                                                                  \
    do {                                                                                                     \
        GRANDOM((c), (ret));                                                                                 \
        (c)->r[4] = 15;                                                                                      \
    } while (0)
#define PASSED(c) (((c)->r[0] & (c)->r[4]) == 0)

// Entries inside the decision's frame (with the registers above): 0609B704 the other band's second roll
// (R0 = the draw, R4 = 15); 0609B744 the tree (R0 = 120); 0609B7B2 the halfword R2 at +R0, the turn;
// 0609B80E the close moves from the 0x600000 test on; 0609B854 the halfword R12 at +R0, then the far
// rolls; 0609B858 the far rolls (R3 = 0x1000000); 0609B866 and 0609B898 their first and second chance (R0
// the draw, R4 = 15); 0609B8E8 the near chance of the even draw; 0609B8FE its next rule (T = dX >=
// 0x800000); 0609B91A the halfword R3 at +R0, the turn; 0609B92A R1 at +R0 and 1 after it, the turn;
// 0609B94C the last chance (R3 = 0xC00000); 0609B998 the changed word 1 from a slot's flag offset R0, the
// turn; 0609B9DC the height rules (R0 = 128); 0609BA12 the rules above the opponent (T = dX >= 0x300000);
// 0609BA80 slot 4 with the changed word 4; 0609BADC the chance below the opponent (R0 the draw); 0609BB1C
// held R3, pressed 4, the turn.
SH2_INNER(st281_shapeshifter_decision, st281::F_0609B618, 0x0609B704u, 0x0609B744u, 0x0609B7B2u, 0x0609B80Eu,
          0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B898u, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au,
          0x0609B92Au, 0x0609B94Cu, 0x0609B998u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu,
          0x0609BB1Cu)
void st281_shapeshifter_decision(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B704u: goto band_roll;
    case 0x0609B744u: goto tree;
    case 0x0609B7B2u: goto store_r2;
    case 0x0609B80Eu: goto close_far;
    case 0x0609B854u: goto store_r12;
    case 0x0609B858u: goto far;
    case 0x0609B866u: goto far_first;
    case 0x0609B898u: goto far_second;
    case 0x0609B8E8u: goto near_chance;
    case 0x0609B8FEu: goto mid;
    case 0x0609B91Au: goto store_r3;
    case 0x0609B92Au: goto store_r1;
    case 0x0609B94Cu: goto last_chance;
    case 0x0609B998u: goto changed_1;
    case 0x0609B9DCu: goto heights;
    case 0x0609BA12u: goto above_t;
    case 0x0609BA80u: goto slot4_4;
    case 0x0609BADCu: goto below_chance;
    case 0x0609BB1Cu: goto press4;
    default: break;
    }
    push_saves(c, st281::SAVES_0609B618);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[12] = 1;
    c->r[8] = 0x800000u;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609B640u);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609B654u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609B662u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609B670u);
    if (c->r[0] <= 0x100000u) {
        wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
        c->r[0] = 120;
        goto tree;
    }
    // Another depth band.
    if (c->r[11] < 0x800000u && rds16(c->r[14] + act::GAUGE) > 16) {
        CHANCE_DRAW(c, 0x0609B6B0u);
        if (PASSED(c)) {
            side_slot(c, 14, 15);
            word(c, act::CHANGED, 0x1000);
            goto end;
        }
    }
    if (c->r[11] >= 0x1000000u || rds16(c->r[14] + act::GAUGE) <= 128) goto end;
    CHANCE_DRAW(c, 0x0609B702u);
band_roll:
    if (PASSED(c)) {
        side_slot(c, 18, 19);
        word(c, act::CHANGED, 0x1000);
    }
    goto end;

tree:
    c->r[10] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;
    // Both on their floors.
    if (c->r[11] > c->r[8] && c->r[11] < 0xA00000u) {
        CHANCE_DRAW(c, 0x0609B76Cu);
        if (PASSED(c)) {
            if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X)) {
                st092_0609BB1C(c);
                return;
            }
            word(c, act::HELD, 0x0050);
            goto end;
        }
    }
    GRANDOM(c, 0x0609B78Eu);
    if (c->r[0] & 1u) {
        // The odd draw, by dX.
        if (c->r[11] < 0x380000u) {
            c->r[3] = rd32(c->r[15]);
            goto press4;
        }
        if (c->r[11] < 0x400000u) {
            c->r[0] = act::HELD, c->r[1] = 0;
            goto store_r1;
        }
        if (c->r[11] < 0x500000u) {
            c->r[0] = act::HELD, c->r[1] = rd32(c->r[15]);
            goto store_r1;
        }
    close_far:
        if (c->r[11] < 0x600000u) {
            c->r[3] = 0;
            goto press4;
        }
        if (c->r[11] < 0xC00000u) {
            CHANCE_DRAW(c, 0x0609B830u);
            if (PASSED(c)) {
                side_slot(c, 14, 15);
                c->r[0] = act::CHANGED, c->r[3] = 1;
                st212_0609C24C(c);
                return;
            }
        }
        goto far;
    }
    // The even draw.
    if (c->r[11] < 0x300000u) {
        CHANCE_DRAW(c, 0x0609B8E6u);
    near_chance:
        if (PASSED(c)) {
            slot(c, 12);
            c->r[0] = act::CHANGED, c->r[3] = 1;
            goto store_r3;
        }
    }
    c->t = c->r[11] >= c->r[8];
mid:
    if (!c->t) {
        CHANCE_DRAW(c, 0x0609B90Cu);
        if (PASSED(c)) {
            slot(c, 11);
            c->r[0] = act::CHANGED, c->r[3] = 0;
            goto store_r3;
        }
    }
    if (c->r[11] < 0x400000u) {
        c->r[0] = act::HELD, c->r[1] = 0x20;
        goto store_r1;
    }
    if (c->r[11] < 0x600000u) {
        c->r[3] = 0x20;
        goto press4;
    }
    c->r[3] = 0xC00000u;
last_chance:
    if (c->r[11] < c->r[3]) {
        CHANCE_DRAW(c, 0x0609B95Au);
        if (PASSED(c)) {
            slot(c, 10);
            c->r[0] = act::CHANGED, c->r[2] = 4;
            goto store_r2;
        }
    }
    goto air;

store_r12:
    wr16(c->r[14] + c->r[0], c->r[12]);
far:
    c->r[3] = 0x1000000u;
    if (c->r[11] < c->r[3]) {
        CHANCE_DRAW(c, 0x0609B864u);
    far_first:
        if (PASSED(c)) {
            side_slot(c, 14, 15);
            c->r[0] = act::CHANGED, c->r[3] = 4;
            st212_0609C24C(c);
            return;
        }
    }
    if (c->r[11] < 0x2000000u) {
        CHANCE_DRAW(c, 0x0609B896u);
    far_second:
        if (PASSED(c)) {
            c->r[3] = rd32(c->r[15]);
            goto press4;
        }
    }
    goto air;

air:
    if (!on_floor(c->r[14]) || height(c->r[13]) >= floor_of(c->r[13])) goto heights;
    // The opponent above its floor.
    if (c->r[11] < 0x400000u && c->r[9] < 0x600000u) {
        slot(c, 8);
        c->r[0] = act::COMMANDS + 4 * 8 + 2;
        goto changed_1;
    }
    if (c->r[11] < c->r[8] && c->r[9] < c->r[8]) {
        slot(c, 10);
        c->r[0] = act::CHANGED, c->r[2] = 4;
        goto store_r2;
    }
    c->r[0] = 128;
heights:
    if (height(c->r[14]) >= height(c->r[13])) goto both_air;
    if (c->r[11] < 0x300000u && c->r[9] < 0x500000u) {
        CHANCE_DRAW(c, 0x0609B9F8u);
        if (PASSED(c)) goto clear12;
        c->r[0] = act::HELD, c->r[1] = 0x20;
        goto store_r1;
    }
    c->t = c->r[11] >= 0x300000u;
above_t:
    // Above the opponent.
    if (!c->t && c->r[9] < 0x500000u) {
        c->r[0] = act::HELD, c->r[1] = 0x20;
        goto store_r1;
    }
    if (c->r[11] < 0x600000u && c->r[9] < 0x600000u) {
        c->r[3] = 0x20;
        goto press4;
    }
    if (c->r[11] < c->r[8] && c->r[9] < c->r[8]) {
        CHANCE_DRAW(c, 0x0609BA50u);
        if (PASSED(c)) {
            slot(c, 4);
            c->r[0] = act::CHANGED, c->r[3] = 1;
            st212_0609C24C(c);
            return;
        }
    }
    if (c->r[11] > c->r[8] && c->r[9] > c->r[8]) {
        CHANCE_DRAW(c, 0x0609BA76u);
        if (PASSED(c)) goto slot4_4;
    }
both_air:
    if (height(c->r[14]) >= floor_of(c->r[14]) || height(c->r[13]) >= floor_of(c->r[13]) ||
        height(c->r[14]) <= height(c->r[13]))
        goto end;
    if (c->r[11] < 0x300000u) {
        if (c->r[9] < 0x500000u) {
            GRANDOM(c, 0x0609BADCu);
        below_chance:
            if ((c->r[0] & 15u) == 0) goto clear12;
            c->r[0] = act::HELD, c->r[1] = 0;
            goto store_r1;
        }
        if (c->r[9] < 0x600000u) {
            c->r[3] = 0;
            goto press4;
        }
        goto end;
    }
    if (c->r[11] < 0x600000u && c->r[9] < 0x600000u) {
        c->r[3] = 0;
        goto press4;
    }
    goto end;

slot4_4:
    slot(c, 4);
    c->r[0] = act::CHANGED, c->r[3] = 4;
    st212_0609C24C(c);
    return;
clear12:
    slot(c, 12);
    c->r[0] = act::HELD, c->r[3] = 0;
    st212_0609C24C(c);
    return;
press4:
    word(c, act::HELD, c->r[3]);
    word(c, act::PRESSED, 4);
    goto face;
store_r1:
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + c->r[0] + 2, c->r[12]);
    goto face;
store_r2:
    wr16(c->r[14] + c->r[0], c->r[2]);
    goto face;
store_r3:
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto face;
changed_1:
    wr16(c->r[14] + c->r[0] + 100, c->r[12]);
face:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x0609BB3Au);
end:
    st071_060A1796(c);
}

#undef CHANCE_DRAW
#undef PASSED
