// The dasher's controls: the recogniser update, the move-input checks (basic movement, ground attacks,
// air attacks, the special command), the check routine with its rare idle action, the motion routine
// and the reaction step. A check that starts an action gives R0 = 1, else 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/kind_motion.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t LINKED = 204, LINKED_GAUGE = 254;
constexpr uint32_t TABLE_SLOT8 = 0x06092E1Eu, TABLE_SLOT9 = 0x06092E42u;
constexpr uint32_t REQ = game::BOX_REQUEST;

// A return point of the k-th call after a routine's start.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

// The end of a routine with the frame R14, PR: R0 = v.
void give(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}
// The basic movement check's end: R14 popped, then the setter or the return.
void move_to(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}
void move_none(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
void turn_to(sh2_ctx *c, uint32_t facing, uint32_t setter) {
    wr8(c->r[4] + act::FACING, facing);
    move_to(c, setter);
}

}  // namespace

// 0609B9A2: the recogniser update: the standard slots, then slot 8 and (a tail call) slot 9 with the
// dasher's tables. 0609B9A4: past R14's push.
SH2_INNER(st121_dasher_recognisers, 0x0609B9A2u, 0x0609B9A4u)
void st121_dasher_recognisers(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B9A4u) goto past_r14;
    push(c, c->r[14]);
past_r14:
    push(c, c->pr);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, at(0x0609B9A4u, 0));
    GCALL_ARGS(c, game::F_0606925C, at(0x0609B9A4u, 1), c->r[14], TABLE_SLOT8, 8u);
    c->r[4] = c->r[14], c->r[5] = TABLE_SLOT9, c->r[6] = 9;
    pop_saves(c, st121::SAVES_0609B9A2);
    GJUMP(c, game::F_0606925C);
}

// 0609B9C4: the basic movement check (R14 pushed; R5 = held, R6 = the action, R7 = the facing): the
// first rule that holds ends in its setter, else the return.
// 0609BA12: the guard with the jump direction: action 42.
// 0609BA80: from the turns of the stance 1 (R14 = held & 0x20, T = action 19).
// 0609BADC: from the crouch test (R0 = 272).
// 0609BB1C: the walk test of facing 0 (R1 = the direction nibble, R3 = 0x80).
SH2_INNER(st121_dasher_moves, 0x0609B9C4u, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu)
void st121_dasher_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BA12u: goto guard_jump;
    case 0x0609BA80u: goto stance_turns;
    case 0x0609BADCu: goto crouch;
    case 0x0609BB1Cu: goto walk_0;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = rd8(c->r[4] + act::ACTION);
    c->r[7] = (uint32_t)rds8(c->r[4] + act::FACING);
    if (c->r[5] & 0xA800u) {
        move_to(c, game::F_0606C25C);
        return;
    }
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) goto guard_jump;
        move_to(c, (c->r[5] & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4);
        return;
    }
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) {
        move_to(c, game::F_0606AB4E);
        return;
    }
    if (c->r[6] != 17 && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            turn_to(c, 0, game::F_0606AAAC);
            return;
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            turn_to(c, 1, game::F_0606AAAC);
            return;
        }
    }
    c->r[14] = c->r[5] & 0x20u;
    c->t = c->r[6] == 19;
stance_turns:
    if (!c->t && rds8(c->r[4] + act::CROUCH) == 1) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            turn_to(c, 0, game::F_0606AAF4);
            return;
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            turn_to(c, 1, game::F_0606AAF4);
            return;
        }
    }
    if (c->r[6] == 20) {
        if (rds8(c->r[4] + act::CROUCH) == 1 && c->r[14] == 0) {
            move_to(c, game::F_0606AA84);
            return;
        }
        move_none(c);
        return;
    }
    c->r[0] = act::CROUCH;
