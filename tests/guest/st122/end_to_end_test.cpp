// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST122.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the scene director runs under GAME.BIN's system task, starts event mode 1 and
// runs on through the closing blocks' tests into event block 1's first step; two actors run on the actor
// hook from their set-up through running frames (a held frame among them) to their release.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St122EndToEnd, EntryHooksThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the kind tables of the two kinds used here (kind 3 a GAME kind,
    // kind 5 the stage's kind A), as the stage's file holds them.
    stage_rig r(st122_module);
    guest_fixture &f = r.f;
    r.image16s(st122::SETUP_CASES + 2 * 3, {186});
    r.image16s(st122::PRE_CASES + 2 * 3, {1026});
    r.image16s(st122::STEP_CASES + 2 * 3, {1316});
    r.image16s(st122::SETUP_CASES + 2 * 5, {296});
    r.image16s(st122::PRE_CASES + 2 * 5, {336});
    r.image16s(st122::STEP_CASES + 2 * 5, {360});
    // Event block 1's step table (its step 0 at 0x0609BDB8).
    r.image16s(0x0609BDA4, {0x0609BDB8 - 0x0609BD7C});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st122_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}, {game::F_06060DA8, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    EXPECT_EQ(gt_hex(r.hooks().actor), "060981F4");
    EXPECT_EQ(gt_hex(r.hooks().frame), "060994F0");
    EXPECT_EQ(gt_hex(r.hooks_at_setup.actor), "060981F4") << "at the task set-up";
    EXPECT_EQ(gt_hex(r.hooks_at_setup.frame), "060994F0") << "at the task set-up";
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the scene director, which finds
    // the stage cleared past the second wave (GAME.BIN's slot count, record reset and framing run as
    // built) and starts event mode 1, then hands the frame to the other event modes' blocks, which end
    // in event block 1 and the director's epilogue.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_WAVES, 3);
    r.system_frame();
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "event mode 1 starts";
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u) << "the director waits for event mode 8";
    // The closing blocks' tests and event block 1 run natively in the same frame: its step 0 (the two
    // fixed actors spawned and given command 4) moves it to step 1.
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "block 1's next step";
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 7), 4u) << "slot 7's command";
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 8), 4u) << "slot 8's command";
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (kind A: its own block set-up runs natively, its frame
    // routines stood in) in slot 9.
    r.actor_world({st122::F_0609EFEC, st122::F_0609E9A8, st122::F_0609EF28, st122::F_0609EF82});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609370C") << "and kind A's";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st122::F_0609EFEC), 16u) << "kind A's reaction step every running frame";
    EXPECT_EQ(r.count(st122::F_0609E9A8), 16u);
    EXPECT_EQ(r.count(st122::F_0609EF28), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st122::F_0609EF82), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
