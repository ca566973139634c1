// ST032.BIN's third kind's per-frame routines, written once against ST032.BIN's addresses for the stages
// that hold the kind at a shift (ST152.BIN's character A 0x886C lower, ST151.BIN's character 2 0x7264
// lower): the action selection (while no reaction is pending, now and then one of three idle actions
// during a walk or a dash, else the check routines its check flags select) and the per-frame motion
// routine (its own modes 26 to 29, GAME.BIN's step for the rest, then the selection again when asked).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// The per-frame motion routine from its re-run test on: R14 = the actor, the frame pushed.
void motion_tail(sh2_ctx *c, const sh2_reloc *m) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st032::F_060A2520), img(m, 0x060A2638u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_060A25EC);
    RTS(c);
}

}  // namespace

SH2_BODY(stg_060A2520, st032::F_060A2520)
void stg_060A2520(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st032::SAVES_060A2520);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, img(m, 0x060A254Au));
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3, img(m, 0x060A2554u), img(m, 0x060A255Cu));
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            if (c->r[13] == 0) {
                GCALL(c, img(m, st032::F_060A1DF6), img(m, 0x060A256Au));
            } else if (c->r[13] == 1) {
                GCALL(c, img(m, st032::F_060A1E28), img(m, 0x060A2576u));
            } else if (c->r[13] == 2) {
                pop_saves(c, st032::SAVES_060A2520);
                GJUMP(c, img(m, st032::F_060A1E54));
            }
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u)
        GCALL_ARGS(c, img(m, st032::F_060A2130), img(m, 0x060A2596u), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, st032::F_060A24BA), img(m, 0x060A25A6u), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, img(m, st032::F_060A22BC), img(m, 0x060A25BCu), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u)
        GCALL_ARGS(c, img(m, st032::F_060A2448), img(m, 0x060A25D2u), c->r[14]);
leave:
    pop_saves(c, st032::SAVES_060A2520);
    RTS(c);
}

// 060A25EC (canonical): the per-frame motion routine, R4 = the actor: the mode's routine (its own 26 to 29,
// else GAME.BIN's motion step), then the action selection again when the re-run flag is 1.
SH2_BODY(stg_060A25EC, st032::F_060A25EC)
void stg_060A25EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st032::SAVES_060A25EC);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, img(m, st032::F_060A1FC4), img(m, 0x060A260Cu), c->r[14]); break;
    case 27: GCALL_ARGS(c, img(m, st032::F_060A2038), img(m, 0x060A261Au), c->r[14]); break;
    case 28: GCALL_ARGS(c, img(m, st032::F_060A206E), img(m, 0x060A2622u), c->r[14]); break;
    case 29: GCALL_ARGS(c, img(m, st032::F_060A20D0), img(m, 0x060A262Au), c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, img(m, 0x060A2632u), c->r[14]); break;
    }
    motion_tail(c, m);
}
