// VS.BIN's fighter kind 8C20: the move-input check, the chooser chain over the group mask and the four
// command groups (which slot or button wins, the facing each sets, the done flag each clears).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BOX = 0x060E1F98;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Every starter and common move a group may call, stubbed (each logs its call).
const uint32_t STARTERS[] = {0x060947CA,     0x060947FC,     0x06094862,    0x0609488E, 0x06094900,
                             0x06094944,     0x0609498E,     0x060949FC,    0x06094AD6, 0x06094B06,
                             0x06094B62,     0x06094BA8,     0x06094BD8,    0x06094C0A, 0x06094C3C,
                             0x06094C6E,     0x06094CA0,     0x06094CFC,    0x06094D34, vs::F_0606BFD0,
                             vs::F_0606C21A, vs::F_0606C1B4, vs::F_0606F1D8};
void stub_starters(guest_fixture &f) {
    for (uint32_t a : STARTERS) f.stub(a);
}

// The done flags of slots 2, 3, 4, 8, 9, 10, 11, 12, 13 and 16.
const uint32_t FLAGS[] = {298, 302, 306, 322, 326, 330, 334, 338, 342, 354};
void set_slots(guest_fixture &f, const std::vector<int> &slots) {
    for (int s : slots) f.put8(A + 290 + 4 * s, 1);
}

struct pick {
    const char *name;
    std::vector<int> slots;  // done
    uint16_t held, pressed, third;
    uint8_t action;
    uint32_t starter;  // 0: none taken
    int facing;        // -1: left as it was (9)
    int cleared;       // the slot whose flag is cleared, -1: none
};

void run_pick(uint32_t group, const pick &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    stub_starters(f);
    set_slots(f, r.slots);
    f.put16(A + act::HELD, r.held);
    f.put16(A + act::PRESSED, r.pressed);
    f.put16(A + act::CHANGED, r.third);
    f.put8(A + act::ACTION, r.action);
    f.put8(A + act::FACING, 9);
    f.put16(A + act::GAUGE, 10);
    f.put16(A + act::GAUGE_MAX, 20);
    f.c.r[4] = A;
    f.run(group);
    EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    std::vector<uint32_t> want;
    if (r.starter) want.push_back(r.starter);
    if (r.starter == 0x06094900) want.push_back(vs::F_0606F1D8);
    EXPECT_EQ(called(f), want);
    for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 9 : r.facing);
    for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0 : 1) << "slot " << s;
}

}  // namespace

// The nine own slots after the standard recognisers, each with its table; slots 8 and 16 share one.
TEST(VsKind8C20Chooser, MoveInputCheck) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66);
    f.stub(vs::F_06069058);
    f.c.r[4] = A;
    f.run(vs::F_06097AD4);
    const uint32_t want[][2] = {{0x060D77E4, 8},  {0x060D7892, 9},  {0x060D7850, 10},
                                {0x060D7868, 11}, {0x060D7A2A, 12}, {0x060D7A42, 13},
                                {0x060D7B56, 14}, {0x060D7B74, 15}, {0x060D77E4, 16}};
    ASSERT_EQ(f.calls.size(), 10u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
    EXPECT_EQ(f.calls[0].r[4], A);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[1 + i].addr, vs::F_06069058);
        EXPECT_EQ(f.calls[1 + i].r[4], A);
        EXPECT_EQ(f.calls[1 + i].r[5], want[i][0]);
        EXPECT_EQ(f.calls[1 + i].r[6], want[i][1]);
    }
}

