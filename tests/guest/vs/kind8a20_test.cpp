// VS.BIN's fighter kind 8A20: the command chooser over the group mask and the motion step's mode
// dispatch and re-run.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

// Reduces the recorded calls to their addresses in call order, for comparison with a row's
// expected list.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Guest address of the box request that group C fills for the lunge and passes in R5 to
// F_0606F1D8.
constexpr uint32_t BOX = 0x060E1F98;

// Every starter the groups may call, stubbed.
const uint32_t STARTERS[] = {vs::F_0606D656, vs::F_06092AA0, vs::F_06092B46, vs::F_06092A30, vs::F_06092A68,
                             vs::F_060929A8, vs::F_060929EC, vs::F_06092B78, vs::F_06092886, vs::F_060928EA,
                             vs::F_06092950, vs::F_0606C004, vs::F_0606C068, vs::F_0606C09A, vs::F_0606C0CC,
                             vs::F_0606C150, vs::F_060928B8, vs::F_0606BFD0, vs::F_0606C1B4, vs::F_0606C1D6,
                             vs::F_0606C1F8, vs::F_0606F1D8};

// One case for a command group: the finished command slots, the pad words and the action going in;
// the starter, the facing and the used-up slot coming out.
struct pick {
    const char *name;
    std::vector<int> slots;  // done
    // `third` goes into the fighter's CHANGED word, which groups A and B test, while C and D go by
    // `pressed`.
    uint16_t held, pressed, third;
    uint8_t action;
    uint32_t starter;  // 0: none taken
    int facing;        // -1: left as it was (9)
    int cleared;       // the slot whose flag is cleared, -1: none
};

// Runs one group on a fresh fighter and checks its whole outcome: the result in R0, the starter,
// the facing and the slot flags. With all starters stubbed, a wrong choice shows up as a wrong
// address in the call list.
void run_pick(uint32_t group, const pick &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    for (uint32_t a : STARTERS) f.stub(a);
    // The flag of slot s is the byte at 290 + 4 * s, so slot 8 has its flag at +322.
    for (int s : r.slots) f.put8(A + 290 + 4 * s, 1);
    f.put16(A + act::HELD, r.held);
    f.put16(A + act::PRESSED, r.pressed);
    f.put16(A + act::CHANGED, r.third);
    f.put8(A + act::ACTION, r.action);
    // 9 is neither of the facings 0 and 1 that the groups write, so it shows when the facing was
    // left alone.
    f.put8(A + act::FACING, 9);
    f.c.r[4] = A;
    f.run(group);
    // R0 tells the chooser whether the group started something: 1 ends its chain and 0 lets the
    // next group try.
    EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    std::vector<uint32_t> want;
    if (r.starter) want.push_back(r.starter);
    // The lunge is the one starter followed by a second call, the one for its box.
    if (r.starter == vs::F_06092950) want.push_back(vs::F_0606F1D8);
    EXPECT_EQ(called(f), want);
    for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 9 : r.facing);
    // Only the flag of the slot that was used is cleared. The others stay set, including finished
    // slots that lost on priority or were blocked.
    for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0 : 1) << "slot " << s;
}

}  // namespace

