// Kind A's control task and the exit task.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "kind_a_rig.h"

namespace {

// Runs the two tasks that drive a kind A actor through a 36-byte control record: one steers it
// towards a target and an opponent, the other sees it off past the left edge. Both look first at
// whether the actor is still there, then at the scene or pause byte, and then clear the pads and
// act on the record's state. The tables set up the record, the actor and the story bytes, stub the
// callees and compare calls and memory after one frame. Further tests enter the control task
// partway with its frame built by hand.
constexpr uint32_t BLOCK = 0x060C5800u;  // the control record
// Two different addresses, so that the chosen target and the nearest opponent cannot be mistaken
// for each other in the record.
constexpr uint32_t TARGET = 0x060C6000u, NEAREST = 0x060C6400u;

// One frame of the control task: the fields up to opponent are set before the run, and the rest
// are expected after it. The calls are listed in order and must match completely.
struct control_row {
    const char *name;
    uint32_t state, a_run, a_state, event, retarget, target;
    uint32_t opponent;  // what the nearest-opponent search answers
    std::vector<uint32_t> calls;
    uint32_t state_after, retarget_after;
    bool pads_cleared;
};

TEST(St071KindAControl, ControlTask) {
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEER = game::F_0606C70E, NEAR = game::F_0606EA28, CHOOSE = st071::F_0609B7C8,
                   GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;
    // The order of the tests shows in the rows. An ending actor frees the record even during a
    // scene, while state 49 waits for the scene to end. The timer is signed: 5 becomes 4 without a
    // pick, but 0 and 0xFFFF, which is -1, both pick a new target and restart it. Without a
    // nearest opponent the last two calls are left out.
    const control_row rows[] = {
        {"waiting for the set-up", 0, 1, 0, 0, 5, 0, 0, {}, 0, 5, true},
        {"the start", 0, 1, 1, 0, 5, 0, 0, {RESET}, 16, 0, true},
        {"running, the timer counts",
         16,
         1,
         1,
         0,
         5,
         TARGET,
         NEAREST,
         {STEER, NEAR, CHOOSE, GUARD},
         16,
         4,
         true},
        {"a new target",
         16,
         1,
         1,
         0,
         0,
         0,
         NEAREST,
         {PICK, RND, STEER, NEAR, CHOOSE, GUARD},
         16,
         0x4FF,
         true},
        {"a negative timer picks too", 16, 1, 1, 0, 0xFFFF, 0, 0, {PICK, RND, STEER, NEAR}, 16, 0x4FF, true},
        {"no nearest opponent", 16, 1, 1, 0, 2, TARGET, 0, {STEER, NEAR}, 16, 1, true},
        {"a scene: nothing at all", 16, 1, 1, 1, 5, TARGET, NEAREST, {}, 16, 5, false},
        {"the actor ending", 16, 1, 2, 1, 5, 0, 0, {FREE}, 49, 5, false},
        {"a free record counts as gone", 0, 0, 1, 0, 5, 0, 0, {FREE}, 49, 5, false},
        {"state 49 in a scene waits", 49, 1, 1, 1, 5, 0, 0, {}, 49, 5, false},
        {"state 49", 49, 1, 1, 0, 5, 0, 0, {FREE}, 49, 5, true},
        {"another state", 17, 1, 1, 0, 5, 0, 0, {}, 17, 5, true},
    };
    for (const control_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st071_module);
        ka_actor(f, KA);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.put16(BLOCK + ctl::STATE, w.state);
        f.put32(BLOCK + ctl::ACTOR, KA);
        f.put16(BLOCK + ctl::RETARGET, w.retarget);
        f.put32(BLOCK + ctl::TARGET, w.target);
        f.put16(KA + act::RUN, w.a_run);
        f.put16(KA + act::STATE, w.a_state);
        // Action, motion and speed get values other than those of the start, so that the change to
        // 16, 2 and 0 is visible.
        f.put8(KA + act::ACTION, 40);
        f.put8(KA + act::MOTION, 9);
        f.put32(KA + act::VX, 0x10000);
        // A nonzero pattern in the pads tells a frame that cleared them from one that returned
        // before doing so.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(KA + p, 0x1234);
        f.put8(k0::STORY_EVENT, w.event);
        f.stub(RESET);
        // The pick answers TARGET for rows that begin without one; the other rows do not reach it
        // while the actor runs.
        f.stub_ret(PICK, w.target == 0 ? TARGET : 0);
        // A fixed random answer of all ones makes the new timer predictable: 0x4FF in the rows
        // that pick.
        f.stub_ret(RND, 0xFFFFFFFFu);
        for (uint32_t s : {STEER, CHOOSE, GUARD, FREE}) f.stub(s);
        f.stub_ret(NEAR, w.opponent);
        f.c.r[4] = BLOCK;
        f.run(0x0609B6BC);
        EXPECT_EQ(ka_order(f), w.calls);
        for (const call_rec &k : f.calls) {
            // These four take the control record in R4. The others are expected to see the actor,
            // and that includes the random call after the pick.
            const bool on_block = k.addr == STEER || k.addr == CHOOSE || k.addr == GUARD || k.addr == FREE;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_block ? BLOCK : KA)) << gt_hex(k.addr);
        }
        if (!w.calls.empty() && (w.calls.back() == GUARD || w.calls.back() == FREE)) {
            // The last routine receives the task's own return address, which means the frame was
            // popped before the jump.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        EXPECT_EQ(f.get16(BLOCK + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(BLOCK + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(f.get16(KA + act::HELD), w.pads_cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(KA + act::CHANGED), w.pads_cleared ? 0u : 0x1234u);
        if (w.calls == std::vector<uint32_t>{RESET}) {
            EXPECT_EQ(f.get8(KA + act::ACTION), 16u);
            EXPECT_EQ(f.get8(KA + act::MOTION), 2u);
            EXPECT_EQ(f.get32(KA + act::VX), 0u);
        }
        for (const call_rec &k : f.calls) {
            // The pick's answer must be stored in the record.
            if (k.addr == PICK) {
                EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::TARGET)), gt_hex(TARGET));
            }
        }
        // The nearest opponent is checked in the rows where it was found and the two routines
        // after the search ran.
        if (w.opponent != 0 && !w.calls.empty() && w.calls.back() == GUARD) {
            EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::OPPONENT)), gt_hex(NEAREST));
        }
    }
}

