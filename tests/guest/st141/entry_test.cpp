// The stage entry: its loaders, the resources back to back, the colours and colour numbers of the
// stage's kinds, the music before the hooks, the hooks, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/st141/st141.h"
#include "st141_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends 0x1000 x R5 past its start R4; the fourth word of each
// directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_060087F4})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St141Entry, LoadsColoursMusicThenTheHooks) {
    guest_fixture f{&st141_module};
    entry_stubs(f);
    uint32_t hooks_at_music[4] = {}, hooks_at_tail[4] = {};
    auto hooks = [&](uint32_t *h) {
        h[0] = f.get32(game::STAGE_FRAME_HOOK);
        h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        h[3] = f.get16(game::DIM_LEVEL);
    };
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.put16(game::DIM_LEVEL, 0xFFC0);  // the stage dispatcher's default
    f.stub(k0::F_060087F4, [&](sh2_ctx &) { hooks(hooks_at_music); });
    f.stub(game::F_06061778, [&](sh2_ctx &) { hooks(hooks_at_tail); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hooks_at_music[i], 0u) << "the music starts before the hooks";
    EXPECT_EQ(gt_hex(hooks_at_music[3]), "0000FFC0");
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "06099534");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A2048") << "a data address: nothing calls it";
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098238");
    EXPECT_EQ(gt_hex(hooks_at_tail[3]), "0000FFA0");

    const auto loads = calls_to(f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 9u);
    const uint32_t ids[] = {19, 15, 49, 46, 39, 40, 41, 42, 43};
    uint32_t at = 0x00258000;
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i].r[5], ids[i]);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at)) << "back to back from the incoming R4";
        at += 0x1000 * ids[i];
    }
    struct three {
        uint32_t fn, r4, r5, r6, r7;
    };
    const three fixed[] = {
        {game::F_060609EE, 0x060A1299, 0x060A1B78, 0x060A1978, 0},
        {game::F_06060A58, 0x060A1284, 0x060A128D, 0x25E70000, 0},
        {game::F_06060EA2, 0x060F0000, 0x160, 0x1C2, 0x10},
        {k0::F_060087F4, 9, 15, 0x3D4, 0},
    };
    for (const three &t : fixed) {
        SCOPED_TRACE(gt_hex(t.fn));
        const auto v = calls_to(f, t.fn);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(t.r4));
        EXPECT_EQ(gt_hex(v[0].r[5]), gt_hex(t.r5));
        EXPECT_EQ(gt_hex(v[0].r[6]), gt_hex(t.r6));
        if (t.r7) {
            EXPECT_EQ(gt_hex(v[0].r[7]), gt_hex(t.r7));
        }
    }

    // The calls of the colour step in order: a colour load {directory entry, added offset, colour
    // entry, count - 1} or a kind's colour numbers {kind, a, b} (kind marked by 0x100). Kinds 15 and 16
    // share the two 32-colour blocks.
    struct step {
        uint32_t what, a, b, n;
    };
    constexpr uint32_t K = 0x100, B = 544;
    const step steps[] = {
        {38, 0, B + 0x400, 15},          {39, 0, B + 0x410, 15},    {K + 19, B, B + 0x10, 0},
        {17, 0x40, B + 0x420, 31},       {18, 0x40, B + 0x440, 31}, {K + 15, B + 0x30, B + 0x50, 0},
        {K + 16, B + 0x20, B + 0x40, 0}, {65, 0x40, B + 0x460, 15}, {66, 0x40, B + 0x470, 15},
        {K + 49, B + 0x60, B + 0x70, 0}, {58, 0xA0, B + 0x480, 15}, {59, 0xA0, B + 0x490, 15},
        {K + 46, B + 0x80, B + 0x90, 0}, {46, 0, B + 0x4A0, 47},    {K + 39, B + 0xA0, 0, 0},
        {K + 40, B + 0xA0, 0, 0},        {K + 41, B + 0xA0, 0, 0},  {K + 42, B + 0xA0, 0, 0},
        {K + 43, B + 0xA0, 0, 0},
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

    // The hand-over is a jump: GAME.BIN's set-up returns straight to the entry's caller with R9 to R14
    // as they came in.
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A0F84");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A2104");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A1950");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR));
    for (int n = 9; n <= 15; ++n) EXPECT_EQ(gt_hex(tail[0].r[n]), gt_hex(f.entry.r[n])) << "R" << n;
}

}  // namespace
