// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST052.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the frame hook; two actors run on the actor hook from
// their set-up through their main-state frames (a held frame among them) to their removal.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st052/st052.h"
#include "stage/stage_rig.h"

namespace {

TEST(St052EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the three kind tables, as the stage's file holds them for the two
    // kinds used here: kind 3 a GAME kind, kind 5 the stage's own.
    stage_rig r(st052_module);
    guest_fixture &f = r.f;
    r.image16s(st052::SETUP_CASES + 2 * 3, {186});
    r.image16s(st052::PRE_CASES + 2 * 3, {1026});
    r.image16s(st052::STEP_CASES + 2 * 3, {1316});
    r.image16s(st052::SETUP_CASES + 2 * 5, {366});
    r.image16s(st052::PRE_CASES + 2 * 5, {568});
    r.image16s(st052::STEP_CASES + 2 * 5, {592});
    r.load();

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st052_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1: a player
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x06099524, .subtasks = 0x060A5CF0, .actor = 0x06098228});
    EXPECT_EQ(r.called(game::F_06060DFE).size(), 6u);
    r.expect_setup_jump(0x060A4230, 0x060A5DBC, 0x060A5504);

    // GAME.BIN's system task: its first frame sets itself up and calls the frame hook (the scene
    // routine, stubbed here) with its record.
    r.expect_hook_frame(st052::F_06099524);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the stage's own kind) in slot 9. The kernel's
    // drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in: each sub-step loads
    // a frame that moves 2 pixels, the placement puts the actor on screen. No scene in progress: the
    // player's actor on its pad.
    r.actor_world({st052::F_0609C030, st052::F_0609BB20, st052::F_0609BF18, st052::F_0609BFC8});
    f.stub(st052::F_0609B7D8, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609394C);
        f.put16(c.r[4] + act::SCALE, 0x180);
    });
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .party = false});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5, .party = false});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    for (uint32_t a : {a3, a5}) EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x180u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 is a player's";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen main-state frames at speed 0: 15 sub-steps of 2 pixels each; one held frame among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(f.get16(a5 + act::SCALE_Y), 0x180u);
    EXPECT_EQ(r.count(st052::F_0609C030), 16u);
    EXPECT_EQ(r.count(st052::F_0609BFC8), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u);

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
