// The stage end to end on the stage rig: the descriptor as registered and a synthetic ST291.BIN activated
// by its hash; the stage character's motion dispatcher and action choice over sixteen frames; the stage
// director under GAME.BIN's system task; the fighter kind on the actor routine from its set-up to its
// removal.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/st291/st291.h"
#include "runtime.h"
#include "stage/stage_rig.h"

namespace {

TEST(St291EndToEnd, DescriptorAndTheCharacterStepsOnTheLoadedImage) {
    EXPECT_STREQ(st291_module.name, "ST291.BIN");
    EXPECT_EQ(gt_hex(st291_module.addr), "06098000");
    EXPECT_EQ(st291_module.size, 39888u);
    EXPECT_EQ(gt_hex(st291::IMAGE_END), gt_hex(st291_module.addr + st291_module.size));
    EXPECT_EQ(st291_module.table, st291_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st291_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st291_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 39888u);
    r.image16(st291::MODE_CASES + 2 * (42 - 17), 276);  // the landing slam
    r.load();
    st291_runtime(f);
    for (uint32_t s : {game::F_06077FFC, game::F_0606F06C, game::F_0606AA00, k0::F_06009764, k0::F_06009772,
                       k0::F_060094F4, k0::F_06009478})
        f.stub(s, [](sh2_ctx &c) { c.r[0] = 0; });
    f.random_script({1, 2, 3, 4, 5, 6});

    // A stage character flying down in motion mode 42 on a held frame, asking for the action choice.
    constexpr uint32_t A = 0x060C1000u;
    f.fill(A, A + 440, 0);
    f.put8(A + act::MOTION, 42);
    f.put8(A + act::FRAME_LEN, 255);
    f.put32(A + act::HEIGHT, 0xFFF00000);
    f.put32(A + act::VHEIGHT, 0x00020000);
    f.put16(A + act::SCALE, 0x100);
    int landed_at = -1;
    for (int frame = 0; frame < 16; ++frame) {
        f.put16(A + act::TICKS, (uint16_t)frame);
        f.put8(A + act::RERUN, 1);
        f.c.r[4] = A;
        f.run(st291::F_0609FADE);
        EXPECT_EQ(f.get8(A + act::RERUN), 0u) << "the choice ran and the request is cleared";
        if (landed_at < 0 && f.get8(A + act::FRAME) == 1) landed_at = frame;
    }
    EXPECT_EQ(landed_at, 7) << "16.0 up at 2.0 a frame";
    EXPECT_EQ(f.get32(A + act::HEIGHT), 0u);
    EXPECT_EQ(calls_to(f, game::F_06077FFC).size(), 0u) << "the last frame is no multiple of 8";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

// The stage director on the rig: GAME.BIN's system task calls the stage's frame hook natively; the
// first frame sets the stage up and starts the opening scene, whose first step waits 16 frames and then
// gives slots 0 to 2 command 5 (slot 0's actor placed by it through the command table of the image).
TEST(St291EndToEnd, TheDirectorUnderGameBinsTask) {
    stage_rig r(st291_module);
    guest_fixture &f = r.f;
    r.image16s(st291::COMMAND_CASES, {24, 44, 82, 134, 320, 386, 420, 536, 614, 814});
    r.load();
    st291_runtime(f);
    constexpr uint32_t REC = 0x060C6000, EFFECT = 0x060C5000, A0 = 0x060C7000;
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(A0, A0 + 440, 0);
    f.put32(k0::STORY_ACTORS, A0);
    for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 20 + i);
    f.fill(REC, REC + 240, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.fill(EFFECT, EFFECT + 64, 0);
    f.put32(game::STAGE_FRAME_HOOK, st291::F_06099454);
    for (uint32_t i = 0; i < 2048; ++i) f.put16(k0::COLOURS_BASE + 2 * i, 0x0100 + i);
    r.loaders({game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606C5F0});
    r.system_frame(REC);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening scene";
    EXPECT_EQ(f.get8(REC + 10), 1u) << "the watch over slot 7 next";
    EXPECT_EQ(f.get32(REC + 52), 15u) << "the opening's first count in the same frame";
    EXPECT_EQ(f.get16(k0::COLOURS_THIRD + 2 * 2047), 0x0100u + 2047) << "the colours saved";
    EXPECT_EQ(r.count(game::F_060621BC), 1u);
    r.system_frames(15, {}, {}, REC);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "step 1 after 16 frames";
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(f.get8(REC + 12 + s), 5u) << s;
    r.system_frame(REC);
    EXPECT_EQ(f.get8(REC + 12), 1u) << "slot 0's actor placed: command 5 done";
    EXPECT_EQ(gt_hex(f.get32(A0 + act::X)), gt_hex(f.get32(REC + 56) - 0x700000u));
    EXPECT_EQ(f.get8(REC + 13), 5u) << "slot 1 has no actor";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

// The fighter kind on the actor routine: its set-up through the set-up table (the kind's parameter
// block), then running frames in which the per-frame table runs its reaction step and recognisers and
// the sub-step table its check chain and motion step, all natively, to the removal.
TEST(St291EndToEnd, TheFighterKindFromSetUpToRemoval) {
    stage_rig r(st291_module);
    guest_fixture &f = r.f;
    constexpr uint32_t KIND = 5;
    r.image16(st291::SETUP_CASES + 2 * KIND, 678);
    r.image16(st291::PRE_CASES + 2 * KIND, 914);
    r.image16(st291::STEP_CASES + 2 * KIND, 944);
    r.load();
    st291_runtime(f);
    f.put32(game::STAGE_ACTOR_ROUTINE, st291::F_06098158);
    r.actor_world({game::F_06069540, game::F_0606CE6E, game::F_0606925C, game::F_0606943C});
    const uint32_t a = r.add_actor({.slot = 2, .kind = KIND, .player = true, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a + act::PARAMS)), "0609400C") << "the kind's set-up ran natively";
    EXPECT_EQ(f.get16(a + act::SCALE), 0x100u);
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(game::F_06069540), 16u) << "the reaction step's hand-over every running frame";
    EXPECT_EQ(r.count(game::F_0606CE6E), 16u) << "the recognisers every running frame";
    EXPECT_EQ(r.count(game::F_0606925C), 6u * 16) << "six of the kind's own slots";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the motion step of mode 0 every sub-step";
    r.expect_removal(2, {});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
