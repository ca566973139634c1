// Set-up of the tests of the character type of parameter block 0x0609364C and of the control tasks A
// and B: an actor record over a non-zero background, run with R4 = the actor, and the calls it made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/module.h"
#include "harness/guest_fixture.h"

constexpr uint32_t TC_A = 0x060C1000u;  // the actor
constexpr uint32_t TC_O = 0x060C2000u;  // an opponent, or an object the actor creates
constexpr uint32_t TC_R = 0x060C3000u;  // a control record
constexpr uint32_t TC_BG = 0xEEEEEEEEu;

struct tc_rig {
    guest_fixture f{&st03vs_module};
    tc_rig() { f.fill(TC_A, TC_A + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = TC_A;
        f.run(entry);
    }
    // Callees that leave R4 changed, as a routine may.
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0BADBAD0u; });
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // The completed byte of recogniser slot n.
    static constexpr uint32_t done(uint32_t n) { return TC_A + 290 + 4 * n; }
};

// The random generator scripted with up to five values.
inline void tc_script(guest_fixture &f, const std::vector<uint32_t> &v) {
    switch (v.size()) {
    case 1: f.random_script({v[0]}); break;
    case 2: f.random_script({v[0], v[1]}); break;
    case 3: f.random_script({v[0], v[1], v[2]}); break;
    case 4: f.random_script({v[0], v[1], v[2], v[3]}); break;
    case 5: f.random_script({v[0], v[1], v[2], v[3], v[4]}); break;
    default: break;
    }
}
