// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST05VS.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's event task calls the stage script through its hook; two actors run on
// the actor hook from their set-up through running frames (a held frame among them) to their removal.
#include <gtest/gtest.h>

#include "guest/st05vs/st05vs.h"
#include "stage_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St05vsEndToEnd, EntryHooksScriptThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 the stage's kind A).
    stage_rig r(st05vs_module);
    guest_fixture &f = r.f;
    r.image16s(st05vs::SETUP_CASES + 2 * 3, {186});
    r.image16s(st05vs::PRE_CASES + 2 * 3, {1026});
    r.image16s(st05vs::STEP_CASES + 2 * 3, {1316});
    r.image16s(st05vs::SETUP_CASES + 2 * 5, {578});
    r.image16s(st05vs::PRE_CASES + 2 * 5, {754});
    r.image16s(st05vs::STEP_CASES + 2 * 5, {784});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    overlay_runtime(f);
    r.loaders({game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x0609950C, .subtasks = 0x060A064C, .actor = 0x060981D0});
    ASSERT_EQ(r.setup_calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.setup_calls[0].r[4]), "0609FDF4") << "the event script";

    // GAME.BIN's event task past its first frame: the stage script through the hook, with the record.
    constexpr uint32_t REC = 0x060C6000;
    f.fill(REC, REC + 128, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.stub(st05vs::F_0609950C);
    r.system_frame(REC);
    const auto script = r.called(st05vs::F_0609950C);
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(gt_hex(script[0].r[4]), gt_hex(REC));
    EXPECT_EQ(gt_hex(script[0].pr), "060622E2");

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (kind A: its set-up runs, its other routines stood in) in
    // slot 9. The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in:
    // each sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({st05vs::F_0609DF7A, st05vs::F_0609D88E, st05vs::F_0609DE82, st05vs::F_0609DEE8});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "06093C4C") << "kind A's set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st05vs::F_0609DF7A), 16u) << "kind A's reaction step every running frame";
    EXPECT_EQ(r.count(st05vs::F_0609D88E), 16u);
    EXPECT_EQ(r.count(st05vs::F_0609DE82), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st05vs::F_0609DEE8), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
