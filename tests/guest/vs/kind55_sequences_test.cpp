// VS.BIN's object types 55 and 57: the sequence commands and the short sequence commands of the command
// step (a finished sequence with a button bit of the changed word starts its move, the pair's facing
// written first, its flag cleared after the starter).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t NONE = 0;

uint32_t done(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

const uint32_t STARTERS[] = {vs::F_0606D656, vs::F_060A62F0, vs::F_060A6320, vs::F_060A6352,
                             vs::F_060A6258, vs::F_060A628A, vs::F_060A6384, vs::F_060A6178,
                             vs::F_060A61B4, vs::F_060A61E0, vs::F_060A621E};
const uint32_t SLOTS[] = {1, 8, 9, 10, 11, 12, 13, 14};

struct Case {
    const char *name;
    std::vector<uint32_t> slots;  // done flags set to 1
    uint16_t word;                // the changed pad word +422
    uint32_t starter;             // NONE: nothing starts
    int facing;                   // -1: not written (stays 0x77)
    uint32_t cleared;             // the slot whose flag the move clears
};

// Runs one case over the group at `entry`: the starter sees the facing written and its flag still set;
// afterwards only that flag is 0, every other flag stays, R0 = 1 (0 when nothing started).
void run_case(uint32_t entry, const Case &k) {
    SCOPED_TRACE(k.name);
    guest_fixture f(&vs_module);
    std::map<uint32_t, uint32_t> flag_at_call;
    for (uint32_t s : STARTERS)
        f.stub(s, [&f, &flag_at_call, &k, s](sh2_ctx &c) {
            flag_at_call[s] = k.cleared ? f.get8(done(k.cleared)) : 0;
            c.r[4] = 0;
        });
    f.fill(A, A + 0x200, 0);
    f.put8(A + act::FACING, 0x77);
    for (uint32_t s : k.slots) f.put8(done(s), 1);
    f.put8(done(2), 1);  // slot 2: neither group looks at it
    f.put16(A + act::CHANGED, k.word);
    f.c.r[4] = A;
    f.run(entry);
    if (k.starter == NONE) {
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.c.r[0] & 0xFFu, 0u);
    } else {
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, k.starter);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(flag_at_call[k.starter], 1u) << "cleared after the starter";
        EXPECT_EQ(f.c.r[0], 1u);
    }
    EXPECT_EQ(f.get8(A + act::FACING), k.facing < 0 ? 0x77u : (uint32_t)k.facing);
    for (uint32_t s : SLOTS) {
        bool set = std::find(k.slots.begin(), k.slots.end(), s) != k.slots.end();
        EXPECT_EQ(f.get8(done(s)), set && s != k.cleared ? 1u : 0u) << "slot " << s;
    }
    EXPECT_EQ(f.get8(done(2)), 1u);
}

TEST(VsKind55Sequences, SlotsButtonsAndFacing) {
    const Case cases[] = {
        {"slot 1 needs no button and wins", {1, 8, 14}, 0x0005, vs::F_0606D656, -1, 1},
        {"slot 14: 0x04 with 0x01 is distance 2", {14}, 0x0005, vs::F_060A6352, -1, 14},
        {"slot 14: 0x01 is distance 1", {14, 8}, 0x0001, vs::F_060A6320, -1, 14},
        {"slot 14: 0x02 with 0x1000 is distance 0", {14}, 0x1002, vs::F_060A62F0, -1, 14},
        {"slot 14: 0x1000 alone is the gauge move", {14}, 0x1000, vs::F_060A6384, -1, 14},
        {"slots 8 and 9 with 0x01: slot 8, facing 0", {8, 9}, 0x0001, vs::F_060A61E0, 0, 8},
        {"slot 9 with 0x01: facing 1", {9, 12}, 0x0001, vs::F_060A61E0, 1, 9},
        {"slot 12 with 0x01", {12, 13}, 0x0001, vs::F_060A6258, 0, 12},
        {"slot 13 with 0x01", {13, 10}, 0x0001, vs::F_060A6258, 1, 13},
        {"slot 10 with 0x01 and 0x04: the 0x01 move", {10}, 0x0005, vs::F_060A6178, 0, 10},
        {"slot 11 with 0x01", {11}, 0x0001, vs::F_060A6178, 1, 11},
        {"slot 8 with 0x04", {8, 9}, 0x0004, vs::F_060A621E, 0, 8},
        {"slot 9 with 0x04", {9}, 0x0004, vs::F_060A621E, 1, 9},
        {"slot 12 with 0x04", {12}, 0x0004, vs::F_060A628A, 0, 12},
        {"slot 13 with 0x04", {13, 10, 11}, 0x0004, vs::F_060A628A, 1, 13},
        {"slot 10 with 0x04", {10, 11}, 0x0004, vs::F_060A61B4, 0, 10},
        {"slot 11 with 0x04", {11}, 0x0004, vs::F_060A61B4, 1, 11},
        {"no button: nothing", {8, 9, 10, 11, 12, 13, 14}, 0x0000, NONE, -1, 0},
        {"0x02 without slot 14: nothing", {8, 9, 10, 11, 12, 13}, 0x0002, NONE, -1, 0},
        {"0x1000 without slot 14: nothing", {8, 12}, 0x1000, NONE, -1, 0},
    };
    for (const Case &k : cases) run_case(vs::F_060A84A2, k);
}

