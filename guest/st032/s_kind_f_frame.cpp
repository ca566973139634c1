// The sixth kind's routines for the stage's actor routine: its button sequences, its re-run routine
// (the input routines its check byte selects) and its motion step (its arc in mode 26, the common
// step for the rest).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A52FC, st031_0609C68C)

namespace {

void sequences(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A4F66);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A4F70u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x060A4F7Au, c->r[14], game::ST061_A_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_A_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st032::SAVES_060A4F66);
    GJUMP(c, game::F_0606925C);
}

void rerun(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A4EDE);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st032::F_060A4F88, 0x060A4EF6u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st032::F_060A5078, 0x060A4F04u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st032::F_060A515E, 0x060A4F18u, c->r[14]);
leave:
    pop_saves(c, st032::SAVES_060A4EDE);
    RTS(c);
}

void motion_step(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A4F2C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::MOTION) == 26) {
        GCALL_ARGS(c, st032::F_060A52FC, 0x060A4F3Eu, c->r[14]);
    } else {
        GCALL_ARGS(c, game::F_0606943C, 0x060A4F46u, c->r[14]);
    }
    if ((int32_t)rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st032::F_060A4EDE, 0x060A4F54u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_060A4F2C);
    RTS(c);
}

}  // namespace

// 060A4EDE: the re-run routine, R4 = the actor.
SH2_ENTRY void st032_060A4EDE(sh2_ctx *c) {
    rerun(c);
}
// 060A4F2C: the motion step, R4 = the actor.
SH2_ENTRY void st032_060A4F2C(sh2_ctx *c) {
    motion_step(c);
}
// 060A4F66: the button sequences, R4 = the actor.
SH2_ENTRY void st032_060A4F66(sh2_ctx *c) {
    sequences(c);
}
