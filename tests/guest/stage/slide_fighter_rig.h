// The set-up of the shared cases of ST071.BIN's kind C fighter (guest/common/stage_held_st071_kind_c_*.cpp),
// which ST071.BIN holds at its own addresses and ST152.BIN (its character B) 0x2694 lower: one fighter and
// one opponent over a non-zero background, run with R4 = the fighter (or a control task) at the module's
// address of a model address, and the calls made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

constexpr uint32_t SF_ACTOR = 0x060C1000u;
constexpr uint32_t SF_OTHER = 0x060C1400u;
constexpr uint32_t SF_TASK = 0x060C1800u;

struct slide_rig {
    const stage_held_at &k;
    guest_fixture f;

    explicit slide_rig(const stage_held_at &held) : k(held), f(held.m) {
        f.fill(SF_ACTOR, SF_ACTOR + 440, 0xEE);
        f.fill(SF_OTHER, SF_OTHER + 440, 0xEE);
        f.fill(SF_TASK, SF_TASK + 128, 0xEE);
        f.put8(k0::STORY_EVENT, 0);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    // The module's address of the model's address a.
    uint32_t at(uint32_t a) const { return k.at(a); }
    // Whether the module's table has a row at the model's address a (each holder lacks some entries).
    bool has(uint32_t a) const {
        for (const sh2_func_entry *e = k.m->table; e->fn; ++e)
            if (e->addr == k.at(a)) return true;
        return false;
    }
    // Runs the model's entry `entry` at the module's address.
    void run(uint32_t entry, uint32_t r4 = SF_ACTOR) {
        f.c.r[4] = r4;
        f.run(k.at(entry));
    }
    // The calls made, without the random draws and the run-time arithmetic.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls)
            if (!arith(c.addr)) v.push_back(c.addr);
        return v;
    }
    // The same calls as records.
    std::vector<call_rec> logged() const {
        std::vector<call_rec> v;
        for (auto &c : f.calls)
            if (!arith(c.addr)) v.push_back(c);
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

inline std::string sf_names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
