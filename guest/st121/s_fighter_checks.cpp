// The fighter kind's controls: the recogniser update, its ground, air and special checks (the basic
// movement check is the stage fighters' shared one), the check and motion routines and the reaction
// step. A check that starts an action gives R0 = 1, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/kind_motion.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_06092A9C(sh2_ctx *c);
void vs_060A509E(sh2_ctx *c);
void st121_0609AD60(sh2_ctx *c);

namespace {

constexpr uint32_t SLOT16_DONE = 354, SLOT17_DONE = 358, PAIR_A = 250, PAIR_B = 252;
constexpr uint32_t TABLE_SLOT16 = 0x06092F4Au, TABLE_SLOT17 = 0x06092F68u;
constexpr uint32_t REQ = game::BOX_REQUEST;

// A return point of the k-th call after a routine's start.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

// The ground check's end under its frame R14, R12, PR: R0 = v, PR and R12 popped, then R14 and the
// return through the common exit.
void give(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    c->pr = pop(c);
    c->r[12] = pop(c);
    vs_06092A9C(c);
}
// The special command check's ends under its frame R14, R13, PR: R0 = 1, or R0 = 0 through 0609AD60.
void give_special(sh2_ctx *c, uint32_t v) {
    if (v == 0) {
        st121_0609AD60(c);
        return;
    }
    c->r[0] = v;
    pop_saves(c, st121::SAVES_0609AD16);
    RTS(c);
}

}  // namespace

// 0609A990: the recogniser update: the standard slots, then slot 16 and (a tail call) slot 17.
SH2_ENTRY void st121_0609A990(sh2_ctx *c) {
    const uint32_t s = 0x0609A990u;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, at(s, 0));
    GCALL_ARGS(c, game::F_0606925C, at(s, 1), c->r[14], TABLE_SLOT16, 16u);
    c->r[4] = c->r[14], c->r[5] = TABLE_SLOT17, c->r[6] = 17;
    pop_saves(c, st121::SAVES_0609B9A2);
    GJUMP(c, game::F_0606925C);
}

// 0609A9B2: the stage fighters' basic movement check.
SH2_SAME(0x0609A9B2, st012_0609A81E)

// 0609AB4E: the ground attack check (R14, R12 and PR pushed; R14 = the fighter): the buttons by the
// direction nibble, then the low attacks.
// 0609AC00: the attack box request past its words +4 to +12 (R4 = the request, R0 = 8, R6 = 0, R12 =
// 32, R3 = the box service): the words +14 to +22, the box, R0 = 1.
SH2_INNER(st121_fighter_ground, st121::F_0609AB4E, 0x0609AC00u)
void st121_fighter_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t s = 0x0609AB4Eu;
    if (e == 0x0609AC00u) goto box_rest;
    push_saves(c, st121::SAVES_0609AB4E);
    c->r[14] = c->r[4];
    c->r[1] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    if (c->r[1] == 0x80u || c->r[1] == 0x40u) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, game::F_0606AF70, at(s, 0), c->r[14]);
            give(c, 1);
            return;
        }
        if (c->r[2] & 0x04u) {
            GCALL_ARGS(c, st121::F_06099942, at(s, 1), c->r[14]);
            c->r[4] = REQ;
            wr8(c->r[4] + 4, 0xB8);
            wr8(c->r[4] + 5, 26);
            c->r[0] = 8, c->r[6] = 0, c->r[12] = 32, c->r[3] = game::F_0606E0E0;
            wr16(c->r[4] + 6, c->r[0]);
            wr16(c->r[4] + 8, 0xFFE0u);
            wr16(c->r[4] + 10, c->r[6]);
            wr16(c->r[4] + 12, c->r[12]);
        box_rest:
            wr16(c->r[4] + 14, c->r[0]);
            wr16(c->r[4] + 16, c->r[0]);
            wr16(c->r[4] + 18, c->r[12]);
            wr16(c->r[4] + 20, c->r[6]);
            wr16(c->r[4] + 22, c->r[6]);
            c->r[5] = c->r[4];
            GCALL_ARGS(c, c->r[3], at(s, 2), c->r[14]);
            give(c, 1);
            return;
        }
    } else if (c->r[1] == 0x20u || c->r[1] == 0) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, c->r[1] ? game::F_0606B058 : game::F_0606AF70, at(s, 3), c->r[14]);
            give(c, 1);
            return;
        }
        if (c->r[2] & 0x04u) {
            GCALL_ARGS(c, game::F_0606AF0C, at(s, 4), c->r[14]);
            give(c, 1);
            return;
        }
    }
    if (rd16(c->r[14] + act::HELD) & 0x20u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x01u) {
            GCALL_ARGS(c, game::F_0606B058, at(s, 5), c->r[14]);
            give(c, 1);
            return;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x04u) {
            GCALL_ARGS(c, st121::F_06099942, at(s, 6), c->r[14]);
            give(c, 1);
            return;
        }
    }
    give(c, 0);
}

