// The stage flow routine's head: the colour cycle, the stage's states and scene 3's command runs.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "flow_rig.h"

namespace {

using namespace st071_flow_test;

// Sets the stage record to one state, runs the flow routine for a frame and compares the record,
// the story bytes and the log of called routines with what is expected. The rig's busy, occupied,
// queued and result fields supply the conditions the routine tests, so they are set before run().
// States 0 to 3 each step to the next one once their condition holds, and state 4 carries scene
// 3's command runs. Every row builds a fresh rig, so nothing carries over from one row to the
// next.
TEST(St071Flow, ColourCycleEveryFrame) {
    struct row {
        uint32_t frames;
        uint32_t idx[3];  // the colours taken for entries 0x2E0, 0x2E1, 0x2E2
    };
    // The three indices follow frames / 2, (frames + 4) / 2 and (frames + 7) / 2, each modulo 8,
    // so the third colour changes on the odd frames and the other two on the even ones. Frame 9
    // gives 4, 13 / 2 = 6 and 16 / 2 = 8, which wraps to 0. The last row has all bits set and must
    // land on the same colours as frame 15.
    const row rows[] = {{0, {0, 2, 3}}, {1, {0, 2, 4}},  {2, {1, 3, 4}},
                        {9, {4, 6, 0}}, {15, {7, 1, 3}}, {0xFFFFFFFF, {7, 1, 3}}};
    for (uint8_t stage : {0, 4}) {
        for (const row &w : rows) {
            SCOPED_TRACE(testing::Message() << "state " << (int)stage << ", frame " << w.frames);
            flow_rig r(stage);
            r.f.put32(k0::STORY_FRAMES, w.frames);
            r.run();
            const auto loads = calls_to(r.f, game::F_06063B00);
            ASSERT_EQ(loads.size(), 3u);
            for (uint32_t i = 0; i < 3; ++i) {
                // A colour is two bytes wide, so index 6 is read 12 bytes into the table.
                EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(st071::CYCLE_COLOURS + 2 * w.idx[i]));
                EXPECT_EQ(loads[i].r[5], 0x2E0u + i);
                EXPECT_EQ(loads[i].r[6], 0u);
            }
        }
    }
}

TEST(St071Flow, OpeningAndFirstFight) {
    flow_rig r(0);
    // A nonzero width target is planted so that its clearing to 0 below can be seen.
    r.f.put32(REC + WIDTH_TARGET, 7);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.order({game::F_060621BC, game::F_0606261A, game::F_060626F0}),
              (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0})
        EXPECT_EQ(gt_hex(calls_to(r.f, a)[0].r[4]), gt_hex(REC));
    EXPECT_EQ(gt_hex(r.f.get32(REC + TARGET)), "04000000");
    EXPECT_EQ(r.f.get32(REC + WIDTH_TARGET), 0u);
    EXPECT_EQ(r.f.get32(REC + COUNT), 15u) << "16, and scene 1's first step in the same frame";
    EXPECT_EQ(r.f.get8(REC + STAGE), 1u);

    // State 1 waits for the scene's end and for slots 8 to 31 to empty.
    struct row {
        const char *name;
        uint32_t busy, occupied;
        bool next;
    };
    // The middle row has no scene running and still stays in state 1, so neither condition is
    // enough alone.
    const row rows[] = {
        {"a scene runs", 1, 0, false}, {"slots taken", 0, 3, false}, {"both clear", 0, 0, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flow_rig s(1);
        s.busy = w.busy;
        s.occupied = w.occupied;
        s.run();
        EXPECT_EQ(s.f.get8(REC + STAGE), w.next ? 2u : 1u);
        EXPECT_EQ(s.f.get8(k0::STORY_EVENT), w.next ? 2u : 0u);
        EXPECT_EQ(s.f.get32(REC + COUNT), w.next ? 111u : 0u) << "112, less scene 2's first step";
        // The slot search is skipped while a scene runs, which fixes the order of the two tests:
        // scene first, slots second.
        EXPECT_EQ(s.count(game::F_0606352A), w.busy ? 0u : 1u);
        if (!w.busy) {
            EXPECT_EQ(calls_to(s.f, game::F_0606352A)[0].r[4], 8u);
            EXPECT_EQ(calls_to(s.f, game::F_0606352A)[0].r[5], 31u);
        }
        EXPECT_EQ(s.count(game::F_060621BC), w.next ? 1u : 0u);
    }
}

