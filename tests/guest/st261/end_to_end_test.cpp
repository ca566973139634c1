// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST261.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage hook; two actors run on the actor routine
// from their set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/st261/st261.h"
#include "st261_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St261EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    stage_rig r(st261_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 28724u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (family 1, whose per-frame routines lie in
    // other parts of this overlay, stubbed), as the stage's file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 196, 188, 200}}) {
        r.image16(st261::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st261::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st261::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded.
    st261_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x060994B0, .subtasks = 0x0609EA70, .actor = 0x060981B4});
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the stage hook (stubbed here) with
    // its record.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    r.expect_hook_frame(st261::F_060994B0);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 in slot 1, family 1 in slot 9.
    r.actor_world(
        {game::F_0606D782, st261::F_060999EA, st261::F_0609961E, st261::F_060995BA, st261::F_060995FC});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609354C") << "family 1's set-up ran natively";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st261::F_060999EA), 16u) << "family 1's reaction step every running frame";
    EXPECT_EQ(r.count(st261::F_0609961E), 16u) << "and its recognisers";
    EXPECT_EQ(r.count(st261::F_060995BA), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st261::F_060995FC), 15u) << "its motion every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