// 0609AC66: the checks' common exit: R14 popped, the return with R0 as it is.
SH2_SAME(0x0609AC66, vs_06092A9C)

// 0609AC6A: the air attack check (PR pushed, a word of locals): the guard, then the two buttons.
SH2_ENTRY void st121_0609AC6A(sh2_ctx *c) {
    const uint32_t s = 0x0609AC6Au;
    push(c, c->pr);
    c->r[15] -= 4;
    uint32_t setter = 0;
    if (rd16(c->r[4] + act::HELD) & 0x02u)
        setter = game::F_0606AED8;
    else if (rd16(c->r[4] + act::PRESSED) & 0x01u)
        setter = game::F_0606B100;
    else if (rd16(c->r[4] + act::PRESSED) & 0x04u)
        setter = st121::F_06099974;
    if (setter == 0) {
        vs_060A509E(c);
        return;
    }
    GCALL(c, setter, at(s, 0));
    c->r[0] = 1;
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

// 0609AD0C: the air attack check's exit: R0 = 0, the local dropped, PR popped.
SH2_SAME(0x0609AD0C, vs_060A509E)

// 0609AD16: the special command check (R14, R13 and PR pushed): with the special button changed, the
// charged beam toward +X for slot 16 or toward -X for slot 17 (the slot consumed and R0 = 1 whether the
// points sufficed or not).
SH2_ENTRY void st121_0609AD16(sh2_ctx *c) {
    const uint32_t s = 0x0609AD16u;
    push_saves(c, st121::SAVES_0609AD16);
    c->r[14] = c->r[4];
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000u) == 0) {
        give_special(c, 0);
        return;
    }
    if (rd8(c->r[14] + SLOT16_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, st121::F_06099996, at(s, 0), c->r[14]);
        wr8(c->r[14] + SLOT16_DONE, 0);
        give_special(c, 1);
        return;
    }
    if (rd8(c->r[14] + SLOT17_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        GCALL_ARGS(c, st121::F_06099996, at(s, 1), c->r[14]);
        wr8(c->r[14] + SLOT17_DONE, 0);
        give_special(c, 1);
        return;
    }
    give_special(c, 0);
}

// 0609AD60: the special command check's exit with nothing started: R0 = 0, PR, R13 and R14 popped.
SH2_SAME(0x0609AD60, st121_0609AD60)

// 0609AD6C: R0 = 0, the return.
SH2_SAME(0x0609AD6C, m_0krnl_06016810)

// 0609AD70: the check routine: nothing while a reaction is pending; else the checks the flag byte names
// (the special command's and the ground attacks' success ends the sequence).
SH2_ENTRY void st121_0609AD70(sh2_ctx *c) {
    const uint32_t s = 0x0609AD70u;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st121::F_0609A9B2, at(s, 0), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st121::F_0609AD16, at(s, 1), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st121::F_0609AB4E, at(s, 2), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st121::F_0609AC6A, at(s, 3), c->r[14]);
out:
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}

// 0609ADE8: the motion routine: the kind's modes 17, 26, 27 and 28, GAME.BIN's motion step for the
// others; then the checks once more when +274 asks for them.
SH2_ENTRY void st121_0609ADE8(sh2_ctx *c) {
    static constexpr st121_motion_case MODES[] = {
        {17, st121::F_060999D8}, {26, st121::F_06099CF4}, {27, st121::F_0609A282}, {28, st121::F_0609A38C}};
    st121_kind_motion(c, 0x0609ADE8u, MODES, st121::F_0609AD70);
}

// 0609AE4A: the reaction step: the pair +252/+250 forced to 9999; the escape from the actions 96 to 98
// with button 0x04; then reaction 184 is the kind's own, any other GAME.BIN's.
SH2_ENTRY void st121_0609AE4A(sh2_ctx *c) {
    const uint32_t s = 0x0609AE4Au;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    wr16(c->r[14] + PAIR_B, 9999);
    wr16(c->r[14] + PAIR_A, 9999);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u))
        GCALL_ARGS(c, game::F_0606B144, at(s, 0), c->r[14]);
    c->r[4] = c->r[14];
    const bool own = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, st121::SAVES_0609B9A2);
    GJUMP(c, own ? st121::F_0609990E : game::F_06069540);
}
