// The beam kind (row 28 of the kind tables): its four action starters and its per-frame hooks (the
// reaction step, the command recognisers, the input step and the motion step).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

// 0609DBA6: reaction step: the stun pair held at 9999, the escape from actions 96 to 98 (action 192
// on button 0x04 while the X acceleration is negative), then reaction 184 of the kind's own or
// GAME.BIN's reaction dispatcher.
SH2_ENTRY void st042_0609DBA6(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    const uint32_t action = rd8(a + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609DBDAu);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st042::SAVES_STARTER);
    if (c->r[0] == 184) GJUMP(c, st042::F_0609C66A);
    GJUMP(c, game::F_06069540);
}

// 0609D6EC: command recognisers: the standard slots, then slots 16 and 17 from GAME.BIN's tables.
SH2_ENTRY void st042_0609D6EC(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609D6F6u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D700u, c->r[14], st042::BEAM_SLOT16, 16u);
    c->r[4] = c->r[14];
    c->r[5] = st042::BEAM_SLOT17;
    c->r[6] = 17;
    pop_saves(c, st042::SAVES_STARTER);
    GJUMP(c, game::F_0606925C);
}

namespace {

enum input_from : int { IN_TOP, IN_BODY, IN_AFTER_COMMAND };

// The input step: nothing while a reaction is pending (R0 = the reaction); else the movement,
// command, attack and second attack inputs the check flags select, the first of the last three that
// takes the input ending the step with its R0. The frame {R14, PR} is pushed from IN_BODY on.
void input(sh2_ctx *c, input_from e) {
    if (e == IN_AFTER_COMMAND) goto after_command;
    if (e == IN_TOP) push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609D70E, 0x0609DAE2u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609DA72, 0x0609DAF0u);
    after_command:
        c->r[4] = c->r[14];
        if (c->r[0] != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609D8AA, 0x0609DB08u);
        if (c->r[0] != 0) goto done;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609D9C6, 0x0609DB1Cu);
    }
done:
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

}  // namespace

// 0609DACC: input step, R4 = the actor; R0 = the pending reaction or the result of the input that
// took the frame.
SH2_ENTRY void st042_0609DACC(sh2_ctx *c) {
    input(c, IN_TOP);
}
// 0609DAD0: the input step's body, its frame pushed.
SH2_ENTRY void st042_0609DAD0(sh2_ctx *c) {
    input(c, IN_BODY);
}
// 0609DAF0: the input step after the command input: R0 = its result, R14 = the actor.
SH2_ENTRY void st042_0609DAF0(sh2_ctx *c) {
    input(c, IN_AFTER_COMMAND);
}

// 0609DB44: motion step: the kind's modes 17 and 26 to 28, GAME.BIN's common step for the others;
// then the input step again when the re-run flag is 1.
SH2_ENTRY void st042_0609DB44(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[3] = c->r[0] == 17   ? st042::F_0609C734
              : c->r[0] == 26 ? st042::F_0609CA50
              : c->r[0] == 27 ? st042::F_0609CFDE
              : c->r[0] == 28 ? st042::F_0609D0E8
                              : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609DB7Cu);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609DACC, 0x0609DB8Au);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}
