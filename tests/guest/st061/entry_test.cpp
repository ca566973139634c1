// The stage entry and the stage end to end: GAME.BIN's table, a synthetic ST061.BIN written at
// 0x06098000 and activated by its hash; the entry stores the hooks and jumps to GAME.BIN's system-task
// set-up; the frame hook runs under GAME.BIN's stage event task; two actors run on the actor hook from
// their set-up through running frames to their release.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/st061/st061.h"
#include "runtime/sh2.h"
#include "st061_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends 0x1000 x R5 past its start R4.
void entry_stubs(guest_fixture &f) {
    for (uint32_t a : {game::F_060609EE, game::F_06060B7A, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St061Entry, LoadsColoursMusicThenTheHooks) {
    guest_fixture f{&st061_module};
    entry_stubs(f);
    uint32_t hooks_at_tail[4] = {};
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        hooks_at_tail[3] = f.get16(game::DIM_LEVEL);
    });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994A8");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A2C60");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981AC");
    EXPECT_EQ(gt_hex(hooks_at_tail[3]), "0000FFA0");

    const auto loads = calls_to(f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 5u);
    const uint32_t ids[] = {36, 27, 28, 29, 15};
    uint32_t at = 0x00258000;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i].r[5], ids[i]);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at)) << "back to back from the incoming R4";
        at += 0x1000 * ids[i];
    }
    const auto bg = calls_to(f, game::F_06060B7A);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "060A1D2C");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "060A1D35");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "000001A0");
    EXPECT_EQ(gt_hex(bg[0].r[7]), "000000E0");
    EXPECT_EQ(gt_hex(f.get32(bg[0].r[15])), "25E13000") << "the stack arguments";
    EXPECT_EQ(gt_hex(f.get32(bg[0].r[15] + 4)), "25E2C000");

    // The colour numbers: kinds 36, 27, 28, 29, 15 at bases +0, +96, +112, +128, +144, R7 always 0.
    const auto nums = calls_to(f, game::F_060620D0);
    ASSERT_EQ(nums.size(), 5u);
    const uint32_t kinds[] = {36, 27, 28, 29, 15}, bases[] = {0, 96, 112, 128, 144};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(kinds[i]);
        EXPECT_EQ(nums[i].r[4], kinds[i]);
        EXPECT_EQ(nums[i].r[5], 0x220 + bases[i]);
        EXPECT_EQ(nums[i].r[6], i == 4 ? 0x220u + 160 : 0u);
        EXPECT_EQ(nums[i].r[7], 0u);
    }
    const auto colours = calls_to(f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 6u);
    const uint32_t from[] = {14, 35, 76, 69, 17, 18}, to[] = {0x620, 0x680, 0x690, 0x6A0, 0x6B0, 0x6C0},
                   n[] = {95, 15, 15, 15, 15, 15};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(colours[i].r[4]), gt_hex(0x06070000 + 0x100 * from[i] + (i == 4 ? 0xA0 : 0)));
        EXPECT_EQ(gt_hex(colours[i].r[5]), gt_hex(to[i]));
        EXPECT_EQ(colours[i].r[6], n[i]);
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 15u);
    EXPECT_EQ(music[0].r[5], 15u);
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A1D20");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A2D28");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A24B8");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
    EXPECT_EQ(gt_hex(tail[0].r[15]), gt_hex(f.c.r[15])) << "the frame dropped before the jump";
}

constexpr uint32_t TASK = 0x060C4000u;  // the stage event task's record

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the tables the code reads, as the stage's file holds them
// for the two kinds used here: kind 3 a GAME kind, kind 5 kind A of the stage.
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, uint16_t v) {
        image[a - st061::IMAGE] = (uint8_t)(v >> 8);
        image[a - st061::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st061::SETUP_CASES + 2 * 3, 186);
    put16i(st061::PRE_CASES + 2 * 3, 1026);
    put16i(st061::STEP_CASES + 2 * 3, 1316);
    put16i(st061::SETUP_CASES + 2 * 5, 206);
    put16i(st061::PRE_CASES + 2 * 5, 204);
    put16i(st061::STEP_CASES + 2 * 5, 216);
    const uint16_t states[] = {0x004A, 0x009E, 0x00C8, 0x012A, 0x01A8, 0x0238,
                               0x0320, 0x02D4, 0x034C, 0x039C, 0x03E4};
    for (uint32_t i = 0; i < 11; ++i) put16i(st061::EV2_STATES + 2 * i, states[i]);
    return image;
}

TEST(St061EndToEnd, EntryHooksThenActorsFromSetUpToRelease) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st061 = st061_module;
    const std::vector<uint8_t> image = synthetic_image(st061.size);
    st061.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st061, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st061));
    f.put_bytes(st061::IMAGE, image);
    sh2_overlay_loaded("ST061.BIN", st061::IMAGE, st061.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st061));

    // The stage entry, its loaders stubbed, GAME.BIN's task set-up recorded.
    st061_runtime(f);
    entry_stubs(f);
    f.stub(game::F_06061778);
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981AC");

    // GAME.BIN's stage event task: its first frame sets itself up and calls the frame hook, which runs
    // as built: progress 0, the camera short of X 1024, no event.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(TASK, TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put32(game::CAMERA + cam::X, 0x03000000);
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 0u);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 5 (kind A of the stage) in slot 9. The kernel's drawers,
    // GAME.BIN's frame loader, motion step, placement and boxes stand in: each sub-step loads a frame
    // that moves 2 pixels, the placement puts the actor on screen.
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
    f.stub(st061::F_0609A5F8, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609364C);
        f.put16(c.r[4] + act::SCALE, 0x180);
    });
    for (uint32_t a : {st061::F_0609A8C2, st061::F_0609A68E, st061::F_0609A606, st061::F_0609A654}) f.stub(a);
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
        f.put8(k0::STORY_PARTY + k.slot, k.slot == 1 ? 0 : 0x80);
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
            f.calls.clear();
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
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu);
    }
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x180u);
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
    EXPECT_EQ(f.get16(a5 + act::SCALE_Y), 0x180u);
    EXPECT_EQ(count(k0::F_0600F0A8), 34u) << "both drawn every frame, the held one too";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "no boxes in the held frame";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad, not in the held frame";
    EXPECT_EQ(count(st061::F_0609A8C2), 16u);
    EXPECT_EQ(count(st061::F_0609A654), 15u);
    EXPECT_EQ(count(game::F_0606943C), 15u);

    // State 2 from outside: one quiet frame, then the release.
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
