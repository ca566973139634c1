// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST151.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage's frame hook, which ends the stage once the
// progress is reached and the enemies' slots are empty; a GAME character and a kind of this stage run on
// the actor routine from their set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/st151/st151.h"
#include "st151_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St151EndToEnd, EntryHookThenActorsFromSetUpToRemoval) {
    stage_rig r(st151_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 23552u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME character) and kind 4 (the stage's character 1, whose own
    // routines lie in other parts of this overlay, stubbed; its set-up a parameter-block setter), as
    // the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 216, 1026, 1316}, kind{4, 226, 866, 896}}) {
        r.image16(st151::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st151::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st151::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();

    st151_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x06099470, .subtasks = 0x0609D9C4, .actor = 0x06098174});
    r.expect_setup_jump(st151::EMPTY_STEP, st151::PLACEMENT, st151::MESSAGES);
    r.expect_hook_frame(st151::F_06099470);

    r.actor_world(
        {game::F_0606D782, st151::F_0609A378, st151::F_06099CD0, st151::F_0609A2AC, st151::F_0609A31A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "060934CC") << "GAME.BIN's set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609358C") << "character 1's parameter block";
    EXPECT_EQ(f.get16(a4 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st151::F_0609A378), 16u) << "character 1's reaction step every running frame";
    EXPECT_EQ(r.count(st151::F_06099CD0), 16u) << "and its command recognisers";
    EXPECT_EQ(r.count(st151::F_0609A2AC), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st151::F_0609A31A), 15u) << "its motion every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME character's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

// The frame hook under GAME.BIN's system task: nothing while an enemy is left in slot 9; the frame after
// it has gone, the end request and the done mark; nothing more after that.
TEST(St151EndToEnd, StageClearUnderTheSystemTask) {
    stage_rig r(st151_module);
    guest_fixture &f = r.f;
    r.load();
    st151_runtime(f);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.put32(k0::STORY_ACTORS + 4, 0x060C6000u);  // the player, slot 1: not counted
    f.put32(k0::STORY_ACTORS + 36, 0x060C6400u);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_END, 0);
    f.put8(k0::STORY_WAVES, 3);
    f.put8(k0::DIFFICULTY, 1);
    f.put32(game::STAGE_FRAME_HOOK, st151::F_06099470);
    r.system_frame();
    EXPECT_EQ(f.get8(k0::STORY_END), 0u);
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 0u);
    f.put32(k0::STORY_ACTORS + 36, 0);
    r.system_frame();
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u) << "done";
    EXPECT_EQ(f.get8(k0::DIFFICULTY + 45), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
