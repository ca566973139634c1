// The third kind's re-run routine (one of three actions drawn now and then while walking, else the input
// routines its check byte selects) and its motion step (its own modes 26 to 29, the common step for the
// rest). Its button sequences and action step are held bodies (guest/common/stage_held_kind_c_steps.cpp).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// The re-run routine's attack and airborne inputs (R14 = the actor, the frame pushed).
void rerun_attack(sh2_ctx *c) {
    GCALL_ARGS(c, st032::F_060A22BC, 0x060A25BCu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0 && (rd8(c->r[14] + act::CHECKS) & 0x08u))
        GCALL_ARGS(c, st032::F_060A2448, 0x060A25CEu, c->r[14]);
    pop_saves(c, st032::SAVES_060A2520);
    RTS(c);
}

void rerun(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A2520);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x060A254Au);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3, 0x060A2554u, 0x060A255Cu);
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            if (c->r[13] == 0) {
                GCALL(c, st032::F_060A1DF6, 0x060A256Au);
            } else if (c->r[13] == 1) {
                GCALL(c, st032::F_060A1E28, 0x060A2576u);
            } else if (c->r[13] == 2) {
                pop_saves(c, st032::SAVES_060A2520);
                GJUMP(c, st032::F_060A1E54);
            }
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st032::F_060A2130, 0x060A2596u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st032::F_060A24BA, 0x060A25A6u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) return rerun_attack(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st032::F_060A2448, 0x060A25DEu, c->r[14]);
leave:
    pop_saves(c, st032::SAVES_060A2520);
    RTS(c);
}

}  // namespace

// 060A2520: the re-run routine, R4 = the actor.
SH2_ENTRY void st032_060A2520(sh2_ctx *c) {
    rerun(c);
}
// 060A25B6: the re-run routine's attack and airborne inputs (R14 = the actor, the frame pushed).
SH2_ENTRY void st032_060A25B6(sh2_ctx *c) {
    rerun_attack(c);
}
// 060A25EC: the motion step, R4 = the actor; then the re-run routine once more when it was asked for.
SH2_ENTRY void st032_060A25EC(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A25EC);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st032::F_060A1FC4, 0x060A2604u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st032::F_060A2038, 0x060A260Cu, c->r[14]); break;
    case 28: GCALL_ARGS(c, st032::F_060A206E, 0x060A2614u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st032::F_060A20D0, 0x060A261Cu, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x060A2624u, c->r[14]); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st032::F_060A2520, 0x060A2634u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_060A25EC);
    RTS(c);
}
