// The stage event hook's head and phases: the fourteen animated colours, the scene's start, the boss
// fight down to an eighth, the second half (the first party member kept or revived, the red shift, the
// drops) and the effect spawner.
#include <gtest/gtest.h>

#include <vector>

#include "event_rig.h"

namespace {

// Runs the stage event hook for one frame on seeded guest memory, then compares that memory and
// the recorded calls with values worked out by hand. Table rows build a fresh event_rig, so
// nothing carries over from one row to the next. The rig starts the phase byte at EV + 10 past the
// last phase, so a test that leaves it alone sees just the code that runs in any phase. Seeds and
// replacement stubs must be in place before run(), which clears the call list first. The last two
// tests skip run() and enter the hook's body at inner addresses with a hand-built stack frame.
constexpr uint32_t A = 0x1111, B = 0x2222;  // the two blink colours

// Colour entries 624 to 626 of both tables, the cycle's source, by the frame counter.
TEST(St043Event, ColoursFollowTheFrameCounter) {
    struct row {
        int32_t frames;
        int32_t step;  // the cycle's table step (may be -1 before the counter starts)
        uint32_t c624, c625, c626;
    };
    // The step is the counter divided by 4, rounded toward zero, then the remainder by 11. Frame
    // 43 gives 10, the last step, and 44 gives 11, which wraps to 0. Frame -5 gives -1, because
    // the remainder keeps the sign.
    const row rows[] = {
        {0, 0, 0, 0, 0},  {8, 2, A, B, 0}, {43, 10, A, 0, B}, {44, 0, A, 0, B},
        {13, 3, A, 0, B}, {4, 1, 0, 0, 0}, {-5, -1, 0, B, 0}, {26, 6, A, B, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.frames);
        event_rig r;
        r.f.put32(k0::STORY_FRAMES, (uint32_t)w.frames);
        r.f.put16(st043::BLINK_A, A);
        r.f.put16(st043::BLINK_B, B);
        r.f.put16(st043::BLINK_B + 2, 0x3333);  // the colour after B is not used
        // Entries are two bytes wide, so 624 to 626 sit at offsets 1248 to 1253. The 0xEE fill
        // makes an expected 0 prove that the hook wrote it, where a skipped store would read
        // 0xEEEE.
        for (uint32_t t : {k0::COLOURS, k0::COLOURS_BASE}) r.f.fill(t + 1248, t + 1254, 0xEE);
        r.run();
        const auto cycle = r.to(game::F_06063B00);
        ASSERT_EQ(cycle.size(), 1u);
        // For step -1 the expected source lies two bytes before the table's start, so the index
        // must stay signed.
        EXPECT_EQ(gt_hex(cycle[0].r[4]), gt_hex(st043::CYCLE_COLOURS + 2 * w.step));
        EXPECT_EQ(cycle[0].r[5], 627u);
        EXPECT_EQ(cycle[0].r[6], 10u);
        // PR holds the return address, so this pins the call to one place in the hook and not just
        // to the right callee.
        EXPECT_EQ(gt_hex(cycle[0].pr), "06099528");
        for (uint32_t t : {k0::COLOURS_BASE, k0::COLOURS}) {
            SCOPED_TRACE(gt_hex(t));
            EXPECT_EQ(gt_hex(r.f.get16(t + 1248)), gt_hex(w.c624));
            EXPECT_EQ(gt_hex(r.f.get16(t + 1250)), gt_hex(w.c625));
            EXPECT_EQ(gt_hex(r.f.get16(t + 1252)), gt_hex(w.c626));
        }
    }
}

// Phase 0: event 1, the event camera at 768.0 with no width, the base colours saved, the spawner off.
TEST(St043Event, StartSavesTheColoursAndOpensEventOne) {
    event_rig r;
    r.f.put8(EV + 10, 0);
    // All bits set, so that the 0 expected after the run can come only from a store by the phase.
    r.f.put32(k0::STORY_FLAGS, 0xFFFFFFFF);
    r.f.put32(EV + 48, 5);
    r.f.put32(EV + 76, 9);
    // The first, last and one inner entry of the 2048 are marked, which catches a copy that starts
    // late or stops short.
    r.f.put16(k0::COLOURS_BASE + 2 * 0, 0x1234);
    r.f.put16(k0::COLOURS_BASE + 2 * 2047, 0x4321);
    r.f.put16(k0::COLOURS_BASE + 2 * 1100, 0x0F0F);
    // Both start at values the test does not expect, so a stub that is never reached fails the
    // checks below.
    uint32_t target = 0, width = 1;
    // The camera fields are sampled inside the call because event 1's commands run later in the
    // same frame. Reading them after the run would not show what the callee was given.
    r.f.stub(game::F_060626F0, [&](sh2_ctx &c) {
        target = r.f.get32(c.r[4] + 56);
        width = r.f.get32(c.r[4] + 76);
    });
    r.run();
    EXPECT_EQ(r.f.get32(k0::STORY_FLAGS), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(EV + 10), 1u);
    EXPECT_EQ(gt_hex(target), "03000000");
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD), 0x1234u);
    EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD + 2 * 2047), 0x4321u);
    EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD + 2 * 1100), 0x0F0Fu);
    // Interval 47 is loaded while the counter stays 0. The counter, not the interval, is what
    // switches the spawner on.
    EXPECT_EQ(r.f.get32(EV + 44), 47u);
    EXPECT_EQ(r.f.get32(EV + 48), 0u) << "the spawner off";
    EXPECT_EQ(r.f.get32(EV + 52), 3u) << "4, then the opening's first frame in the same call";
    EXPECT_EQ(r.count(st043::F_0609A1DC), 10u) << "event 1 runs its commands the same frame";
}

