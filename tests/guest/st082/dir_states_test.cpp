// The scene director's head: the frame, the scene states, the event test and its hand-overs, and the
// entries inside the state code.
#include <gtest/gtest.h>

#include "dir_rig.h"

namespace {

using namespace dir_test;

// The opening: event 1, the cast framed, the camera at once at X 1280.0 with half-width 0.
TEST(St082DirStates, StateZeroStartsTheOpening) {
    // Every test builds its own rig, so the stubs, the recorded calls and the guest RAM of one
    // case never reach the next.
    rig r;
    r.f.put8(REC + 10, 0);
    // The half-width and the event byte start as other values, so the 0 and the 1 expected below
    // can only come from state 0's own writes.
    r.f.put32(REC + 76, 0x99);
    r.f.put8(k0::STORY_EVENT, 5);
    // With blocks_live false the event-13 stub pops the frame and returns instead of calling the
    // last blocks, so what is checked below is the head's work alone.
    r.blocks_live = false;
    r.frame();
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    // The position is 16.16 fixed point: the upper halfword 0x0500 is 1280 and the lower one, the
    // fraction, is 0.
    EXPECT_EQ(gt_hex(r.field(56)), "05000000");
    EXPECT_EQ(r.field(76), 0u);
    // order() keeps just the listed addresses, so this pins their sequence and that each runs
    // once, while other calls in between do not matter.
    EXPECT_EQ(r.order({game::F_060621BC, game::F_0606261A, game::F_060626F0}),
              (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0})
        EXPECT_EQ(gt_hex(calls_to(r.f, a).at(0).r[4]), gt_hex(REC));
    EXPECT_EQ(r.count(game::F_06062568), 0u) << "no suppression test in state 0";
    // This has to be an ASSERT, because the next line indexes handed[0].
    ASSERT_EQ(r.handed.size(), 1u);
    EXPECT_EQ(gt_hex(r.handed[0].addr), gt_hex(st082::F_0609AEA2)) << "event 1 goes to the other blocks";
}

// State 1: slot 7's points against an eighth of its maximum, signed halfwords, rounded toward zero.
TEST(St082DirStates, StateOneWatchesSlotSevensPoints) {
    // One case of the points test. points_after is the threshold where the event starts and the
    // unchanged points where the state waits, so a row also shows that waiting writes nothing to
    // the actor.
    struct row {
        const char *name;
        int16_t points, max;
        uint32_t suppress;
        bool slot7, starts;
        int16_t points_after;
    };
    // The event starts when points <= max / 8, and points below the threshold are then raised to
    // it. With 800 the threshold is 100: 100 starts, 101 waits, 3 starts and becomes 100. With -9
    // the division gives -1, where an arithmetic shift would give -2; points of -1 would then
    // wait, so that row tells the two apart.
    const row rows[] = {
        {"at an eighth", 100, 800, 0, true, true, 100},
        {"above an eighth", 101, 800, 0, true, false, 101},
        {"below: set up to the eighth", 3, 800, 0, true, true, 100},
        {"negative points", -5, 800, 0, true, true, 100},
        {"maximum 807: 100, rounded down", 100, 807, 0, true, true, 100},
        {"maximum 7: threshold 0, points 0", 0, 7, 0, true, true, 0},
        {"maximum 7: points 1 wait", 1, 7, 0, true, false, 1},
        {"maximum -9: -1, rounded toward zero", -1, -9, 0, true, true, -1},
        {"maximum -9: points -2 set up to -1", -2, -9, 0, true, true, -1},
        {"maximum -9: points 0 wait", 0, -9, 0, true, false, 0},
        {"suppressed", 0, 800, 1, true, false, 0},
        {"suppressed by a negative result", 0, 800, 0xFFFFFFFDu, true, false, 0},
        {"slot 7 empty", 0, 800, 0, false, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.blocks_live = false;
        r.f.put8(REC + 10, 1);
        r.f.put16(SLOT7_A + act::POINTS, (uint16_t)w.points);
        r.f.put16(SLOT7_A + act::POINTS_MAX, (uint16_t)w.max);
        // The answers 1 and 0xFFFFFFFD both hold the event back, so the code has to test for
        // nonzero and not for a positive result.
        r.suppress = w.suppress;
        r.f.put32(REC + 52, 7);
        // Only the pointer in the actor table is cleared. The actor's memory still holds 0 of 800
        // points, which would start the event if the state reached it some other way.
        if (!w.slot7) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.frame();
        // The suppression service is asked once in each row, even when slot 7 is empty or the
        // points are too high.
        EXPECT_EQ(r.count(game::F_06062568), 1u);
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.field(52), w.starts ? 112u : 7u);
        EXPECT_EQ((int16_t)r.f.get16(SLOT7_A + act::POINTS), w.points_after);
        EXPECT_EQ(r.count(game::F_060621BC), w.starts ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.starts ? 1u : 0u);
        // State 0 calls this third service as well; state 1 stops after the first two.
        EXPECT_EQ(r.count(game::F_060626F0), 0u);
    }
}

// State 2: once event 8 runs, the cast framed again keeping the actor list and the target half-width.
TEST(St082DirStates, StateTwoReframesOnEventEight) {
    // Only the exact byte 8 may trigger the change. 0x88 shares its low bits and catches a
    // comparison that masks the event, and 2 is the event that state 1 leaves running.
    for (uint8_t event : {8, 2, 0, 0x88}) {
        SCOPED_TRACE(event);
        rig r;
        r.blocks_live = false;
        r.f.put8(REC + 10, 2);
        r.f.put8(k0::STORY_EVENT, event);
        r.suppress = 1;  // not asked
        // The actor list covers the two words at +36 and +40. They get distinct values here so
        // that a swapped or half-done restore shows up.
        r.f.put32(REC + 36, 0x01020300u);
        r.f.put32(REC + 40, 0x04000000u);
        r.f.put32(REC + 44, 1);
        r.f.put32(REC + 76, 0x00A00000u);
        // The framing clears the list and writes a new one with a new half-width.
        r.f.stub(game::F_060621BC, [&](sh2_ctx &) {
            r.f.put32(REC + 36, 0);
            r.f.put32(REC + 40, 0);
        });
        // Together the two replaced stubs destroy the list and the half-width as real framing
        // would. Without them the fields would keep their values by themselves and the checks
        // below would pass even if the director saved nothing.
        r.f.stub(game::F_0606261A, [&](sh2_ctx &) {
            r.f.put32(REC + 36, 0x07000000u);
            r.f.put32(REC + 76, 0x00200000u);
        });
        r.frame();
        EXPECT_EQ(r.count(game::F_06062568), 0u);
        const bool on = event == 8;
        EXPECT_EQ(r.f.get8(REC + 10), on ? 6u : 2u);
        EXPECT_EQ(r.count(game::F_0606261A), on ? 1u : 0u);
        // For event 8 these values prove a save before the framing and a restore after it; for the
        // other events they prove that no framing took place. The word at +44 is the exception: it
        // is cleared and not restored.
        EXPECT_EQ(gt_hex(r.field(36)), "01020300");
        EXPECT_EQ(gt_hex(r.field(40)), "04000000");
        EXPECT_EQ(r.field(44), on ? 0u : 1u);
        EXPECT_EQ(gt_hex(r.field(76)), "00A00000");
        if (on) {
            EXPECT_EQ(r.order({game::F_0606261A, game::F_060626F0}),
                      (std::vector<uint32_t>{game::F_0606261A, game::F_060626F0}));
        }
    }
}

// States 3 to 5: cast member 1 kept alive, slot 8's actor in action 114 starts event 13, 14 or 15.
TEST(St082DirStates, WatchStates) {
    // REFILL copies the maximum into the pair at +242 alone. REVIVE fills all four pairs, resets
    // the action and restarts the display task.
    enum { NONE, REFILL, REVIVE };
    struct row {
        const char *name;
        uint8_t state;
        uint32_t suppress, subtask;
        uint8_t status, action8;
        int keep;  // what happens to cast member 1
        uint8_t event;
    };
    // The sub-task word is looked at first: nonzero means a refill, whatever the status byte says.
    // With no sub-task the status decides by its top bit, so 0x80, 0x90 and 0xFF revive while 0
    // and 0x7F leave the member alone. Slot 8 is judged separately: action 114 starts event 13, 14
    // or 15, which is the state plus 10, and 113 starts none.
    const row rows[] = {
        {"3: sub-task runs, points refilled", 3, 0, 0x060C7000u, 0x80, 0, REFILL, 0},
        {"3: no sub-task, no player: revived", 3, 0, 0, 0x80, 0, REVIVE, 0},
        {"3: no sub-task, a player: nothing", 3, 0, 0, 0, 0, NONE, 0},
        {"3: status 0x7F is a player", 3, 0, 0, 0x7F, 0, NONE, 0},
        {"3: action 114 starts event 13", 3, 0, 0, 0, 114, NONE, 13},
        {"4: revived and event 14", 4, 0, 0, 0xFF, 114, REVIVE, 14},
        {"4: refilled", 4, 0, 0x060C7000u, 0xFF, 0, REFILL, 0},
        {"5: refilled and event 15", 5, 0, 0x060C7000u, 0, 114, REFILL, 15},
        {"5: revived", 5, 0, 0, 0x90, 113, REVIVE, 0},
        {"4: suppressed", 4, 1, 0x060C7000u, 0x80, 114, NONE, 0},
        {"5: suppressed", 5, 2, 0, 0x80, 114, NONE, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.blocks_live = false;
        r.f.put8(REC + 10, w.state);
        r.suppress = w.suppress;
        r.f.put32(REC + 52, 9);
        // Cast member 1 sits in actor slot 3, so its sub-task word, status byte and panel pointer
        // are all found at index 3 of their tables.
        r.f.put32(k0::STORY_SUBTASKS + 4 * 3, w.subtask);
        r.f.put8(k0::STORY_PARTY + 3, w.status);
        r.f.put32(PANEL_C1, TASK);
        r.f.put16(TASK + 2, 1);
        const uint32_t p = CAST1_A;
        // Each pair holds the offsets of a current value and its maximum. The maximum 0x123 does
        // not fit in a byte, so a copy that moved only eight bits would be noticed.
        const uint16_t pairs[][2] = {{160, 162}, {242, 244}, {246, 248}, {250, 252}};
        for (auto [cur, max] : pairs) {
            r.f.put16(p + cur, 5);
            r.f.put16(p + max, 0x123);
        }
        // This byte starts at 1 because a revival has to clear it. The other bytes checked below
        // start at 0 from the rig's fill and have to become nonzero.
        r.f.put8(p + 260, 1);
        r.f.put8(SLOT8_A + act::ACTION, w.action8);
        r.f.put16(SLOT8_A + act::POINTS, 50);
        r.frame();
        EXPECT_EQ(r.count(game::F_06062568), 1u);
        const bool revived = w.keep == REVIVE;
        for (auto [cur, max] : pairs) {
            const bool full = revived || (w.keep == REFILL && cur == 242);
            EXPECT_EQ(r.f.get16(p + cur), full ? 0x123u : 5u) << "+" << cur;
        }
        EXPECT_EQ(r.f.get8(p + 260), revived ? 0u : 1u);
        EXPECT_EQ(r.f.get8(p + 280), revived ? 1u : 0u);
        EXPECT_EQ(r.f.get8(p + 116), revived ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get8(p + 264), revived ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get8(p + act::ACTION), revived ? 105u : 0u);
        EXPECT_EQ(r.f.get8(p + act::MOTION), revived ? 9u : 0u);
        EXPECT_EQ(r.f.get16(TASK + 2), revived ? 2u : 1u);
        const auto subtask = calls_to(r.f, game::F_06061C5E);
        // Only a revival calls this service, so the size is asserted before the single entry is
        // read.
        ASSERT_EQ(subtask.size(), revived ? 1u : 0u);
        if (revived) {
            EXPECT_EQ(gt_hex(subtask[0].r[4]), gt_hex(p));
            EXPECT_EQ(subtask[0].r[5], 2u);
        }
        const bool started = w.event != 0;
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event);
        EXPECT_EQ(r.f.get8(REC + 10), started ? 6u : w.state);
        EXPECT_EQ(r.f.get8(SLOT8_A + act::ACTION), started ? 101u : w.action8);
        // The points become the halfword 0xFFFF, which is -1 when read as signed. The earlier
        // value 50 shows that waiting rows leave them alone.
        EXPECT_EQ(r.f.get16(SLOT8_A + act::POINTS), started ? 0xFFFFu : 50u);
        EXPECT_EQ(r.f.get8(SLOT8_A + act::MOTION), started ? 1u : 0u);
        EXPECT_EQ(r.field(52), started && w.state != 5 ? 112u : 9u) << "state 5 keeps the timer";
        // Both actors go through the same action reset. Comparing the whole list fixes the order
        // too: when a frame revives the member and starts the event, as in the first row of state
        // 4, the cast member comes before slot 8.
        std::vector<uint32_t> resets;
        for (const call_rec &c : calls_to(r.f, game::F_0606C5F0)) resets.push_back(c.r[4]);
        std::vector<uint32_t> want;
        if (revived) want.push_back(p);
        if (started) want.push_back(SLOT8_A);
        EXPECT_EQ(resets, want);
        EXPECT_EQ(r.count(game::F_0606261A), started ? 1u : 0u);
    }
}

// Empty slots in the watch states: nothing is written through them and the state waits.
TEST(St082DirStates, WatchStatesWithEmptySlots) {
    rig r;
    r.blocks_live = false;
    r.f.put8(REC + 10, 4);
    r.f.put32(k0::STORY_ACTORS + 4 * 3, 0);
    r.f.put32(k0::STORY_ACTORS + 4 * 8, 0);
    // Status 0x80 with no sub-task asks for a revival, so only the empty slot 3 can stop it here.
    r.f.put8(k0::STORY_PARTY + 3, 0x80);
    r.f.put32(PANEL_C1, TASK);
    r.frame();
    // The allowed range is the director's own stack, 152 bytes of locals plus 16 of saved
    // registers. A change anywhere else, the display task included, fails the test.
    r.f.expect_ram_only({{FRAME, TOP}});
    EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
    EXPECT_EQ(r.count(game::F_06061C5E), 0u);
    EXPECT_EQ(r.f.get8(REC + 10), 4u);
}

// Other scene states do nothing but the event test.
TEST(St082DirStates, OtherStatesOnlyTest) {
    // State 6 is where the scene rests after an event has started. 0x7F, 0x80 and 0xFF are the
    // edges of a signed byte, so a negative state must not be mistaken for a low one.
    for (uint8_t state : {6, 7, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(state);
        rig r;
        r.blocks_live = false;
        r.f.put8(REC + 10, state);
        // Action 114 would start an event in states 3 to 5, so an unchanged state shows that slot
        // 8 is not consulted here.
        r.f.put8(SLOT8_A + act::ACTION, 114);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 10), state);
        EXPECT_EQ(r.f.calls.size(), 1u) << "only the hand-over";
        r.f.expect_ram_only({{FRAME, TOP}});
    }
}

