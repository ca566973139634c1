// The stage's three scenes: their command runs and each step's wait, spawns, messages, music and
// commands.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "flow_rig.h"

namespace {

using namespace st071_flow_test;

// X values are 16.16 fixed point, so this edge is at 256.0. Spawn positions are written as offsets
// from it: E + 0x800000 is 0x01800000, 128.0 beyond the edge.
constexpr uint32_t E = 0x01000000;  // the right screen edge the rig sets

// The spawns of a run as {kind, slot, X, depth}.
std::vector<std::vector<uint32_t>> spawns_of(const flow_rig &r) {
    // The rows keep the order of the call log, so comparing the whole list checks the order of the
    // spawns as well as their arguments. An empty list means the step spawned nothing.
    std::vector<std::vector<uint32_t>> v;
    for (const call_rec &c : calls_to(r.f, game::F_060620F6)) v.push_back({c.r[4], c.r[5], c.r[6], c.r[7]});
    return v;
}
// With no register named this reads R4, the first argument; passing 5 reads the second. One value
// is returned per logged call, so the length of the result also checks how often the routine ran.
std::vector<uint32_t> args_of(const flow_rig &r, uint32_t addr, int reg = 4) {
    std::vector<uint32_t> v;
    for (const call_rec &c : calls_to(r.f, addr)) v.push_back(c.r[reg]);
    return v;
}
// Values come back in the order the slots are named, so each expected list has to follow the same
// order as its slot list.
std::vector<uint32_t> cmds(const flow_rig &r, std::initializer_list<uint32_t> slots) {
    std::vector<uint32_t> v;
    for (uint32_t s : slots) v.push_back(r.cmd(s));
    return v;
}

TEST(St071Scenes, SceneOneOpensTheStage) {
    // Its command runs: slot 0, the players, slots 9 to 11.
    flow_rig r(4, 1, 9);
    r.run();
    // Each pair is R4 and R6 of a command run: the slot and the value passed with it. The players'
    // slots 0 to 5 pass their own number, slots 9 to 11 pass 255. The rig starts at step 9, higher
    // than any step number the scenes are seen to store.
    std::vector<std::pair<uint32_t, uint32_t>> runs;
    for (const call_rec &c : calls_to(r.f, st071::F_06099F62)) runs.push_back({c.r[4], c.r[6]});
    EXPECT_EQ(runs, (std::vector<std::pair<uint32_t, uint32_t>>{
                        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 255}, {10, 255}, {11, 255}}));

