// The anchored kind's actor routines: the set-up's home position, the check dispatcher by the check bits
// and the pending reaction, the attack decision by the newly pressed bits, the motion step and its re-run.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "st241_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct anchored_run {
    guest_fixture f{&st241_module};
    // The attack decision F_060996E2 is not in this list, so it runs for real and shows itself
    // through the action setters it calls.
    anchored_run() {
        for (uint32_t a : {game::F_0606AF70, game::F_0606AF0C, game::F_0606943C, st241::F_06099694})
            f.stub(a);
        // The record starts at zero, so no reaction is pending, no check bit is set and no re-run
        // is asked for unless a test writes it.
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // Besides listing the addresses, it checks that each call received the actor in R4, so tests
    // that compare the list cover the argument as well.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) {
            v.push_back(r.addr);
            EXPECT_EQ(r.r[4], A);
        }
        return v;
    }
};

TEST(St241Anchored, SetUpTakesTheHomePosition) {
    anchored_run t;
    t.f.put32(A + act::X, 0x01230000);
    t.f.put32(A + act::HEIGHT, 0x00450000);
    t.f.run(st241::F_06099610);
    EXPECT_EQ(gt_hex(t.f.get32(A + act::PARAMS)), "060936CC");
    EXPECT_EQ(t.f.get16(A + act::SCALE), 0x180u);
    // Offsets 216 and 224 hold the home X and height. The per-frame routine reads the same two
    // fields back, so both places must agree on them.
    EXPECT_EQ(gt_hex(t.f.get32(A + 216)), "01230000");
    EXPECT_EQ(gt_hex(t.f.get32(A + 224)), "00450000");
}

TEST(St241Anchored, ChecksAndTheAttackDecision) {
    struct row {
        const char *name;
        // Bit 0 of the checks asks for the turn decision and bit 1 for the attack decision. With 3
        // both run, the turn first; a nonzero reaction suppresses both.
        uint8_t reaction, checks;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t TURN = st241::F_06099694;  // the attack decision runs natively, unrecorded
    // clang-format off
    const row rows[] = {
        {"a pending reaction holds them back", 1, 3, 1, {}},
        {"bit 0: the turn decision", 0, 1, 1, {TURN}},
        {"bit 1, 0x0001: action 162", 0, 2, 1, {game::F_0606AF70}},
        {"both pressed: action 162", 0, 2, 5, {game::F_0606AF70}},
        {"0x0004: action 160", 0, 2, 4, {game::F_0606AF0C}},
        {"nothing pressed: nothing", 0, 2, 2, {}},
        {"bits 0 and 1: the turn, then the attack", 0, 3, 4, {TURN, game::F_0606AF0C}},
        {"bits 2 to 4 start nothing", 0, 0x1C, 1, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        anchored_run t;
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.put8(A + act::CHECKS, w.checks);
        // 0x0001 is tested before 0x0004: pressed 5 has both bits and gives action 162, not 160.
        // Pressed 2 has neither and starts nothing.
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.run(st241::F_0609962E);
        EXPECT_EQ(t.called(), w.calls);
    }
    for (uint16_t pressed : {0, 1, 4}) {
        anchored_run t;
        t.f.put16(A + act::PRESSED, pressed);
        t.f.run(st241::F_060996E2);
        // R0 reports whether an attack was started: 1 for either attack bit, 0 when neither is
        // pressed.
        EXPECT_EQ(t.f.c.r[0], pressed ? 1u : 0u);
    }
}

TEST(St241Anchored, MotionStepAndItsReRun) {
    for (uint8_t rerun : {0, 1, 2}) {
        SCOPED_TRACE(rerun);
        anchored_run t;
        t.f.put8(A + act::RERUN, rerun);
        // With bit 0 set, a pass through the checks shows up as a call to the turn decision, which
        // is how the re-run is seen.
        t.f.put8(A + act::CHECKS, 1);
        t.f.run(st241::F_06099672);
        const std::vector<uint32_t> want = rerun == 1
                                               ? std::vector<uint32_t>{game::F_0606943C, st241::F_06099694}
                                               : std::vector<uint32_t>{game::F_0606943C};
        EXPECT_EQ(t.called(), want);
        // The flag is compared with exactly 1 and cleared when the re-run is taken. A value of 2
        // causes no re-run and stays as it was.
        EXPECT_EQ(t.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
    }
    // 06099670: the dispatcher's R14 popped, then the step.
    anchored_run t;
    // This word takes the place of the R14 saved by the dispatcher. The entry has to pop it before
    // the step, which the restored R14 and the stack pointer 4 higher confirm.
    t.f.push_arg(0xA5A5000E);
    const uint32_t sp = t.f.c.r[15];
    t.f.run_raw(0x06099670);
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 4));
    EXPECT_EQ(t.called(), std::vector<uint32_t>{game::F_0606943C});
}

// The per-frame routine: the stun points held at 9999, the home position unless beaten, then the jump
// to the reaction tail (06099770, answered here).
TEST(St241Anchored, PerFrameRoutine) {
    // 0 points is not yet beaten; the limit is below zero. -1 is stored as 0xFFFF, so the routine
    // must read the word as signed.
    for (int16_t points : {0, -1}) {
        SCOPED_TRACE(points);
        anchored_run t;
        t.f.stub(st241::F_06099770);
        t.f.put16(A + act::POINTS, (uint16_t)points);
        // The actor is placed away from home, so a return to 0x01230000 and 0x00450000 is told
        // apart from a position left alone.
        t.f.put32(A + act::X, 0x00100000), t.f.put32(A + act::HEIGHT, 0x00200000);
        t.f.put32(A + 216, 0x01230000), t.f.put32(A + 224, 0x00450000);
        t.f.run(st241::F_06099748);
        EXPECT_EQ(t.called(), std::vector<uint32_t>{st241::F_06099770});
        EXPECT_EQ(t.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(t.f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), points < 0 ? "00100000" : "01230000");
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), points < 0 ? "00200000" : "00450000");
    }
}

}  // namespace
