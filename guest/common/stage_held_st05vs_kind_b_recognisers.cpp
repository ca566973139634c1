// ST05VS.BIN's kind B's recogniser update, written once against ST05VS.BIN's addresses for the stages
// that hold it (ST05VS.BIN in place, ST092.BIN's fighter D 0x1E10 higher): GAME.BIN's standard
// recognisers, then the kind's own slots 8, 14 and 15 through the recogniser held in R13.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES{14, 13, SH2_PR};
// The command tables of GAME.BIN the slots walk.
constexpr uint32_t SLOT8 = 0x06092C50u, SLOT14 = 0x06092E96u, SLOT15 = 0x06092EAEu;

}  // namespace

// 0609EFEC: R4 = the actor.
SH2_BODY(stg_0609EFEC, st05vs::F_0609EFEC)
void stg_0609EFEC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609EFFAu));
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], img(m, 0x0609F002u), c->r[14], SLOT8, 8u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609F00Au), c->r[14], SLOT14, 14u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609F012u), c->r[14], SLOT15, 15u);
    pop_saves(c, SAVES);
    RTS(c);
}