// Phase 1: the shake at exactly 900, event 2 at an eighth of the boss's maximum (rounded toward zero).
TEST(St043Event, BossFightEndsAtAnEighth) {
    struct row {
        const char *name;
        uint32_t busy;
        int32_t count;
        int16_t points, max;
        bool shake, event2;
        int16_t points_after;
    };
    // The counter is raised before it is compared, so 899 triggers the shake and 900 does not. The
    // limit is the maximum divided by 8: 800 gives 100, and 100 points end the fight while 101 do
    // not. For a maximum of -9 the limit is -1; an arithmetic shift would give -2, and -1 points
    // would then not end it.
    const row rows[] = {
        {"899 counts to 900: the shake", 0, 899, 800, 800, true, false, 800},
        {"900 counts past it", 0, 900, 800, 800, false, false, 800},
        {"at exactly an eighth", 0, 10, 100, 800, false, true, 100},
        {"one above", 0, 10, 101, 800, false, false, 101},
        {"below zero in one hit: set back to the limit", 0, 10, -50, 800, false, true, 100},
        {"a negative maximum rounds toward zero", 0, 10, -1, -9, false, true, -1},
        {"during an event nothing counts", 1, 899, 0, 800, false, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        // The rig's busy stub returns this value. Nonzero freezes the counter and also skips the
        // strength test, which is why 0 points do not start event 2 in the last row.
        r.busy = w.busy;
        r.f.put8(EV + 10, 1);
        r.f.put32(EV + 52, (uint32_t)w.count);
        r.f.put16(EV_BOSS + act::POINTS, (uint16_t)w.points);
        r.f.put16(EV_BOSS + act::POINTS_MAX, (uint16_t)w.max);
        r.run();
        const auto shakes = r.to(game::F_0606F06C);
        ASSERT_EQ(shakes.size(), w.shake ? 1u : 0u);
        if (w.shake) {
            EXPECT_EQ(gt_hex(shakes[0].r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(shakes[0].r[5], 6u);
            EXPECT_EQ(gt_hex(shakes[0].r[6]), "FFFFFFFF");
        }
        EXPECT_EQ(r.f.get32(EV + 52), (uint32_t)w.count + (w.busy ? 0 : 1));
        EXPECT_EQ(r.f.get8(EV + 10), w.event2 ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event2 ? 2u : 0u);
        // Guest halfwords are read as unsigned, so the cast restores the sign before the
        // comparison with -1.
        EXPECT_EQ((int16_t)r.f.get16(EV_BOSS + act::POINTS), w.points_after);
        EXPECT_EQ(r.count(game::F_060621BC), w.event2 ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.event2 ? 1u : 0u);
        if (w.event2) {
            EXPECT_EQ(r.count(st043::F_0609A1DC), 11u) << "event 2's commands the same frame";
        }
    }
}

// Phase 2: the first party member (slot 3) kept at full strength while its sub-task runs, revived
// when its player is out, left alone otherwise.
TEST(St043Event, SecondHalfKeepsOrRevivesTheFirstMember) {
    struct row {
        const char *name;
        uint32_t subtask;
        uint8_t status;
        bool full, revived;
    };
    const row rows[] = {
        {"with its sub-task: full strength", 0x060C8000, 0x80, true, false},
        {"no sub-task, player out: revived", 0, 0x80, true, true},
        {"no sub-task, player in: left alone", 0, 0x00, false, false},
    };
    constexpr uint32_t M = 0x060C9000;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put8(EV + 10, 2);
        // The counter goes from 1 to 2, which is no multiple of 64, so the red shift stays out of
        // this test.
        r.f.put32(EV + 52, 1);
        // Three drops count as done, so no enemy is rolled for. The rig still reports one slot in
        // use, which keeps the phase from ending.
        r.f.put8(EV + 24, 3);
        // The pattern marks untouched fields: a halfword the hook leaves alone reads 0x1111 and a
        // byte reads 0x11. The maxima set below differ from it, so a refill from them is visible.
        r.f.fill(M, M + 440, 0x11);
        // The tables hold four-byte pointers, so offset 12 is slot 3 in the actor, sub-task and
        // panel tables alike.
        r.f.put32(k0::STORY_ACTORS + 12, M);
        r.f.put32(k0::STORY_SUBTASKS + 12, w.subtask);
        r.f.put8(k0::STORY_PARTY + 3, w.status);
        r.f.put32(k0::STORY_PANEL_TABLE + 12, EV_PANEL);
        r.f.put16(EV_PANEL + 2, 1);
        r.f.put16(M + act::POINTS_MAX, 300);
        r.f.put16(M + act::BASE_COLOUR, 0x55);
        r.f.put16(M + act::GAUGE_MAX, 40);
        r.f.put16(M + act::STUN_MAX, 50);
        uint32_t action_at_task = 0;
        // The action is sampled during the call to check the order of steps: it must already be
        // 105 when the sub-task is started. The final value alone would not show that.
        r.f.stub(game::F_06061C5E, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(M));
            EXPECT_EQ(c.r[5], 2u);
            action_at_task = r.f.get8(M + act::ACTION);
        });
        r.run();
        // Strength is refilled in two of the rows, with a sub-task or when revived, but the
        // action, panel and other fields change only in the revived one.
        EXPECT_EQ(r.f.get16(M + act::POINTS), w.full ? 300u : 0x1111u);
        EXPECT_EQ(r.count(game::F_06061C5E), w.revived ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606C5F0), w.revived ? 1u : 0u);
        if (w.revived) {
            EXPECT_EQ(r.f.get16(M + act::COLOUR), 0x55u);
            EXPECT_EQ(r.f.get16(M + act::GAUGE), 40u);
            EXPECT_EQ(r.f.get16(M + act::STUN), 50u);
            EXPECT_EQ(r.f.get8(M + act::CAMERA_MARK), 0u);
            EXPECT_EQ(r.f.get8(M + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(r.f.get8(M + act::BOX_MASK), 0xFFu);
            EXPECT_EQ(r.f.get8(M + act::PAD), 0xFFu);
            EXPECT_EQ(r.f.get8(M + act::ACTION), 105u);
            EXPECT_EQ(r.f.get8(M + act::MOTION), 9u);
            EXPECT_EQ(action_at_task, 105u);
            EXPECT_EQ(r.f.get16(EV_PANEL + 2), 2u);
            EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 12), 0u);
        } else {
            EXPECT_EQ(r.f.get8(M + act::ACTION), 0x11u);
            EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 12), EV_PANEL);
        }
        EXPECT_EQ(r.f.get32(EV + 52), 2u);
    }
}

