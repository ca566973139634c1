// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST161.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage's system routine through its hook (the
// stage goes on, then ends by the camera); two actors run on the actor hook from their set-up through
// running frames (a frozen frame among them) to their removal.
#include <gtest/gtest.h>

#include "guest/st161/st161.h"
#include "runtime_stubs.h"
#include "stage/stage_rig.h"

namespace {

TEST(St161EndToEnd, EntryHooksSystemFrameThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the kind tables of the two kinds used here (kind 3 a GAME kind,
    // kind 5 the shockwave fighter).
    stage_rig r(st161_module);
    guest_fixture &f = r.f;
    r.image16s(st161::SETUP_CASES + 2 * 3, {186});
    r.image16s(st161::PRE_CASES + 2 * 3, {1026});
    r.image16s(st161::STEP_CASES + 2 * 3, {1316});
    r.image16s(st161::SETUP_CASES + 2 * 5, {276});
    r.image16s(st161::PRE_CASES + 2 * 5, {304});
    r.image16s(st161::STEP_CASES + 2 * 5, {328});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business.
    st161_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099494, .subtasks = 0x0609E390, .actor = 0x06098198});
    r.expect_setup_jump(0x0609D960, 0x0609E44C, 0x0609DC7C);

    // GAME.BIN's system task past its first frame: the stage's system routine through the hook, natively:
    // nothing while the camera is short and the events few, the stage's end once the camera is at 4096.
    constexpr uint32_t REC = 0x060C6000;
    f.fill(REC, REC + 240, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_END, 0);
    f.put8(k0::DIFFICULTY, 0);
    f.put32(game::CAMERA + cam::X, 0x0FFF0000);
    r.loaders({game::F_060621BC, game::F_0606261A, game::F_060626F0});
    r.system_frame(REC);
    EXPECT_EQ(f.get8(REC + 10), 0u);
    f.put32(game::CAMERA + cam::X, 0x10000000);
    r.system_frame(REC);
    EXPECT_EQ(f.get8(REC + 10), 3u) << "the stage is over";
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (the shockwave fighter: its set-up runs, its frame routines
    // stood in) in slot 9.
    r.actor_world({st161::F_0609D3F0, st161::F_0609CD88, st161::F_0609D2BC, st161::F_0609D320});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609364C") << "the shockwave fighter's set-up too";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x180u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st161::F_0609D3F0), 16u) << "the reaction step every running frame";
    EXPECT_EQ(r.count(st161::F_0609CD88), 16u);
    EXPECT_EQ(r.count(st161::F_0609D2BC), 15u) << "its checks and motion step every sub-step";
    EXPECT_EQ(r.count(st161::F_0609D320), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
