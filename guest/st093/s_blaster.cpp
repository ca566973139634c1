// The blaster fighter (parameter block 0609370C): its reaction step, its check dispatcher and its
// motion step, the three routines the stage's actor routine runs for it. Its set-up, the basic-move step
// and its motion mode 26 are other modules' plain code.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609D0A0, st013_0609AA4C)  // the set-up: the parameter block and a scale of 1.0
SH2_SAME(0x0609D3A8, st081_0609CAAC)  // motion mode 26, the hop attacks
SH2_SAME(0x0609DC72, st021_0609D522)  // the basic-move step

namespace {

constexpr uint32_t PAD_NEW = 420;

}  // namespace

// 0609E268: the reaction step of actor R4: action 192 for a press of button 0x0004 in actions 96 to 98
// while the X acceleration is negative, then the kind's own reaction 184 or the common dispatch, by a
// jump (they return to this step's caller).
SH2_ENTRY void st093_0609E268(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E1A4);
    c->r[14] = c->r[4];
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + PAD_NEW) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x0609E290u, c->r[14]);
    c->r[4] = c->r[14];
    const uint32_t next = rd8(c->r[14] + act::REACTION) == 184 ? st093::F_0609D162 : game::F_06069540;
    pop_saves(c, st093::SAVES_0609E1A4);
    GJUMP(c, next);
}

// 0609E1A4: the check dispatcher of actor R4: with no reaction pending, by the check flags (each read
// again): bit 0 the basic-move step, bit 2 the special-move check, bit 1 the dash and attack check, bit
// 3 the second check; a check that started an action (R0's low byte) ends the pass.
SH2_ENTRY void st093_0609E1A4(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E1A4);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st093::F_0609DC72, 0x0609E1BAu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st093::F_0609E042, 0x0609E1C8u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st093::F_0609DE22, 0x0609E1DAu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st093::F_0609DF98, 0x0609E1ECu, c->r[14]);
done:
    pop_saves(c, st093::SAVES_0609E1A4);
    RTS(c);
}

// 0609E1FE: the motion step of actor R4: its own modes 26 to 29, the shared step otherwise; then the
// checks once more when the re-run flag is 1.
SH2_ENTRY void st093_0609E1FE(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E1A4);
    c->r[14] = c->r[4];
    uint32_t mode = 0;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: mode = st093::F_0609D3A8; break;
    case 27: mode = st093::F_0609D4C0; break;
    case 28: mode = st093::F_0609D524; break;
    case 29: mode = st093::F_0609D7AC; break;
    default: mode = game::F_0606943C; break;
    }
    GCALL_ARGS(c, mode, 0x0609E236u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st093::F_0609E1A4, 0x0609E248u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st093::SAVES_0609E1A4);
    RTS(c);
}
