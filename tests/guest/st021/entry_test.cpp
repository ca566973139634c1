// The stage entry: its loads and colours, the character mask from the players' bytes, the music, and
// the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st021/st021.h"

namespace {

// The constructor does the whole run, so a test only reads the call log afterwards. The tail
// call's stub keeps a pointer to this object, so an entry_run must stay where it was built and not
// be copied.
struct entry_run {
    guest_fixture f{&st021_module};
    uint32_t hooks_at_tail[3] = {};
    entry_run(uint8_t p1, uint8_t p2, uint32_t base = 0x220) {
        st021_runtime(f);
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, game::F_06062D58, k0::F_06008714})
            f.stub(a);
        // The result depends on both arguments, which makes chaining visible: 0x002C1000 with 14
        // gives 0x002CF000, and the second call has to arrive with that in R4.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        // The hooks are sampled while the tail call is being entered. Reading them after the run
        // could not tell a store made before the system tasks from a later one.
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Each directory entry gets its own address at +12, so R4 of a colour load tells which
        // entry it came from: entry 62 gives 0x06073E00.
        for (uint32_t k = 0; k < 64; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
        f.c.r[4] = 0x00258000;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
    // R5 of the one loader call. Without a call it yields 0, so the test reports a failure instead
    // of reading past an empty vector.
    uint32_t mask() const {
        const auto v = calls_to(f, game::F_06062D58);
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? 0 : v[0].r[5];
    }
};

TEST(St021Entry, CharacterMaskFromThePlayersBytes) {
    struct row {
        const char *name;
        uint8_t p1, p2;
        uint32_t mask;
        size_t shifts;  // calls of the shift routine
    };
    // Character n from 1 to 5 loses the 8 in the nth hex digit from the right, while the lowest
    // bit stays. Characters 1 and 4 turn 0x88889 into 0x80881. A byte from 0x80 up is negative, so
    // it makes no shift call.
    const row rows[] = {
        {"no players", 0xFF, 0xFF, 0x88889, 0},
        {"characters 2 and 5", 2, 5, 0x08809, 2},
        {"both on character 3", 3, 3, 0x88089, 2},
        {"characters 1 and 4", 1, 4, 0x80881, 2},
        {"character 0 and 6 remove none", 0, 6, 0x88889, 2},
        {"7, and 8 shifts by 32", 7, 8, 0x88889, 2},
        {"a large character number", 0x7F, 0x80, 0x88889, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.p1, w.p2);
        EXPECT_EQ(gt_hex(e.mask()), gt_hex(w.mask));
        const auto shifts = calls_to(e.f, k0::F_0601B944);
        ASSERT_EQ(shifts.size(), w.shifts);
        for (const call_rec &s : shifts) {
            EXPECT_EQ(s.r[0], 15u);
            EXPECT_EQ(gt_hex(s.r[4]), "00258000") << "the load area already in R4";
            EXPECT_EQ(gt_hex(s.r[5]), "0601DD94");
        }
        // With two shift calls the first belongs to player 1 and the second to player 2. Each
        // count is four bits per character number, so character 5 shifts by 20.
        if (w.shifts == 2) {
            EXPECT_EQ(shifts[0].r[1], 4u * w.p1);
            EXPECT_EQ(gt_hex(shifts[0].pr), "060980B2");
            EXPECT_EQ(shifts[1].r[1], 4u * w.p2);
            EXPECT_EQ(gt_hex(shifts[1].pr), "060980D0");
        }
        const call_rec load = calls_to(e.f, game::F_06062D58).at(0);
        EXPECT_EQ(gt_hex(load.r[4]), "00258000");
        EXPECT_EQ(gt_hex(load.pr), "060980EA");
        EXPECT_EQ(load.r[3], 1u) << "the registers the guest leaves for the loader";
        EXPECT_EQ(gt_hex(load.r[1]), gt_hex(game::F_06062D58));
        EXPECT_EQ(gt_hex(load.r[2]), "00088888");
    }
}

TEST(St021Entry, LoadsColoursMusicThenTheHooks) {
    entry_run e(0xFF, 0xFF);
    struct want {
        uint32_t addr, r4, r5, r6, pr;
    };
    // One row for each call, in order. An r6 of 0 means R6 is not compared. The last row expects
    // the caller's return address because the routine jumps there instead of calling.
    const want calls[] = {
        {game::F_060609EE, 0x060A41AD, 0x060A5EDC, 0x060A5CDC, 0x06098016},
        {game::F_06060A58, 0x060A4198, 0x060A41A1, 0x25E67000, 0x06098022},
        {game::F_06060EA2, 0x060F0000, 0x180, 0x15E, 0x06098030},
        {game::F_06060DFE, 0x002C1000, 14, 0, 0x06098038},
        {game::F_06060DFE, 0x002C1000 + 0x1000 * 14, 15, 0, 0x06098040},
        {game::F_06063B00, 0x06070000 + 0x100 * 62, 0x620, 15, 0x06098050},
        {game::F_06063B00, 0x06070000 + 0x100 * 63, 0x630, 15, 0x0609805C},
        {game::F_060620D0, 14, 0x220, 0x230, 0x0609806A},
        {game::F_06063B00, 0x06070000 + 0x100 * 17 + 160, 0x640, 15, 0x0609807E},
        {game::F_06063B00, 0x06070000 + 0x100 * 18, 0x650, 15, 0x0609808A},
        {game::F_060620D0, 15, 0x240, 0x250, 0x06098098},
        {game::F_06062D58, 0x00258000, 0x88889, 0, 0x060980EA},
        {k0::F_06008714, 6, 15, 0, 0x060980F2},
        {game::F_06061778, 0x060A418C, 0x060A64AC, 0x060A5C5C, SH2_SENTINEL_PR},
    };
    // A missing or extra call stops the test here, before the loop and the fixed indices below
    // read the log.
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(gt_hex(w.pr));
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        if (w.r6) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        EXPECT_EQ(gt_hex(got.pr), gt_hex(w.pr));
    }
    EXPECT_EQ(e.f.calls[2].r[7], 24u) << "the screen set-up's fourth argument";
    for (size_t i : {7u, 10u}) EXPECT_EQ(e.f.calls[i].r[7], 0u) << "the kind's third colour parameter";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "0609949C");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A63E4");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981A0");
    const call_rec &tail = e.f.calls.back();
    // The tail callee returns straight to the routine's caller, so R8 to R15 must already be
    // restored when the jump is made.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base moves the four colour loads and the kinds' parameters with it.
    entry_run o(0xFF, 0xFF, 0x100);
    // The loads sit 0x400 above the base, 0x10 apart: base 0x100 gives 0x500 for the first and
    // 0x530 for the fourth. The second kind's parameters start at base + 0x20.
    const auto colours = calls_to(o.f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0].r[5], 0x500u);
    EXPECT_EQ(colours[3].r[5], 0x530u);
    EXPECT_EQ(calls_to(o.f, game::F_060620D0).at(1).r[5], 0x120u);
}

}  // namespace
