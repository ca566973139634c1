// The clash pass and the body push pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the pass that lets two attack boxes cancel each other and the pass that pushes
// overlapping bodies apart, each run once on two fighters with boxes placed by hand. The fixture
// supplies the arithmetic helpers the passes call, gives the fighters opposite sides and different
// numbers, and records the effect calls. A test fills a box list and its count, adjusts a few
// fields and runs one pass; the results are then read back from the fighters' records.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PA = 0x060C4000, PB = 0x060C4100;

// A stands at X 16.0 and B at 32.0 in 16.16 fixed point. The boxes carry their own X values, so
// overlap depends on the lists and the push is applied to these positions.
struct pair_pass {
    guest_fixture f{&game_module};
    std::vector<std::pair<uint32_t, uint32_t>> effects;
    pair_pass() {
        f.stub(k0::F_0601BA04, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[0] >> (c.r[1] & 31)); });
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[0] << (c.r[1] & 31); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Divides R1 by R0, rounding toward zero, and answers 0 for a zero divisor instead of
        // dividing on the host.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        // Knock-back strength: the attacker's byte +113.
        f.stub(game::F_06067F90, [this](sh2_ctx &c) { c.r[0] = f.get8(c.r[4] + 113); });
        f.stub(game::F_0606822C, [this](sh2_ctx &c) { effects.push_back({c.r[4], c.r[5]}); });
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
        // The side at +261 must differ for two bodies to push each other; the last body case sets
        // both to 0.
        f.put8(A + 261, 0);
        f.put8(B + 261, 1);
        // These numbers pick the bit that a clash clears in the opponent's mask at +228: A is bit
        // 1 and B is bit 2.
        f.put8(A + 259, 1);
        f.put8(B + 259, 2);
        f.put32(A + 228, 0xFFFFFFFF);
        f.put32(B + 228, 0xFFFFFFFF);
        f.put32(A + 124, 0x00100000);
        f.put32(B + 124, 0x00200000);
    }
    // Writes 20-byte entries with the owner at +0 and six halfwords from +6, then the count. Apart
    // from x and w the numbers are the same in each box, so x and w alone decide whether two boxes
    // overlap.
    void boxes(uint32_t list, uint32_t count_at,
               std::initializer_list<std::tuple<uint32_t, int16_t, int16_t>> bs) {
        uint32_t i = 0;
        for (auto [owner, x, w] : bs) {
            uint32_t e = list + 20 * i++;
            f.put32(e, owner);
            int16_t v[] = {x, 0, 0, w, 10, 10};
            for (int k = 0; k < 6; ++k) f.put16(e + 6 + 2 * k, (uint16_t)v[k]);
        }
        f.put8(count_at, i);
    }
};

TEST(ClashPass, OneClashAndItsEffects) {
    pair_pass p;
    p.boxes(game::CLASH_BOXES, game::CLASH_COUNT, {{A, 100, 10}, {B, 105, 10}});
    p.f.put8(A + 111, 6);
    p.f.put8(B + 111, 10);
    p.f.put8(A + 113, 9);
    p.f.put8(B + 113, 20);
    p.f.put8(A + 92, 7);
    p.f.put8(B + 92, 5);
    p.f.put32(B + 128, 0xFFF00000);  // B in the air
    p.f.run(game::F_060665F4);
    // The pair is visited in both orders, and the first visit clears the mask bits, so a second
    // effect would mean that those bits were ignored.
    ASSERT_EQ(p.effects.size(), 1u) << "the visit (1, 0) finds the bits cleared";
    EXPECT_EQ(p.effects[0], (std::pair<uint32_t, uint32_t>{B, A}))
        << "the one pushed less (B, 9 against 20) first";
    EXPECT_EQ(p.f.get16(A + 238), 16u);
    EXPECT_EQ(p.f.get16(B + 238), 16u);
    EXPECT_EQ(p.f.get16(A + 240), 16u);
    EXPECT_EQ(p.f.get8(A + 276), 20u) << "from the other's attack";
    EXPECT_EQ(p.f.get8(B + 276), 9u);
    EXPECT_EQ(p.f.get8(A + 277), 4u);
    EXPECT_EQ(p.f.get8(B + 277), 3u);
    // The push is the opponent's strength divided by 3 in whole units, then made 16.16: 9 / 3
    // gives 3, and 20 / 3 gives 6, so A gets -6, which is 0xFFFA0000.
    EXPECT_EQ(gt_hex(p.f.get32(B + 220)), gt_hex(0x00030000)) << "B to the right moves right";
    EXPECT_EQ(gt_hex(p.f.get32(A + 220)), gt_hex(0xFFFA0000)) << "A moves left by 20 / 3";
    EXPECT_EQ(p.f.get16(A + 84), 7u);
    EXPECT_EQ(p.f.get16(B + 84), 5u);
    EXPECT_EQ(p.f.get8(A + 273), 6u) << "on the floor";
    EXPECT_EQ(p.f.get8(B + 273), 24u) << "in the air";
    EXPECT_EQ(p.f.get8(A + 284) & 1u, 1u);
    EXPECT_EQ(gt_hex(p.f.get32(A + 204)), gt_hex(B));
    // A loses bit 2, the number of B, and B loses bit 1, the number of A.
    EXPECT_EQ(gt_hex(p.f.get32(A + 228)), gt_hex(0xFFFFFFFB));
    EXPECT_EQ(gt_hex(p.f.get32(B + 228)), gt_hex(0xFFFFFFFD));
    EXPECT_EQ(p.f.get8(game::HIT_EFFECT_KIND), 16u) << "both class 0";
}

