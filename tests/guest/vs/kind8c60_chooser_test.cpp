// VS.BIN's fighter kind 8C60: the movement chooser (the first case that applies, the facing it writes),
// the command chooser's chain over the group mask and command groups A and B (which slot wins, the facing
// each sets, the done flag each clears).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind8c60_cases.h"

using namespace k8c60;

// The decisions in order: depth line, the guards, the jump, the turns standing and low, into and out of
// the low stance, the walk and the stop; every start a jump with R4 = the fighter, R14 popped.
TEST(VsKind8C60Chooser, Movement) {
    const struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t starter;  // 0: returns
        int facing_after;
    } rows[] = {
        {"0x0802: depth line, not a guard", 0x0802, 16, 0, 0, vs::F_0606D354, 0},
        {"0x2000: depth line", 0x2000, 16, 0, 0, vs::F_0606D354, 0},
        {"0x0002: guard 40", 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0x0012: guard 42, not a jump", 0x0012, 16, 0, 0, vs::F_0606BF18, 0},
        {"0x0022: guard 44", 0x0022, 16, 0, 0, vs::F_0606BF74, 0},
        {"0x0032: guard 42", 0x0032, 16, 0, 0, vs::F_0606BF18, 0},
        {"0x0010: jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"0x0050, facing 1: jump first", 0x0050, 16, 1, 0, vs::F_0606BC46, 1},
        {"action 25 and 0x0010: no jump, nothing", 0x0010, 25, 0, 0, 0, 0},
        {"facing 0, 0x0040: turn 17", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"facing 1, 0x0080: turn 17", 0x0080, 16, 1, 0, vs::F_0606BBA4, 0},
        {"action 17: no turn", 0x0040, 17, 0, 0, 0, 0},
        {"facing 1, 0x0040: walk", 0x0040, 16, 1, 0, vs::F_0606BC14, 1},
        {"facing 0, 0x0080: walk", 0x0080, 16, 0, 0, vs::F_0606BC14, 0},
        {"action 1, facing 0, 0x0080: walk", 0x0080, 1, 0, 0, vs::F_0606BC14, 0},
        {"facing 0, 0x00C0: turn", 0x00C0, 16, 0, 0, vs::F_0606BBA4, 1},
        {"facing 1, 0x00C0: turn", 0x00C0, 16, 1, 0, vs::F_0606BBA4, 0},
        {"facing 2: no turn, no walk", 0x0080, 16, 2, 0, 0, 2},
        {"low, facing 0, 0x0040: low turn 19", 0x0040, 16, 0, 1, vs::F_0606BBEC, 1},
        {"low, facing 1, 0x00A0: low turn 19", 0x00A0, 16, 1, 1, vs::F_0606BBEC, 0},
        {"low, facing 1, 0x0040: out of the stance", 0x0040, 16, 1, 1, vs::F_0606BB7C, 1},
        {"low, action 19, 0x0040: no turn, out", 0x0040, 19, 0, 1, vs::F_0606BB7C, 0},
        {"low, action 19, 0x0060: nothing", 0x0060, 19, 0, 1, 0, 0},
        {"0x0020: into the stance", 0x0020, 16, 0, 0, vs::F_0606BB54, 0},
        {"action 20, 0x0020: nothing", 0x0020, 20, 0, 0, 0, 0},
        {"low, action 20, nothing held: out", 0x0000, 20, 0, 1, vs::F_0606BB7C, 0},
        {"low, action 21, nothing held: nothing", 0x0000, 21, 0, 1, 0, 0},
        {"low, 0x0020 held: nothing", 0x0020, 16, 0, 1, 0, 0},
        {"action 22, nothing held: stop", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"action 22, 0x0100: stop", 0x0100, 22, 1, 0, vs::F_0606BAF8, 1},
        {"action 22, facing 1, 0x0040: nothing", 0x0040, 22, 1, 0, 0, 1},
        {"low, action 22, 0x0020: no stop (0x20 is a dir bit)", 0x0020, 22, 0, 1, 0, 0},
        {"action 18, nothing held: nothing", 0x0000, 18, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_starters(f);
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::CROUCH, r.stance);
        f.c.r[4] = A;
        f.run(MOVE);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing_after);
    }
}

