// The special fighter's air-attack check, written once against ST051.BIN's addresses for ST05VS.BIN's
// kind B, which holds it 0x28FA higher: the guard bit of the held word starts action 60; else a newly
// pressed 0x01 is action 178 and 0x04 action 177 with 0x20 held, 176 without.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// R0 = r0, the local word dropped, PR popped, return.
void air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st051::SAVES_0609CA6A);
    RTS(c);
}

}  // namespace

// 0609CA6A (canonical): R4 = the fighter; the held word kept in the local word. 0609CA98 runs the
// button tests with the frame in place, R4 the fighter, R0 the held word, R5 the pressed word, R6 = 0x04
// and R7 = R5 & 0x01. R0 = 1 when an action was started, else 0.
SH2_BODY(stg_0609CA6A, st051::F_0609CA6A, st051::F_0609CA98)
void stg_0609CA6A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609CA98) goto buttons;
    push_saves(c, st051::SAVES_0609CA6A);
    c->r[15] -= 4;
    c->r[0] = rd16(c->r[4] + act::HELD);
    wr16(c->r[15], c->r[0]);
    if (c->r[0] & 0x02u) {
        GCALL(c, game::F_0606AED8, img(m, 0x0609CA80u));
        return air_leave(c, 1);
    }
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 0x04;
    c->r[7] = c->r[5] & 0x01u;
    c->r[0] = rd16(c->r[15]);
buttons:
    if (c->r[7] != 0) {
        GCALL(c, game::F_0606B100, img(m, 0x0609CAACu));
    } else if ((c->r[5] & c->r[6]) == 0) {
        return air_leave(c, 0);
    } else if (c->r[0] & 0x20u) {
        GCALL(c, game::F_0606B0DE, img(m, 0x0609CAC0u));
    } else {
        GCALL(c, game::F_0606B0BC, img(m, 0x0609CAD2u));
    }
    air_leave(c, 1);
}