// The inner entries with the frame pushed: the dispatch, the retarget test and the end's pops.
TEST(St071KindAControl, ControlTaskInside) {
    guest_fixture f(&st071_module);
    ka_actor(f, KA);
    f.fill(BLOCK, BLOCK + 36, 0);
    f.put32(BLOCK + ctl::ACTOR, KA);
    f.put16(BLOCK + ctl::STATE, 16);
    f.put16(BLOCK + ctl::RETARGET, 3);
    f.put32(BLOCK + ctl::TARGET, TARGET);
    f.stub(game::F_0606C70E);
    f.stub_ret(game::F_0606EA28, 0);
    // Three saved registers and then PR, in the order the task's prologue pushes them.
    for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x06004440u}) f.push_arg(v);
    // R0 holds the state, 16, as the skipped load would have left it. The run then goes through
    // the timer, from 3 to 2, the steering and the search.
    f.c.r[14] = BLOCK, f.c.r[13] = KA, f.c.r[12] = 0, f.c.r[0] = 16, f.c.t = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B704)), "06004440");
    EXPECT_EQ(ka_order(f), (std::vector<uint32_t>{game::F_0606C70E, game::F_0606EA28}));
    EXPECT_EQ(f.get16(BLOCK + ctl::RETARGET), 2u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");

    guest_fixture g(&st071_module);
    ka_actor(g, KA);
    g.fill(BLOCK, BLOCK + 36, 0);
    g.stub(game::F_0606C70E);
    g.stub_ret(game::F_0606EA28, 0);
    for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x06004440u}) g.push_arg(v);
    g.c.r[14] = BLOCK, g.c.r[13] = KA, g.c.t = 1;  // no target: no input step
    g.run_raw(0x0609B782);
    // The search for an opponent still runs when there is no target to steer to.
    EXPECT_EQ(ka_order(g), std::vector<uint32_t>{game::F_0606EA28});

    guest_fixture h(&st071_module);
    h.stub(k0::F_060093FA);
    // No PR is pushed: at this entry it is back in its register, so the three pops are followed by
    // a jump that returns straight to the sentinel.
    for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u}) h.push_arg(v);
    // R4 is 0 on entry, and the call below must still get the record, so it is reloaded from R14
    // before R14 is popped.
    h.c.r[14] = BLOCK, h.c.r[4] = 0;
    EXPECT_EQ(gt_hex(h.run_raw(0x0609B7B2)), gt_hex(SH2_SENTINEL_PR));
    ASSERT_EQ(ka_order(h), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(gt_hex(h.calls[0].r[4]), gt_hex(BLOCK));
    EXPECT_EQ(gt_hex(h.c.r[12]), "0600C000");
    EXPECT_EQ(gt_hex(h.c.r[14]), "0600E000");
}

