// The stage entry: its loads, five kinds' resources back to back, their colour banks, the music and the hooks
// before GAME.BIN's system tasks; then end to end on the stage rig as far as the stage's routines go.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"
#include "guest/common/records.h"
#include "stage/stage_rig.h"

namespace {

struct entry_run {
    guest_fixture f{&st211_module};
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
        for (uint32_t k = 0; k < 60; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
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
TEST(St211Entry, LoadsPalettesMusicThenTheHooks) {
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
        const uint32_t L1 = w.load + 0x1234, L2 = L1 + 0x1234, L3 = L2 + 0x1234, L4 = L3 + 0x1234;
        const want calls[] = {
            {game::F_060609EE, 0x0609F4C9, 0x0609F6FC, 0x0609F4FC, X},
            {game::F_06060A58, 0x0609F4B4, 0x0609F4BD, 0x25E68000, X},
            {game::F_06060EA2, 0x060F0000, 384, 300, 40},
            {game::F_06060DFE, w.load, 45, X, X},
            {game::F_06060DFE, L1, 30, X, X},
            {game::F_06060DFE, L2, 35, X, X},
            {game::F_06060DFE, L3, 44, X, X},
            {game::F_06060DFE, L4, 20, X, X},
            {game::F_06063B00, D + 0x100 * 54 + 160, B + 0x400, 15, X},
            {game::F_060620D0, 45, B, 0, 0},
            {game::F_06063B00, D + 0x100 * 26 + 32, B + 0x410, 15, X},
            {game::F_060620D0, 30, B + 0x10, 0, 0},
            {game::F_06063B00, D + 0x100 * 15 + 96, B + 0x420, 15, X},
            {game::F_06063B00, D + 0x100 * 16 + 96, B + 0x430, 15, X},
            {game::F_060620D0, 35, B + 0x20, B + 0x30, 0},
            {game::F_06063B00, D + 0x100 * 51 + 128, B + 0x440, 15, X},
            {game::F_060620D0, 44, B + 0x40, 0, 0},
            {game::F_06063B00, D + 0x100 * 19 + 128, B + 0x450, 15, X},
            {game::F_06063B00, D + 0x100 * 20 + 128, B + 0x460, 15, X},
            {game::F_060620D0, 20, B + 0x50, B + 0x60, 0},
            {k0::F_06008714, 8, 15, X, X},
            {game::F_06061778, 0x0609F328, 0x0609FC44, 0x0609F4F4, X},
        };
        // The guest's return points, in call order.
        const uint32_t rets[] = {0x06098020, 0x0609802C, 0x0609803A, 0x06098042, 0x06098048, 0x0609804E,
                                 0x06098054, 0x0609805A, 0x06098070, 0x0609807C, 0x0609808C, 0x06098096,
                                 0x060980A6, 0x060980B4, 0x060980C0, 0x060980D2, 0x060980DC, 0x060980EC,
                                 0x060980FA, 0x06098106, 0x0609810E};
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
            if (i < std::size(rets)) {
                EXPECT_EQ(gt_hex(got.pr), gt_hex(rets[i]));
            }
        }
        // The tail jump: the caller's R8 to R15 and PR back, the eight stack words gone.
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        // None stored at the music yet, all before the tasks; the dim level stays the dispatcher's.
        EXPECT_EQ(gt_hex(e.hooks_at_music[0] | e.hooks_at_music[1] | e.hooks_at_music[2]), "00000000");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[3]), "0000FFC0");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994B4");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609FB48");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981B8");
        EXPECT_EQ(gt_hex(tail.r[3]), "06061778") << "the jump register";
        EXPECT_TRUE(e.f.misses.empty());
    }
}

// On the stage rig: a synthetic ST211.BIN activated by its hash (zeros but for the kind tables of kind 3,
// a GAME kind, and kind 4, the first stage character, whose routines are stubbed); the entry stores the
// hooks and jumps to GAME.BIN's system-task set-up, the system task's first frame calls the stage's frame
// routine, and two actors run on the actor routine from their set-up to the removal of one.
TEST(St211EndToEnd, EntryHooksSystemTaskThenActorsFromSetUpToRemoval) {
    stage_rig r(st211_module);
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 276, 304, 328}}) {
        r.image16s(st211::SETUP_CASES + 2 * k.k, {k.setup});
        r.image16s(st211::PRE_CASES + 2 * k.k, {k.pre});
        r.image16s(st211::STEP_CASES + 2 * k.k, {k.step});
    }
    r.load();
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x060994B4, .subtasks = 0x0609FB48, .actor = 0x060981B8});
    r.expect_setup_jump(0x0609F328, 0x0609FC44, 0x0609F4F4);
    r.expect_hook_frame(st211::F_060994B4);

    guest_fixture &f = r.f;
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.actor_world({st211::F_0609AC00, st211::F_0609BAB8, st211::F_0609B450});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st211::F_0609AC00), 1u) << "the first stage character's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st211::F_0609BAB8), 16u) << "the character's reaction step every running frame";
    EXPECT_EQ(r.count(st211::F_0609B450), 16u) << "its command recognisers";
    // The character's control and motion steps run as built: GAME.BIN's motion step under both kinds.
    EXPECT_EQ(r.count(game::F_0606943C), 30u) << "the common motion of both kinds every sub-step";

    r.expect_removal(9, {1}, false);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
