// The stage entry: its loads, the five data files back to back, the colours and the kinds' colour
// parameters, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st031/st031.h"

namespace {

// Runs the stage entry once, on construction, with its loaders stubbed, and leaves the recorded
// calls in f for the test to compare. The stubs ruin R4 to R7, so the entry has to set its
// arguments afresh for each call. The hooks are copied inside the stub of the final jump, which
// proves that they are stored before it and not after. Resource k points to 0x06070000 + 0x100 *
// k, so a colour's source address tells which directory entry it came from.
struct entry_run {
    guest_fixture f{&st031_module};
    uint32_t hooks_at_tail[3] = {};
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        st031_runtime(f);
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // Each file's size by its kind, so that every load address shows where the one before ended.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5] + 2; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        for (uint32_t k = 0; k < 64; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St031Entry, LoadsColoursMusicThenTheHooks) {
    entry_run e(0x220);
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    };
    const uint32_t L = 0x00258000, D = 0x06070000;
    // Each file starts where the stubbed loader said the last one ended: 0x00258000 + 0x1A00 + 2
    // gives 0x00259A02 for file 35. The extra 2 would expose any rounding of the address.
    const uint32_t L35 = L + 0x100 * 26 + 2, L36 = L35 + 0x100 * 35 + 2, L37 = L36 + 0x100 * 36 + 2,
                   L38 = L37 + 0x100 * 37 + 2;
    const want calls[] = {
        {game::F_060609EE, 0x0609D8AD, 0x0609DAE0, 0x0609D8E0, 0},
        {game::F_06060A58, 0x0609D898, 0x0609D8A1, 0x25E52000, 0},
        {game::F_06060EA2, 0x060F0000, 0x150, 0x15E, 48},
        {game::F_06060DFE, L, 26, 0, 0},
        {game::F_06060DFE, L35, 35, 0, 0},
        {game::F_06060DFE, L36, 36, 0, 0},
        {game::F_06060DFE, L37, 37, 0, 0},
        {game::F_06060DFE, L38, 38, 0, 0},
        {game::F_06063B00, D + 0x100 * 52 + 128, 0x620, 15, 0},
        {game::F_06063B00, D + 0x100 * 53 + 128, 0x630, 15, 0},
        {game::F_060620D0, 26, 0x220, 0x230, 0},
        {game::F_06063B00, D + 0x100 * 15, 0x640, 15, 0},
        {game::F_06063B00, D + 0x100 * 16, 0x650, 15, 0},
        {game::F_060620D0, 35, 0x240, 0x250, 0},
        {game::F_06063B00, D + 0x100 * 14, 0x660, 15, 0},
        {game::F_060620D0, 36, 0x260, 0, 0},
        {game::F_06063B00, D + 0x100 * 21, 0x670, 15, 0},
        {game::F_060620D0, 37, 0x270, 0, 0},
        {game::F_06063B00, D + 0x100 * 22, 0x680, 15, 0},
        {game::F_060620D0, 38, 0x280, 0, 0},
        {k0::F_06008714, 9, 15, 0xDEAD, 0xDEAD},
        {game::F_06061778, 0x0609D454, 0x0609E058, 0x0609D8D8, 0xDEAD},
    };
    // The count must match exactly, so an additional call fails here before the rows are compared
    // by position.
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        // R6 is not compared for the five file loads, rows 3 to 7, nor for the last two calls; the
        // table's values there are fillers.
        if (i < 20 && i != 3 && (i < 4 || i > 7)) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        // R7 is compared just for row 2 and the F_060620D0 calls.
        if (i == 2 || (i >= 10 && i < 20 && got.addr == game::F_060620D0)) {
            EXPECT_EQ(gt_hex(got.r[7]), gt_hex(w.r7));
        }
    }
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994A4");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609DFC4");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981A8");
    const call_rec &tail = e.f.calls.back();
    EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR))
        << "a tail call: the system tasks return to the caller";
    // R8 to R15 must be back at their entry values when the jump is made, since control does not
    // come back here to restore them.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base and load address move the colours, the parameters and the files with them.
    entry_run o(0x100, 0x00300000);
    // The base falls by 0x120, from 0x220 to 0x100, and the colours follow: 0x620 becomes 0x500,
    // 0x680 becomes 0x560, and the last parameter goes from 0x280 to 0x160.
    const auto colours = calls_to(o.f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 7u);
    EXPECT_EQ(colours[0].r[5], 0x500u);
    EXPECT_EQ(colours[6].r[5], 0x560u);
    EXPECT_EQ(calls_to(o.f, game::F_060620D0).at(4).r[5], 0x160u);
    EXPECT_EQ(gt_hex(calls_to(o.f, game::F_06060DFE).at(0).r[4]), "00300000");
}

}  // namespace
