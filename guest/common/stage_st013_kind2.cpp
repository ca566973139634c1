// Routines of the third area's overlay that other stage overlays hold with the same code, each under
// its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

// 0609C14C: the set-up hook of the second stage kind: its parameter block and a scale of 1.5.
void st013_0609C14C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_06093BCC);
    wr16(c->r[4] + act::SCALE, 0x0180);
    RTS(c);
}

// 0609C15A: the second kind's action 184 in motion mode 2 for actor R4, standing on the floor with no
// carried speed: for the stages that have it at this address, the held body (which stages at a shift
// hold under their maps) run at its own addresses.
void stg_0609C15A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);
void st013_0609C15A(sh2_ctx *c) {
    static const sh2_reloc in_place = {nullptr, 0, nullptr, 0};
    stg_0609C15A(c, &in_place, st013::F_0609C15A);
}
