// The burst kind (row 13 of the kind tables): its reaction step, command recognisers, input
// dispatcher and motion step over its own motion modes 16 and 26 to 33.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

// 0609C242: the reaction step: GAME.BIN's switch on the pending reaction (R0 = its byte), through
// 0609C24C, the plain jump to it.
SH2_SAME(0x0609C242, st021_0609E954)
SH2_SAME(0x0609C24C, st031_0609C52A)

namespace {
const sh2_saves &S = st042::SAVES_0609BD84;
}  // namespace

// 0609BD84: the command recognisers: GAME.BIN's standard slots, then the kind's slots 8 and 9.
SH2_ENTRY void st042_0609BD84(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609BD8Eu);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BD98u, c->r[14], game::SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 0609C130: the input dispatcher: nothing while a reaction is pending; else the movement input, the
// special commands and the attack input as the check flags select, the last two ending it when they
// took the input.
SH2_ENTRY void st042_0609C130(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609BDA6, 0x0609C146u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609C086, 0x0609C156u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609BEFA, 0x0609C170u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609C188: the motion step: the kind's modes 16 and 26 to 33, GAME.BIN's motion step for the others;
// then the dispatcher once more when the re-run flag is 1.
SH2_ENTRY void st042_0609C188(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C, ret = 0x0609C220u;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 16: to = st042::F_0609AD04, ret = 0x0609C1C6u; break;
    case 26: to = st042::F_0609A9AC, ret = 0x0609C1D2u; break;
    case 27: to = st042::F_0609AB42, ret = 0x0609C1DEu; break;
    case 28: to = st042::F_0609AF92, ret = 0x0609C1EAu; break;
    case 29: to = st042::F_0609B226, ret = 0x0609C1F0u; break;
    case 30: to = st042::F_0609B4FC, ret = 0x0609C1F6u; break;
    case 31: to = st042::F_0609B81C, ret = 0x0609C1FCu; break;
    case 32: to = st042::F_0609B9A2, ret = 0x0609C208u; break;
    case 33: to = st042::F_0609BBEC, ret = 0x0609C214u; break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609C130, 0x0609C232u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
