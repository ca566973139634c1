// The stage entry: its loads and colours, the music, and the hooks stored before GAME.BIN's system
// tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

// Building an entry_run carries out the whole stage entry once, so a test only reads the recorded
// calls and the values kept from the final jump. Both the colour base (R5) and the load buffer
// (R4) are parameters, which lets a test tell a value that follows them from a fixed one.
struct entry_run {
    guest_fixture f{&st102_module};
    uint32_t hooks_at_tail[3] = {};
    uint16_t spread_at_tail = 0, dim_at_tail = 0;
    explicit entry_run(uint32_t base, uint32_t buffer) {
        st102_runtime(f);
        // Each of these stubs ruins R0 and R4 to R7, so an entry that relied on an argument
        // surviving a call would hand 0xDEAD to the next one and fail the comparison.
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE,
                           game::F_06063B00, game::F_060620D0, k0::F_06008714})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // The values are copied while the last call is being made. Reading them after the run
        // could not show whether they were stored before the jump or after it.
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            spread_at_tail = (uint16_t)f.get16(game::CAMERA + 418);
            dim_at_tail = (uint16_t)f.get16(game::DIM_LEVEL);
        });
        // Directory entries are 16 bytes apart with a pointer at +12. Each gets its own address,
        // so entry 28 gives 0x06071C00 and the R4 of a colour load shows which entry was read.
        for (uint32_t k = 0; k < 85; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        // The seed 0x7777 makes sure that the 150 found later was written by the entry.
        f.put16(game::CAMERA + 418, 0x7777);
        f.c.r[4] = buffer;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St102Entry, LoadsColoursMusicThenTheHooks) {
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    };
    // With the colour base 544 and the buffer 0x00258000 the dispatcher passes, and with others: the
    // colour loads and the kind's parameters follow R5, the resource load follows R4.
    for (uint32_t base : {544u, 0x100u}) {
        const uint32_t buffer = base == 544 ? 0x00258000u : 0x00300000u;
        SCOPED_TRACE(base);
        entry_run e(base, buffer);
        const want calls[] = {
            {game::F_060609EE, 0x0609B209, 0x0609B930, 0x0609B730, 0},
            {game::F_06060A58, 0x0609B1F4, 0x0609B1FD, 0x25E50000, 0},
            {game::F_06060EA2, 0x060F0000, 320, 400, 48},
            {game::F_06060DFE, buffer, 10, 0, 0},
            {game::F_06063B00, 0x06070000 + 0x100 * 28, base + 1024, 15, 0},
            {game::F_06063B00, 0x06070000 + 0x100 * 29, base + 1040, 15, 0},
            {game::F_060620D0, 10, base, base + 16, 0},
            {k0::F_06008714, 19, 15, 0, 0},
            {game::F_06061778, 0x0609B1E8, 0x0609BE94, 0x0609B704, 0},
        };
        // This must stop the test on a mismatch, because the loop indexes the recorded calls by
        // the table's length.
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
        for (size_t i = 0; i < std::size(calls); ++i) {
            const call_rec &got = e.f.calls[i];
            const want &w = calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
            EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
            EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
            // For these two services R6 is not compared, so the zeros in their rows are only
            // fillers. R7 is likewise compared only for the two calls named below.
            if (w.addr != game::F_06060DFE && w.addr != k0::F_06008714) {
                EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
            }
            if (w.addr == game::F_06060EA2 || w.addr == game::F_060620D0) {
                EXPECT_EQ(got.r[7], w.r7);
            }
        }
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "0609940C") << "stored before the tail jump";
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609BDD0");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098110");
        EXPECT_EQ(e.spread_at_tail, 150u) << "the camera's tracking spread";
        // As a signed halfword this is -96.
        EXPECT_EQ(e.dim_at_tail, 0xFFA0u);
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR))
            << "a tail jump: the creator returns to the caller";
        // The stack pointer and R8 to R14 must already hold the caller's values at the jump, since
        // the creator returns straight to that caller.
        EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(e.f.entry.r[15]));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    }
}

}  // namespace
