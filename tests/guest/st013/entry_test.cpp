// The stage entry: which actor resources it loads by the players' bytes, where they and their colours
// go, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <utility>

#include "guest/st013/st013.h"
#include "st013_rig.h"

namespace {

// The run passes these to the entry in R4 and R5: BASE is where its loads start, COLOUR the first
// colour entry for resources 10 and 44. The expected values are built from them.
constexpr uint32_t BASE = 0x00258000u, COLOUR = 0x220;

// Runs the stage entry once, inside the constructor, so the tests only read what was recorded. The
// stubs capture this, so the object must stay where it was built and must not be copied or moved.
struct entry_run {
    guest_fixture f{&st013_module};
    uint32_t hooks_at_tail[3] = {};
    bool music_before_hooks = false;
    entry_run(uint8_t p1, uint8_t p2) {
        st013_runtime(f);
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a);
        // True only if the frame hook is still the zero stored below when the music call comes,
        // which puts the music ahead of the hook stores.
        f.stub(k0::F_06008714,
               [this](sh2_ctx &) { music_before_hooks = f.get32(game::STAGE_FRAME_HOOK) == 0; });
        // The fake end address moves 0x1000 per resource number, so a cursor shows which loads
        // came before it: resource 1 adds 0x1000 and resource 7 adds 0x7000.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        // All three arguments go into the result. With R5 = 1 and R6 = 10 it is R4 + 0x10A000, so
        // a wrong argument also shows up in the next load's cursor.
        f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100000 * c.r[5] + 0x1000 * c.r[6]; });
        // The hooks are read at the moment of this call, not after the run, since only that shows
        // they were stored before the jump.
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Gives each 16-byte directory entry its own palette pointer at +12, so a recorded source
        // names its entry: entry 28 holds 0x06071C00.
        for (uint32_t k = 0; k < 64; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(a, 0);
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
        f.c.r[4] = BASE;
        f.c.r[5] = COLOUR;
        f.run(0x06098000);
    }
};

using pairs = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St013Entry, ResourcesByThePlayersBytes) {
    struct row {
        const char *name;
        uint8_t p1, p2;
        bool res1, res7;
    };
    // Either player's byte can drop a resource: a 1 drops resource 1 and a 2 drops resource 7. The
    // last row's 0x81 shows that the whole byte is compared, not just its low bits.
    const row rows[] = {
        {"no player", 0xFF, 0xFF, true, true},      {"player 1 on 1", 1, 0xFF, false, true},
        {"player 2 on 1", 0xFF, 1, false, true},    {"a player on 2", 2, 0, true, false},
        {"players on 1 and 2", 2, 1, false, false}, {"other values load both", 3, 0x81, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        entry_run e(r.p1, r.p2);
        // The loads, in order, with their cursors.
        pairs loads;
        for (const call_rec &c : calls_to(e.f, game::F_06060DFE)) loads.push_back({c.r[4], c.r[5]});
        // The first load has a fixed address and its end is not used, so the next load still
        // starts at BASE.
        pairs want = {{0x060BB000, 0}};
        // With both loads the cursor goes from 0x00258000 to 0x00259000 and then 0x00260000.
        // Resource 10 starts there and ends at 0x0036A000, where resource 44 follows.
        uint32_t cursor = BASE;
        if (r.res1) want.push_back({cursor, 1}), cursor += 0x1000;
        if (r.res7) want.push_back({cursor, 7}), cursor += 0x7000;
        const uint32_t res10_end = cursor + 0x100000 + 0xA000;
        want.push_back({res10_end, 44});
        EXPECT_EQ(loads, want);
        auto v = calls_to(e.f, game::F_06060DA8);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(cursor)) << "resource 10 right behind the last load";
        EXPECT_EQ(v[0].r[5], 1u);
        EXPECT_EQ(v[0].r[6], 10u);
        // The palettes: source (kind's palette), colour entry; all 16 colours.
        pairs colours;
        for (const call_rec &c : calls_to(e.f, game::F_06063B00)) {
            colours.push_back({c.r[4], c.r[5]});
            EXPECT_EQ(c.r[6], 15u);
        }
        auto pal = [](uint32_t k) { return 0x06070000u + 0x100 * k; };
        // These colour entries are the colour numbers checked below plus 0x400: number 0x140 goes
        // with entry 0x540.
        pairs wc = {{pal(0), 0x540}, {pal(1), 0x550}};
        if (r.res1) wc.insert(wc.end(), {{pal(2), 0x560}, {pal(3), 0x570}});
        if (r.res7) wc.insert(wc.end(), {{pal(6), 0x580}, {pal(8), 0x590}});
        wc.insert(wc.end(),
                  {{pal(28), COLOUR + 0x400}, {pal(29), COLOUR + 0x410}, {pal(51), COLOUR + 0x420}});
        EXPECT_EQ(colours, wc);
        // The colour numbers of each resource.
        std::vector<std::vector<uint32_t>> numbers;
        for (const call_rec &c : calls_to(e.f, game::F_060620D0))
            numbers.push_back({c.r[4], c.r[5], c.r[6], c.r[7]});
        std::vector<std::vector<uint32_t>> wn = {{0, 0x140, 0x150, 0}};
        if (r.res1) wn.push_back({1, 0x160, 0x170, 0});
        // Resource 7 brings a second record, for number 2, with the same two colours, although
        // only one load was made.
        if (r.res7) wn.push_back({7, 0x180, 0x190, 0}), wn.push_back({2, 0x180, 0x190, 0});
        wn.push_back({10, COLOUR, COLOUR + 0x10, 0});
        wn.push_back({44, COLOUR + 0x20, 0, 0});
        EXPECT_EQ(numbers, wn);
    }
}

TEST(St013Entry, FilesMusicAndHooksBeforeTheSystemTasks) {
    entry_run e(0xFF, 0xFF);
    auto sprite = calls_to(e.f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), gt_hex(st013::SPRITE_NAME));
    EXPECT_EQ(gt_hex(sprite[0].r[5]), gt_hex(st013::SPRITE_DATA));
    EXPECT_EQ(gt_hex(sprite[0].r[6]), gt_hex(st013::COLOURS));
    auto bg = calls_to(e.f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E67000");
    auto layout = calls_to(e.f, game::F_06060EA2);
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(gt_hex(layout[0].r[4]), "060F0000");
    EXPECT_EQ(layout[0].r[5], 0x180u);
    EXPECT_EQ(layout[0].r[6], 0x190u);
    EXPECT_EQ(layout[0].r[7], 24u);
    auto music = calls_to(e.f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 24u);
    EXPECT_EQ(music[0].r[5], 15u);
    EXPECT_TRUE(e.music_before_hooks);
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994E4");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609E978");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981E8");
    const call_rec tail = calls_to(e.f, game::F_06061778).at(0);
    EXPECT_EQ(gt_hex(tail.r[4]), "0609DE58");
    EXPECT_EQ(gt_hex(tail.r[5]), "0609E9F8");
    EXPECT_EQ(gt_hex(tail.r[6]), "0609E23C");
    // PR still holds the caller's return address, so the entry has already undone its own frame
    // when it jumps.
    EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the tasks' creator returns to the caller";
    // R8 to R14 and the stack pointer R15 must be back at their entry values by then, because
    // nothing in the entry runs after the jump.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
}

}  // namespace
