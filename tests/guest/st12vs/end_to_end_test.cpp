// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST12VS.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage's frame routine through its hook; two actors
// run on the actor hook from their set-up through running frames (a frozen frame among them) to their
// removal.
#include <gtest/gtest.h>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"
#include "stage/stage_rig.h"

namespace {

TEST(St12vsEndToEnd, EntryHooksFrameThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 the stage's fighter kind C).
    stage_rig r(st12vs_module);
    guest_fixture &f = r.f;
    r.image16s(st12vs::SETUP_CASES + 2 * 3, {186});
    r.image16s(st12vs::PRE_CASES + 2 * 3, {1026});
    r.image16s(st12vs::STEP_CASES + 2 * 3, {1316});
    r.image16s(st12vs::SETUP_CASES + 2 * 5, {648});
    r.image16s(st12vs::PRE_CASES + 2 * 5, {866});
    r.image16s(st12vs::STEP_CASES + 2 * 5, {896});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st12vs_runtime(f);
    r.loaders({game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099508, .subtasks = 0x060A2034, .actor = 0x060981CC});
    r.expect_setup_jump(0x060A1730, 0x0609430C, 0x060A1FBC);

    // GAME.BIN's system task past its first frame: the stage's frame routine through the hook, natively.
    constexpr uint32_t REC = 0x060C6000;
    f.fill(REC, REC + 128, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    r.system_frame(REC);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the hook's first frame opens the opening sequence";
    EXPECT_EQ(f.get8(REC + 10), 1u);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "and runs its step 0";
    EXPECT_EQ(f.get8(REC + 13), 5u);
    EXPECT_EQ(f.get8(REC + 14), 5u);
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (fighter kind C: its set-up runs, its other routines stood
    // in) in slot 9. Each sub-step loads a frame that moves 2 pixels, the placement puts the actor on
    // screen.
    r.actor_world({st12vs::F_0609C0A8, st12vs::F_0609BA00, st12vs::F_0609BFDC, st12vs::F_0609C04A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "06093F4C") << "kind C's set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st12vs::F_0609C0A8), 16u) << "kind C's reaction step every running frame";
    EXPECT_EQ(r.count(st12vs::F_0609BA00), 16u);
    EXPECT_EQ(r.count(st12vs::F_0609BFDC), 15u) << "its check-flag and motion steps every sub-step";
    EXPECT_EQ(r.count(st12vs::F_0609C04A), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1}, false);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