// Inner entries of the movement chooser with R14 pushed: the registers it holds there (R5 = held,
// R6 = the facing, R7 = held & 0x20, R14 = R0 = the action, R2 the stop's mask), the byte +272 read
// where the entry tests it, and 0609A6A4's pop of two longs.
TEST(VsKind8C60Chooser, MovementInnerEntries) {
    const struct {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r5, r6, r7, r14;
        uint8_t stance;
        uint32_t starter;
        int facing_after;
    } rows[] = {
        {"576: guard 40", 0x0609A576, 0, 0, 0, 0, 0, 0, 0, vs::F_0606BEBC, 0},
        {"5D2: low, facing 0, 0x0040", 0x0609A5D2, 16, 0, 0x40, 0, 0, 16, 1, vs::F_0606BBEC, 1},
        {"5D2: action 20 is out of the stance", 0x0609A5D2, 20, 0, 0, 0, 0, 20, 1, vs::F_0606BB7C, 0},
        {"5E8: facing 1, low turn", 0x0609A5E8, 0, 0, 0, 0, 0, 0, 1, vs::F_0606BBEC, 1},
        {"612: into the stance", 0x0609A612, act::CROUCH, 0, 0x20, 0, 0x20, 16, 0, vs::F_0606BB54, 0},
        {"65A: the walk, facing 0", 0x0609A65A, 16, 0, 0x80, 0, 0, 16, 0, vs::F_0606BC14, 0},
        {"66C: the walk, facing 1", 0x0609A66C, 0, 0, 0x40, 1, 0, 0, 0, vs::F_0606BC14, 0},
        {"66C: action 22, no dir: stop", 0x0609A66C, 0, 0, 0x100, 0, 0, 22, 0, vs::F_0606BAF8, 0},
        {"69C: dir set: nothing", 0x0609A69C, 0, 0xF0, 0x10, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_starters(f);
        f.put8(A + act::CROUCH, r.stance);
        run_inside(f, sh2_saves{14}, 0, r.entry, [&r](sh2_ctx &c) {
            c.r[4] = A;
            c.r[0] = r.r0;
            c.r[2] = r.r2;
            c.r[5] = r.r5;
            c.r[6] = r.r6;
            c.r[7] = r.r7;
            c.r[14] = r.r14;
        });
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing_after);
    }
    guest_fixture f(&vs_module);
    run_inside(f, sh2_saves{14}, 1, 0x0609A6A4, [](sh2_ctx &c) { c.r[14] = 5; });
    EXPECT_TRUE(f.calls.empty());
}

