// The stage entry: kind 1 only when no player uses it, the resources back to back, the colours and
// colour numbers of kinds 8, 9, 44 and 15, the two display words, the music, the hooks, and the jump to
// GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends 0x1000 x R5 past its start R4 (the two-variant loader
// 0x100 x (R6 + 1)); the fourth word of each directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f) {
    // The tests only read these calls back through calls_to, so plain stubs will do. The two
    // loaders below need a result, because the stage takes the next resource's address from the R0
    // they return.
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * (c.r[6] + 1); });
    // The 0x100 spacing is wider than the 32 added to some entries, so a colour pointer names its
    // entry and offset without doubt: entry 55 plus 32 gives 0x06073720. The highest entry the
    // checks use is 56, well inside the 96.
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St043Entry, LoadsColoursMusicThenTheHooks) {
    guest_fixture f{&st043_module};
    entry_stubs(f);
    // The order is tested by two snapshots of the same three hook words, one taken inside the
    // music stub and one inside the stub of the final jump.
    uint32_t hooks_at_music[3] = {}, hooks_at_tail[3] = {};
    auto hooks = [&](uint32_t *h) {
        h[0] = f.get32(game::STAGE_FRAME_HOOK);
        h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
    };
    // Clearing the words first gives the snapshots a meaning: 0 during the music shows that
    // nothing is written yet, and a value at the jump can only come from the run.
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    // Both display words start with values other than the expected 200 and 0x0404, so an entry
    // that leaves them alone fails.
    f.put16(game::CAMERA_418, 0x1234);
    f.put16(k0::ZFX2_F8, 0xFFFF);
    // Neither byte equals 1, so kind 1 has to be loaded. 0x81 shares its low seven bits with 1,
    // which also shows that the whole byte is compared.
    f.put8(k0::STORY_PARTY + 1, 3);
    f.put8(k0::STORY_PARTY + 2, 0x81);
    // These replace the plain stubs for the same two addresses, so entry_stubs must run before
    // them.
    f.stub(k0::F_06008714, [&](sh2_ctx &) { hooks(hooks_at_music); });
    f.stub(game::F_06061778, [&](sh2_ctx &) { hooks(hooks_at_tail); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    for (uint32_t h : hooks_at_music) EXPECT_EQ(h, 0u) << "the music starts before the hooks";
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994F0");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A8D70");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981F4");
    EXPECT_EQ(f.get16(game::CAMERA_418), 200u);
    EXPECT_EQ(gt_hex(f.get16(k0::ZFX2_F8)), "00000404");

    const auto sprites = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(gt_hex(sprites[0].r[4]), "060A779D");
    EXPECT_EQ(gt_hex(sprites[0].r[5]), "060A8924");
    EXPECT_EQ(gt_hex(sprites[0].r[6]), "060A8724");
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "060A7788");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "060A7791");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E58000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 0x180u);
    EXPECT_EQ(screen[0].r[6], 0xC8u);
    EXPECT_EQ(screen[0].r[7], 16u);

    // Kind 1 is used by no player here: loaded first, kind 8's variant 0 behind it, then 9, 44, 15.
    const auto loads = calls_to(f, game::F_06060DFE);
    // Four calls, not five: kind 8 goes through the two-variant loader and is checked on its own
    // below.
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads[0].r[5], 1u);
    EXPECT_EQ(gt_hex(loads[0].r[4]), "00258000");
    const auto two = calls_to(f, game::F_06060DA8);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(gt_hex(two[0].r[4]), "00259000") << "behind kind 1";
    EXPECT_EQ(two[0].r[5], 0u);
    EXPECT_EQ(two[0].r[6], 8u);
    const uint32_t ids[] = {9, 44, 15};
    // Kind 1 ends at 0x00258000 + 0x1000 = 0x00259000. Kind 8 ends 0x100 x (8 + 1) = 0x900
    // further, at 0x00259900, where kind 9 must start. Kind 44 then starts at 0x00262900 and kind
    // 15 at 0x0028E900.
    uint32_t at = 0x00259900;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(loads[i + 1].r[5], ids[i]);
        EXPECT_EQ(gt_hex(loads[i + 1].r[4]), gt_hex(at));
        at += 0x1000 * ids[i];
    }

    // The colours: {directory entry, added offset, colour entry}, all 16 colours.
    struct colour {
        uint32_t entry, add, to;
    };
    const colour colours[] = {{2, 0, 0x560},  {3, 0, 0x570},   {44, 0, 0x620},
                              {45, 0, 0x630}, {55, 32, 0x640}, {56, 32, 0x650},
                              {51, 0, 0x660}, {17, 0, 0x670},  {18, 0, 0x680}};
    const auto loaded = calls_to(f, game::F_06063B00);
    ASSERT_EQ(loaded.size(), std::size(colours));
    for (size_t i = 0; i < std::size(colours); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(loaded[i].r[4]), gt_hex(0x06070000 + 0x100 * colours[i].entry + colours[i].add));
        EXPECT_EQ(gt_hex(loaded[i].r[5]), gt_hex(colours[i].to));
        // R6 holds the number of colours less one, so 15 covers a full row of 16.
        EXPECT_EQ(loaded[i].r[6], 15u);
    }
    struct number {
        uint32_t kind, a, b;
    };
    // Each number is a destination from the colour table above less 0x400: kind 1's rows at 0x560
    // and 0x570 give 0x160 and 0x170. Kind 44 has a single row, 0x660, so its second number is 0.
    // A row moved in one table must move in the other.
    const number numbers[] = {
        {1, 0x160, 0x170}, {8, 0x220, 0x230}, {9, 0x240, 0x250}, {44, 0x260, 0}, {15, 0x270, 0x280}};
    const auto nums = calls_to(f, game::F_060620D0);
    ASSERT_EQ(nums.size(), std::size(numbers));
    for (size_t i = 0; i < std::size(numbers); ++i) {
        SCOPED_TRACE(numbers[i].kind);
        EXPECT_EQ(nums[i].r[4], numbers[i].kind);
        EXPECT_EQ(gt_hex(nums[i].r[5]), gt_hex(numbers[i].a));
        EXPECT_EQ(gt_hex(nums[i].r[6]), gt_hex(numbers[i].b));
        EXPECT_EQ(nums[i].r[7], 0u);
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 24u);
    EXPECT_EQ(music[0].r[5], 15u);
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A777C");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A8E2C");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A86C0");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
    EXPECT_EQ(gt_hex(tail[0].r[15]), gt_hex(f.c.r[15])) << "the frame dropped before the jump";
}

