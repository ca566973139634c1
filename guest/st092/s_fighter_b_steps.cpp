// Fighter B's per-frame steps: the command recognisers (GAME.BIN's standard slots, then the fighter's
// thirteen), the move selection by the input-group flags and the motion dispatch by the motion mode.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

// The fighter's slots after GAME.BIN's standard ones, in the order they are stepped: slot, command table
// (GAME.BIN data).
struct slot {
    uint32_t n, table;
};
constexpr slot SLOTS[] = {{8, 0x06092CBCu},  {9, 0x06092CD4u},  {10, 0x06092EC6u}, {11, 0x06092ED8u},
                          {12, 0x06092E1Eu}, {13, 0x06092E42u}, {14, 0x06092E66u}, {15, 0x06092E7Eu},
                          {16, 0x06092BA8u}, {17, 0x06092BC0u}, {18, 0x06092CECu}, {20, 0x06092F4Au},
                          {21, 0x06092F68u}};

}  // namespace

// 0609D38E: the recognisers of actor R4 (R14, R13 and PR pushed; R14 = the actor).
SH2_ENTRY void st092_0609D38E(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609D38E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609D39Au);
    for (uint32_t k = 0; k < 13; ++k)
        GCALL_ARGS(c, game::F_0606925C, 0x0609D3A2u + 8 * k, c->r[14], SLOTS[k].table, SLOTS[k].n);
    pop_saves(c, st092::SAVES_0609D38E);
    RTS(c);
}

// 0609DAF8: the move selection of actor R4 (R14 and PR pushed, R14 = the actor): nothing with a reaction
// pending; the group flags re-read before each test. The basic moves never end it; the command moves
// and the standard commands end it when they return R0's low byte set. Bit 0x10 only reloads R4.
SH2_ENTRY void st092_0609DAF8(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609DAF8);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto exit;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st092::F_0609D40C, 0x0609DB10u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st092::F_0609D802, 0x0609DB20u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st092::F_0609D5D2, 0x0609DB40u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st092::F_0609D77C, 0x0609DB58u, c->r[14]);
exit:
    pop_saves(c, st092::SAVES_0609DAF8);
    RTS(c);
}

// 0609DB68: the motion dispatch of actor R4 (R14 and PR pushed, R14 = the actor): the fighter's modes 26
// to 33, GAME.BIN's common step otherwise, then the move selection again when the re-run byte is 1.
SH2_ENTRY void st092_0609DB68(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609DAF8);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: to = st092::F_0609C288; break;
    case 27: to = st092::F_0609C2F4; break;
    case 28: to = st092::F_0609C404; break;
    case 29: to = st092::F_0609C59A; break;
    case 30: to = st092::F_0609C5D2; break;
    case 31: to = st092::F_0609C624; break;
    case 32: to = st092::F_0609C6FC; break;
    case 33: to = st092::F_0609CDBA; break;
    default: break;
    }
    GCALL_ARGS(c, to, 0x0609DBF0u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st092::F_0609DAF8, 0x0609DC04u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st092::SAVES_0609DAF8);
    RTS(c);
}
