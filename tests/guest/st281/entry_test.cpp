// The stage entry: its loaders, the five resources back to back, each kind's palettes and colour
// parameters, the music, then the hook words and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "st281_rig.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

TEST(St281Entry, LoadsColoursKindsMusicAndHooks) {
    guest_fixture f{&st281_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t tail_args[3] = {};
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5]; });
    f.stub(game::F_06061778, [&](sh2_ctx &c) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        tail_args[0] = c.r[4];
        tail_args[1] = c.r[5];
        tail_args[2] = c.r[6];
    });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
    const uint32_t C = 544, AT = 0x00258000;
    f.c.r[4] = AT;
    f.c.r[5] = C;
    const uint32_t sp = f.c.r[15];
    f.run(0x06098000);

    const auto sprite = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), "060A1DFD");
    EXPECT_EQ(gt_hex(sprite[0].r[5]), "060A2720");
    EXPECT_EQ(gt_hex(sprite[0].r[6]), "060A2520");
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "060A1DE8");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "060A1DF1");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E48000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 320u);
    EXPECT_EQ(screen[0].r[6], 400u);
    EXPECT_EQ(screen[0].r[7], 64u);
    EXPECT_EQ(f.get16(game::CAMERA_418), 300u);
    EXPECT_EQ(gt_hex(f.get16(k0::ZFX2_F8)), "00000404");

    // Each resource where the last one ended (the stub ends 0x100 x its number past the start); the
    // entry's own R4 only for the first.
    const auto loads = calls_to(f, game::F_06060DFE);
    const uint32_t res[] = {49, 46, 31, 26, 51};
    ASSERT_EQ(loads.size(), 5u);
    uint32_t at = AT;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at));
        EXPECT_EQ(loads[i].r[5], res[i]);
        at += 0x100 * res[i];
    }

    // The palettes, in order: directory entry, offset into its fourth address, colour entry (16 each);
    // kind 31 has one palette only.
    struct run {
        uint32_t n, a, e;
    };
    const run runs[] = {{67, 0, C + 1024},   {68, 0, C + 1040},  {65, 128, C + 1056},
                        {66, 128, C + 1072}, {27, 32, C + 1088}, {58, 0, C + 1104},
                        {59, 0, C + 1120},   {52, 64, C + 1136}, {53, 64, C + 1152}};
    const auto col = calls_to(f, game::F_06063B00);
    ASSERT_EQ(col.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(col[i].r[4]), gt_hex(DIR_WORDS + 0x100 * runs[i].n + runs[i].a));
        EXPECT_EQ(col[i].r[5], runs[i].e);
        EXPECT_EQ(col[i].r[6], 15u);
    }
    struct kind {
        uint32_t m, p, q;
    };
    const kind kinds[] = {
        {51, C, C + 16}, {49, C + 32, C + 48}, {31, C + 64, 0}, {46, C + 80, C + 96}, {26, C + 112, C + 128}};
    const auto kc = calls_to(f, game::F_060620D0);
    ASSERT_EQ(kc.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kc[i].r[4], kinds[i].m);
        EXPECT_EQ(kc[i].r[5], kinds[i].p);
        EXPECT_EQ(kc[i].r[6], kinds[i].q);
        EXPECT_EQ(kc[i].r[7], 0u);
    }
    // Each kind's colour parameters follow its palettes.
    std::vector<uint32_t> order;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_06063B00 || c.addr == game::F_060620D0)
            order.push_back(c.addr == game::F_060620D0);
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1}));
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 24u);
    EXPECT_EQ(music[0].r[5], 15u);

    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994F8");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A2BC4");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981FC");
    EXPECT_EQ(gt_hex(f.get16(game::DIM_LEVEL)), "0000FFA0");
    EXPECT_EQ(gt_hex(tail_args[0]), "060A1C50");
    EXPECT_EQ(gt_hex(tail_args[1]), "060A2C88");
    EXPECT_EQ(gt_hex(tail_args[2]), "060A24FC");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the stack as at entry";
}

}  // namespace