crouch:
    if (rds8(c->r[4] + c->r[0]) == 0 && c->r[14] != 0) {
        move_to(c, game::F_0606AA5C);
        return;
    }
    if (c->r[6] != 21 && rds8(c->r[4] + act::CROUCH) == 1 && c->r[14] == 0) {
        move_to(c, game::F_0606AA84);
        return;
    }
    if (c->r[6] == 16 && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[7] == 0) {
            c->r[1] = c->r[5] & 0xF0u, c->r[3] = 0x80;
            goto walk_0;
        }
        if (c->r[7] == 1 && (c->r[5] & 0xF0u) == 0x40u) {
            move_to(c, game::F_0606AB1C);
            return;
        }
    }
    goto stand;
walk_0:
    if (c->r[1] == c->r[3]) {
        move_to(c, game::F_0606AB1C);
        return;
    }
stand:
    if (c->r[6] == 22 && (c->r[5] & 0xF0u) == 0) {
        move_to(c, game::F_0606AA00);
        return;
    }
    move_none(c);
    return;
guard_jump:
    move_to(c, game::F_0606AE20);
}

namespace {

// The ground attack check's ends under its frame R14, R13, R12, R11, PR.
void give_ground(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, st121::SAVES_0609BB50);
    RTS(c);
}

}  // namespace

// 0609BB50: the ground attack check: the dash commands of the slots 2 and 3 (not in action 23), the
// back jump of slot 4 (not in action 24), then the buttons by the direction nibble, then the low attacks.
// R14 = the dasher, R11 = 1, R13 = 0, R4 = the action, then R7 = the held word, R12 = its direction
// nibble, R2 = the pressed word, R4 = 4.
// 0609BB5A: past the pushes of R14, R13 and R12 (R14 = the dasher, R0 = 418; the held word is read
// once the slot tests are past).
// 0609BB8A: the slot-3 test. 0609BBE6: the buttons by the nibble.
// 0609BC2C: the action-161 case: the setter, then the attack box request.
// 0609BC5C: the request's last words (R0 = 0, R3 = the box service, R4 = R5 = the request), the box.
// 0609BCC0: the low attack of button 0x04 (R4 = pressed & 0x04).
SH2_INNER(st121_dasher_ground, st121::F_0609BB50, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBE6u, 0x0609BC2Cu,
          0x0609BC5Cu, 0x0609BCC0u)
void st121_dasher_ground(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BB5Au: goto pushed;
    case 0x0609BB8Au: goto slot3;
    case 0x0609BBE6u: goto buttons;
    case 0x0609BC2Cu: goto box_move;
    case 0x0609BC5Cu: goto box_end;
    case 0x0609BCC0u: goto low_4;
    default: break;
    }
    push_saves(c, st121::SAVES_0609BB50_FIRST);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
pushed:
    push_saves(c, st121::SAVES_0609BB50, 3);
    c->r[11] = 1, c->r[13] = 0;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == c->r[11]) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st121::F_0609B61A, 0x0609BB7Cu, c->r[14]);
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            return give_ground(c, c->r[11]);
        }
    slot3:
        if (rd8(c->r[14] + SLOT3_DONE) == c->r[11]) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, st121::F_0609B61A, 0x0609BB9Cu, c->r[14]);
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            return give_ground(c, c->r[11]);
        }
        if (c->r[4] == 24) goto nibble;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == c->r[11]) {
        GCALL_ARGS(c, st121::F_0609B650, 0x0609BBBEu, c->r[14]);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        return give_ground(c, c->r[11]);
    }
