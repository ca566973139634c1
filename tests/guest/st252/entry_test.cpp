// The stage entry: its loaders, the three resources back to back with five colour sets and three kinds'
// colour numbers, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

namespace {

// Gives each directory entry a word of its own, so an address seen in a call tells which entry it
// was read from: entry 62 yields 0x06073E00.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// Copies the matching records in the order the calls were made, so an index into the result is the
// call's position among those to this address.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

TEST(St252Entry, LoadsColoursKindsMusicAndHooks) {
    // B is the colour base passed in R5. With 544 a number derived from B can be told from a
    // constant 0; with 0 the same sums must still hold.
    for (const uint32_t B : {544u, 0u}) {
        SCOPED_TRACE(B);
        guest_fixture f{&st252_module};
        uint32_t hooks_at_tail[3] = {};
        uint32_t tail_args[4] = {};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // Each load ends 0x1000 x its resource number past where it starts (resource 10 larger still).
        f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[6] + 0x7770; });
        // This loader takes the resource number in R5, while the one above takes it in R6. Both
        // return the end address in R0, and the differing lengths show whether each load starts
        // where the last one ended.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        // Memory is read at the moment of the jump, so the hooks count only if they were stored
        // before it.
        f.stub(game::F_06061778, [&](sh2_ctx &c) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            tail_args[0] = c.r[4], tail_args[1] = c.r[5], tail_args[2] = c.r[6], tail_args[3] = c.pr;
        });
        // An entry is 16 bytes long and its fourth word lies at byte 12.
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
        // A value other than the expected 100 proves that the entry writes the word itself.
        f.put16(game::CAMERA_418, 0xBEEF);
        f.c.r[4] = 0x00258000;
        f.c.r[5] = B;
        const uint32_t sp = f.c.r[15];
        f.run(0x06098000);

        const auto sprite = calls_to(f, game::F_060609EE);
        // The size is asserted before the first element is read, so a missing call ends the test
        // and does not index an empty vector.
        ASSERT_EQ(sprite.size(), 1u);
        EXPECT_EQ(gt_hex(sprite[0].r[4]), "0609ED41");
        EXPECT_EQ(gt_hex(sprite[0].r[5]), "0609FE28");
        EXPECT_EQ(gt_hex(sprite[0].r[6]), "0609FC28");
        const auto bg = calls_to(f, game::F_06060A58);
        ASSERT_EQ(bg.size(), 1u);
        EXPECT_EQ(gt_hex(bg[0].r[4]), "0609ED2C");
        EXPECT_EQ(gt_hex(bg[0].r[5]), "0609ED35");
        EXPECT_EQ(gt_hex(bg[0].r[6]), "25E50000");
        const auto screen = calls_to(f, game::F_06060EA2);
        ASSERT_EQ(screen.size(), 1u);
        EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
        EXPECT_EQ(screen[0].r[5], 352u);
        EXPECT_EQ(screen[0].r[6], 300u);
        EXPECT_EQ(screen[0].r[7], 48u);
        EXPECT_EQ(f.get16(game::CAMERA_418), 100u) << "whatever it held before";

        // Resource 10 (variant 1) at R4, 14 behind it, 48 behind that.
        const auto first = calls_to(f, game::F_06060DA8);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(gt_hex(first[0].r[4]), "00258000");
        EXPECT_EQ(first[0].r[5], 1u);
        EXPECT_EQ(first[0].r[6], 10u);
        const auto loads = calls_to(f, game::F_06060DFE);
        ASSERT_EQ(loads.size(), 2u);
        // Works out to 0x00269770, and resource 14 then ends 0xE000 further on at 0x00277770,
        // where 48 has to start.
        const uint32_t end10 = 0x00258000 + 0xA000 + 0x7770;
        EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(end10));
        EXPECT_EQ(loads[0].r[5], 14u);
        EXPECT_EQ(gt_hex(loads[1].r[4]), gt_hex(end10 + 0xE000));
        EXPECT_EQ(loads[1].r[5], 48u);

        // Five runs of 16 colours to B + 0x400 .. B + 0x44F, from directory entries 28, 29, 62, 63, 64.
        const auto col = calls_to(f, game::F_06063B00);
        const uint32_t entries[] = {28, 29, 62, 63, 64};
        ASSERT_EQ(col.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(col[i].r[4]), gt_hex(DIR_WORDS + 0x100 * entries[i]));
            EXPECT_EQ(col[i].r[5], B + 0x400 + 16 * i);
            // R6 holds the number of colours less one, so 15 stands for a run of 16.
            EXPECT_EQ(col[i].r[6], 15u);
        }
        const auto kinds = calls_to(f, game::F_060620D0);
        // The columns are R4 to R7: the resource, then up to two colour numbers. They lie 0x400
        // below the runs copied above: for B = 544 the last kind has 608, and its run goes to
        // 1632.
        const uint32_t want[3][4] = {{10, B, B + 16, 0}, {14, B + 32, B + 48, 0}, {48, B + 64, 0, 0}};
        ASSERT_EQ(kinds.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            for (int r = 0; r < 4; ++r) EXPECT_EQ(kinds[i].r[4 + r], want[i][r]) << "R" << 4 + r;
        }
        // The calls in their order: each colour pair before its kind's numbers, the music last.
        std::vector<uint32_t> order;
        for (const call_rec &r : f.calls)
            if (r.addr == game::F_06063B00 || r.addr == game::F_060620D0 || r.addr == k0::F_06008714)
                order.push_back(r.addr);
        const uint32_t C = game::F_06063B00, K = game::F_060620D0;
        // The third kind has a single run, hence one C before the last K.
        EXPECT_EQ(order, (std::vector<uint32_t>{C, C, K, C, C, K, C, K, k0::F_06008714}));
        const auto music = calls_to(f, k0::F_06008714);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 7u);
        EXPECT_EQ(music[0].r[5], 15u);

        EXPECT_EQ(gt_hex(hooks_at_tail[0]), "0609946C");
        EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A035C");
        EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098170");
        EXPECT_EQ(gt_hex(tail_args[0]), "0609ED20");
        EXPECT_EQ(gt_hex(tail_args[1]), "060A0454");
        EXPECT_EQ(gt_hex(tail_args[2]), "0609FBE0");
        // PR still holds the caller's return address, which shows a jump and not a call.
        EXPECT_EQ(gt_hex(tail_args[3]), gt_hex(SH2_SENTINEL_PR)) << "the set-up returns to the dispatcher";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the stack as at entry, the R4 word dropped";
    }
}

}  // namespace
