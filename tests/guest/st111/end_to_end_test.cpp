// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST111.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to
// GAME.BIN's system-task set-up; two actors run on the actor hook from their set-up through their
// running frames (a held-back frame among them). The actor routine's draw tail, state step, removal and
// return are further pieces of the routine: they stand in here as the frame's return.
#include <gtest/gtest.h>

#include "st111_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St111EndToEnd, EntryHooksThenActorsFromSetUpThroughTheirFrames) {
    // A synthetic image: zeros but for the three kind tables, as the stage's file holds them for the two
    // kinds used here: kind 3 a GAME kind, kind 5 the stage's first own kind.
    stage_rig r(st111_module);
    guest_fixture &f = r.f;
    r.image16s(st111::SETUP_CASES + 2 * 3, {186});
    r.image16s(st111::PRE_CASES + 2 * 3, {1026});
    r.image16s(st111::STEP_CASES + 2 * 3, {1316});
    r.image16s(st111::SETUP_CASES + 2 * 5, {226});
    r.image16s(st111::PRE_CASES + 2 * 5, {978});
    r.image16s(st111::STEP_CASES + 2 * 5, {1008});
    r.load();

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st111_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1 holds player 1
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099430, .subtasks = 0x0609E348, .actor = 0x06098134});
    r.expect_setup_jump(0x0609D474, 0x0609E410, 0x0609DC28);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the shared set-up body, the stage's own
    // steps) in slot 9. Each sub-step loads a frame that moves 2 pixels.
    r.actor_world({st111::F_0609BAC6, st111::F_0609B398, st111::F_0609B9C6, st111::F_0609BA2C}, 2,
                  {game::F_0606D66E, game::F_0606CF74});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .party = false});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5, .party = false});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    for (uint32_t a : {a3, a5}) EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609358C") << "the shared set-up body ran";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0 with the seventh held back, then one more: 15 sub-steps of 2
    // pixels each, every frame handed to the draw tail.
    r.log.clear();
    st111_last = {};
    r.actor_frames(16, 7);
    r.actor_frame();
    for (uint32_t a : {a3, a5}) {
        EXPECT_EQ(gt_hex(f.get32(a + act::X)), gt_hex(0x01000000u + 15u * 0x20000u));
        EXPECT_EQ(f.get16(a + act::TICKS), 15u);
    }
    EXPECT_EQ(st111_last.count, 2 * 17) << "every frame ends in the draw tail";
    EXPECT_EQ(gt_hex(st111_last.at), gt_hex(st111::F_06099336));
    EXPECT_EQ(r.count(game::F_0606D782), 2u * 16) << "no boxes in the held-back frame";
    EXPECT_EQ(r.count(game::F_0606CEA6), 16u) << "the player's pad, not in the held-back frame";
    EXPECT_EQ(r.count(st111::F_0609BAC6), 16u);
    EXPECT_EQ(r.count(st111::F_0609BA2C), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u);

    // State 2 from outside goes on to the state step.
    f.put16(a5 + act::STATE, 2);
    r.actor_frame();
    EXPECT_EQ(gt_hex(st111_last.at), gt_hex(st111::F_0609939C));
    EXPECT_EQ(f.get16(a5 + act::STATE), 3u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
