// The stage entry: its loads, three kinds' resources back to back, their colour banks and colour
// numbers, the music and the hooks before GAME.BIN's system tasks; then on the stage rig.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"
#include "stage/stage_rig.h"

namespace {

struct entry_run {
    guest_fixture f{&st212_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t hooks_at_music[3] = {1, 1, 1};
    void hooks(uint32_t *to) {
        to[0] = f.get32(game::STAGE_FRAME_HOOK);
        to[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        to[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
    }
    entry_run(uint32_t load, uint32_t base) {
        // The callees spoil the argument registers: the entry must load every one afresh.
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks(hooks_at_music);
            c.r[4] = c.r[5] = 0xDEAD;
        });
        f.stub(game::F_06060DFE, [](sh2_ctx &c) {
            c.r[0] = c.r[4] + 0x1000 + c.r[5];
            c.r[4] = 0xDEAD;
        });
        f.stub(game::F_06061778, [this](sh2_ctx &) { hooks(hooks_at_tail); });
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

// The dispatcher's values and another load place and colour base: the banks and colour numbers follow
// the base, the loads chain from the entry's R4.
TEST(St212Entry, LoadsPalettesMusicThenTheHooks) {
    struct row {
        const char *name;
        uint32_t load, base;
    };
    const row rows[] = {{"the dispatcher's values", 0x00258000, 544}, {"elsewhere", 0x00200000, 0x300}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.load, w.base);
        struct want {
            uint32_t addr, r4, r5, r6, r7;
        };
        const uint32_t D = 0x06070000, B = w.base, X = 0xFFFFFFFF;
        const uint32_t L1 = w.load + 0x1000 + 52, L2 = L1 + 0x1000 + 10;
        // clang-format off
        const want calls[] = {
            {game::F_060609EE, 0x0609F651, 0x060A0550, 0x060A0350, X},
            {game::F_06060A58, 0x0609F63C, 0x0609F645, 0x25E68000, X},
            {game::F_06060EA2, 0x060F0000, 384, 300, 40},
            {game::F_06060DFE, w.load, 52, X, X},
            {game::F_06060DFE, L1, 10, X, X},
            {game::F_06060DFE, L2, 25, X, X},
            {game::F_06063B00, D + 0x100 * 70, B + 1024, 15, X},
            {game::F_06063B00, D + 0x100 * 71, B + 1040, 15, X},
            {game::F_060620D0, 52, B, B + 16, 0},
            {game::F_06063B00, D + 0x100 * 28, B + 1056, 15, X},
            {game::F_06063B00, D + 0x100 * 29, B + 1072, 15, X},
            {game::F_060620D0, 10, B + 32, B + 48, 0},
            {game::F_06063B00, D + 0x100 * 43, B + 1088, 15, X},
            {game::F_060620D0, 25, B + 64, 0, 0},
            {k0::F_06008714, 6, 15, X, X},
            {game::F_06061778, 0x0609F630, 0x060A0AA0, 0x060A032C, X},
        };
        // clang-format on
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
        for (size_t i = 0; i < std::size(calls); ++i) {
            const call_rec &got = e.f.calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(calls[i].addr));
            const uint32_t args[] = {calls[i].r4, calls[i].r5, calls[i].r6, calls[i].r7};
            for (int n = 0; n < 4; ++n)
                if (args[n] != X) {
                    EXPECT_EQ(gt_hex(got.r[4 + n]), gt_hex(args[n])) << "R" << 4 + n;
                }
            // Each call returns inside the entry, past the one before.
            if (i + 1 < std::size(calls)) {
                EXPECT_GT(got.pr, 0x06098000u);
                EXPECT_LT(got.pr, 0x0609815Cu);
                if (i > 0) {
                    EXPECT_GT(got.pr, e.f.calls[i - 1].pr);
                }
            }
        }
        // The tail jump: the caller's R8 to R15 and PR back, the saved load address dropped.
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        // None stored at the music yet, all three before the tasks.
        EXPECT_EQ(gt_hex(e.hooks_at_music[0] | e.hooks_at_music[1] | e.hooks_at_music[2]), "00000000");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099458");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A099C");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "0609815C");
        EXPECT_EQ(gt_hex(tail.r[3]), "06061778") << "the jump register";
        EXPECT_TRUE(e.f.misses.empty());
    }
}

