// Fighter kind D: its set-up (another stage's routine) and motion modes 26 to 29. Its action setters,
// command recognisers, ground attack, air attack and special checks, check dispatch with the walking idle
// action, motion step with the effect of action 12 and reaction step are another stage's kind's, held
// through the module's map (guest/common/stage_held_kind_cd_*.cpp), and so is its ground control at
// 0609F3D6, GAME.BIN's movement check (guest/st081/reloc.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609F06C, st021_060A008C)    // set-up: parameter block 0609374C, scale 1.0
SH2_SAME(0x0609F26C, st011_0609AF40)    // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x0609F2AA, st021_0609F184)    // mode 27: X moves on animation frame 1 only
SH2_SAME(0x0609F314, st021_0609F1BA)    // mode 28: the braked low slide
SH2_SAME(0x0609F376, st011_0609B04C)    // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609F392, st081_0609F392)    // mode 29: the move (R0 = 187, R5, R6) and its end
SH2_SAME(0x0609F77A, m_0krnl_06016810)  // the special check's R0 = 0 tail

namespace {

// X moved by the speed R5 from R6 along the facing (the byte at actor + R0).
void x_from(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, rds8(a + c->r[0]) != 0 ? c->r[6] - c->r[5] : c->r[6] + c->r[5]);
}

}  // namespace

// 0609F282: mode 26's move and end: X = R6 +- the X speed (R0 = 124), standing once the animation ends.
SH2_ENTRY void st081_0609F282(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + c->r[0], rd8(a + act::FACING) == 0 ? c->r[6] + v : c->r[6] - v);
    if (rds8(a + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}
// 0609F328: mode 28's move and end: R0 = 187, R5 = the X speed, R6 = X; action 18 once the animation ends.
SH2_ENTRY void st081_0609F328(sh2_ctx *c) {
    x_from(c);
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA36);
        return;
    }
    RTS(c);
}
