// The event hook end to end: GAME.BIN's table, a synthetic ST051.BIN written at 0x06098000 and activated
// by its hash; the routine stored in GAME.BIN's event hook runs frame by frame with the stage's own
// command step: the opening's spawns and start marks, play, the closing scene's fade, the party's walk up
// to slot 7 and its turn, the ending with message 2 and the exit. GAME.BIN's services stand in.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "runtime/sh2.h"
#include "st051_rig.h"

namespace {

constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t SUB7 = 0x060C7000u;

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

TEST(St051EventEndToEnd, OpeningPlayClosingAndExit) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st051 = st051_module;
    const std::vector<uint8_t> image(st051.size, 0);
    st051.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st051, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st051::IMAGE, image);
    sh2_overlay_loaded("ST051.BIN", st051::IMAGE, st051.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st051));
    f.put32(game::STAGE_FRAME_HOOK, 0x0609949Cu);  // as the stage entry stores it

    // The party in slots 0 to 2 (index 0, and the fixed slots hold 1, 2 and three empty indices), the
    // sub-task of slot 7, GAME.BIN's services: the spawn puts an actor into its slot, the walk arrives at
    // once.
    st051_runtime(f);
    f.fill(REC, REC + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_WAVES, 0);
    for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k < 2 ? k + 1 : 20 + k);
    for (uint32_t s : {0u, 1u, 2u}) {
        f.fill(actor_at(s), actor_at(s) + 440, 0);
        f.put8(actor_at(s) + act::ACTION, 16);
        f.put32(k0::STORY_ACTORS + 4 * s, actor_at(s));
    }
    for (uint32_t a :
         {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC, game::F_06061B94,
          game::F_06064BAA, game::F_06064B84, k0::F_060087F4, k0::F_060089BA, k0::F_060086D4})
        f.stub(a);
    f.stub(game::F_060621BC, [&f](sh2_ctx &) { f.fill(REC + 11, REC + 36, 0); });
    f.stub(game::F_060620F6, [&f](sh2_ctx &c) {
        const uint32_t a = actor_at(c.r[5]);
        f.fill(a, a + 440, 0);
        f.put32(a + act::X, c.r[6]);
        f.put32(a + act::DEPTH, c.r[7]);
        f.put8(a + act::ACTION, 16);
        f.put32(k0::STORY_ACTORS + 4 * c.r[5], a);
        c.r[0] = a;
    });
    f.stub(game::F_06062568, [&f](sh2_ctx &c) { c.r[0] = f.get8(k0::STORY_EVENT) != 0; });
    f.stub(game::F_0606352A, [&f](sh2_ctx &c) {
        uint32_t n = 0;
        for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
        c.r[0] = n;
    });
    f.stub(game::F_060624B0, [](sh2_ctx &c) { c.r[0] = 0; });
    f.stub(game::F_06064C34, [](sh2_ctx &c) { c.r[0] = 0; });
    f.stub(game::F_06062970, [&f](sh2_ctx &c) {
        f.put32(c.r[4] + act::X, c.r[5]);
        f.put32(c.r[4] + act::DEPTH, c.r[6]);
        c.r[0] = 0;
    });
    f.stub(game::F_06062810);
    auto frame = [&f] {
        f.c.r[4] = REC;
        f.run(f.get32(game::STAGE_FRAME_HOOK));
    };

    // The first call opens the scene; the second puts the party on its marks from X 512.0.
    frame();
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 8u);
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 28)), gt_hex(actor_at(7)));
    EXPECT_EQ(f.get8(actor_at(7) + act::BOUNDS_OFF), 1u);
    for (uint32_t s : {8u, 9u, 10u}) EXPECT_NE(f.get32(k0::STORY_ACTORS + 4 * s), 0u) << s;
    frame();
    EXPECT_EQ(gt_hex(f.get32(actor_at(0) + act::X)), "01600000");
    EXPECT_EQ(gt_hex(f.get32(actor_at(2) + act::DEPTH)), "00600000");
    for (uint32_t i : {0u, 1u, 2u}) EXPECT_EQ(f.get8(REC + 12 + i), 1u);
    for (int n = 0; n < 15; ++n) frame();
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 0u) << "play after 16 frames";

    // Play until slots 8 to 12 are empty, then the closing scene: 112 frames of fade, the walk.
    frame();
    EXPECT_EQ(f.get8(REC + 10), 1u);
    for (uint32_t s : {8u, 9u, 10u}) f.put32(k0::STORY_ACTORS + 4 * s, 0);
    f.put32(actor_at(7) + act::X, 0x04000000u);
    f.put32(actor_at(7) + act::DEPTH, 0x00600000u);
    f.put32(k0::STORY_SUBTASKS + 28, SUB7);
    f.put16(SUB7 + tsk::STATE, 1);
    for (int n = 0; n < 112; ++n) frame();
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "the approach began";
    frame();  // the party walks up and arrives; message 2 is picked
    EXPECT_EQ(gt_hex(f.get32(actor_at(0) + act::X)), "03E00000");
    EXPECT_EQ(gt_hex(f.get32(actor_at(0) + act::DEPTH)), "00C00000");
    EXPECT_EQ(f.get8(REC + 12), 2u);
    EXPECT_EQ(f.get8(REC + 19), 2u);
    EXPECT_EQ(f.get8(REC + 11), 4u);
    frame();  // the party turns toward slot 7, slot 7 toward slot 1
    for (uint32_t i : {0u, 1u, 2u, 7u}) EXPECT_EQ(f.get8(REC + 12 + i), 1u) << i;
    for (int n = 0; n < 111; ++n) frame();
    EXPECT_EQ(f.get8(REC + 11), 5u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 0u);

    // The exit once the waves byte reaches 2 and the camera has scrolled: slot 0 stands at depth 192.0,
    // slots 1 and 2 at 96.0, so the exit value stays 12.
    f.put8(k0::STORY_WAVES, 2);
    f.put32(game::CAMERA + cam::X, 0x10000000u);
    frame();
    EXPECT_EQ(f.get8(REC + 10), 3u);
    EXPECT_EQ(f.get8(k0::STORY_NEXT), 12u);
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
