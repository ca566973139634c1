// The four-mode kind's per-frame routines: the reaction step (action 192 on a new button 0x04 in the
// actions 96 to 98 while slowing, then the pending reaction: 184 its own, the others GAME.BIN's), the
// command recognisers (GAME.BIN's standard ones, then the kind's slots 8 and 9), the check runner (a rare
// idle action while walking or running, then the choosers its check flags select) and the motion step
// (the kind's modes 26 to 29, GAME.BIN's motion step for the others, then the asked-for second run of the
// runner).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

// The kind's motion modes 26 to 29, the code of other stages' kinds.
SH2_SAME(0x060A7CC8, st011_0609AF40)  // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x060A7D06, st021_0609F184)  // mode 27: X moves on animation frame 1 only
SH2_SAME(0x060A7D70, st021_0609F1BA)  // mode 28: the braked low slide
SH2_SAME(0x060A7DD2, st011_0609B04C)  // mode 29: X moves on the animation frames 1 and 2

namespace {
const sh2_saves &S = st103::SAVES_060A7E10;
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
}  // namespace

// 060A7E10: the command recognisers, R4 = the actor; slot 9's by a tail jump after the pops.
SH2_ENTRY void st103_060A7E10(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A7E1Au);
    GCALL_ARGS(c, game::F_0606925C, 0x060A7E24u, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 060A8208: the check runner, R4 = the actor: nothing while a reaction is pending; walking or running
// outside an event, action 32 on one draw in 2048; else the choosers by the check flags (bits 0, 2, 1,
// 3), a taken command of bits 2 and 1 ending it.
SH2_ENTRY void st103_060A8208(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) return leave(c);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x060A8236u);
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st103::F_060A7B46);
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A7E32, 0x060A8278u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A81BE, 0x060A8284u);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A7FC8, 0x060A829Cu);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A814C, 0x060A82AEu);
    }
    leave(c);
}

// 060A82B8: the motion step, R4 = the actor.
SH2_ENTRY void st103_060A82B8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st103::F_060A7CC8, 0x060A82DCu); break;
    case 27: GCALL(c, st103::F_060A7D06, 0x060A82E4u); break;
    case 28: GCALL(c, st103::F_060A7D70, 0x060A82ECu); break;
    case 29: GCALL(c, st103::F_060A7DD2, 0x060A82F4u); break;
    default: GCALL(c, game::F_0606943C, 0x060A82FEu); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A8208, 0x060A830Au);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 060A8320: the reaction step, R4 = the actor; ends in the pending reaction's handler by a tail jump.
SH2_ENTRY void st103_060A8320(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x060A8350u);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, st103::F_060A7B78);
    GJUMP(c, game::F_06069540);
}