TEST(ClashPass, PausesClassesAndGuards) {
    struct {
        const char *name;
        // In the first row bit 3 of B's mask is clear. The clash still happens, but both pauses
        // come out as 3, the value B held before the pass, and not as 16.
        uint32_t b_mask;
        uint8_t ca, cb, b_action;
        bool clash;
        uint8_t kind;
        uint16_t a_pause, b_pause;
    } rows[] = {{"only A fresh", 0xFFFFFFF7, 1, 0, 16, true, 17, 3, 3},
                {"classes 1 and 1", 0xFFFFFFFF, 1, 1, 16, true, 18, 16, 16},
                {"classes 8 and 9", 0xFFFFFFFF, 8, 9, 16, true, 19, 16, 16},
                {"B guarding: no clash", 0xFFFFFFFF, 0, 0, 44, false, 0, 0, 3}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pair_pass p;
        p.boxes(game::CLASH_BOXES, game::CLASH_COUNT, {{A, 100, 10}, {B, 105, 10}});
        p.f.put8(A + 111, 6);
        p.f.put8(B + 111, 10);
        p.f.put16(B + 238, 3);
        p.f.put32(B + 228, r.b_mask);
        p.f.put8(A + 114, r.ca);
        p.f.put8(B + 114, r.cb);
        // Action 44 is the guarding case, in which the same overlapping boxes must give no effect.
        p.f.put8(B + 86, r.b_action);
        p.f.run(game::F_060665F4);
        EXPECT_EQ(p.effects.size(), r.clash ? 1u : 0u);
        if (!r.clash) continue;
        EXPECT_EQ(p.f.get8(game::HIT_EFFECT_KIND), r.kind);
        EXPECT_EQ(p.f.get16(A + 238), r.a_pause);
        EXPECT_EQ(p.f.get16(B + 238), r.b_pause);
    }
}

TEST(BodyPush, HalfTheOverlapEach) {
    struct {
        const char *name;
        // The overlap is the sum of the half widths less the distance: 15 + 15 - 20 = 10, so each
        // side moves 5, or 0x50000. At a distance of 30 the overlap is 0 and nothing moves.
        int16_t ax, bx, w;
        int16_t b_pause;
        // With equal X the overlap is 30 and A moves 15, or 0xF0000, while B moves 14.5, or
        // 0xE8000, half of 29. When B is paused, A still moves only its own half.
        uint32_t a_after, b_after;
    } rows[] = {
        {"centres 20 apart, half widths 15", 100, 120, 15, 0, 0x00100000 - 0x50000, 0x00200000 + 0x50000},
        {"touching at the edge: no push", 100, 130, 15, 0, 0x00100000, 0x00200000},
        {"B in a contact pause stays", 100, 120, 15, 3, 0x00100000 - 0x50000, 0x00200000},
        {"equal X: A left, B right by one less", 100, 100, 15, 0, 0x00100000 - 0xF0000,
         0x00200000 + 0xE8000}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pair_pass p;
        p.boxes(game::BODY_BOXES, game::BODY_COUNT, {{A, r.ax, r.w}, {B, r.bx, r.w}});
        p.f.put16(B + 238, (uint16_t)r.b_pause);
        p.f.run(game::F_06067842);
        EXPECT_EQ(gt_hex(p.f.get32(A + 124)), gt_hex(r.a_after));
        EXPECT_EQ(gt_hex(p.f.get32(B + 124)), gt_hex(r.b_after));
    }
    // The boxes overlap by 20, so only the equal sides can keep A in place and its flags at +284
    // zero.
    pair_pass same;  // two boxes of one side never push
    same.f.put8(B + 261, 0);
    same.boxes(game::BODY_BOXES, game::BODY_COUNT, {{A, 100, 15}, {B, 110, 15}});
    same.f.run(game::F_06067842);
    EXPECT_EQ(same.f.get32(A + 124), 0x00100000u);
    EXPECT_EQ(same.f.get8(A + 284), 0u);
}

}  // namespace
