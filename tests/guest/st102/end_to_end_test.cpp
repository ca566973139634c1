// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST102.BIN written at 0x06098000
// and activated by its hash; two actors run on the actor routine from their set-up (a GAME kind and the
// stage's own kind), through running frames with one held among them, to their removal. The stage entry stays
// with the interpreter, so the test stores the actor hook itself.
#include <gtest/gtest.h>

#include "guest/st102/st102.h"
#include "st102_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St102EndToEnd, ActorsFromSetUpThroughRunningFramesToRemoval) {
    stage_rig r(st102_module);
    guest_fixture &f = r.f;
    r.image16s(st102::SETUP_CASES + 2 * 3, {186});
    r.image16s(st102::SETUP_CASES + 2 * 5, {296});
    for (uint32_t kind : {3u, 5u}) {
        r.image16s(st102::PRE_CASES + 2 * kind, {1026});
        r.image16s(st102::STEP_CASES + 2 * kind, {1316});
    }
    r.load();

    st102_runtime(f);
    f.put32(game::STAGE_ACTOR_ROUTINE, st102::F_06098110);
    r.actor_world();
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609370C") << "the stage's own kind set-up";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames with the seventh held: the steps, the drawing, the boxes and the pad.
    r.log.clear();
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(f.get16(a5 + act::SCALE_X), 256u);

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
