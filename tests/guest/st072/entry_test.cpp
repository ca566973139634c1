// The stage entry: its loaders, character 1's resource only when no player plays it, the stage kinds'
// resources back to back, their colours and colour numbers, the music before the hooks, the hooks, and
// the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends 0x1000 x R5 past its start R4 (character 1's at R4 +
// 0x7000); the fourth word of each directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f) {
    // Bare stubs are enough here: the tests check these loaders by the registers recorded at each
    // call, which they read back through calls_to.
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    // The returned end depends on both the start and the id, so a later load that ignored it would
    // land on a wrong address. Id 14 loaded at 0x00258000 returns 0x00266000, and that is where id
    // 15 has to go.
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x7000; });
    f.stub(game::F_06061778);
    // Spacing the entries 0x100 apart makes a source address name its directory entry: 0x06073E00
    // is entry 62, and 0x060711A0 lies 0xA0 bytes into entry 17.
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

// One expected colour run as F_06063B00 takes it: source in R4, destination in R5, count in R6.
struct colour {
    uint32_t from, to, n;
};
// One expected call of F_060620D0: the kind in R4, its two colour numbers in R5 and R6. Each
// number is the destination of the matching run less 0x400, so kind 14's 0x220 goes with the run
// to 0x620.
struct number {
    uint32_t kind, a, b;
};

// Character 1 loaded beside the players or not, by the two players' character bytes.
TEST(St072Entry, CharacterOneOnlyWhenNoPlayerPlaysIt) {
    struct row {
        const char *name;
        int8_t p1, p2;
        bool extra;
    };
    // 0x81 is 1 with its top bit set. Code that masked that bit away would take both players for
    // character 1, so the last row expects the extra load.
    const row rows[] = {{"player 1 plays it", 1, 3, false},
                        {"player 2 plays it", 2, 1, false},
                        {"neither", 0, 2, true},
                        {"both absent", (int8_t)0x81, (int8_t)0x81, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A fixture per row keeps the recorded calls and the memory of one row out of the next.
        guest_fixture f{&st072_module};
        entry_stubs(f);
        f.put8(k0::STORY_PARTY + 1, (uint8_t)w.p1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)w.p2);
        f.c.r[4] = 0x00258000;
        f.c.r[5] = 0x220;
        f.run(0x06098000);
        const auto extra = calls_to(f, game::F_06060DA8);
        ASSERT_EQ(extra.size(), w.extra ? 1u : 0u);
        // Tracks where the next resource has to start. With character 1 loaded first, the kinds
        // begin 0x7000 later, at 0x0025F000.
        uint32_t at = 0x00258000;
        if (w.extra) {
            EXPECT_EQ(gt_hex(extra[0].r[4]), "00258000");
            EXPECT_EQ(extra[0].r[5], 0u);
            EXPECT_EQ(extra[0].r[6], 1u);
            at += 0x7000;
        }
        const auto loads = calls_to(f, game::F_06060DFE);
        ASSERT_EQ(loads.size(), 5u);
        const uint32_t ids[] = {14, 15, 19, 23, 26};
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(loads[i].r[5], ids[i]);
            EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at)) << "back to back";
            at += 0x1000 * ids[i];
        }

        std::vector<colour> colours;
        std::vector<number> numbers;
        // Character 1 is handled before the stage kinds, so its two runs and its numbers lead the
        // expected lists.
        if (w.extra) {
            colours.push_back({0x06070200, 0x560, 15});
            colours.push_back({0x06070300, 0x570, 15});
            numbers.push_back({1, 0x160, 0x170});
        }
        // Two runs of 15 per kind, in the order of the loads above; the destinations step by 0x10
        // from one run to the next.
        const colour kinds[] = {{0x06073E00, 0x620, 15}, {0x06073F00, 0x630, 15}, {0x060711A0, 0x640, 15},
                                {0x06071200, 0x650, 15}, {0x06072600, 0x660, 15}, {0x06072700, 0x670, 15},
                                {0x06072000, 0x680, 15}, {0x06072100, 0x690, 15}, {0x06073420, 0x6A0, 15},
                                {0x06073500, 0x6B0, 15}};
        colours.insert(colours.end(), std::begin(kinds), std::end(kinds));
        const number kind_numbers[] = {{14, 0x220, 0x230},
                                       {15, 0x240, 0x250},
                                       {19, 0x260, 0x270},
                                       {23, 0x280, 0x290},
                                       {26, 0x2A0, 0x2B0}};
        numbers.insert(numbers.end(), std::begin(kind_numbers), std::end(kind_numbers));

        const auto loaded = calls_to(f, game::F_06063B00);
        ASSERT_EQ(loaded.size(), colours.size());
        for (size_t i = 0; i < colours.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(loaded[i].r[4]), gt_hex(colours[i].from));
            EXPECT_EQ(gt_hex(loaded[i].r[5]), gt_hex(colours[i].to));
            EXPECT_EQ(loaded[i].r[6], colours[i].n);
        }
        const auto nums = calls_to(f, game::F_060620D0);
        ASSERT_EQ(nums.size(), numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(numbers[i].kind);
            EXPECT_EQ(nums[i].r[4], numbers[i].kind);
            EXPECT_EQ(gt_hex(nums[i].r[5]), gt_hex(numbers[i].a));
            EXPECT_EQ(gt_hex(nums[i].r[6]), gt_hex(numbers[i].b));
            EXPECT_EQ(nums[i].r[7], 0u);
        }
        // Each kind's two colour runs go before its colour numbers.
        size_t seen_loads = 0, seen_numbers = 0;
        // calls_to filters by address and loses the order between different routines, so this
        // walks the full record instead. At the n-th number call exactly 2n runs must have been
        // loaded, which catches a number set too early as well as runs loaded in one batch.
        for (const call_rec &c : f.calls) {
            if (c.addr == game::F_06063B00) ++seen_loads;
            if (c.addr == game::F_060620D0) {
                ++seen_numbers;
                EXPECT_EQ(seen_loads, 2 * seen_numbers) << "kind " << c.r[4];
            }
        }
    }
}

