// The stage entry: its loads, the three kinds' resources back to back, the palettes and the kinds'
// colour numbers, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

struct entry_run {
    guest_fixture f{&st131_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t hooks_at_music[3] = {1, 1, 1};
    uint16_t dim_at_music = 1;
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        st131_runtime(f);
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks_at_music[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_music[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_music[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            dim_at_music = f.get16(game::DIM_LEVEL);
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
        f.put16(game::DIM_LEVEL, 0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

// Colour bases 0x220 (what GAME.BIN passes) and 0x300: every palette block and colour number shifts by
// the same amount; the loads chain from the entry's R4.
TEST(St131Entry, LoadsPalettesMusicThenTheHooks) {
    for (uint32_t base : {0x220u, 0x300u}) {
        SCOPED_TRACE(base);
        entry_run e(base);
        struct want {
            uint32_t addr, r4, r5, r6, r7, ret;
        };
        const uint32_t L = 0x00258000, D = 0x06070000, B = base;
        const uint32_t L49 = L + 0x100 * 10 + 2, L26 = L49 + 0x100 * 49 + 2;
        const uint32_t X = 0xFFFFFFFF;  // not looked at
        // clang-format off
        const want calls[] = {
            {game::F_060609EE, 0x0609F28D, 0x060A0450, 0x060A0250, X, 0x06098016},
            {game::F_06060A58, 0x0609F278, 0x0609F281, 0x25E68000, X, 0x06098022},
            {game::F_06060EA2, 0x060F0000, 384, 200, 8, 0x06098030},
            {game::F_06060DFE, L, 10, X, X, 0x0609803E},
            {game::F_06060DFE, L49, 49, X, X, 0x06098046},
            {game::F_06060DFE, L26, 26, X, X, 0x0609804E},
            {game::F_06063B00, D + 0x100 * 28, B + 0x400, 15, X, 0x0609805C},
            {game::F_06063B00, D + 0x100 * 29, B + 0x410, 15, X, 0x06098068},
            {game::F_060620D0, 10, B, B + 0x10, 0, 0x06098074},
            {game::F_06063B00, D + 0x100 * 65 + 0x60, B + 0x420, 15, X, 0x06098082},
            {game::F_06063B00, D + 0x100 * 66 + 0x60, B + 0x430, 15, X, 0x06098090},
            {game::F_060620D0, 49, B + 0x20, B + 0x30, 0, 0x0609809C},
            {game::F_06063B00, D + 0x100 * 52 + 0xA0, B + 0x440, 15, X, 0x060980AA},
            {game::F_06063B00, D + 0x100 * 53 + 0xA0, B + 0x450, 15, X, 0x060980B8},
            {game::F_060620D0, 26, B + 0x40, B + 0x50, 0, 0x060980C4},
            {k0::F_06008714, 12, 15, X, X, 0x060980CE},
            {game::F_06061778, 0x0609F1D0, 0x060A0938, 0x060A0208, X, SH2_SENTINEL_PR},
        };
        // clang-format on
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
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
            EXPECT_EQ(gt_hex(got.pr), gt_hex(calls[i].ret));
        }
        // The tail jump: the caller's R9 to R14 back, the stack word dropped.
        const call_rec &tail = e.f.calls.back();
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        EXPECT_EQ(e.f.get16(game::CAMERA + 418), 300u);
        EXPECT_EQ(e.f.get16(game::DIM_LEVEL), 0xFFA0u);
        // The hooks: none at the music, all three before the system tasks.
        for (uint32_t h : e.hooks_at_music) EXPECT_EQ(h, 0u);
        EXPECT_EQ(e.dim_at_music, 0u);
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099494");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A0874");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098198");
        EXPECT_TRUE(e.f.misses.empty());
    }
}

}  // namespace
