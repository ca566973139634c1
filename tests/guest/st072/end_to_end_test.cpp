// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST072.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the event script runs under GAME.BIN's system task and opens the stage; two actors run
// on the actor hook from their set-up through running frames (a held frame among them), the shooter kind's
// transformation into kind 64 and its set-up again, to the release.
#include <gtest/gtest.h>

#include "guest/st072/st072.h"
#include "st072_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the system task's record

TEST(St072EndToEnd, EntryHooksScriptThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of the kinds used here (kind 3 a GAME kind, kind 5 the shooter kind, kind 64 what it
    // becomes) and the command table.
    stage_rig r(st072_module);
    guest_fixture &f = r.f;
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{5, 628, 834, 864}, kind{64, 878, 1026, 1316}}) {
        r.image16s(st072::SETUP_CASES + 2 * k.k, {k.setup});
        r.image16s(st072::PRE_CASES + 2 * k.k, {k.pre});
        r.image16s(st072::STEP_CASES + 2 * k.k, {k.step});
    }
    r.image16s(0x06099D5Cu, {24, 50, 78, 186, 316, 566, 656, 780, 936, 1516});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st072_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               game::F_06060DA8, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    EXPECT_EQ(gt_hex(r.hooks().actor), "06098228");
    EXPECT_EQ(gt_hex(r.hooks().frame), "06099524");
    EXPECT_EQ(gt_hex(r.hooks_at_setup.actor), "06098228") << "at the task set-up";
    EXPECT_EQ(gt_hex(r.hooks_at_setup.frame), "06099524") << "at the task set-up";
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the stage hook, which opens the
    // stage and steps the opening's slots (empty here) in the same frame.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    r.system_frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening runs";
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(f.get8(TASK + 12 + s), 3u) << "slot " << s << " walks in";
    EXPECT_EQ(gt_hex(f.get32(game::CAMERA + 388)), "03000000");

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (the shooter kind, its routines native) in slot 9. The
    // kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in: each
    // sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({game::F_06069540, game::F_0606CE6E, game::F_0606925C, game::F_06063760, game::F_06063796,
                   game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612});
    r.add_actor({.slot = 1, .kind = 3, .player = true});
    r.add_actor({.slot = 9, .kind = 5});
    auto frame = [&] { r.actor_frame(); };
    auto count = [&](uint32_t addr) { return r.count(addr); };
    r.log.clear();
    frame();
    const uint32_t a3 = stage_actor_at(1), a5 = stage_actor_at(9);
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "06093ECC") << "the shooter kind's set-up";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(count(game::F_06069540), 16u) << "the shooter's reaction step every running frame";
    EXPECT_EQ(count(game::F_0606CE6E), 16u) << "its command recognisers";
    EXPECT_EQ(count(game::F_0606925C), 6u * 16u);
    EXPECT_EQ(count(game::F_0606943C), 30u) << "both kinds' common motion every sub-step";

    // The shooter in its transformation mode with its animation ended: it becomes kind 64 in state 0,
    // its sub-task replaced, and is set up again on the next frame.
    f.put8(a5 + act::MOTION, 26);
    f.put8(a5 + act::ANIM_END, 1);
    f.put16(a5 + act::SUBSTEP, 0);
    f.put32(a5 + 432, 0x060C7200);
    r.log.clear();
    frame();
    EXPECT_EQ(f.get8(a5 + act::KIND), 64u);
    EXPECT_EQ(f.get16(a5 + act::STATE), 0u);
    EXPECT_EQ(count(game::F_06061C5E), 1u) << "the new sub-task";
    frame();
    EXPECT_EQ(f.get16(a5 + act::STATE), 1u) << "set up again as kind 64";

    // State 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