    // Step 0: 16 frames, then the party is placed.
    for (uint32_t count : {2u, 1u}) {
        SCOPED_TRACE(count);
        flow_rig s(4, 1, 0);
        // The step ends on the frame that takes the count from 1 to 0. With 2 nothing is commanded
        // and the step stays 0; with 1 slots 0 to 2 get command 3 and the step becomes 1.
        s.f.put32(REC + COUNT, count);
        s.run();
        // The round brackets matter: (3, n) builds three copies of n, while braces would build the
        // two-element list of 3 and n.
        EXPECT_EQ(cmds(s, {0, 1, 2}), (std::vector<uint32_t>(3, count == 1 ? 3 : 0)));
        EXPECT_EQ(s.f.get8(REC + STEP), count == 1 ? 1u : 0u);
    }
    // Step 1: once the display effect's ramp is over, three of kind 44.
    for (uint16_t ramp : {1, 0}) {
        SCOPED_TRACE(ramp);
        flow_rig s(4, 1, 1);
        s.f.put16(EFFECT + 12, ramp);
        // A non-zero seed makes the later check for 0 prove that the step writes this byte, rather
        // than finding it already clear.
        s.f.put8(game::SPAWN + 1, 7);
        s.run();
        if (ramp) {
            EXPECT_TRUE(spawns_of(s).empty());
            EXPECT_EQ(s.f.get8(REC + STEP), 1u);
            continue;
        }
        // The three share one X and are spread in depth by 96.0: 0, 0x600000 (96.0) and 0xC00000
        // (192.0).
        EXPECT_EQ(spawns_of(s), (std::vector<std::vector<uint32_t>>{
                                    {44, 9, 0, 0}, {44, 10, 0, 0x600000}, {44, 11, 0, 0xC00000}}));
        EXPECT_EQ(s.f.get8(game::SPAWN + 1), 0u);
        EXPECT_EQ(s.f.get8(game::SPAWN + 6), 10u);
        EXPECT_EQ(s.f.get16(game::SPAWN + 8), 30u);
        EXPECT_EQ(cmds(s, {0, 1, 2, 9, 10, 11}), (std::vector<uint32_t>{9, 9, 9, 3, 3, 3}));
        EXPECT_EQ(s.f.get32(REC + COUNT), 48u);
        EXPECT_EQ(s.f.get8(REC + STEP), 2u);
    }
    // Step 2 counts only the fixed actors' idle frames; step 3 only while slot 9 has landed.
    struct row {
        const char *name;
        uint8_t step;
        uint32_t idle;
        int32_t slot9;
        uint32_t count, count_after;
        uint8_t step_after;
    };
    // A count of 1 shows each change of step: step 2 reloads it with 32 for step 3, while step 3
    // leaves it at 0. "Step 3 landed" is given a busy value of 1 and still counts from 5 to 4, so
    // only slot 9's result holds that step. The step 4 row shows that the scene then rests, with
    // its count untouched.
    const row rows[] = {
        {"step 2 busy", 2, 1, 0, 5, 5, 2},     {"step 2 idle", 2, 0, 0, 5, 4, 2},
        {"step 2 done", 2, 0, 0, 1, 32, 3},    {"step 3 in the air", 3, 0, 9, 5, 5, 3},
        {"step 3 landed", 3, 1, 1, 5, 4, 3},   {"step 3 done", 3, 0, 1, 1, 0, 4},
        {"step 4: nothing", 4, 0, 1, 1, 1, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flow_rig s(4, 1, w.step);
        // Despite its name, a non-zero value here means the fixed actors are still busy; 0 lets
        // step 2 count.
        s.idle = w.idle;
        s.result[9] = w.slot9;
        s.f.put32(REC + COUNT, w.count);
        s.run();
        EXPECT_EQ(s.f.get32(REC + COUNT), w.count_after);
        EXPECT_EQ(s.f.get8(REC + STEP), w.step_after);
        // Only the frame that moves from step 3 to step 4 closes the scene: the story event goes
        // back to 0 and F_060625CC is called once. The other rows check that neither happens
        // early.
        const bool ended = w.step == 3 && w.step_after == 4;
        EXPECT_EQ(s.f.get8(k0::STORY_EVENT), ended ? 0u : 1u);
        EXPECT_EQ(s.count(game::F_060625CC), ended ? 1u : 0u);
        if (w.step == 2 && w.step_after == 3) {
            EXPECT_EQ(cmds(s, {9, 10, 11}), (std::vector<uint32_t>{9, 9, 9}));
        }
    }
}

TEST(St071Scenes, SceneTwoMusicAndPoses) {
    // Its command runs: slot 0, the players, slot 7.
    flow_rig r(4, 2, 9);
    r.run();
    std::vector<uint32_t> slots = args_of(r, st071::F_06099F62);
    EXPECT_EQ(slots, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 7}));

    // Step 0: the fade, the pause, then (the fixed actors idle) track 21 and the window on the leader.
    struct fade {
        uint32_t count, idle;
        std::vector<uint32_t> levels;
        bool paused, idle_asked, started;
    };
    // The level is the count on entry shifted right by 4: 112 gives 7, 17 gives 1 and 1 gives 0.
    // The pause comes once, on the frame that uses up the count. If the actors are busy then, the
    // step waits at count 0, where later frames ask about them again but send no level and do not
    // pause again.
    const fade fades[] = {
        {112, 0, {7}, false, false, false}, {17, 0, {1}, false, false, false}, {1, 0, {0}, true, true, true},
        {1, 1, {0}, true, true, false},     {0, 0, {}, false, true, true},     {0, 1, {}, false, true, false},
    };
    for (const fade &w : fades) {
        SCOPED_TRACE(testing::Message() << "count " << w.count << " idle " << w.idle);
        flow_rig s(4, 2, 0);
        s.idle = w.idle;
        s.f.put32(REC + COUNT, w.count);
        // The leader's X is a value found nowhere else in the set-up, so finding it in TARGET
        // shows where the target came from. The left limit starts non-zero so that its reset to 0
        // can be seen.
        s.f.put32(LEADER + act::X, 0x01230000);
        s.f.put32(game::CAMERA + cam::LIMIT_L, 0x00400000);
        s.run();
        EXPECT_EQ(args_of(s, k0::F_060086D4), w.levels);
        // The second argument carries the same level as the first, so both registers are checked
        // against one list.
        EXPECT_EQ(args_of(s, k0::F_060086D4, 5), w.levels);
        EXPECT_EQ(s.count(k0::F_060089BA), w.paused ? 1u : 0u);
        EXPECT_EQ(s.count(game::F_060624B0), w.idle_asked ? 1u : 0u);
        EXPECT_EQ(args_of(s, k0::F_06008714),
                  w.started ? std::vector<uint32_t>{21} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.get8(REC + STEP), w.started ? 1u : 0u);
        if (w.started) {
            EXPECT_EQ(args_of(s, k0::F_06008714, 5), std::vector<uint32_t>{15});
            EXPECT_EQ(s.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
            EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
            EXPECT_EQ(gt_hex(s.f.get32(REC + TARGET)), "01230000");
        }
    }
    // Step 1: the window on the leader, then the pose and the walk up.
    for (uint32_t centre : {0x01000000u, 0x02000000u}) {
        flow_rig s(4, 2, 1);
        s.f.put32(REC + CENTRE, centre);
        s.f.put32(REC + TARGET, 0x02000000);
        s.run();
        // The step waits until the window's centre equals its target. At 0x01000000 against
        // 0x02000000 no command is given; once they are equal the pose commands go out and the
        // count for step 2 is loaded with 256.
        const bool there = centre == 0x02000000;
        EXPECT_EQ(cmds(s, {0, 1, 2}),
                  there ? (std::vector<uint32_t>{5, 4, 4}) : (std::vector<uint32_t>{0, 0, 0}));
        EXPECT_EQ(s.f.get32(REC + COUNT), there ? 256u : 0u);
    }
    // Step 2: track 21 fades out below 128, pauses at 16, track 19 and the burst at 1.
    struct row {
        uint32_t count;
        std::vector<uint32_t> levels;
        bool paused, started;
    };
    // Here the level is one lower than in step 0: the count on entry shifted right by 4, minus 1.
    // So 127 gives 6, 32 gives 1 and 17 gives 0. At 128 the fade has not begun, at 16 the pause
    // takes the place of a level, and at 15 nothing is sent. The count goes down by one in each
    // row, including the one that starts track 19.
    const row rows[] = {{256, {}, false, false}, {128, {}, false, false}, {127, {6}, false, false},
                        {32, {1}, false, false}, {17, {0}, false, false}, {16, {}, true, false},
                        {15, {}, false, false},  {1, {}, false, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.count);
        flow_rig s(4, 2, 2);
        s.f.put32(REC + COUNT, w.count);
        s.run();
        EXPECT_EQ(args_of(s, k0::F_060086D4), w.levels);
        EXPECT_EQ(s.count(k0::F_060089BA), w.paused ? 1u : 0u);
        EXPECT_EQ(s.f.get32(REC + COUNT), w.count - 1);
        EXPECT_EQ(args_of(s, k0::F_06008714),
                  w.started ? std::vector<uint32_t>{19} : std::vector<uint32_t>{});
        EXPECT_EQ(s.cmd(0), w.started ? 6u : 0u);
        EXPECT_EQ(s.f.get8(REC + STEP), w.started ? 3u : 2u);
    }
    // Step 3: when the leader's burst is over, the others speak.
    for (int32_t left : {6, 1}) {
        flow_rig s(4, 2, 3);
        // The leader's result decides this step: 6 holds it with no command given, and 1 lets
        // slots 1 and 2 receive command 7 and moves on to step 4.
        s.result[0] = left;
        s.run();
        EXPECT_EQ(cmds(s, {1, 2}), left == 1 ? (std::vector<uint32_t>{7, 7}) : (std::vector<uint32_t>{0, 0}));
        EXPECT_EQ(s.f.get8(REC + STEP), left == 1 ? 4u : 3u);
    }
}

