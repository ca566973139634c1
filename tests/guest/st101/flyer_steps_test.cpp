// The flying fighter kind's per-frame steps and its motion modes 26 and 27.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "harness/guest_fixture.h"

namespace {

// Covers the flyer's frame logic from the outside in: the check step, the motion step that picks a
// routine by motion mode, the routines for modes 26 and 27, then the reaction step and the
// button-sequence update. Where a step only dispatches, its targets are stubbed and the order of
// calls is the result. Where a step moves the actor, the position and speed are compared after one
// frame. The motion step can call the check step again through the RERUN byte, which links the
// first two tests.
constexpr uint32_t A = 0x060C1000u;

// Keeps call order and repeats, so comparing the result with a row also catches an extra, missing
// or swapped call.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// The check step's order and stops: 0x01, 0x04, 0x10, 0x02, 0x08; the middle three stop the run.
TEST(St101Flyer, CheckStep) {
    // The flags pick which checks run, one bit for each. With 0x1E the 0x01 check is left out, so
    // the calls start at G; GA then reports a move and AA, the 0x08 check, is not reached.
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t stopper;  // the check that reports a move (0: none)
        std::vector<uint32_t> calls;
    };
    const uint32_t M = st101::F_0609D8E4, G = st101::F_0609DC18, S = st101::F_0609DDB4,
                   GA = st101::F_0609DA2C, AA = st101::F_0609DBC2;
    const row rows[] = {
        {"a reaction pending", 1, 0x1F, 0, {}},
        {"all, none stops", 0, 0x1F, 0, {M, G, S, GA, AA}},
        {"the short special stops", 0, 0x1F, S, {M, G, S}},
        {"the ground attack stops", 0, 0x1E, GA, {G, S, GA}},
        {"0x20 alone: nothing", 0, 0x20, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        for (uint32_t a : {M, AA}) f.stub(a);
        // No stubbed address is 0, so a row whose stopper is 0 makes these three return 0 and the
        // run goes on to the end.
        for (uint32_t a : {G, S, GA}) f.stub_ret(a, a == w.stopper ? 1 : 0);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.flags);
        f.c.r[4] = A;
        f.run(0x0609DE5E);
        EXPECT_EQ(called(f), w.calls);
    }
}

