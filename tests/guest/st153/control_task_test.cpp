// Control task C: ST021.BIN's kind A control task 0x22B4 lower, held in guest/common; the cases every such
// task runs, with this stage's own move choice stubbed.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "harness/guest_fixture.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/control_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

// Runs this stage's copy of the control task through the shared case sets, then enters it at
// addresses inside its own frame. For the inner entries, each row builds the record, the actor and
// the stack frame in a new fixture, sets the registers, runs from the given address and compares
// the state, the pad words and the logged calls. The frame is laid out by hand because those
// entries lie past the pushes that would have made it.
const stage_control K{&st153_module, 0x0609B8B8u, 0x0609B9C4u};

TEST(St153ControlTask, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St153ControlTask, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St153ControlTask, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// The task entered inside its frame, with the registers each entry states: what it does from there is
// what the registers say, not what the record would give from the head.
TEST(St153ControlTask, InnerEntries) {
    // FREED is only a marker in the table: a freed record is known by its state 49 and one logged
    // call to k0::F_060093FA. KEPT is put in the pad words beforehand, so 0x7777 afterwards means
    // they were left alone and 0 means they were cleared.
    constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, FLAG = 0x060C7F00u, RESET = 0x06061234u;
    constexpr uint32_t FREED = 0xFFFF, KEPT = 0x7777;
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state, actor_state;
        uint32_t r0, r3, r4;
        uint8_t flag;
        uint16_t state_after;  // FREED: freed by a tail jump
        uint32_t pads;         // the pad words after
        uint32_t reset_calls;
    };
    // Where register and record disagree, the result shows which one is read. At 0x0609B8FE, R0 =
    // 48 frees the task although the record says 16; at 0x0609B8CA, R0 = 48 is not below R4 = 48,
    // so the record's own 16 decides.
    const row rows[] = {
        {"end test, R0 below R4 and the actor leaving: freed", 0x0609B8CA, 16, 2, 16, 0, 48, 0, FREED, KEPT,
         0},
        {"end test, R0 below R4 = 17 and the actor leaving: R4 stored, no such state", 0x0609B8CA, 16, 2, 0,
         0, 17, 0, 17, KEPT, 0},
        {"end test, R0 not below R4: pads, then the record's state", 0x0609B8CA, 16, 2, 48, 0, 48, 0, 16, 0,
         0},
        {"end test, R0 = 9 not below R4 = 8, the actor leaving: pads, running", 0x0609B8CA, 16, 2, 9, 0, 8, 0,
         16, 0, 0},
        {"event test at R3, its byte set: nothing", 0x0609B8E8, 16, 1, 0, FLAG, 0, 1, 16, KEPT, 0},
        {"event test at R3, its byte clear: the pads, then state 0 waits", 0x0609B8E8, 0, 0, 0, FLAG, 0, 0, 0,
         0, 0},
        {"dispatch on R0 = 48, the record at 16: freed", 0x0609B8FE, 16, 1, 48, 0, 0, 0, FREED, KEPT, 0},
        {"dispatch on R0 = 0, the actor in set-up: nothing", 0x0609B8FE, 16, 0, 0, 0, 0, 0, 16, KEPT, 0},
        {"start of control through R3", 0x0609B91A, 0, 1, 0, RESET, 0, 0, 16, KEPT, 1},
        {"past the action store: R3 the mode, R4 the state", 0x0609B92A, 0, 1, 0, 5, 17, 0, 17, KEPT, 0},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        f.stub(RESET);
        f.stub(k0::F_060093FA);
        f.stub_ret(game::F_0606EA28, 0);
        f.fill(R, R + 64, 0);
        // This fill must come before the single fields are set. A field still holding 0x55 after
        // the run was never written.
        f.fill(A, A + 440, 0x55);
        f.put32(R + ctl::ACTOR, A);
        f.put16(R + ctl::STATE, x.state);
        f.put16(R + ctl::RETARGET, 9);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, x.actor_state);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, KEPT);
        f.put8(FLAG, x.flag);
        // The frame as the head pushed it: R14, R13, R12, PR.
        const uint32_t top = f.c.r[15];
        // PR lies lowest and R14 highest in the 16 bytes, so a complete exit restores the
        // registers and brings R15 back to top.
        f.c.r[15] = top - 16;
        f.put32(f.c.r[15], SH2_SENTINEL_PR);
        f.put32(f.c.r[15] + 4, 0x12121212u);
        f.put32(f.c.r[15] + 8, 0x13131313u);
        f.put32(f.c.r[15] + 12, 0x14141414u);
        f.c.r[14] = R, f.c.r[13] = A, f.c.r[12] = 0;
        f.c.r[0] = x.r0, f.c.r[3] = x.r3, f.c.r[4] = x.r4;
        EXPECT_EQ(gt_hex(f.run_raw(x.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(f.c.r[12]), "12121212");
        const uint32_t frees = (uint32_t)stage_control_cases::calls_to(f, k0::F_060093FA).size();
        EXPECT_EQ(frees, x.state_after == FREED ? 1u : 0u);
        if (x.state_after == FREED)
            EXPECT_EQ(f.get16(R + ctl::STATE), 49u);
        else
            EXPECT_EQ(f.get16(R + ctl::STATE), x.state_after);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(x.pads));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(x.pads));
        const auto resets = stage_control_cases::calls_to(f, RESET);
        // An ASSERT, since resets[0] below must not be read from an empty list.
        ASSERT_EQ(resets.size(), x.reset_calls);
        if (x.entry == 0x0609B91A) {
            EXPECT_EQ(gt_hex(resets[0].r[4]), gt_hex(A));
            EXPECT_EQ(f.get16(R + ctl::RETARGET), 0u);
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
        // RETARGET keeps its 9 while both velocities become 0, so this entry lies past the
        // RETARGET clear but before the velocity stores.
        if (x.entry == 0x0609B92A) {
            EXPECT_EQ(f.get8(A + act::ACTION), 0x55u) << "the action was stored before this point";
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(f.get16(R + ctl::RETARGET), 9u);
        }
    }
}

// ST021.BIN's kind A control task at this stage's shift: the cases every holder runs.
TEST(St153ControlTask, HeldTaskCases) {
    // The unsigned subtraction wraps to 0xFFFFDD4C, and adding that moves an address down by
    // 0x22B4: 0x0609DB6C becomes 0x0609B8B8.
    stage_leaper_frame_cases::control_task({&st153_module, 0u - 0x22B4u});
}

}  // namespace