nibble:
    c->r[7] = rd16(c->r[14] + act::HELD);
    c->r[12] = c->r[7] & 0xF0u;
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = 4;
buttons:
    if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, game::F_0606AFA2, 0x0609BC02u, c->r[14]);
            return give_ground(c, c->r[11]);
        }
        if ((c->r[2] & c->r[4]) == 0) goto low;
    box_move:
        GCALL_ARGS(c, game::F_0606AF3E, 0x0609BC34u, c->r[14]);
        wr8(REQ + 4, 0xB8);
        wr8(REQ + 5, 26);
        wr16(REQ + 6, 8);
        wr16(REQ + 8, 0xFFE2u);
        wr16(REQ + 10, 0);
        wr16(REQ + 12, 32);
        wr16(REQ + 14, 4);
        wr16(REQ + 16, 8);
        c->r[0] = 0, c->r[3] = game::F_0606E0E0, c->r[4] = c->r[5] = REQ;
    box_end:
        wr16(c->r[4] + 18, c->r[0]);
        wr16(c->r[4] + 20, c->r[0]);
        wr16(c->r[4] + 22, c->r[0]);
        GCALL_ARGS(c, c->r[3], 0x0609BC6Au, c->r[14], c->r[5]);
        return give_ground(c, 1);
    }
    if (c->r[12] == 0x20u) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609BC86u, c->r[14]);
            return give_ground(c, c->r[11]);
        }
        if (c->r[2] & c->r[4]) {
            GCALL_ARGS(c, st121::F_0609B774, 0x0609BC94u, c->r[14]);
            return give_ground(c, c->r[11]);
        }
    } else if (c->r[12] == 0) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609BCA6u, c->r[14]);
            return give_ground(c, c->r[11]);
        }
        if (c->r[2] & c->r[4]) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609BCB4u, c->r[14]);
            return give_ground(c, c->r[11]);
        }
    }
low:
    if (c->r[7] & 0x20u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x01u) {
            GCALL_ARGS(c, st121::F_0609B7AC, 0x0609BCBCu, c->r[14]);
            return give_ground(c, 1);
        }
        c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x04u;
    low_4:
        if (c->r[4] != 0) {
            GCALL_ARGS(c, st121::F_0609B7E4, 0x0609BCCAu, c->r[14]);
            return give_ground(c, 1);
        }
    }
    give_ground(c, 0);
}

// 0609BCDC: the air attack check: the low ones while the crouch direction is held, else the others.
// 0609BCF2: past the frame (R14 the actor, R0 the held bits, R5 the newly pressed ones, R6 = 4, R7 = 1).
// 0609BD24: the plain 0x01 attack's call (R4 = R14 the actor), R0 = 1 through the frame. The calls'
// return points lie past the entries, in the order the tests run.
SH2_INNER(st121_dasher_air_check, st121::F_0609BCDC, 0x0609BCF2u, 0x0609BD24u)
void st121_dasher_air_check(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BD24u) goto plain_one;
    if (e != 0x0609BCF2u) {
        push_saves(c, st121::SAVES_0609B9A2);
        c->r[14] = c->r[4];
        c->r[0] = rd16(c->r[14] + act::HELD);
        c->r[5] = rd16(c->r[14] + act::PRESSED);
        c->r[6] = 4, c->r[7] = 1;
    }
    if (c->r[0] & 0x20u) {
        if (c->r[5] & 0x01u) {
            GCALL_ARGS(c, game::F_0606B122, 0x0609BD02u, c->r[14]);
            return give(c, 1);
        }
        if (c->r[5] & 0x04u) {
            GCALL_ARGS(c, game::F_0606B0DE, 0x0609BD16u, c->r[14]);
            return give(c, 1);
        }
        return give(c, 0);
    }
    if (c->r[5] & 0x01u) {
        c->r[4] = c->r[14];
    plain_one:
        GCALL(c, game::F_0606B100, 0x0609BD2Au);
        return give(c, 1);
    }
    if (c->r[5] & 0x04u) {
        GCALL_ARGS(c, game::F_0606B0BC, 0x0609BD3Cu, c->r[14]);
        return give(c, 1);
    }
    give(c, 0);
}

