// The command recognisers of ST092.BIN's kind A, written once against ST092.BIN's addresses for the
// stages that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): GAME.BIN's standard slots,
// then the kind's slots 8 and 10 to 15 through GAME.BIN's recogniser kept in R13.
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's slots after GAME.BIN's standard ones: slot, command table (GAME.BIN data).
struct slot {
    uint32_t n, table;
};
constexpr slot SLOTS[] = {{8, 0x06092C50u},  {10, 0x06092CECu}, {11, 0x06092CFEu}, {12, 0x06092D52u},
                          {13, 0x06092D82u}, {14, 0x06092E96u}, {15, 0x06092EAEu}};

}  // namespace

// 0609B2BC: the recognisers of actor R4 (R14, R13 and PR pushed; R14 = the actor, R13 = GAME.BIN's
// recogniser for every call after the standard slots).
SH2_BODY(stg_0609B2BC, st092::F_0609B2BC)
void stg_0609B2BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st092::SAVES_0609B2BC);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, img(m, 0x0609B2C8u));
    for (unsigned k = 0; k < 7; ++k)
        GCALL_ARGS(c, c->r[13], img(m, 0x0609B2D4u) + 8 * k, c->r[14], SLOTS[k].table, SLOTS[k].n);
    pop_saves(c, st092::SAVES_0609B2BC);
    RTS(c);
}