// The motion step: the pulse in action 178's step 1, else the scales back to 1.0; the modes; the re-run.
TEST(St101Flyer, MotionStep) {
    // The mode selects the routine, and rerun is the RERUN byte before the step. The action and
    // frame matter only for the pulse, which needs action 178 together with step 1.
    struct row {
        const char *name;
        uint8_t action, frame, mode, rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"action 178, step 1: the pulse", 178, 1, 0, 0, {game::F_0606EFDA, game::F_0606943C}},
        {"mode 26", 16, 0, 26, 0, {st101::F_0609D678}},
        {"mode 27, re-run", 16, 0, 27, 1, {st101::F_0609D6F8, st101::F_0609DE5E}},
        {"mode 28", 16, 0, 28, 2, {st101::F_0609D7AC}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        for (uint32_t a : {game::F_0606EFDA, game::F_0606943C, st101::F_0609D678, st101::F_0609D6F8,
                           st101::F_0609D7AC, st101::F_0609DE5E})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action), f.put8(A + act::FRAME, w.frame), f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        // 0x0180 is 1.5 in 8.8 fixed point, so the 0x0100 expected outside the pulse shows that
        // the scale was really reset.
        f.put16(A + act::STRETCH_X, 0x0180);
        f.c.r[4] = A;
        f.run(0x0609DEC4);
        EXPECT_EQ(called(f), w.calls);
        // The pulse passes an address inside the actor, A + 120, with 16 and 64 in R5 and R6.
        if (w.action == 178) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 120));
            EXPECT_EQ(f.calls[0].r[5], 16u);
            EXPECT_EQ(f.calls[0].r[6], 64u);
        } else {
            EXPECT_EQ(f.get16(A + act::STRETCH_X), 0x0100u);
        }
        // The value 1 is consumed and brings one more check step after the mode's routine. The
        // value 2 is kept and brings none.
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// The arc and the rise.
TEST(St101Flyer, ArcAndRise) {
    // The acceleration is added to the speed before the speed moves the actor. In the air, 0x8000
    // + 0x8000 gives VHEIGHT 0x10000 and height 0x300000 becomes 0x310000. In the landing row
    // 0x3F0000 + 0x18000 would be 0x408000, past the floor at 0x400000, so the height is set to
    // the floor and the landing routine is called. Heights grow downward, so a rise has a negative
    // VHEIGHT.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint32_t vx, vh, ax, ah, height;
        uint32_t x_after, vh_after, height_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t F = 0x00400000;  // the floor
    const row rows[] = {
        {"the arc before step 3",
         0x0609D678,
         2,
         0,
         0x10000,
         0,
         0,
         0x8000,
         0x300000,
         0x01000000,
         0,
         0x300000,
         {}},
        {"the arc in the air",
         0x0609D678,
         3,
         1,
         0x10000,
         0x8000,
         0,
         0x8000,
         0x300000,
         0x00FF0000,
         0x10000,
         0x310000,
         {}},
        {"the arc lands",
         0x0609D678,
         3,
         0,
         0,
         0x10000,
         0,
         0x8000,
         0x3F0000,
         0x01000000,
         0x18000,
         F,
         {game::F_0606ACC0}},
        {"the rise",
         0x0609D6F8,
         3,
         0,
         0x10000,
         0xFFFF0000,
         0xFFFF8000,
         0x4000,
         0x300000,
         0x01008000,
         0xFFFF4000,
         0x2F4000,
         {}},
        {"the rise at its top: action 178",
         0x0609D6F8,
         3,
         0,
         0x10000,
         0,
         0,
         0,
         0x300000,
         0x01000000,
         0,
         0x300000,
         {game::F_0606C5F0, game::F_0606C612}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        for (uint32_t a : {game::F_0606ACC0, game::F_0606C5F0, game::F_0606C612}) f.stub(a);
        f.fill(A, A + 440, 0);
        // Facing gives VX its sign: with facing 1 a speed of 0x10000 takes X from 0x01000000 down
        // to 0x00FF0000.
        f.put8(A + act::FRAME, w.frame), f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, 0x01000000), f.put32(A + act::FLOOR, F), f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::VX, w.vx), f.put32(A + act::VHEIGHT, w.vh), f.put32(A + act::AX, w.ax);
        f.put32(A + act::AHEIGHT, w.ah);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        // Only the row at the top of the rise makes two calls. Its VHEIGHT is no longer negative,
        // so the step starts action 178 instead of moving; X stays put although VX is 0x10000.
        if (w.calls.size() == 2) {
            EXPECT_EQ(f.get8(A + act::ACTION), 178u);
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x400u);
        }
    }
}

// The reaction step and the button-sequence update.
TEST(St101Flyer, ReactionAndRecognisers) {
    // 0xB8 is 184, which the flyer answers with its own setter at 0609D2EC. Any other value, here
    // 3, stands for the shared reaction routine.
    for (uint8_t reaction : {0xB8, 3}) {
        SCOPED_TRACE(reaction);
        guest_fixture f{&st101_module};
        f.stub(st101::F_0609D2EC);
        f.stub(game::F_06069540);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, reaction);
        f.c.r[4] = A;
        f.run(0x0609DF56);
        EXPECT_EQ(called(f), std::vector<uint32_t>{reaction == 0xB8 ? st101::F_0609D2EC : game::F_06069540});
    }
    guest_fixture f{&st101_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609D86A);
    ASSERT_EQ(f.calls.size(), 6u);
    // The slot numbers arrive in R6 in this order, with 9 left out. The loop reads from index 1
    // because the first of the six calls is not a slot update.
    const uint32_t slots[] = {8, 10, 11, 12, 13};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.calls[i + 1].r[6], slots[i]);
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092CEC");
}

}  // namespace
