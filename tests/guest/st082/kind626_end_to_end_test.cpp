// The fighter kind of case 626 end to end: GAME.BIN's table, a synthetic ST082.BIN (its kind tables
// and the motion table) written at 0x06098000 and activated by its hash, and one actor of the kind run
// on the stage's actor routine: every running frame its reaction step and recognisers, every sub-step
// its check step (the pad movement walks it) and its motion step (the stage's mode 30 by the table).
#include <gtest/gtest.h>

#include <vector>

#include "kind626_rig.h"
#include "guest/game/module.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t SLOT = 2, KIND = 5;
constexpr uint32_t ACTOR = 0x060C8000u;

std::vector<uint8_t> k626_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, uint16_t v) {
        image[a - st082::IMAGE] = (uint8_t)(v >> 8);
        image[a - st082::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st082::SETUP_CASES + 2 * KIND, 186);  // GAME.BIN's kind set-up
    put16i(st082::PRE_CASES + 2 * KIND, 626);
    put16i(st082::STEP_CASES + 2 * KIND, 656);
    for (uint32_t i = 0; i < 22; ++i) put16i(st082::MOTION_SITES + 2 * i, (uint16_t)(46 + 10 * i));
    return image;
}

TEST(St082Kind626EndToEnd, ActorOfTheKindRunsItsSteps) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st082 = st082_module;
    st082.size = st082::IMAGE_END - st082::IMAGE;
    const std::vector<uint8_t> image = k626_image(st082.size);
    st082.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st082, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st082::IMAGE, image);
    sh2_overlay_loaded("ST082.BIN", st082::IMAGE, st082.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st082));

    st082_runtime(f);
    // The kernel's drawers, GAME.BIN's frame loader, placement, boxes, pad and reaction dispatcher, and
    // the stage's motion routine of mode 30 stand in; the frame loader gives check bit 0 every tick.
    for (uint32_t a : {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782,
                       game::F_0606943C, game::F_0606D044, game::F_0606CEA6, game::F_0606F0E8,
                       game::F_0606F474, game::F_0606D66E, game::F_0606CF74, game::F_06069540,
                       game::F_0606CE6E, game::F_0606925C, game::F_0606AB1C, st082::F_0609F508})
        f.stub(a);
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 0);
        f.put8(a + act::FRAME_DY, 0);
        f.put8(a + act::FRAME_CHECK, 0x01);
        f.put16(a + act::FRAME_TIMER, 0);
    });
    f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) f.fill(t, t + 128, 0);
    f.fill(ACTOR, ACTOR + act::SIZE, 0);
    f.put16(ACTOR + act::RUN, 4);
    f.put32(ACTOR + act::HANDLER, st082::F_060981E8);
    f.put8(ACTOR + act::SLOT, SLOT);
    f.put8(ACTOR + act::KIND, KIND);
    f.put8(ACTOR + act::PAD, 0);
    f.put16(ACTOR + act::STUN, 100);
    f.put16(ACTOR + act::STUN_MAX, 100);
    f.put8(k0::STORY_PARTY + SLOT, 0);
    f.put32(k0::STORY_ACTORS + 4 * SLOT, ACTOR);
    f.put32(k0::STORY_SUBTASKS + 4 * SLOT, 0x060C7000);
    f.put32(k0::STORY_PANEL_TABLE + 4 * SLOT, 0x060C7100);

    std::vector<call_rec> log;
    auto frame = [&] {
        f.calls.clear();
        f.c.r[4] = ACTOR;
        f.run(st082::F_060981E8);
        log.insert(log.end(), f.calls.begin(), f.calls.end());
    };
    auto count = [&](uint32_t addr) {
        size_t n = 0;
        for (const call_rec &r : log) n += r.addr == addr;
        return n;
    };
    frame();  // the set-up
    ASSERT_EQ(f.get16(ACTOR + act::STATE), 1u);

    // Standing, facing 0, the pad toward greater X, in the stage's motion mode 30: every sub-step walks
    // (the walk's starter is stubbed, so the actor stays in action 16) and runs mode 30's routine.
    f.put8(ACTOR + act::ACTION, 16);
    f.put8(ACTOR + act::MOTION, 30);
    f.put8(ACTOR + act::FACING, 0);
    f.put8(ACTOR + act::CROUCH, 0);
    f.put16(ACTOR + act::HELD, 0x0080);
    f.put8(ACTOR + act::CHECKS, 0x01);  // as the frame loader leaves it from here on
    log.clear();
    for (int n = 0; n < 4; ++n) frame();
    const size_t substeps = count(st082::F_0609F508);
    EXPECT_GE(substeps, 3u) << "mode 30 through the motion table every sub-step";
    EXPECT_EQ(count(game::F_0606AB1C), substeps) << "the pad movement every sub-step";
    EXPECT_EQ(count(game::F_0606943C), 0u) << "no GAME.BIN motion for mode 30";
    EXPECT_EQ(count(game::F_06069540), 4u) << "the reaction step's tail every running frame";
    EXPECT_EQ(count(game::F_0606CE6E), 4u) << "the standard recognisers every running frame";
    EXPECT_EQ(count(game::F_0606925C), 28u) << "and the kind's seven slots";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
