// The charge-attack kind's check runner and motion step. The runner runs the input steps its check
// flags select (bit 0 the movement step, bit 2 the sequence commands, bit 1 the button commands; a
// command taken ends it), none while a reaction is pending; the motion step runs the routine of the
// actor's motion mode (the kind's own modes 16 and 26 to 33, GAME.BIN's motion step for the others) and,
// when the re-run byte asks for it, the runner once more.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The kind's reaction step, the code of another stage's: R0 = the pending reaction, GAME.BIN's switch.
SH2_SAME(0x060A76AE, st021_0609E954)

// 060A759C: the check runner, R4 = the actor. R0 = the last value loaded: the reaction byte, a
// stopping step's result or the check flags.
SH2_ENTRY void st103_060A759C(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A759C);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto leave;
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A7212, 0x060A75B6u);
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A74F2, 0x060A75C2u);
        c->r[0] = sx8(c->r[0]);
        if (c->r[0] != 0) goto leave;
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) c->r[4] = c->r[14];
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A7366, 0x060A75DEu);
        c->r[0] = sx8(c->r[0]);
        if (c->r[0] != 0) goto leave;
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) c->r[4] = c->r[14];
leave:
    pop_saves(c, st103::SAVES_060A759C);
    RTS(c);
}

namespace {

enum entry_point : uint32_t {
    // 060A75F4: the motion step, R4 = the actor.
    E_START = 0x060A75F4u,
    // 060A7644: the mode-28 case (R14 = the actor, the frame pushed): its routine, then the re-run check.
    E_MODE_28 = 0x060A7644u,
    // 060A767A: the mode-31 call's delay slot (R4 = R14) without the call, then the re-run check.
    E_MODE_31_SLOT = 0x060A767Au,
};

}  // namespace

SH2_INNER(st103_motion_step, 0x060A75F4u, 0x060A7644u, 0x060A767Au)
void st103_motion_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_MODE_28: goto mode_28;
    case E_MODE_31_SLOT: c->r[4] = c->r[14]; goto rerun;
    }
    push_saves(c, st103::SAVES_060A759C);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 16:
        c->r[3] = st103::F_060A6170;
        GCALL(c, c->r[3], 0x060A762Eu);
        break;
    case 26:
        c->r[3] = st103::F_060A5E18;
        GCALL(c, c->r[3], 0x060A7638u);
        break;
    case 27:
        c->r[3] = st103::F_060A5FAE;
        GCALL(c, c->r[3], 0x060A7642u);
        break;
    case 28:
    mode_28:
        c->r[3] = st103::F_060A63FE;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060A764Cu);
        break;
    case 29: GCALL(c, st103::F_060A6692, 0x060A7654u); break;
    case 30: GCALL(c, st103::F_060A6968, 0x060A7674u); break;
    case 31: GCALL(c, st103::F_060A6C88, 0x060A767Cu); break;
    case 32: GCALL(c, st103::F_060A6E0E, 0x060A7684u); break;
    case 33: GCALL(c, st103::F_060A7058, 0x060A768Cu); break;
    default:
        c->r[3] = game::F_0606943C;
        GCALL(c, c->r[3], 0x060A7696u);
        break;
    }
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A759C, 0x060A76A2u);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    pop_saves(c, st103::SAVES_060A759C);
    RTS(c);
}