// The chain: nothing while a reaction is pending; the bits in the order 0x01, 0x04, 0x10, 0x02, 0x08;
// the movement chooser's result not looked at; a group's non-zero low byte ends the chain; the mask is
// read afresh before each bit.
TEST(VsKind8C60Chooser, Chain) {
    struct row {
        const char *name;
        uint8_t reaction, mask;
        uint32_t taker, result;
        uint8_t new_mask;  // written by the first group called, 0: left
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"reaction pending: nothing", 3, 0x1F, 0, 0, 0, {}},
        {"mask 0x01: the movement chooser only", 0, 0x01, 0, 0, 0, {MOVE}},
        {"all bits, nothing taken", 0, 0x1F, 0, 0, 0, {MOVE, GA, GB, GC, GD}},
        {"mask 0x05: movement's 1 does not stop", 0, 0x05, MOVE, 1, 0, {MOVE, GA}},
        {"mask 0x14: group A takes", 0, 0x14, GA, 1, 0, {GA}},
        {"group B takes", 0, 0x1E, GB, 1, 0, {GA, GB}},
        {"group C takes", 0, 0x0A, GC, 1, 0, {GC}},
        {"group D's result ends nothing", 0, 0x0A, GD, 1, 0, {GC, GD}},
        {"a high byte is no result", 0, 0x06, GA, 0x100, 0, {GA, GC}},
        {"the mask changed by the movement chooser", 0, 0x1D, 0, 0, 0x08, {MOVE, GD}},
        {"no bits", 0, 0xE0, 0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        bool first = true;
        for (uint32_t g : {MOVE, GA, GB, GC, GD})
            f.stub(g, [g, &r, &f, &first](sh2_ctx &c) {
                c.r[0] = g == r.taker ? r.result : 0;
                if (first && r.new_mask) f.put8(A + act::CHECKS, r.new_mask);
                first = false;
            });
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.mask);
        f.c.r[4] = A;
        f.run(0x0609AC00);
        EXPECT_EQ(called(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// Group A's fifteen rows in order; the changed word read only where a row needs it.
TEST(VsKind8C60Chooser, GroupA) {
    const pick rows[] = {
        {"slot 1: action 46", {1, 10}, 0, 0, 0, 16, vs::F_0606D656, -1, 1},
        {"slot 10 beats 11", {10, 11}, 0, 0, 0x1005, 16, S074, 0, 10},
        {"slot 11", {11, 14}, 0, 0, 0x0001, 16, S074, 1, 11},
        {"0x0001: slot 14 beats 15", {14, 15}, 0, 0, 0x0001, 16, FA8, 0, 14},
        {"0x0001: slot 15", {15, 8}, 0, 0, 0x0001, 16, FA8, 1, 15},
        {"0x0005, slot 8: 216 wins over 217", {8}, 0, 0, 0x0005, 16, F14, -1, 8},
        {"0x0001 with slot 20: not taken", {20}, 0, 0, 0x0001, 16, 0, -1, -1},
        {"0x0004: slot 20", {20, 21, 14}, 0, 0, 0x0004, 16, S0AA, 0, 20},
        {"0x0004: slot 21", {21, 14}, 0, 0, 0x0004, 16, S0AA, 1, 21},
        {"0x0004: slot 14", {14, 15}, 0, 0, 0x0004, 16, FE0, 0, 14},
        {"0x0004: slot 15", {15, 12}, 0, 0, 0x0004, 16, FE0, 1, 15},
        {"0x0004: slot 12", {12, 13}, 0, 0, 0x0004, 16, S018, 0, 12},
        {"0x0004: slot 13", {13, 8}, 0, 0, 0x0004, 16, S018, 1, 13},
        {"0x1004, slot 8: 217 wins over 223", {8}, 0, 0, 0x1004, 16, F5E, -1, 8},
        {"0x1000: slot 9 before slot 8", {8, 9}, 0, 0, 0x1000, 16, S0EC, -1, 9},
        {"0x1000: slot 8", {8}, 0, 0, 0x1000, 16, S126, -1, 8},
        {"0x1001: slot 12 is not a 0x0001 command", {12}, 0, 0, 0x1001, 16, 0, -1, -1},
        {"held and new words do not count", {8, 14}, 0x1005, 0x1005, 0, 16, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(GA, r);
    // A done flag of 2 is no command.
    guest_fixture f(&vs_module);
    stub_starters(f);
    for (int s : {1, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21}) f.put8(A + 290 + 4 * s, 2);
    f.put16(A + act::CHANGED, 0x1005);
    f.c.r[4] = A;
    f.run(GA);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_TRUE(f.calls.empty());
}

// Group B: slots 10 and 11, then slots 14 and 15 with 0x0001 (218) and with 0x0004 (219).
TEST(VsKind8C60Chooser, GroupB) {
    const pick rows[] = {
        {"slot 10 beats 11", {10, 11}, 0, 0, 0, 16, S074, 0, 10},
        {"slot 11", {11, 14}, 0, 0, 0x0001, 16, S074, 1, 11},
        {"0x0001: slot 14", {14, 15}, 0, 0, 0x0001, 16, FA8, 0, 14},
        {"0x0001: slot 15", {15}, 0, 0, 0x0005, 16, FA8, 1, 15},
        {"0x0004: slot 14", {14, 15}, 0, 0, 0x0004, 16, FE0, 0, 14},
        {"0x0004: slot 15", {15}, 0, 0, 0x0004, 16, FE0, 1, 15},
        {"no slot 1, 8, 12, 20 here", {1, 8, 12, 20}, 0, 0, 0x1005, 16, 0, -1, -1},
        {"0x1000: nothing", {14, 15}, 0, 0, 0x1000, 16, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(GB, r);
}

// The most expensive move with too little gauge: nothing starts, slot 8's flag is consumed and group A
// answers 1, so groups B, C and D do not run.
TEST(VsKind8C60Chooser, RefusedStarterStillTaken) {
    guest_fixture f(&vs_module);
    for (uint32_t g : {GB, GC, GD}) f.stub(g);
    set_slots(f, {8});
    f.put16(A + act::CHANGED, 0x1000);
    f.put16(A + act::GAUGE, 10);
    f.put16(A + act::GAUGE_MAX, 128);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::CHECKS, 0x1E);
    f.c.r[4] = A;
    f.run(0x0609AC00);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + 322), 0u);
    EXPECT_EQ(f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(f.get16(A + act::GAUGE), 10u);
}

// Inner entries of groups A and B inside their frames (A: R14, R13, R12, PR and three longs; B: the
// same and one long): the tests from the registers the groups hold there.
TEST(VsKind8C60Chooser, GroupInnerEntries) {
    const sh2_saves SA{14, 13, 12, SH2_PR};
    struct row {
        const char *name;
        uint32_t entry;
        int locals;
        uint32_t r0, r4, r5, r6, r7;
        std::vector<int> slots;
        uint32_t starter, result;
        int facing, cleared;
    };
    const row rows[] = {
        {"A 8E8: slot 1 from R0", 0x0609A8E8, 3, 1, 0, 0, 0, 0, {1}, vs::F_0606D656, 1, -1, 1},
        {"A 8FE: slot 10 at R0", 0x0609A8FE, 3, 330, 0, 0, 0, 0, {10}, S074, 1, 0, 10},
        {"A 988: 0x0001, slot 8 at R4 + 2", 0x0609A988, 3, 0, A + 320, 1, 0, 0, {8}, F14, 1, -1, 8},
        {"A 988: 0x0001, R6 = 1", 0x0609A988, 3, 0, A + 320, 1, 1, 0, {14}, FA8, 1, 0, 14},
        {"A 9F4: slot 21", 0x0609A9F4, 3, 0, 0, 4, 0, 0, {21}, S0AA, 1, 1, 21},
        {"A AA98: R4 = 1 is slot 8", 0x0609AA98, 3, 0, 1, 0x0004, 0, 0, {8}, F5E, 1, -1, 8},
        {"A AA98: 0x1000, slot 9", 0x0609AA98, 3, 0, 0, 0x1000, 0, 0, {9}, S0EC, 1, -1, 9},
        {"A AA98: nothing", 0x0609AA98, 3, 0, 0, 0x0004, 0, 0, {9}, 0, 0, -1, -1},
        {"A AAC4: the end", 0x0609AAC4, 3, 0, 0, 0, 0, 0, {}, 0, 1, -1, -1},
        {"B AB14: slot 11 at R0", 0x0609AB14, 1, 334, 0, 0, 0, 0, {11}, S074, 1, 1, 11},
        {"B AB5A: no button in the word at R0", 0x0609AB5A, 1, act::CHANGED, 0, 0, 0, 0, {15}, 0, 0, -1, -1},
        {"B AB28: the clear at R0, R12", 0x0609AB28, 1, 350, 0, 0, 0, 0, {15}, 0, 1, -1, 15},
        {"B AB0E: the end with 1", 0x0609AB0E, 1, 0, 0, 0, 0, 0, {}, 0, 1, -1, -1},
        {"B ABE0: the end with 0", 0x0609ABE0, 1, 0, 0, 0, 0, 0, {}, 0, 0, -1, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_starters(f);
        set_slots(f, r.slots);
        f.put8(A + act::FACING, 9);
        run_inside(f, SA, r.locals, r.entry, [&r](sh2_ctx &c) {
            c.r[14] = A;
            c.r[13] = 0;
            c.r[12] = 1;
            c.r[0] = r.r0;
            c.r[4] = r.r4;
            c.r[5] = c.r[3] = r.r5;
            c.r[6] = r.r6;
            c.r[7] = r.r7;
        });
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 9u : (uint32_t)r.facing);
        for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}
