// The stage entry: its loads, the six kinds' resources back to back, their palettes and colour bases,
// the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the stage entry once, in the constructor, with the loaders stubbed, and keeps what the
// tests compare. The entry loads six kinds' files back to back, sends two palettes and a set of
// colour values for each, starts the music, stores the three hooks and jumps to GAME.BIN's task
// set-up. The loader stub returns the end address of the file it was given, and the entry puts the
// next file there. The hooks and the dim level are copied inside the stub of the final jump,
// because that shows they were stored before it.
struct entry_run {
    guest_fixture f{&st052_module};
    uint32_t hooks_at_tail[3] = {};
    uint16_t dim_at_tail = 0;
    explicit entry_run(uint32_t base = 544, uint32_t load = 0x00258000) {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // Each kind's file is 0x1000 x (kind + 1) bytes long.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * (c.r[5] + 1); });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            dim_at_tail = f.get16(game::DIM_LEVEL);
        });
        // A directory record is 16 bytes with its address at 12. The addresses step by 0x100, so
        // R4 of a palette call tells which record was read: 0x06073E00 is record 62.
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        // The stubs and the directory must be in place by now, since the run below goes through
        // the whole entry.
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St052Entry, LoadsKindsPalettesMusicThenTheHooks) {
    entry_run e;
    struct want {
        uint32_t addr, r4, r5, r6, pr;
    };
    const uint32_t L = 0x00258000, D = 0x06070000;
    // The load addresses follow from the stub's sizes: kind 14 takes 0x1000 x 15 = 0xF000 bytes,
    // so kind 19 starts at 0x00267000, and its 0x14000 bytes put kind 49 at 0x0027B000. Colour
    // base 544 (0x220) plus 1024 gives the first palette's 0x620.
    const want calls[] = {
        {game::F_060609EE, 0x060A4251, 0x060A5784, 0x060A5584, 0x06098022},
        {game::F_06060A58, 0x060A423C, 0x060A4245, 0x25E51000, 0x0609802E},
        {game::F_06060EA2, 0x060F0000, 316, 450, 0x0609803A},
        {game::F_06060DFE, L, 14, 0, 0x06098042},
        {game::F_06060DFE, L + 0xF000, 19, 0, 0x06098048},
        {game::F_06060DFE, L + 0xF000 + 0x14000, 49, 0, 0x0609804E},
        {game::F_06060DFE, L + 0xF000 + 0x14000 + 0x32000, 15, 0, 0x06098054},
        {game::F_06060DFE, L + 0xF000 + 0x14000 + 0x32000 + 0x10000, 26, 0, 0x0609805A},
        {game::F_06060DFE, L + 0xF000 + 0x14000 + 0x32000 + 0x10000 + 0x1B000, 23, 0, 0x06098060},
        {game::F_06063B00, D + 0x100 * 62, 0x620, 15, 0x06098072},
        {game::F_06063B00, D + 0x100 * 63, 0x630, 15, 0x06098080},
        {game::F_060620D0, 14, 544, 560, 0x0609808E},
        {game::F_06063B00, D + 0x100 * 38, 0x640, 15, 0x0609809C},
        {game::F_06063B00, D + 0x100 * 39, 0x650, 15, 0x060980A8},
        {game::F_060620D0, 19, 576, 592, 0x060980B4},
        {game::F_06063B00, D + 0x100 * 65 + 160, 0x660, 15, 0x060980C8},
        {game::F_06063B00, D + 0x100 * 66 + 160, 0x670, 15, 0x060980D6},
        {game::F_060620D0, 49, 608, 624, 0x060980E2},
        {game::F_06063B00, D + 0x100 * 17 + 160, 0x680, 15, 0x060980F2},
        {game::F_06063B00, D + 0x100 * 18 + 160, 0x690, 15, 0x06098100},
        {game::F_060620D0, 15, 640, 656, 0x0609810C},
        {game::F_06063B00, D + 0x100 * 52, 0x6A0, 15, 0x0609811A},
        {game::F_06063B00, D + 0x100 * 53, 0x6B0, 15, 0x06098126},
        {game::F_060620D0, 26, 672, 688, 0x06098132},
        {game::F_06063B00, D + 0x100 * 32 + 64, 0x6C0, 15, 0x06098142},
        {game::F_06063B00, D + 0x100 * 33 + 64, 0x6D0, 15, 0x06098150},
        {game::F_060620D0, 23, 704, 720, 0x0609815C},
        {k0::F_06008714, 24, 15, 0, 0x06098164},
        {game::F_06061778, 0x060A4230, 0x060A5DBC, 0x060A5504, SH2_SENTINEL_PR},
    };
    // A wrong count must stop the test here, since the loop indexes both lists with the same
    // number.
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(gt_hex(w.pr));
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        // A 0 in the r6 column means that R6 is not compared, not that 0 is expected.
        if (w.r6) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        if (w.addr == game::F_060620D0) {
            EXPECT_EQ(got.r[7], 0u) << "the kind's third colour value";
        }
        EXPECT_EQ(gt_hex(got.pr), gt_hex(w.pr));
    }
    EXPECT_EQ(e.f.calls[2].r[7], 64u) << "the screen set-up's fourth argument";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099524");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A5CF0");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098228");
    EXPECT_EQ(e.dim_at_tail, 0xFFA0u);
    const call_rec &tail = e.f.calls.back();
    // The set-up returns straight to the entry's caller, so R8 to R15 must already hold their
    // values from entry at the jump, the stack pointer R15 included.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
}

// Other bases and load addresses show that the numbers are computed from R5 and R4 and are not
// constants that happen to fit base 544.
TEST(St052Entry, ColourBaseAndLoadAddressMoveEverything) {
    struct row {
        const char *name;
        uint32_t base, load;
    };
    const row rows[] = {
        {"base 0", 0, 0x00200000}, {"base 0x100", 0x100, 0x06040000}, {"base 544", 544, 0x00258000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.base, w.load);
        const auto colours = calls_to(e.f, game::F_06063B00);
        ASSERT_EQ(colours.size(), 12u);
        // Two palettes for each kind, 16 apart with no gap between kinds: at base 0x100 the first
        // is at 1280 and the last at 1456.
        for (size_t i = 0; i < 12; ++i) EXPECT_EQ(colours[i].r[5], w.base + 1024 + 16 * i) << i;
        const auto kinds = calls_to(e.f, game::F_060620D0);
        ASSERT_EQ(kinds.size(), 6u);
        // A kind takes 32 numbers, its second value 16 above the first: at base 0x100 the last
        // kind gets 416 and 432.
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(kinds[i].r[5], w.base + 32 * i) << i;
            EXPECT_EQ(kinds[i].r[6], w.base + 32 * i + 16) << i;
        }
        EXPECT_EQ(gt_hex(calls_to(e.f, game::F_06060DFE).at(0).r[4]), gt_hex(w.load));
    }
}

}  // namespace
