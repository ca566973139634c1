// The computer player of VS.BIN's fighter kind 9FAB8: its controller task's states (the wait, the
// launch into flight, ground and flight and their changes by action, the end), the hold byte, the
// fighter's end test and the target countdown with its draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs one pass of the controller task vs::F_060A0D16 on a controller record at CTL and a fighter
// at ME, then checks what it leaves behind. run_task does the shared work: it stubs the called
// routines, seeds both records from a table row, runs the task and compares state, countdown,
// target, pad words and call list. Each row needs a new guest_fixture, since memory and the call
// log live in it. StartsOfTheFighter reads more of the fighter from that same fixture after
// run_task returns.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
// Non-zero and unlike OP, so state 16 still roams when the countdown has not run out, and a kept
// target can be told from a picked one.
constexpr uint32_t T0 = 0x11111111u;  // the random target before the run

const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, PICK = vs::F_0606FDEA, ROAM = vs::F_0606D806,
               NEAR = vs::F_0606FB20, CLOSE = vs::F_060A0EE4, GUARD = vs::F_0606DCF0, KEEP = vs::F_060A11E2,
               FREE = k0::F_060093FA;

// One pass of the task: the inputs, then the values expected after it. Rows are filled by
// position, so adding or moving a field means changing the rows of each table.
struct task {
    const char *name;
    uint16_t state;
    int16_t count;
    // The fighter's state precedes its run word: 1, 3 in a row means state 1 and run 3.
    uint16_t me_state, me_run;
    uint8_t hold, action;
    uint32_t picked, nearest, draw;
    uint16_t state_after;
    int16_t count_after;
    uint32_t target_after;
    bool pads_cleared;
    std::vector<uint32_t> called;  // the stubbed routines in their order
};

void run_task(const task &r, guest_fixture &f) {
    for (uint32_t a : {RESET, CLEAR, ROAM, CLOSE, GUARD, KEEP, FREE}) f.stub(a);
    f.stub_ret(PICK, r.picked);
    f.stub_ret(NEAR, r.nearest);
    // The new count is this draw AND 0x4FF: 0xFFFF gives 0x4FF, which is 1279, while 0x300 gives 0
    // because the mask lacks bits 8 and 9.
    f.random_script({r.draw});
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, r.state);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::TARGET, T0);
    // A count of -3 is stored as 0xFFFD; the check after the run casts it back to a signed value.
    f.put16(CTL + ctl::RETARGET, (uint16_t)r.count);
    f.put16(ME + act::RUN, r.me_run);
    f.put16(ME + act::STATE, r.me_state);
    f.put8(ME + act::ACTION, r.action);
    // Non-zero seeds, so that a field the task clears or rewrites can be told from one it leaves
    // alone. MOTION starts at 7, neither the 2 of standing nor the 28 of flight.
    f.put8(ME + act::MOTION, 7);
    f.put8(ME + act::CROUCH, 1);
    f.put32(ME + act::HEIGHT, 0x00A00000u);
    f.put32(ME + act::VX, 0x5555u);
    f.put32(ME + act::VHEIGHT, 0x6666u);
    f.put32(ME + act::CARRY, 0x7777u);
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, 0x0F0F);
    f.put8(k0::STORY_EVENT, r.hold);
    f.c.r[4] = CTL;
    f.run(vs::F_060A0D16);
    EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
    EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.count_after);
    EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
    // The three pad words go together: all are 0, or all still hold 0x0F0F, as in the rows with
    // the hold byte set or the fighter ending.
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
        EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : 0x0F0Fu) << off;
    std::vector<uint32_t> called;
    for (const call_rec &c : f.calls) {
        if (c.addr == k0::F_06012336) continue;
        called.push_back(c.addr);
        // The controller's helpers take the controller record in R4; RESET, CLEAR, PICK and NEAR
        // must get the fighter instead.
        const bool takes_record =
            c.addr == ROAM || c.addr == CLOSE || c.addr == GUARD || c.addr == KEEP || c.addr == FREE;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(takes_record ? CTL : ME)) << std::hex << c.addr;
    }
    EXPECT_EQ(called, r.called);
}

