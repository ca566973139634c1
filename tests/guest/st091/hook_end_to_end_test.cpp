// The frame hook end to end: GAME.BIN's table, a synthetic ST091.BIN at 0x06098000 activated by its
// hash, the hook stored where the stage entry stores it, and GAME.BIN's stage-event task calling it on
// its frames: the first starts the opening and its spawns, the next steps the cast.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/game/module.h"
#include "guest/st091/st091.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;  // the stage-event task's record

TEST(St091HookEndToEnd, GameTaskRunsTheOpeningThroughTheHook) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st091 = st091_module;
    const std::vector<uint8_t> image(st091.size, 0);  // the hook reads no data of its file
    st091.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st091, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st091::IMAGE, image);
    sh2_overlay_loaded("ST091.BIN", st091::IMAGE, st091.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st091));

    // The hook as the stage entry stores it; the spawns, the panels and the scripted step (another part
    // of this overlay) stand in; GAME.BIN's record services run.
    st091_runtime(f);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put32(game::STAGE_FRAME_HOOK, st091::F_060994D4);
    f.stub(st091::F_06099D80);
    f.stub_ret(game::F_060620F6, 0);
    f.stub_ret(game::F_06061B94, 0);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.fill(0x060C4400u, 0x060C4440u, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, 0x060C4400u);
    f.put16(0x060C4400u + 12, 30);  // its first colour ramp still running
    for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, 1 + n);

    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "stage state 1";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening runs";
    EXPECT_EQ(f.get8(TASK + 11), 1u) << "its step 0 on the same frame";
    EXPECT_EQ(gt_hex(f.get32(TASK + 56)), "05000000");
    EXPECT_EQ(calls_to(f, game::F_060620F6).size(), 9u);
    EXPECT_EQ(calls_to(f, st091::F_06099D80).size(), 11u);

    f.calls.clear();
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    const auto steps = calls_to(f, st091::F_06099D80);
    ASSERT_EQ(steps.size(), 11u) << "the cast stepped again";
    EXPECT_EQ(gt_hex(steps[0].r[5]), gt_hex(TASK));
    EXPECT_EQ(calls_to(f, game::F_060620F6).size(), 0u);
    EXPECT_EQ(f.get8(TASK + 11), 1u) << "step 1 waits for the colour ramp";
}

}  // namespace
