// The computer-control task and its decisions, ST193.BIN's leaping fighter's 0x2E8 higher: the task's
// states, the decisions' pad words and command bytes, and the entries inside that this stage names
// (tests/guest/stage/st193_control_cases.h).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st282/module.h"
#include "stage/st193_control_cases.h"

namespace {

using namespace stage_st193_control_cases;

// Shared cases give the model's addresses, so the decision checks take this pair to find the
// module and the 0x2E8 shift. The task tests use absolute addresses, which a change here does not
// move.
const stage_held_at HERE{&st282_module, 0x2E8u};

TEST(St282Control, States) {
    for (const task_row &w : task_rows()) check_task(&st282_module, 0x0609B65Cu, 0x0609B768u, w);
}

// The dispatch past state 0's test (T = the state is 16, R0 = the state), the frame pushed.
TEST(St282Control, DispatchPastStateZero) {
    // R0 and T go in as a pair, because the entry lies past the compare that sets T: it is true
    // only in the row with state 16. The last three fields are what the run must leave behind.
    struct row {
        const char *name;
        uint32_t r0;
        bool t;
        uint16_t state_after;
        size_t frees, nearest;
    };
    // The row for 48 must store 49 and make the freeing call once. The row for 49 makes the same
    // call but leaves the stored 20 alone, so the two differ only in the state word.
    const row rows[] = {
        {"16: the running state", 16, true, 20, 0, 1},
        {"48: 49, freed", 48, false, 49, 1, 0},
        {"49: freed", 49, false, 20, 1, 0},
        {"0 here is no state with work", 0, false, 20, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row keeps the call log and the memory of one row out of the next
        // row's counts.
        guest_fixture f(&st282_module);
        f.fill(CTL, CTL + 36, 0);
        // The non-zero fill must come before the writes below, which set single fields over it;
        // otherwise the actor's state would read 0x1111.
        f.fill(A, A + 440, 0x11);
        // No row passes 20 in R0, so a 20 read back means the state word was not changed to the
        // dispatched state or its successor.
        f.put16(CTL + ctl::STATE, 20);
        f.put16(CTL + ctl::RETARGET, 5);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + act::STATE, 1);
        f.stub(game::F_0606C5F0);
        f.stub_ret(game::F_0606EA28, 0);
        f.stub(k0::F_060093FA);
        // The skipped prologue would have saved these words. Three recognisable fillers go first
        // and the sentinel last, in the place of the return address, so the routine's exit lands
        // on the value checked after the run.
        for (int k = 0; k < 4; ++k) f.push_arg(k == 3 ? SH2_SENTINEL_PR : 0xA5A50000u + k);
        f.c.r[14] = CTL, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[0] = w.r0, f.c.t = w.t;
        f.run_raw(0x0609B6A8u);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
        // Each comparison adds 0 or 1, so one pass over the log gives all three counts.
        size_t frees = 0, nearest = 0, resets = 0;
        for (const call_rec &c : f.calls) {
            frees += c.addr == k0::F_060093FA;
            nearest += c.addr == game::F_0606EA28;
            resets += c.addr == game::F_0606C5F0;
        }
        EXPECT_EQ(frees, w.frees);
        EXPECT_EQ(nearest, w.nearest);
        // This routine is stubbed just to show that no row reaches it from here.
        EXPECT_EQ(resets, 0u);
    }
}

TEST(St282Control, Decisions) {
    for (const close_row &w : close_rows()) check_close(HERE, w);
}

// The entries inside the decisions this stage names (the model's addresses), with their registers.
TEST(St282Control, DecisionEntries) {
    // Marks the columns for which a row names no value of its own, as in the R3 row, where 0x1234
    // stands alone between markers. It differs from each value the rows do name.
    const uint16_t U = 0x7777;
    // 120.0 in 16.16 fixed point, the scale of the distances too: 0x300000 is 48.0, so a distance
    // of 0x200000, 32.0, falls below it. The row using this constant subtracts 32.0, giving
    // 0x580000, or 88.0.
    const uint32_t FLOOR = 0x00780000u;
    // clang-format off
    const inside_row rows[] = {
        {"past the roll's call: a failed roll", 0x0609B49A, 0, 0, 0x100, 0, 0, 0, 0, 0, {}, U, U, U, 0, false},
        {"the depth apart: too far", 0x0609B4CA, 0x200000, 0x200000, act::DEPTH, 0, 0x200000, 0, 0, 0, {}, U, U, U, 0, false},
        {"the standing tests: the walk in", 0x0609B4FA, 0x900000, 0, 0, 0, 0, 0, 0, 0, {0x10}, 0x50, U, U, 0, false},
        {"the 1-in-64 mask: a hit, facing 0", 0x0609B5B0, 0x200000, 0, 0x40, 0, 0, 63, 0, 0, {}, U, U, 0x1000, DONE_14, false},
        {"the 1-in-64 mask: a miss, the odd ladder", 0x0609B5B0, 0x200000, 0, 0x41, 0, 0, 63, 0, 0, {1}, 0x80, 4, U, 0, true},
        {"+422 = R3", 0x0609B5CE, 0, 0, 0, 0, 0x1234, 0, 0, 0, {}, U, U, 0x1234, 0, false},
        {"the odd ladder's first test, below 48.0", 0x0609B5E2, 0x200000, 0, 0, 0, 0x300000, 0, 0, 0, {}, 0x80, 4, U, 0, true},
        {"the odd ladder's first test passed: 0 and 1", 0x0609B5E2, 0x380000, 0, 0, 0, 0x300000, 0, 0, 0, {}, 0, 1, U, 0, true, true},
        {"+420 = R11 and the turn", 0x0609B600, 0, 0, act::PRESSED, 0, 0, 0, 0, 0, {}, U, 1, U, 0, true},
        {"the turn", 0x0609B616, 0, 0, 0, 0, 0, 0, 0, 0, {}, U, U, U, 0, true},
        {"the turn's second copy", 0x0609B6F4, 0, 0, 0, 0, 0, 0, 0, 0, {}, U, U, U, 0, true},
        {"the odd ladder's 128.0 test, below", 0x0609B632, 0x700000, 0, 0, 0, 0x800000, 0, 0, 0, {}, 0x80, 4, U, 0, true},
        {"the second roll's mask: a hit", 0x0609B6B0, 0x1800000, 0, 0x10, 0, k0::F_0601BBBC, 15, 0, 0, {}, U, U, 4, DONE_14, false},
        {"the second roll's mask: a miss, the air rules", 0x0609B6B0, 0x1800000, 0, 0x11, 0, k0::F_0601BBBC, 15, 0, 0, {}, U, U, U, 0, false},
        {"the facing's slot and 4, facing 1", 0x0609B6BC, 0, 0, 0, 1, 0, 0, 0, 0, {}, U, U, 4, DONE_15, false},
        {"the store, then A above O: down and 1", 0x0609B798, 0x200000, 0x200000, act::CHANGED, 0, 0, 0, FLOOR - 0x200000, 0, {}, 0x20, 1, 4, 0, true},
        {"both in the air, near: 0 and 1", 0x0609B7F4, 0x200000, 0x200000, 0, 0, 0x400000, 0, 0, 0, {}, 0, 1, U, 0, true},
        {"+420 = R9 and the turn (the second copy)", 0x0609B834, 0, 0, act::HELD, 0, 0, 0, 0, 0, {}, U, 4, U, 0, true},
    };
    // clang-format on
    for (const inside_row &w : rows) check_inside(HERE, w);
}

}  // namespace
