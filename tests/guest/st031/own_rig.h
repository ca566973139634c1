// Shared set-up of the tests of the stage's own kinds: one actor record over a non-zero background, run
// with R4 = the actor, and the addresses of the calls it made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/module.h"
#include "guest/st031/st031.h"
#include "harness/guest_fixture.h"

constexpr uint32_t OWN_ACTOR = 0x060C1000u;
constexpr uint32_t OWN_OPPONENT = 0x060C2000u;
constexpr uint32_t OWN_CONTROL = 0x060C3000u;

struct own_rig {
    guest_fixture f{&st031_module};
    explicit own_rig(uint8_t background = 0xEE) { f.fill(OWN_ACTOR, OWN_ACTOR + 440, background); }
    void run(uint32_t entry, uint32_t r4 = OWN_ACTOR) {
        f.c.r[4] = r4;
        f.run(entry);
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // Every logged call was made with R4 = r4.
    void expect_r4(uint32_t r4 = OWN_ACTOR) const {
        for (auto &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(r4)) << gt_hex(k.addr);
    }
};
