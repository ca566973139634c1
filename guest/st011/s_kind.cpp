// The area's stage character, a kind of its own: the hooks the actor routine calls (the reaction step
// and the command recognisers, then the input checks and the motion step), its motion modes 27 and 28
// (26 and 29 and the set-up hook are shared with other stages: guest/common/stage_st011.cpp); the three
// idle actions drawn at random and the action of reaction code 184 are held bodies
// (guest/common/stage_held_st011_setters.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609ACF4, st011_0609ACF4)
SH2_SAME(0x0609AF40, st011_0609AF40)
SH2_SAME(0x0609AFEA, st011_0609AFEA)
SH2_SAME(0x0609AFD8, st011_0609AFD8)
SH2_SAME(0x0609B04C, st011_0609B04C)
// 0609B47C: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609B47C, m_0krnl_06016810)

namespace {

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609AFB4: motion mode 27: X moves on animation frame 1 only; the end test at 0609AFD8.
SH2_ENTRY void st011_0609AFB4(sh2_ctx *c) {
    if (rd8(c->r[4] + act::FRAME) == 1) x_step(c->r[4]);
    GJUMP(c, st011::F_0609AFD8);
}

// 0609B03E: the end test of motion mode 28 (R0 = the signed end byte).
SH2_ENTRY void st011_0609B03E(sh2_ctx *c) {
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609B5C0: the shared tail: pops PR and R14, returns.
SH2_ENTRY void st011_0609B5C0(sh2_ctx *c) {
    pop_saves(c, st011::SAVES_0609B5C6);
    RTS(c);
}
