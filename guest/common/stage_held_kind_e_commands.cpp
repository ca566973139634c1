// Kind E's command checks, written once against ST031.BIN's addresses for the stages that hold them at
// a shift (ST052.BIN, 0x68EC higher): the standard recognisers, then the kind's slots 8 and 9.
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

// 0609AD00 (canonical): the checks, R4 = the actor; 0609AD0C continues past the standard recognisers
// with R14 = the actor, R6 = 8 and R14, PR pushed. Slot 9's recogniser is a tail jump.
SH2_BODY(stg_0609AD00, st031::F_0609AD00, st031::F_0609AD0C)
void stg_0609AD00(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_0609AD00) {
        push_saves(c, st031::SAVES_060995AA);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606CE6E, img(m, 0x0609AD0Au), c->r[14]);
        c->r[6] = 8;
    }
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609AD14u), c->r[14], game::KIND_E_SLOT8, c->r[6]);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_E_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st031::SAVES_060995AA);
    GJUMP(c, game::F_0606925C);
}
