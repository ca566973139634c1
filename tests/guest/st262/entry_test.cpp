// The stage entry: its loads and colours, the music, and the hooks stored before GAME.BIN's system
// tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// Runs the stage entry at 0x06098000 on a prepared machine, keeping a log of its calls for the
// test to compare in order. The constructor does all the work: it stubs the loaders, fills the
// resource directory, passes the buffer in R4 and the colour base in R5, and runs. The stub of the
// final jump's target copies the hooks at that moment, so the test can tell that they were stored
// before the jump and not merely by the end.
struct entry_run {
    guest_fixture f{&st262_module};
    uint32_t hooks_at_tail[3] = {};
    uint16_t depth_at_tail = 0;
    explicit entry_run(uint32_t base, uint32_t buffer = 0x00258000) {
        st262_runtime(f);
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // The returned address depends on both the buffer and the resource number, so the chaining
        // can be checked: resource 52 at 0x00258000 gives 0x0028C000 as the place for 53.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            depth_at_tail = (uint16_t)f.get16(game::CAMERA + 418);
        });
        // Directory entries are 16 bytes with the data pointer at + 12. Each gets its own address,
        // so resource 70 is recognised as 0x06074600 in the colour loads.
        for (uint32_t k = 0; k < 85; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        // A marker that differs from 300, so the depth check cannot pass unless the entry writes
        // the value.
        f.put16(game::CAMERA + 418, 0x7777);
        f.c.r[4] = buffer;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St262Entry, LoadsColoursMusicThenTheHooks) {
    entry_run e(0x220);
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    };
    const want calls[] = {
        {game::F_060609EE, 0x0609C46D, 0x0609CB54, 0x0609C954, 0},
        {game::F_06060A58, 0x0609C458, 0x0609C461, 0x25E68000, 0},
        {game::F_06060EA2, 0x060F0000, 382, 150, 0},
        {game::F_06060DFE, 0x00258000, 52, 0, 0},
        {game::F_06060DFE, 0x00258000 + 0x1000 * 52, 53, 0, 0},
        {game::F_06063B00, 0x06070000 + 0x100 * 70, 0x620, 15, 0},
        {game::F_06063B00, 0x06070000 + 0x100 * 71, 0x630, 15, 0},
        {game::F_060620D0, 52, 0x220, 0x230, 0},
        {game::F_06063B00, 0x06070000 + 0x100 * 72, 0x640, 15, 0},
        {game::F_06063B00, 0x06070000 + 0x100 * 73, 0x650, 15, 0},
        {game::F_060620D0, 53, 0x240, 0x250, 0},
        {k0::F_06008714, 24, 15, 0, 0},
        {game::F_06061778, 0x0609C44C, 0x0609D0C4, 0x0609C944, 0},
    };
    // Comparing the number of calls first catches an extra or missing call, and keeps the indexing
    // below within the log.
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        // Two routines are left out because the zeros in their rows are only fillers for R6, not
        // expected values.
        if (w.addr != game::F_06060DFE && w.addr != k0::F_06008714) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        // A zero in R7 means something here, as the stub called just before left 0xDEAD in it.
        if (w.addr == game::F_06060EA2 || w.addr == game::F_060620D0) {
            EXPECT_EQ(got.r[7], w.r7);
        }
        if (w.addr == game::F_06063B00) {
            EXPECT_EQ(gt_hex(got.r[12]), gt_hex(game::RES_DIR)) << "the directory in R12";
            EXPECT_EQ(gt_hex(got.r[13]), gt_hex(game::F_06063B00)) << "the installer called through R13";
        }
    }
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099440") << "stored before the tail jump";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609CFC4");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098144");
    EXPECT_EQ(e.depth_at_tail, 300u) << "the camera's depth value";
    const call_rec &tail = e.f.calls.back();
    EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump: the creator returns to the caller";
    // R8 to R15 must already hold the caller's values at the jump, since the target returns
    // straight to the caller and nothing restores them later.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base and buffer move the colour loads, the kinds' parameters and the loads.
    entry_run o(0x100, 0x00300000);
    const auto colours = calls_to(o.f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 4u);
    // Colour loads start 0x400 above the base: 0x100 + 0x400 = 0x500, then 0x10 more for each of
    // the four sets. The kinds' parameters use the base without that offset.
    EXPECT_EQ(colours[0].r[5], 0x500u);
    EXPECT_EQ(colours[3].r[5], 0x530u);
    const auto params = calls_to(o.f, game::F_060620D0);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].r[5], 0x100u);
    EXPECT_EQ(params[1].r[5], 0x120u);
    EXPECT_EQ(params[1].r[6], 0x130u);
    const auto loads = calls_to(o.f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(gt_hex(loads[0].r[4]), "00300000");
    EXPECT_EQ(gt_hex(loads[1].r[4]), "00334000") << "resource 53 right after resource 52";
}

}  // namespace
