// The stage event routine: the set-up and the opening scene, play until slots 8 to 12 are empty, the
// closing scene's fades, approach and two endings, the message timeout and the exit.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "st051_rig.h"

namespace {

constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t ACTOR0 = 0x060C5000u, ACTOR1 = 0x060C5200u, ACTOR2 = 0x060C5400u, ACTOR7 = 0x060C5600u;
constexpr uint32_t SUB7 = 0x060C5800u;
constexpr uint32_t SPAWNED = 0x060C6000u;  // the n-th spawn's actor at SPAWNED + 0x200 n
constexpr uint32_t MODE = k0::STORY_EVENT;
// The counter is shared: the opening countdown, the fades and the message timeout use the same
// longword, so a scene that ends has to leave it at the value its next use needs.
constexpr uint32_t STEP = REC + 10, SCENE = REC + 11, TIMER = REC + 52;
// Depth 192.0 in 16.16 fixed point, the depth the exit check compares the party with.
constexpr uint32_t MARK = 0x00C00000u;

// The first four members come from R4 to R7. The others are read from the SPAWN block at the
// moment of the call, since that one block serves every spawn.
struct spawn_call {
    uint32_t kind, slot, x, z, flags, side, level, subtask;
};
// index is R4 of the command step; n is R6, the place in the party order, or 255 for slot 7.
struct step_call {
    uint32_t index, n;
};

// Runs the event routine with the command step and the services stubbed. As the stubbed step does
// not carry out or clear commands, the command bytes written by a scene stay in the record for the
// test to read.
struct event_rig {
    guest_fixture f{&st051_module};
    // Read when a stub is called, so a test can change them between runs. A nonzero busy keeps
    // play from ending, count is the number of actors in the slots asked about, not_ready holds
    // back the approach, and a nonzero low halfword in head means a message is still pending.
    uint32_t busy = 0, count = 0, not_ready = 0, head = 0;  // the services' answers
    std::vector<spawn_call> spawns;
    std::vector<step_call> steps;
    std::vector<uint32_t> messages, levels;

    // Everything not named is zero. The actors stand at different X positions, 256.0, 272.0 and
    // 288.0 for slots 0 to 2 and 832.0 for slot 7, so an X copied into the record shows which
    // actor it came from.
    event_rig(int8_t step, uint32_t mode, int8_t scene = 0) {
        st051_runtime(f);
        f.fill(REC, REC + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        // One fill covers the four actors and the sub-task, so their addresses must stay between
        // ACTOR0 and SUB7 + 64.
        f.fill(ACTOR0, SUB7 + 64, 0);
        f.put8(STEP, (uint8_t)step);
        f.put8(SCENE, (uint8_t)scene);
        f.put8(MODE, mode);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
        put_actor(0, ACTOR0, 0x01000000u, 0);
        put_actor(1, ACTOR1, 0x01100000u, 0);
        put_actor(2, ACTOR2, 0x01200000u, 0);
        put_actor(7, ACTOR7, 0x03400000u, 0);
        f.put32(k0::STORY_SUBTASKS + 4 * 7, SUB7);
        f.put8(k0::STORY_WAVES, 0);
        f.put32(game::CAMERA + cam::X, 0);
        f.stub(st051::F_06099938, [this](sh2_ctx &c) {
            steps.push_back({c.r[4], c.r[6]});
            EXPECT_EQ(c.r[5], REC);
        });
        for (uint32_t s : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_06061B94, game::F_06064BAA, k0::F_060087F4, k0::F_060089BA})
            f.stub(s);
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = count; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = not_ready; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { messages.push_back(c.r[4]); });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            const uint32_t q = game::SPAWN;
            spawns.push_back({c.r[4], c.r[5], c.r[6], c.r[7], f.get8(q + 1), f.get8(q + 5), f.get8(q + 6),
                              f.get16(q + 8)});
            // The call is already in the list, so its number is the size minus 1: the first spawn
            // returns SPAWNED, the second SPAWNED + 0x200.
            c.r[0] = SPAWNED + 0x200 * (uint32_t)(spawns.size() - 1);
        });
    }
    void put_actor(uint32_t slot, uint32_t a, uint32_t x, uint32_t z) {
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
        f.put32(a + act::X, x);
        f.put32(a + act::DEPTH, z);
    }
    // steps, messages and levels describe the latest run only, so a test over many frames collects
    // them itself. spawns is not cleared and keeps growing.
    void run() {
        steps.clear();
        messages.clear();
        levels.clear();
        f.c.r[4] = REC;
        f.run(st051::F_0609949C);
    }
    uint32_t command(uint32_t i) const { return f.get8(REC + 12 + i); }
    // A continuation entry: the routine's frame (R14 to R8, PR) pushed, its fixed registers set; it
    // ends by popping that frame and returning.
    void run_inside(uint32_t addr) {
        steps.clear();
        messages.clear();
        levels.clear();
        // The values 0x0A000008 to 0x0A00000E mark the saved registers, so the check after the
        // return shows whether each one was popped into its own place.
        for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x0A000000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        // An entry in the middle skips the code that sets these registers, so they are given here:
        // the record, 0, the actor table, the mode byte's address and the constants 2 and 1.
        f.c.r[14] = REC;
        f.c.r[13] = 0;
        f.c.r[12] = k0::STORY_ACTORS;
        f.c.r[11] = MODE;
        f.c.r[10] = 2;
        f.c.r[9] = 1;
        EXPECT_EQ(f.run_raw(addr), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(f.c.r[r], 0x0A000000u + r) << r;
    }
};