TEST(St071Scenes, SceneTwoBringsTheBoss) {
    // Step 4: with the queue read, the boss and its companion; the window widens.
    flow_rig q(4, 2, 4);
    // One entry left in the queue is enough to hold the step, so no boss may appear. The second
    // rig leaves the queue as set up and gets the spawns.
    q.queued = 1;
    q.run();
    EXPECT_TRUE(spawns_of(q).empty());
    flow_rig s(4, 2, 4);
    s.f.put32(REC + TARGET, 0x02000000);
    s.run();
    EXPECT_EQ(spawns_of(s), (std::vector<std::vector<uint32_t>>{{10, 7, E + 0x800000, 0},
                                                                {46, 8, E + 0x600000, 0x600000}}));
    EXPECT_EQ(s.f.get8(SPAWNED + act::ACTION), 1u);
    EXPECT_EQ(s.f.get8(SPAWNED + act::FACING), 1u);
    // Both spawns use the same request record, so after the run it holds only what the second one
    // wrote. The first request has to be read while its call is being made, as the third rig below
    // does.
    EXPECT_EQ(s.f.get8(game::SPAWN + 6), 15u) << "the second spawn's request";
    EXPECT_EQ(s.f.get16(game::SPAWN + 8), 35u);
    const uint32_t panel = PANEL + 0x100;  // the companion's
    EXPECT_EQ(gt_hex(calls_to(s.f, game::F_06061B94).at(0).r[4]), gt_hex(SPAWNED + 0x200));
    EXPECT_EQ(s.f.get16(panel + 128), 0xFFFDu);
    EXPECT_EQ(s.f.get8(panel + act::FACING), 1u);
    // The target moves right by 96.0, from 0x02000000 to 0x02600000. Step 5 takes the same amount
    // off again, so the two steps have to agree on it.
    EXPECT_EQ(gt_hex(s.f.get32(REC + TARGET)), "02600000");
    EXPECT_EQ(s.f.get32(REC + 60), 0x10000u);
    EXPECT_EQ(s.f.get32(REC + 64), 0x10000u);
    EXPECT_EQ(gt_hex(s.f.get32(REC + WIDTH)), "00600000");
    EXPECT_EQ(gt_hex(s.f.get32(REC + WIDTH_TARGET)), "01000000");
    EXPECT_EQ(args_of(s, game::F_06064B84), std::vector<uint32_t>{7});
    EXPECT_EQ(s.f.get8(REC + STEP), 5u);
    // The first spawn's request, seen at the call.
    flow_rig t(4, 2, 4);
    // This stub replaces the rig's own and checks the request for kind 10 before the next spawn
    // overwrites it. It must still return a usable actor address in R0, because the step goes on
    // to write to the actor it spawned.
    t.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        if (c.r[4] == 10) {
            EXPECT_EQ(t.f.get8(game::SPAWN + 6), 35u);
            EXPECT_EQ(t.f.get16(game::SPAWN + 8), 14u);
        }
        c.r[0] = SPAWNED;
    });
    t.f.stub_ret(game::F_06061B94, PANEL);
    t.run();

    // Step 5: the queue read and the window wide, the window back.
    struct row {
        uint32_t queued, width;
        bool next;
    };
    // Both conditions are needed. The first row has the width on target but a queue not yet read;
    // the second has an empty queue but is 16.0 short of the width. Only the third moves on and
    // brings the target back.
    for (const row &w : {row{1, 0x600000, false}, row{0, 0x500000, false}, row{0, 0x600000, true}}) {
        flow_rig s5(4, 2, 5);
        s5.queued = w.queued;
        s5.f.put32(REC + TARGET, 0x02600000);
        s5.f.put32(REC + WIDTH, w.width);
        s5.f.put32(REC + WIDTH_TARGET, 0x600000);
        s5.run();
        EXPECT_EQ(s5.f.get8(REC + STEP), w.next ? 6u : 5u);
        EXPECT_EQ(gt_hex(s5.f.get32(REC + TARGET)), w.next ? "02000000" : "02600000");
    }
    // Step 6: back on the centre, four of kind 15 with panels, the scene's end, the boss's panel.
    flow_rig e(4, 2, 6);
    // The step acts when centre and target are equal, so both are set alike. SHOWN, the boss's
    // byte at 279 and the spawn byte start non-zero, so that clearing them can be seen.
    e.f.put32(REC + TARGET, 0x02000000);
    e.f.put32(REC + CENTRE, 0x02000000);
    e.f.put32(REC + SHOWN, 1);
    e.f.put8(BOSS + 279, 3);
    e.f.put8(game::SPAWN + 1, 7);
    e.run();
    EXPECT_EQ(e.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(e.f.get8(game::SPAWN + 6), 15u);
    EXPECT_EQ(e.f.get16(game::SPAWN + 8), 8u);
    std::vector<std::vector<uint32_t>> four;
    for (uint32_t s = 9; s <= 12; ++s) four.push_back({15, s, E + 0x1000000, 0x600000});
    EXPECT_EQ(spawns_of(e), four);
    // Four calls belong to the new actors and the fifth to the boss. Index 4 in the next check
    // therefore depends on the boss's panel being made last.
    EXPECT_EQ(e.count(game::F_06061B94), 5u);
    EXPECT_EQ(gt_hex(calls_to(e.f, game::F_06061B94).at(4).r[4]), gt_hex(BOSS));
    EXPECT_EQ(e.f.get16(PANEL + 0x100 * 15 + 128), 0xFFFDu);
    EXPECT_EQ(e.f.get8(BOSS + act::CAMERA_MARK), 1u);
    EXPECT_EQ(e.f.get8(BOSS + 279), 0u);
    EXPECT_EQ(e.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(e.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(e.count(game::F_060625CC), 1u);
    EXPECT_EQ(e.f.get32(REC + SHOWN), 0u);
    EXPECT_EQ(e.f.get8(REC + STEP), 7u);
}

TEST(St071Scenes, SceneThreeClosesTheStage) {
    // Step 0, once the fixed actors stand idle: everyone walks into line, message 9.
    for (uint32_t idle : {1u, 0u}) {
        flow_rig s(4, 3, 0);
        s.idle = idle;
        s.f.put32(REC + WIDTH_TARGET, 5);
        s.run();
        EXPECT_EQ(s.f.get8(REC + STEP), idle ? 0u : 1u);
        if (idle) continue;
        // Each pair is a slot and its parameter; the parameters are 32-bit values, 4 bytes apart
        // and indexed by slot. Slot 7's, for example, is at PARAM + 28 and must be 1.
        const uint32_t params[][2] = {{0, 0}, {2, 8}, {1, 8}, {7, 1}, {9, 16}, {10, 20}, {11, 24}, {12, 24}};
        for (const auto &p : params) EXPECT_EQ(s.f.get32(REC + PARAM + 4 * p[0]), p[1]) << "slot " << p[0];
        EXPECT_EQ(cmds(s, {0, 1, 2, 7, 9, 10, 11, 12}), std::vector<uint32_t>(8, 8));
        EXPECT_EQ(args_of(s, game::F_06064B84), std::vector<uint32_t>{9});
        EXPECT_EQ(s.f.get32(REC + WIDTH_TARGET), 0u);
    }
    // Step 1's six arrivals.
    flow_rig a(4, 3, 1);
    a.result[7] = 1;
    a.run();
    // Kind 41 arrives twice, in slots 16 and 19, so a kind does not identify an actor here; the
    // slot does. The request fields checked below are those left after the sixth spawn.
    EXPECT_EQ(spawns_of(a), (std::vector<std::vector<uint32_t>>{{39, 14, E + 0xC00000, 0},
                                                                {40, 15, E + 0x800000, 0x600000},
                                                                {41, 16, E + 0xC00000, 0xC00000},
                                                                {42, 17, E + 0x1000000, 0xC00000},
                                                                {43, 18, E + 0x1000000, 0x600000},
                                                                {41, 19, E + 0x1000000, 0}}));
    EXPECT_EQ(a.f.get8(game::SPAWN + 6), 3u);
    EXPECT_EQ(a.f.get16(game::SPAWN + 8), 49u);
    EXPECT_EQ(a.f.get32(REC + COUNT), 64u);
    EXPECT_EQ(a.f.get8(REC + STEP), 2u);
    // Step 2: the group faces the right limit, messages 10 and 11 (11 only with one of slots 9 to 12),
    // after its 64 frames.
    {
        flow_rig s(4, 3, 2);
        // A count of 2 is one frame short: it drops to 1 with no command and no message. The loop
        // below starts from 1, the frame on which the step acts.
        s.f.put32(REC + COUNT, 2);
        s.run();
        EXPECT_EQ(s.f.get32(REC + COUNT), 1u);
        EXPECT_EQ(s.cmd(7), 0u);
        EXPECT_TRUE(args_of(s, game::F_06064B84).empty());
        EXPECT_EQ(s.f.get8(REC + STEP), 2u);
    }
    for (uint32_t occupied : {0u, 2u}) {
        SCOPED_TRACE(occupied);
        flow_rig s(4, 3, 2);
        s.occupied = occupied;
        s.f.put32(REC + COUNT, 1);
        // The limit is a value that differs from the rig's edge, so finding it in every slot's
        // parameter shows that the group is sent to the camera's right limit.
        s.f.put32(game::CAMERA + cam::LIMIT_R, 0x05000000);
        s.run();
        for (uint32_t slot : {7u, 9u, 10u, 11u, 12u}) {
            EXPECT_EQ(gt_hex(s.f.get32(REC + PARAM + 4 * slot)), "05000000");
            EXPECT_EQ(s.cmd(slot), 2u);
        }
        EXPECT_EQ(args_of(s, game::F_06064B84),
                  occupied ? (std::vector<uint32_t>{10, 11}) : std::vector<uint32_t>{10});
        EXPECT_EQ(s.f.get32(REC + COUNT), 192u);
        EXPECT_EQ(s.f.get8(REC + STEP), 3u);
    }
    // Step 3: the fade over 192 frames (levels above 6 passed on), then the group runs off.
    struct fade {
        uint32_t count;
        std::vector<uint32_t> levels;
        bool paused, off;
    };
    // The level is again the count shifted right by 4, so 192 gives 12. Count 1 sends level 0,
    // pauses and leaves on the same frame; count 0 still leaves, but without a level or a pause.
    // Leaving reloads the count with 32 for step 4.
    for (const fade &w : {fade{192, {12}, false, false}, fade{16, {1}, false, false},
                          fade{1, {0}, true, true}, fade{0, {}, false, true}}) {
        SCOPED_TRACE(w.count);
        flow_rig s(4, 3, 3);
        s.f.put32(REC + COUNT, w.count);
        s.run();
        EXPECT_EQ(args_of(s, k0::F_060086D4), w.levels);
        EXPECT_EQ(s.count(k0::F_060089BA), w.paused ? 1u : 0u);
        EXPECT_EQ(s.count(game::F_06064BAA), w.off ? 1u : 0u);
        EXPECT_EQ(s.cmd(12), w.off ? 10u : 0u);
        EXPECT_EQ(s.f.get32(REC + COUNT), w.off ? 32u : w.count - 1);
        EXPECT_EQ(s.f.get8(REC + STEP), w.off ? 4u : 3u);
    }
    // Step 4: once slots 9 to 12 and the boss are gone, 32 frames, then track 10 muted at 2170 sectors
    // and four of kind 16 with panels.
    struct wait {
        uint32_t occupied;
        int32_t boss;
        uint32_t count;
        bool counted, arrived;
    };
    // A boss result of -1 stands for gone. An occupied slot or a boss that is still there freezes
    // the count at 5. With both gone it falls to 4, and from 1 it reaches 0 and the arrivals
    // happen on that same frame.
    for (const wait &w : {wait{1, -1, 5, false, false}, wait{0, 1, 5, false, false},
                          wait{0, -1, 5, true, false}, wait{0, -1, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << w.occupied << " " << w.boss << " " << w.count);
        flow_rig s(4, 3, 4);
        s.occupied = w.occupied;
        s.result[7] = w.boss;
        s.f.put32(REC + COUNT, w.count);
        s.run();
        EXPECT_EQ(s.f.get32(REC + COUNT), w.counted && !w.arrived ? w.count - 1 : w.arrived ? 0 : w.count);
        EXPECT_EQ(s.f.get8(REC + STEP), w.arrived ? 5u : 4u);
        if (!w.arrived) continue;
        const auto music = calls_to(s.f, k0::F_060087F4);
        // A fatal check, because the lines after it index the first call and would read past the
        // end of an empty list.
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 10u);
        EXPECT_EQ(music[0].r[5], 15u);
        EXPECT_EQ(music[0].r[6], 2170u);
        std::vector<std::vector<uint32_t>> four;
        for (uint32_t slot = 9; slot <= 12; ++slot) four.push_back({16, slot, E + 0xC00000, 0x600000});
        EXPECT_EQ(spawns_of(s), four);
        EXPECT_EQ(s.count(game::F_06061B94), 4u);
        EXPECT_EQ(s.f.get8(game::SPAWN + 6), 20u);
        EXPECT_EQ(s.f.get16(game::SPAWN + 8), 8u);
        EXPECT_EQ(cmds(s, {9, 10, 11, 12}), std::vector<uint32_t>(4, 1));
    }
    // Step 5: the fade-in over 112 frames, then the scene's end.
    for (uint32_t count : {0u, 111u, 112u}) {
        SCOPED_TRACE(count);
        flow_rig s(4, 3, 5);
        s.f.put32(REC + COUNT, count);
        s.run();
        const bool ended = count == 112;
        // The fade-in uses the count before it is raised: 0 sends level 0 and 111 sends 6. At 112
        // no level is sent, the count stays where it is and the scene ends.
        EXPECT_EQ(args_of(s, k0::F_060086D4),
                  ended ? std::vector<uint32_t>{} : std::vector<uint32_t>{count >> 4});
        EXPECT_EQ(s.f.get32(REC + COUNT), ended ? 112u : count + 1);
        EXPECT_EQ(s.f.get8(k0::STORY_EVENT), ended ? 0u : 3u);
        EXPECT_EQ(s.f.get8(REC + STEP), ended ? 6u : 5u);
    }
}

// The scenes' inner entries, entered with the flow's frame and registers.
TEST(St071Scenes, InnerEntries) {
    // Builds by hand the stack frame the inner code will pop. The stack grows down, so the local
    // pushed last is lowest, with the eighth marker above it as PR and the first marker highest as
    // R14. Getting A5A50007 and A5A50000 back proves that the whole frame was unwound. R0 to R7
    // and T are left alone, so a case sets those before calling this.
    auto enter = [](flow_rig &r, uint32_t entry, uint32_t local) {
        for (uint32_t k = 0; k < 8; ++k) r.f.push_arg(0xA5A50000u + k);
        r.f.push_arg(local);
        r.f.c.r[14] = REC, r.f.c.r[8] = 0xFF, r.f.c.r[9] = game::SPAWN, r.f.c.r[10] = 0;
        r.f.c.r[11] = game::CAMERA, r.f.c.r[12] = game::F_060620F6, r.f.c.r[13] = 0x00600000;
        // Dropping the earlier log makes the first or last call seen belong to this entry alone.
        r.f.calls.clear();
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
    };
    {
        SCOPED_TRACE("the end of scene 3's step 2");
        flow_rig r(4, 3, 2);
        r.f.c.r[4] = REC;
        enter(r, 0x0609996C, 0);
        EXPECT_EQ(r.f.get32(REC + COUNT), 192u);
        EXPECT_EQ(r.f.get8(REC + STEP), 3u);
    }
    {
        SCOPED_TRACE("scene 3's spawn loop from slot 11");
        flow_rig r(4, 3, 4);
        // Entering inside the loop, slot 11 uses the X and depth already in R6 and R7. Slot 12
        // gets them worked out afresh, which is why only the second spawn has the normal position.
        r.f.c.r[5] = 11, r.f.c.r[6] = 0x123, r.f.c.r[7] = 0x456;
        enter(r, 0x06099A48, 11);
        EXPECT_EQ(spawns_of(r), (std::vector<std::vector<uint32_t>>{{16, 11, 0x123, 0x456},
                                                                    {16, 12, E + 0xC00000, 0x600000}}));
        EXPECT_EQ(r.f.get8(REC + STEP), 5u);
    }
    {
        SCOPED_TRACE("scene 2's steps from R4 and R5");
        flow_rig r(4, 2, 1);
        // R4 and R5 hold equal values that are not the record's, and T and R0 stand as the step
        // dispatch would leave them for step 1. The step moves on because the registers match.
        r.f.c.t = true, r.f.c.r[0] = 1, r.f.c.r[4] = 7, r.f.c.r[5] = 7;
        enter(r, 0x06099B48, 0);
        EXPECT_EQ(r.f.get8(REC + STEP), 2u) << "the registers compared, not the record";
    }
    {
        SCOPED_TRACE("the end of scene 2's step 0 by T");
        for (bool t : {false, true}) {
            flow_rig r(4, 2, 0);
            r.f.c.t = t;
            enter(r, 0x06099BCA, 0);
            EXPECT_EQ(r.f.get8(REC + STEP), t ? 1u : 0u);
            EXPECT_EQ(args_of(r, k0::F_06008714), t ? std::vector<uint32_t>{21} : std::vector<uint32_t>{});
        }
    }
    {
        SCOPED_TRACE("scene 1's spawns with R0, R6 and R7");
        flow_rig r(4, 1, 1);
        // R0 becomes the request's byte at 6, which is 10 on the normal path, and R6 and R7 place
        // the first spawn. Only that spawn is compared, since the later ones do not show these
        // registers.
        r.f.c.r[0] = 12, r.f.c.r[6] = 0x10, r.f.c.r[7] = 0x20;
        enter(r, 0x06099EC8, 0);
        EXPECT_EQ(r.f.get8(game::SPAWN + 6), 12u);
        EXPECT_EQ(spawns_of(r).at(0), (std::vector<uint32_t>{44, 9, 0x10, 0x20}));
        EXPECT_EQ(r.f.get8(REC + STEP), 2u);
    }
    {
        SCOPED_TRACE("scene 3's steps by T and R0");
        flow_rig r(4, 3, 5);
        // With T clear the step is chosen by R0, here 5. A count of 200 is past 112, so this also
        // shows that the fade-in ends at any count from there on, not just when it is equal.
        r.f.c.t = false, r.f.c.r[0] = 5;
        r.f.put32(REC + COUNT, 200);
        enter(r, 0x060997F2, 0);
        EXPECT_EQ(r.f.get8(REC + STEP), 6u);
    }
    {
        SCOPED_TRACE("scene 3's step 0 through R2");
        flow_rig r(4, 3, 0);
        r.f.c.r[2] = REC;
        // A parameter of 9 makes the write of 0 for slot 0 visible, which the full run of step 0
        // above cannot show by itself.
        r.f.put32(REC + PARAM, 9);
        enter(r, 0x06099866, 0);
        EXPECT_EQ(r.f.get32(REC + PARAM), 0u);
        EXPECT_EQ(r.f.get8(REC + STEP), 1u);
    }
    {
        SCOPED_TRACE("the scenes' dispatch: scene 2 by T");
        // The rig is set up for scene 1, whose runs end with slot 11. A last run for slot 7
        // therefore shows that T, and not the stored scene number, picked the branch.
        flow_rig r(4, 1, 9);
        r.f.c.t = true;
        enter(r, 0x06099AF0, 0);
        EXPECT_EQ(args_of(r, st071::F_06099F62).back(), 7u) << "scene 2's runs end with slot 7";
    }
}

}  // namespace