// 0609BD4E: the special command check: the dash of slot 8 (facing +X) before that of slot 9 (facing -X).
// 0609BD7C: slot 9's case (R14 the actor, R0 = 187, R2 = 1: the facing's offset and value), its call
// returning past the entry.
SH2_INNER(st121_dasher_special_check, st121::F_0609BD4E, 0x0609BD7Cu)
void st121_dasher_special_check(sh2_ctx *c, uint32_t e) {
    const uint32_t s = 0x0609BD4Eu;
    if (e == 0x0609BD7Cu) goto slot9;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + SLOT8_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, st121::F_0609B822, at(s, 0), c->r[14]);
        wr8(c->r[14] + SLOT8_DONE, 0);
        give(c, 1);
        return;
    }
    if (rd8(c->r[14] + SLOT9_DONE) == 1) {
        c->r[0] = act::FACING, c->r[2] = 1;
    slot9:
        wr8(c->r[14] + c->r[0], c->r[2]);
        GCALL_ARGS(c, st121::F_0609B822, 0x0609BD86u, c->r[14]);
        wr8(c->r[14] + SLOT9_DONE, 0);
        give(c, 1);
        return;
    }
    give(c, 0);
}

// 0609BD94: R0 = 0, the return.
SH2_SAME(0x0609BD94, m_0krnl_06016810)

// 0609BDB4: the check routine: nothing while a reaction is pending; walking or running outside the
// events, a one-in-512 idle action instead of the checks; else the checks the flag byte names (the
// special command's and the ground attacks' success ends the sequence). 0609BDEA: the idle draw (R14
// the actor, the frame pushed), which pops the frame itself when it starts an idle action; its calls
// return past it.
SH2_INNER(st121_dasher_checks, st121::F_0609BDB4, 0x0609BDEAu)
void st121_dasher_checks(sh2_ctx *c, uint32_t e) {
    const uint32_t s = 0x0609BDB4u;
    if (e == 0x0609BDEAu) goto idle_draw;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
    idle_draw:
        GRANDOM(c, 0x0609BDF2u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x0609BDFEu, 0x0609BE06u);
            c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            pop_saves(c, st121::SAVES_0609B9A2);
            if (c->r[0] == 0) GJUMP(c, st121::F_0609B68A);
            if (c->r[0] == 1) GJUMP(c, st121::F_0609B6BC);
            if (c->r[0] == 2) GJUMP(c, st121::F_0609B6E8);
            RTS(c);
            return;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st121::F_0609B9C4, at(s, 3), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st121::F_0609BD4E, at(s, 4), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st121::F_0609BB50, at(s, 5), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st121::F_0609BCDC, at(s, 6), c->r[14]);
out:
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}

// 0609BE80: the motion routine: the dasher's modes 26 to 29, GAME.BIN's motion step for the others;
// then the checks once more when +274 asks for them.
SH2_ENTRY void st121_0609BE80(sh2_ctx *c) {
    static constexpr st121_motion_case MODES[] = {
        {26, st121::F_0609B858}, {27, st121::F_0609B8CC}, {28, st121::F_0609B902}, {29, st121::F_0609B964}};
    st121_kind_motion(c, 0x0609BE80u, MODES, st121::F_0609BDB4);
}

// 0609BEDE: the reaction step: a hit in the actions 64 to 66 lowers the linked actor's +254 by 4; the
// escape from the actions 96 to 98 with button 0x04; then reaction 184 is the dasher's own, any other
// GAME.BIN's.
SH2_ENTRY void st121_0609BEDE(sh2_ctx *c) {
    const uint32_t s = 0x0609BEDEu;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (rd8(c->r[14] + act::REACTION) != 0 && c->r[0] >= 64 && c->r[0] <= 66) {
        const uint32_t p = rd32(c->r[14] + LINKED);
        if (p != 0) wr16(p + LINKED_GAUGE, rd16(p + LINKED_GAUGE) - 4u);
    }
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u))
        GCALL_ARGS(c, game::F_0606B144, at(s, 0), c->r[14]);
    c->r[4] = c->r[14];
    const bool own = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, st121::SAVES_0609B9A2);
    GJUMP(c, own ? st121::F_0609B714 : game::F_06069540);
}
