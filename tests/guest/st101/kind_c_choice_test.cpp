// Fighter kind C's attack choice under computer control: the pad words, completed flags and draws by
// distance, and its inner entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "kind_c_rig.h"

namespace {

constexpr uint32_t A = KIND_ACTOR, C = KIND_CONTROL, O = KIND_OPPONENT;
constexpr uint16_t K = KIND_KEEP;
// Draws: the 1-in-64 roll first (0x40 hits, 1 misses) while both stand, then the odd/even draw.
const std::vector<uint32_t> NONE{}, MISS{1}, HIT{0x40}, ODD{1, 1}, EVEN{1, 2}, ODD_HIT{1, 1, 0x40},
    ODD_MISS_HIT{1, 1, 1, 0x40}, ODD_MISSES{1, 1, 1}, ODD_ALL_MISS{1, 1, 1, 1, 1}, EVEN_HIT{1, 2, 0x40},
    HIT_ODD_HIT{0x40, 1, 0x40};

TEST(St101KindCChoice, ByDistanceAndDraws) {
    struct named {
        const char *name;
        choice_case c;
    };
    const named rows[] = {
        // roll, ox, oh, odepth, ah, action, facing, gauge, randoms, held, pressed, changed, flag, turns
        {"the roll fails", {0, 0x200000, 0, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"1 in 64, near", {1, 0xF00000, 0, 0, 0, 16, 0, 0, HIT, K, K, 1, 322, true}},
        {"1 in 64 past the depth", {1, -0x1800000, 0, 0x200000, 0, 16, 0, 0, HIT, K, K, 4, 322, true}},
        {"1 in 64 too far goes on", {1, 0x2000000, 0, 0, 0, 16, 0, 0, HIT_ODD_HIT, K, K, K, 326, true}},
        {"dz 16.0 decides", {1, 0x200000, 0, 0x100000, 0, 16, 0, 0, ODD, 0x80, 4, K, 0, true}},
        {"dz past 16.0", {1, 0x200000, 0, -0x100001, 0, 16, 0, 0, MISS, K, K, K, 0, false}},
        {"odd, 48.0", {1, 0x300000, 0, 0, 0, 16, 0, 0, ODD, 0, 1, K, 0, true}},
        {"odd, 64.0 the other way", {1, -0x400000, 0, 0, 0, 16, 0, 0, ODD, 0x40, 1, K, 0, true}},
        {"odd, 80.0", {1, 0x500000, 0, 0, 0, 16, 0, 0, ODD, 0x80, 4, K, 0, true}},
        {"odd, 96.0: S1", {1, 0x600000, 0, 0, 0, 16, 0, 0, ODD, K, K, 1, 330, false}},
        {"odd, 127.9 facing 1: S1", {1, 0x7FFFFF, 0, 0, 0, 16, 1, 0, ODD, K, K, 1, 334, false}},
        {"odd, 128.0 hit", {1, 0x800000, 0, 0, 0, 16, 0, 0, ODD_HIT, K, K, 1, 330, false}},
        {"odd, 128.0 then 320 hit", {1, 0x800000, 0, 0, 0, 16, 0, 0, ODD_MISS_HIT, K, K, 4, 330, false}},
        {"odd, 160.0 hit", {1, 0xA00000, 0, 0, 0, 16, 0, 0, ODD_HIT, K, K, 4, 330, false}},
        {"odd, 320.0: slot 9", {1, 0x1400000, 0, 0, 0, 16, 0, 0, ODD_HIT, K, K, K, 326, true}},
        {"odd, 320.0 miss", {1, 0x1400000, 0, 0, 0, 16, 0, 0, ODD_MISSES, K, K, K, 0, false}},
        {"odd, every draw misses", {1, 0x900000, 0, 0, 0, 16, 0, 0, ODD_ALL_MISS, K, K, K, 0, false}},
        {"even, 47.9", {1, 0x2FFFFF, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 1, K, 0, true}},
        {"even, 48.0", {1, 0x300000, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 4, K, 0, true}},
        {"even, 64.0 hit: S2", {1, 0x400000, 0, 0, 0, 16, 0, 0, EVEN_HIT, K, K, 1, 338, false}},
        {"even, facing 1: S2", {1, 0x400000, 0, 0, 0, 16, 2, 0, EVEN_HIT, K, K, 1, 342, false}},
        {"even, 160.0 hit", {1, 0xA00000, 0, 0, 0, 16, 0, 0, EVEN_HIT, K, K, 4, 338, false}},
        {"even, 320.0", {1, 0x1400000, 0, 0, 0, 16, 0, 0, EVEN, K, K, K, 0, false}},
        {"O in the air", {1, 0x200000, -0x500000, 0, 0, 16, 0, 0, NONE, 0, 4, K, 0, true}},
        {"O in the air, 96.0 up", {1, 0x200000, -0x600000, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"A above O", {1, 0x200000, 0, 0, -0x400000, 16, 0, 0, NONE, 0, 1, K, 0, true}},
        {"A above O, further", {1, 0x6FFFFF, 0, 0, -0x7FFFFF, 16, 0, 0, NONE, 0x20, 4, K, 0, true}},
        {"A above O, 112.0", {1, 0x700000, 0, 0, -0x400000, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"both up, O higher", {1, 0x200000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0x20, 1, K, 0, true}},
        {"both up, 80.0 apart", {1, 0x200000, -0x600000, 0, -0x100000, 16, 0, 0, NONE, K, K, K, 0, false}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_choice(0x0609CE6C, r.c, {322, 326, 330, 334, 338, 342});
    }
}

// The choice joined past its first four pushes, and its last press: each returns through the whole
// frame with the caller's registers.
TEST(St101KindCChoice, InnerEntries) {
    // Past the pushes: the same choice (the roll fails: nothing written).
    {
        kind_rig g;
        g.f.stub_ret(game::F_0606EF58, 0);
        g.f.put32(C + 8, A);
        g.f.put32(C + 16, O);
        const sh2_ctx caller = g.f.c;
        for (int n : {14, 13, 12, 11}) g.f.push_arg(caller.r[n]);
        g.f.c.r[4] = C;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609CE74)), gt_hex(caller.pr));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606EF58}));
        g.f.expect_ram_only({});
    }
    // The last press: R12 into the pressed word past R0 = 418, then the turn toward O (R10).
    {
        kind_rig g;
        g.f.stub(game::F_0606EEFE);
        const sh2_ctx caller = g.f.c;
        for (int n : {14, 13, 12, 11, 10, 9, 8}) g.f.push_arg(caller.r[n]);
        g.f.push_arg(caller.pr);
        g.f.push_arg(0x11111111u);  // dy
        g.f.push_arg(0x22222222u);  // the direction toward O
        g.f.c.r[14] = A, g.f.c.r[13] = O, g.f.c.r[10] = game::F_0606EEFE, g.f.c.r[12] = 1;
        g.f.c.r[0] = act::HELD;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609D24C)), gt_hex(caller.pr));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606EEFE}));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(O));
        EXPECT_EQ(g.f.get16(A + 420), 1u);
        g.f.expect_ram_only({{A + 420, A + 422}});
    }
    // Inside the odd ground rules: R12's low half at A + R0, then the item below 320.0 on (its draw hits:
    // slot 10's flag with the variant 4; past 320.0 only the slot-9 draw, a miss, then the air rules).
    struct {
        const char *name;
        uint32_t dx;
        std::vector<uint32_t> draws;
        uint32_t flag330, flag326, changed;
    } inside[] = {
        {"below 320.0, the draw hits", 0x1300000, {0x40}, 1, 0xEE, 4},
        {"at 320.0, the slot-9 draw misses", 0x1400000, {1}, 0xEE, 0xEE, 1},
    };
    for (const auto &w : inside) {
        SCOPED_TRACE(w.name);
        kind_rig g;
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub(game::F_0606EEFE);
        g.f.random_script({w.draws[0]});
        g.f.fill(O, O + 440, 0);
        g.f.put8(A + act::FACING, 0);
        g.f.put32(A + act::HEIGHT, 0), g.f.put32(A + act::FLOOR, 0);
        const sh2_ctx caller = g.f.c;
        for (int n : {14, 13, 12, 11, 10, 9, 8}) g.f.push_arg(caller.r[n]);
        g.f.push_arg(caller.pr);
        g.f.push_arg(0x7FFFFFFFu);  // dy
        g.f.push_arg(0x80u);        // the direction toward O
        g.f.c.r[14] = A, g.f.c.r[13] = O, g.f.c.r[11] = w.dx, g.f.c.r[12] = 1, g.f.c.r[9] = 4;
        g.f.c.r[8] = k0::F_0601BBBC, g.f.c.r[10] = game::F_0606EEFE, g.f.c.r[0] = act::CHANGED;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609D088)), gt_hex(caller.pr));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        EXPECT_EQ(g.f.draws(), 1);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{k0::F_06012336, k0::F_0601BBBC}));
        EXPECT_EQ(gt_hex(g.f.get8(A + 330)), gt_hex(w.flag330));
        EXPECT_EQ(gt_hex(g.f.get8(A + 326)), gt_hex(w.flag326));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        g.f.expect_ram_only({{A + 322, A + 332}, {A + act::CHANGED, A + act::CHANGED + 2}});
    }
}

}  // namespace