const std::vector<uint32_t> PARTY = {0, 1, 2, 3, 4, 5};  // the indices the fixed slots hold here

std::vector<uint32_t> indices(const event_rig &g) {
    std::vector<uint32_t> v;
    for (const step_call &s : g.steps) v.push_back(s.index);
    return v;
}

// The first call: the set-up, the four spawns, the marks and the 16-frame count all in one call.
TEST(St051Event, FirstCallOpensTheScene) {
    event_rig g(0, 0);
    // A value the set-up has to replace with 0x02000000, X 512.0. The 0x33 in SPAWN + 5 has the
    // same purpose: each spawn must show side 0, so the byte has to be written and not just left
    // alone.
    g.f.put32(REC + 56, 0x12345678u);
    g.f.put8(game::SPAWN + 5, 0x33);
    g.run();
    EXPECT_EQ(g.f.get8(STEP), 1u);
    EXPECT_EQ(g.f.get8(MODE), 8u);
    EXPECT_EQ(gt_hex(g.f.get32(REC + 56)), "02000000");
    EXPECT_EQ(g.f.get32(REC + 76), 0u);
    for (uint32_t fn : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) {
        ASSERT_EQ(calls_to(g.f, fn).size(), 1u) << gt_hex(fn);
        EXPECT_EQ(calls_to(g.f, fn)[0].r[4], REC);
    }
    EXPECT_EQ(indices(g), PARTY);
    for (uint32_t n = 0; n < 6; ++n) EXPECT_EQ(g.steps[n].n, n);
    // In 16.16, slot 7 starts at X 896.0 and slots 8 to 10 at 864.0. Slots 8 and 9 share depth 0,
    // while slot 10 stands at 96.0.
    const spawn_call want[] = {
        {19, 7, 0x03800000u, 0, 2, 0, 15, 49},
        {15, 8, 0x03600000u, 0, 0, 0, 20, 8},
        {15, 9, 0x03600000u, 0, 0, 0, 20, 8},
        {15, 10, 0x03600000u, 0x00600000u, 0, 0, 20, 8},
    };
    ASSERT_EQ(g.spawns.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.spawns[k].kind, want[k].kind);
        EXPECT_EQ(g.spawns[k].slot, want[k].slot);
        EXPECT_EQ(gt_hex(g.spawns[k].x), gt_hex(want[k].x));
        EXPECT_EQ(g.spawns[k].z, want[k].z);
        EXPECT_EQ(g.spawns[k].flags, want[k].flags);
        EXPECT_EQ(g.spawns[k].side, want[k].side);
        EXPECT_EQ(g.spawns[k].level, want[k].level);
        EXPECT_EQ(g.spawns[k].subtask, want[k].subtask);
    }
    EXPECT_EQ(g.f.get8(SPAWNED + act::BOUNDS_OFF), 1u);
    EXPECT_EQ(g.f.get8(SPAWNED + 0x200 + act::BOUNDS_OFF), 0u);
    const std::vector<call_rec> panels = calls_to(g.f, game::F_06061B94);
    ASSERT_EQ(panels.size(), 4u);
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(panels[k].r[4], SPAWNED + 0x200 * k);
    for (uint32_t i : {0u, 1u, 2u}) EXPECT_EQ(g.command(i), 3u);
    // Still the full 16: the call that sets the counter does not count it down.
    EXPECT_EQ(g.f.get32(TIMER), 16u);
    EXPECT_EQ(g.f.get8(SCENE), 1u);
}

