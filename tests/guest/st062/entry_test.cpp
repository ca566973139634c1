// The stage entry and the stage end to end: GAME.BIN's table, a synthetic ST062.BIN written at
// 0x06098000 and activated by its hash; the entry stores the hooks and jumps to GAME.BIN's system-task
// set-up; the frame hook runs under GAME.BIN's stage event task and opens the first scene, whose wave
// then runs on the actor hook from its set-up through running frames to a release.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/st062/st062.h"
#include "runtime/sh2.h"
#include "st062_rig.h"

namespace {

// The loaders stubbed: each resource R5 (R6 for the two-variant loader) ends 0x1000 x its number past
// its start R4; directory entry k's colours at 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f) {
    for (uint32_t a : {game::F_060609EE, game::F_06060B1C, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[6]; });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St062Entry, LoadsColoursMusicThenTheHooks) {
    struct row {
        const char *name;
        uint8_t p1, p2;  // player slot bytes 1 and 2
        bool kind1;
    };
    const row rows[] = {
        {"no players: kind 1 first", 0x80, 0x80, true},
        {"players 0 and 2", 0, 2, true},
        {"slot 1 holds 1", 1, 0x80, false},
        {"slot 2 holds 1", 0x80, 1, false},
        {"0xFF reads -1", 0xFF, 0xFF, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st062_module};
        entry_stubs(f);
        f.put8(k0::STORY_PARTY + 1, w.p1);
        f.put8(k0::STORY_PARTY + 2, w.p2);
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
        EXPECT_EQ(gt_hex(hooks_at_tail[0]), "06099488");
        EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609DB4C");
        EXPECT_EQ(gt_hex(hooks_at_tail[2]), "0609818C");
        EXPECT_EQ(gt_hex(hooks_at_tail[3]), "0000FFA0");

        const auto sprites = calls_to(f, game::F_060609EE).at(0);
        EXPECT_EQ(gt_hex(sprites.r[4]), "0609C4BD");
        EXPECT_EQ(gt_hex(sprites.r[5]), "0609D590");
        EXPECT_EQ(gt_hex(sprites.r[6]), "0609D390");
        const auto palettes = calls_to(f, game::F_06060B1C).at(0);
        EXPECT_EQ(gt_hex(palettes.r[4]), "0609C4A8");
        EXPECT_EQ(gt_hex(palettes.r[5]), "0609C4B1");
        EXPECT_EQ(gt_hex(palettes.r[6]), "25E00000");
        const auto screen = calls_to(f, game::F_06060E5C).at(0);
        EXPECT_EQ(gt_hex(screen.r[4]), "060F0000");
        EXPECT_EQ(screen.r[5], 0x160u);
        EXPECT_EQ(screen.r[6], 0x80u);
        EXPECT_EQ(screen.r[7], 0u);

        const auto variant = calls_to(f, game::F_06060DA8);
        ASSERT_EQ(variant.size(), w.kind1 ? 1u : 0u);
        uint32_t at = 0x00258000;
        if (w.kind1) {
            EXPECT_EQ(gt_hex(variant[0].r[4]), "00258000");
            EXPECT_EQ(variant[0].r[5], 0u);
            EXPECT_EQ(variant[0].r[6], 1u);
            at += 0x1000;
        }
        const auto loads = calls_to(f, game::F_06060DFE);
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(loads[0].r[5], 14u);
        EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(at));
        EXPECT_EQ(loads[1].r[5], 15u);
        EXPECT_EQ(gt_hex(loads[1].r[4]), gt_hex(at + 0x1000 * 14)) << "back to back";

        // Colours: kind 1's two rows (when loaded), then kinds 14 and 15 at the base 0x220 and 0x240.
        struct colour {
            uint32_t entry, offset, to;
        };
        std::vector<colour> want;
        if (w.kind1) want = {{2, 0, 0x560}, {3, 0, 0x570}};
        for (const colour &k :
             {colour{62, 0, 0x620}, colour{63, 0, 0x630}, colour{17, 0xA0, 0x640}, colour{18, 0, 0x650}})
            want.push_back(k);
        const auto colours = calls_to(f, game::F_06063B00);
        ASSERT_EQ(colours.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(colours[i].r[4]), gt_hex(0x06070000 + 0x100 * want[i].entry + want[i].offset));
            EXPECT_EQ(gt_hex(colours[i].r[5]), gt_hex(want[i].to));
            EXPECT_EQ(colours[i].r[6], 15u);
        }
        struct nums {
            uint32_t kind, a, b;
        };
        std::vector<nums> want_nums;
        if (w.kind1) want_nums.push_back({1, 0x160, 0x170});
        want_nums.push_back({14, 0x220, 0x230});
        want_nums.push_back({15, 0x240, 0x250});
        const auto set = calls_to(f, game::F_060620D0);
        ASSERT_EQ(set.size(), want_nums.size());
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(set[i].r[4], want_nums[i].kind);
            EXPECT_EQ(set[i].r[5], want_nums[i].a);
            EXPECT_EQ(set[i].r[6], want_nums[i].b);
            EXPECT_EQ(set[i].r[7], 0u);
        }
        const auto music = calls_to(f, k0::F_06008714);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 11u);
        EXPECT_EQ(music[0].r[5], 15u);
        const auto tail = calls_to(f, game::F_06061778);
        ASSERT_EQ(tail.size(), 1u);
        EXPECT_EQ(gt_hex(tail[0].r[4]), "0609C3F4");
        EXPECT_EQ(gt_hex(tail[0].r[5]), "0609DC14");
        EXPECT_EQ(gt_hex(tail[0].r[6]), "0609D33C");
        EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
        EXPECT_EQ(gt_hex(tail[0].r[15]), gt_hex(f.c.r[15])) << "the frame dropped before the jump";
    }
}