// The states without the ground and flight work: the waits, the starts, other values and the end.
TEST(VsKind9FAB8CpuTask, StatesAndEnd) {
    // The row with fighter state 2 and hold 1 shows that the fighter's end outranks the hold byte:
    // the task still goes from 16 to 49 and calls FREE, whereas hold 1 with a running fighter
    // leaves even state 48 as it was.
    const task rows[] = {
        {"0: the fighter not running yet waits", 0, 9, 0, 3, 0, 5, 0, 0, 0, 0, 9, T0, true, {}},
        {"1: the fighter not running yet: the pads only", 1, 9, 0, 3, 0, 5, 0, 0, 0, 1, 9, T0, true, {}},
        {"1 launches into flight", 1, 9, 1, 3, 0, 5, 0, 0, 0, 17, 0, T0, true, {RESET, CLEAR}},
        {"2: the pads only", 2, 9, 1, 3, 0, 5, 0, 0, 0, 2, 9, T0, true, {}},
        {"18: the pads only", 18, 9, 1, 3, 0, 5, 0, 0, 0, 18, 9, T0, true, {}},
        {"hold byte: nothing at all", 16, 9, 1, 3, 1, 5, 0, 0, 0, 16, 9, T0, false, {}},
        {"hold byte in state 48: kept", 48, 9, 1, 3, 1, 5, 0, 0, 0, 48, 9, T0, false, {}},
        {"48: on to 49 and freed", 48, 9, 1, 3, 0, 5, 0, 0, 0, 49, 9, T0, true, {FREE}},
        {"49: freed", 49, 9, 1, 3, 0, 5, 0, 0, 0, 49, 9, T0, true, {FREE}},
        {"fighter ending, hold set: freed, pads left", 16, 9, 2, 3, 1, 5, 0, 0, 0, 49, 9, T0, false, {FREE}},
        {"fighter's run freed: freed", 17, 9, 1, 0, 0, 5, 0, 0, 0, 49, 9, T0, false, {FREE}},
    };
    for (const task &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        run_task(r, f);
    }
}