// A spawn that finds no work blocks leaves its set-up out; the others go on.
TEST(St051Event, FailedSpawnIsSkipped) {
    // Step 1 with mode 8 and scene 0 enters at the spawns without the set-up. A spawn result of 0
    // leaves out the F_06061B94 call for that actor, yet all four spawns are tried and the scene
    // moves on.
    event_rig g(1, 8);
    g.busy = 1;
    g.f.stub(game::F_060620F6, [](sh2_ctx &c) { c.r[0] = 0; });
    g.run();
    EXPECT_TRUE(calls_to(g.f, game::F_06061B94).empty());
    EXPECT_EQ(calls_to(g.f, game::F_060620F6).size(), 4u);
    EXPECT_EQ(g.f.get8(SCENE), 1u);
}

TEST(St051Event, OpeningCountdown) {
    struct row {
        uint32_t timer, mode_after, scene_after, ends;
    };
    // From 5 the counter drops to 4 and nothing else changes. From 1 it reaches 0, and that same
    // call puts the mode back to 0, moves the scene to 2 and calls F_060625CC once. The party is
    // stepped in both cases.
    for (const row &w : {row{5, 8, 1, 0}, row{1, 0, 2, 1}}) {
        SCOPED_TRACE(w.timer);
        event_rig g(1, 8, 1);
        g.busy = 1;
        g.f.put32(TIMER, w.timer);
        g.run();
        EXPECT_EQ(g.f.get32(TIMER), w.timer - 1);
        EXPECT_EQ(g.f.get8(MODE), w.mode_after);
        EXPECT_EQ(g.f.get8(SCENE), w.scene_after);
        EXPECT_EQ(calls_to(g.f, game::F_060625CC).size(), w.ends);
        EXPECT_EQ(indices(g), PARTY);
    }
}