// The event test: event 8 steps slot 0 and cast members 1 to 3 and goes on with member 3's result in
// R0; any other event goes on at the event-13 test with the frame in place.
TEST(St082DirStates, EventTestHandsOver) {
    for (uint8_t event : {8, 0, 1, 2, 13, 0x88}) {
        SCOPED_TRACE(event);
        rig r;
        r.blocks_live = false;
        r.f.put8(k0::STORY_EVENT, event);
        // Each slot answers with a different number, so the locals checked below show which step's
        // result went where.
        r.result = {{0, 0x10}, {3, 0x11}, {10, 0x12}, {11, 0xFFFFFFFFu}};
        r.frame();
        ASSERT_EQ(r.handed.size(), 1u);
        const call_rec &h = r.handed[0];
        EXPECT_EQ(gt_hex(h.r[15]), gt_hex(FRAME)) << "the frame in place";
        // The frame has been popped by now, but popping only moves R15, so the locals can still be
        // read at their old addresses.
        EXPECT_EQ(gt_hex(r.local(148)), gt_hex(REC));
        if (event != 8) {
            EXPECT_EQ(gt_hex(h.addr), gt_hex(st082::F_0609AEA2));
            EXPECT_TRUE(r.steps().empty());
            continue;
        }
        EXPECT_EQ(gt_hex(h.addr), gt_hex(st082::F_06099B48));
        using steps = std::vector<std::pair<uint32_t, uint32_t>>;
        EXPECT_EQ(r.steps(), (steps{{0, 0}, {3, 1}, {10, 2}, {11, 3}}));
        // The last step is called with the event-8 block's own address as its return address, so
        // control goes straight from that step into the block.
        EXPECT_EQ(gt_hex(calls_to(r.f, st082::F_0609C486).back().pr), "06099B48");
        EXPECT_EQ(gt_hex(h.r[0]), "FFFFFFFF") << "member 3's result";
        EXPECT_EQ(gt_hex(h.r[5]), gt_hex(REC));
        // The first three results are stored at +116, +112 and +108, going down; the fourth
        // arrives in R0 only, so the block must take it from there before R0 is reused.
        EXPECT_EQ(r.local(116), 0x10u);
        EXPECT_EQ(r.local(112), 0x11u);
        EXPECT_EQ(r.local(108), 0x12u);
    }
}

