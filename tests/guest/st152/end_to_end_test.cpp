// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST152.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage hook; a GAME character and character A run
// on the actor routine from their set-up through running frames (a frozen frame among them) to the
// removal; the hook then fires once the enemy slots are empty.
#include <gtest/gtest.h>

#include "guest/st152/st152.h"
#include "st152_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St152EndToEnd, EntryHookThenActorsFromSetUpToRemoval) {
    stage_rig r(st152_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 31848u) << "the file's size from the descriptor";
    // The kind tables of model 3 (a GAME character) and model 4 (character A, whose own routines lie in
    // other parts of this overlay, stubbed), as the stage's file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 216, 1026, 1316}, kind{4, 226, 236, 248}}) {
        r.image16(st152::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st152::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st152::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();

    st152_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x20);
    r.expect_hooks({.frame = 0x060994A8, .subtasks = 0x0609F73C, .actor = 0x060981AC});
    r.expect_setup_jump(st152::AREA_LIST, st152::PLACEMENT, st152::MESSAGES);

    // GAME.BIN's system task: its first frame sets itself up and runs the stage hook on its record,
    // which waits for the wave byte.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_WAVES, 2);
    f.put8(k0::STORY_END, 0);
    r.system_frame();
    EXPECT_EQ(f.get16(STAGE_TASK + 2), 1u) << "the system task set itself up";
    EXPECT_EQ(f.get8(k0::STORY_END), 0u) << "the hook is not armed yet";

    // A GAME character in slot 1 (its set-up and the common motion run natively) and character A in
    // slot 9 (its parameter block natively, its reaction, command, check and motion routines stubbed).
    r.actor_world(
        {game::F_0606D782, st152::F_06099DDE, st152::F_060998A2, st152::F_06099CB4, st152::F_06099D80});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "060934CC") << "GAME.BIN's set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609358C") << "character A's parameter block";
    EXPECT_EQ(f.get16(a4 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st152::F_06099DDE), 16u) << "character A's reaction step every running frame";
    EXPECT_EQ(r.count(st152::F_060998A2), 16u) << "and its command recognisers";
    EXPECT_EQ(r.count(st152::F_06099CB4), 15u) << "its check routine every sub-step";
    EXPECT_EQ(r.count(st152::F_06099D80), 15u) << "its motion routine every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME character's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});

    // The hook, natively: armed by the wave byte, it fires on the first frame with slots 8 to 31 empty.
    f.put8(k0::STORY_WAVES, 3);
    f.put8(k0::DIFFICULTY, 1);
    r.system_frame();
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu) << "the enemies are gone";
    EXPECT_EQ(f.get8(k0::STORY_MARK_800), 1u);
    EXPECT_EQ(f.get8(STAGE_TASK + st152::HOOK_DONE), 1u) << "the record marked done";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
