// The stage end to end: GAME.BIN's table, a synthetic ST041.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's system-task
// set-up; GAME.BIN's system task calls the frame hook, which starts the stage-clear scene; two actors
// run on the actor hook from their set-up through their running frames (a frozen frame among them) to
// their release.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/game/module.h"
#include "guest/st041/st041.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;  // the system task's record

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the three kind tables, as the stage's file holds them for
// the two kinds used here: kind 3 a GAME kind, kind 5 the stage's row-4 kind.
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st041::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st041::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st041::SETUP_CASES + 2 * 3, 186);
    put16i(st041::PRE_CASES + 2 * 3, 1026);
    put16i(st041::STEP_CASES + 2 * 3, 1316);
    put16i(st041::SETUP_CASES + 2 * 5, 226);
    put16i(st041::PRE_CASES + 2 * 5, 236);
    put16i(st041::STEP_CASES + 2 * 5, 248);
    return image;
}

TEST(St041EndToEnd, EntryHooksThenActorsFromSetUpToRelease) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st041 = st041_module;
    const std::vector<uint8_t> image = synthetic_image(st041.size);
    st041.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st041, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st041));
    f.put_bytes(st041::IMAGE, image);
    sh2_overlay_loaded("ST041.BIN", st041::IMAGE, st041.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st041));

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st041_runtime(f);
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
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1 holds player 1
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "0609943C");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609C6AC");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098140");
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "0609BE54");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "0609C768");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "0609C014");

    // GAME.BIN's system task: its first frame sets itself up and calls the frame hook, which finds no
    // enemy left in phase 2 and starts the stage-clear scene on the task's record. The kernel's task
    // pool has no room here.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.stub_ret(game::F_0606352A, 0);
    f.stub_ret(game::F_060624B0, 1);
    f.stub(game::F_060621BC);
    f.stub(game::F_0606261A);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_WAVES, 2);
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the hook started the scene on the task's record";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    ASSERT_EQ(calls_to(f, game::F_060621BC).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(f, game::F_060621BC)[0].r[4]), gt_hex(TASK));

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the stage's own set-up and row-4 steps) in
    // slot 9. The kernel's drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in:
    // each sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    for (uint32_t a :
         {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782, game::F_0606943C,
          game::F_0606D044, game::F_0606CEA6, game::F_0606F0E8, game::F_0606F474})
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
    for (uint32_t a : {st041::F_06099F1A, st041::F_060999DE, st041::F_06099DF0, st041::F_06099EBC}) f.stub(a);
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
    f.put8(k0::STORY_EVENT, 0);  // no scene running: the player's actor on its pad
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
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609358C") << "the shared set-up body ran";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(count(game::F_0606F474), 1u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    log.clear();
    for (int n = 0; n < 16; ++n) {
        f.put8(k0::STORY_PAUSE, n == 7 ? 1 : 0);
        frame();
    }
    f.put8(k0::STORY_PAUSE, 0);
    frame();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::X)), "011E0000") << "15 sub-steps in 16 running frames";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::X)), "011E0000");
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(count(k0::F_0600F0A8), 34u) << "both drawn every frame, the frozen one too";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "no boxes in the frozen frame";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad, not in the frozen frame";
    EXPECT_EQ(count(st041::F_06099F1A), 16u);
    EXPECT_EQ(count(st041::F_06099EBC), 15u);
    EXPECT_EQ(count(game::F_0606943C), 15u);

    // Phase 2 from outside: one quiet frame, then the release.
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
