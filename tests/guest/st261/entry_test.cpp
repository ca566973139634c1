// The stage entry: its loaders, the four resources back to back, the eight palettes and four kinds'
// colour numbers, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st261/module.h"
#include "guest/st261/st261.h"
#include "harness/guest_fixture.h"

namespace {

// The words lie 0x100 apart and the largest palette offset used is 160, so a source address names
// both its entry and its offset: entry 15 at offset 32 is 0x06070F20.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// Keeps the calls in the order they were made and gives an empty list if there were none, in which
// case the at(0) used below throws instead of reading past the end.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

TEST(St261Entry, LoadsPalettesKindsMusicAndHooks) {
    guest_fixture f{&st261_module};
    // These stay zero unless the final jump is reached, so a stage entry that never gets there
    // fails the comparisons at the end.
    uint32_t hooks_at_tail[3] = {}, tail_args[3] = {};
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    // Returns a made-up end address, so the next load address depends on this result. From
    // 0x00258000, resource 35 ends at 0x0027B000, where resource 45 has to start.
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    // The hooks are read inside the stub because they must already be stored when the set-up is
    // jumped to; reading them after the run would not show that order.
    f.stub(game::F_06061778, [&](sh2_ctx &c) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        tail_args[0] = c.r[4], tail_args[1] = c.r[5], tail_args[2] = c.r[6];
    });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
    const uint32_t C = 0x220;
    f.c.r[4] = 0x00258000;
    f.c.r[5] = C;
    const uint32_t sp = f.c.r[15];
    f.run(0x06098000);

    const auto sprite = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), "0609E3CD");
    EXPECT_EQ(gt_hex(sprite[0].r[5]), "0609E600");
    EXPECT_EQ(gt_hex(sprite[0].r[6]), "0609E400");
    EXPECT_EQ(gt_hex(calls_to(f, game::F_06060A58).at(0).r[6]), "25E08000");
    const auto screen = calls_to(f, game::F_06060E5C);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0].r[5], 384u);
    EXPECT_EQ(screen[0].r[6], 150u);
    EXPECT_EQ(screen[0].r[7], 0u);

    const auto loads = calls_to(f, game::F_06060DFE);
    const uint32_t kinds[] = {35, 45, 25, 30};
    ASSERT_EQ(loads.size(), 4u);
    // Follows the same sum as the stub, so each load is checked against the end of the one before
    // it.
    uint32_t at = 0x00258000;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at)) << "each behind the last";
        EXPECT_EQ(loads[i].r[5], kinds[i]);
        at += 0x1000 * kinds[i];
    }
    struct pal {
        uint32_t entry, off, colour, count;
    };
    // Each row gives the directory entry, the byte offset within its data, the first colour and
    // the count. The order matters, since copy i is compared with row i.
    const pal pals[] = {{15, 32, 0x620, 15}, {15, 96, 0x630, 31},  {16, 32, 0x650, 15},  {16, 96, 0x660, 31},
                        {54, 0, 0x680, 31},  {43, 160, 0x6A0, 15}, {26, 160, 0x6B0, 15}, {26, 96, 0x6C0, 15}};
    const auto copies = calls_to(f, game::F_06063B00);
    ASSERT_EQ(copies.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(copies[i].r[4]), gt_hex(DIR_WORDS + 0x100 * pals[i].entry + pals[i].off));
        EXPECT_EQ(gt_hex(copies[i].r[5]), gt_hex(pals[i].colour));
        EXPECT_EQ(copies[i].r[6], pals[i].count);
    }
    const auto params = calls_to(f, game::F_060620D0);
    // Columns are R4 to R7: the kind, then its colour numbers counted from C, with unused ones
    // required to be 0. With C = 0x220 each number is 0x400 below the start of one of the palettes
    // above: C + 48 is 0x250, beside 0x650.
    const uint32_t want[4][4] = {
        {35, C, C + 48, 0}, {45, C + 96, 0, 0}, {25, C + 128, 0, 0}, {30, C + 144, 0, 0}};
    ASSERT_EQ(params.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(params[i].r[4 + k], want[i][k]) << "R" << 4 + k;
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 18u);
    EXPECT_EQ(music[0].r[5], 15u);
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994B0");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609EA70");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981B4");
    EXPECT_EQ(gt_hex(tail_args[0]), "0609E0E8");
    EXPECT_EQ(gt_hex(tail_args[1]), "0609EB54");
    EXPECT_EQ(gt_hex(tail_args[2]), "0609E3F8");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the stack as at entry, the R4 word dropped";
}

}  // namespace
