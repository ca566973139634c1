// The stage end to end: GAME.BIN's table, a synthetic ST05VS.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's system-task
// set-up; GAME.BIN's event task calls the stage script through its hook; two actors run on the actor
// hook from their set-up through running frames (a held frame among them) to their removal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2.h"
#include "s5a_rig.h"

namespace {

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the tables the code reads, as the stage's file holds them:
// the kind tables of the two kinds used here (kind 3 a GAME kind, kind 5 the stage's kind A).
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st05vs::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st05vs::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st05vs::SETUP_CASES + 2 * 3, 186);
    put16i(st05vs::PRE_CASES + 2 * 3, 1026);
    put16i(st05vs::STEP_CASES + 2 * 3, 1316);
    put16i(st05vs::SETUP_CASES + 2 * 5, 578);
    put16i(st05vs::PRE_CASES + 2 * 5, 754);
    put16i(st05vs::STEP_CASES + 2 * 5, 784);
    return image;
}

TEST(St05vsEndToEnd, EntryHooksScriptThenActorsFromSetUpToRemoval) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st05vs = st05vs_module;
    const std::vector<uint8_t> image = synthetic_image(st05vs.size);
    st05vs.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st05vs, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st05vs));
    f.put_bytes(st05vs::IMAGE, image);
    sh2_overlay_loaded("ST05VS.BIN", st05vs::IMAGE, st05vs.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st05vs));

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded.
    s5a_runtime(f);
    for (uint32_t a : {game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0, k0::F_06008714,
                       game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981D0");
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "0609950C");
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A064C");
    const auto setup = s5a_calls_to(f, game::F_06061778);
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_EQ(gt_hex(setup[0].r[4]), "0609FDF4") << "the event script";

    // GAME.BIN's event task past its first frame: the stage script through the hook, with the record.
    constexpr uint32_t REC = 0x060C6000;
    f.fill(REC, REC + 128, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.stub(st05vs::F_0609950C);
    f.calls.clear();
    f.c.r[4] = REC;
    f.run(game::F_06062238);
    const auto script = s5a_calls_to(f, st05vs::F_0609950C);
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(gt_hex(script[0].r[4]), gt_hex(REC));
    EXPECT_EQ(gt_hex(script[0].pr), "060622E2");

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (kind A: its set-up runs, its other routines stood in) in
    // slot 9. The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in:
    // each sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    for (uint32_t a : {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782,
                       game::F_0606943C, game::F_0606D044, game::F_0606CEA6, game::F_0606F0E8,
                       game::F_0606F474, game::F_0606D66E, game::F_0606CF74})
        f.stub(a);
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
    f.put8(k0::STORY_PAUSE, 0);
    for (uint32_t a : {st05vs::F_0609DF7A, st05vs::F_0609D88E, st05vs::F_0609DE82, st05vs::F_0609DEE8})
        f.stub(a);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    struct cast {
        uint32_t slot, kind;
    };
    const cast actors[] = {{1, 3}, {9, 5}};
    for (const cast &k : actors) {
        const uint32_t a = actor_at(k.slot);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put32(a + act::HANDLER, f.get32(game::STAGE_ACTOR_ROUTINE));
        f.put8(a + act::SLOT, k.slot);
        f.put8(a + act::KIND, k.kind);
        f.put8(a + act::PAD, k.slot == 1 ? 0 : 0xFF);
        f.put16(a + act::STUN, 100);
        f.put16(a + act::STUN_MAX, 100);
        f.put32(a + act::X, 0x01000000);
        f.put8(k0::STORY_PARTY + k.slot, k.slot == 1 ? 0 : 0x80);
        f.put32(k0::STORY_ACTORS + 4 * k.slot, a);
        f.put32(k0::STORY_SUBTASKS + 4 * k.slot, 0x060C7000);
        f.put32(k0::STORY_PANEL_TABLE + 4 * k.slot, 0x060C7100);
    }
    std::vector<call_rec> log;  // the calls of the frames since the last clear
    auto frame = [&] {
        for (const cast &k : actors) {
            const uint32_t a = actor_at(k.slot);
            if (f.get32(k0::STORY_ACTORS + 4 * k.slot) != a) continue;
            f.calls.clear();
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
    log.clear();
    frame();
    const uint32_t a3 = actor_at(1), a5 = actor_at(9);
    for (uint32_t a : {a3, a5}) {
        EXPECT_EQ(f.get16(a + act::STATE), 1u) << gt_hex(a);
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu);
    }
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "06093C4C") << "kind A's set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x100u);
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(count(game::F_0606F474), 1u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame held among them.
    log.clear();
    for (int n = 0; n < 16; ++n) {
        f.put8(k0::STORY_PAUSE, n == 7 ? 1 : 0);
        frame();
    }
    f.put8(k0::STORY_PAUSE, 0);
    frame();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::X)), "011E0000") << "15 sub-steps in 16 running frames";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::X)), "011E0000");
    EXPECT_EQ(count(k0::F_0600F0A8), 34u) << "both drawn every frame, the held one too";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "no boxes in the held frame";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad, not in the held frame";
    EXPECT_EQ(count(st05vs::F_0609DF7A), 16u) << "kind A's reaction step every running frame";
    EXPECT_EQ(count(st05vs::F_0609D88E), 16u);
    EXPECT_EQ(count(st05vs::F_0609DE82), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(count(st05vs::F_0609DEE8), 15u);
    EXPECT_EQ(count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal.
    f.put16(a5 + act::STATE, 2);
    log.clear();
    frame();
    EXPECT_EQ(f.get16(a5 + act::STATE), 3u);
    frame();
    EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_PANEL_TABLE + 4 * 9), 0u);
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * 1)), gt_hex(a3)) << "the other actor stays";
    ASSERT_EQ(count(k0::F_060093FA), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