// Phase 2's ends: the flag word at 8 or more, or three drops done and slots 9 to 11 empty.
TEST(St043Event, SecondHalfEndsInEventThree) {
    struct row {
        const char *name;
        uint32_t flags;
        int8_t drops;
        uint32_t slots_left;
        bool event3;
    };
    // Either condition is enough by itself. The flag word ends the phase with no drops done, and 7
    // is one short. Without it, both the count of three and the empty slots are needed, as the
    // last two rows show by breaking one at a time.
    const row rows[] = {
        {"flag word 8", 8, 0, 1, true},
        {"flag word 7", 7, 0, 1, false},
        {"three drops, slots empty", 0, 3, 0, true},
        {"three drops, one left", 0, 3, 1, false},
        {"two drops", 0, 2, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put8(EV + 10, 2);
        r.f.put32(EV + 52, 5);
        r.f.put32(k0::STORY_FLAGS, w.flags);
        r.f.put8(EV + 24, (uint8_t)w.drops);
        r.f.put32(k0::STORY_SUBTASKS + 12, 1);
        r.f.put32(k0::STORY_ACTORS + 12, 0x060C9000);
        // Filling the table stops new drops from changing the count. It does not affect the end
        // test, since the question whether the slots are empty is answered by the rig's drops_left
        // stub.
        for (uint32_t s = 9; s <= 11; ++s) r.f.put32(k0::STORY_ACTORS + 4 * s, 0x060CA000);  // no drops
        r.drops_left = w.slots_left;
        r.run();
        // The phase byte goes from 2 straight to 4, not through 3.
        EXPECT_EQ(r.f.get8(EV + 10), w.event3 ? 4u : 2u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event3 ? 3u : 0u);
        EXPECT_EQ(r.count(game::F_060621BC), w.event3 ? 1u : 0u);
        if (w.event3) {
            EXPECT_EQ(r.count(st043::F_0609A1DC), 6u) << "event 3's commands the same frame";
        }
        if (w.drops > 2 && w.flags < 8) {
            const auto left = r.to(game::F_0606352A);
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].r[4], 9u);
            // The upper bound is passed as slot 11 itself, so the range includes its last slot.
            EXPECT_EQ(left[0].r[5], 11u);
        }
    }
}

