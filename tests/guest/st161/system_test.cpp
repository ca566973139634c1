// The stage system routine (the end of the stage by the camera or by the last event with the enemy slots
// empty, the kinds' flags above difficulty 0) and the slot-state routine.
#include <gtest/gtest.h>

#include "guest/st161/st161.h"
#include "runtime_stubs.h"

namespace {

// Table-driven tests of two guest routines. For each row a new fixture is built, guest memory and
// the argument registers are seeded, the callee is stubbed and the routine is run. The checks then
// read back guest memory, registers and the recorded calls, so a row proves both what was written
// and which calls were made. No guest state carries over from one row to the next.
constexpr uint32_t REC = 0x060C4000, FLAG45 = 0x0601D7FF, FLAG35 = 0x0601D7F5, FLAG30 = 0x0601D7F0;

TEST(St161System, EndsTheStageByTheCameraOrTheLastEvent) {
    struct row {
        const char *name;
        // Signed, with the whole part in the upper 16 bits: 0x10000000 is 0x1000, or 4096, and
        // 0x80000000 is negative, so it is short of the limit.
        uint32_t camera;
        // The event counter is compared as a signed byte against 5: 0xFB is -5, so it doesn't
        // reach the limit.
        uint8_t events, difficulty, end_state;
        uint32_t enemies;  // what the slot count returns
        // counted follows the event counter alone unless the stage has already ended: a camera end
        // with 0 events makes no count call, while the row with both conditions still makes one.
        bool ended, flags, counted;
    };
    // clang-format off
    const row rows[] = {
        {"short of both", 0x0FFFFFFF, 4, 2, 0, 0, false, false, false},
        {"the camera at 4096, difficulty 0", 0x10000000, 0, 0, 0, 0, true, false, false},
        {"the camera past 4096, difficulty 1", 0x12340000, 0, 1, 0, 0, true, true, false},
        {"a camera below zero is short", 0x80000000, 0, 1, 0, 0, false, false, false},
        {"the fifth event with an enemy left", 0, 5, 2, 0, 1, false, false, true},
        {"the fifth event, the slots empty, difficulty 2", 0, 5, 2, 0, 0, true, true, true},
        {"a later event, difficulty 0", 0, 7, 0, 0, 0, true, false, true},
        {"a counter below zero is short", 0, 0xFB, 2, 0, 0, false, false, false},
        {"both at once: the flags twice, the end once", 0x10000000, 5, 1, 0, 0, true, true, true},
        {"already ended: nothing", 0x10000000, 5, 1, 3, 0, false, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(REC, REC + 32, 0);
        f.put8(REC + 10, w.end_state);
        f.put32(game::CAMERA + cam::X, w.camera);
        f.put8(k0::STORY_WAVES, w.events);
        f.put8(k0::DIFFICULTY, w.difficulty);
        f.put8(k0::STORY_END, 0);
        for (uint32_t a : {FLAG45, FLAG35, FLAG30}) f.put8(a, 0);
        f.stub_ret(game::F_0606352A, w.enemies);
        f.c.r[4] = REC;
        f.run(st161::F_06099494);
        // Cleared before the run, so the already ended row, which expects 0 here, shows that the
        // end isn't signalled a second time.
        EXPECT_EQ(f.get8(k0::STORY_END), w.ended ? 0xFFu : 0u);
        EXPECT_EQ(f.get8(REC + 10), w.ended ? 3u : w.end_state);
        for (uint32_t a : {FLAG45, FLAG35, FLAG30}) EXPECT_EQ(f.get8(a), w.flags ? 1u : 0u) << gt_hex(a);
        const auto counts = st161_calls_to(f, game::F_0606352A);
        // ASSERT leaves the whole test on a mismatch, which keeps counts[0] from being read when
        // the list is empty.
        ASSERT_EQ(counts.size(), w.counted ? 1u : 0u);
        if (w.counted) {
            EXPECT_EQ(counts[0].r[4], 8u);
            EXPECT_EQ(counts[0].r[5], 31u);
        }
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
        EXPECT_TRUE(f.misses.empty());
    }
}

TEST(St161System, SlotStateTurnsAWaitingActor) {
    constexpr uint32_t ACTOR = 0x060C5000, TARGET = 0x01230000;
    struct row {
        const char *name;
        bool present;
        uint8_t state, action;
        // The state byte sign-extended, so 0xFE comes back as 0xFFFFFFFE; an empty slot gives
        // 0xFFFFFFFF and keeps its stored state.
        uint32_t r0;
        uint8_t state_after;
        bool turned;
    };
    const row rows[] = {
        {"an empty slot", false, 2, 16, 0xFFFFFFFF, 2, false},
        {"state 2, not standing", true, 2, 15, 2, 2, false},
        {"state 2, standing: turned, state 1", true, 2, 16, 1, 1, true},
        {"another state, standing", true, 1, 16, 1, 1, false},
        {"a state byte above 127, sign-extended", true, 0xFE, 16, 0xFFFFFFFE, 0xFE, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(REC, REC + 256, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        // Slot 5 is used throughout: its actor pointer is 20 bytes into the table, its state byte
        // at REC + 17 and its target at REC + 100. All three must agree with the index in R4.
        f.put32(k0::STORY_ACTORS + 4 * 5, w.present ? ACTOR : 0);
        f.put8(ACTOR + act::ACTION, w.action);
        f.put8(REC + 12 + 5, w.state);
        f.put32(REC + 80 + 4 * 5, TARGET);
        // Overwrites the argument registers, as a real callee may, so the routine can't rely on R4
        // or R5 still holding the slot and record when it stores state 1.
        f.stub(game::F_06062810, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
        f.c.r[4] = 5, f.c.r[5] = REC;
        f.run(st161::F_06099512);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0));
        EXPECT_EQ(f.get8(REC + 12 + 5), w.state_after);
        const auto turns = st161_calls_to(f, game::F_06062810);
        ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
        if (w.turned) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(TARGET));
        }
        for (int n = 13; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

}  // namespace