// The chain: nothing while a reaction is pending; the mask's bits in the order 0x01, 0x04, 0x10, 0x02,
// 0x08; the movement chooser's result not looked at; a group's non-zero result ends the chain.
TEST(VsKind8C20Chooser, Chain) {
    const uint32_t MOVE = 0x06097B32, GA = 0x06097F30, GB = 0x0609810C, GC = 0x06097CE8, GD = 0x06097E84;
    struct row {
        const char *name;
        uint8_t reaction, mask;
        uint32_t taker;  // the group that returns the result
        uint32_t result;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"reaction pending: nothing", 3, 0x1F, 0, 0, {}},
        {"mask 0x01: the movement chooser only", 0, 0x01, 0, 0, {MOVE}},
        {"all bits, nothing taken", 0, 0x1F, 0, 0, {MOVE, GA, GB, GC, GD}},
        {"movement's 1 does not stop", 0, 0x05, MOVE, 1, {MOVE, GA}},
        {"group A takes", 0, 0x1F, GA, 1, {MOVE, GA}},
        {"group B takes", 0, 0x1E, GB, 1, {GA, GB}},
        {"group C takes (2 counts)", 0, 0x1A, GC, 2, {GB, GC}},
        {"group C declines, D runs", 0, 0x0A, 0, 0, {GC, GD}},
        {"group D only", 0, 0x08, GD, 1, {GD}},
        {"no bits", 0, 0xE0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t g : {MOVE, GA, GB, GC, GD})
            f.stub(g, [g, &r](sh2_ctx &c) { c.r[0] = g == r.taker ? r.result : 0; });
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.mask);
        for (uint32_t o : FLAGS) f.put8(A + o, 1);
        f.c.r[4] = A;
        f.run(vs::F_0609820C);
        EXPECT_EQ(called(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        for (uint32_t o : FLAGS) EXPECT_EQ(f.get8(A + o), 1) << o;
    }
}

