// The third stage kind's motion modes 26 to 29. Its set-up and mode 26 are shared with another stage
// (guest/common/stage_st011.cpp); its action setters are a held body
// (guest/common/stage_held_kind_cd_setters.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EEC4, st011_0609ACF4)
SH2_SAME(0x0609F110, st011_0609AF40)

namespace {

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609F184 and 0609F1BA: motion modes 27 and 28, shared with another stage's kind.
SH2_SAME(0x0609F184, st021_0609F184)
SH2_SAME(0x0609F1BA, st021_0609F1BA)

namespace {

// Motion mode 29 past its first frame test (R0 = the frame, T = frame 1): X moves on frames 1 and 2;
// standing once the animation ends.
void mode_29_rest(sh2_ctx *c) {
    if (c->t || c->r[0] == 2) x_step(c->r[4]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st021_0609F21C(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + act::FRAME);
    c->t = c->r[0] == 1;
    mode_29_rest(c);
}
SH2_ENTRY void st021_0609F224(sh2_ctx *c) {
    mode_29_rest(c);
}
