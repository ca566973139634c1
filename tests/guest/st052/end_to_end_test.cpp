// The stage end to end: GAME.BIN's table, a synthetic ST052.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's system-task
// set-up; two actors run on the actor hook from their set-up through their main-state frames (a held
// frame among them) to their removal.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/game/module.h"
#include "guest/st052/st052.h"
#include "runtime/sh2.h"

namespace {

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the three kind tables, as the stage's file holds them for
// the two kinds used here: kind 3 a GAME kind, kind 5 the stage's own.
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st052::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st052::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st052::SETUP_CASES + 2 * 3, 186);
    put16i(st052::PRE_CASES + 2 * 3, 1026);
    put16i(st052::STEP_CASES + 2 * 3, 1316);
    put16i(st052::SETUP_CASES + 2 * 5, 366);
    put16i(st052::PRE_CASES + 2 * 5, 568);
    put16i(st052::STEP_CASES + 2 * 5, 592);
    return image;
}

TEST(St052EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st052 = st052_module;
    const std::vector<uint8_t> image = synthetic_image(st052.size);
    st052.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st052, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st052));
    f.put_bytes(st052::IMAGE, image);
    sh2_overlay_loaded("ST052.BIN", st052::IMAGE, st052.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st052));

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st052_runtime(f);
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    uint32_t hooks_at_tail[3] = {};
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
    });
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1: a player
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "06099524");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A5CF0");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098228");
    EXPECT_EQ(calls_to(f, game::F_06060DFE).size(), 6u);
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A4230");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A5DBC");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A5504");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the stage's own kind) in slot 9. The kernel's
    // drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in: each sub-step loads
    // a frame that moves 2 pixels, the placement puts the actor on screen.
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
    f.stub(st052::F_0609B7D8, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609394C);
        f.put16(c.r[4] + act::SCALE, 0x180);
    });
    for (uint32_t a : {st052::F_0609C030, st052::F_0609BB20, st052::F_0609BF18, st052::F_0609BFC8}) f.stub(a);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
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
        f.put32(k0::STORY_ACTORS + 4 * k.slot, a);
        f.put32(k0::STORY_SUBTASKS + 4 * k.slot, 0x060C7000);
        f.put32(k0::STORY_PANEL_TABLE + 4 * k.slot, 0x060C7100);
    }
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_EVENT, 0);  // no scene in progress: the player's actor on its pad
    std::vector<call_rec> log;   // the calls of the frames since the last clear
    auto frame = [&] {
        for (const cast &k : actors) {
            const uint32_t a = actor_at(k.slot);
            if (f.get32(k0::STORY_ACTORS + 4 * k.slot) != a) continue;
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
    frame();
    const uint32_t a3 = actor_at(1), a5 = actor_at(9);
    for (uint32_t a : {a3, a5}) {
        EXPECT_EQ(f.get16(a + act::STATE), 1u) << gt_hex(a);
        EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu);
    }
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x180u);
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 is a player's";
    EXPECT_EQ(count(game::F_0606F474), 1u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";

    // Sixteen main-state frames at speed 0: 15 sub-steps of 2 pixels each; one held frame among them.
    log.clear();
    for (int n = 0; n < 16; ++n) {
        f.put8(k0::STORY_PAUSE, n == 7 ? 1 : 0);
        frame();
    }
    f.put8(k0::STORY_PAUSE, 0);
    frame();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::X)), "011E0000") << "15 sub-steps in 16 main-state frames";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::X)), "011E0000");
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(f.get16(a5 + act::SCALE_Y), 0x180u);
    EXPECT_EQ(count(k0::F_0600F0A8), 34u) << "both drawn every frame, the held one too";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "no boxes in the held frame";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad, not in the held frame";
    EXPECT_EQ(count(st052::F_0609C030), 16u);
    EXPECT_EQ(count(st052::F_0609BFC8), 15u);
    EXPECT_EQ(count(game::F_0606943C), 15u);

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
    for (const call_rec &r : log)
        if (r.addr == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(a5));
        }
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
