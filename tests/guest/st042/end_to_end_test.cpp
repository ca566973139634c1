// The stage end to end: GAME.BIN's table, a synthetic ST042.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's system-task
// set-up; then the frame hook, called through its hook word frame after frame as GAME.BIN's system task
// does, ends the scene once the last phase has begun and the enemies are gone, and only once. Two
// actors then run on the actor routine from their set-up through running frames (a frozen one among
// them) to their removal.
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

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

TEST(St042EndToEnd, ActorsFromSetUpToRemoval) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st042 = st042_module;
    // Zeros but for the three kind tables of the two kinds used here: kind 3 a GAME kind, kind 5 the
    // stage's row-4 kind.
    std::vector<uint8_t> image(st042.size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st042::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st042::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st042::SETUP_CASES + 2 * 3, 186);
    put16i(st042::PRE_CASES + 2 * 3, 1026);
    put16i(st042::STEP_CASES + 2 * 3, 1316);
    put16i(st042::SETUP_CASES + 2 * 5, 226);
    put16i(st042::PRE_CASES + 2 * 5, 236);
    put16i(st042::STEP_CASES + 2 * 5, 248);
    st042.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st042, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st042::IMAGE, image);
    sh2_overlay_loaded("ST042.BIN", st042::IMAGE, st042.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st042));

    // The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in: each
    // sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    for (uint32_t a :
         {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782, game::F_0606943C,
          game::F_0606D044, game::F_0606CEA6, game::F_0606F0E8, game::F_0606F474, game::F_0606D66E,
          game::F_0606CF74, st042::F_06099DE6, st042::F_060998AA, st042::F_06099CBC, st042::F_06099D88})
        f.stub(a);
    st042_runtime(f);
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 2);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
    });
    f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    f.put8(k0::STORY_PARTY + 1, 0);
    f.put8(k0::STORY_PARTY + 9, 0x80);
    const uint32_t slots[] = {1, 9};
    const uint8_t kinds[] = {3, 5};
    for (int i = 0; i < 2; ++i) {
        const uint32_t a = actor_at(slots[i]);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put32(a + act::HANDLER, st042::F_060981B0);
        f.put8(a + act::SLOT, slots[i]);
        f.put8(a + act::KIND, kinds[i]);
        f.put8(a + act::PAD, 0xFF);
        f.put16(a + act::STUN, 100);
        f.put16(a + act::STUN_MAX, 100);
        f.put32(a + act::X, 0x01000000);
        f.put32(k0::STORY_ACTORS + 4 * slots[i], a);
        f.put32(k0::STORY_SUBTASKS + 4 * slots[i], 0x060C7000);
        f.put32(k0::STORY_PANEL_TABLE + 4 * slots[i], 0x060C7100);
    }
    f.put8(k0::STORY_EVENT, 0);
    std::vector<call_rec> log;  // the calls of the frames since the last clear
    auto frame = [&] {
        for (uint32_t slot : slots) {
            const uint32_t a = actor_at(slot);
            if (f.get32(k0::STORY_ACTORS + 4 * slot) != a) continue;
            f.c.r[4] = a;
            f.run(f.get32(a + act::HANDLER));
            log.insert(log.end(), f.calls.begin(), f.calls.end());
        }
    };
    auto count = [&](uint32_t addr) {
        size_t n = 0;
        for (const call_rec &r : log) n += r.addr == addr;
        return n;
    };
    const uint32_t a3 = actor_at(1), a5 = actor_at(9);

    // A frozen first frame: nothing set up; the next one sets both up, undrawn.
    f.put8(k0::STORY_PAUSE, 1);
    frame();
    EXPECT_EQ(f.get16(a3 + act::STATE), 0u);
    EXPECT_EQ(count(k0::F_06005C04), 0u);
    f.put8(k0::STORY_PAUSE, 0);
    frame();
    for (uint32_t a : {a3, a5}) {
        EXPECT_EQ(f.get16(a + act::STATE), 1u) << gt_hex(a);
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu);
    }
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609358C") << "the shared set-up body ran";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 has a player character";
    EXPECT_EQ(count(game::F_0606F474), 1u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";

    // Sixteen running frames, one frozen among them: both drawn every frame, moved when not frozen.
    log.clear();
    for (int n = 0; n < 16; ++n) {
        f.put8(k0::STORY_PAUSE, n == 7 ? 1 : 0);
        frame();
    }
    f.put8(k0::STORY_PAUSE, 0);
    EXPECT_EQ(count(k0::F_0600F0A8), 32u) << "both drawn every frame, the frozen one too";
    EXPECT_EQ(count(game::F_0606D782), 30u) << "no boxes in the frozen frame";
    EXPECT_EQ(count(st042::F_06099DE6), 15u) << "the row-4 kind's input step";
    EXPECT_GT(f.get32(a3 + act::X), 0x01000000u);
    EXPECT_EQ(f.get32(a3 + act::X), f.get32(a5 + act::X));
    EXPECT_EQ(f.get16(a3 + act::SCALE_X), 0x100u);

    // State 2 from outside: one quiet frame, then the removal.
    f.put16(a5 + act::STATE, 2);
    log.clear();
    frame();
    EXPECT_EQ(f.get16(a5 + act::STATE), 3u);
    EXPECT_EQ(count(k0::F_0600F0A8), 1u) << "only the other actor drawn";
    frame();
    EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_PANEL_TABLE + 4 * 9), 0u);
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * 1)), gt_hex(a3)) << "the other actor stays";
    ASSERT_EQ(count(k0::F_060093FA), 1u);
    EXPECT_EQ(gt_hex(calls_to(f, k0::F_060093FA).at(0).r[4]), gt_hex(a5));
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
