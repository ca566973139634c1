// The stage end to end: GAME.BIN's table, a synthetic ST091.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's system-task
// set-up; GAME.BIN's system task calls the stage hook; two actors run on the actor routine from their
// set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/st091/st091.h"
#include "runtime/sh2.h"
#include "act_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;  // the system task's record

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the tables the code reads, as the stage's file holds them:
// the kind tables of kind 3 (a GAME kind) and kind 4 (the rider kind, whose routines lie in other parts of
// this overlay, stubbed).
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st091::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st091::IMAGE + 1] = (uint8_t)v;
    };
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 376, 584, 608}}) {
        put16i(st091::SETUP_CASES + 2 * k.k, k.setup);
        put16i(st091::PRE_CASES + 2 * k.k, k.pre);
        put16i(st091::STEP_CASES + 2 * k.k, k.step);
    }
    return image;
}

TEST(St091EndToEnd, EntryHooksOpeningThenActorsFromSetUpToRemoval) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st091 = st091_module;
    ASSERT_EQ(st091.size, 45252u) << "the file's size from the descriptor";
    const std::vector<uint8_t> image = synthetic_image(st091.size);
    st091.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st091, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st091));
    f.put_bytes(st091::IMAGE, image);
    sh2_overlay_loaded("ST091.BIN", st091::IMAGE, st091.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st091));

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded.
    st091_runtime(f);
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981D8");
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994D4");
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A2AC0");
    EXPECT_EQ(calls_to(f, game::F_06061778).size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the stage hook (its routine lies
    // in another part of this overlay, stubbed here) with its record.
    f.stub(st091::F_060994D4);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.calls.clear();
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    const auto hooked = calls_to(f, st091::F_060994D4);
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(gt_hex(hooked[0].r[4]), gt_hex(TASK));

    // Two actors as GAME.BIN's spawn leaves them, run on the actor routine: kind 3 (a GAME kind's
    // set-up, the common motion) in slot 1, kind 4 (the stage's kind, its routines stubbed) in slot 9.
    // The kernel's drawers, GAME.BIN's frame loader, placement and boxes stand in: each sub-step loads a
    // frame that moves 2 pixels, the placement puts the actor on screen.
    f.put8(k0::STORY_EVENT, 0);
    for (uint32_t a :
         {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782, game::F_0606943C,
          game::F_0606D044, game::F_0606CEA6, game::F_0606F0E8, game::F_0606F474, game::F_0606D66E,
          game::F_0606CF74, st091::F_0609CB78, st091::F_0609D36C, st091::F_0609D29E, st091::F_0609D310})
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
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    struct cast {
        uint32_t slot, kind;
    };
    const cast actors[] = {{1, 3}, {9, 4}};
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
        f.put32(a + act::PARAMS, 0x060C7300);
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
    frame();
    const uint32_t a3 = actor_at(1), a4 = actor_at(9);
    for (uint32_t a : {a3, a4}) {
        EXPECT_EQ(f.get16(a + act::STATE), 1u) << gt_hex(a);
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu);
    }
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(count(st091::F_0609CB78), 1u) << "the stage kind's set-up";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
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
    EXPECT_EQ(gt_hex(f.get32(a4 + act::X)), "011E0000");
    EXPECT_EQ(count(k0::F_0600F0A8), 34u) << "both drawn every frame, the frozen one too";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "no boxes in the frozen frame";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad, not in the frozen frame";
    EXPECT_EQ(count(st091::F_0609D36C), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(count(st091::F_0609D29E), 15u) << "its check routine every sub-step";
    EXPECT_EQ(count(st091::F_0609D310), 15u) << "its motion routine every sub-step";
    EXPECT_EQ(count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal.
    f.put16(a4 + act::STATE, 2);
    log.clear();
    frame();
    EXPECT_EQ(f.get16(a4 + act::STATE), 3u);
    frame();
    EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), 0u);
    EXPECT_EQ(f.get32(k0::STORY_PANEL_TABLE + 4 * 9), 0u) << "the panel entry too";
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * 1)), gt_hex(a3)) << "the other actor stays";
    ASSERT_EQ(count(k0::F_060093FA), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
