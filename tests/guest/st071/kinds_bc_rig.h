// Shared set-up of the tests of kinds B and C: one fighter and one opponent over a non-zero
// background, run with R4 = the fighter (or a control task), and the addresses of the calls made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/module.h"
#include "guest/st071/st071.h"
#include "harness/guest_fixture.h"

constexpr uint32_t BC_ACTOR = 0x060C1000u;
constexpr uint32_t BC_OTHER = 0x060C1400u;
constexpr uint32_t BC_TASK = 0x060C1800u;

struct bc_rig {
    guest_fixture f{&st071_module};

    bc_rig() {
        f.fill(BC_ACTOR, BC_ACTOR + 440, 0xEE);
        f.fill(BC_OTHER, BC_OTHER + 440, 0xEE);
        f.fill(BC_TASK, BC_TASK + 128, 0xEE);
        f.put8(k0::STORY_EVENT, 0);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    void run(uint32_t entry, uint32_t r4 = BC_ACTOR) {
        f.c.r[4] = r4;
        f.run(entry);
    }
    // The calls made, without the random draws and the run-time arithmetic.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (!arith(k.addr)) v.push_back(k.addr);
        return v;
    }
    // The same calls as records.
    std::vector<call_rec> logged() const {
        std::vector<call_rec> v;
        for (auto &k : f.calls)
            if (!arith(k.addr)) v.push_back(k);
        return v;
    }
    static bool arith(uint32_t a) {
        return a == k0::F_06012336 || a == k0::F_0601B86C || a == k0::F_0601B7A4 || a == k0::F_0601B6A0 ||
               a == k0::F_0601BBBC;
    }
    // Each of the addresses a logged stub (the routines a test does not follow).
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
};

inline std::string bc_names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