// Order is checked by taking a snapshot of the hooks inside two stubs, at the music call and at
// the final jump, since memory after the run could not tell when each was written.
TEST(St072Entry, LoadersMusicThenTheHooks) {
    guest_fixture f{&st072_module};
    entry_stubs(f);
    f.put8(k0::STORY_PARTY + 1, 1);
    uint32_t hooks_at_music[4] = {}, hooks_at_tail[4] = {};
    auto hooks = [&](uint32_t *h) {
        h[0] = f.get32(game::STAGE_FRAME_HOOK);
        h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        h[3] = f.get16(game::DIM_LEVEL);
    };
    // Cleared first, so that a zero seen at the music call means the entry had not stored that
    // hook yet.
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.put16(game::DIM_LEVEL, 0);
    // These replace the plain stubs from entry_stubs with ones that take the snapshots.
    f.stub(k0::F_06008714, [&](sh2_ctx &) { hooks(hooks_at_music); });
    f.stub(game::F_06061778, [&](sh2_ctx &) { hooks(hooks_at_tail); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    for (uint32_t h : hooks_at_music) EXPECT_EQ(h, 0u) << "the music starts before the hooks";
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "06099524");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "060A2D08");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098228");
    // The dim level is a halfword: 0xFFA0 is -96 when read as signed.
    EXPECT_EQ(gt_hex(hooks_at_tail[3]), "0000FFA0");

    const auto sprites = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(gt_hex(sprites[0].r[4]), "060A184D");
    EXPECT_EQ(gt_hex(sprites[0].r[5]), "060A2780");
    EXPECT_EQ(gt_hex(sprites[0].r[6]), "060A2580");
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "060A1838");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "060A1841");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E57000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 0x138u);
    EXPECT_EQ(screen[0].r[6], 0x190u);
    EXPECT_EQ(screen[0].r[7], 0x48u);
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 7u);
    EXPECT_EQ(music[0].r[5], 15u);
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "060A179C");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "060A2D88");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "060A2534");
    // A call would leave an address inside the stage in PR. Finding the caller's own return
    // address there shows that the entry had restored it first.
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
    EXPECT_EQ(gt_hex(tail[0].r[15]), gt_hex(f.c.r[15])) << "the frame dropped before the jump";
}

}  // namespace
