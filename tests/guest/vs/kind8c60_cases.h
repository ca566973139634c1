// Fixtures shared by the tests of fighter kind 8C60's choosers and steps: the fighter record, the
// stubbed starters, a pick row (done slots, pad words, action; the starter taken, the facing, the slot
// cleared) and a run of an inner entry inside the frame its routine has there.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace k8c60 {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BOX = 0x060E1F98;
// The kind's starters and groups by address.
constexpr uint32_t DF2 = 0x06098DF2, E24 = 0x06098E24, E5E = 0x06098E5E, E92 = 0x06098E92;
constexpr uint32_t F14 = 0x06098F14, F5E = 0x06098F5E, FA8 = 0x06098FA8, FE0 = 0x06098FE0;
constexpr uint32_t S018 = 0x06099018, S074 = 0x06099074, S0AA = 0x060990AA, S0EC = 0x060990EC,
                   S126 = 0x06099126;
constexpr uint32_t MOVE = 0x0609A4EE, GA = 0x0609A8D8, GB = 0x0609AAEA, GC = 0x0609A6AA, GD = 0x0609A852;

inline std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Every starter and common move a group may call, stubbed (each logs its call).
inline void stub_starters(guest_fixture &f) {
    for (uint32_t a : {DF2, E24, E5E, E92, F14, F5E, FA8, FE0, S018, S074, S0AA, S0EC, S126}) f.stub(a);
    for (uint32_t a :
         {vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_0606C150, vs::F_0606C0CC, vs::F_0606BFD0,
          vs::F_0606C1F8, vs::F_0606C1D6, vs::F_0606C1B4, vs::F_0606F1D8, vs::F_0606D656, vs::F_0606D354,
          vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC, vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC,
          vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8})
        f.stub(a);
}

inline void set_slots(guest_fixture &f, const std::vector<int> &slots) {
    for (int s : slots) f.put8(A + 290 + 4 * s, 1);
}

struct pick {
    const char *name;
    std::vector<int> slots;  // done
    uint16_t held, pressed, changed;
    uint8_t action;
    uint32_t starter;  // 0: none taken
    int facing;        // -1: left as it was (9)
    int cleared;       // the slot whose flag is cleared, -1: none
};

inline void run_pick(uint32_t group, const pick &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    stub_starters(f);
    set_slots(f, r.slots);
    f.put16(A + act::HELD, r.held);
    f.put16(A + act::PRESSED, r.pressed);
    f.put16(A + act::CHANGED, r.changed);
    f.put8(A + act::ACTION, r.action);
    f.put8(A + act::FACING, 9);
    f.c.r[4] = A;
    f.run(group);
    EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    std::vector<uint32_t> want;
    if (r.starter) want.push_back(r.starter);
    if (r.starter == E92 && group == GC) want.push_back(vs::F_0606F1D8);
    EXPECT_EQ(called(f), want);
    for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 9u : (uint32_t)r.facing);
    for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
}

// Runs `entry` inside a frame: the saves pushed in order (PR as the sentinel, the registers with their
// canaries), then `locals` zero words; `set` gives the registers the routine holds there. The entry
// must leave to the sentinel with the stack and the saved registers back.
inline void run_inside(guest_fixture &f, const sh2_saves &s, int locals, uint32_t entry,
                       const std::function<void(sh2_ctx &)> &set) {
    uint32_t kept[16] = {};
    bool pr = false;
    for (int k = 0; k < s.n; ++k) {
        if (s.code[k] == SH2_PR) {
            f.push_arg(SH2_SENTINEL_PR);
            pr = true;
        } else {
            kept[s.code[k]] = f.c.r[s.code[k]];
            f.push_arg(f.c.r[s.code[k]]);
        }
    }
    for (int i = 0; i < locals; ++i) f.push_arg(0);
    if (set) set(f.c);
    f.c.pr = pr ? 0xA5A50010u : SH2_SENTINEL_PR;  // without PR in the frame it returns to PR
    EXPECT_EQ(f.run_raw(entry), SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
    for (int k = 0; k < s.n; ++k) {
        if (s.code[k] != SH2_PR) {
            EXPECT_EQ(f.c.r[s.code[k]], kept[s.code[k]]) << "R" << int(s.code[k]);
        }
    }
}

}  // namespace k8c60