// A flag of 2 (or any value but 1) is not a finished sequence.
TEST(VsKind55Sequences, OnlyFlagOneCounts) {
    for (uint32_t v : {2u, 0xFFu}) {
        SCOPED_TRACE(v);
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s);
        for (uint32_t s : SLOTS) f.put8(done(s), v);
        f.put16(A + act::CHANGED, 0x1007);
        f.c.r[4] = A;
        f.run(vs::F_060A84A2);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.c.r[0], 0u);
        for (uint32_t s : SLOTS) EXPECT_EQ(f.get8(done(s)), v);
    }
}

TEST(VsKind55Sequences, ShortSequenceSlots12And13Only) {
    const Case cases[] = {
        {"slot 12 with 0x01", {12, 13}, 0x0001, vs::F_060A6258, 0, 12},
        {"slot 13 with 0x01", {13}, 0x0001, vs::F_060A6258, 1, 13},
        {"slot 12 with 0x04", {12}, 0x0004, vs::F_060A628A, 0, 12},
        {"slot 13 with 0x04", {13, 8}, 0x0004, vs::F_060A628A, 1, 13},
        {"slot 12 with both: the 0x01 move", {12}, 0x0005, vs::F_060A6258, 0, 12},
        {"slots 8 to 11 and 14 are not looked at", {1, 8, 9, 10, 11, 14}, 0x1007, NONE, -1, 0},
        {"0x02 and 0x1000 start nothing", {12, 13}, 0x1002, NONE, -1, 0},
    };
    for (const Case &k : cases) run_case(vs::F_060A873C, k);
}

// The inner entries that start a move: each stores its facing, calls its starter and clears its own
// flag (through the frame's slot address or the fighter), then pops the whole frame with R0 = 1.
TEST(VsKind55Sequences, InnerEntries) {
    struct Inner {
        const char *name;
        uint32_t entry;
        bool short_group;
        uint32_t r0, r2, r3;
        uint32_t starter;  // NONE: the entry makes no call
        int facing;
        uint32_t cleared;
    } cases[] = {
        {"860E calls R3", vs::F_060A860E, false, 0, 0, vs::F_060A6178, vs::F_060A6178, -1, 10},
        {"86C0 slot 10", vs::F_060A86C0, false, 187, 0, 0, vs::F_060A61B4, 0, 10},
        {"86D6 slot 11", vs::F_060A86D6, false, 0, 0, 0, vs::F_060A61B4, 1, 11},
        {"86D8 slot 11", vs::F_060A86D8, false, 187, 0, 0, vs::F_060A61B4, 1, 11},
        {"86A2 slot 13 on R0", vs::F_060A86A2, false, 1, 0, 0, vs::F_060A628A, 1, 13},
        {"86BA slot 10 on R0", vs::F_060A86BA, false, 1, 0, 0, vs::F_060A61B4, 0, 10},
        {"877C no call", vs::F_060A877C, true, 0, 0, 0, NONE, -1, 12},
        {"87B0 calls R2", vs::F_060A87B0, true, 0, vs::F_060A628A, 0, vs::F_060A628A, -1, 12},
        {"87CC after the call", vs::F_060A87CC, true, 0, 0, 0, NONE, -1, 13},
    };
    for (const Inner &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s);
        const int n_saves = k.short_group ? 4 : 8;
        for (int i = 0; i < n_saves; ++i) f.push_arg(0x0A000000u + i);
        if (k.short_group) {
            f.push_arg(A + 340);
            f.c.r[7] = A + 336;
        } else {
            for (uint32_t n : {8u, 11u, 10u, 13u, 12u, 9u}) f.push_arg(A + 288 + 4 * n);
            f.push_arg(0);
            f.push_arg(0);
            f.c.r[9] = 0;
            f.c.r[10] = 0;
        }
        f.put8(A + act::FACING, 0x77);
        for (uint32_t s : SLOTS) f.put8(done(s), 1);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[12] = 1;
        f.c.r[0] = k.r0;
        f.c.r[2] = k.r2;
        f.c.r[3] = k.r3;
        f.run_raw(k.entry);
        if (k.starter == NONE) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, k.starter);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::FACING), k.facing < 0 ? 0x77u : (uint32_t)k.facing);
        for (uint32_t s : SLOTS) EXPECT_EQ(f.get8(done(s)), s == k.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.c.r[0], 1u);
        if (k.entry == vs::F_060A877C) {
            EXPECT_EQ(f.c.r[4], A) << "the call's slot";
        }
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0A000000u);  // the first save is R14's
    }
}

}  // namespace
