// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST041.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to
// GAME.BIN's system-task set-up; GAME.BIN's system task calls the frame hook, which starts the
// stage-clear scene; two actors run on the actor hook from their set-up through their running frames (a
// frozen frame among them) to their release.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the system task's record

TEST(St041EndToEnd, EntryHooksThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the three kind tables, as the stage's file holds them for the two
    // kinds used here: kind 3 a GAME kind, kind 5 the stage's row-4 kind.
    stage_rig r(st041_module);
    guest_fixture &f = r.f;
    r.image16s(st041::SETUP_CASES + 2 * 3, {186});
    r.image16s(st041::PRE_CASES + 2 * 3, {1026});
    r.image16s(st041::STEP_CASES + 2 * 3, {1316});
    r.image16s(st041::SETUP_CASES + 2 * 5, {226});
    r.image16s(st041::PRE_CASES + 2 * 5, {236});
    r.image16s(st041::STEP_CASES + 2 * 5, {248});
    r.load();

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st041_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1 holds player 1
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x0609943C, .subtasks = 0x0609C6AC, .actor = 0x06098140});
    r.expect_setup_jump(0x0609BE54, 0x0609C768, 0x0609C014);

    // GAME.BIN's system task: its first frame sets itself up and calls the frame hook, which finds no
    // enemy left in phase 2 and starts the stage-clear scene on the task's record. The kernel's task
    // pool has no room here.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.stub_ret(game::F_0606352A, 0);
    f.stub_ret(game::F_060624B0, 1);
    f.stub(game::F_060621BC);
    f.stub(game::F_0606261A);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_WAVES, 2);
    r.system_frame();
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the hook started the scene on the task's record";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    ASSERT_EQ(r.called(game::F_060621BC).size(), 1u);
    EXPECT_EQ(gt_hex(r.called(game::F_060621BC)[0].r[4]), gt_hex(TASK));

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the stage's own set-up and row-4 steps) in
    // slot 9. The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in:
    // each sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen (the frame
    // timer and the carried speeds as built). No scene running: the player's actor on its pad.
    r.actor_world({st041::F_06099F1A, st041::F_060999DE, st041::F_06099DF0, st041::F_06099EBC}, 2,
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

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(r.count(st041::F_06099F1A), 16u);
    EXPECT_EQ(r.count(st041::F_06099EBC), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u);

    // Phase 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