TEST(St071Flow, BossFightWarningAndFloor) {
    struct row {
        const char *name;
        // The count in the low 16 bits of queued decides whether the queue is empty: 0x10000
        // behaves as empty and 0x10000 + 3 as three entries.
        uint32_t shown, queued, count;
        int16_t value, max;
        int16_t value_after;
        uint32_t shown_after, count_after;
        std::vector<uint32_t> messages;  // {routine, message}
    };
    const uint32_t Q = game::F_06064B84, R = game::F_06064BAA;
    // Half is a strict comparison: 49 of 100 shows the message and 50 does not. The floor is max /
    // 16, so 100 gives 6 and a value of 3 is raised to it. For -100 the quotient is -6, where an
    // arithmetic shift would give -7. The last row needs both effects in one frame: 2 is below
    // half, so message 8 is queued, and it is then found at 6.
    const row rows[] = {
        {"below half: message 8", 0, 0, 5, 49, 100, 49, 1, 256, {Q, 8}},
        {"exactly half: nothing", 0, 0, 5, 50, 100, 50, 0, 5, {}},
        {"shown, still queued: the count runs down", 1, 1, 5, 49, 100, 49, 1, 4, {}},
        {"shown, the count's last frame: the queue replaced", 1, 0x10000 + 3, 1, 49, 100, 49, 1, 0, {R, 0}},
        {"shown, the queue empty: the count stays", 1, 0x10000, 5, 40, 100, 40, 1, 5, {}},
        {"the floor at a sixteenth", 1, 0, 5, 3, 100, 6, 1, 5, {}},
        {"the floor of a negative maximum is truncated toward zero", 1, 0, 5, -10, -100, -6, 1, 5, {}},
        {"at the floor: kept", 1, 0, 5, 6, 100, 6, 1, 5, {}},
        {"below half and below the floor", 0, 0, 5, 2, 100, 6, 1, 256, {Q, 8}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flow_rig r(2);
        // Slot 8 has to be taken, or the routine would go on to the closing scene and leave state
        // 2.
        r.occupied = 1;
        r.queued = w.queued;
        r.f.put32(REC + SHOWN, w.shown);
        // The count starts at 5 in the rows that show the message, so the 256 found afterwards is
        // a fresh start that has not yet lost a frame.
        r.f.put32(REC + COUNT, w.count);
        r.f.put16(BOSS + act::POINTS, (uint16_t)w.value);
        r.f.put16(BOSS + act::POINTS_MAX, (uint16_t)w.max);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(BOSS + act::POINTS), w.value_after);
        EXPECT_EQ(r.f.get32(REC + SHOWN), w.shown_after);
        EXPECT_EQ(r.f.get32(REC + COUNT), w.count_after);
        std::vector<uint32_t> got;
        // The routine and its R4 are appended as a flat pair, so one comparison covers which
        // routine ran, with what message and how often.
        for (const call_rec &c : r.f.calls)
            if (c.addr == Q || c.addr == R) got.insert(got.end(), {c.addr, c.r[4]});
        EXPECT_EQ(got, w.messages);
        // This routine is called when the message was already shown before the frame; the frame
        // that first shows it does not make the call.
        EXPECT_EQ(r.count(game::F_06064C34), w.shown ? 1u : 0u);
        EXPECT_EQ(r.f.get8(REC + STAGE), 2u);
    }
    // A scene still running: nothing of the above.
    flow_rig b(2);
    // 1 of 100 is below both the half and the floor of 6, so an unchanged value and no message
    // prove that the whole step was skipped.
    b.busy = 1;
    b.f.put16(BOSS + act::POINTS, 1);
    b.f.put16(BOSS + act::POINTS_MAX, 100);
    b.run();
    EXPECT_EQ(b.f.get16(BOSS + act::POINTS), 1u);
    EXPECT_EQ(b.count(game::F_06064B84), 0u);
    // Slot 8 empty: the closing scene.
    flow_rig e(2);
    // 90 of 100 is above the half and the floor, which leaves the empty slot as the one reason for
    // a change.
    e.f.put16(BOSS + act::POINTS, 90);
    e.f.put16(BOSS + act::POINTS_MAX, 100);
    e.run();
    const auto slots = calls_to(e.f, game::F_0606352A);
    ASSERT_EQ(slots.size(), 1u);
    // First and last slot are both 8, so the search covers that slot alone, unlike state 1's
    // search from 8 to 31.
    EXPECT_EQ(slots[0].r[4], 8u);
    EXPECT_EQ(slots[0].r[5], 8u);
    EXPECT_EQ(e.f.get8(REC + STAGE), 3u);
    EXPECT_EQ(e.f.get8(k0::STORY_EVENT), 3u);
    EXPECT_EQ(e.order({game::F_060621BC, game::F_0606261A}),
              (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A}));
}

