// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST272.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task runs the stage's frame hook natively; two actors run on the
// actor routine from their set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/st272/st272.h"
#include "runtime.h"
#include "stage/stage_rig.h"

namespace {

TEST(St272EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    stage_rig r(st272_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 50228u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the stage's first own kind, whose routines lie
    // in other parts of this overlay, stubbed), as the stage's file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 598, 786, 816}}) {
        r.image16(st272::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st272::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st272::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    // The frame hook's step table and the lights' colours.
    r.image16s(st272::EVENT_STEP_CASES, {56, 174, 204, 250, 348, 444, 478, 506, 536, 590, 642, 664});
    for (uint32_t i = 0; i < 16; ++i) r.image32(st272::FLASH_COLOURS + 4 * i, 0x7C00u + i);
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded.
    st272_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099478, .subtasks = 0x060A4110, .actor = 0x0609817C});
    EXPECT_EQ(r.setup_calls.size(), 1u);
    r.expect_setup_jump(st272::EMPTY_STEP, st272::PLACEMENT, st272::MESSAGES);

    // GAME.BIN's system task past its first frame: the stage's frame hook natively, the lights at frame 0
    // all lit, the scene's set-up and step 0 (the scene's actors spawned, their start placements); in the
    // next frame the slots' commands find no actor and step 1 waits for the display effect's ramp.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    constexpr uint32_t REC = 0x060C6000, EFFECT = 0x060C5000;
    f.fill(REC, REC + 240, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.put32(k0::STORY_FRAMES, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.put16(EFFECT + 12, 5);
    r.loaders({game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6});
    r.system_frame(REC);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the hook's set-up turns the controller off";
    EXPECT_EQ(f.get8(REC + 10), 1u);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "and runs step 0 in the same frame";
    EXPECT_EQ(calls_to(f, game::F_060620F6).size(), 7u);
    EXPECT_EQ(f.get8(REC + 12 + 7), 4u);
    EXPECT_EQ(f.get16(k0::COLOURS + 2 * 254), 0x7C06u) << "light 6 lit at frame 0";
    EXPECT_EQ(f.get16(k0::COLOURS_BASE + 2 * 766), 0x7C0Eu);
    r.system_frame(REC);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "the ramp still runs";
    EXPECT_EQ(f.get8(REC + 12 + 7), 4u) << "no actor took its placement";
    EXPECT_TRUE(f.misses.empty());
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor routine: kind 3 (a GAME kind's
    // set-up, the common motion) in slot 1, kind 4 (the first own kind, its routines stubbed) in slot 9.
    r.actor_world({game::F_0606D782, st272::F_0609A08C, st272::F_0609D35C, st272::F_0609C1F0,
                   st272::F_0609C9A8, st272::F_0609CA12});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st272::F_0609A08C), 1u) << "the stage kind's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st272::F_0609D35C), 16u) << "the kind's reaction step every running frame";
    EXPECT_EQ(r.count(st272::F_0609C1F0), 16u) << "and its recognisers";
    EXPECT_EQ(r.count(st272::F_0609C9A8), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st272::F_0609CA12), 15u) << "its motion step every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