// A player on kind 1 (either player byte): kind 1 is not loaded, its colours are not touched and kind
// 8 goes at the incoming address.
TEST(St043Entry, KindOneSkippedWhenAPlayerUsesIt) {
    struct row {
        const char *name;
        uint8_t p1, p2;
    };
    // In each row the other byte is not 1, so one matching player is enough to skip the kind,
    // whichever byte holds it.
    const row rows[] = {{"player 1 on kind 1", 1, 0x80}, {"player 2 on kind 1", 0, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row keeps the recorded calls of the first row out of the second
        // row's counts.
        guest_fixture f{&st043_module};
        entry_stubs(f);
        f.put8(k0::STORY_PARTY + 1, w.p1);
        f.put8(k0::STORY_PARTY + 2, w.p2);
        f.c.r[4] = 0x00258000;
        f.c.r[5] = 0;
        f.run(0x06098000);
        const auto loads = calls_to(f, game::F_06060DFE);
        ASSERT_EQ(loads.size(), 3u);
        for (const call_rec &c : loads) EXPECT_NE(c.r[5], 1u);
        const auto two = calls_to(f, game::F_06060DA8);
        ASSERT_EQ(two.size(), 1u);
        // With no kind 1 in front, kind 8 moves down by 0x1000 from the 0x00259000 of the test
        // above to the address passed in R4.
        EXPECT_EQ(gt_hex(two[0].r[4]), "00258000");
        for (const call_rec &c : calls_to(f, game::F_06063B00)) EXPECT_GE(c.r[5], 0x400u);
        for (const call_rec &c : calls_to(f, game::F_060620D0)) EXPECT_NE(c.r[4], 1u);
    }
}

}  // namespace
