// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST262.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to
// GAME.BIN's system-task set-up; GAME.BIN's system task calls the frame hook; two actors run on the
// actor hook from their set-up through their running frames (a frozen frame among them) to their
// removal.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st262/st262.h"
#include "stage/stage_rig.h"

namespace {

TEST(St262EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the three kind tables, as the stage's file holds them for the two
    // kinds used here: kind 3 a GAME kind, kind 5 the stage's own kind with its shared set-up.
    stage_rig r(st262_module);
    guest_fixture &f = r.f;
    r.image16s(st262::SETUP_CASES + 2 * 3, {186});
    r.image16s(st262::PRE_CASES + 2 * 3, {1026});
    r.image16s(st262::STEP_CASES + 2 * 3, {1316});
    r.image16s(st262::SETUP_CASES + 2 * 5, {698});
    r.image16s(st262::PRE_CASES + 2 * 5, {946});
    r.image16s(st262::STEP_CASES + 2 * 5, {976});
    r.load();

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st262_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1 holds player 1
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099440, .subtasks = 0x0609CFC4, .actor = 0x06098144});
    r.expect_setup_jump(0x0609C44C, 0x0609D0C4, 0x0609C944);
    EXPECT_EQ(f.get16(game::CAMERA + 418), 300u);

    // GAME.BIN's system task: its first frame sets itself up and calls the frame hook with its record.
    r.expect_hook_frame(st262::F_06099440);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the shared set-up, the stage kind's four
    // routines standing in) in slot 9. Each step loads a frame that moves 2 pixels.
    r.actor_world({st262::F_0609BCD8, st262::F_0609B454, st262::F_0609BBCC, st262::F_0609BC32}, 2,
                  {game::F_0606D66E, game::F_0606CF74});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .party = false});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5, .party = false});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    for (uint32_t a : {a3, a5}) EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609408C") << "the shared set-up body ran";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(r.count(st262::F_0609BCD8), 16u) << "the stage kind's reaction step once a frame";
    EXPECT_EQ(r.count(st262::F_0609B454), 16u);
    EXPECT_EQ(r.count(st262::F_0609BBCC), 15u) << "its checks and motion once a step";
    EXPECT_EQ(r.count(st262::F_0609BC32), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u);

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
