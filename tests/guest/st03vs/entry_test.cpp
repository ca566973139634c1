// The stage entry: its loads, the camera limits, the five data files back to back, the colours and the
// kinds' colour parameters, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st03vs/st03vs.h"

namespace {

// Runs the stage entry once on a fresh guest, after which the test compares the recorded calls, in
// order, with a fixed list, and guest memory with the expected limits and hooks. All the work is
// in the constructor: the stubs and the resource directory must stand before f.run, because the
// entry uses them while it runs. A second run with another base and load address shows which
// values follow the arguments.
struct entry_run {
    guest_fixture f{&st03vs_module};
    uint32_t hooks_at_tail[3] = {};
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        st03vs_runtime(f);
        // The argument registers are spoiled on return, so an entry that counted on R4 to R7
        // surviving one of these calls would hand 0xDEAD to a later one.
        for (uint32_t a :
             {game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0, k0::F_06008714})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // Each file's size by its kind, so that every load address shows where the one before ended.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5] + 2; });
        // The hooks are read inside the stub: read after the run, they could not show that they
        // were in place before the jump.
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // The word at +12 of directory entry k names its index: entry 19 holds 0x06071300, so a
        // colour source address tells which entry it came from.
        for (uint32_t k = 0; k < 64; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St03vsEntry, LoadsCameraColoursMusicThenTheHooks) {
    entry_run e(0x100);
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    };
    const uint32_t L = 0x00258000, D = 0x06070000;
    // Chained through the size stub: L36 = 0x00258000 + 0x1400 + 2 = 0x00259402, then L35 =
    // 0x0025B804, L45 = 0x0025DB06 and L30 = 0x00260808.
    const uint32_t L36 = L + 0x100 * 20 + 2, L35 = L36 + 0x100 * 36 + 2, L45 = L35 + 0x100 * 35 + 2,
                   L30 = L45 + 0x100 * 45 + 2;
    const uint32_t X = 0xFFFFFFFF;  // not looked at
    // With base 0x100 the colours start at base + 0x400 and rise by 0x10; a kind's parameter is
    // its colour less 0x400, so 0x520 pairs with 0x120.
    const want calls[] = {
        {game::F_06060A58, 0x0609E718, 0x0609E722, 0x25E58000, X},
        {game::F_06060EA2, 0x060F0000, 320, 150, 0},
        {game::F_06060DFE, L, 20, X, X},
        {game::F_06060DFE, L36, 36, X, X},
        {game::F_06060DFE, L35, 35, X, X},
        {game::F_06060DFE, L45, 45, X, X},
        {game::F_06060DFE, L30, 30, X, X},
        {game::F_06063B00, D + 0x100 * 19 + 160, 0x500, 15, X},
        {game::F_06063B00, D + 0x100 * 20 + 160, 0x510, 15, X},
        {game::F_060620D0, 20, 0x100, 0x110, 0},
        {game::F_06063B00, D + 0x100 * 14, 0x520, 15, X},
        {game::F_060620D0, 36, 0x120, 0, 0},
        {game::F_06063B00, D + 0x100 * 15, 0x530, 15, X},
        {game::F_06063B00, D + 0x100 * 16, 0x540, 15, X},
        {game::F_060620D0, 35, 0x130, 0x140, 0},
        {game::F_06063B00, D + 0x100 * 54, 0x550, 15, X},
        {game::F_060620D0, 45, 0x150, 0, 0},
        {game::F_06063B00, D + 0x100 * 26, 0x560, 15, X},
        {game::F_060620D0, 30, 0x160, 0, 0},
        {k0::F_06008714, 5, 15, X, X},
        {game::F_06061778, 0x0609E70C, 0x0609430C, 0x0609EF74, X},
    };
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        if (w.r6 != X) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        if (w.r7 != X) {
            EXPECT_EQ(gt_hex(got.r[7]), gt_hex(w.r7));
        }
    }
    EXPECT_EQ(gt_hex(e.f.get32(game::CAMERA + 400)), "00A00000");
    EXPECT_EQ(gt_hex(e.f.get32(game::CAMERA + 404)), "006E0000");
    EXPECT_EQ(e.f.get16(game::CAMERA + 418), 300u);
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994F0");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609EFEC");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981B4");
    const call_rec &tail = e.f.calls.back();
    EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR))
        << "a tail call: the system tasks return to the caller";
    // R15 is in the range, so the stack must be unwound before the jump.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base and load address move the colours, the parameters and the files with them.
    entry_run o(0x220, 0x00300000);
    // 0x220 + 0x400 = 0x620 for the first colour, 0x60 more for the seventh, and 0x220 + 0x60 =
    // 0x280 for the last parameter.
    const auto colours = calls_to(o.f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 7u);
    EXPECT_EQ(colours[0].r[5], 0x620u);
    EXPECT_EQ(colours[6].r[5], 0x680u);
    EXPECT_EQ(calls_to(o.f, game::F_060620D0).at(4).r[5], 0x280u);
    EXPECT_EQ(gt_hex(calls_to(o.f, game::F_06060DFE).at(0).r[4]), "00300000");
}

}  // namespace