// Play: nothing while slots 8 to 12 hold actors; once they are empty the closing scene starts, and its
// first frame runs in the same call.
TEST(St051Event, PlayUntilTheSlotsAreEmpty) {
    {
        event_rig g(1, 0);
        g.count = 2;
        g.run();
        ASSERT_EQ(calls_to(g.f, game::F_0606352A).size(), 1u);
        EXPECT_EQ(calls_to(g.f, game::F_0606352A)[0].r[4], 8u);
        EXPECT_EQ(calls_to(g.f, game::F_0606352A)[0].r[5], 12u);
        EXPECT_EQ(g.f.get8(STEP), 1u);
        EXPECT_TRUE(g.steps.empty());
    }
    {
        // count is 0 here, which would end play, but a busy answer stops the routine before it
        // asks for the count.
        event_rig g(1, 0);
        g.busy = 1;
        g.run();
        EXPECT_TRUE(calls_to(g.f, game::F_0606352A).empty());
    }
    {
        event_rig g(1, 0);
        g.f.fill(REC + 12, REC + 36, 9);
        // Unlike the plain stub, this one zeroes the record from REC + 11 up to REC + 36, the
        // scene byte and the command bytes, so the closing scene finds scene step 0.
        g.f.stub(game::F_060621BC, [&g](sh2_ctx &) { g.f.fill(REC + 11, REC + 36, 0); });
        g.run();
        EXPECT_EQ(g.f.get8(STEP), 2u);
        EXPECT_EQ(g.f.get8(MODE), 1u);
        for (uint32_t fn : {game::F_060621BC, game::F_0606261A}) {
            ASSERT_EQ(calls_to(g.f, fn).size(), 1u) << gt_hex(fn);
            EXPECT_EQ(calls_to(g.f, fn)[0].r[4], REC);
        }
        EXPECT_EQ(g.f.get8(k0::STORY_FIRST_ENEMY), 8u);
        EXPECT_EQ(g.f.get32(TIMER), 111u);  // the fade began
        EXPECT_EQ(g.levels, std::vector<uint32_t>{7});
        std::vector<uint32_t> want = PARTY;
        want.push_back(7);
        EXPECT_EQ(indices(g), want);
        // 255 takes the place of a party number for slot 7, which is stepped after the party.
        EXPECT_EQ(g.steps.back().n, 255u);
    }
}

