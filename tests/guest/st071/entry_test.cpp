// The stage entry: its loaders, the resources back to back, the colours and colour numbers of the
// stage's kinds, the music before the hooks, the hooks, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/st071/st071.h"
#include "st071_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends 0x1000 x R5 past its start R4; the fourth word of each
// directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f) {
    // These are recorded but do nothing. The jump target F_06061778 is left out, so each test must
    // stub it itself before running the entry.
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    // The returned end address depends on both start and resource number, so a wrong order or a
    // lost result shows up in the next load's R4.
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    // Each entry's word is distinct, which lets a colour load be traced to its entry: entry 28
    // gives 0x06071C00. The added offsets, at most 160, stay below the 0x100 step and cannot be
    // mistaken for the next entry.
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St071Entry, LoadsColoursMusicThenTheHooks) {
    guest_fixture f{&st071_module};
    entry_stubs(f);
    // Both snapshots start at zero, so the zero checks at the music mean something only together
    // with the later check that the music call was made once.
    uint32_t hooks_at_music[4] = {}, hooks_at_tail[4] = {};
    auto hooks = [&](uint32_t *h) {
        h[0] = f.get32(game::STAGE_FRAME_HOOK);
        h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        h[3] = f.get16(game::DIM_LEVEL);
    };
    // Cleared before the run so that the values seen at the jump can only have been stored by the
    // entry itself.
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.put16(game::DIM_LEVEL, 0);
    // Placed after entry_stubs so that this stub takes the place of the plain one. It reads the
    // hooks during the call, as their final values would not show the order.
    f.stub(k0::F_06008714, [&](sh2_ctx &) { hooks(hooks_at_music); });
    f.stub(game::F_06061778, [&](sh2_ctx &) { hooks(hooks_at_tail); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    for (uint32_t h : hooks_at_music) EXPECT_EQ(h, 0u) << "the music starts before the hooks";
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "0609952C");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A2D5C");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098230");
    EXPECT_EQ(gt_hex(hooks_at_tail[3]), "0000FFA0");

    const auto loads = calls_to(f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 9u);
    const uint32_t ids[] = {10, 15, 46, 44, 39, 40, 41, 42, 43};
    // Follows the chain the stub produces: resource 10 starts at 0x00258000 and ends at
    // 0x00262000, where resource 15 must start.
    uint32_t at = 0x00258000;
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i].r[5], ids[i]);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at)) << "back to back from the incoming R4";
        at += 0x1000 * ids[i];
    }
    const auto sprites = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(gt_hex(sprites[0].r[4]), "060A225D");
    EXPECT_EQ(gt_hex(sprites[0].r[5]), "060A2934");
    EXPECT_EQ(gt_hex(sprites[0].r[6]), "060A2734");
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "060A2248");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "060A2251");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E10000");
    const auto screen = calls_to(f, game::F_06060E5C);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 322u);
    EXPECT_EQ(screen[0].r[6], 96u);
    EXPECT_EQ(screen[0].r[7], 0u);

    // The colours: {directory entry, added offset, colour entry, count - 1}.
    struct colour {
        uint32_t kind, add, to, n;
    };
    // Each block of 16 follows the last, from 0x620 up to 0x69F, and the final 96 entries run from
    // 0x6A0 to 0x6FF. The first, 0x620, is the incoming R5 of 0x220 plus 0x400. Entry 17 is used
    // twice, at two offsets.
    const colour colours[] = {{28, 0, 0x620, 15},   {29, 0, 0x630, 15}, {17, 96, 0x640, 15},
                              {17, 160, 0x650, 15}, {18, 0, 0x660, 15}, {58, 160, 0x670, 15},
                              {59, 160, 0x680, 15}, {51, 0, 0x690, 15}, {46, 0, 0x6A0, 95}};
    const auto loaded = calls_to(f, game::F_06063B00);
    ASSERT_EQ(loaded.size(), std::size(colours));
    for (size_t i = 0; i < std::size(colours); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(loaded[i].r[4]), gt_hex(0x06070000 + 0x100 * colours[i].kind + colours[i].add));
        EXPECT_EQ(gt_hex(loaded[i].r[5]), gt_hex(colours[i].to));
        EXPECT_EQ(loaded[i].r[6], colours[i].n);
    }
    // The colour numbers of the kinds, in order.
    struct number {
        uint32_t kind, a, b;
    };
    // All nonzero numbers are offsets from the incoming 0x220: kind 10 takes +0 and +0x10, kind 46
    // +0x50 and +0x60, and kinds 39 to 43 share +0x80. Kinds 15 and 16 share their second number,
    // +0x40.
    const number numbers[] = {{10, 0x220, 0x230}, {15, 0x240, 0x260}, {16, 0x250, 0x260}, {46, 0x270, 0x280},
                              {44, 0x290, 0},     {39, 0x2A0, 0},     {40, 0x2A0, 0},     {41, 0x2A0, 0},
                              {42, 0x2A0, 0},     {43, 0x2A0, 0}};
    const auto nums = calls_to(f, game::F_060620D0);
    ASSERT_EQ(nums.size(), std::size(numbers));
    for (size_t i = 0; i < std::size(numbers); ++i) {
        SCOPED_TRACE(numbers[i].kind);
        EXPECT_EQ(nums[i].r[4], numbers[i].kind);
        EXPECT_EQ(gt_hex(nums[i].r[5]), gt_hex(numbers[i].a));
        EXPECT_EQ(gt_hex(nums[i].r[6]), gt_hex(numbers[i].b));
        EXPECT_EQ(nums[i].r[7], 0u);
    }
    // The colours go before the kind numbers they belong to: the first number follows two loads.
    size_t seen_loads = 0;
    // Walks the calls in the order made and stops at the first number. That is kind 10's, with
    // 0x220 and 0x230, and the two loads before it fill the matching entries 0x620 and 0x630.
    for (const call_rec &c : f.calls) {
        if (c.addr == game::F_06063B00) ++seen_loads;
        if (c.addr == game::F_060620D0) {
            EXPECT_EQ(seen_loads, 2u);
            break;
        }
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 10u);
    EXPECT_EQ(music[0].r[5], 15u);
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A2230");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A2E34");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A2700");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
    EXPECT_EQ(gt_hex(tail[0].r[15]), gt_hex(f.c.r[15])) << "the frame dropped before the jump";
}

// Kind 16's second colour number is the sign-extended low half of base + 64.
TEST(St071Entry, KindSixteenTakesTheLowHalfSignExtended) {
    struct row {
        uint32_t base, second;
    };
    // Adding 64 gives 0x7F40, which stays as it is, then 0x8000, whose top bit extends to
    // 0xFFFF8000, then 0x20000, whose low half is 0.
    const row rows[] = {{0x7F00, 0x7F40}, {0x7FC0, 0xFFFF8000}, {0x1FFC0, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.base));
        guest_fixture f{&st071_module};
        entry_stubs(f);
        f.stub(game::F_06061778);
        f.c.r[4] = 0x00258000;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        for (const call_rec &c : calls_to(f, game::F_060620D0))
            if (c.r[4] == 16) {
                // Only the second number is narrowed: for base 0x1FFC0 the first stays 0x1FFF0.
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(w.base + 48));
                EXPECT_EQ(gt_hex(c.r[6]), gt_hex(w.second));
            } else if (c.r[4] == 15) {
                EXPECT_EQ(gt_hex(c.r[6]), gt_hex(w.base + 64)) << "kind 15 keeps the whole word";
            }
    }
}

}  // namespace
