// Kind A's set-up and the two points of its held action setters (guest/common/stage_held_kind_a_setters.cpp)
// that the stage is entered at besides the setters' starts: the back step 161 from the carried speed's
// return, and action 217's tail that stores the stance and the X speed from registers.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "guest/st122/module.h"
#include "runtime/sh2_unit.h"

void stg_0609C95E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // kind A's action setters

// 0609DE24: the parameter block 0609370C and a scale of 1.0.
SH2_SAME(0x0609DE24, st013_0609AA4C)

namespace {
const sh2_saves &SETTER = st021::SAVES_0609C95E;
}

// 0609DFD6: action 217's tail, R0 = 272, R2 = the stance, R3 = the X speed (R14 = the actor under the
// setter's frame): rising 8.0, slowing by 0.25, gravity 0.21875, turned by the held word.
SH2_ENTRY void st122_0609DFD6(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00003800u);
    c->r[4] = c->r[14];
    pop_saves(c, SETTER);
    GJUMP(c, game::F_0606C66E);
}
