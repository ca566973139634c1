// The own kind's computer-control task and its decisions, ST193.BIN's leaping fighter's 0x280 lower: the
// task's states, the decisions' pad words and command bytes, and the entries inside that this stage
// names (tests/guest/stage/st193_control_cases.h).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st201/module.h"
#include "stage/st193_control_cases.h"

namespace {

using namespace stage_st193_control_cases;

const stage_held_at HERE{&st201_module, 0u - 0x280u};

TEST(St201Control, States) {
    for (const task_row &w : task_rows()) check_task(&st201_module, 0x0609B0F4u, 0x0609B200u, w);
}

// The state dispatch entered with R0 = the state, the frame pushed: the pads are not cleared again.
TEST(St201Control, StateDispatch) {
    struct row {
        const char *name;
        uint32_t r0;
        uint16_t state_after;
        size_t frees;
    };
    const row rows[] = {
        {"48: 49, freed", 48, 49, 1},
        {"49: freed", 49, 20, 1},
        {"0 with the actor started: standing", 0, 16, 0},
        {"another value: nothing", 20, 20, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st201_module);
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0x11);
        f.put16(CTL + ctl::STATE, 20);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + act::STATE, 1);
        f.stub(game::F_0606C5F0);
        f.stub(k0::F_060093FA);
        for (int k = 0; k < 4; ++k) f.push_arg(k == 3 ? SH2_SENTINEL_PR : 0xA5A50000u + k);
        f.c.r[14] = CTL, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[0] = w.r0;
        f.run_raw(0x0609B138u);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(A + act::HELD), 0x1111u);
        size_t frees = 0;
        for (const call_rec &c : f.calls) frees += c.addr == k0::F_060093FA;
        EXPECT_EQ(frees, w.frees);
    }
}

TEST(St201Control, Decisions) {
    for (const close_row &w : close_rows()) check_close(HERE, w);
}

// The entries inside the decisions this stage names (the model's addresses), with their registers.
TEST(St201Control, DecisionEntries) {
    const uint16_t U = 0x7777;
    const uint32_t FLOOR = 0x00780000u, CMD = A + act::COMMANDS;
    // clang-format off
    const inside_row rows[] = {
        {"slot 10 completed, +422 = 1", 0x0609B700, 0x600000, 0, 330, 0, 0, 0, 0, 0, {}, U, U, 1, DONE_10, false},
        {"below 256.0: the roll hits: slot 10 and 4", 0x0609B70E, 0xA00000, 0, 0, 0, 0, 0, 0, 0, {0x10}, U, U, 4, DONE_10, false},
        {"below 256.0: the roll misses: the air rules find nothing", 0x0609B70E, 0xA00000, 0, 0, 0, 0, 0, 0, 0, {1}, U, U, U, 0, false},
        {"at 256.0: no roll, the air rules", 0x0609B70E, 0x1000000, 0, 0, 0, 0, 0, 0, 0, {}, U, U, U, 0, false},
        {"air rules: O in the air close above: slot 8 and 1", 0x0609B772, 0x200000, 0x200000, 0, 0, 0x600000, CMD, 0, FLOOR - 0x200000, {}, U, U, 1, DONE_8, false},
        {"air rules: R3 is the nearer bound", 0x0609B772, 0x200000, 0x200000, 0, 0, 0x100000, CMD, 0, FLOOR - 0x200000, {}, U, U, 4, DONE_8, false},
        {"A above O: down and 1", 0x0609B7A6, 0x200000, 0x200000, 0, 0x400000, 0, 0, FLOOR - 0x200000, 0, {}, 0x20, 1, U, 0, true},
        {"A above O: R1 is the nearer bound", 0x0609B7A6, 0x200000, 0x200000, 0, 0x100000, 0, 0, FLOOR - 0x200000, 0, {}, 0x20, 4, U, 0, true},
        {"the press tail: +420 = 4, the turn", 0x0609B7D2, 0, 0, act::PRESSED, 0, 0, 0, 0, 0, {}, U, 4, U, 0, true},
    };
    // clang-format on
    for (const inside_row &w : rows) check_inside(HERE, w);
}

}  // namespace