// The red shift every 64 frames up to step 48: colours 0-1023 and 1088-2047 from the saved copy,
// copied into the base table; colours 1024-1087 untouched.
TEST(St043Event, RedShiftStepsEvery64Frames) {
    struct row {
        int32_t count_before;
        bool shift;
        uint32_t h;
    };
    // The counter is raised first and then tested. 63 becomes 64 and gives step 1; 3071 becomes
    // 3072 and gives 48, the last step; 3135 becomes 3136, which would be step 49, and is refused.
    // -1 becomes 0, so a shift with step 0 is made.
    const row rows[] = {{63, true, 1}, {64, false, 0}, {3071, true, 48}, {3135, false, 0}, {-1, true, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.count_before);
        event_rig r;
        r.f.put8(EV + 10, 2);
        r.f.put32(EV + 52, (uint32_t)w.count_before);
        r.f.put8(EV + 24, 3);
        r.f.put32(k0::STORY_SUBTASKS + 12, 1);
        r.f.put32(k0::STORY_ACTORS + 12, 0x060C9000);
        // The shift is stubbed and leaves the live table as seeded, so these marks show what is
        // copied to the base table afterwards: one in the first block, one in the gap and one in
        // the second block.
        r.f.put16(k0::COLOURS + 2 * 5, 0x0AAA);
        r.f.put16(k0::COLOURS + 2 * 1050, 0x0BBB);
        r.f.put16(k0::COLOURS + 2 * 2000, 0x0CCC);
        struct shift {
            uint32_t h, g, b, n, from, to;
        };
        std::vector<shift> seen;
        // The callee gets a pointer to a parameter block, so its contents are read while the call
        // is running and kept in call order.
        r.f.stub(k0::F_0600D692, [&](sh2_ctx &c) {
            seen.push_back({r.f.get16(c.r[4]), r.f.get16(c.r[4] + 2), r.f.get16(c.r[4] + 4),
                            r.f.get16(c.r[4] + 6), r.f.get32(c.r[4] + 8), r.f.get32(c.r[4] + 12)});
        });
        r.run();
        ASSERT_EQ(seen.size(), w.shift ? 2u : 0u);
        if (!w.shift) continue;
        // The blocks hold 1024 and 960 colours. The second starts at byte 0x880, which is entry
        // 1088, and 1088 + 960 reaches the table's end at 2048.
        const uint32_t n[2] = {1024, 960}, at[2] = {0, 0x880};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(seen[k].h, w.h);
            EXPECT_EQ(seen[k].g, 0u);
            EXPECT_EQ(seen[k].b, 0u);
            EXPECT_EQ(seen[k].n, n[k]);
            // The source is the saved copy and not the live table, so each step is worked out from
            // the original colours and the shifts do not pile up.
            EXPECT_EQ(gt_hex(seen[k].from), gt_hex(k0::COLOURS_THIRD + at[k]));
            EXPECT_EQ(gt_hex(seen[k].to), gt_hex(k0::COLOURS + at[k]));
        }
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 5), 0x0AAAu);
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 1050), 0u) << "colours 1024-1087 are left";
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 2000), 0x0CCCu);
    }
}

