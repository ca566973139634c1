// The stage entry: its loaders, the first kind's resource only when no player slot holds status 1, the
// resources back to back, the colours and colour numbers of the stage's kinds, the muted music, the
// hooks after it, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

TEST(St103Entry, LoadsKindsColoursMutedMusicThenTheHooks) {
    struct row {
        const char *name;
        int8_t slot1, slot2;
        bool first_kind;
    } rows[] = {
        {"no player at status 1", 0, 2, true},
        {"player 1 at status 1", 1, 0, false},
        {"player 2 at status 1", -1, 1, false},
        {"status -1 is not 1", -1, -1, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st103_module};
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a);
        // Each resource R5 ends 0x1000 x R5 past its start R4; the fourth word of each directory entry
        // k is 0x06070000 + 0x100 k.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.put8(k0::STORY_PARTY + 1, (uint8_t)r.slot1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)r.slot2);
        uint32_t hooks_at_music[3] = {}, hooks_at_tail[3] = {};
        auto hooks = [&](uint32_t *h) {
            h[0] = f.get32(game::STAGE_FRAME_HOOK);
            h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        };
        for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(a, 0);
        f.put16(game::DIM_LEVEL, 0);
        f.stub(k0::F_060087F4, [&](sh2_ctx &) {
            hooks(hooks_at_music);
            EXPECT_EQ(f.get16(game::DIM_LEVEL), 0u) << "the colour offset after the music";
        });
        f.stub(game::F_06061778, [&](sh2_ctx &) { hooks(hooks_at_tail); });
        f.c.r[4] = 0x00258000;
        f.c.r[5] = 544;
        f.run(0x06098000);
        for (uint32_t h : hooks_at_music) EXPECT_EQ(h, 0u) << "the music starts before the hooks";
        EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994F4");
        EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060ACA7C") << "a data address: nothing calls it";
        EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981F8");
        EXPECT_EQ(f.get16(game::DIM_LEVEL), 0xFFA0u);

        const auto sprites = calls_to(f, game::F_060609EE);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(gt_hex(sprites[0].r[4]), "060A93DD");
        EXPECT_EQ(gt_hex(sprites[0].r[5]), "060AC5AC");
        EXPECT_EQ(gt_hex(sprites[0].r[6]), "060AC3AC");
        EXPECT_EQ(gt_hex(sprites[0].pr), "0609801E");
        const auto bg = calls_to(f, game::F_06060A58);
        ASSERT_EQ(bg.size(), 1u);
        EXPECT_EQ(gt_hex(bg[0].r[4]), "060A93C8");
        EXPECT_EQ(gt_hex(bg[0].r[5]), "060A93D1");
        EXPECT_EQ(gt_hex(bg[0].r[6]), "25E70000");
        const auto screen = calls_to(f, game::F_06060EA2);
        ASSERT_EQ(screen.size(), 1u);
        EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
        EXPECT_EQ(screen[0].r[5], 352u);
        EXPECT_EQ(screen[0].r[6], 300u);
        EXPECT_EQ(screen[0].r[7], 0u);

        // The loads back to back, each from the end of the one before.
        std::vector<uint32_t> ids = {10, 8, 23, 14};
        std::vector<uint32_t> rets = {0x06098078, 0x0609807E, 0x06098084, 0x0609808A};
        if (r.first_kind) ids.insert(ids.begin(), 1), rets.insert(rets.begin(), 0x06098054);
        const auto loads = calls_to(f, game::F_06060DFE);
        ASSERT_EQ(loads.size(), ids.size());
        uint32_t at = 0x00258000;
        for (size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(loads[i].r[5], ids[i]);
            EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at));
            EXPECT_EQ(gt_hex(loads[i].pr), gt_hex(rets[i]));
            at += 0x1000 * ids[i];
        }

        // The colour steps in order: a colour load {directory entry, added offset, colour entry, return}
        // or a kind's colour numbers {kind, a, b, return} (kind marked by 0x100).
        struct step {
            uint32_t what, a, b, ret;
        };
        constexpr uint32_t K = 0x100;
        std::vector<step> steps = {
            {28, 0, 1568, 0x06098098},   {29, 0, 1584, 0x060980A6},   {K + 10, 544, 560, 0x060980B2},
            {44, 0, 1600, 0x060980C0},   {45, 0, 1616, 0x060980CC},   {K + 8, 576, 592, 0x060980D8},
            {32, 160, 1632, 0x060980EA}, {33, 160, 1648, 0x060980FA}, {K + 23, 608, 624, 0x06098106},
            {62, 0, 1664, 0x06098114},   {63, 0, 1680, 0x06098120},   {K + 14, 640, 656, 0x0609812C},
        };
        if (r.first_kind)
            steps.insert(
                steps.begin(),
                {{2, 0, 0x560, 0x0609805E}, {3, 0, 0x570, 0x06098066}, {K + 1, 0x160, 0x170, 0x06098072}});
        std::vector<call_rec> seen;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_06063B00 || c.addr == game::F_060620D0) seen.push_back(c);
        ASSERT_EQ(seen.size(), steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            const step &s = steps[i];
            EXPECT_EQ(gt_hex(seen[i].pr), gt_hex(s.ret));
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
                EXPECT_EQ(seen[i].r[6], 15u);
            }
        }
        const auto music = calls_to(f, k0::F_060087F4);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 19u);
        EXPECT_EQ(music[0].r[5], 15u);
        EXPECT_EQ(music[0].r[6], 2100u);
        EXPECT_EQ(gt_hex(music[0].pr), "06098136");

        // The hand-over is a jump: GAME.BIN's set-up returns straight to the entry's caller with R9 to
        // R14 as they came in.
        const auto tail = calls_to(f, game::F_06061778);
        ASSERT_EQ(tail.size(), 1u);
        EXPECT_EQ(gt_hex(tail[0].r[4]), "060A93BC");
        EXPECT_EQ(gt_hex(tail[0].r[5]), "060ACB40");
        EXPECT_EQ(gt_hex(tail[0].r[6]), "060AC2CC");
        EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR));
        for (int n = 9; n <= 15; ++n) EXPECT_EQ(gt_hex(tail[0].r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

}  // namespace