// On the stage rig: a synthetic ST212.BIN activated by its hash; the entry stores the hooks and jumps
// to GAME.BIN's system-task set-up with the stage's lists.
TEST(St212EndToEnd, EntryHooksThenSystemTasks) {
    stage_rig r(st212_module);
    r.load();
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x06099458, .subtasks = 0x060A099C, .actor = 0x0609815C});
    r.expect_setup_jump(0x0609F630, 0x060A0AA0, 0x060A032C);
    EXPECT_TRUE(r.f.misses.empty()) << "nothing reached the interpreter";
}

// On the stage rig: GAME.BIN's system task runs the stage's frame routine (its first frame opens the
// scene and the script's first case spawns the three of kind 25); then a GAME character and a
// transforming one run on the actor routine from their set-up through running frames to the removal.
TEST(St212EndToEnd, FrameRoutineAndActorsFromSetUpToRemoval) {
    stage_rig r(st212_module);
    guest_fixture &f = r.f;
    // The kind tables of kind 3 (a GAME character) and kind 4 (the transforming kind, whose set-up,
    // reaction, command, check and motion routines lie in the overlay's other half, stubbed); the
    // script's first two cases and the walk-in's scene case, as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 216, 0x402, 0x524}, kind{4, 698, 0x3B2, 0x3D0}}) {
        r.image16(st212::SETUP_TABLE + 2 * k.k, (uint16_t)k.setup);
        r.image16(0x0609881Cu + 2 * k.k, (uint16_t)k.pre);
        r.image16(0x06098DA8u + 2 * k.k, (uint16_t)k.step);
    }
    r.image16s(st212::SCRIPT_TABLE, {88, 160});
    r.image16(st212::SCENE_TABLE + 2 * (6 - 2), 384);
    r.load();
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });

    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x06099458, .subtasks = 0x060A099C, .actor = 0x0609815C});
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });

    // The frame routine under GAME.BIN's system task: lightning at frame 0, the opening, case 88.
    constexpr uint32_t EFFECT = 0x060C5400u, SPAWNED = 0x060C5800u;
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606AB1C}) f.stub(a);
    f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        const uint32_t a = SPAWNED + 0x200 * (c.r[5] - 9);
        f.fill(a, a + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * c.r[5], a);
        c.r[0] = a;
    });
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.fill(EFFECT, EFFECT + 16, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_END, 0);
    f.put32(k0::STORY_FRAMES, 0);
    f.put32(st212::FLASHES, 0x1234);
    r.system_frame();
    EXPECT_EQ(f.get16(k0::COLOURS + 0x1F0), 0x1234u) << "group 0 flashes at frame 0";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the scripted scene holds the updates";
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u);
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "case 88 ran in the same frame";
    EXPECT_EQ(r.called(game::F_060620F6).size(), 3u);
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 9), 6u);
    // The next frame: the three spawned ones walk right.
    r.system_frame();
    EXPECT_EQ(f.get16(SPAWNED + act::HELD), 0x80u);
    EXPECT_EQ(gt_hex(f.get32(SPAWNED + 0x400 + act::VX)), "00018000");

    // The actors: a GAME character in slot 1 (its set-up and the common motion run natively) and the
    // transforming kind in slot 9.
    r.actor_world({st212::F_06099EFC, st212::F_0609BE50, st212::F_0609B5CC, st212::F_0609BD44,
                   st212::F_0609BDAA, game::F_0606D782});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "060934CC") << "GAME.BIN's set-up ran natively";
    EXPECT_EQ(r.count(st212::F_06099EFC), 1u) << "the transforming kind's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st212::F_0609BE50), 16u) << "the kind's reaction step every running frame";
    EXPECT_EQ(r.count(st212::F_0609B5CC), 16u);
    EXPECT_EQ(r.count(st212::F_0609BD44), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st212::F_0609BDAA), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME character's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
