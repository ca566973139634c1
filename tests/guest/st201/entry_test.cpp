// The stage entry: its loads, the kind's resource and its two colour banks, the music and the hooks
// before GAME.BIN's system tasks; then end to end on the stage rig as far as the stage's routines go.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"
#include "stage/stage_rig.h"

namespace {

struct entry_run {
    guest_fixture f{&st201_module};
    uint32_t hooks_at_tail[4] = {};
    uint32_t hooks_at_music[4] = {1, 1, 1, 1};
    void hooks(uint32_t *to) {
        to[0] = f.get32(game::STAGE_FRAME_HOOK);
        to[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        to[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        to[3] = f.get16(game::DIM_LEVEL);
    }
    entry_run(uint32_t load, uint32_t base) {
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks(hooks_at_music);
            c.r[4] = c.r[5] = 0xDEAD;
        });
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1234; });
        f.stub(game::F_06061778, [this](sh2_ctx &) { hooks(hooks_at_tail); });
        for (uint32_t k = 0; k < 40; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0);
        f.put16(game::DIM_LEVEL, 0xFFC0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

// The dispatcher's values and another load place and colour base: the banks and colour numbers follow
// the base, the load the entry's R4; the third background part's place is passed as it stands.
TEST(St201Entry, LoadsPalettesMusicThenTheHooks) {
    struct row {
        const char *name;
        uint32_t load, base;
    };
    const row rows[] = {{"the dispatcher's values", 0x00258000, 0x220}, {"elsewhere", 0x00200000, 0x300}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.load, w.base);
        struct want {
            uint32_t addr, r4, r5, r6, r7;
        };
        const uint32_t D = 0x06070000, B = w.base, X = 0xFFFFFFFF;
        // clang-format off
        const want calls[] = {
            {game::F_060609EE, 0x0609B5F9, 0x0609C4FC, 0x0609C2FC, X},
            {game::F_06060A58, 0x0609B5E4, 0x0609B5ED, 0x25E68000, X},
            {game::F_06060EA2, 0x060F0000, 384, 200, 8},
            {game::F_06060DFE, w.load, 10, X, X},
            {game::F_06063B00, D + 0x100 * 28, B + 0x400, 15, X},
            {game::F_06063B00, D + 0x100 * 29, B + 0x410, 15, X},
            {game::F_060620D0, 10, B, B + 0x10, 0},
            {k0::F_06008714, 12, 15, X, X},
            {game::F_06061778, 0x0609B5D8, 0x0609C9E4, 0x0609C2C4, X},
        };
        // clang-format on
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
        uint32_t last_pr = 0x06098000;
        for (size_t i = 0; i < std::size(calls); ++i) {
            const call_rec &got = e.f.calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(calls[i].addr));
            const uint32_t args[] = {calls[i].r4, calls[i].r5, calls[i].r6, calls[i].r7};
            for (int n = 0; n < 4; ++n)
                if (args[n] != X) {
                    EXPECT_EQ(gt_hex(got.r[4 + n]), gt_hex(args[n])) << "R" << 4 + n;
                }
            if (i + 1 < std::size(calls)) {
                EXPECT_GT(got.pr, last_pr) << "return points inside the entry, in address order";
                EXPECT_LT(got.pr, st201::F_06098104);
                last_pr = got.pr;
            }
        }
        // The tail jump: the caller's R8 to R15 and PR back, the three stack words gone.
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        // None stored at the music yet (the dim level still the dispatcher's), all before the tasks.
        EXPECT_EQ(gt_hex(e.hooks_at_music[0] | e.hooks_at_music[1] | e.hooks_at_music[2]), "00000000");
        EXPECT_EQ(gt_hex(e.hooks_at_music[3]), "0000FFC0");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099400");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609C920");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098104");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[3]), "0000FFA0");
        EXPECT_TRUE(e.f.misses.empty());
    }
}

// On the stage rig: a synthetic ST201.BIN (zeros but for the kind tables of the two kinds used here: kind
// 3 a GAME kind with the common step, kind 5 the stage's setter with GAME.BIN's 172/184 cases) activated
// by its hash; the entry stores the hooks and jumps to GAME.BIN's system-task set-up; the system task's
// first frame calls the stage's frame routine; two actors run on the actor hook from their set-up
// through running frames (a frozen frame among them) to their removal.
TEST(St201EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    stage_rig r(st201_module);
    guest_fixture &f = r.f;
    r.image16s(st201::SETUP_CASES + 2 * 3, {186});
    r.image16s(st201::PRE_CASES + 2 * 3, {1026});
    r.image16s(st201::STEP_CASES + 2 * 3, {1316});
    r.image16s(st201::SETUP_CASES + 2 * 5, {296});
    r.image16s(st201::PRE_CASES + 2 * 5, {172});
    r.image16s(st201::STEP_CASES + 2 * 5, {184});
    r.load();

    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099400, .subtasks = 0x0609C920, .actor = 0x06098104});
    r.expect_setup_jump(0x0609B5D8, 0x0609C9E4, 0x0609C2C4);
    r.expect_hook_frame(st201::F_06099400);

    r.actor_world({game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609370C") << "the stage's setter too";

    // Sixteen running frames at rate 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(game::F_06080808), 16u) << "the reaction step every running frame";
    EXPECT_EQ(r.count(game::F_060801E8), 16u);
    EXPECT_EQ(r.count(game::F_06080720), 15u) << "the check and motion steps every sub-step";
    EXPECT_EQ(r.count(game::F_0608077A), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