TEST(St071Flow, ClearedMarksKindsAboveTheLowestDifficulty) {
    for (uint8_t difficulty : {0, 1, 2}) {
        SCOPED_TRACE((int)difficulty);
        flow_rig r(3);
        // The cleared range takes in kinds 38 and 47, the neighbours that must stay unmarked, so a
        // loop running one too far at either end is caught.
        r.f.fill(k0::AVAILABLE + 38, k0::AVAILABLE + 48, 0);
        r.f.put8(k0::DIFFICULTY, difficulty);
        r.f.put8(k0::STORY_END, 0);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(r.f.get8(REC + STAGE), 4u);
        for (uint32_t k = 38; k < 48; ++k) {
            // On difficulties 1 and 2 the marked kinds are 39 to 44 and 46; difficulty 0 marks
            // none, yet the stage still ends and moves to state 4.
            const bool marked = difficulty != 0 && k >= 39 && k != 45 && k != 47;
            EXPECT_EQ(r.f.get8(k0::AVAILABLE + k), marked ? 1u : 0u) << "kind " << k;
        }
    }
    // The slots are taken in both passes, so the second one shows that they hold state 3 back even
    // without a scene.
    for (uint32_t busy : {1u, 0u}) {
        SCOPED_TRACE(busy ? "a scene runs" : "slots taken");
        flow_rig r(3);
        r.busy = busy;
        r.occupied = 1;
        r.f.put8(k0::DIFFICULTY, 1);
        r.f.put8(k0::STORY_END, 0);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
        EXPECT_EQ(r.f.get8(REC + STAGE), 3u);
        // Kind 46 is one that a finished stage would mark at difficulty 1, so a 0 here means the
        // marking has not run early.
        EXPECT_EQ(r.f.get8(k0::AVAILABLE + 46), 0u);
    }
}

// Scene 3's command runs: slot 0, the five players' slots (a slot word of 0 runs slot 0 again with the
// player's index), slot 7 (its result kept for the steps), then slots 9 to 19 but 13.
TEST(St071Flow, SceneThreeCommandRuns) {
    // The second entry lies inside the routine, past the runs for slot 0 and the first two
    // players.
    for (uint32_t entry : {st071::F_0609952C, 0x06099770u}) {
        SCOPED_TRACE(gt_hex(entry));
        flow_rig r(4, 3, 1);
        r.f.put32(game::FIXED_SLOTS + 8, 0);  // the third player's slot word
        r.result[7] = 1;
        if (entry == st071::F_0609952C) {
            r.run();
        } else {
            // Eight saved words are laid out as the routine's own prologue would leave them. The
            // last one, 0xA5A50007, is in PR's place and becomes the return address.
            for (uint32_t k = 0; k < 8; ++k) r.f.push_arg(0xA5A50000u + k);
            r.f.push_arg(0);  // the local word
            r.f.c.r[14] = REC, r.f.c.r[8] = 0xFF, r.f.c.r[9] = game::SPAWN, r.f.c.r[10] = 0;
            r.f.c.r[11] = game::CAMERA, r.f.c.r[12] = game::F_060620F6, r.f.c.r[13] = 0x00600000;
            // The pointer is at the second player's slot word, while the first run from this entry
            // is the third player's.
            r.f.c.r[3] = game::FIXED_SLOTS + 4;
            r.f.calls.clear();
            r.f.run_raw(entry);
            EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007") << "returns through the frame's PR";
        }
        std::vector<std::pair<uint32_t, uint32_t>> got, want;
        for (const call_rec &c : calls_to(r.f, st071::F_06099F62)) {
            got.push_back({c.r[4], c.r[6]});
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
        }
        // Pairs are {slot, player index}. The third player's zero slot word turns the expected {3,
        // 3} into {0, 3}: the slot falls back to 0 but the index is kept.
        if (entry == st071::F_0609952C) want = {{0, 0}, {1, 1}, {2, 2}};
        for (auto p : std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {4, 4}, {5, 5}, {7, 255}})
            want.push_back(p);
        // Runs that belong to no player carry 255 as their index, slot 7's included.
        for (uint32_t s : {9, 10, 11, 12, 14, 15, 16, 17, 18, 19}) want.push_back({s, 255});
        EXPECT_EQ(got, want);
        EXPECT_EQ(r.count(game::F_060620F6), 6u) << "slot 7's result 1 let step 1 spawn";
    }
    flow_rig n(4, 3, 1);
    // With a result of -1 step 1 must spawn nothing and must not advance, so the step is still 1
    // after the frame.
    n.result[7] = -1;
    n.run();
    EXPECT_EQ(n.count(game::F_060620F6), 0u);
    EXPECT_EQ(n.f.get8(REC + STEP), 1u);
}

}  // namespace
