// Shared set-up of the fighter's tests: kinds B and C's rig (a fighter, an opponent and a control
// record over a non-zero background), GAME.BIN's resets answered as GAME.BIN does them.
#pragma once
#include "kinds_bc_rig.h"
#include "st071_rig.h"

constexpr uint32_t FT = BC_ACTOR;
constexpr uint32_t FT_O = BC_OTHER;
constexpr uint32_t FT_TASK = BC_TASK;

struct fighter_rig : bc_rig {
    fighter_rig() {
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) {
            f.put8(c.r[4] + act::FRAME, 0);
            f.put16(c.r[4] + act::FRAME_TIMER, 0xFFFF);
            f.put8(c.r[4] + act::ANIM_END, 0);
        });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
    }
    // Zeroes the fighter's fields at the given offsets (longwords).
    void zero32(std::initializer_list<uint32_t> offs, uint32_t a = FT) {
        for (uint32_t o : offs) f.put32(a + o, 0);
    }
};