// Group A on the third pad word: slot 8 with 0x0004, slot 9, then the buttons 0x0002 (slots 10 and 11
// only), 0x0001 and 0x0004 (slots 10, 11, 12, 13 in that order).
TEST(VsKind8C20Chooser, GroupA) {
    const pick rows[] = {
        {"slot 8 with 0x0004", {8}, 0, 0, 0x0004, 0, 0x06094B62, -1, 8},
        {"slot 8 without 0x0004 goes on to slot 9", {8, 9}, 0, 0, 0x0001, 0, 0x06094CA0, -1, 9},
        {"slot 8 without 0x0004, nothing else", {8}, 0, 0, 0x0001, 0, 0, -1, -1},
        {"0x0002: slot 10 beats 11", {10, 11}, 0, 0, 0x0002, 0, 0x06094BA8, 0, 10},
        {"0x0002: slot 11", {11}, 0, 0, 0x0002, 0, 0x06094BA8, 1, 11},
        {"0x0002 takes no slot 12", {12}, 0, 0, 0x0002, 0, 0, -1, -1},
        {"0x0003: slot 12 by the 0x0001 dash", {12}, 0, 0, 0x0003, 0, 0x06094C3C, 0, 12},
        {"0x0001: slot 10", {10, 12}, 0, 0, 0x0001, 0, 0x06094BD8, 0, 10},
        {"0x0001: slot 13", {13}, 0, 0, 0x0001, 0, 0x06094C3C, 1, 13},
        {"0x0004: slot 11", {11, 13}, 0, 0, 0x0004, 0, 0x06094C0A, 1, 11},
        {"0x0004: slot 12", {12, 13}, 0, 0, 0x0004, 0, 0x06094C6E, 0, 12},
        {"0x0004: slot 13", {13}, 0, 0, 0x0004, 0, 0x06094C6E, 1, 13},
        {"held and new words do not count", {10, 11, 12, 13}, 0x0007, 0x0007, 0, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06097F30, r);
}

// Group B: slots 12, 13 and 16 with 0x0001 first, then with 0x0004; the leaps keep the facing.
TEST(VsKind8C20Chooser, GroupB) {
    const pick rows[] = {
        {"0x0001: slot 12", {12, 13, 16}, 0, 0, 0x0001, 0, 0x06094C3C, 0, 12},
        {"0x0001: slot 13", {13, 16}, 0, 0, 0x0001, 0, 0x06094C3C, 1, 13},
        {"0x0001: slot 16", {16}, 0, 0, 0x0001, 0, 0x06094CFC, -1, 16},
        {"0x0004: slot 12", {12}, 0, 0, 0x0004, 0, 0x06094C6E, 0, 12},
        {"0x0004: slot 13", {13, 16}, 0, 0, 0x0004, 0, 0x06094C6E, 1, 13},
        {"0x0004: slot 16", {16}, 0, 0, 0x0004, 0, 0x06094D34, -1, 16},
        {"0x0005: 0x0001 first", {16}, 0, 0, 0x0005, 0, 0x06094CFC, -1, 16},
        {"0x0005: slot 13 by the 0x0001 branch", {13}, 0, 0, 0x0005, 0, 0x06094C3C, 1, 13},
        {"0x0002: nothing", {12, 13, 16}, 0, 0, 0x0002, 0, 0, -1, -1},
        {"0x0004 with nothing done", {8}, 0, 0, 0x0004, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_0609810C, r);
}

// Group C: the dashes by the action, then the moves by the held directions and the new buttons, the low
// stance's moves, the charge while the gauge (10 of 20) is short.
TEST(VsKind8C20Chooser, GroupC) {
    const pick rows[] = {
        {"slot 2 beats 3", {2, 3}, 0, 0, 0, 0, 0x060947CA, 0, 2},
        {"slot 3", {3, 4}, 0, 0, 0, 0, 0x060947CA, 1, 3},
        {"action 23: slots 2 and 3 ignored, slot 4", {2, 3, 4}, 0, 0, 0, 23, 0x060947FC, -1, 4},
        {"action 24: slot 4 ignored", {4}, 0, 0, 0, 24, 0, -1, -1},
        {"action 24: slot 2", {2, 4}, 0, 0, 0, 24, 0x060947CA, 0, 2},
        {"dir 0x80, 0x0001", {}, 0x80, 0x0001, 0, 0, 0x0609498E, -1, -1},
        {"dir 0x40, 0x0004: the lunge and its box", {}, 0x40, 0x0004, 0, 0, 0x06094900, -1, -1},
        {"dir 0x20, 0x0001", {}, 0x20, 0x0005, 0, 0, 0x06094944, -1, -1},
        {"dir 0x20, 0x0004", {}, 0x20, 0x0004, 0, 0, 0x060949FC, -1, -1},
        {"dir 0, 0x0001", {}, 0x00, 0x0001, 0, 0, 0x06094944, -1, -1},
        {"dir 0, 0x0004", {}, 0x00, 0x0004, 0, 0, 0x0609488E, -1, -1},
        {"dir 0x60: the low stance's 0x0001", {}, 0x60, 0x0001, 0, 0, 0x0609498E, -1, -1},
        {"dir 0x60: the low stance's 0x0004", {}, 0x60, 0x0004, 0, 0, 0x060949FC, -1, -1},
        {"dir 0xC0: no case, nothing", {}, 0xC0, 0x0005, 0, 0, 0, -1, -1},
        {"held 0x0004, gauge short: the charge", {}, 0x0004, 0, 0, 0, 0x06094862, -1, -1},
        {"held 0x0024, no new button: the charge", {}, 0x0024, 0, 0, 0, 0x06094862, -1, -1},
        {"new 0x0002 only", {}, 0x00, 0x0002, 0, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06097CE8, r);
    // The gauge at its maximum: no charge.
    guest_fixture f(&vs_module);
    stub_starters(f);
    f.put16(A + act::HELD, 0x0004);
    f.put16(A + act::GAUGE, 20);
    f.put16(A + act::GAUGE_MAX, 20);
    f.c.r[4] = A;
    f.run(vs::F_06097CE8);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_TRUE(f.calls.empty());
}

// Group D: the guard on held 0x0002; low stance 179 / 177, standing 178 / 176 on the new 0x0001 / 0x0004.
TEST(VsKind8C20Chooser, GroupD) {
    const pick rows[] = {
        {"guard", {}, 0x0022, 0x0005, 0, 0, vs::F_0606BFD0, -1, -1},
        {"low 0x0001", {}, 0x0020, 0x0005, 0, 0, vs::F_0606C21A, -1, -1},
        {"low 0x0004", {}, 0x0020, 0x0004, 0, 0, 0x06094AD6, -1, -1},
        {"low, nothing new", {}, 0x0020, 0x0002, 0, 0, 0, -1, -1},
        {"standing 0x0001", {}, 0x0080, 0x0005, 0, 0, 0x06094B06, -1, -1},
        {"standing 0x0004", {}, 0x0000, 0x0004, 0, 0, vs::F_0606C1B4, -1, -1},
        {"standing, nothing new", {}, 0x0000, 0x0000, 0, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06097E84, r);
}

// A refused starter still counts: the lunge with too little gauge fills the box request and raises the
// box all the same; group A's slot 9 with the gauge at half its maximum is consumed.
TEST(VsKind8C20Chooser, RefusedStarterStillTaken) {
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606F1D8);
        for (uint32_t o = 0; o < 24; o += 4) f.put32(BOX + o, 0xA5A5A5A5u);
        f.put16(A + act::HELD, 0x80);
        f.put16(A + act::PRESSED, 0x0004);
        f.put16(A + act::GAUGE, 16);
        f.put8(A + act::ACTION, 16);
        f.c.r[4] = A;
        f.run(vs::F_06097CE8);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_0606F1D8});
        EXPECT_EQ(f.calls[0].r[5], BOX);
        EXPECT_EQ(f.get8(A + act::ACTION), 16) << "refused";
        EXPECT_EQ(f.get32(BOX), 0xA5A5A5A5u);
        EXPECT_EQ(f.get8(BOX + 4), 184);
        EXPECT_EQ(f.get8(BOX + 5), 26);
        const int16_t words[] = {0, -32, 0, 48, 32, 16, 32, 0, 0};
        for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(BOX + 6 + 2 * i), words[i]) << 6 + 2 * i;
    }
    {
        guest_fixture f(&vs_module);
        set_slots(f, {9});
        f.put16(A + act::GAUGE, 50);
        f.put16(A + act::GAUGE_MAX, 100);
        f.c.r[4] = A;
        f.run(vs::F_06097F30);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(A + 326), 0);
        EXPECT_EQ(f.get16(A + act::GAUGE), 50);
    }
}

