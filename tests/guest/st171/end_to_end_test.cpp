// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST171.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage's frame hook; a GAME character and a kind
// of this stage run on the actor routine from their set-up through running frames (a frozen frame among
// them) to the removal.
#include <gtest/gtest.h>

#include "guest/st171/st171.h"
#include "st171_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St171EndToEnd, EntryHookThenActorsFromSetUpToRemoval) {
    stage_rig r(st171_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 47356u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME character) and kind 4 (the stage's kind A, whose own routines lie
    // in other parts of this overlay, stubbed; its set-up one of GAME.BIN's blocks), as the file holds
    // them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 216, 1026, 1316}, kind{4, 738, 626, 656}}) {
        r.image16(st171::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st171::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st171::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();

    st171_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099470, .subtasks = 0x060A2E84, .actor = 0x06098174});
    r.expect_setup_jump(st171::EMPTY_STEP, st171::PLACEMENT, st171::MESSAGES);

    // GAME.BIN's system task: its first frame sets itself up and runs the frame hook on its record.
    r.expect_hook_frame(st171::F_06099470);

    // A GAME character in slot 1 (its set-up and the common motion run natively) and kind A in slot 9
    // (its parameter block natively, its reaction, command, check and motion routines stubbed).
    r.actor_world(
        {game::F_0606D782, st171::F_0609E062, st171::F_0609D8E2, st171::F_0609DE5C, st171::F_0609DEBE});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "060934CC") << "GAME.BIN's set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609420C") << "kind A's parameter block";
    EXPECT_EQ(f.get16(a4 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st171::F_0609E062), 16u) << "kind A's reaction step every running frame";
    EXPECT_EQ(r.count(st171::F_0609D8E2), 16u) << "and its command recognisers";
    EXPECT_EQ(r.count(st171::F_0609DE5C), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st171::F_0609DEBE), 15u) << "its motion every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME character's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

// The director under GAME.BIN's system task: its first frame sets the scene up and spawns kind 8 into
// slot 8; the slot steps then place that actor and walk it in, and the script moves on once it has
// passed the centre.
TEST(St171EndToEnd, DirectorUnderTheSystemTask) {
    stage_rig r(st171_module);
    guest_fixture &f = r.f;
    for (uint32_t s = 0; s < 17; ++s) r.image16(st171::SCRIPT_STEPS + 2 * s, (uint16_t)(0x56 + 0x20 * s));
    for (uint32_t t = 2; t <= 13; ++t)
        r.image16(st171::SLOT_STEP_CASES + 2 * (t - 2), (uint16_t)(0x1A + 0x40 * (t - 2)));
    r.load();
    st171_runtime(f);
    constexpr uint32_t ACTOR8 = 0x060C5000u, EFFECT = 0x060C5400u;
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {game::F_06063B00, game::F_06062452, game::F_060621BC, game::F_0606261A,
                       game::F_060626F0, game::F_0606C5F0, game::F_060627F0, game::F_06062810})
        f.stub(a);
    f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        f.fill(ACTOR8, ACTOR8 + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * c.r[5], ACTOR8);
    });
    f.stub_ret(game::F_06064C34, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.put16(EFFECT + 12, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_END, 0);
    f.put32(game::STAGE_FRAME_HOOK, st171::F_06099470);
    r.system_frame();
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "scene mode";
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u) << "set up";
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "state 0 ran in the same frame";
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 8), 3u) << "slot 8 to be placed";
    ASSERT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 32)), gt_hex(ACTOR8));

    // The next frame places slot 8's actor at the centre - 64.0, walking at 1.0 a frame.
    r.system_frame();
    EXPECT_EQ(gt_hex(f.get32(ACTOR8 + act::X)), "02C00000");
    EXPECT_EQ(gt_hex(f.get32(ACTOR8 + act::VX)), "00010000");
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 8), 4u);
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "slot 8 is not past the centre yet";

    // Past the walk's target it stands (and turns); past 32.0 beyond the centre the three appear.
    f.put32(ACTOR8 + act::X, 0x03300000);
    r.system_frame();
    EXPECT_EQ(f.get8(ACTOR8 + act::ACTION), 16u);
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 8), 2u);
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 2u);
    EXPECT_EQ(f.get32(STAGE_TASK + 52), 256u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
