// The kind-change kind's parameter setter, the two sequence starters and the destructible kind's
// reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St153KindChange, SetterAndStarters) {
    guest_fixture f(&st153_module);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609BDAA);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "060941CC");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u) << "through the halfword store";
    // Any write outside these six bytes fails the test, so the setter may touch nothing but the
    // pointer and the one scale halfword.
    f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});

    struct row {
        uint32_t entry;
        uint8_t action, mode;
    };
    // The first starter sets mode 26, the mode that the motion step below sends to the sequence;
    // the second is the one the destructible kind's reaction step calls.
    for (const row &w : {row{0x0609BDB8, 68, 26}, row{0x0609C0FE, 114, 17}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture g(&st153_module);
        g.stub(game::F_0606C5F0);
        g.stub(game::F_0606C612);
        // Non-zero everywhere, so the zeros expected in the crouch flag and carried speed show
        // that the starter stored them.
        g.fill(A, A + 440, 0x11);
        g.c.r[4] = A;
        g.run(w.entry);
        ASSERT_EQ(g.calls.size(), 2u);
        EXPECT_EQ(g.calls[0].addr, game::F_0606C5F0);
        EXPECT_EQ(g.calls[1].addr, game::F_0606C612);
        EXPECT_EQ(g.get8(A + act::ACTION), w.action);
        EXPECT_EQ(g.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(g.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(g.get32(A + act::CARRY), 0u);
    }
}

// The motion step: mode 26 in the sequence, 25 and 27 in GAME.BIN's common step, R4 the actor.
TEST(St153KindChange, MotionStep) {
    // The neighbours on both sides of 26 check that the comparison is for equality and not a
    // range.
    for (uint8_t mode : {25, 26, 27}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&st153_module);
        f.stub(0x0609BDE4);
        f.stub(game::F_0606943C);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, mode);
        f.c.r[4] = A;
        f.run(0x0609C0D4);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(mode == 26 ? 0x0609BDE4u : game::F_0606943C));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        // A subroutine call would have put a new return address in PR. Finding the sentinel still
        // there means the step jumped, and the routine returns straight to the step's caller.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
}

TEST(St153KindChange, DestructibleReactionStep) {
    struct row {
        const char *name;
        uint32_t entry;
        // Negative means used up; 0 still counts as standing, as the first row shows.
        int16_t points;
        uint8_t reaction;
        // Whether X and height are put back from the stored place, and whether the destruction
        // starter runs. The second entry lies past the X store and the used-up test that guards
        // it, so it restores the height even at -2.
        bool kept_x, kept_height, destroyed;
    };
    const row rows[] = {
        {"standing: its place kept", 0x0609C600, 0, 5, true, true, false},
        {"used up, no blow: left where it is", 0x0609C600, -1, 0, false, false, false},
        {"used up and struck: the destruction", 0x0609C600, -1, 5, false, false, true},
        {"the second entry: the height only", 0x0609C624, 3, 0, false, true, false},
        {"the second entry, used up and struck", 0x0609C624, -2, 1, false, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        // Stubbed so that reaching the destruction starter is counted as a call without its
        // changing the record.
        f.stub(0x0609C0FE);
        f.fill(A, A + 440, 0);
        f.put16(A + act::POINTS, (uint16_t)w.points);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::SIDE, 3);
        f.put32(A + act::X, 0x10), f.put32(A + act::HEIGHT, 0x20);
        // The stored place that the step copies back, X at 216 and height at 224. Both differ from
        // the current 0x10 and 0x20, so a restore is visible.
        f.put32(A + 216, 0x111), f.put32(A + 224, 0x222);
        f.c.r[4] = A, f.c.r[0] = w.entry == 0x0609C624 ? act::X : 0x40;  // R0 is the second entry's
        f.run(w.entry);
        EXPECT_EQ(f.get32(A + act::X), w.kept_x ? 0x111u : 0x10u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), w.kept_height ? 0x222u : 0x20u);
        // The destruction needs both conditions: points -1 with reaction 0 makes no call, nor do
        // points 0 with reaction 5, but -1 with 5 does.
        EXPECT_EQ(f.calls.size(), w.destroyed ? 1u : 0u);
        // The second entry starts after these stores, so they are checked for the first entry
        // alone.
        if (w.entry == 0x0609C600) {
            EXPECT_EQ(f.get16(A + act::STUN), 9999u);
            EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
            EXPECT_EQ(f.get8(A + act::SAVED_SIDE), 3u);
        }
    }
}

}  // namespace
