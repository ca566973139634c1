// The stage end to end: GAME.BIN's table, a synthetic ST03VS.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's system-task
// set-up; GAME.BIN's stage frame task calls the event director, which starts the opening script; a GAME
// kind and the slot-6 kind run on the actor hook from their set-up through their running frames (a
// paused frame among them) to their removal.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/game/module.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;  // the stage frame task's record

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the three kind tables as the stage's file holds them for the
// two kinds used here (kind 3 a GAME kind, kind 6 the slot-6 kind) and the command table.
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st03vs::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st03vs::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st03vs::SETUP_CASES + 2 * 3, 186);
    put16i(st03vs::PRE_CASES + 2 * 3, 1026);
    put16i(st03vs::STEP_CASES + 2 * 3, 1316);
    put16i(st03vs::SETUP_CASES + 2 * 6, 236);
    put16i(st03vs::PRE_CASES + 2 * 6, 252);
    put16i(st03vs::STEP_CASES + 2 * 6, 264);
    const int16_t bodies[] = {0x1C, 0x30, 0x54, 0x64, 0xA8, 0x152, 0x1F8, 0x230, 0x24C, 0x262};
    for (uint32_t k = 0; k < 10; ++k) put16i(st03vs::COMMAND_CASES + 2 * k, bodies[k]);
    return image;
}

TEST(St03vsEndToEnd, EntryDirectorThenActorsFromSetUpToRemoval) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st03vs = st03vs_module;
    st03vs.size = st03vs::IMAGE_END - st03vs::IMAGE;
    const std::vector<uint8_t> image = synthetic_image(st03vs.size);
    st03vs.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st03vs, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st03vs));
    f.put_bytes(st03vs::IMAGE, image);
    sh2_overlay_loaded("ST03VS.BIN", st03vs::IMAGE, st03vs.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st03vs));

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st03vs_runtime(f);
    for (uint32_t a :
         {game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0, k0::F_06008714})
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
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x100;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994F0");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609EFEC");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981B4");
    EXPECT_EQ(calls_to(f, game::F_06060DFE).size(), 5u);
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "0609E70C");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
    EXPECT_EQ(f.get16(game::CAMERA + 418), 300u);

    // GAME.BIN's stage frame task: its first frame sets itself up and calls the event director, which
    // starts the opening script; the second counts the opening's wait. The camera and actor-table work
    // of GAME.BIN stands in.
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606354A,
                       game::F_0606272A, game::F_06064BD6})
        f.stub(a);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, 0x060C5000);
    f.put16(0x060C5000 + 12, 0);
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening script runs";
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    EXPECT_EQ(f.get8(TASK + 11), 1u);
    EXPECT_EQ(f.get8(TASK + 13), 5u);
    EXPECT_EQ(f.get8(TASK + 14), 5u);
    EXPECT_EQ(gt_hex(f.get32(TASK + 56)), "00870000") << "the middle of the limits 160.0 and 110.0";
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get32(TASK + 52), 63u);
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 6 (the slot-6 kind) in slot 9. The kernel's
    // drawers, GAME.BIN's frame loader, motion step, placement, boxes and recognisers and the kind's
    // routines of other areas stand in: each sub-step loads a frame that moves 2 pixels, the placement
    // puts the actor on screen.
    for (uint32_t a :
         {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782, game::F_0606943C,
          game::F_0606D044, game::F_0606CEA6, game::F_0606F0E8, game::F_0606F474, game::F_0606CE6E,
          game::F_0606925C, game::F_0606D66E, game::F_0606CF74, st03vs::F_0609A72E, st03vs::F_0609A8EC})
        f.stub(a);
    f.stub(st03vs::F_0609A7DC, [&](sh2_ctx &c) { f.put8(c.r[4] + act::REACTION, 0); });
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 2);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
        f.put8(a + act::FRAME_CHECK, 0);
    });
    f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    struct cast {
        uint32_t slot, kind;
    };
    const cast actors[] = {{1, 3}, {9, 6}};
    for (const cast &k : actors) {
        const uint32_t a = actor_at(k.slot);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put32(a + act::HANDLER, f.get32(game::STAGE_ACTOR_ROUTINE));
        f.put8(a + act::SLOT, k.slot);
        f.put8(a + act::KIND, k.kind);
        f.put8(a + act::PAD, k.slot == 1 ? 0 : 0xFF);
        f.put8(a + act::MOTION, 1);
        f.put16(a + act::STUN, 100);
        f.put16(a + act::STUN_MAX, 100);
        f.put32(a + act::X, 0x01000000);
        f.put32(k0::STORY_ACTORS + 4 * k.slot, a);
        f.put32(k0::STORY_SUBTASKS + 4 * k.slot, 0x060C7000);
        f.put32(k0::STORY_PANEL_TABLE + 4 * k.slot, 0x060C7100);
    }
    f.put8(k0::STORY_PAUSE, 0);
    std::vector<call_rec> log;  // the calls of the frames since the last clear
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
    const uint32_t a3 = actor_at(1), a6 = actor_at(9);
    for (uint32_t a : {a3, a6}) {
        EXPECT_EQ(f.get16(a + act::STATE), 1u) << gt_hex(a);
        EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu);
    }
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a6 + act::PARAMS)), "0609374C") << "the slot-6 kind's set-up";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(count(game::F_0606F474), 1u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame paused among them,
    // which in this stage only rests the point pair.
    log.clear();
    for (int n = 0; n < 16; ++n) {
        f.put8(k0::STORY_PAUSE, n == 7 ? 1 : 0);
        frame();
    }
    f.put8(k0::STORY_PAUSE, 0);
    EXPECT_EQ(gt_hex(f.get32(a3 + act::X)), "011E0000") << "15 sub-steps in 16 running frames";
    EXPECT_EQ(gt_hex(f.get32(a6 + act::X)), "011E0000");
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(count(k0::F_0600F0A8), 32u) << "both drawn every frame";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "boxes every frame, the paused one too";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad";
    EXPECT_EQ(count(st03vs::F_0609A8EC), 16u) << "the slot-6 kind's reactions every frame";
    EXPECT_EQ(count(game::F_0606CE6E), 16u) << "and its command recognisers";
    EXPECT_EQ(count(game::F_0606925C), 32u) << "with its own slots 8 and 9";
    EXPECT_EQ(count(st03vs::F_0609A7DC), 15u) << "its motion step every sub-step";
    EXPECT_EQ(count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal.
    f.put16(a6 + act::STATE, 2);
    log.clear();
    frame();
    EXPECT_EQ(f.get16(a6 + act::STATE), 3u);
    frame();
    EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_PANEL_TABLE + 4 * 9), 0u);
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * 1)), gt_hex(a3)) << "the other actor stays";
    ASSERT_EQ(count(k0::F_060093FA), 1u);
    for (const call_rec &r : log)
        if (r.addr == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(a6));
        }
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
