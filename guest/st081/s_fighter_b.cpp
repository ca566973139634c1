// Fighter B: the ground movement its check dispatch runs. Its motion modes 26 to 29 are in
// guest/st081/s_fighter_b_modes.cpp; its action setters, command recognisers, attack, special and air
// decisions and frame routines (the check dispatch, the motion and reaction steps) are another stage's
// kind's, held through the module's map (guest/common/stage_held_kind_a_*.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

}  // namespace

// 0609D376: the ground-movement decision of actor R4 is ST021.BIN's kind A movement check, which is
// position-free (tail calls of GAME.BIN's setters).
SH2_SAME(0x0609D376, st021_0609D522)  // guest/common/stage_st021_checks.cpp

// 0609D4C8: the walk test of an actor in action 16 or 1 (T = its stance is 0, R14 pushed): walking when
// the held directions are exactly the facing's; else nothing.
SH2_ENTRY void st081_0609D4C8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t dirs = rd16(a + act::HELD) & DIRS;
    const int32_t facing = rds8(a + act::FACING);
    const bool walk = c->t && ((facing == 0 && dirs == DIR_0) || (facing == 1 && dirs == DIR_1));
    pop_saves(c, st081::SAVES_0609D376);
    if (walk) {
        GJUMP(c, game::F_0606AB1C);
        return;
    }
    RTS(c);
}

// 0609D526: the attack decision, with its entry 0609D5C0 (action 160), is held through the module's map
// (guest/common/stage_held_kind_a_ground.cpp).