// State 0 stands the fighter; state 1 launches it: action 52, free flight, 128.0 up, posture and carried
// speed cleared.
TEST(VsKind9FAB8CpuTask, StartsOfTheFighter) {
    {
        guest_fixture f(&vs_module);
        // The count drops from 9 to 0, so the next pass, in state 16, picks a target at once.
        run_task({"0 stands", 0, 9, 1, 3, 0, 5, 0, 0, 0, 16, 0, T0, true, {RESET}}, f);
        EXPECT_EQ(f.get8(ME + act::ACTION), 16u);
        EXPECT_EQ(f.get8(ME + act::MOTION), 2u);
        EXPECT_EQ(f.get32(ME + act::VX), 0u);
        EXPECT_EQ(f.get32(ME + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(ME + act::HEIGHT), 0x00A00000u);
    }
    {
        guest_fixture f(&vs_module);
        run_task({"1 launches", 1, 9, 1, 3, 0, 5, 0, 0, 0, 17, 0, T0, true, {RESET, CLEAR}}, f);
        EXPECT_EQ(f.get8(ME + act::ACTION), 52u);
        EXPECT_EQ(f.get8(ME + act::MOTION), 28u);
        EXPECT_EQ(f.get8(ME + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(ME + act::CARRY), 0u);
        // 0xFF800000 is -128.0 in 16.16 fixed point, height being negative upward. The launch
        // replaces the seeded 160.0; adding to it would give 32.0.
        EXPECT_EQ(gt_hex(f.get32(ME + act::HEIGHT)), gt_hex(0xFF800000u));
    }
}

// Ground state 16: the countdown and its draws (AND 0x4FF), the roaming only with a target, the close
// combat input and the guard only with a nearest opponent, and the change to 17 by the flight actions.
TEST(VsKind9FAB8CpuTask, Ground) {
    // A count of 1 falls to 0 without a pick; the pick comes on a pass that starts at 0 or below.
    // The change to flight does not skip the other work: the rows for actions 52 to 55 still count
    // down and call ROAM and NEAR.
    const task rows[] = {
        {"countdown 0: pick, draw 0 gives 0",
         16,
         0,
         1,
         3,
         0,
         16,
         OP,
         OP,
         0,
         16,
         0,
         OP,
         true,
         {PICK, ROAM, NEAR, CLOSE, GUARD}},
        {"countdown -3: pick, draw 0xFFFF gives 1279",
         16,
         -3,
         1,
         3,
         0,
         16,
         OP,
         OP,
         0xFFFF,
         16,
         1279,
         OP,
         true,
         {PICK, ROAM, NEAR, CLOSE, GUARD}},
        {"countdown 1: down to 0, no pick",
         16,
         1,
         1,
         3,
         0,
         16,
         OP,
         OP,
         0,
         16,
         0,
         T0,
         true,
         {ROAM, NEAR, CLOSE, GUARD}},
        {"pick gives none: no roaming, the search still runs",
         16,
         0,
         1,
         3,
         0,
         16,
         0,
         OP,
         0x300,
         16,
         0x300 & 0x4FF,
         0,
         true,
         {PICK, NEAR, CLOSE, GUARD}},
        {"no nearest opponent: no input, no guard",
         16,
         5,
         1,
         3,
         0,
         16,
         0,
         0,
         0,
         16,
         4,
         T0,
         true,
         {ROAM, NEAR}},
        {"action 52: to flight", 16, 5, 1, 3, 0, 52, 0, 0, 0, 17, 4, T0, true, {ROAM, NEAR}},
        {"action 53: to flight", 16, 5, 1, 3, 0, 53, 0, 0, 0, 17, 4, T0, true, {ROAM, NEAR}},
        {"action 54: to flight", 16, 5, 1, 3, 0, 54, 0, 0, 0, 17, 4, T0, true, {ROAM, NEAR}},
        {"action 55: to flight", 16, 5, 1, 3, 0, 55, 0, 0, 0, 17, 4, T0, true, {ROAM, NEAR}},
        {"action 56: stays", 16, 5, 1, 3, 0, 56, 0, 0, 0, 16, 4, T0, true, {ROAM, NEAR}},
    };
    for (const task &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        run_task(r, f);
        if (r.nearest) {
            EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest));
        }
    }
}

// Flight state 17: the distance input only with a nearest opponent; actions 0-39 and 96-159 go back to
// the ground state.
TEST(VsKind9FAB8CpuTask, Flight) {
    // The count stays 5 and the target T0, since flight runs no countdown. Both sides of each
    // action limit are pinned: 39 and 40, 95 and 96, 159 and 160.
    const task rows[] = {
        {"action 40 keeps flight", 17, 5, 1, 3, 0, 40, 0, OP, 0, 17, 5, T0, true, {NEAR, KEEP}},
        {"action 39: ground", 17, 5, 1, 3, 0, 39, 0, OP, 0, 16, 5, T0, true, {NEAR, KEEP}},
        {"action 0: ground", 17, 5, 1, 3, 0, 0, 0, OP, 0, 16, 5, T0, true, {NEAR, KEEP}},
        {"action 95 keeps flight", 17, 5, 1, 3, 0, 95, 0, OP, 0, 17, 5, T0, true, {NEAR, KEEP}},
        {"action 96: ground", 17, 5, 1, 3, 0, 96, 0, OP, 0, 16, 5, T0, true, {NEAR, KEEP}},
        {"action 159: ground", 17, 5, 1, 3, 0, 159, 0, OP, 0, 16, 5, T0, true, {NEAR, KEEP}},
        {"action 160 keeps flight", 17, 5, 1, 3, 0, 160, 0, OP, 0, 17, 5, T0, true, {NEAR, KEEP}},
        {"no opponent: no input, the change still", 17, 5, 1, 3, 0, 20, 0, 0, 0, 16, 5, T0, true, {NEAR}},
    };
    for (const task &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        run_task(r, f);
    }
}

}  // namespace
