// The second character's routines for the stage's actor routine: its button sequences, its action
// step (the action-192 rule, then the pending reaction), its re-run routine (the input routines its
// check byte selects) and its motion step (its own modes 26 to 38, the common step for the rest).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// The character's own recogniser slots and their command tables, in step order; a call's return
// point follows from its place (slot 15's returns to 0609F5FE).
struct slot_table {
    uint32_t slot, table;
};
constexpr slot_table OWN_SLOTS[] = {
    {8, 0x06092C50u},  {10, 0x06092CECu}, {11, 0x06092CFEu}, {12, 0x06092D52u}, {13, 0x06092D82u},
    {14, 0x06092E96u}, {15, 0x06092EAEu}, {16, 0x06092F4Au}, {17, 0x06092F68u}, {18, 0x06092FC2u},
    {19, 0x06092FE0u}, {20, 0x06092D3Au}, {21, 0x06092D2Eu}};
constexpr int FROM_SLOT_16 = 7;

// R14 = the actor, R13 = the slot stepper.
void sequences(sh2_ctx *c, bool from_16) {
    int first = 0;
    if (from_16) {
        c->r[4] = c->r[14];
        first = FROM_SLOT_16;
    } else {
        push_saves(c, st032::SAVES_0609F5B8);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606CE6E, 0x0609F5C6u, c->r[14]);
        c->r[13] = game::F_0606925C;
    }
    for (int i = first; i < (int)(sizeof OWN_SLOTS / sizeof OWN_SLOTS[0]); ++i) {
        c->r[6] = OWN_SLOTS[i].slot;
        c->r[5] = OWN_SLOTS[i].table;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], 0x0609F5FEu + 8u * (uint32_t)(i - 6));
    }
    pop_saves(c, st032::SAVES_0609F5B8);
    RTS(c);
}

void action_step(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609FF68);
    c->r[14] = c->r[4];
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] >= 96 && c->r[3] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x0609FF8Eu, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_0609FF68);
    GJUMP(c, c->r[0] == 54 ? st032::F_0609DCBE : c->r[0] == 184 ? st032::F_0609D80A : game::F_06069540);
}

void rerun(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609FE22);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st032::F_0609F636, 0x0609FE3Au, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st032::F_0609FA26, 0x0609FE48u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        GCALL_ARGS(c, st032::F_0609FD4C, 0x0609FE5Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st032::F_0609F7F6, 0x0609FE6Cu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st032::F_0609F9A0, 0x0609FE80u, c->r[14]);
leave:
    pop_saves(c, st032::SAVES_0609FE22);
    RTS(c);
}

// The routines of motion modes 26 to 38.
constexpr uint32_t MODES[13] = {st032::F_0609DD70, st032::F_0609DF6C, st032::F_0609DFB8, st032::F_0609E0C4,
                                st032::F_0609E25C, st032::F_0609E3CC, st032::F_0609E44E, st032::F_0609EA54,
                                st032::F_0609ED58, st032::F_0609F058, st032::F_0609F356, game::F_0606943C,
                                st032::F_0609DCEA};

void motion_step(sh2_ctx *c, bool after_call) {
    if (after_call) {
        c->r[4] = c->r[14];
        goto rerun_flag;
    }
    push_saves(c, st032::SAVES_0609FE98);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION) - 26u;
    if (c->r[0] >= 13) {
        GCALL_ARGS(c, game::F_0606943C, 0x0609FEB0u, c->r[14]);
    } else {
        GCALL_ARGS(c, MODES[c->r[0]], 0x0609FF04u, c->r[14]);
    }
rerun_flag:
    if ((int32_t)rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st032::F_0609FE22, 0x0609FF12u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_0609FE98);
    RTS(c);
}

}  // namespace

// 0609F5B8: the button sequences, R4 = the actor.
SH2_ENTRY void st032_0609F5B8(sh2_ctx *c) {
    sequences(c, false);
}
// 0609F5FC: the button sequences from slot 16 on (R13, R14 and the frame as the routine left them).
SH2_ENTRY void st032_0609F5FC(sh2_ctx *c) {
    sequences(c, true);
}
// 0609FE22: the re-run routine, R4 = the actor.
SH2_ENTRY void st032_0609FE22(sh2_ctx *c) {
    rerun(c);
}
// 0609FE98: the motion step, R4 = the actor.
SH2_ENTRY void st032_0609FE98(sh2_ctx *c) {
    motion_step(c, false);
}
// 0609FF02: the motion step after its mode's routine: the re-run flag and the return (R14 = the actor).
SH2_ENTRY void st032_0609FF02(sh2_ctx *c) {
    motion_step(c, true);
}
// 0609FF68: the action step, R4 = the actor.
SH2_ENTRY void st032_0609FF68(sh2_ctx *c) {
    action_step(c);
}
