// The routines of the second character and of the kind at 060A0742 for the stage's actor routine (the
// same code with other tables): the button sequences, the action step (the action-192 rule, then the
// pending reaction), the re-run routine (the input routines the check byte selects) and the motion step
// (the kind's own modes from 26 on, the common step for the rest).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// The character's own recogniser slots and their command tables, in step order.
struct slot_table {
    uint32_t slot, table;
};
constexpr slot_table SLOTS_A[] = {{8, 0x06092C50u},  {10, 0x06092CECu}, {11, 0x06092CFEu}, {12, 0x06092D52u},
                                  {13, 0x06092D82u}, {14, 0x06092E96u}, {15, 0x06092EAEu}, {16, 0x06092F4Au},
                                  {17, 0x06092F68u}, {18, 0x06092FC2u}, {19, 0x06092FE0u}, {20, 0x06092D3Au},
                                  {21, 0x06092D2Eu}};
constexpr slot_table SLOTS_B[] = {{8, 0x06092CBCu},  {9, 0x06092CD4u},  {10, 0x06092CECu}, {12, 0x06092E96u},
                                  {13, 0x06092EAEu}, {14, 0x06092D3Au}, {15, 0x06092D2Eu}};
constexpr int FROM_SLOT_16 = 7;

// The button sequences of both kinds: R14 = the actor, R13 = the slot stepper. A call's return point
// follows from its place (the second character's slot 15 returns to 0609F5FE).
template <size_t N>
void sequences(sh2_ctx *c, uint32_t entry, const sh2_saves &saves, const slot_table (&slots)[N], int first) {
    if (first != 0) {
        c->r[4] = c->r[14];
    } else {
        push_saves(c, saves);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606CE6E, entry + 0x0Eu, c->r[14]);
        c->r[13] = game::F_0606925C;
    }
    for (int i = first; i < (int)N; ++i) {
        c->r[6] = slots[i].slot;
        c->r[5] = slots[i].table;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], entry + 0x16u + 8u * (uint32_t)i);
    }
    pop_saves(c, saves);
    RTS(c);
}

// The action step of both kinds: the action-192 rule, then the kind's own reactions (54 for the
// second character only; 0 = none) or GAME.BIN's. `at_reaction` enters with both saves pushed and T =
// the reaction is 184.
struct action_set {
    uint32_t entry;
    const sh2_saves &saves;
    uint32_t on_54, on_184;
};
const action_set ACTION_A{0x0609FF68u, st032::SAVES_0609FF68, st032::F_0609DCBE, st032::F_0609D80A};
const action_set ACTION_B{0x060A15DCu, st032::SAVES_060A15DC, 0, st032::F_060A07A6};

void action_step(sh2_ctx *c, const action_set &k, bool at_reaction) {
    if (at_reaction) {
        c->r[4] = c->r[14];
        pop_saves(c, k.saves);
        GJUMP(c, c->t ? k.on_184 : game::F_06069540);
    }
    push_saves(c, k.saves);
    c->r[14] = c->r[4];
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] >= 96 && c->r[3] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, k.entry + 0x26u, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->t = c->r[0] == 184;
    c->r[4] = c->r[14];
    pop_saves(c, k.saves);
    GJUMP(c, (k.on_54 != 0 && c->r[0] == 54) ? k.on_54 : c->t ? k.on_184 : game::F_06069540);
}

// The re-run routine of both kinds: the input routines of the check bits 0x01, 0x04, 0x10, 0x02 and
// 0x08 in that order (0: the kind has none), the middle three ending the run when they start an action.
// `at_bits` enters with both saves pushed, R14 = the actor and R0 = the check byte.
struct rerun_set {
    uint32_t entry;
    const sh2_saves &saves;
    uint32_t fn[5];
};
const rerun_set RERUN_A{
    0x0609FE22u,
    st032::SAVES_0609FE22,
    {st032::F_0609F636, st032::F_0609FA26, st032::F_0609FD4C, st032::F_0609F7F6, st032::F_0609F9A0}};
const rerun_set RERUN_B{0x060A1510u,
                        st032::SAVES_060A1510,
                        {st032::F_060A0F82, st032::F_060A1360, 0, st032::F_060A1142, st032::F_060A12DA}};
constexpr uint32_t RERUN_BITS[5] = {0x01, 0x04, 0x10, 0x02, 0x08};
constexpr uint32_t RERUN_RETURNS[5] = {0x18, 0x26, 0x38, 0x4A, 0x5E};

void rerun(sh2_ctx *c, const rerun_set &k, bool at_bits) {
    if (at_bits) goto bits;
    push_saves(c, k.saves);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
bits:
    for (int i = 0; i < 5; ++i) {
        if (k.fn[i] == 0) continue;
        if (i != 0) c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if ((c->r[0] & RERUN_BITS[i]) == 0) continue;
        GCALL_ARGS(c, k.fn[i], k.entry + RERUN_RETURNS[i], c->r[14]);
        if (i != 0 && i != 4 && (c->r[0] & 0xFFu) != 0) goto leave;
    }
leave:
    pop_saves(c, k.saves);
    RTS(c);
}

