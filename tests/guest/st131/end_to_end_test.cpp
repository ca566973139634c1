// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST131.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage's frame routine through its hook; two actors
// run on the actor hook from their set-up through running frames (a frozen frame among them) to their
// removal.
#include <gtest/gtest.h>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"
#include "stage/stage_rig.h"

namespace {

TEST(St131EndToEnd, EntryHooksFrameThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 the stage's kind B) and the
    // opening scene's first state.
    stage_rig r(st131_module);
    guest_fixture &f = r.f;
    r.image16s(st131::SETUP_CASES + 2 * 3, {186});
    r.image16s(st131::PRE_CASES + 2 * 3, {1026});
    r.image16s(st131::STEP_CASES + 2 * 3, {1316});
    r.image16s(st131::SETUP_CASES + 2 * 5, {648});
    r.image16s(st131::PRE_CASES + 2 * 5, {866});
    r.image16s(st131::STEP_CASES + 2 * 5, {896});
    r.image16s(st131::OPENING_CASES, {60});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business.
    st131_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099494, .subtasks = 0x060A0874, .actor = 0x06098198});
    r.expect_setup_jump(0x0609F1D0, 0x060A0938, 0x060A0208);

    // GAME.BIN's system task past its first frame: the stage's frame routine through the hook, natively,
    // with the event steps of the (empty) slots.
    constexpr uint32_t REC = 0x060C6000;
    f.fill(REC, REC + 240, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    r.loaders({game::F_060621BC, game::F_0606261A, game::F_060626F0});
    r.system_frame(REC);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the hook's first frame opens the opening scene";
    EXPECT_EQ(f.get8(REC + 10), 1u);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "and runs its state 0";
    EXPECT_EQ(f.get32(REC + 52), 16u);
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (kind B: its set-up runs, its other routines stood in) in
    // slot 9.
    r.actor_world({st131::F_0609C60C, st131::F_0609BF64, st131::F_0609C540, st131::F_0609C5AE});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "06093F4C") << "kind B's set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st131::F_0609C60C), 16u) << "kind B's reaction step every running frame";
    EXPECT_EQ(r.count(st131::F_0609BF64), 16u);
    EXPECT_EQ(r.count(st131::F_0609C540), 15u) << "its checks and motion router every sub-step";
    EXPECT_EQ(r.count(st131::F_0609C5AE), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal (the panel entry cleared too); the other
    // actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
