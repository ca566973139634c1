// Fighter kind 060AD7DC's routines that choose its next action, each on the fighter in R4: the three
// action starters, the command routine (slots 8 to 11, 16 and 17), the movement check and the second,
// third and fourth checks, the input-check sequence and the motion-step runner. They do what VS.BIN's
// type AD404 routines do, at TVS.BIN's own call sites: every call returns to the instruction after its
// delay slot in this copy, the movement check keeps the action in R14 and the third check keeps the
// common attack in R13 and the direction group in R12. The set-up is VS.BIN's body under TVS.BIN's map;
// the reaction step is the code of TVS.BIN's reaction step at 060A10DE (VS.BIN's 060A0D06); the stub at
// 060AE020 only returns R0 = 0.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

namespace {

const sh2_reloc *const M = &tvs_reloc;

constexpr uint32_t SLOT1_DONE = act::COMMANDS + 4 * 1 + 2;  // u8 slot 1's done flag (+294)
constexpr uint32_t SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;  // u8 slot 4's done flag (+306)

// The action and the motion mode (through R3 and R2), then the per-action flag +272 = 0 (R4).
void stance(sh2_ctx *c, uint32_t action, uint32_t motion) {
    c->r[3] = action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = motion;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
}

// A start of the movement check: R14 popped, then on in `to` with R4 = the fighter (never changed).
void tail(sh2_ctx *c, uint32_t to) {
    pop_saves(c, vs::SAVES_06085EC6);
    GJUMP(c, img(M, to));
}

// The third check's exit: the scratch word dropped, PR, R12, R13 and R14 popped, R0 = `r0`.
void third_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060ADAAE);
    RTS(c);
}

// The third check's starts: `to` with R4 = the fighter, then R0 = 1. The common attack runs through
// R13, the kind's own move through R3.
#define THIRD_START(c, to, reg, ret)                                                                         \
    do {                                                                                                     \
        (c)->r[reg] = (to);                                                                                  \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[reg], (ret));                                                                      \
        return third_leave((c), 1);                                                                          \
    } while (0)

// The input-check sequence's test of bit `mask` of +273 (read afresh): the check with R4 = the fighter.
// False when the sequence ends: `*stop` when the check started a move (low byte of R0 not 0), else the
// check did not come back.
bool seq_check(sh2_ctx *c, uint32_t mask, uint32_t check, uint32_t ret, bool stops, bool *stop) {
    *stop = false;
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & mask) == 0;
    if (c->t) return true;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, check, ret);
    if (!stops) return true;
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
    if (c->t) return true;
    *stop = true;
    return false;
}

}  // namespace

SH2_SAME(0x060AE020, m_0krnl_06016810)

// 060AD7EA: action 71 in motion mode 26, +212 = 0 (R0 = 212). No routine calls it directly.
SH2_ENTRY void tvs_060AD7EA(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, M, 0x060AD7F4u);
    ENG_STARTER_SPEEDS(c, M, 0x060AD7FAu);
    stance(c, 71, 26);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060AD816: action 24 in the common motion mode 19, x speed -5.0, then +212 = 0 (R0 = 212).
SH2_ENTRY void tvs_060AD816(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, M, 0x060AD820u);
    ENG_STARTER_SPEEDS(c, M, 0x060AD826u);
    stance(c, 24, 19);
    l32(c, act::VX, 0xFFFB0000u);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060AD848: action 163 in motion mode 27 with the momentum kept, then on in the facing from the pad with
// the frame popped.
SH2_ENTRY void tvs_060AD848(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    c->r[3] = img(M, vs::F_0606D726);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060AD852u);
    c->r[3] = img(M, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060AD858u);
    ENG_STARTER_SPEEDS(c, M, 0x060AD85Eu);
    stance(c, 163, 27);
    c->r[4] = c->r[14];
    c->r[3] = img(M, vs::F_0606D766);
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, c->r[3]);
}

