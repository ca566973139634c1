// The attack choice of the computer control of ST051.BIN's special fighter and ST05VS.BIN's kind B: from
// the distances to the nearest opponent, whether each stands on its floor, the fighter's points and
// random numbers it writes the fighter's simulated pad words (a held direction with a newly pressed
// button, then GAME.BIN's turn toward the opponent) or a completed command (a command-done byte with the
// finishing bit in the changed word), or nothing. Both overlays run the same tree at their own
// addresses; they differ in the registers of the opponent and of dx, in their entries, and in two
// commands of slot 8 (by the facing in ST051.BIN, always slot 8 and then the turn in ST05VS.BIN and
// ST092.BIN's fighter D). Each module's entries call `stage_special_choice` with its own
// `stage_special_choice_at`.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

struct stage_special_choice_at {
    uint32_t start;        // the routine's head; its calls return at start + their offsets below
    uint8_t rn, rdx;       // the registers of the opponent and of dx
    bool slot8_by_facing;  // slot 8 or 9 by the facing with no turn (else slot 8 and the turn)
    const sh2_saves &saves;
    // Entries inside the routine (0: the module has none there).
    uint32_t press0_01;        // A+418 = 0, A+420 = R13, the turn
    uint32_t changed_01;       // A+422 = R13 (the done byte already written), return
    uint32_t floor_on;         // steps 5 to 7 with the fighter on its floor: R0 = 128, R3 = N's floor
    uint32_t above_arm2;       // step 7's second arm, 0x300000 <= dx < 0x600000
    uint32_t press20_04;       // A+418 = 0x20, A+420 = 4, the turn
    uint32_t pressed_r3;       // A+420 = R3 (A+418 already written), the turn
    uint32_t slot10_roll = 0;  // past the slot-10 roll below 0x800000: T set when it succeeded
    // Further entries (ST092.BIN's fighter D), each with the registers above once the lane test passed.
    uint32_t pushed = 0;         // past the pushes of R14 to R8: R4 = the task, PR pushed there
    uint32_t standing = 0;       // step 3's both-on-the-floor test, the locals written
    uint32_t dash_draw = 0;      // the dash's draw returned: R0 = the random value
    uint32_t pair_r1_r2 = 0;     // A+418 = R1, A+420 = R2, the turn
    uint32_t slot14_r1 = 0;      // command 14 (R1 = the facing 0) or 15, A+422 = 4, return
    uint32_t done_r0_4 = 0;      // the byte at A + R0 = R13, A+422 = 4, return
    uint32_t far_roll = 0;       // command 16/17's roll returned: T = its success
    uint32_t slot20_04 = 0;      // command 20, A+422 = 4, return
    uint32_t pair_at_r0 = 0;     // the halfwords at A + R0 and A + R0 + 2 = R1, R2, the turn
    uint32_t turn_only = 0;      // the turn
    uint32_t even_far = 0;       // the even draw's command 14/15 roll from dx below 0x1000000 on
    uint32_t paid_far = 0;       // the paid commands 8 and 10 from their first test on
    uint32_t paid_far2 = 0;      // the paid command 10's test from its points on
    uint32_t near_air = 0;       // below an airborne opponent at dx below 0x200000: T = points above 64
    uint32_t near_air_t = 0;     // its roll returned: T = its success
    uint32_t slot_r0_turn = 0;   // the byte at A + R0 = R13, A+422 = 4, the turn
    uint32_t higher = 0;         // step 6's height test: R2 = A's height, R3 = N's
    uint32_t slot4_rolls = 0;    // step 6's command-4 rolls
    uint32_t slot4_draw = 0;     // the second command-4 roll's draw returned: R0 = the random value
    uint32_t after_dy = 0;       // dy's absolute value returned (R0 = dy): dz and on
    uint32_t lane_far = 0;       // the lane's command 18/19 test: T = (dx is 0x1000000 or more)
    uint32_t lane_far_mark = 0;  // the lane's command 18/19 once its roll passed: T = (the facing is 0)
    uint32_t higher_pairs = 0;   // step 6's two pairs of the fighter higher up (R2 = 0x300000)
    uint32_t air_roll = 0;       // the both-airborne slot-12 roll's test (R1 = 0x300000)
    uint32_t air_pairs = 0;      // the both-airborne two pairs (R2 = 0x300000)
};