// A cast slot word of 0 steps slot 0 again under the member's role.
TEST(St082DirStates, EventEightPassWithAbsentMember) {
    rig r;
    r.f.put8(k0::STORY_EVENT, 8);
    // This is the slot word of cast member 2. Zero is not treated as absent: it is used as slot
    // number 0, so slot 0 is stepped twice, with roles 0 and 2.
    r.f.put32(game::FIXED_SLOTS + 4, 0);
    r.frame();
    using steps = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(r.steps(), (steps{{0, 0}, {3, 1}, {0, 2}, {11, 3}}));
}

// The entries inside the state code, each with the registers and the frame's actor it is entered with.
TEST(St082DirStates, InnerEntries) {
    // One entry point with the state it relies on. The braced register lists live only as long as
    // the rows array, so a row must not be copied out of this scope.
    struct row {
        const char *name;
        uint32_t addr;
        std::initializer_list<std::pair<int, uint32_t>> regs;
        uint32_t actor;  // the frame's actor word
        uint8_t state_after, event_after;
        bool revived, task_restarted;
    };
    // A state_after of 0xEE means the record's state byte was not written. Entries behind the
    // dispatch run their state's code whatever that byte holds, while 060994FE chooses by R0. The
    // last row stores 5 but does not run state 5's watch, so the event stays 0 although slot 8 is
    // in action 114.
    const row rows[] = {
        {"060994FE: state 1 from R0", 0x060994FEu, {{0, 1}}, 0, 2, 2, false, false},
        {"060994FE: R0 = 6", 0x060994FEu, {{0, 6}}, 0, 0xEE, 0, false, false},
        {"060994FE: R0 = 0 is no state", 0x060994FEu, {{0, 0}}, 0, 0xEE, 0, false, false},
        {"0609956C: slot 7's test", 0x0609956Cu, {}, 0, 2, 2, false, false},
        {"06099594: event 2 for the frame's actor", 0x06099594u, {}, SLOT7_A, 2, 2, false, false},
        {"06099670: state 6", 0x06099670u, {}, 0, 6, 0, false, false},
        {"06099770: the display task of slot R2",
         0x06099770u,
         {{0, k0::STORY_PANEL_TABLE}, {2, 3}},
         0,
         6,
         13,
         false,
         true},
        {"060997F2: state 4's watch", 0x060997F2u, {}, 0, 6, 14, true, true},
        {"06099866: state 4's revival test",
         0x06099866u,
         {{1, k0::STORY_PARTY}, {3, game::FIXED_SLOTS}},
         CAST1_A,
         6,
         14,
         true,
         true},
        {"0609996C: state 6 through R0", 0x0609996Cu, {{0, 148}}, 0, 6, 0, false, false},
        {"06099A48: state 5's revival rest",
         0x06099A48u,
         {{0, 144}, {1, 0xFFFFFFFFu}},
         CAST1_A,
         6,
         15,
         true,
         true},
        {"06099AF0: state R0 into R2", 0x06099AF0u, {{0, 5}, {2, REC}}, 0, 5, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.blocks_live = false;
        // All rows share this set-up, which satisfies the conditions of several states at once.
        // Which effects appear is therefore decided by the entry address and its registers alone.
        r.f.put8(REC + 10, 0xEE);
        r.f.put8(k0::STORY_PARTY + 3, 0x80);
        r.f.put16(SLOT7_A + act::POINTS, 9);
        r.f.put16(SLOT7_A + act::POINTS_MAX, 80);
        r.f.put8(SLOT8_A + act::ACTION, 114);
        r.f.put32(PANEL_C1, TASK);
        r.f.put16(TASK + 2, 1);
        r.inside(w.addr, w.regs, w.actor);
        EXPECT_EQ(r.f.get8(REC + 10), w.state_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event_after);
        EXPECT_EQ(r.f.get8(CAST1_A + act::ACTION), w.revived ? 105u : 0u);
        EXPECT_EQ(r.f.get8(CAST1_A + 116), w.revived ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get16(TASK + 2), w.task_restarted ? 2u : 1u);
        // The maximum of 80 gives a threshold of 10, so starting event 2 lifts the 9 points to 10;
        // every other entry leaves them at 9.
        EXPECT_EQ(r.f.get16(SLOT7_A + act::POINTS), w.event_after == 2 ? 10u : 9u);
        ASSERT_EQ(r.handed.size(), 1u);
    }
}

}  // namespace
