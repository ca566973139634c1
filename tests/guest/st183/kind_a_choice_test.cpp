// Fighter kind A's close-range input choice: the roll, the far-in-depth rule, the jump-in, the parity
// blocks' distance bands and draws, the common tail's groups, the push chain's entries and the entry
// after the 128.0-256.0 draw.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, REC = 0x060C3000u, X0 = 0x02000000u;
constexpr uint32_t NONE = 0xEEEEu;
constexpr int32_t M = 0x10000;  // 1.0

struct choice_rig {
    guest_fixture f{&st183_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    choice_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 32, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put32(O + act::X, X0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, NONE);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ASSERT_LT(drawn, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[drawn++];
        });
        f.c.r[4] = REC;
    }
};

struct outcome {
    uint32_t held, pressed, changed;
    int slot;  // -1 none
    bool turned;
};

void expect(choice_rig &r, const outcome &w) {
    EXPECT_EQ(r.drawn, r.draws.size());
    EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
    for (int s = 8; s <= 21; ++s)
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0u) << s;
    const std::vector<call_rec> turns = calls_to(r.f, game::F_0606EEFE);
    ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
    if (w.turned) {
        EXPECT_EQ(gt_hex(turns[0].pr), "0609E6DE");
    }
}

TEST(St183KindAChoice, Rules) {
    struct row {
        const char *name;
        int32_t dx, dz, sh, sf, oh, of;
        int16_t points;
        uint8_t facing;
        std::vector<uint32_t> draws;
        outcome want;
    };
    const row rows[] = {
        {"far in depth, points above 128: slot 8",
         64 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         129,
         0,
         {0x10},
         {NONE, NONE, 0x1000, 8, false}},
        {"far in depth, points 128: nothing",
         64 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         128,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"16.0 in depth is close; jump-in at equal-side X",
         144 * M,
         16 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {0x20},
         {0x50, NONE, NONE, -1, false}},
        {"jump-in toward larger X", -144 * M, 0, 0, 0, 0, 0, 0, 0, {0x30}, {0x90, NONE, NONE, -1, false}},
        {"odd, below 56.0: the direction and 4",
         -32 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1},
         {0x80, 4, NONE, -1, true}},
        {"odd, 80.0 to 96.0: the direction and 1",
         88 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1},
         {0x40, 1, NONE, -1, true}},
        {"odd, 96.0 to 128.0: O5's draw misses, O6",
         112 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         {0x40, 4, NONE, -1, true}},
        {"odd, 128.0 to 192.0: O5 hits slot 15 by the facing",
         160 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x11, 0x10},
         {NONE, NONE, 1, 15, false}},
        {"odd, 192.0 to 256.0: O7 hits slot 14",
         224 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 0x20},
         {NONE, NONE, 4, 14, false}},
        {"odd, 256.0 to 512.0, points 64: no draw, the tail finds nothing",
         300 * M,
         0,
         0,
         0,
         0,
         0,
         64,
         0,
         {1},
         {NONE, NONE, NONE, -1, false}},
        {"odd, 256.0 to 512.0, points 65: O9 hits slot 16",
         300 * M,
         0,
         0,
         0,
         0,
         0,
         65,
         0,
         {1, 0x10},
         {NONE, NONE, 0x1000, 16, false}},
        {"even, below 64.0: E1 hits slot 21 by the facing",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {2, 8},
         {NONE, NONE, 4, 21, false}},
        {"even, below 56.0, E1 misses: crouch and 1",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 1},
         {0x20, 1, NONE, -1, true}},
        {"even, 56.0 to 64.0, E1 misses: E2", 60 * M, 0, 0, 0, 0, 0, 0, 0, {2, 1}, {0x20, 4, NONE, -1, true}},
        {"even, 80.0 to 128.0 at equal X side: slot 11",
         100 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 0},
         {NONE, NONE, 0, 11, false}},
        {"even, toward larger X: slot 10", -100 * M, 0, 0, 0, 0, 0, 0, 0, {2, 0}, {NONE, NONE, 0, 10, false}},
        {"even, E3 misses, points 65: E4 hits slot 8 and turns",
         100 * M,
         0,
         0,
         0,
         0,
         0,
         65,
         0,
         {2, 1, 0},
         {NONE, NONE, 0x1000, 8, true}},
        {"even, 384.0 to 512.0, points 65: E5 hits slot 9",
         400 * M,
         0,
         0,
         0,
         0,
         0,
         65,
         0,
         {2, 0x10},
         {NONE, NONE, 0x1000, 9, true}},
        {"tail A: slot 9 close under an airborne opponent",
         16 * M,
         0,
         0,
         0,
         -64 * M,
         0,
         65,
         0,
         {0},
         {NONE, NONE, 0x1000, 9, true}},
        {"tail A2: slot 8 with 1", 48 * M, 0, 0, 0, -64 * M, 0, 0, 0, {}, {NONE, NONE, 1, 8, true}},
        {"tail A3: slot 8 with 4", 100 * M, 0, 0, 0, -100 * M, 0, 0, 0, {}, {NONE, NONE, 4, 8, true}},
        {"tail B1: crouch and 1 from above",
         32 * M,
         0,
         -64 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {0x20, 1, NONE, -1, true}},
        {"tail B at 128.0 each: neither draw, C not met",
         128 * M,
         0,
         -128 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"tail B4: slot 14 with 4", 144 * M, 0, -144 * M, 0, 0, 0, 0, 0, {0}, {NONE, NONE, 4, 14, false}},
        {"tail C1: 0 and 1 under a higher opponent",
         32 * M,
         0,
         -16 * M,
         0,
         -80 * M,
         0,
         0,
         0,
         {},
         {0, 1, NONE, -1, true}},
        {"tail C3: slot 15 with 1",
         112 * M,
         0,
         -16 * M,
         0,
         -128 * M,
         0,
         0,
         1,
         {0},
         {NONE, NONE, 1, 15, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put32(A + act::X, X0 + (uint32_t)w.dx);
        r.f.put32(A + act::DEPTH, (uint32_t)w.dz);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.sh);
        r.f.put32(A + act::FLOOR, (uint32_t)w.sf);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put8(A + act::FACING, w.facing);
        r.draws = w.draws;
        r.f.run(0x0609E194);
        expect(r, w.want);
    }
    // A failed roll: nothing, no draw.
    choice_rig r;
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.f.run(0x0609E194);
    expect(r, {NONE, NONE, NONE, -1, false});
}

// The push chain's entries push from their own register on; 0609E36E runs on from the draw in R0.
TEST(St183KindAChoice, Entries) {
    for (int k = 1; k < 8; ++k) {
        SCOPED_TRACE(k);
        choice_rig r;
        for (int i = 0; i < k; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.put32(A + act::X, X0 + 32 * M);
        r.draws = {1};
        r.f.c.r[4] = REC;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609E194u + 2u * (uint32_t)k)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u);
    }
    for (const uint32_t draw : {0x10u, 0x11u}) {
        SCOPED_TRACE(draw);
        choice_rig r;
        for (int i = 0; i < 8; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x40);
        r.f.c.r[14] = A;
        r.f.c.r[12] = O;
        r.f.c.r[11] = 0xE00000;
        r.f.c.r[8] = 0;
        r.f.c.r[13] = 1;
        r.f.c.r[9] = 0x800000;
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[0] = draw;
        r.f.run_raw(0x0609E36E);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 14 + 2), draw == 0x10u ? 1u : 0u);
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_0601BBBC).at(0).pr), "0609E376");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
    }
}

}  // namespace