// Group B's inner entries with its frame built: the shared clears and the button 0x0004 branch's slot
// 13 test through R7.
TEST(VsKind8C20Chooser, GroupBInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r7;
        std::vector<int> slots;
        uint32_t starter, result;
        int cleared;
    };
    const row rows[] = {
        {"060981AC clears the flag at R0", 0x060981AC, 354, 0, {16}, 0, 1, 16},
        {"060981D8 the same", 0x060981D8, 338, 0, {12}, 0, 1, 12},
        {"060981A8: slot 12's clear", 0x060981A8, 0, 0, {12, 13}, 0, 1, 12},
        {"060981C0: slot 13's clear", 0x060981C0, 0, 0, {12, 13}, 0, 1, 13},
        {"060981B0: slot 13 through R7", 0x060981B0, 0, 342, {13}, 0x06094C6E, 1, 13},
        {"060981B0: not done, slot 16", 0x060981B0, 0, 342, {16}, 0x06094D34, 1, 16},
        {"060981B0: nothing", 0x060981B0, 0, 342, {12}, 0, 0, -1},
        {"060981E0: the end keeps R0", 0x060981E0, 7, 0, {}, 0, 7, -1},
        {"06098184: button 0x0004 from R7", 0x06098184, 0, 0x0004, {12}, 0x06094C6E, 1, 12},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_starters(f);
        set_slots(f, r.slots);
        // the frame in push order: R14, then PR on top
        f.push_arg(f.c.r[14]);
        f.push_arg(SH2_SENTINEL_PR);
        const uint32_t r14 = f.c.r[14];
        f.c.r[14] = A;
        f.c.r[0] = r.r0;
        f.c.r[7] = r.r7;
        f.c.pr = 0xA5A50010u;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0 : 1) << "slot " << s;
    }
}
