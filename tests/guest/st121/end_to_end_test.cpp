// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST121.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks; then a player's GAME
// kind, the dasher and the glider run on the actor hook from their set-up through running frames (a
// held frame among them) to their release, the two stage kinds' reaction steps, recognisers, checks and
// motion routines as built.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t GAME_KIND = 3, DASHER = 5, GLIDER = 6, BEAMER = 7;

TEST(St121EndToEnd, EntryHooksThenStageKindsFromSetUpToRelease) {
    // A synthetic image: zeros but for the kind tables of the three kinds used here, as the stage's file
    // holds them.
    stage_rig r(st121_module);
    guest_fixture &f = r.f;
    r.image16s(st121::SETUP_CASES + 2 * GAME_KIND, {186});
    r.image16s(st121::PRE_CASES + 2 * GAME_KIND, {1026});
    r.image16s(st121::STEP_CASES + 2 * GAME_KIND, {1316});
    r.image16s(st121::SETUP_CASES + 2 * DASHER, {226});
    r.image16s(st121::PRE_CASES + 2 * DASHER, {236});
    r.image16s(st121::STEP_CASES + 2 * DASHER, {248});
    r.image16s(st121::SETUP_CASES + 2 * GLIDER, {648});
    r.image16s(st121::PRE_CASES + 2 * GLIDER, {866});
    r.image16s(st121::STEP_CASES + 2 * GLIDER, {896});
    r.image16s(st121::SETUP_CASES + 2 * BEAMER, {558});
    r.image16s(st121::PRE_CASES + 2 * BEAMER, {722});
    r.image16s(st121::STEP_CASES + 2 * BEAMER, {752});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry();
    r.expect_hooks({.frame = st121::F_060994DC, .subtasks = st121::SUBTASKS, .actor = st121::F_060981E0});

    // The actors as GAME.BIN's spawn leaves them: the player's GAME kind in slot 1, the dasher in slot
    // 9, the glider in slot 10 and the beamer in slot 11, under computer control (their pad words stay
    // 0).
    // The beamer's set-up case (06099900) is not translated yet: it stands in.
    r.actor_world({st121::F_06099900});
    const uint32_t p = r.add_actor({.slot = 1, .kind = GAME_KIND, .player = true});
    const uint32_t d = r.add_actor({.slot = 9, .kind = DASHER});
    const uint32_t g = r.add_actor({.slot = 10, .kind = GLIDER});
    const uint32_t b = r.add_actor({.slot = 11, .kind = BEAMER});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(p + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(d + act::PARAMS)), "0609358C") << "the dasher's";
    EXPECT_EQ(f.get16(d + act::SCALE), 256u);
    EXPECT_NE(f.get32(g + act::PARAMS), 0u) << "the glider's";
    EXPECT_EQ(r.count(st121::F_06099900), 1u) << "the beamer's";
    EXPECT_EQ(gt_hex(r.logged(st121::F_06099900)[0].r[4]), gt_hex(b));

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them. The
    // stage kinds' checks and motion routines run natively every sub-step and hand the common motion
    // modes to GAME.BIN's motion step.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(game::F_0606943C), 60u) << "the common motion of the four, every sub-step";
    EXPECT_EQ(f.get16(b + 250), 9999u) << "the beamer's reaction step";
    EXPECT_EQ(f.get16(b + 252), 9999u);

    // State 2 from outside: one quiet frame, then the release; the others stay.
    r.expect_removal(11, {1, 9, 10});
    r.expect_removal(10, {1, 9});
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
