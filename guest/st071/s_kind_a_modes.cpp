// Kind A's motion modes 26 (the leaping arc with its one landing effect) and 27 (the slide, which other
// stages hold at their own addresses). Mode 28 (two thrown projectiles at animation steps 4 and 6) is a
// held body (guest/common/stage_held_st071_kind_a_throw.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A8C0, st013_0609AE6C)

namespace {

constexpr uint32_t LANDINGS = act::PHASE;  // u8 landing count of mode 26
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

}  // namespace

// 0609A7A8: motion mode 26, the leaping arc: forward only while rising, straight down with gravity
// 0.1875 once falling, one landing on a waiting step at or below the floor (the effect by a tail jump).
// Mode 26: wind-up at steps 0 and 1, then the arc until the one landing.
SH2_ENTRY void st071_0609A7A8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + LANDINGS) != 0 || rd8(a + act::FRAME) <= 1) goto end;
    if ((int32_t)rd32(a + act::VHEIGHT) >= 0)
        wr32(a + act::AHEIGHT, 0x3000u);
    else
        stage_arc_rise(a);
    if (stage_arc_fall(a)) {
        c->r[4] = SPAWN;
        GJUMP(c, game::F_0607862C);
    }
end:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
// 0609A860: the landing's tail: the request's depth (R2), scale, facing and word, then the landing
// effect's spawner with R4 = the request (R5).
SH2_ENTRY void st071_0609A860(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(c->r[5] + 12, c->r[2]);
    wr16(c->r[5] + 42, rd16(a + act::SCALE));
    wr8(c->r[5] + 55, rd8(a + act::FACING));
    wr16(c->r[5] + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = c->r[5];
    GJUMP(c, game::F_0607862C);
}
