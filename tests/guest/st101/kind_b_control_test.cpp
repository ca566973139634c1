// Fighter kind B's computer control: the cases its state machine shares with the other stages' control
// tasks (stage/control_cases.h), its inner entries, and the attack choice's depth and ground rules.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "stage/control_cases.h"

namespace {

namespace cases = stage_control_cases;
const stage_control K{&st101_module, 0x0609B70Eu, 0x0609B838u};
using cases::A;
using cases::O;
using cases::R;

TEST(St101KindBControl, StartStep) {
    cases::stage_control_StartStep(K);
}
TEST(St101KindBControl, LeavingAndOtherStates) {
    cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St101KindBControl, WorkingFrames) {
    cases::stage_control_WorkingFrames(K);
}

// Fighter kind C's control task: the same state machine with its own attack choice.
const stage_control KC{&st101_module, 0x0609CD62u, 0x0609CE6Cu};
TEST(St101KindCControl, StartStep) {
    cases::stage_control_StartStep(KC);
}
TEST(St101KindCControl, LeavingAndOtherStates) {
    cases::stage_control_LeavingAndOtherStates(KC);
}
TEST(St101KindCControl, WorkingFrames) {
    cases::stage_control_WorkingFrames(KC);
}
// State 0's tail: the motion mode at R0 from R3, no speeds, the next state from R4.
TEST(St101KindCControl, WaitingTail) {
    cases::task_rig t(KC);
    t.f.put32(A + act::VX, 5);
    for (uint32_t r : {14u, 13u, 12u, 0xA5A50001u}) t.f.push_arg(r);
    t.f.c.r[14] = R, t.f.c.r[13] = A, t.f.c.r[12] = 0, t.f.c.r[4] = 16, t.f.c.r[3] = 2, t.f.c.r[0] = 263;
    t.f.run_raw(0x0609CDD6);
    EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001");
    EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(t.f.get32(A + act::VX), 0u);
    EXPECT_EQ(t.f.get16(R + ctl::STATE), 16u);
    EXPECT_TRUE(t.f.calls.empty());
}

// The inner entries with the task's frame pushed (R14, R13, R12, PR) and its registers.
TEST(St101KindBControl, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint16_t state_after, countdown_after;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"state 0, the actor not running", 0x0609B782, 0, 0, 9, {}},
        {"state 0, the actor running", 0x0609B782, 1, 16, 0, {game::F_0606C5F0}},
        {"the countdown store", 0x0609B7B2, 5, 16, 4, {game::F_0606EA28, K.choice, game::F_0606CBF8}},
        {"the choice and the guard", 0x0609B7E2, 0, 16, 9, {K.choice, game::F_0606CBF8}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::task_rig t(K);
        t.f.put16(R + ctl::STATE, w.state_after == 0 ? 0 : 16);
        t.f.put16(R + 24, 9);
        t.f.put32(R + ctl::TARGET, 0);
        for (uint32_t r : {14u, 13u, 12u, 0xA5A50001u}) t.f.push_arg(r);
        t.f.c.r[14] = R, t.f.c.r[13] = A, t.f.c.r[12] = 0, t.f.c.r[0] = w.r0;
        t.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001");
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(t.f.get16(R + 24), w.countdown_after);
        std::vector<uint32_t> got;
        for (const call_rec &k : t.f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
    }
}

// The attack choice: a failed success roll, the depth rules, and the first rows of the two ground tables.
TEST(St101KindBChoice, DepthAndGroundRules) {
    struct row {
        const char *name;
        uint8_t roll;
        int32_t dx, dz;
        int16_t gauge;
        int draw;  // the one draw (-1: none)
        uint16_t held, pressed, changed;
        int slot;  // the completed command slot (-1: none)
    };
    const row rows[] = {
        {"the roll fails: nothing", 0, 0x100000, 0, 0, -1, 0x7777, 0x7777, 0x7777, -1},
        {"far in depth, close: slot 14", 1, 0x100000, 0x200000, 17, 0x10, 0x7777, 0x7777, 0x1000, 14},
        {"far in depth, gauge 16: nothing", 1, 0x100000, 0x200000, 16, -1, 0x7777, 0x7777, 0x7777, -1},
        {"on the ground, odd draw, dx 32.0: hold toward, press 4", 1, 0x200000, 0, 0, 1, 0x80, 4, 0x7777, -1},
        {"on the ground, even draw, dx 32.0: slot 20", 1, 0x200000, 0, 0, 2, 0x7777, 0x7777, 4, 20},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        f.stub_ret(game::F_0606EF58, w.roll);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        if (w.draw >= 0) f.random_script({(uint32_t)w.draw});
        f.fill(R, R + 64, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + 16, O);
        f.put32(O + act::X, (uint32_t)w.dx);
        f.put32(O + act::DEPTH, (uint32_t)w.dz);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.c.r[4] = R;
        f.run(K.choice);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        for (int s = 8; s <= 21; ++s)
            EXPECT_EQ(f.get8(A + 290 + 4 * s), s == w.slot ? 1u : 0u) << "slot " << s;
    }
}

}  // namespace
