// The own kind's per-frame steps, R4 = the actor: the reaction step (the crouch-guard counter, the
// landing reaction, else GAME.BIN's reaction), the command recognisers (GAME.BIN's standard slots and
// seven of the kind's own), the check routine (the movement, special, command-move and attack requests
// by the check flags) and the motion routine by the motion mode, with the checks run again when asked.
// R14 and PR pushed (the recognisers R13 too); R14 = the actor. The return points of the calls are
// chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's own recogniser slots and their command tables in GAME.BIN's data.
constexpr uint32_t SLOTS[][2] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11}, {0x06092D52u, 12},
                                 {0x06092D82u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15}};
constexpr uint32_t RERUN = 274;  // actor: u8 1 = the checks once more after the motion step

void steps_done(sh2_ctx *c) {
    pop_saves(c, st201::SAVES_0609AFDC);
    RTS(c);
}

// 0609B0E4: the landing reaction (action 184 on the floor) by a tail jump with the frame popped.
void landing(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st201::SAVES_0609AFDC);
    GJUMP(c, st201::F_06099F9A);
}

// 0609B03E: R0 = 263: the motion mode's routine, then the checks again when asked.
void motion(sh2_ctx *c) {
    c->r[0] = rd8(c->r[14] + c->r[0]);
    switch (c->r[0]) {
    case 26: c->r[3] = st201::F_0609A1E0; break;
    case 27: c->r[3] = st201::F_0609A2F8; break;
    case 28: c->r[3] = st201::F_0609A35C; break;
    case 29: c->r[3] = st201::F_0609A5E4; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    GCALL_ARGS(c, c->r[3], 0x0609B06Au, c->r[14]);
    if (rd8(c->r[14] + RERUN) == 1) {
        GCALL_ARGS(c, st201::F_0609AFDC, 0x0609B078u, c->r[14]);
        wr8(c->r[14] + RERUN, 0);
    }
    steps_done(c);
}

}  // namespace

// 0609B0A0: the reaction step.
SH2_ENTRY void st201_0609B0A0(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AFDC);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 4) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x0609B0C4u, c->r[14]);
    if (rd8(c->r[14] + act::REACTION) == 184) return landing(c);
    c->r[4] = c->r[14];
    pop_saves(c, st201::SAVES_0609AFDC);
    GJUMP(c, game::F_06069540);
}

SH2_ENTRY void st201_0609B0E4(sh2_ctx *c) {
    landing(c);
}

// 0609AA5C: the command recognisers.
SH2_ENTRY void st201_0609AA5C(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AA5C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609AA68u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (unsigned n = 0; n < 7; ++n)
        GCALL_ARGS(c, c->r[13], 0x0609AA74u + 8 * n, c->r[14], SLOTS[n][0], SLOTS[n][1]);
    pop_saves(c, st201::SAVES_0609AA5C);
    RTS(c);
}

// 0609AFDC: the check routine: nothing while a reaction is pending; a special or command move that
// starts ends the checks.
SH2_ENTRY void st201_0609AFDC(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AFDC);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return steps_done(c);
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st201::F_0609AAAA, 0x0609AFF2u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4) {
        GCALL_ARGS(c, st201::F_0609AE7A, 0x0609B002u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return steps_done(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        GCALL_ARGS(c, st201::F_0609AC5A, 0x0609B01Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return steps_done(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 8) GCALL_ARGS(c, st201::F_0609ADD0, 0x0609B028u, c->r[14]);
    steps_done(c);
}

// 0609B036: the motion routine; 0609B03E: past its frame, R0 = 263.
SH2_INNER(st201_motion, 0x0609B036u, 0x0609B03Eu)
void st201_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B03Eu) return motion(c);
    push_saves(c, st201::SAVES_0609AFDC);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    motion(c);
}
