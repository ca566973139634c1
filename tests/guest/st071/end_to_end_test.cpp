// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST071.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the flow hook runs under GAME.BIN's system task and opens scene 1; two actors run
// on the actor hook from their set-up through running frames (a held frame among them) to their release.
#include <gtest/gtest.h>

#include "guest/st071/st071.h"
#include "st071_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the system task's record

TEST(St071EndToEnd, EntryHooksFlowThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 kind A of the stage) and the
    // scene command table.
    stage_rig r(st071_module);
    guest_fixture &f = r.f;
    r.image16s(st071::SETUP_CASES + 2 * 3, {186});
    r.image16s(st071::PRE_CASES + 2 * 3, {1026});
    r.image16s(st071::STEP_CASES + 2 * 3, {1316});
    r.image16s(st071::SETUP_CASES + 2 * 5, {296});
    r.image16s(st071::PRE_CASES + 2 * 5, {336});
    r.image16s(st071::STEP_CASES + 2 * 5, {360});
    r.image16s(st071::COMMANDS, {28, 54, 164, 284, 338, 458, 532, 736, 892, 1002});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st071_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    EXPECT_EQ(gt_hex(r.hooks().actor), "06098230");
    EXPECT_EQ(gt_hex(r.hooks().frame), "0609952C");
    EXPECT_EQ(gt_hex(r.hooks_at_setup.actor), "06098230") << "at the task set-up";
    EXPECT_EQ(gt_hex(r.hooks_at_setup.frame), "0609952C") << "at the task set-up";
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the flow hook, which opens
    // scene 1 (GAME.BIN's record reset and camera framing run as built) and runs its first step.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    r.system_frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "scene 1 runs";
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the first fight's state";
    EXPECT_EQ(f.get32(TASK + 52), 15u) << "scene 1's first step counted in the same frame";
    EXPECT_EQ(r.called(game::F_06063B00).size(), 3u) << "the colour cycle";

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (kind A of the stage, its routines stood in) in slot 9. The
    // kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in: each
    // sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({st071::F_0609B668, st071::F_0609B024, st071::F_0609B5A4, st071::F_0609B5FE});
    f.stub(st071::F_0609A4A0, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609370C);
        f.put16(c.r[4] + act::SCALE, 0x100);
    });
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609370C");
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st071::F_0609B668), 16u) << "kind A's reaction step every running frame";
    EXPECT_EQ(r.count(st071::F_0609B024), 16u);
    EXPECT_EQ(r.count(st071::F_0609B5A4), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st071::F_0609B5FE), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
