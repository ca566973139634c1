// The stage entry: its loaders, the resources back to back, the colours and colour numbers of the
// stage's kinds, the music before the hooks, the hooks, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/st101/st101.h"
#include "st101_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends 0x1000 x R5 past its start R4; the fourth word of each
// directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St101Entry, LoadsColoursMusicThenTheHooks) {
    guest_fixture f{&st101_module};
    entry_stubs(f);
    uint32_t hooks_at_music[3] = {}, hooks_at_tail[3] = {};
    auto hooks = [&](uint32_t *h) {
        h[0] = f.get32(game::STAGE_FRAME_HOOK);
        h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
    };
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.stub(k0::F_06008714, [&](sh2_ctx &) { hooks(hooks_at_music); });
    f.stub(game::F_06061778, [&](sh2_ctx &) { hooks(hooks_at_tail); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    for (uint32_t h : hooks_at_music) EXPECT_EQ(h, 0u) << "the music starts before the hooks";
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "06099534");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A177C") << "a data address: nothing calls it";
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098238");

    const auto loads = calls_to(f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 9u);
    const uint32_t ids[] = {15, 49, 30, 45, 39, 40, 41, 42, 43};
    uint32_t at = 0x00258000;
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i].r[5], ids[i]);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at)) << "back to back from the incoming R4";
        at += 0x1000 * ids[i];
    }
    const auto sprites = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(gt_hex(sprites[0].r[4]), "060A1079");
    EXPECT_EQ(gt_hex(sprites[0].r[5]), "060A12AC");
    EXPECT_EQ(gt_hex(sprites[0].r[6]), "060A10AC");
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "060A1064");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "060A106D");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E55000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 352u);
    EXPECT_EQ(screen[0].r[6], 300u);
    EXPECT_EQ(screen[0].r[7], 48u);

    // The calls of the colour step in order: a colour load {directory entry, added offset, colour
    // entry, count - 1} or a kind's colour numbers {kind, a, b} (kind marked by 0x100).
    struct step {
        uint32_t what, a, b, n;
    };
    constexpr uint32_t K = 0x100;
    const step steps[] = {
        {17, 0, 1568, 15},     {17, 96, 1584, 31},    {18, 0, 1616, 15},     {18, 96, 1632, 31},
        {K + 15, 544, 592, 0}, {K + 16, 560, 608, 0}, {K + 17, 576, 624, 0}, {65, 64, 1664, 15},
        {66, 64, 1680, 15},    {K + 49, 640, 656, 0}, {26, 160, 1696, 15},   {K + 30, 672, 0, 0},
        {54, 32, 1712, 15},    {K + 45, 688, 0, 0},   {46, 0, 1728, 47},     {K + 39, 704, 0, 0},
        {K + 40, 704, 0, 0},   {K + 41, 704, 0, 0},   {K + 42, 704, 0, 0},   {K + 43, 704, 0, 0},
    };
    std::vector<call_rec> seen;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_06063B00 || c.addr == game::F_060620D0) seen.push_back(c);
    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const step &s = steps[i];
        if (s.what >= K) {
            EXPECT_EQ(gt_hex(seen[i].addr), gt_hex(game::F_060620D0));
            EXPECT_EQ(seen[i].r[4], s.what - K);
            EXPECT_EQ(seen[i].r[5], s.a);
            EXPECT_EQ(seen[i].r[6], s.b);
            EXPECT_EQ(seen[i].r[7], 0u);
        } else {
            EXPECT_EQ(gt_hex(seen[i].addr), gt_hex(game::F_06063B00));
            EXPECT_EQ(gt_hex(seen[i].r[4]), gt_hex(0x06070000 + 0x100 * s.what + s.a));
            EXPECT_EQ(seen[i].r[5], s.b);
            EXPECT_EQ(seen[i].r[6], s.n);
        }
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 3u);
    EXPECT_EQ(music[0].r[5], 15u);

    // The hand-over is a jump: GAME.BIN's set-up returns straight to the entry's caller with R9 to R14
    // as they came in.
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A0D1C");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A1838");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A10A4");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR));
    for (int n = 9; n <= 15; ++n) EXPECT_EQ(gt_hex(tail[0].r[n]), gt_hex(f.entry.r[n])) << "R" << n;
}

}  // namespace
