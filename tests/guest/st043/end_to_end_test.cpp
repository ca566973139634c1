// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST043.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the event hook runs under GAME.BIN's event task and opens event 1; two actors run
// on the actor hook from their set-up through running frames (a held frame among them) to their release.
#include <gtest/gtest.h>

#include "guest/st043/st043.h"
#include "st043_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the event task's record

TEST(St043EndToEnd, EntryHooksFlowThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 one of the stage's own
    // characters), the event-script step's command table and event 2's step table.
    stage_rig r(st043_module);
    guest_fixture &f = r.f;
    r.image16s(st043::SETUP_CASES + 2 * 3, {186});
    r.image16s(st043::PRE_CASES + 2 * 3, {1026});
    r.image16s(st043::STEP_CASES + 2 * 3, {1316});
    r.image16s(st043::SETUP_CASES + 2 * 5, {598});
    r.image16s(st043::PRE_CASES + 2 * 5, {786});
    r.image16s(st043::STEP_CASES + 2 * 5, {816});
    r.image16s(st043::COMMANDS, {50,  90,  154,  172,  192,  214,  328,  452,  556,  602,  640, 670,
                                 716, 848, 1034, 1200, 1234, 1292, 1340, 1534, 1620, 1694, 1698});
    r.image16s(st043::EVENT2_STEPS, {58, 122, 162, 234, 376, 412, 502, 608, 708, 754, 824});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st043_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}, {game::F_06060DA8, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    EXPECT_EQ(gt_hex(r.hooks().actor), "060981F4");
    EXPECT_EQ(gt_hex(r.hooks().frame), "060994F0");
    EXPECT_EQ(gt_hex(r.hooks_at_setup.actor), "060981F4") << "at the task set-up";
    EXPECT_EQ(gt_hex(r.hooks_at_setup.frame), "060994F0") << "at the task set-up";
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's event task: its first frame sets itself up and calls the event hook, which opens
    // event 1 (GAME.BIN's record reset and camera framing run as built), gives the scripted slots their
    // commands (all empty here) and runs the opening's first step.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    r.system_frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "event 1 runs";
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the boss fight's phase";
    EXPECT_EQ(f.get32(TASK + 52), 3u) << "the opening's first countdown step in the same frame";
    EXPECT_EQ(f.get32(TASK + 44), 47u);
    EXPECT_EQ(f.get8(TASK + 11), 0u) << "the opening waits in its first step";

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (one of the stage's characters, its routines stood in) in
    // slot 9. The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in:
    // each sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({st043::F_0609DC30, st043::F_0609CAC4, st043::F_0609D27C, st043::F_0609D2E6});
    f.stub(st043::F_0609A960, [&](sh2_ctx &c) {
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
    EXPECT_EQ(r.count(st043::F_0609DC30), 16u) << "the character's reaction step every running frame";
    EXPECT_EQ(r.count(st043::F_0609CAC4), 16u);
    EXPECT_EQ(r.count(st043::F_0609D27C), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st043::F_0609D2E6), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