// R0 = a 1-in-16 roll: the random value's low four bits through the absolute value (0: success).
#define SPECIAL_ROLL(c, at, off)                                                                             \
    do {                                                                                                     \
        GCALL((c), k0::F_06012336, (at).start + (off));                                                      \
        (c)->r[4] = (c)->r[0] & 0xFu;                                                                        \
        GCALL((c), k0::F_0601BBBC, (at).start + (off) + 2);                                                  \
    } while (0)

// The choice from `entry` (the head or one of the entries above). R14 = A, R8 = 0x800000, R9 = dy,
// R10 = the turn routine, R13 = 1; the locals [R15] = dirB (the direction toward N plus 0x20),
// [R15 + 4] = dir (0x80 when A's X is smaller than N's, else 0x40).
inline void stage_special_choice(sh2_ctx *c, const stage_special_choice_at &at, uint32_t entry) {
    uint32_t &n = c->r[at.rn];
    uint32_t &dx = c->r[at.rdx];
    uint32_t h = 0, p = 0;  // a press's pad words, set just before it
    uint32_t slot = 0;      // a command's slot, set just before it
    const auto below = [](uint32_t v, uint32_t bound) { return (int32_t)v < (int32_t)bound; };
    const auto points = [c]() { return (int32_t)rds16(c->r[14] + act::GAUGE); };
    const auto on_floor = [](uint32_t a) { return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR); };
    // A pair of slots by the facing: s when A faces larger X, s + 1 otherwise.
    const auto paired = [c](uint32_t s) { return rd8(c->r[14] + act::FACING) == 0 ? s : s + 1; };

    if (entry != at.start) {
        if (entry == at.press0_01) goto press0_01;
        if (entry == at.changed_01) goto changed_01;
        if (entry == at.floor_on) goto floor_on;
        if (entry == at.above_arm2) goto above_arm2;
        if (entry == at.press20_04) goto press20_04;
        if (entry == at.pressed_r3) goto pressed_r3;
        if (entry == at.slot10_roll) goto slot10_roll;
        if (entry == at.standing) goto standing;
        if (entry == at.dash_draw) goto dash_draw;
        if (entry == at.pair_r1_r2) {
            h = c->r[1], p = c->r[2];
            goto press;
        }
        if (entry == at.slot14_r1) {
            slot = c->r[1] != 0 ? 15 : 14, p = 4;
            goto command;
        }
        if (entry == at.done_r0_4) {
            wr8(c->r[14] + c->r[0], c->r[13]);
            wr16(c->r[14] + act::CHANGED, 4);
            goto leave;
        }
        if (entry == at.far_roll) {
            if (!c->t) goto step5;
            slot = paired(16), p = 0x1000;
            goto command;
        }
        if (entry == at.slot20_04) {
            slot = 20, p = 4;
            goto command;
        }
        if (entry == at.pair_at_r0) {
            wr16(c->r[14] + c->r[0], c->r[1]);
            wr16(c->r[14] + c->r[0] + 2, c->r[2]);
            goto turn;
        }
        if (entry == at.turn_only) goto turn;
        if (entry == at.even_far) goto even_far;
        if (entry == at.paid_far) goto paid_far;
        if (entry == at.near_air) {
            if (c->t) goto near_air_roll;
            goto near_air_after;
        }
        if (entry == at.near_air_t) {
            if (!c->t) goto near_air_after;
            slot = 10, p = 0x1000;
            goto command_turned;
        }
        if (entry == at.slot_r0_turn) {
            wr8(c->r[14] + c->r[0], c->r[13]);
            wr16(c->r[14] + act::CHANGED, 4);
            goto turn;
        }
        if (entry == at.higher) goto step6;
        if (entry == at.slot4_rolls) goto slot4_rolls;
        if (entry == at.slot4_draw) goto slot4_draw;
        if (entry == at.after_dy) goto after_dy;
        if (entry == at.lane_far) {
            // R8, R10 and R13 may not hold their constants yet there: set as the head sets them.
            c->r[8] = 0x00800000u, c->r[10] = game::F_0606EEFE, c->r[13] = 1;
            if (c->t) goto leave;
            goto lane_far_points;
        }
        if (entry == at.lane_far_mark) {
            c->r[8] = 0x00800000u, c->r[10] = game::F_0606EEFE, c->r[13] = 1;
            slot = c->t ? 18 : 19, p = 0x1000;
            goto command;
        }
        if (entry == at.paid_far2) goto paid_far2;
        if (entry == at.higher_pairs) goto higher_pairs;
        if (entry == at.air_roll) goto air_roll;
        if (entry == at.air_pairs) goto air_pairs;
    }
    if (entry != 0 && entry == at.pushed) {
        const sh2_saves pr{SH2_PR};
        push_saves(c, pr);
    } else {
        push_saves(c, at.saves);
    }
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    n = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0x00800000u;
    c->r[10] = game::F_0606EEFE;
    c->r[13] = 1;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, at.start + 0x10);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GCALL_ARGS(c, k0::F_0601BBBC, at.start + 0x14, rd32(c->r[14] + act::X) - rd32(n + act::X));
    dx = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, at.start + 0x18, rd32(c->r[14] + act::HEIGHT) - rd32(n + act::HEIGHT));
    if (false) {
    after_dy:
        // The registers the head set before its calls, as it sets them.
        c->r[8] = 0x00800000u, c->r[10] = game::F_0606EEFE, c->r[13] = 1;
    }
    c->r[9] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, at.start + 0x1C, rd32(c->r[14] + act::DEPTH) - rd32(n + act::DEPTH));

    // Another depth lane: only the two lane-crossing commands.
    if (below(0x00100000u, c->r[0])) {
        if (below(dx, c->r[8]) && points() > 16) {
            SPECIAL_ROLL(c, at, 0x20);
            if (c->r[0] == 0) {
                slot = paired(14), p = 0x1000;
                goto command;
            }
        }
        if (!below(dx, 0x01000000u)) goto leave;
    lane_far_points:
        if (points() > 128) {
            SPECIAL_ROLL(c, at, 0x24);
            if (c->r[0] == 0) {
                slot = paired(18), p = 0x1000;
                goto command;
            }
        }
        goto leave;
    }

    if (below(rd32(c->r[14] + act::X), rd32(n + act::X))) {
        wr32(c->r[15], 0xA0);
        wr32(c->r[15] + 4, 0x80);
    } else {
        wr32(c->r[15], 0x60);
        wr32(c->r[15] + 4, 0x40);
    }