// Nothing while a reaction is pending; the mask's bits 0x01, 0x04, 0x10, 0x02, 0x08 in that order; the
// basic-movement check's result not looked at; a group's result with a non-zero low byte ends the chain;
// each group gets the fighter in R4 again.
TEST(VsKind8A20, Chooser) {
    // The movement check answers to mask bit 0x01, GA to 0x04, GB to 0x10, GC to 0x02 and GD to
    // 0x08, so the order of calls is not the order of the bits.
    const uint32_t MOVE = vs::F_06093914, GA = vs::F_06093D1E, GB = vs::F_06093EBA, GC = vs::F_06093AC2,
                   GD = vs::F_06093C64;
    struct row {
        const char *name;
        uint8_t reaction, mask;
        uint32_t taker, result;
        std::vector<uint32_t> calls;
    };
    // `result` is returned by `taker` alone and the others return 0. The result 0x100 has a low
    // byte of 0 and therefore counts as declined, while 2 stops the chain just as 1 does.
    const row rows[] = {
        {"reaction pending: nothing", 1, 0x1F, 0, 0, {}},
        {"mask 0: nothing", 0, 0x00, 0, 0, {}},
        {"mask 0x01: the movement check only", 0, 0x01, 0, 0, {MOVE}},
        {"movement's 1 does not stop", 0, 0x1F, MOVE, 1, {MOVE, GA, GB, GC, GD}},
        {"group A's 1 stops", 0, 0x1F, GA, 1, {MOVE, GA}},
        {"group A's 2 stops", 0, 0x1F, GA, 2, {MOVE, GA}},
        {"group A's 0x100: low byte 0, on", 0, 0x14, GA, 0x100, {GA, GB}},
        {"group B stops", 0, 0x1E, GB, 1, {GA, GB}},
        {"group C stops", 0, 0x0A, GC, 1, {GC}},
        {"all decline", 0, 0x1E, 0, 0, {GA, GB, GC, GD}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // `g` is captured by value because the loop variable changes, and `r` by reference because
        // the row outlives the fixture.
        for (uint32_t g : {MOVE, GA, GB, GC, GD})
            f.stub(g, [g, &r](sh2_ctx &c) {
                c.r[0] = g == r.taker ? r.result : 0;
                c.r[4] = 0x00F0u;  // as the groups leave it: the pad word they last tested
            });
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.mask);
        f.c.r[4] = A;
        f.run(vs::F_06093FDE);
        EXPECT_EQ(called(f), r.calls);
        // The stubs spoil R4, so this passes only if the chooser loads the fighter again before
        // each group.
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// Modes 26-34 by their routines, any other the common modes (also while a reaction is pending); the
// chooser once more when +274 is exactly 1.
TEST(VsKind8A20, MotionStep) {
    // `routine` is the one expected to handle the mode, and `ret` the return address it must see,
    // which also fixes the branch it was called from.
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool chooser;
        uint8_t rerun_after;
        uint32_t ret;  // where the routine's call returns
    };
    // Modes 25 and 35 lie just outside the special range and must go to the common routine. A
    // re-run value of 1 calls the chooser and is reset to 0, whereas 2 does neither and stays.
    const row rows[] = {
        {"mode 25: common", 25, 0, vs::F_0606A534, false, 0, 0x060940DC},
        {"mode 26", 26, 1, vs::F_06092C18, true, 0, 0x0609408E},
        {"mode 27", 27, 0, vs::F_06092F12, false, 0, 0x06094098},
        {"mode 28", 28, 0, vs::F_06092F72, false, 0, 0x060940A2},
        {"mode 29", 29, 0, vs::F_06093278, false, 0, 0x060940AA},
        {"mode 30", 30, 0, vs::F_06093580, false, 0, 0x060940B2},
        {"mode 31", 31, 0, vs::F_06093632, false, 0, 0x060940BA},
        {"mode 32", 32, 0, vs::F_06093716, false, 0, 0x060940C2},
        {"mode 33", 33, 0, vs::F_0609377C, false, 0, 0x060940CA},
        {"mode 34, re-run 2 kept", 34, 2, vs::F_06093810, false, 2, 0x060940D2},
        {"mode 35: common, re-run", 35, 1, vs::F_0606A534, true, 0, 0x060940DC},
        {"mode 2: common", 2, 0, vs::F_0606A534, false, 0, 0x060940DC},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(r.routine);
        f.stub(vs::F_06093FDE);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        // A pending reaction is set in each row, to show that it holds back neither the dispatch
        // nor the call of the chooser.
        f.put8(A + act::REACTION, 5);
        f.c.r[4] = A;
        f.run(vs::F_06094054);
        std::vector<uint32_t> want{r.routine};
        if (r.chooser) want.push_back(vs::F_06093FDE);
        EXPECT_EQ(called(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        ASSERT_FALSE(f.calls.empty());
        // PR points into the motion step itself: the routine is really called and comes back,
        // since the re-run test has to follow it.
        EXPECT_EQ(f.calls[0].pr, r.ret);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
    }
}

// Group A: slot 1, slot 11, slot 12 with no direction, then the changed 0x0001 (slots 14, 15, 8) and
// 0x0004 (slots 10, 14, 15, 8).
TEST(VsKind8A20, GroupA) {
    // Slots 1 and 11 need no button. Slot 12 needs the direction bits clear: 0x80 blocks it, but
    // 0x0F does not. Slots 14 and 15 use the same starter and differ in the facing, 0 or 1. With
    // 0x0005 both buttons are in, and 0x0001 is tested first.
    const pick rows[] = {
        {"slot 1", {1, 11}, 0, 0, 0, 0, vs::F_0606D656, -1, 1},
        {"slot 11", {11, 12}, 0, 0, 0, 0, vs::F_06092AA0, -1, 11},
        {"slot 12, no direction", {12}, 0x0F, 0, 0x0001, 0, vs::F_06092B46, -1, 12},
        {"slot 12 with a direction stays", {12}, 0x80, 0, 0, 0, 0, -1, -1},
        {"slots 14 and 15 with 0x0001: 14 first", {14, 15}, 0, 0, 0x0001, 0, vs::F_06092A30, 0, 14},
        {"slot 15 with 0x0001", {15, 8}, 0, 0, 0x0001, 0, vs::F_06092A30, 1, 15},
        {"slot 8 with 0x0005: the 0x0001 move", {8}, 0, 0, 0x0005, 0, vs::F_060929A8, -1, 8},
        {"slot 10 with 0x0004 before 14", {10, 14}, 0, 0, 0x0004, 0, vs::F_06092B78, -1, 10},
        {"slot 14 with 0x0004", {14, 15}, 0, 0, 0x0004, 0, vs::F_06092A68, 0, 14},
        {"slot 15 with 0x0004", {15, 8}, 0, 0, 0x0004, 0, vs::F_06092A68, 1, 15},
        {"slot 8 with 0x0004", {8}, 0, 0, 0x0004, 0, vs::F_060929EC, -1, 8},
        {"0x1000 with slot 14: nothing", {14, 10, 8}, 0, 0, 0x1000, 0, 0, -1, -1},
        {"slot 10 with 0x0001 stays", {10}, 0, 0, 0x0001, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06093D1E, r);
}

// Group B: slots 11 and 12 as group A, then 0x0001 (14, 15) and 0x0004 (10, 14, 15); no slot 1 or 8.
TEST(VsKind8A20, GroupB) {
    // A slot 12 blocked by a direction does not end the group: with 0x40 held the tests go on to
    // slot 14, and slot 12 keeps its flag. Slots 1 and 8 are set in two rows to show that this
    // group passes them by.
    const pick rows[] = {
        {"slot 1 is not group B's", {1}, 0, 0, 0x0005, 0, 0, -1, -1},
        {"slot 11", {11, 12}, 0, 0, 0, 0, vs::F_06092AA0, -1, 11},
        {"slot 12, no direction", {12, 14}, 0, 0, 0x0001, 0, vs::F_06092B46, -1, 12},
        {"slot 12 with a direction, then 14", {12, 14}, 0x40, 0, 0x0001, 0, vs::F_06092A30, 0, 14},
        {"slot 15 with 0x0001", {15}, 0, 0, 0x0001, 0, vs::F_06092A30, 1, 15},
        {"slot 8 with 0x0001: nothing", {8}, 0, 0, 0x0001, 0, 0, -1, -1},
        {"slot 10 with 0x0004", {10, 14}, 0, 0, 0x0004, 0, vs::F_06092B78, -1, 10},
        {"slot 14 with 0x0004", {14}, 0, 0, 0x0004, 0, vs::F_06092A68, 0, 14},
        {"slot 15 with 0x0004", {15}, 0, 0, 0x0004, 0, vs::F_06092A68, 1, 15},
        {"0x1000: nothing", {14, 15}, 0, 0, 0x1000, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06093EBA, r);
}

// Group C: the dashes by the action, the moves by dir and the new presses, the low stance's.
TEST(VsKind8A20, GroupC) {
    // Bit 0x20 is tested before the sideways bits, so 0x60 and 0xA0 give the same moves as 0x20
    // alone, while 0xC0 without it starts nothing. When both buttons are new, 0x0001 wins over
    // 0x0004. Action 23 skips slots 2 and 3 but still takes slot 4, which action 24 skips.
    const pick rows[] = {
        {"slot 2 beats 3", {2, 3}, 0, 0, 0, 0, vs::F_06092886, 0, 2},
        {"slot 3", {3}, 0, 0, 0, 0, vs::F_06092886, 1, 3},
        {"action 23: slots 2 and 3 untested, slot 4", {2, 3, 4}, 0, 0, 0, 23, vs::F_060928EA, -1, 4},
        {"action 24: slot 4 untested", {4}, 0, 0, 0, 24, 0, -1, -1},
        {"dir 0, b1", {}, 0, 0x0005, 0, 0, vs::F_0606C068, -1, -1},
        {"dir 0, b4", {}, 0, 0x0004, 0, 0, vs::F_0606C004, -1, -1},
        {"dir 0x40, b1 and b4: b1 wins, no box", {}, 0x40, 0x0005, 0, 0, vs::F_0606C09A, -1, -1},
        {"dir 0x80, b4: the lunge and its box", {}, 0x80, 0x0004, 0, 0, vs::F_06092950, -1, -1},
        {"dir 0x20, b1", {}, 0x20, 0x0001, 0, 0, vs::F_0606C150, -1, -1},
        {"dir 0x20, b4", {}, 0x20, 0x0004, 0, 0, vs::F_0606C0CC, -1, -1},
        {"dir 0x60, b1: the low stance's 170", {}, 0x60, 0x0001, 0, 0, vs::F_0606C150, -1, -1},
        {"dir 0xA0, b4: the low stance's 168", {}, 0xA0, 0x0004, 0, 0, vs::F_0606C0CC, -1, -1},
        {"dir 0xC0: nothing", {}, 0xC0, 0x0005, 0, 0, 0, -1, -1},
        {"no press", {}, 0x20, 0x0002, 0, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06093AC2, r);
    // The lunge's box request: its first fields, then the rest; bytes +0..+3 left.
    guest_fixture f(&vs_module);
    for (uint32_t a : STARTERS) f.stub(a);
    // Fills the 24 bytes of the request with a pattern, so that bytes the group leaves alone can
    // be told from those it writes.
    for (uint32_t o = 0; o < 24; o += 4) f.put32(BOX + o, 0xA5A5A5A5u);
    f.put16(A + act::HELD, 0x40);
    f.put16(A + act::PRESSED, 0x0004);
    f.c.r[4] = A;
    f.run(vs::F_06093AC2);
    // An ASSERT, because the second call is read on the next line.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[1].r[5], BOX);
    EXPECT_EQ(f.get32(BOX), 0xA5A5A5A5u);
    EXPECT_EQ(f.get8(BOX + 4), 184);
    EXPECT_EQ(f.get8(BOX + 5), 26);
    // Nine signed words from +6 to +22, which together with the two bytes at +4 and +5 fill the
    // request up to its end at +24.
    const int16_t words[] = {8, -32, 0, 32, 8, 8, 48, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(BOX + 6 + 2 * i), words[i]) << 6 + 2 * i;
}

// Group D: the take-off dashes unless in action 23, the guard, then the presses by the low stance.
TEST(VsKind8A20, GroupD) {
    // The dash slots come before the guard, and the guard before the presses. Held 0x22 guards,
    // but 0x20 alone is only the low stance and leaves the presses to be tested. The low stance
    // changes the starter for 0x0004 only; 0x0001 gives F_0606C1F8 in both stances.
    const pick rows[] = {
        {"slot 2", {2, 3}, 0x22, 0x0001, 0, 0, vs::F_060928B8, 0, 2},
        {"slot 3", {3}, 0, 0, 0, 0, vs::F_060928B8, 1, 3},
        {"action 23: slots skipped, the guard", {2, 3}, 0x22, 0x0001, 0, 23, vs::F_0606BFD0, -1, -1},
        {"guard over the presses", {}, 0x0022, 0x0001, 0, 0, vs::F_0606BFD0, -1, -1},
        {"low, b1", {}, 0x20, 0x0005, 0, 0, vs::F_0606C1F8, -1, -1},
        {"low, b4", {}, 0x20, 0x0004, 0, 0, vs::F_0606C1D6, -1, -1},
        {"standing, b1", {}, 0, 0x0001, 0, 0, vs::F_0606C1F8, -1, -1},
        {"standing, b4", {}, 0, 0x0004, 0, 0, vs::F_0606C1B4, -1, -1},
        {"nothing", {}, 0x20, 0x0002, 0, 0, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(vs::F_06093C64, r);
}

// Pieces of the groups entered with their frames and registers.
TEST(VsKind8A20, GroupPieces) {
    // Each row enters a group at an inner address, with the registers and stack that the skipped
    // first part would have left. `locals` counts the longwords below the saved registers: 3 for
    // group A, 1 for B and C, none for D.
    struct row {
        const char *name;
        uint32_t entry;
        int locals;  // below the saves
        bool t;      // T on entry
        uint32_t r3, r4, r5, r6, r7, r0;
        std::vector<int> slots;
        uint32_t starter, result;
        int cleared;
    };
    // Start of slot 8's four-byte entry, 288 + 4 * 8; its flag is two bytes further, at +322. The
    // pieces that work through a pointer get this address in R3 or R6.
    const uint32_t S8 = A + 320;
    const row rows[] = {
        {"A 06093D8C: slot 12 with dir 0",
         0x06093D8C,
         3,
         true,
         0,
         0,
         0,
         0,
         0,
         0,
         {12},
         vs::F_06092B46,
         1,
         12},
        {"A 06093D8C: dir set, on to the presses", 0x06093D8C, 3, true, 0, 0x80, 0, 0, 0, 0, {12}, 0, 0, -1},
        {"A 06093DCC: slot 14 from R7",
         0x06093DCC,
         3,
         false,
         S8,
         1,
         0,
         S8,
         1,
         0,
         {14},
         vs::F_06092A30,
         1,
         14},
        {"A 06093DCC: slot 8 through R6",
         0x06093DCC,
         3,
         false,
         S8,
         1,
         0,
         S8,
         0,
         0,
         {8},
         vs::F_060929A8,
         1,
         8},
        {"A 06093E0C: T set", 0x06093E0C, 3, true, 0, 1, 0, 1, 0, 0, {8}, vs::F_060929A8, 1, 8},
        {"A 06093E0C: 0x0004, slot 15 from R5",
         0x06093E0C,
         3,
         false,
         0,
         4,
         1,
         0,
         0,
         0,
         {15},
         vs::F_06092A68,
         1,
         15},
        {"A 06093E4C", 0x06093E4C, 3, false, 0, 0, 0, 0, 0, 0, {}, 0, 1, -1},
        {"A 06093E8C: slot 15 cleared", 0x06093E8C, 3, false, 0, 0, 0, 0, 0, 0, {15}, 0, 1, 15},
        {"B 06093ECC: R0 = dir 0, slot 12",
         0x06093ECC,
         1,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         {12},
         vs::F_06092B46,
         1,
         12},
        {"B 06093F0C: R5 = 0x0004, slot 10",
         0x06093F0C,
         1,
         false,
         288,
         0,
         4,
         0,
         0,
         0,
         {10},
         vs::F_06092B78,
         1,
         10},
        {"B 06093F4C: slot 15 cleared", 0x06093F4C, 1, false, 0, 0, 0, 0, 0, 0, {15}, 0, 1, 15},
        {"C 06093B8C: dir 0x20, b4", 0x06093B8C, 1, false, 0, 4, 0, 0x20, 0, 0, {}, vs::F_0606C0CC, 1, -1},
        {"C 06093C0C: held 0x20, b1", 0x06093C0C, 1, false, 0, 0, 1, 0x20, 0, 0, {}, vs::F_0606C150, 1, -1},
        {"C 06093C0C: held 0", 0x06093C0C, 1, false, 0, 4, 1, 0, 0, 0, {}, 0, 0, -1},
        {"D 06093CCC: low, b4", 0x06093CCC, 0, false, 0x20, 0x20, 0, 0, 4, 420, {}, vs::F_0606C1D6, 1, -1},
        {"D 06093D0C", 0x06093D0C, 0, false, 0, 0, 0, 0, 0, 0, {}, 0, 1, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : STARTERS) f.stub(a);
        for (int s : r.slots) f.put8(A + 290 + 4 * s, 1);
        // The rows have no column for the new presses, so the word is put into the record for the
        // one entry that wants it.
        if (r.entry == 0x06093CCC) f.put16(A + act::PRESSED, 0x0004);
        // Group C also saves R11, so its frame is one longword longer. The pushes must match what
        // the piece pops at its end, or the registers, the return address and the stack pointer
        // all come out wrong.
        if (r.entry == 0x06093B8C || r.entry == 0x06093C0C) {
            // group C's frame: R14, R13, R12, R11, PR
            for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], f.c.r[11], (uint32_t)SH2_SENTINEL_PR})
                f.push_arg(v);
        } else {
            for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], (uint32_t)SH2_SENTINEL_PR}) f.push_arg(v);
        }
        // The locals go on after the saves, because the stack grows down and they lie below them.
        for (int i = 0; i < r.locals; ++i) f.push_arg(0);
        // Kept before R14 is turned into the fighter pointer; the same value already lies in the
        // frame and has to be back in R14 at the end.
        const uint32_t r14 = f.c.r[14];
        f.c.r[14] = A;
        // R11, R12 and R13 hold values that the skipped start of the group would have loaded; R13
        // is 1 only for the entry in group D that needs it.
        f.c.r[12] = 1;
        f.c.r[13] = r.entry == 0x06093CCC ? 1 : 0;
        f.c.r[11] = 1;
        f.c.r[3] = r.r3, f.c.r[4] = r.r4, f.c.r[5] = r.r5, f.c.r[6] = r.r6, f.c.r[7] = r.r7, f.c.r[0] = r.r0;
        f.c.t = r.t;
        // A false return address: the run can reach the sentinel only by taking PR from the frame.
        f.c.pr = 0xA5A50010u;
        EXPECT_EQ(f.run_raw(r.entry), (uint32_t)SH2_SENTINEL_PR);
        // The stack is back at its top, so the piece dropped its locals and popped all its saves.
        EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], r14);
        // Some pieces lie behind the starter's call: they return 1 with no call recorded, and two
        // of them still clear slot 15 on the way out.
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0 : 1) << "slot " << s;
    }
}