// The motion step of both kinds: the kind's own modes from 26 on, the common step for the rest, then
// the re-run when its flag is 1. The second character's fixed return after its mode's routine is
// 0609FF04 (its entry 0609FF02 goes on from there).
constexpr uint32_t MODES_A[13] = {st032::F_0609DD70, st032::F_0609DF6C, st032::F_0609DFB8, st032::F_0609E0C4,
                                  st032::F_0609E25C, st032::F_0609E3CC, st032::F_0609E44E, st032::F_0609EA54,
                                  st032::F_0609ED58, st032::F_0609F058, st032::F_0609F356, game::F_0606943C,
                                  st032::F_0609DCEA};
constexpr uint32_t MODES_B[4] = {st032::F_060A096A, st032::F_060A0A78, st032::F_060A0B5C, st032::F_060A0C44};
struct motion_set {
    const sh2_saves &saves;
    const uint32_t *modes;
    uint32_t count;
    uint32_t rerun, ret_common, ret_mode, ret_rerun;
};
const motion_set MOTION_A{st032::SAVES_0609FE98, MODES_A,     13,         st032::F_0609FE22,
                          0x0609FEB0u,           0x0609FF04u, 0x0609FF12u};
const motion_set MOTION_B{st032::SAVES_060A157E, MODES_B,     4,          st032::F_060A1510,
                          0x060A1596u,           0x060A15BCu, 0x060A15CAu};

void motion_step(sh2_ctx *c, const motion_set &k, bool after_call) {
    if (after_call) {
        c->r[4] = c->r[14];
        goto rerun_flag;
    }
    push_saves(c, k.saves);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION) - 26u;
    if (c->r[0] >= k.count) {
        GCALL_ARGS(c, game::F_0606943C, k.ret_common, c->r[14]);
    } else {
        GCALL_ARGS(c, k.modes[c->r[0]], k.ret_mode, c->r[14]);
    }
rerun_flag:
    if ((int32_t)rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, k.rerun, k.ret_rerun, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, k.saves);
    RTS(c);
}

}  // namespace

// 0609F5B8: the button sequences, R4 = the actor.
SH2_ENTRY void st032_0609F5B8(sh2_ctx *c) {
    sequences(c, 0x0609F5B8u, st032::SAVES_0609F5B8, SLOTS_A, 0);
}
// 0609F5FC: the button sequences from slot 16 on (R13, R14 and the frame as the routine left them).
SH2_ENTRY void st032_0609F5FC(sh2_ctx *c) {
    sequences(c, 0x0609F5B8u, st032::SAVES_0609F5B8, SLOTS_A, FROM_SLOT_16);
}
// 0609FE22: the re-run routine, R4 = the actor.
SH2_ENTRY void st032_0609FE22(sh2_ctx *c) {
    rerun(c, RERUN_A, false);
}
// 0609FE98: the motion step, R4 = the actor.
SH2_ENTRY void st032_0609FE98(sh2_ctx *c) {
    motion_step(c, MOTION_A, false);
}
// 0609FF02: the motion step after its mode's routine: the re-run flag and the return (R14 = the actor).
SH2_ENTRY void st032_0609FF02(sh2_ctx *c) {
    motion_step(c, MOTION_A, true);
}
// 0609FF68: the action step, R4 = the actor.
SH2_ENTRY void st032_0609FF68(sh2_ctx *c) {
    action_step(c, ACTION_A, false);
}

// 060A0F34: the button sequences of the kind at 060A0742, R4 = the actor.
SH2_ENTRY void st032_060A0F34(sh2_ctx *c) {
    sequences(c, 0x060A0F34u, st032::SAVES_060A0F34, SLOTS_B, 0);
}
// 060A1510: its re-run routine, R4 = the actor.
SH2_ENTRY void st032_060A1510(sh2_ctx *c) {
    rerun(c, RERUN_B, false);
}
// 060A1522: the re-run routine at its bit tests (R14 = the actor, R0 = the check byte, saves pushed).
SH2_ENTRY void st032_060A1522(sh2_ctx *c) {
    rerun(c, RERUN_B, true);
}
// 060A157E: its motion step, R4 = the actor.
SH2_ENTRY void st032_060A157E(sh2_ctx *c) {
    motion_step(c, MOTION_B, false);
}
// 060A15DC: its action step, R4 = the actor.
SH2_ENTRY void st032_060A15DC(sh2_ctx *c) {
    action_step(c, ACTION_B, false);
}
// 060A1616: the action step at its reaction (R14 = the actor, saves pushed, T = the reaction is 184).
SH2_ENTRY void st032_060A1616(sh2_ctx *c) {
    action_step(c, ACTION_B, true);
}
