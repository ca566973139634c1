// The stage entry: its loads and colours, the music, and the hooks stored before GAME.BIN's system
// tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "st111_rig.h"

namespace {

// Runs the stage entry at 0x06098000 once with every service stubbed, and keeps the recorded calls
// for the tests to compare. The constructor takes the colour base and the load buffer, which the
// entry receives in R5 and R4. The three hook words are copied at the music call and again at the
// final jump, so the tests can tell when they were stored. The stubs and the resource directory
// must be in place before the run, which ends the constructor.
struct entry_run {
    guest_fixture f{&st111_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t hooks_at_music[3] = {};
    explicit entry_run(uint32_t base, uint32_t buffer = 0x00258000) {
        st111_runtime(f);
        // Each of these wipes R4 to R7 on return, so an entry that relied on an argument register
        // surviving a call would pass 0xDEAD to the next one.
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &) {
            hooks_at_music[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_music[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_music[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // The result depends on both arguments, which shows that the loads are chained: 0x00258000
        // + 0x1000 x 54 = 0x0028E000 must be the second load's R4.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Gives each directory entry a pointer of its own, so the pointer passed names the entry
        // used: number 74 gives 0x06074A00.
        for (uint32_t k = 0; k < 85; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.c.r[4] = buffer;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St111Entry, Descriptor) {
    EXPECT_STREQ(st111_module.name, "ST111.BIN");
    EXPECT_EQ(gt_hex(st111_module.addr), "06098000");
    EXPECT_EQ(st111_module.size, 28528u);
    EXPECT_EQ(st111_module.table, st111_funcs);
}

TEST(St111Entry, LoadsColoursMusicThenTheHooks) {
    entry_run e(0x220);
    struct want {
        uint32_t addr, pr, r4, r5, r6, r7;
    };
    // The return address pins each call to its place in the entry. The last row has the caller's
    // own return address, because the entry jumps there instead of calling.
    const want calls[] = {
        {game::F_060609EE, 0x0609801A, 0x0609D495, 0x0609DE78, 0x0609DC78, 0},
        {game::F_06060A58, 0x06098026, 0x0609D480, 0x0609D489, 0x25E52000, 0},
        {game::F_06060EA2, 0x06098034, 0x060F0000, 336, 300, 56},
        {game::F_06060DFE, 0x0609803C, 0x00258000, 54, 0, 0},
        {game::F_06060DFE, 0x06098044, 0x00258000 + 0x1000 * 54, 15, 0, 0},
        {game::F_06063B00, 0x06098054, 0x06070000 + 0x100 * 74, 0x620, 15, 0},
        {game::F_06063B00, 0x06098060, 0x06070000 + 0x100 * 75, 0x630, 15, 0},
        {game::F_060620D0, 0x0609806E, 54, 0x220, 0x230, 0},
        {game::F_06063B00, 0x0609807C, 0x06070000 + 0x100 * 17, 0x640, 15, 0},
        {game::F_06063B00, 0x06098088, 0x06070000 + 0x100 * 18, 0x650, 15, 0},
        {game::F_060620D0, 0x06098096, 15, 0x240, 0x250, 0},
        {k0::F_06008714, 0x0609809E, 10, 15, 0, 0},
        {game::F_06061778, SH2_SENTINEL_PR, 0x0609D474, 0x0609E410, 0x0609DC28, 0},
    };
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.pr), gt_hex(w.pr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        // R6 is not compared for the two loads and the music; the 0 in their rows is just a
        // filler.
        if (w.addr != game::F_06060DFE && w.addr != k0::F_06008714) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        if (w.addr == game::F_06060EA2 || w.addr == game::F_060620D0) {
            EXPECT_EQ(got.r[7], w.r7);
        }
    }
    for (uint32_t h : e.hooks_at_music) EXPECT_EQ(h, 0u) << "nothing stored before the music returns";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099430") << "stored before the tail jump";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609E348");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098134");
    const call_rec &tail = e.f.calls.back();
    // R8 to R15 must be back to their values on entry before the jump, since control does not
    // return to the entry to restore them.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base and buffer move the colour loads, the kinds' parameters and the loads.
    entry_run o(0x100, 0x00300000);
    // The colour loads go to base + 0x400 up to base + 0x430: 0x620 to 0x650 for base 0x220, and
    // 0x500 to 0x530 for 0x100.
    const auto colours = calls_to(o.f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0].r[5], 0x500u);
    EXPECT_EQ(colours[3].r[5], 0x530u);
    const auto params = calls_to(o.f, game::F_060620D0);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].r[5], 0x100u);
    EXPECT_EQ(params[1].r[5], 0x120u);
    EXPECT_EQ(params[1].r[6], 0x130u);
    EXPECT_EQ(gt_hex(calls_to(o.f, game::F_06060DFE).at(0).r[4]), "00300000");
}

}  // namespace