constexpr uint32_t TASK = 0x060C4000u;  // the stage event task's record

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the tables the code reads, as the stage's file holds them
// for the two kinds used here: kind 14 a GAME kind, kind 15 a kind of the stage; and the command table.
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, uint16_t v) {
        image[a - st062::IMAGE] = (uint8_t)(v >> 8);
        image[a - st062::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st062::SETUP_CASES + 2 * 14, 186);
    put16i(st062::PRE_CASES + 2 * 14, 1026);
    put16i(st062::STEP_CASES + 2 * 14, 1316);
    put16i(st062::SETUP_CASES + 2 * 15, 226);
    put16i(st062::PRE_CASES + 2 * 15, 834);
    put16i(st062::STEP_CASES + 2 * 15, 864);
    const uint16_t commands[] = {30, 62, 80, 170, 236, 326, 370, 518, 606, 730, 886, 1466};
    for (uint32_t i = 0; i < 12; ++i) put16i(st062::COMMANDS + 2 * i, commands[i]);
    return image;
}

TEST(St062EndToEnd, EntryHooksSceneOneThenItsWaveFromSetUpToRelease) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st062 = st062_module;
    const std::vector<uint8_t> image = synthetic_image(st062.size);
    st062.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st062, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st062));
    f.put_bytes(st062::IMAGE, image);
    sh2_overlay_loaded("ST062.BIN", st062::IMAGE, st062.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st062));

    // The stage entry, its loaders stubbed, GAME.BIN's task set-up recorded.
    st062_runtime(f);
    entry_stubs(f);
    f.stub(game::F_06061778);
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "0609818C");
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "06099488");

    // The spawn stands in for GAME.BIN's: the actor of kind R4 in slot R5 at R6, R7, on the actor hook.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        const uint32_t a = actor_at(c.r[5]);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put32(a + act::HANDLER, f.get32(game::STAGE_ACTOR_ROUTINE));
        f.put8(a + act::SLOT, c.r[5]);
        f.put8(a + act::KIND, c.r[4]);
        f.put8(a + act::PAD, 0xFF);
        f.put8(a + act::LEVEL, f.get8(game::SPAWN + 6));
        f.put32(a + act::X, c.r[6]);
        f.put32(a + act::DEPTH, c.r[7]);
        f.put32(k0::STORY_ACTORS + 4 * c.r[5], a);
        f.put8(k0::STORY_PARTY + c.r[5], 0x80);
        c.r[0] = a;
    });
    f.stub(game::F_06061B94);

    // GAME.BIN's stage event task: its first frame sets itself up and calls the frame hook, which opens
    // scene 1 and spawns its wave in the same call.
    f.fill(TASK, TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.c.r[4] = TASK;
    f.run(game::F_06062238);
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(f.get8(TASK + 11), 1u);
    EXPECT_EQ(gt_hex(f.get32(TASK + 68)), "02000000") << "the window at X 512";
    EXPECT_EQ(calls_to(f, game::F_060620F6).size(), 4u);
    for (uint32_t s : {7u, 8u, 9u, 10u}) EXPECT_EQ(f.get8(TASK + 12 + s), 5u);

    // The wave's actors run on the actor hook. The kernel's drawers, GAME.BIN's frame loader, motion
    // step, placement and boxes stand in: each sub-step loads a frame that moves 2 pixels, the
    // placement puts the actor on screen; kind 15's routines of the stage are recorded.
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
    f.stub(st062::F_0609B22C, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609358C);
        f.put16(c.r[4] + act::SCALE, 0x100);
    });
    for (uint32_t a : {st062::F_0609ACBC, st062::F_0609A920, st062::F_0609AC18, st062::F_0609AC76}) f.stub(a);
    std::vector<call_rec> log;  // the calls of the frames since the last clear
    auto frame = [&] {
        f.c.r[4] = TASK;
        f.run(game::F_06062238);
        log.insert(log.end(), f.calls.begin(), f.calls.end());
        for (uint32_t s = 7; s <= 10; ++s) {
            const uint32_t a = actor_at(s);
            if (f.get32(k0::STORY_ACTORS + 4 * s) != a) continue;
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
    f.calls.clear();
    frame();
    const uint32_t a7 = actor_at(7), a8 = actor_at(8);
    for (uint32_t s = 7; s <= 10; ++s) {
        EXPECT_EQ(f.get16(actor_at(s) + act::STATE), 1u) << s;
        EXPECT_EQ(f.get16(actor_at(s) + act::HELD), 0x40u) << "command 5 holds left";
        EXPECT_EQ(f.get8(actor_at(s) + act::ACTION), 22u);
    }
    EXPECT_EQ(gt_hex(f.get32(a7 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(count(game::F_0606F474), 4u);
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";
    EXPECT_EQ(gt_hex(f.get32(TASK + 56)), "04C00000") << "the centre follows slot 7";

    // Sixteen running frames of the scene: one sub-step a frame, 2 pixels each.
    log.clear();
    for (int n = 0; n < 16; ++n) frame();
    EXPECT_EQ(gt_hex(f.get32(a7 + act::X)), "04E00000") << "facing left: the frame's steps mirrored";
    EXPECT_EQ(count(k0::F_0600F0A8), 64u) << "all four drawn every frame";
    EXPECT_EQ(count(game::F_0606CEA6), 0u) << "no pads during the scene";
    EXPECT_EQ(count(st062::F_0609ACBC), 48u);
    EXPECT_EQ(count(st062::F_0609AC76), 48u);
    EXPECT_EQ(count(game::F_0606943C), 16u);
    EXPECT_EQ(f.get8(TASK + 11), 1u) << "slot 7 still right of X 768";

    // State 2 from outside: one quiet frame, then the release.
    f.put16(a8 + act::STATE, 2);
    log.clear();
    frame();
    EXPECT_EQ(f.get16(a8 + act::STATE), 3u);
    frame();
    EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * 8), 0u);
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * 7)), gt_hex(a7)) << "the other actors stay";
    ASSERT_EQ(count(k0::F_060093FA), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