standing:
    if (!on_floor(c->r[14]) || !on_floor(n)) goto step5;

    // Both on their floors.
    if (below(c->r[8], dx) && below(dx, 0x00A00000u)) {
        GCALL(c, k0::F_06012336, at.start + 0x28);
    dash_draw:
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, at.start + 0x2C);
    if (c->r[0] & 1u) {
        if (below(dx, 0x00380000u)) {
            h = rd32(c->r[15] + 4), p = 4;
            goto press;
        }
        if (below(dx, 0x00400000u)) goto press0_01;
        if (below(dx, 0x00500000u)) {
            h = rd32(c->r[15] + 4), p = 1;
            goto press;
        }
        if (below(dx, 0x00600000u)) {
            h = rd32(c->r[15] + 4), p = 4;
            goto press;
        }
        if (below(dx, c->r[8])) {
            h = 0, p = 4;
            goto press;
        }
        if (below(dx, 0x01800000u)) {
            SPECIAL_ROLL(c, at, 0x30);
            if (c->r[0] == 0) {
                slot = paired(14), p = 4;
                goto command;
            }
        }
        if (below(dx, 0x02000000u) && points() > 64) {
            SPECIAL_ROLL(c, at, 0x34);
            if (c->r[0] == 0) {
                slot = paired(16), p = 0x1000;
                goto command;
            }
        }
        goto step5;
    }
    if (below(dx, 0x00380000u)) {
        slot = paired(20), p = 4;
        goto command;
    }
    if (below(dx, 0x00400000u)) {
        h = 0x20, p = 1;
        goto press;
    }
    if (below(dx, 0x00600000u)) goto press20_04;
    if (below(dx, c->r[8])) {
        SPECIAL_ROLL(c, at, 0x38);
        c->t = c->r[0] == 0;
    slot10_roll:
        if (c->t) {
            slot = 10, p = 1;
            goto command_turned;
        }
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        c->r[3] = 4;
        goto pressed_r3;
    }
even_far:
    if (below(dx, 0x01000000u)) {
        SPECIAL_ROLL(c, at, 0x3C);
        if (c->r[0] == 0) {
            wr8(c->r[14] + act::COMMANDS + 4 * paired(14) + 2, c->r[13]);
            goto changed_01;
        }
    }
paid_far:
    if (below(dx, 0x01800000u) && points() > 64) {
        SPECIAL_ROLL(c, at, 0x40);
        if (c->r[0] == 0) {
            p = 0x1000;
            goto slot8;
        }
    }
paid_far2:
    if (below(dx, 0x02000000u) && points() > 64) {
        SPECIAL_ROLL(c, at, 0x44);
        if (c->r[0] == 0) {
            slot = 10, p = 0x1000;
            goto command_turned;
        }
    }