TEST(St071KindAControl, ExitTask) {
    // High enough that subtracting the largest distance, 0x2000000, leaves a positive X.
    constexpr uint32_t EDGE = 0x03000000u;
    struct row {
        const char *name;
        uint32_t state, a_run, a_state, pause;
        // In 16.16 fixed point, negative when the actor is left of the edge: -0x1000000 is 256.0
        // pixels outside.
        int32_t x_past_edge;  // actor X - left edge
        bool freed, completes;
        uint32_t state_after, a_state_after;
        bool pads_cleared;
    };
    // The limit is inclusive: at -256.0 the actor goes to state 2, and at one 65536th less it
    // stays in 1. The completing call is made in both rows, so it does not depend on the distance.
    // An actor that is gone frees the record even while paused, and here the record keeps its
    // state where the control task would write 49.
    const row rows[] = {
        {"waiting for the set-up", 0, 1, 0, 0, 0, false, false, 0, 0, true},
        {"the start completes at once", 0, 1, 1, 0, 0, false, true, 1, 1, true},
        {"exactly 256.0 past the edge", 1, 1, 1, 0, -0x1000000, false, true, 1, 2, true},
        {"a fraction less", 1, 1, 1, 0, -0xFFFFFF, false, true, 1, 1, true},
        {"paused", 1, 1, 1, 1, -0x2000000, false, false, 1, 1, false},
        {"another state", 2, 1, 1, 0, -0x2000000, false, false, 2, 1, true},
        {"the actor leaving: the task ends", 1, 1, 2, 1, 0, true, false, 1, 2, false},
        {"a free record", 1, 0, 1, 0, 0, true, false, 1, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st071_module);
        ka_actor(f, KA);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.put16(BLOCK + ctl::STATE, w.state);
        f.put32(BLOCK + ctl::ACTOR, KA);
        // A nonzero timer, so that the start's reset to 0 can be seen.
        f.put16(BLOCK + ctl::RETARGET, 7);
        f.put16(KA + act::RUN, w.a_run);
        f.put16(KA + act::STATE, w.a_state);
        // The negative distance wraps as unsigned and the sum comes out right: 0x03000000 +
        // 0xFF000000 gives 0x02000000.
        f.put32(KA + act::X, EDGE + (uint32_t)w.x_past_edge);
        f.put32(game::CAMERA + cam::EDGE_L, EDGE);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(KA + p, 0x1234);
        f.put8(k0::STORY_PAUSE, w.pause);
        f.put8(k0::STORY_EVENT, 1);  // not the byte this task reads
        f.stub(game::F_0606285C);
        f.stub(k0::F_060093FA);
        f.c.r[4] = BLOCK;
        f.run(0x0609A3FE);
        // No row sets both flags, so the first logged call is the one to examine in either branch
        // below.
        std::vector<uint32_t> want;
        if (w.freed) want.push_back(k0::F_060093FA);
        if (w.completes) want.push_back(game::F_0606285C);
        EXPECT_EQ(ka_order(f), want);
        if (w.freed) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(BLOCK));
        }
        if (w.completes) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
            EXPECT_EQ(f.calls[0].r[5], 3u);
        }
        EXPECT_EQ(f.get16(BLOCK + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(KA + act::STATE), w.a_state_after);
        EXPECT_EQ(f.get16(KA + act::PRESSED), w.pads_cleared ? 0u : 0x1234u);
        // The set-up happens on the frame that leaves state 0, and that same frame already makes
        // the completing call.
        if (w.state == 0 && w.completes) {
            EXPECT_EQ(f.get8(KA + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(f.get16(BLOCK + ctl::RETARGET), 0u);
        }
    }
}

}  // namespace
