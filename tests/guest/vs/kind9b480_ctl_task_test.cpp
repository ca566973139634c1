// The computer player of VS.BIN's fighter kind 9B480: its controller task's states, the end test and
// the hold byte, the opponent countdown, and which of the decision routines each state runs.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the controller routine at F_0609F282 for one pass per row and checks the state it moves to,
// the opponent countdown, the pad words and the ordered list of routines it called. Those routines
// are stubbed, so the rows test only the controller's own decisions. One table covers the waiting,
// choosing and steering states, another covers the end of the fighter and the hold byte, and a
// last test checks the fields written when state 0 stands the fighter.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;

struct task {
    const char *name;
    uint16_t state;
    int16_t count;
    uint16_t me_state, me_run;
    uint8_t hold, action;
    // These are what the PICK and NEAR stubs return. A 0 means no opponent was found, and the
    // routines that need one must then be left out.
    uint32_t picked, nearest;  // the random opponent and the nearest one
    uint16_t state_after;
    int16_t count_after;
    uint32_t target_after;
    bool pads_cleared;
    std::vector<uint32_t> called;  // the stubbed routines in their order
};

const uint32_t RESET = vs::F_0606D6E8, PICK = vs::F_0606FDEA, ROAM = vs::F_0606D806, NEAR = vs::F_0606FB20,
               CHOOSE = vs::F_0609F3D8, GUARD = vs::F_0606DCF0, STEER = vs::F_0609F8BE, FREE = k0::F_060093FA;

void run_task(const task &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    for (uint32_t a : {RESET, ROAM, CHOOSE, GUARD, STEER, FREE}) f.stub(a);
    f.stub_ret(PICK, r.picked);
    f.stub_ret(NEAR, r.nearest);
    // The generator is fixed, so a pass that picks a new opponent reloads the countdown with the
    // same 0x4FF in each such row.
    f.random_script({0xFFFFu});
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, r.state);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::TARGET, 0x11111111u);
    // The old opponent field starts nonzero, so rows where NEAR returns 0 show that the fresh
    // result decides whether the choice or the steering runs. The target marker above equals T0,
    // which rows expect back when no pick is made.
    f.put32(CTL + ctl::OPPONENT, 0x22222222u);
    f.put16(CTL + ctl::RETARGET, (uint16_t)r.count);
    f.put16(ME + act::RUN, r.me_run);
    f.put16(ME + act::STATE, r.me_state);
    f.put8(ME + act::ACTION, r.action);
    f.put8(ME + act::MOTION, 7);
    f.put32(ME + act::VX, 0x5555u);
    f.put32(ME + act::VHEIGHT, 0x6666u);
    // A nonzero pattern separates pads that were cleared from pads that were left alone under the
    // hold byte.
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, 0x0F0F);
    f.put8(k0::STORY_EVENT, r.hold);
    const uint32_t saved[] = {0x14, 0x13, 0x12, 0x11};
    for (int k = 0; k < 4; ++k) f.c.r[14 - k] = saved[k];
    f.c.r[4] = CTL;
    f.run(vs::F_0609F282);
    EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
    EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.count_after);
    EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
        EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : 0x0F0Fu) << off;
    std::vector<uint32_t> called;
    for (const call_rec &c : f.calls) {
        // Random draws are left out, so the expected lists name only the stubbed decision
        // routines.
        if (c.addr == k0::F_06012336) continue;
        called.push_back(c.addr);
        // These five take the control record in R4, while RESET, PICK and NEAR take the fighter's
        // own record.
        const bool takes_record =
            c.addr == ROAM || c.addr == CHOOSE || c.addr == GUARD || c.addr == STEER || c.addr == FREE;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(takes_record ? CTL : ME)) << std::hex << c.addr;
    }
    EXPECT_EQ(called, r.called);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.c.r[14 - k], saved[k]) << "R" << 14 - k;
}

constexpr uint32_t T0 = 0x11111111u;  // the random opponent before the run