step5:
    if (!on_floor(c->r[14])) goto step6;
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(n + act::FLOOR);
floor_on:
    // The fighter on its floor: the commands against an airborne opponent.
    if (below(rd32(n + c->r[0]), c->r[3])) {
        if (below(dx, 0x00200000u) && points() > 64) {
        near_air_roll:
            SPECIAL_ROLL(c, at, 0x48);
            if (c->r[0] == 0) {
                slot = 10, p = 0x1000;
                goto command_turned;
            }
        }
    near_air_after:
        if (below(dx, 0x00400000u) && below(c->r[9], 0x00600000u)) {
            p = 1;
            goto slot8;
        }
        if (below(dx, c->r[8]) && below(c->r[9], c->r[8])) {
            slot = 10, p = 4;
            goto command_turned;
        }
    }

step6:
    // The fighter higher up than the opponent.
    if (below(rd32(c->r[14] + act::HEIGHT), rd32(n + act::HEIGHT))) {
        if (below(dx, 0x00300000u) && below(c->r[9], 0x00500000u)) {
            SPECIAL_ROLL(c, at, 0x4C);
            if (c->r[0] == 0) goto slot12;
        }
    higher_pairs:
        if (below(dx, 0x00300000u) && below(c->r[9], 0x00500000u)) {
            h = 0x20, p = 1;
            goto press;
        }
        if (below(dx, 0x00600000u) && below(c->r[9], 0x00600000u)) goto press20_04;
    slot4_rolls:
        if (below(dx, c->r[8]) && below(c->r[9], c->r[8])) {
            SPECIAL_ROLL(c, at, 0x50);
            if (c->r[0] == 0) {
                slot = 4, p = 1;
                goto command;
            }
        } else if (below(c->r[8], dx) && below(c->r[8], c->r[9])) {
            GCALL(c, k0::F_06012336, at.start + 0x54);
        slot4_draw:
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, k0::F_0601BBBC, at.start + 0x56);
            if (c->r[0] == 0) {
                slot = 4, p = 4;
                goto command;
            }
        }
    }

    // Both airborne with the opponent higher up.
    if (!below(rd32(c->r[14] + act::HEIGHT), rd32(c->r[14] + act::FLOOR))) goto leave;
    if (!below(rd32(n + act::HEIGHT), rd32(n + act::FLOOR))) goto leave;
    if (!below(rd32(n + act::HEIGHT), rd32(c->r[14] + act::HEIGHT))) goto leave;
air_roll:
    if (below(dx, 0x00300000u) && below(c->r[9], 0x00500000u)) {
        SPECIAL_ROLL(c, at, 0x58);
        if (c->r[0] == 0) goto slot12;
    }
air_pairs:
    if (below(dx, 0x00300000u)) {
        if (below(c->r[9], 0x00500000u)) goto press0_01;
        if (!below(c->r[9], 0x00600000u)) goto leave;
        h = 0, p = 4;
        goto press;
    }
    if (!below(dx, 0x00600000u)) goto leave;
above_arm2:
    if (!below(c->r[9], 0x00600000u)) goto leave;
    h = 0, p = 4;
    goto press;

slot12:
    // Slot 12's command with the held word cleared: no finishing bit is written.
    wr8(c->r[14] + act::COMMANDS + 4 * 12 + 2, c->r[13]);
    wr16(c->r[14] + act::HELD, 0);
    goto leave;
slot8:
    if (at.slot8_by_facing) {
        slot = paired(8);
        goto command;
    }
    slot = 8;
command_turned:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, c->r[13]);
    wr16(c->r[14] + act::CHANGED, p);
    goto turn;
command:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, c->r[13]);
    wr16(c->r[14] + act::CHANGED, p);
    goto leave;
changed_01:
    wr16(c->r[14] + act::CHANGED, c->r[13]);
    goto leave;
press0_01:
    h = 0, p = c->r[13];
    goto press;
press20_04:
    h = 0x20, p = 4;
press:
    wr16(c->r[14] + act::HELD, h);
pressed:
    wr16(c->r[14] + act::PRESSED, p);
turn:
    c->r[4] = c->r[14];
    c->r[5] = n;
    GCALL(c, c->r[10], at.start + 0x60);
leave:
    c->r[15] += 8;
    pop_saves(c, at.saves);
    RTS(c);
    return;
pressed_r3:
    p = c->r[3];
    goto pressed;
}
