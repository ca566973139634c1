// Shared set-up of the character kinds' tests: one actor record over a non-zero background, run with
// R4 = the actor, and the addresses of the calls it made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/module.h"
#include "guest/st061/st061.h"
#include "harness/guest_fixture.h"

constexpr uint32_t B_ACTOR = 0x060C1000u;

struct b_rig {
    guest_fixture f{&st061_module};
    b_rig() { f.fill(B_ACTOR, B_ACTOR + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = B_ACTOR;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // GAME.BIN's absolute value, as the kernel's.
    void abs_stub() {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
};
