// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST051.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the event hook; two actors run on the actor hook from
// their set-up through running frames (a held frame among them) to their release.
#include <gtest/gtest.h>

#include "st051_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St051EndToEnd, EntryHooksThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 the stage's dash-charge kind).
    stage_rig r(st051_module);
    guest_fixture &f = r.f;
    r.image16s(st051::SETUP_CASES + 2 * 3, {186});
    r.image16s(st051::PRE_CASES + 2 * 3, {1026});
    r.image16s(st051::STEP_CASES + 2 * 3, {1316});
    r.image16s(st051::SETUP_CASES + 2 * 5, {226});
    r.image16s(st051::PRE_CASES + 2 * 5, {236});
    r.image16s(st051::STEP_CASES + 2 * 5, {248});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st051_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    EXPECT_EQ(gt_hex(r.hooks().actor), "060981A0");
    EXPECT_EQ(gt_hex(r.hooks().frame), "0609949C");
    EXPECT_EQ(gt_hex(r.hooks_at_setup.actor), "060981A0") << "at the task set-up";
    EXPECT_EQ(gt_hex(r.hooks_at_setup.frame), "0609949C") << "at the task set-up";
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the event hook (the stage event
    // routine, stubbed here) with its record.
    r.expect_hook_frame(st051::F_0609949C);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (the stage's dash-charge kind, its routines stood in) in
    // slot 9. The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in:
    // each sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({st051::F_0609B5CE, st051::F_0609B092, st051::F_0609B4A4, st051::F_0609B570});
    f.stub(st051::F_0609ACFC, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609358C);
        f.put16(c.r[4] + act::SCALE, 0x100);
    });
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609358C");
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st051::F_0609B5CE), 16u) << "the character's reaction step every running frame";
    EXPECT_EQ(r.count(st051::F_0609B092), 16u);
    EXPECT_EQ(r.count(st051::F_0609B4A4), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st051::F_0609B570), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