// 060ADD44: the common command check, then the matcher (R13) on slots 8 to 11, 16 and 17 (R5 = the step
// table, R6 = the slot, R4 = the fighter).
SH2_ENTRY void tvs_060ADD44(sh2_ctx *c) {
    struct slot_table {
        uint32_t slot, table, ret;
    };
    static constexpr slot_table SLOTS[] = {
        {8, vs::KIND4_COMMANDS_8, 0x060ADD5Au},   {9, vs::KIND4_COMMANDS_9, 0x060ADD62u},
        {10, vs::COMMANDS_8, 0x060ADD6Au},        {11, vs::KIND3_COMMANDS_11, 0x060ADD72u},
        {16, vs::KIND4_COMMANDS_16, 0x060ADD7Au}, {17, vs::KIND4_COMMANDS_17, 0x060ADD82u}};
    push_saves(c, vs::SAVES_060A4C6E);
    c->r[3] = img(M, vs::F_0606DF66);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060ADD50u);
    c->r[13] = img(M, vs::F_06069058);
    for (const slot_table &s : SLOTS) {
        c->r[5] = img(M, s.table);
        c->r[6] = s.slot;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], s.ret);
    }
    pop_saves(c, vs::SAVES_060A4C6E);
    RTS(c);
}

// 060ADD8A: the movement check (R14 alone saved). R5 = the held word, R14 = the action, R6 = the facing:
// the depth-line change, the jump (not from the jump 25), the turn and the walk (while +272 is 0 and not
// in the turn 17), the stop of the walk 22; each a jump with R14 popped and R4 = the fighter.
SH2_ENTRY void tvs_060ADD8A(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085EC6);
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[3] = 0xA800;
    if (c->r[5] & c->r[3]) return tail(c, vs::F_0606D354);
    c->r[0] = act::ACTION;
    c->r[14] = rd8(c->r[4] + c->r[0]);
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) return tail(c, vs::F_0606BC46);
    c->r[0] = act::FACING;
    c->r[6] = (uint32_t)rds8(c->r[4] + c->r[0]);
    const bool free = rds8(c->r[4] + act::CROUCH) == 0;
    if (c->r[14] != 17 && free) {
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[4] + act::FACING, 0);
            return tail(c, vs::F_0606BBA4);
        }
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[4] + act::FACING, 1);
            return tail(c, vs::F_0606BBA4);
        }
    }
    const uint32_t d = c->r[5] & 0xF0u;
    if (c->r[14] != 17 && (c->r[14] == 16 || c->r[14] == 1) && free) {
        if ((c->r[6] == 1 && d == 0x40u) || (c->r[6] == 0 && d == 0x80u)) return tail(c, vs::F_0606BC14);
    }
    if (c->r[14] == 22 && d == 0) return tail(c, vs::F_0606BAF8);
    pop_saves(c, vs::SAVES_06085EC6);
    RTS(c);
}

// 060ADE86: the third check (R14, R13, R12, PR saved; the held word in the stack word). Slot 4's
// sequence (not while its move 24 runs) backs off; then the attack buttons, 0x0001 before 0x0004, by the
// direction group D: none or 0x0020 the common attack 162, 0x0080 or 0x0040 the kind's move 163; any
// other group the move 163 when the kept held word has 0x0020. R0 = 1 when a move started.
SH2_ENTRY void tvs_060ADE86(sh2_ctx *c) {
    push_saves(c, vs::SAVES_060ADAAE);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[7] = rd16(c->r[14] + c->r[0]);
    wr16(c->r[15], c->r[7]);
    c->r[7] &= 0xF0u;
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(M, vs::F_060AD43E), 0x060ADEB2u);
        c->r[0] = SLOT4_DONE;
        wr8(c->r[14] + c->r[0], 0);
        return third_leave(c, 1);
    }
    const uint32_t attack = img(M, vs::F_0606C068), own = img(M, vs::F_060AD470);
    c->r[13] = attack;
    c->r[12] = c->r[7];
    c->r[0] = act::PRESSED;
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    const bool p1 = c->r[4] != 0, p4 = c->r[5] != 0;
    if (c->r[12] == 0) {
        if (p1) THIRD_START(c, attack, 13, 0x060ADEDAu);
        if (p4) THIRD_START(c, attack, 13, 0x060ADEE6u);
    } else if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (p1) THIRD_START(c, own, 3, 0x060ADEFEu);
        if (p4) THIRD_START(c, own, 3, 0x060ADF0Au);
    } else if (c->r[12] == 0x20u) {
        if (p1) THIRD_START(c, attack, 13, 0x060ADF1Cu);
        if (p4) THIRD_START(c, attack, 13, 0x060ADF40u);
    }
    if (rd16(c->r[15]) & 0x20u) {
        if (p1) THIRD_START(c, own, 3, 0x060ADF54u);
        if (p4) THIRD_START(c, own, 3, 0x060ADF60u);
    }
    third_leave(c, 0);
}

