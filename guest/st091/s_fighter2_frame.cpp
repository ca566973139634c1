// The second fighter kind's check step (one of three actions drawn now and then while walking, else the
// input steps its check flags select) and motion step (its own modes 26 to 29, the common step for the
// rest, then the check step again when asked). Its command recognisers and reaction step are ST032.BIN's
// third kind's, held 0x63C8 lower (guest/common/stage_held_kind_c_steps.cpp).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C138, m_0krnl_06016810)  // R0 = 0 and return; no routine reaches it

namespace {

// The motion step from its re-run test on: R14 = the actor, the frame pushed.
void motion_tail(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st091::F_0609C158, 0x0609C270u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st091::SAVES_0609C224);
    RTS(c);
}

// Motion mode 27's case: its routine, then the tail.
void motion_27(sh2_ctx *c) {
    GCALL_ARGS(c, st091::F_0609BC70, 0x0609C252u, c->r[14]);
    motion_tail(c);
}

void motion(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609C224);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st091::F_0609BBFC, 0x0609C244u, c->r[14]); break;
    case 27: return motion_27(c);
    case 28: GCALL_ARGS(c, st091::F_0609BCA6, 0x0609C25Au, c->r[14]); break;
    case 29: GCALL_ARGS(c, st091::F_0609BD08, 0x0609C262u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609C26Au, c->r[14]); break;
    }
    motion_tail(c);
}

}  // namespace

// 0609C158: the check step, R4 = the actor.
// The check step, R4 = the actor; R0 = what the last input step or starter left.
SH2_ENTRY void st091_0609C158(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609C158);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x0609C182u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3, 0x0609C18Cu, 0x0609C194u);
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            if (c->r[13] == 0) {
                GCALL(c, st091::F_0609BA2E, 0x0609C1A2u);
            } else if (c->r[13] == 1) {
                GCALL(c, st091::F_0609BA60, 0x0609C1AEu);
            } else if (c->r[13] == 2) {
                pop_saves(c, st091::SAVES_0609C158);
                GJUMP(c, st091::F_0609BA8C);
            }
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st091::F_0609BD68, 0x0609C1CEu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st091::F_0609C0F2, 0x0609C1DEu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st091::F_0609BEF4, 0x0609C1F4u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st091::F_0609C080, 0x0609C20Au, c->r[14]);
leave:
    pop_saves(c, st091::SAVES_0609C158);
    RTS(c);
}
// 0609C224: the motion step, R4 = the actor.
SH2_ENTRY void st091_0609C224(sh2_ctx *c) {
    motion(c);
}
// 0609C24C: the motion step's mode-27 case and its tail (R14 = the actor, the frame pushed).
SH2_ENTRY void st091_0609C24C(sh2_ctx *c) {
    motion_27(c);
}
