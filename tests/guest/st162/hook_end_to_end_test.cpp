// The stage hook end to end: GAME.BIN's table, a synthetic ST162.BIN at 0x06098000 (zeros but for the
// event's state and command tables) activated by its hash, the hook stored where the stage entry stores
// it, and GAME.BIN's system task calling it on its frames: the first sets the event up (event mode, the
// camera, the colours, the slot steps and state 0's work), the next runs the colours and the slots again.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;  // the system task's record

size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

TEST(St162HookEndToEnd, GameTaskRunsTheEventThroughTheHook) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st162 = st162_module;
    std::vector<uint8_t> image(st162.size, 0);
    // The state and command tables as the file holds them: each case's code just past its table.
    auto put16 = [&](uint32_t addr, uint16_t v) {
        image[addr - st162::IMAGE] = (uint8_t)(v >> 8);
        image[addr - st162::IMAGE + 1] = (uint8_t)v;
    };
    for (uint32_t s = 0; s < 13; ++s) put16(st162::EVENT_STEPS + 2 * s, (uint16_t)(0x52 + 8 * s));
    for (uint32_t s = 0; s < 10; ++s) put16(st162::COMMAND_STEPS + 2 * s, (uint16_t)(0x1A + 8 * s));
    st162.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st162, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st162::IMAGE, image);
    sh2_overlay_loaded("ST162.BIN", st162::IMAGE, st162.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st162));

    // The hook as the stage entry stores it; the slot step (its actors stand in), the message window
    // and GAME.BIN's palette copy are recorders; the arithmetic runs as the kernel's.
    f.put32(game::STAGE_FRAME_HOOK, 0x06099434u);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(st162::F_060998C0, [](sh2_ctx &c) { c.r[0] = 1; });
    f.stub_ret(game::F_06064C34, 0);
    f.stub_ret(game::F_06064C3E, 0);
    for (uint32_t a :
         {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6,
          game::F_06064B84, game::F_06064BD6, game::F_060624B0, game::F_06061B94})
        f.stub(a);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.fill(0x060C4400u, 0x060C4440u, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, 0x060C4400u);
    for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, 1 + n);

    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get16(TASK + 2), 1u) << "the task set itself up";
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the stage's first run done";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "event mode";
    EXPECT_EQ(count(f, game::F_06063B00), 12u) << "the colours";
    EXPECT_EQ(count(f, st162::F_060998C0), 8u) << "the eight slot steps";

    f.calls.clear();
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(count(f, game::F_06063B00), 12u) << "the colours again";
    EXPECT_EQ(count(f, st162::F_060998C0), 8u) << "the slots again";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
