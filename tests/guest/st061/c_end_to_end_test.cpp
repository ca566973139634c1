// Character kind E end to end: GAME.BIN's table, a synthetic ST061.BIN written at 0x06098000 and
// activated by its hash; one actor of the kind runs on the actor hook through its reaction step, its
// recognisers, its checks and its scatter burst, all natively, and its control task runs under it.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/st061/st061.h"
#include "runtime/sh2.h"
#include "st061_rig.h"

namespace {

constexpr uint32_t KIND = 7, SLOT = 9, ACTOR = 0x060C8000u + 0x200 * SLOT, CONTROL = 0x060C6000u;

std::vector<uint8_t> kind_e_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, uint16_t v) {
        image[a - st061::IMAGE] = (uint8_t)(v >> 8);
        image[a - st061::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st061::SETUP_CASES + 2 * KIND, 688);
    put16i(st061::PRE_CASES + 2 * KIND, 930);
    put16i(st061::STEP_CASES + 2 * KIND, 960);
    return image;
}

TEST(St061KindEEndToEnd, ActorAndControlTask) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st061 = st061_module;
    const std::vector<uint8_t> image = kind_e_image(st061.size);
    st061.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st061, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st061::IMAGE, image);
    sh2_overlay_loaded("ST061.BIN", st061::IMAGE, st061.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st061));
    st061_runtime(f);

    // The kernel's drawers and GAME.BIN's per-frame services stand in; each sub-step's frame asks for
    // the special-move check and moves nothing.
    for (uint32_t a :
         {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, game::F_0606D782, game::F_0606D044,
          game::F_0606CEA6, game::F_0606F0E8, game::F_0606F474, game::F_0606CE6E, game::F_0606925C,
          game::F_06069540, game::F_0606943C, game::F_0606C5F0, game::F_0606C612, game::F_0606D428,
          game::F_0606C70E, game::F_0606CBF8, game::F_0606EF58})
        f.stub(a);
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 0);
        f.put8(a + act::FRAME_DY, 0);
        f.put8(a + act::FRAME_CHECK, 0x04);
        f.put16(a + act::FRAME_TIMER, 0);
    });
    f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.stub(st061::F_060A0710, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609364C);
        f.put16(c.r[4] + act::SCALE, 0x100);
    });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, 0);  // a full table: the burst spawns nothing
    f.random_script({0x4FF});       // the control's first target keeps for 1,280 frames
    f.stub_ret(game::F_0606ECF2, 0);
    f.stub_ret(game::F_0606EA28, 0);

    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put16(ACTOR + act::RUN, 4);
    f.put32(ACTOR + act::HANDLER, 0x060981AC);
    f.put8(ACTOR + act::SLOT, SLOT);
    f.put8(ACTOR + act::KIND, KIND);
    f.put8(ACTOR + act::PAD, 0xFF);
    f.put16(ACTOR + act::STUN, 100);
    f.put16(ACTOR + act::STUN_MAX, 100);
    f.put8(k0::STORY_PARTY + SLOT, 0x80);
    f.put32(k0::STORY_ACTORS + 4 * SLOT, ACTOR);
    f.put32(k0::STORY_SUBTASKS + 4 * SLOT, CONTROL);
    f.put32(k0::STORY_PANEL_TABLE + 4 * SLOT, 0x060C7100);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.fill(CONTROL, CONTROL + 128, 0);
    f.put16(CONTROL + ctl::RUN, 1);
    f.put32(CONTROL + ctl::HANDLER, 0x060A1610);
    f.put32(CONTROL + ctl::ACTOR, ACTOR);

    std::vector<call_rec> log;
    auto frame = [&] {
        for (uint32_t task : {CONTROL, ACTOR}) {
            f.c.r[4] = task;
            f.run(f.get32(task + tsk::HANDLER));
            log.insert(log.end(), f.calls.begin(), f.calls.end());
            f.calls.clear();
        }
    };
    auto count = [&](uint32_t addr) {
        size_t n = 0;
        for (const call_rec &r : log) n += r.addr == addr;
        return n;
    };
    frame();
    EXPECT_EQ(f.get16(ACTOR + act::STATE), 1u);
    EXPECT_EQ(f.get16(CONTROL + ctl::STATE), 0u) << "the control waits for the actor's first run";

    // The control starts (standing, motion mode 2); the actor is put into the scatter burst.
    frame();
    EXPECT_EQ(f.get16(CONTROL + ctl::STATE), 16u);
    EXPECT_EQ(f.get8(ACTOR + act::ACTION), 16u);
    f.put8(ACTOR + act::MOTION, 29);
    f.put8(ACTOR + act::FRAME, 0);
    f.put16(ACTOR + act::MODE_TIMER, 0);
    log.clear();
    for (int n = 0; n < 16; ++n) frame();
    EXPECT_EQ(f.get16(ACTOR + act::MODE_TIMER), 15u) << "one burst step per sub-step: 15 in 16 frames";
    EXPECT_EQ(count(k0::F_06009478), 8u) << "a spawn tried on every second step";
    EXPECT_EQ(count(game::F_06069540), 16u) << "the reaction step every frame";
    EXPECT_EQ(count(game::F_0606CE6E), 16u) << "the recognisers every frame";
    EXPECT_EQ(count(game::F_0606925C), 48u);
    EXPECT_EQ(count(game::F_0606EA28), 16u) << "the control looks for an opponent every frame";
    EXPECT_EQ(count(game::F_0606943C), 0u) << "mode 29 is the kind's own";
    for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(f.get16(ACTOR + o), 0u);
    EXPECT_EQ(f.draws(), 1);
    EXPECT_EQ(f.get16(CONTROL + ctl::RETARGET), 0x4FFu - 15u)
        << "drawn in the first frame, then counted down";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";

    // The actor's removal ends the control task in the next frame.
    f.put16(ACTOR + act::STATE, 2);
    f.c.r[4] = CONTROL;
    f.stub(k0::F_060093FA);
    f.run(0x060A1610);
    EXPECT_EQ(f.get16(CONTROL + ctl::STATE), 49u);
    ASSERT_EQ(calls_to(f, k0::F_060093FA).size(), 1u);
}

}  // namespace