// The fade-out: 112 calls with levels 7 down to 0, the pause in the last, and the approach in it.
TEST(St051Event, ClosingFadeOutThenApproach) {
    event_rig g(2, 1, 0);
    g.busy = 1;
    g.f.put32(TIMER, 112);
    std::vector<uint32_t> levels;
    for (int k = 0; k < 112; ++k) {
        g.run();
        levels.insert(levels.end(), g.levels.begin(), g.levels.end());
        if (k < 111) {
            EXPECT_TRUE(calls_to(g.f, k0::F_060089BA).empty());
        }
    }
    // The expected levels fit the counter before its decrement, divided by 16: 112 gives 7, 96 at
    // index 16 gives 6, and 1 gives 0.
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels.front(), 7u);
    EXPECT_EQ(levels[16], 6u);
    EXPECT_EQ(levels.back(), 0u);
    EXPECT_EQ(calls_to(g.f, k0::F_060089BA).size(), 1u);
    EXPECT_EQ(calls_to(g.f, game::F_060624B0).size(), 1u);
    // REC + 56 is the X the party's marks are laid out from: 512.0 in the opening, and here the
    // 832.0 of slot 7.
    EXPECT_EQ(gt_hex(g.f.get32(REC + 56)), "03400000");
    EXPECT_EQ(g.f.get32(REC + 76), 0u);
    for (uint32_t i : {0u, 1u, 2u}) EXPECT_EQ(g.command(i), 4u);
    EXPECT_EQ(g.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
    EXPECT_EQ(gt_hex(g.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
    EXPECT_EQ(g.f.get8(SCENE), 1u);
}

// The approach waits while an actor is not standing, and for a slot-7 actor.
TEST(St051Event, ApproachWaits) {
    for (bool empty7 : {false, true}) {
        SCOPED_TRACE(empty7);
        // The counter is 0, so the fade is over and only the wait holds the scene. The first pass
        // has not_ready set, the second has everyone standing but slot 7 empty; neither may give a
        // command.
        event_rig g(2, 1, 0);
        g.not_ready = empty7 ? 0 : 1;
        if (empty7) g.f.put32(k0::STORY_ACTORS + 28, 0);
        g.run();
        EXPECT_EQ(g.f.get8(SCENE), 0u);
        EXPECT_EQ(g.command(0), 0u);
    }
}

TEST(St051Event, EndingChoice) {
    struct row {
        const char *name;
        uint32_t state7;
        bool slot1;
        std::vector<uint32_t> messages;
        uint32_t scene_after, command7, turn_x;
    };
    // Sub-task state 3 leads to message 3 and scene 2, state 1 to message 2 and scene 4. With
    // message 2, slot 7 turns toward slot 1, or toward slot 2 when slot 1 is empty, so REC + 108
    // receives X 272.0 or 288.0.
    const row rows[] = {
        {"sub-task state 3: message 3", 3, true, {1, 3}, 2, 0, 0},
        {"message 2, toward slot 1", 1, true, {1, 2}, 4, 2, 0x01100000u},
        {"message 2, toward slot 2", 1, false, {1, 2}, 4, 2, 0x01200000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig g(2, 1, 1);
        g.busy = 1;
        g.f.put16(SUB7 + tsk::STATE, w.state7);
        // Nonzero here and in the counter, so that both resets to 0 can be seen. With message 3
        // the counter must keep its 77 instead, because the track starts only after that message
        // has ended.
        g.f.put16(SUB7 + 24, 0x99);
        g.f.put32(TIMER, 77);
        if (!w.slot1) g.f.put32(k0::STORY_ACTORS + 4, 0);
        g.run();
        EXPECT_EQ(g.messages, w.messages);
        EXPECT_EQ(g.f.get8(SCENE), w.scene_after);
        EXPECT_EQ(g.command(7), w.command7);
        if (w.state7 == 3) {
            EXPECT_TRUE(calls_to(g.f, k0::F_060087F4).empty());
            EXPECT_EQ(g.f.get32(TIMER), 77u);
            continue;
        }
        EXPECT_EQ(gt_hex(g.f.get32(REC + 108)), gt_hex(w.turn_x));
        EXPECT_EQ(g.f.get16(SUB7 + tsk::STATE), 2u);
        EXPECT_EQ(g.f.get16(SUB7 + 24), 0u);
        const std::vector<call_rec> track = calls_to(g.f, k0::F_060087F4);
        ASSERT_EQ(track.size(), 1u);
        EXPECT_EQ(track[0].r[4], 10u);
        EXPECT_EQ(track[0].r[5], 15u);
        EXPECT_EQ(track[0].r[6], 2170u);
        EXPECT_EQ(g.f.get32(TIMER), 0u);
    }
}

// Message 3's ending: once it has ended slot 7 is reset, track 10 fades in, then slot 7 must leave.
TEST(St051Event, EndingWithMessageThree) {
    event_rig g(2, 1, 2);
    g.busy = 1;
    g.head = 0x10003;  // only the low halfword counts
    g.run();
    EXPECT_EQ(g.f.get8(SCENE), 2u);
    // The low halfword is 0 although the longword is not, so the message counts as ended. The
    // reset of slot 7, the track and the cleared counter all fall in this one call.
    g.head = 0x30000;
    g.f.put32(TIMER, 50);
    g.run();
    EXPECT_EQ(g.command(7), 5u);
    ASSERT_EQ(calls_to(g.f, k0::F_060087F4).size(), 1u);
    EXPECT_EQ(g.f.get32(TIMER), 0u);
    EXPECT_EQ(g.f.get8(SCENE), 3u);
    // The fade-in: levels 0 to 6 as the counter runs 0 to 111, then the wait for slot 7.
    std::vector<uint32_t> levels;
    for (int k = 0; k < 112; ++k) {
        g.run();
        levels.insert(levels.end(), g.levels.begin(), g.levels.end());
    }
    // The level is the counter divided by 16 before it is raised: 0 gives 0 and 111 gives 6.
    // Message 2's ending raises it first and so reaches 7.
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels.front(), 0u);
    EXPECT_EQ(levels.back(), 6u);
    // Slot 7 is not asked about until the fade-in has run through, so count has no effect before
    // this point.
    EXPECT_TRUE(calls_to(g.f, game::F_0606352A).empty());
    g.count = 1;
    g.run();
    EXPECT_EQ(g.f.get8(SCENE), 3u);
    g.count = 0;
    g.run();
    EXPECT_EQ(calls_to(g.f, game::F_0606352A).back().r[4], 7u);
    EXPECT_EQ(calls_to(g.f, game::F_0606352A).back().r[5], 7u);
    EXPECT_EQ(g.f.get8(MODE), 0u);
    ASSERT_EQ(calls_to(g.f, game::F_060625CC).size(), 1u);
    EXPECT_EQ(calls_to(g.f, game::F_060625CC)[0].r[4], REC);
    EXPECT_EQ(g.f.get8(k0::STORY_WAVES), 0xFFu);
    // Left for the message timeout that follows the scene; message 2's ending leaves 256 instead.
    EXPECT_EQ(g.f.get32(TIMER), 112u);
    EXPECT_EQ(g.f.get8(SCENE), 5u);
}

// Message 2's ending: the fade-in starts once the message has ended; levels 0 to 7 as the counter runs 1
// to 112, then the scene ends with the counter at 256.
TEST(St051Event, EndingWithMessageTwo) {
    event_rig g(2, 1, 4);
    g.busy = 1;
    g.head = 2;
    g.run();
    EXPECT_TRUE(g.levels.empty());
    g.head = 0;
    std::vector<uint32_t> levels;
    for (int k = 0; k < 112; ++k) {
        EXPECT_EQ(g.f.get8(MODE), 1u);
        g.run();
        levels.insert(levels.end(), g.levels.begin(), g.levels.end());
    }
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels.front(), 0u);
    // The 16th call has the counter at 16, and 16 / 16 gives level 1.
    EXPECT_EQ(levels[15], 1u);
    EXPECT_EQ(levels.back(), 7u);
    EXPECT_EQ(g.f.get8(MODE), 0u);
    EXPECT_EQ(calls_to(g.f, game::F_060625CC).size(), 1u);
    EXPECT_EQ(g.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(g.f.get32(TIMER), 256u);
    EXPECT_EQ(g.f.get8(SCENE), 5u);
    g.run();
    EXPECT_TRUE(g.steps.empty());  // no scene runs any more
}

// After the closing scene a pending message counts the timer down; it is replaced once.
TEST(St051Event, MessageTimeoutFiresOnce) {
    // The counter goes from 2 to 1 to 0, and the message is replaced in the call that reaches 0.
    // Later calls take it to -1 and -2, so it does not meet 0 again; once no message is pending it
    // stands still.
    event_rig g(2, 0);
    g.head = 5;
    g.f.put32(TIMER, 2);
    g.run();
    EXPECT_TRUE(calls_to(g.f, game::F_06064BAA).empty());
    g.run();
    ASSERT_EQ(calls_to(g.f, game::F_06064BAA).size(), 1u);
    EXPECT_EQ(calls_to(g.f, game::F_06064BAA)[0].r[4], 0u);
    for (int k = 0; k < 2; ++k) {
        g.run();
        EXPECT_TRUE(calls_to(g.f, game::F_06064BAA).empty());
    }
    EXPECT_EQ(gt_hex(g.f.get32(TIMER)), "FFFFFFFE");
    g.head = 0;
    g.run();
    EXPECT_EQ(gt_hex(g.f.get32(TIMER)), "FFFFFFFE");
}

TEST(St051Event, Exit) {
    struct row {
        const char *name;
        uint32_t waves, camera_x;
        bool slot0;
        uint32_t z0, z1, z2;
        bool slot1, slot2;
        uint32_t exit;  // 0: not yet
    };
    // Both limits are inclusive: waves 2 and camera X 0x10000000 pass, one unit less does not. The
    // exit value is 11 when slot 0 is on the mark and slots 1 and 2 are each on it or empty,
    // otherwise 12. Slot 0 has no such allowance: if empty it gives 12.
    const row rows[] = {
        {"waves below 2", 1, 0x10000000u, true, MARK, MARK, MARK, true, true, 0},
        {"camera short of 4096.0", 2, 0x0FFFFFFFu, true, MARK, MARK, MARK, true, true, 0},
        {"all three on the mark", 2, 0x10000000u, true, MARK, MARK, MARK, true, true, 11},
        {"slots 1 and 2 empty", 3, 0x20000000u, true, MARK, 0, 0, false, false, 11},
        {"slot 1 empty, slot 2 elsewhere", 2, 0x10000000u, true, MARK, 0, 0x00600000u, false, true, 12},
        {"slot 0 off the mark", 2, 0x10000000u, true, 0, MARK, MARK, true, true, 12},
        {"slot 0 empty", 2, 0x10000000u, false, 0, MARK, MARK, true, true, 12},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig g(2, 0);
        g.f.put8(k0::STORY_WAVES, w.waves);
        g.f.put32(game::CAMERA + cam::X, w.camera_x);
        g.put_actor(0, w.slot0 ? ACTOR0 : 0, 0, 0);
        if (w.slot0) g.f.put32(ACTOR0 + act::DEPTH, w.z0);
        g.put_actor(1, w.slot1 ? ACTOR1 : 0, 0, 0);
        if (w.slot1) g.f.put32(ACTOR1 + act::DEPTH, w.z1);
        g.put_actor(2, w.slot2 ? ACTOR2 : 0, 0, 0);
        if (w.slot2) g.f.put32(ACTOR2 + act::DEPTH, w.z2);
        // Neither 11 nor 12, so a row without an exit can show that the byte was left alone.
        g.f.put8(k0::STORY_NEXT, 0x44);
        g.run();
        if (w.exit == 0) {
            EXPECT_EQ(g.f.get8(STEP), 2u);
            EXPECT_EQ(g.f.get8(k0::STORY_NEXT), 0x44u);
            continue;
        }
        EXPECT_EQ(g.f.get8(STEP), 3u);
        EXPECT_EQ(g.f.get8(k0::STORY_NEXT), w.exit);
        EXPECT_EQ(g.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(g.f.get8(k0::EXIT_SET), 1u);
    }
}

// Step 3 and negative steps: only the scene parts run, when a scene runs.
TEST(St051Event, LaterStepsOnlyRunScenes) {
    // Step -1 is stored as 0xFF and must stay so. With mode 8 the six party indices are still
    // stepped, with mode 0 none are, and neither step asks the busy service.
    for (int8_t step : {3, -1}) {
        for (uint32_t mode : {0u, 8u}) {
            SCOPED_TRACE(::testing::Message() << (int)step << " mode " << mode);
            event_rig g(step, mode, 5);
            g.run();
            EXPECT_TRUE(calls_to(g.f, game::F_06062568).empty());
            EXPECT_EQ(g.steps.size(), mode == 8 ? 6u : 0u);
            EXPECT_EQ(g.f.get8(STEP), (uint32_t)(uint8_t)step);
        }
    }
}

// The same index in two party slots is stepped twice.
TEST(St051Event, PartySlotsHoldingOneIndex) {
    event_rig g(1, 8, 2);
    g.busy = 1;
    // The second fixed index changes from 2 to 1, so index 2 is not stepped at all: the routine
    // takes the table as it stands and does not drop duplicates.
    g.f.put32(game::FIXED_SLOTS + 4, 1);
    g.run();
    EXPECT_EQ(indices(g), (std::vector<uint32_t>{0, 1, 1, 3, 4, 5}));
}

// The continuation entries, each with the registers its branch leaves.
TEST(St051Event, ContinuationEntries) {
    {
        SCOPED_TRACE("060994C4, T = 1: the step-2 case");
        event_rig g(2, 0);
        // T carries the branch decision at this address: set, the step-2 case runs and asks the
        // busy service; clear, as in the next block, the routine returns without a call.
        g.f.c.t = 1;
        g.run_inside(0x060994C4);
        EXPECT_EQ(calls_to(g.f, game::F_06062568).size(), 1u);
    }
    {
        SCOPED_TRACE("060994C4, T = 0: nothing");
        event_rig g(4, 0);
        g.f.c.t = 0;
        g.run_inside(0x060994C4);
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        SCOPED_TRACE("060994FE, a count of 0: the closing scene");
        event_rig g(1, 0);
        // R0 stands for the count already returned, so the rig's count field plays no part here.
        g.f.c.r[0] = 0;
        g.run_inside(0x060994FE);
        EXPECT_EQ(g.f.get8(STEP), 2u);
        EXPECT_EQ(g.f.get8(MODE), 1u);
    }
    {
        SCOPED_TRACE("060994FE, a count of 3: nothing");
        event_rig g(1, 0);
        g.f.c.r[0] = 3;
        g.run_inside(0x060994FE);
        EXPECT_EQ(g.f.get8(STEP), 1u);
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        SCOPED_TRACE("0609956C: the exit check");
        event_rig g(2, 0);
        g.f.put8(k0::STORY_WAVES, 2);
        g.f.put32(game::CAMERA + cam::X, 0x10000000u);
        // R3 holds the address of the waves byte at this point. The party stands at depth 0, off
        // the mark, which makes the exit value 12.
        g.f.c.r[3] = k0::STORY_WAVES;
        g.run_inside(0x0609956C);
        EXPECT_EQ(g.f.get8(STEP), 3u);
        EXPECT_EQ(g.f.get8(k0::STORY_NEXT), 12u);
    }
    {
        SCOPED_TRACE("06099594: the depth test");
        event_rig g(3, 0);
        g.put_actor(1, 0, 0, 0);
        g.put_actor(2, 0, 0, 0);
        g.f.put32(ACTOR0 + act::DEPTH, MARK);
        g.f.put8(k0::STORY_NEXT, 12);
        // R6 is slot 0's actor, R4 the depth to compare with and R5 the address of the exit value.
        // That value is already 12, and with slots 1 and 2 empty the test lowers it to 11.
        g.f.c.r[6] = ACTOR0;
        g.f.c.r[4] = MARK;
        g.f.c.r[5] = k0::STORY_NEXT;
        g.run_inside(0x06099594);
        EXPECT_EQ(g.f.get8(k0::STORY_NEXT), 11u);
    }
    {
        SCOPED_TRACE("06099670: the first spawn made");
        event_rig g(1, 8);
        // R0 stands for the result of the slot 7 spawn, so just three spawns remain while
        // F_06061B94 is still called four times, first for this actor.
        g.f.c.r[0] = ACTOR7;
        g.f.c.r[8] = game::SPAWN;
        g.run_inside(0x06099670);
        EXPECT_EQ(g.f.get8(ACTOR7 + act::BOUNDS_OFF), 1u);
        const std::vector<call_rec> panels = calls_to(g.f, game::F_06061B94);
        ASSERT_EQ(panels.size(), 4u);
        EXPECT_EQ(panels[0].r[4], ACTOR7);
        ASSERT_EQ(g.spawns.size(), 3u);
        EXPECT_EQ(g.spawns[0].slot, 8u);
        EXPECT_EQ(g.f.get8(SCENE), 1u);
    }
    {
        SCOPED_TRACE("060997F2: the longword at R0 cleared, scene step 1");
        event_rig g(2, 1);
        g.f.put32(REC + 76, 0x1234);
        g.f.c.r[0] = 76;
        g.run_inside(0x060997F2);
        EXPECT_EQ(g.f.get32(REC + 76), 0u);
        EXPECT_EQ(g.f.get8(SCENE), 1u);
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        SCOPED_TRACE("06099866: slot 7 reset, track 10 from R6 sectors");
        event_rig g(2, 1, 2);
        g.f.put32(TIMER, 9);
        // An arbitrary value instead of the 2170 seen with message 2, to show that R6 goes to the
        // track call unchanged.
        g.f.c.r[6] = 1234;
        g.run_inside(0x06099866);
        EXPECT_EQ(g.command(7), 5u);
        const std::vector<call_rec> track = calls_to(g.f, k0::F_060087F4);
        ASSERT_EQ(track.size(), 1u);
        EXPECT_EQ(track[0].r[4], 10u);
        EXPECT_EQ(track[0].r[5], 15u);
        EXPECT_EQ(track[0].r[6], 1234u);
        EXPECT_EQ(g.f.get32(TIMER), 0u);
        EXPECT_EQ(g.f.get8(SCENE), 3u);
    }
}

}  // namespace