// 060ADF72: the fourth check (PR saved, the held word in the stack word): a new 0x0001 the attack 178,
// else a new 0x0004 the attack 177 (through R3, R4 = the fighter), R0 = 1; the call site by the kept
// held bit 0x0020.
SH2_ENTRY void tvs_060ADF72(sh2_ctx *c) {
    push_saves(c, vs::SAVES_0606E06C);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[4] + c->r[0]);
    wr16(c->r[15], c->r[3]);
    c->r[0] = act::PRESSED;
    c->r[2] = rd16(c->r[4] + c->r[0]);
    const bool high = (rd16(c->r[15]) & 0x20u) != 0;
    uint32_t ret;
    if (c->r[2] & 0x01u) {
        c->r[3] = img(M, vs::F_0606C1F8);
        ret = high ? 0x060ADF9Cu : 0x060ADFC0u;
    } else if (c->r[2] & 0x04u) {
        c->r[3] = img(M, vs::F_0606C1D6);
        ret = high ? 0x060ADFAEu : 0x060ADFD2u;
    } else {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_0606E06C);
        RTS(c);
        return;
    }
    GCALL(c, c->r[3], ret);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606E06C);
    RTS(c);
}

// 060ADFE4: the second check: slot 1's completed sequence starts the common move 46 and is consumed,
// R0 = 1; else R0 = 0.
SH2_ENTRY void tvs_060ADFE4(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    c->r[0] = SLOT1_DONE;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        GCALL(c, img(M, vs::F_0606D656), 0x060ADFF8u);
        c->r[0] = SLOT1_DONE;
        wr8(c->r[14] + c->r[0], 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    leave(c);
}

// 060AE03C: the input-check sequence: nothing while a reaction is pending; then by +273 the movement
// check (bit 0), the second (bit 2), the third (bit 1) and the fourth (bit 3), the first of the second
// and third that starts a move ending it. Bit 4 has no check in this kind: R4 is loaded all the same.
SH2_ENTRY void tvs_060AE03C(sh2_ctx *c) {
    bool stop;
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
    if (!c->t) return leave(c);
    if (!seq_check(c, 0x01u, 0x060ADD8Au, 0x060AE056u, false, &stop)) return;
    if (!seq_check(c, 0x04u, 0x060ADFE4u, 0x060AE062u, true, &stop)) {
        if (stop) leave(c);
        return;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x10u) == 0;
    if (!c->t) c->r[4] = c->r[14];
    if (!seq_check(c, 0x02u, 0x060ADE86u, 0x060AE07Eu, true, &stop)) {
        if (stop) leave(c);
        return;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x08u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, 0x060ADF72u, 0x060AE090u);
    }
    leave(c);
}

// 060AE09A: the motion-step runner: mode 26 and 27 (the unsigned mode byte) their actions, any other
// mode the common motion step (through R3); then, when the re-run flag +274 is 1, the input-check
// sequence once more and the flag cleared (R3 = 0).
SH2_ENTRY void tvs_060AE09A(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    if (c->r[0] == 26) {
        GCALL(c, 0x060AD89Cu, 0x060AE0B6u);
    } else if (c->r[0] == 27) {
        GCALL(c, 0x060ADB66u, 0x060AE0BEu);
    } else {
        c->r[3] = img(M, vs::F_0606A534);
        GCALL(c, c->r[3], 0x060AE0C8u);
    }
    c->r[0] = act::RERUN;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, 0x060AE03Cu, 0x060AE0D4u);
        c->r[3] = 0;
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    leave(c);
}

// 060AE0E0: the reaction byte +275 into R0, then on at once in the common reaction dispatch (R4 kept).
SH2_ENTRY void tvs_060AE0E0(sh2_ctx *c) {
    eng_060A0D06(c, M, vs::F_060A0D06);
}

#undef THIRD_START
