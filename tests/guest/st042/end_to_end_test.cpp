// The stage end to end: GAME.BIN's table, a synthetic ST042.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's system-task
// set-up; then the frame hook, called through its hook word frame after frame as GAME.BIN's system task
// does, ends the scene once the last phase has begun and the enemies are gone, and only once.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/game/module.h"
#include "guest/st042/st042.h"
#include "runtime/sh2.h"

namespace {

TEST(St042EndToEnd, EntryHooksThenTheSceneEnd) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st042 = st042_module;
    std::vector<uint8_t> image(st042.size, 0);
    for (size_t i = 0; i < image.size(); ++i) image[i] = (uint8_t)(i * 7 + 3);  // any module bytes
    st042.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st042, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st042));
    f.put_bytes(st042::IMAGE, image);
    sh2_overlay_loaded("ST042.BIN", st042::IMAGE, st042.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st042));

    // The stage entry: the loaders are the disc's and the video's business.
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994AC");
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "0609ED38");
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981B0");
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "0609E368") << "the event list";
    EXPECT_EQ(calls_to(f, k0::F_06008714).at(0).r[4], 23u);

    // GAME.BIN's actor-table count, as it counts the occupied slots.
    f.stub(game::F_0606352A, [&](sh2_ctx &c) {
        uint32_t n = 0;
        for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
        c.r[0] = n;
    });
    constexpr uint32_t TASK = 0x060C4000u;
    f.fill(TASK, TASK + 128, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(k0::AVAILABLE, k0::AVAILABLE + 64, 0);
    f.put8(k0::DIFFICULTY, 1);
    f.put8(k0::STORY_END, 0);
    f.put32(k0::STORY_ACTORS + 4 * 0, 0x060C8000);  // the player: not counted
    f.put32(k0::STORY_ACTORS + 4 * 20, 0x060C8200);
    struct step {
        const char *name;
        uint8_t phase;
        uint32_t slot20;
        uint8_t end, fired;
    };
    const step frames[] = {
        {"phase 3, an enemy", 3, 0x060C8200, 0, 0},       {"phase 3, none left", 3, 0, 0, 0},
        {"phase 4, one comes", 4, 0x060C8200, 0, 0},      {"phase 4, none left: the end", 4, 0, 0xFF, 1},
        {"a new enemy, gone again", 4, 0x060C8200, 0, 1}, {"still once", 4, 0, 0, 1},
    };
    for (const step &s : frames) {
        SCOPED_TRACE(s.name);
        f.put8(k0::STORY_WAVES, s.phase);
        f.put32(k0::STORY_ACTORS + 4 * 20, s.slot20);
        f.put8(k0::STORY_END, 0);
        f.c.r[4] = TASK;
        f.run(f.get32(game::STAGE_FRAME_HOOK));
        EXPECT_EQ(f.get8(k0::STORY_END), s.end);
        EXPECT_EQ(f.get8(TASK + 10), s.fired);
    }
    EXPECT_EQ(f.get8(k0::AVAILABLE + 23), 1u);
    EXPECT_EQ(f.get8(k0::AVAILABLE + 44), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
