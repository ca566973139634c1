// Kind C's set-up and its run and back-hop starters (kind B's shapes, other values).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, faces}
constexpr stage_setter RUN{0x0609CD76u, false, false, 23, 19, 0, 0x50000u, 0, 0, 0, S_VX | S_CARRY, false};

}  // namespace

// 0609CD68: the set-up of kind C: its parameter block and the scale 1.0 (the code other stages hold).
SH2_SAME(0x0609CD68, st071_0609CD68)

// 0609CD76: action 23, the run at 5.0 (mode 19), the carried speed cleared.
SH2_ENTRY void st071_0609CD76(sh2_ctx *c) {
    stage_set(c, RUN, false);
}

// 0609CDA8: action 24, the back hop (mode 21): X speed -4.0, then the shared tail stores the height
// speed -3.0 and the gravity 0.25 and returns.
SH2_ENTRY void st071_0609CDA8(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CDB2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CDBAu);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 24);
        wr8(a + act::MOTION, 21);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0xFFFC0000u);
    }
    c->r[0] = act::VHEIGHT;
    c->r[3] = 0xFFFD0000u;
    c->r[2] = 0x00004000u;
    GJUMP(c, st071::F_0609CDD6);
}
