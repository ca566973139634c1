// The stage entry: its loads, the four kinds' resources back to back, the palettes and the kinds' colour
// numbers, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

struct entry_run {
    guest_fixture f{&st153_module};
    uint32_t hooks_at_tail[4] = {};
    uint32_t hooks_at_music[4] = {1, 1, 1, 1};
    void hooks(uint32_t *to) {
        to[0] = f.get32(game::STAGE_FRAME_HOOK);
        to[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        to[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        to[3] = f.get16(game::DIM_LEVEL);
    }
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks(hooks_at_music);
            c.r[4] = c.r[5] = 0xDEAD;
        });
        // Each file's size by its resource number, so that each load address shows where the last ended.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5] + 2; });
        f.stub(game::F_06061778, [this](sh2_ctx &) { hooks(hooks_at_tail); });
        for (uint32_t k = 0; k < 90; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0);
        f.put16(game::DIM_LEVEL, 0xFFC0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

// Colour bases 0 and 0x300: every palette block and colour number shifts by the same amount, kind 25
// has one palette and no second number; the loads chain from the entry's R4.
TEST(St153Entry, LoadsPalettesMusicThenTheHooks) {
    for (uint32_t base : {0u, 0x300u}) {
        SCOPED_TRACE(base);
        entry_run e(base);
        struct want {
            uint32_t addr, r4, r5, r6, r7;
        };
        const uint32_t L = 0x00258000, D = 0x06070000, B = base, X = 0xFFFFFFFF;
        const uint32_t L2 = L + 0x100 * 10 + 2, L3 = L2 + 0x100 * 11 + 2, L4 = L3 + 0x100 * 25 + 2;
        // clang-format off
        const want calls[] = {
            {game::F_060609EE, 0x0609F01D, 0x060A09B4, 0x060A07B4, X},
            {game::F_06060A58, 0x0609F008, 0x0609F011, 0x25E50000, X},
            {game::F_06060EA2, 0x060F0000, 320, 100, 8},
            {game::F_06060DFE, L, 10, X, X},
            {game::F_06060DFE, L2, 11, X, X},
            {game::F_06060DFE, L3, 25, X, X},
            {game::F_06060DFE, L4, 19, X, X},
            {game::F_06063B00, D + 0x100 * 28, B + 1024, 15, X},
            {game::F_06063B00, D + 0x100 * 29, B + 1040, 15, X},
            {game::F_060620D0, 10, B, B + 16, 0},
            {game::F_06063B00, D + 0x100 * 80, B + 1056, 15, X},
            {game::F_06063B00, D + 0x100 * 81, B + 1072, 15, X},
            {game::F_060620D0, 11, B + 32, B + 48, 0},
            {game::F_06063B00, D + 0x100 * 43, B + 1088, 15, X},
            {game::F_060620D0, 25, B + 64, 0, 0},
            {game::F_06063B00, D + 0x100 * 38, B + 1104, 15, X},
            {game::F_06063B00, D + 0x100 * 39, B + 1120, 15, X},
            {game::F_060620D0, 19, B + 80, B + 96, 0},
            {k0::F_06008714, 24, 15, X, X},
            {game::F_06061778, 0x0609EFFC, 0x060A0F04, 0x060A070C, X},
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
                EXPECT_LT(got.pr, st153::F_0609819C);
                last_pr = got.pr;
            }
        }
        // The tail jump: the caller's R8 to R15 and PR back, the stack word dropped.
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        // The four stores: none at the music, all before the system tasks.
        EXPECT_EQ(e.hooks_at_music[0], 0u);
        EXPECT_EQ(e.hooks_at_music[3], 0xFFC0u);
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099498");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A0EA4");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "0609819C");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[3]), "0000FFA0");
        EXPECT_TRUE(e.f.misses.empty());
    }
}

}  // namespace