// The drops: each empty slot of 9 to 11 in turn while the rolls give 0; a failed roll ends the frame's
// drops; the dropped enemy falls in from high above the right edge.
TEST(St043Event, EnemiesDropIntoEmptySlots) {
    struct row {
        const char *name;
        int8_t drops;
        std::vector<uint32_t> occupied;
        std::vector<uint32_t> rolls;
        std::vector<uint32_t> dropped;
    };
    // A roll passes when the draw is 0. In the second row the 5 ends the loop before slots 10 and
    // 11 are tried. In the third, two rolls serve slots 9 and 11 because the taken slot 10 uses
    // none. The fourth goes from 2 to 5: the limit of three is not tested again between slots.
    const std::vector<row> rows = {
        {"all empty, all rolls pass", 0, {}, {0, 0, 0}, {9, 10, 11}},
        {"a failed roll for slot 9 stops the frame's drops", 0, {}, {5, 0, 0}, {}},
        {"slot 10 taken: skipped without a roll", 1, {10}, {0, 0}, {9, 11}},
        {"two done, three more in one frame", 2, {}, {0, 0, 0}, {9, 10, 11}},
        {"the second roll fails", 0, {}, {0, 3}, {9}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put8(EV + 10, 2);
        r.f.put32(EV + 52, 5);
        r.f.put8(EV + 24, (uint8_t)w.drops);
        r.f.put32(k0::STORY_SUBTASKS + 12, 1);
        r.f.put32(k0::STORY_ACTORS + 12, 0x060C9000);
        for (uint32_t s : w.occupied) r.f.put32(k0::STORY_ACTORS + 4 * s, 0x060CA000);
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x01000000);
        r.f.fill(EV_NEW, EV_NEW + 440, 0);
        // The 0x77 fill shows that the fields checked in the stub, even the zero at offset 1, were
        // written before the spawner was called.
        r.f.fill(game::SPAWN, game::SPAWN + 24, 0x77);
        r.randoms = w.rolls;
        std::vector<uint32_t> spawned;
        r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 44u);
            EXPECT_EQ(c.r[6], 0u);
            EXPECT_EQ(gt_hex(c.r[7]), "00600000");
            EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 10u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 30u);
            spawned.push_back(c.r[5]);
            // The same record is handed back for all slots, so the field checks after the run see
            // the state left by the last drop.
            c.r[0] = EV_NEW;
        });
        r.run();
        EXPECT_EQ(spawned, w.dropped);
        EXPECT_EQ(r.f.get8(EV + 24), (uint32_t)w.drops + w.dropped.size());
        for (const call_rec &c : r.to(game::F_06063504)) EXPECT_EQ(c.r[4], 64u);
        if (!w.dropped.empty()) {
            EXPECT_EQ(r.f.get8(EV_NEW + act::BOX_MASK), 0xFFu);
            // In 16.16 fixed point the edge is 256.0 and the enemy appears 128.0 beyond it, at
            // 384.0. Its height of FE000000 is -512.0; negative heights are up.
            EXPECT_EQ(gt_hex(r.f.get32(EV_NEW + act::X)), "01800000");
            EXPECT_EQ(gt_hex(r.f.get32(EV_NEW + act::HEIGHT)), "FE000000");
            EXPECT_EQ(r.count(game::F_06061B94), w.dropped.size());
        }
    }
}