// In state 16 a positive countdown only steps down: 1 becomes 0 without a pick, and a pass that
// starts at 0 or below picks and reloads. Action 56 moves to 17 at the end of the pass, so STEER
// is not called until a later one. State 17 leaves the countdown alone and returns to 16 for
// actions 39, 96 and 159, but stays for 40, 95 and 160.
TEST(VsKind9B480Cpu, ControllerStates) {
    // clang-format off
    const task rows[] = {
        {"state 0, fighter not up: waits", 0, 5, 0, 4, 0, 30, 0, 0, 0, 5, T0, true, {}},
        {"state 0, fighter up: stood once", 0, 5, 1, 4, 0, 30, 0, 0, 16, 0, T0, true, {RESET}},
        {"16: countdown 1 steps to 0, no pick", 16, 1, 1, 4, 0, 30, OP, OP, 16, 0, T0, true, {ROAM, NEAR, CHOOSE, GUARD}},
        {"16: countdown 0 picks and reloads", 16, 0, 1, 4, 0, 30, OP, OP, 16, 0x4FF, OP, true, {PICK, ROAM, NEAR, CHOOSE, GUARD}},
        {"16: countdown -3 picks", 16, -3, 1, 4, 0, 30, OP, OP, 16, 0x4FF, OP, true, {PICK, ROAM, NEAR, CHOOSE, GUARD}},
        {"16: no random opponent: no roam", 16, 0, 1, 4, 0, 30, 0, OP, 16, 0x4FF, 0, true, {PICK, NEAR, CHOOSE, GUARD}},
        {"16: no nearest opponent: no choice", 16, 3, 1, 4, 0, 30, 0, 0, 16, 2, T0, true, {ROAM, NEAR}},
        {"16: action 56 enters 17", 16, 3, 1, 4, 0, 56, 0, OP, 17, 2, T0, true, {ROAM, NEAR, CHOOSE, GUARD}},
        {"16: action 56 without an opponent still enters 17", 16, 3, 1, 4, 0, 56, 0, 0, 17, 2, T0, true, {ROAM, NEAR}},
        {"17: action 39 back to 16", 17, 3, 1, 4, 0, 39, 0, OP, 16, 3, T0, true, {NEAR, STEER}},
        {"17: action 40 stays", 17, 3, 1, 4, 0, 40, 0, OP, 17, 3, T0, true, {NEAR, STEER}},
        {"17: action 95 stays", 17, 3, 1, 4, 0, 95, 0, OP, 17, 3, T0, true, {NEAR, STEER}},
        {"17: action 96 back to 16", 17, 3, 1, 4, 0, 96, 0, OP, 16, 3, T0, true, {NEAR, STEER}},
        {"17: action 159 back to 16", 17, 3, 1, 4, 0, 159, 0, OP, 16, 3, T0, true, {NEAR, STEER}},
        {"17: action 160 stays", 17, 3, 1, 4, 0, 160, 0, OP, 17, 3, T0, true, {NEAR, STEER}},
        {"17: no nearest opponent: no steering", 17, 3, 1, 4, 0, 200, 0, 0, 17, 3, T0, true, {NEAR}},
        {"an unknown state 5 only clears", 5, 3, 1, 4, 0, 30, 0, 0, 5, 3, T0, true, {}},
    };
    // clang-format on
    for (const task &r : rows) run_task(r);
}

// An ended fighter takes the controller through 48 to 49 and the free in a single pass. With the
// hold byte set, the end test still moves it to 48 but the pass stops there, so the free waits.
// State 50 stays put even with fighter state 9 and run 0. Any nonzero hold value counts, 0x80
// included.
TEST(VsKind9B480Cpu, ControllerEndAndHold) {
    // clang-format off
    const task rows[] = {
        {"fighter task state 2 in 16: 48, 49 and the free", 16, 3, 2, 4, 0, 30, 0, 0, 49, 3, T0, true, {FREE}},
        {"fighter run freed in 0: the free", 0, 3, 1, 0, 0, 30, 0, 0, 49, 3, T0, true, {FREE}},
        {"fighter task state 1 in 17 keeps playing", 17, 3, 1, 4, 0, 40, 0, 0, 17, 3, T0, true, {NEAR}},
        {"state 48 frees", 48, 3, 1, 4, 0, 30, 0, 0, 49, 3, T0, true, {FREE}},
        {"state 49 frees", 49, 3, 1, 4, 0, 30, 0, 0, 49, 3, T0, true, {FREE}},
        {"state 50: the end test skipped, nothing else", 50, 3, 9, 0, 0, 30, 0, 0, 50, 3, T0, true, {}},
        {"hold byte: pads kept, nothing runs", 16, 0, 1, 4, 1, 56, OP, OP, 16, 0, T0, false, {}},
        {"hold byte 0x80 (negative) also holds", 0, 0, 1, 4, 0x80, 30, 0, 0, 0, 0, T0, false, {}},
        {"hold byte: the end test still runs, no free", 16, 0, 2, 4, 1, 30, 0, 0, 48, 0, T0, false, {}},
        {"hold byte in 48: no free", 48, 0, 1, 4, 1, 30, 0, 0, 48, 0, T0, false, {}},
    };
    // clang-format on
    for (const task &r : rows) run_task(r);
}

// The stand of state 0: action 16, motion mode 2, both speeds 0, the countdown cleared.
TEST(VsKind9B480Cpu, ControllerStandsTheFighter) {
    // Set up directly because run_task does not check the action, motion or speed fields. With the
    // reset routine stubbed out, the values found afterwards were written by the controller
    // itself.
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606D6E8);
    f.put16(CTL + ctl::STATE, 0);
    f.put32(CTL + ctl::ACTOR, ME);
    // A nonzero start shows that the countdown is really cleared, which makes the first pass in
    // state 16 pick an opponent at once.
    f.put16(CTL + ctl::RETARGET, 77);
    f.put16(ME + act::RUN, 4);
    f.put16(ME + act::STATE, 1);
    f.put8(ME + act::ACTION, 30);
    f.put8(ME + act::MOTION, 7);
    f.put32(ME + act::VX, 0x5555u);
    f.put32(ME + act::VHEIGHT, 0x6666u);
    f.c.r[4] = CTL;
    f.run(vs::F_0609F282);
    EXPECT_EQ(f.get8(ME + act::ACTION), 16u);
    EXPECT_EQ(f.get8(ME + act::MOTION), 2u);
    EXPECT_EQ(f.get32(ME + act::VX), 0u);
    EXPECT_EQ(f.get32(ME + act::VHEIGHT), 0u);
    EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0u);
    EXPECT_EQ(f.get16(CTL + ctl::STATE), 16u);
}

}  // namespace
