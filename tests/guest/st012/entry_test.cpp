// The second area's stage entry: which characters it loads by the players' choices, the area's
// resources and colours, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include "st012_rig.h"

namespace {

// The entry's two arguments, handed over in r4 and r5: the load address and the colour base. The
// expected values below are offsets from them.
constexpr uint32_t BASE = 0x00258000u, COLOUR = 0x40;

// Constructing one performs a whole entry run on a fresh fixture, so the tests just read the
// recorded calls and memory. A stub captures `this`, so the object has to stay where it was built.
struct entry_run {
    guest_fixture f{&st012_module};
    // Filled inside the stub of F_06061778. The values after the run would not show whether the
    // hooks were stored before that call or after it.
    uint32_t hooks_at_tail[3] = {};
    entry_run(uint8_t p1, uint8_t p2) {
        st012_runtime(f);
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // The loader stubs return an end address that depends on their arguments, so each load
        // address reveals what was loaded before it. Resource 0x31 moves it on by 0x31000.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        f.stub(game::F_06062D58, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x50000; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Gives each 16-byte directory entry its own word at +12, so a colour source names its
        // entry: 0x06074100 is entry 0x41. Seventy entries cover the highest one expected, 0x42.
        for (uint32_t k = 0; k < 70; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
        // A nonzero start value, so that the zero expected after the run must have been written by
        // the entry.
        f.put16(0x0609789E, 0xEEEE);
        f.c.r[4] = BASE;
        f.c.r[5] = COLOUR;
        f.run(0x06098000);
    }
};

TEST(St012Entry, CharactersByThePlayersChoices) {
    struct row {
        const char *name;
        uint8_t p1, p2;
        uint32_t mask, base;
        bool character1;  // resource 1 loaded for character 1
    };
    // Byte n clears the 4-bit digit n-1 of 0x88880: 2 turns it into 0x88800, while 1 hits a digit
    // that is already 0. Each 0xFF lowers the base by 0x20000. Resource 1 is loaded when neither
    // byte is 1.
    const row rows[] = {
        {"players on 1 and 2", 1, 2, 0x88800, BASE, false},
        {"one player on 3", 3, 0xFF, 0x88080, BASE - 0x20000, true},
        {"one player on 3 as player 2", 0xFF, 3, 0x88080, BASE - 0x20000, true},
        {"both on 0", 0, 0, 0x88880, BASE, true},
        {"a byte of 8 clears nothing", 8, 1, 0x88880, BASE, false},
        {"a byte of 9 clears nothing", 9, 0xFF, 0x88880, BASE - 0x20000, true},
        {"no player", 0xFF, 0xFF, 0x88880, BASE - 0x40000, true},
        {"players on 5 and 4", 5, 4, 0x00880, BASE, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        entry_run e(r.p1, r.p2);
        auto loads = calls_to(e.f, game::F_06060DFE);
        auto chars = calls_to(e.f, game::F_06062D58);
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(gt_hex(chars[0].r[5]), gt_hex(r.mask));
        // Follows the load address through the chain. For one player on 3: resource 1 at 0x238000,
        // characters at 0x239000, resource 0x31 at 0x289000, resource 15 at 0x2BA000.
        uint32_t next = r.base;
        size_t k = 0;
        if (r.character1) {
            ASSERT_GE(loads.size(), 1u);
            EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(r.base));
            EXPECT_EQ(loads[0].r[5], 1u);
            next = r.base + 0x1000;
            k = 1;
        }
        EXPECT_EQ(gt_hex(chars[0].r[4]), gt_hex(next)) << "characters load from the base";
        ASSERT_EQ(loads.size(), k + 2);
        EXPECT_EQ(gt_hex(loads[k].r[4]), gt_hex(next + 0x50000));
        EXPECT_EQ(loads[k].r[5], 0x31u);
        EXPECT_EQ(gt_hex(loads[k + 1].r[4]), gt_hex(next + 0x50000 + 0x31000));
        EXPECT_EQ(loads[k + 1].r[5], 15u);
        // The colours: character 1's two palettes only when it is loaded, then the area's four.
        auto colours = calls_to(e.f, game::F_06063B00);
        std::vector<std::pair<uint32_t, uint32_t>> want;
        if (r.character1) want = {{0x06070200, 0x560}, {0x06070300, 0x570}};
        for (auto p : std::vector<std::pair<uint32_t, uint32_t>>{{0x06074100, COLOUR + 0x400},
                                                                 {0x06074200, COLOUR + 0x410},
                                                                 {0x06071100, COLOUR + 32 + 0x400},
                                                                 {0x06071200, COLOUR + 32 + 0x410}})
            want.push_back(p);
        ASSERT_EQ(colours.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(colours[i].r[4]), gt_hex(want[i].first)) << i;
            EXPECT_EQ(gt_hex(colours[i].r[5]), gt_hex(want[i].second)) << i;
            EXPECT_EQ(colours[i].r[6], 15u);
        }
        auto params = calls_to(e.f, game::F_060620D0);
        // The last two calls are picked from the end, so their checks hold whether or not
        // character 1's extra call comes first.
        ASSERT_EQ(params.size(), r.character1 ? 3u : 2u);
        const call_rec &p49 = params[params.size() - 2], &p15 = params.back();
        EXPECT_EQ(p49.r[4], 0x31u);
        EXPECT_EQ(p49.r[5], COLOUR);
        EXPECT_EQ(p49.r[6], COLOUR + 16);
        EXPECT_EQ(p15.r[4], 15u);
        EXPECT_EQ(p15.r[5], COLOUR + 32);
        EXPECT_EQ(p15.r[6], COLOUR + 48);
    }
}

TEST(St012Entry, FilesMusicAndHooksBeforeTheSystemTasks) {
    entry_run e(1, 0xFF);
    // Calls to F_0601B944 are left out, so the positions count the remaining routines. The first
    // three and the last two are fixed here; what lies between is left open.
    std::vector<uint32_t> order;
    for (const call_rec &r : e.f.calls)
        if (r.addr != k0::F_0601B944) order.push_back(r.addr);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(gt_hex(order[0]), gt_hex(game::F_060609EE));
    EXPECT_EQ(gt_hex(order[1]), gt_hex(game::F_06060A58));
    EXPECT_EQ(gt_hex(order[2]), gt_hex(game::F_06060EA2));
    EXPECT_EQ(gt_hex(order.back()), gt_hex(game::F_06061778));
    EXPECT_EQ(gt_hex(order[order.size() - 2]), gt_hex(k0::F_06008714));
    const call_rec sprites = calls_to(e.f, game::F_060609EE)[0];
    EXPECT_EQ(gt_hex(sprites.r[4]), "0609C905");
    EXPECT_EQ(gt_hex(sprites.r[5]), "0609CD4C");
    EXPECT_EQ(gt_hex(sprites.r[6]), "0609CB4C");
    const call_rec bg = calls_to(e.f, game::F_06060A58)[0];
    EXPECT_EQ(gt_hex(bg.r[4]), "0609C8F0");
    EXPECT_EQ(gt_hex(bg.r[5]), "0609C8F9");
    EXPECT_EQ(gt_hex(bg.r[6]), "25E5B000");
    const call_rec screen = calls_to(e.f, game::F_06060EA2)[0];
    EXPECT_EQ(gt_hex(screen.r[4]), "060F0000");
    EXPECT_EQ(screen.r[5], 0x160u);
    EXPECT_EQ(screen.r[6], 0x1C2u);
    EXPECT_EQ(screen.r[7], 16u);
    const call_rec music = calls_to(e.f, k0::F_06008714)[0];
    EXPECT_EQ(music.r[4], 3u);
    EXPECT_EQ(music.r[5], 15u);
    EXPECT_EQ(e.f.get16(0x0609789E), 0u);
    // The hooks are in place when the system tasks are created; the tail jump keeps the caller's PR.
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994E8");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609D198");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981EC");
    // The last recorded call is the jump itself. Its r15 equals GT_STACK_TOP, which shows that the
    // entry had given back its stack space before leaving.
    const call_rec tail = e.f.calls.back();
    EXPECT_EQ(gt_hex(tail.r[4]), "0609C7DC");
    EXPECT_EQ(gt_hex(tail.r[5]), "0609D254");
    EXPECT_EQ(gt_hex(tail.r[6]), "0609CB30");
    EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