// The effect spawner: an object when the counter is a multiple of the interval, the interval shrinking
// to 7; held by the pause byte; off at 0.
TEST(St043Event, EffectSpawnerQuickens) {
    struct row {
        const char *name;
        uint32_t counter, interval;
        uint8_t pause;
        bool spawn;
        uint32_t interval_after, counter_after;
    };
    // The counter is tested before it is raised, and the interval drops by one after a spawn. The
    // first object comes at 47 and leaves interval 46, whose next multiple is 92. Zero is a
    // multiple of anything, so the off state needs its own test.
    const row rows[] = {
        {"the first object at 47", 47, 47, 0, true, 46, 48},
        {"46 of 47: none", 46, 47, 0, false, 47, 47},
        {"the second at 92", 92, 46, 0, true, 45, 93},
        {"interval 7 stays 7", 14, 7, 0, true, 7, 15},
        {"interval 8 falls to 7", 16, 8, 0, true, 7, 17},
        {"paused: no object, no count", 47, 47, 1, false, 47, 47},
        {"off", 0, 47, 0, false, 47, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put32(EV + 48, w.counter);
        r.f.put32(EV + 44, w.interval);
        r.f.put8(k0::STORY_PAUSE, w.pause);
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x00400000);
        // The request block is shared and not cleared by the spawner. Fields that still read 0x99
        // at the end are ones it must leave to other writers.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x99);
        r.randoms = {0x00123456, 0x00654321};
        r.run();
        const auto made = r.to(game::F_060780CA);
        ASSERT_EQ(made.size(), w.spawn ? 1u : 0u);
        EXPECT_EQ(r.f.get32(EV + 44), w.interval_after);
        EXPECT_EQ(r.f.get32(EV + 48), w.counter_after);
        if (!w.spawn) continue;
        const uint32_t d = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(made[0].r[4]), gt_hex(d));
        const auto draws = r.to(game::F_06063504);
        ASSERT_EQ(draws.size(), 2u);
        // The two draws are asked for in this order, X within 448.0 and then depth within 288.0.
        // Swapping them would use up the random sequence differently.
        EXPECT_EQ(gt_hex(draws[0].r[4]), "01C00000");
        EXPECT_EQ(gt_hex(draws[1].r[4]), "01200000");
        // X is the camera's left edge plus the first draw: 00400000 + 00123456. The depth below is
        // the second draw as it comes, with no camera offset.
        EXPECT_EQ(gt_hex(r.f.get32(d + 4)), "00523456");
        EXPECT_EQ(r.f.get32(d + 8), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(d + 12)), "00654321");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(d + o), 0u) << o;
        EXPECT_EQ(r.f.get16(d + 42), 0x200u);
        EXPECT_EQ(r.f.get8(d + 52), 6u);
        EXPECT_EQ(r.f.get8(d + 54), 1u);
        EXPECT_EQ(r.f.get16(d + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(d + 55), 0u);
        EXPECT_EQ(r.f.get16(d + 46), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(d + 0)), "99999999") << "the owner as the last writer left it";
        EXPECT_EQ(r.f.get16(d + 40), 0x9999u);
        EXPECT_EQ(r.f.get8(d + 53), 0x99u);
    }
}

// The inner entries: the strength test on its own, the spawner's object with R0 = the X draw, and
// event 2's commands from the fourth party member on.
TEST(St043Event, InnerEntries) {
    // Builds the stack as the hook's prologue would leave it. The words are pushed from 7 down to
    // 0, so A5A50000 is popped first, as PR, and A5A50007 last, as R14. The 24 bytes below them
    // are the locals. R14, R12 and R11 must be loaded by hand because the code that sets them is
    // skipped.
    auto enter = [](event_rig &r, uint32_t entry) {
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 24;
        r.f.c.r[14] = EV;
        r.f.c.r[12] = game::SPAWN;
        r.f.c.r[11] = game::CAMERA;
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000") << "returns through the frame's PR";
        // The exit must release the locals and the eight saved words, which leaves the stack 32
        // bytes above the point reached by the pushes.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50007");
    };
    event_rig s;
    s.f.put16(EV_BOSS + act::POINTS, 50);
    s.f.put8(EV + 10, 1);
    enter(s, 0x06099670);
    EXPECT_EQ(s.f.get8(EV + 10), 2u);
    EXPECT_EQ(s.f.get16(EV_BOSS + act::POINTS), 100u);
    EXPECT_EQ(s.count(game::F_06062568), 0u) << "past the busy test";

    event_rig x;
    x.f.put32(EV + 48, 3);
    x.f.put32(EV + 44, 47);
    x.f.put32(game::CAMERA + cam::EDGE_L, 0x00100000);
    // The entry expects the X draw in R0 already, so the result is 00100000 + 00020000. It also
    // lies past the interval test, which is why a counter of 3 with interval 47 still makes an
    // object.
    x.f.c.r[0] = 0x00020000;
    enter(x, 0x0609996C);
    EXPECT_EQ(gt_hex(x.f.get32(game::SPAWN_REQUEST + 4)), "00120000");
    EXPECT_EQ(x.count(game::F_060780CA), 1u);
    EXPECT_EQ(x.count(game::F_06063504), 1u) << "the depth's draw only";
    EXPECT_EQ(x.f.get32(EV + 44), 46u);
    EXPECT_EQ(x.f.get32(EV + 48), 4u);

    event_rig e;
    e.event(2, 11);
    // R4 and R6 are the slot and value of the call about to be made. R5 is not set here, so the
    // hook must take the event record from its frame.
    e.f.c.r[4] = 24;
    e.f.c.r[6] = 4;
    enter(e, 0x06099B48);
    const auto ex = e.to(st043::F_0609A1DC);
    ASSERT_EQ(ex.size(), 7u);
    EXPECT_EQ(ex[0].r[4], 24u);
    EXPECT_EQ(ex[0].r[6], 4u);
    EXPECT_EQ(gt_hex(ex[0].r[5]), gt_hex(EV));
    // PR is the entry address plus 4, past the call and its delay slot, so the entry is the call
    // instruction itself.
    EXPECT_EQ(gt_hex(ex[0].pr), "06099B4C");
    EXPECT_EQ(ex[1].r[4], 25u) << "then the fifth";
    EXPECT_EQ(ex[2].r[4], 7u);
}

