// The stage entry: its loads, the four kinds' resources back to back, the palettes and the kinds' colour
// numbers, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/st161/st161.h"
#include "runtime_stubs.h"

namespace {

struct entry_run {
    guest_fixture f{&st161_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t hooks_at_music[3] = {1, 1, 1};
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        st161_runtime(f);
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks_at_music[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_music[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_music[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            c.r[4] = c.r[5] = 0xDEAD;
        });
        // Each file's size by its kind, so that every load address shows where the one before ended.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5] + 2; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

// Colour bases 0 and 0x220: every palette block and colour number shifts by the same amount (at 0 the
// kinds' colours fill 0x400 to 0x48F); the loads chain from the entry's R4 in the order 15, 35, 45, 30.
TEST(St161Entry, LoadsPalettesMusicThenTheHooks) {
    for (uint32_t base : {0u, 0x220u}) {
        SCOPED_TRACE(base);
        entry_run e(base);
        struct want {
            uint32_t addr, r4, r5, r6, r7;
        };
        const uint32_t L = 0x00258000, D = 0x06070000, B = base;
        const uint32_t L35 = L + 0x100 * 15 + 2, L45 = L35 + 0x100 * 35 + 2, L30 = L45 + 0x100 * 45 + 2;
        const uint32_t X = 0xFFFFFFFF;  // not looked at
        // clang-format off
        const want calls[] = {
            {game::F_060609EE, 0x0609DC51, 0x0609DE84, 0x0609DC84, X},
            {game::F_06060A58, 0x0609DC3C, 0x0609DC45, 0x25E48000, X},
            {game::F_06060EA2, 0x060F0000, 0x160, 0x12C, 0x30},
            {game::F_06060DFE, L, 15, X, X},
            {game::F_06060DFE, L35, 35, X, X},
            {game::F_06060DFE, L45, 45, X, X},
            {game::F_06060DFE, L30, 30, X, X},
            {game::F_06063B00, D + 0x100 * 17, B + 0x400, 15, X},
            {game::F_06063B00, D + 0x100 * 18, B + 0x410, 15, X},
            {game::F_060620D0, 15, B, B + 0x10, 0},
            {game::F_06063B00, D + 0x100 * 15 + 0x60, B + 0x420, 31, X},
            {game::F_06063B00, D + 0x100 * 16 + 0x60, B + 0x440, 31, X},
            {game::F_060620D0, 35, B + 0x20, B + 0x40, 0},
            {game::F_06063B00, D + 0x100 * 54 + 0x80, B + 0x460, 15, X},
            {game::F_06063B00, D + 0x100 * 54 + 0x20, B + 0x470, 15, X},
            {game::F_060620D0, 45, B + 0x60, 0, 0},
            {game::F_06063B00, D + 0x100 * 26, B + 0x480, 15, X},
            {game::F_060620D0, 30, B + 0x80, 0, 0},
            {k0::F_06008714, 10, 15, X, X},
            {game::F_06061778, 0x0609D960, 0x0609E44C, 0x0609DC7C, X},
        };
        // clang-format on
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
        uint32_t last_pr = 0x06098000;
        for (size_t i = 0; i < std::size(calls); ++i) {
            const call_rec &got = e.f.calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(calls[i].addr));
            EXPECT_EQ(gt_hex(got.r[4]), gt_hex(calls[i].r4));
            if (calls[i].r5 != X) {
                EXPECT_EQ(gt_hex(got.r[5]), gt_hex(calls[i].r5));
            }
            if (calls[i].r6 != X) {
                EXPECT_EQ(gt_hex(got.r[6]), gt_hex(calls[i].r6));
            }
            if (calls[i].r7 != X) {
                EXPECT_EQ(gt_hex(got.r[7]), gt_hex(calls[i].r7));
            }
            if (i + 1 < std::size(calls)) {
                EXPECT_GT(got.pr, last_pr) << "return points inside the entry, in address order";
                EXPECT_LT(got.pr, st161::F_06098198);
                last_pr = got.pr;
            } else {
                EXPECT_EQ(gt_hex(got.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
        }
        // The tail jump: the caller's R8 to R15 back, the stack word dropped.
        const call_rec &tail = e.f.calls.back();
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        // The hooks: none at the music, all three before the system tasks.
        for (uint32_t h : e.hooks_at_music) EXPECT_EQ(h, 0u);
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099494");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609E390");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098198");
        EXPECT_TRUE(e.f.misses.empty());
    }
}

}  // namespace