// Entered inside the second half under the hook's frame (R8 to R14 and PR pushed, 24 bytes of locals).
TEST(St043Event, InnerEntriesOfTheSecondHalf) {
    auto enter = [](event_rig &r, uint32_t entry, uint32_t local) {
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 24;
        // The lowest local holds the member's address for the first entry below, which reads it
        // from there. The second entry passes 0.
        r.f.put32(r.f.c.r[15], local);
        r.f.c.r[14] = EV;
        r.f.c.r[12] = game::SPAWN;
        r.f.c.r[11] = game::CAMERA;
        r.f.calls.clear();
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
    };
    {
        SCOPED_TRACE("06099770: the revived member's motion mode, sub-task and display task");
        constexpr uint32_t M = 0x060C9000;
        event_rig r;
        r.f.put32(EV + 52, 5);
        r.f.put8(EV + 24, 3);
        r.f.fill(M, M + 440, 0x11);
        r.f.put32(k0::STORY_PANEL_TABLE + 12, EV_PANEL);
        r.f.put16(EV_PANEL + 2, 1);
        enter(r, 0x06099770, M);
        EXPECT_EQ(r.f.get8(M + act::MOTION), 9u);
        EXPECT_EQ(r.f.get8(M + act::ACTION), 0x11u) << "set before the entry";
        EXPECT_EQ(r.f.get16(M + act::POINTS), 0x1111u);
        EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
        const auto sub = r.to(game::F_06061C5E);
        ASSERT_EQ(sub.size(), 1u);
        EXPECT_EQ(gt_hex(sub[0].r[4]), gt_hex(M));
        EXPECT_EQ(sub[0].r[5], 2u);
        EXPECT_EQ(r.f.get32(EV + 52), 6u) << "the phase's frame counter";
        EXPECT_EQ(r.f.get16(EV_PANEL + 2), 2u);
        EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 12), 0u);
    }
    {
        SCOPED_TRACE("06099866: the second block's copy, then the drops");
        event_rig r;
        r.f.put32(EV + 52, 5);
        r.f.put8(EV + 24, 3);
        r.drops_left = 0;
        for (uint32_t k = 0; k < 2048; ++k) {
            // Each entry gets its own value, so a copy shifted by even one colour would fail the
            // checks at the block's edges.
            r.f.put16(k0::COLOURS + 2 * k, (uint16_t)(k | 0x8000));
            r.f.put16(k0::COLOURS_BASE + 2 * k, 0x1234);
        }
        enter(r, 0x06099866, 0);
        EXPECT_EQ(r.count(k0::F_0600D692), 0u);
        EXPECT_EQ(r.f.get32(EV + 52), 5u) << "counted before the entry";
        // Entries 1023 and 1087 keep the old value, since the first block's copy lies before this
        // entry and the gap is not copied at all.
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 1023), 0x1234u);
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 1087), 0x1234u);
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 1088), 1088u | 0x8000u);
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 2047), 2047u | 0x8000u);
        EXPECT_EQ(r.f.get8(EV + 10), 4u) << "three drops done, slots empty: event 3";
    }
}

}  // namespace
