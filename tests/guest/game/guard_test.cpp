// Guarded attacks: the guard pass and the guard reaction.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Tests guarding at two levels: the reaction alone, on the pair named by PAIR_FIRST and
// PAIR_SECOND, and the whole pass, which finds that pair from box lists. Damage and knock-back are
// stubbed to values a case can choose, so the checks concern only what the reaction does with
// them: chip damage, contact pause, facing, push and reaction code. A attacks and B guards.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PA = 0x060C4000, PB = 0x060C4100;

struct guard {
    guest_fixture f{&game_module};
    // The stubs read these members when they are called, so a case may change them after
    // construction, as long as it does so before reaction().
    uint32_t damage = 7, knock = 20;
    guard() {
        // The right shift is signed, which keeps a negative amount negative.
        f.stub(k0::F_0601BA04, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[0] >> (c.r[1] & 31)); });
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[0] << (c.r[1] & 31); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        f.stub(game::F_06067CFC, [this](sh2_ctx &c) { c.r[0] = damage; });
        f.stub(game::F_06067F90, [this](sh2_ctx &c) { c.r[0] = knock; });
        f.stub(game::F_0606822C);
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
        // Heights are judged in units of q, a sixth of the body height: 96 / 6 = 16. The limits 2q
        // and 5q are therefore 32 and 80 pixels.
        f.put32(PB + 28, 0x00600000);  // body height 96.0: q = 16.0
        f.put8(B + 261, 1);
        // B's bit number in A's contact mask at +228. Bit 2 is the one cleared when B is hit.
        f.put8(B + 259, 2);
        f.put32(A + 228, 0xFFFFFFFF);
        // The contact pause A's attack causes, in frames; the next byte is the chip flag and +242
        // of B holds its hit points.
        f.put8(A + 111, 12);
        f.put8(A + 112, 1);
        f.put16(B + 242, 50);
        // A at x = 16.0 is left of B at 32.0, which decides the way B turns.
        f.put32(A + 124, 0x00100000);
        f.put32(B + 124, 0x00200000);
        f.put32(game::PAIR_FIRST, A);
        f.put32(game::PAIR_SECOND, B);
    }
    void reaction() {
        // Deliberately no actor address: the reaction takes both actors from the pair variables
        // and not from R4.
        f.c.r[4] = 0x12345678;
        f.run(game::F_06066374);
    }
};

TEST(GuardReaction, ChipDamageAndContactPause) {
    // Chip damage is a quarter of the damage, read as a signed halfword: 7 costs 1 and 3 costs
    // nothing. 20 would cost 5, but 1 point left stops at 0. 0x8004 is -32764, a quarter of which
    // is -8191, so the points rise from 50 to 8241.
    struct {
        const char *name;
        uint8_t chip;
        uint32_t damage;
        uint16_t hp, after;
    } rows[] = {{"no chip flag", 0, 7, 50, 50},
                {"chip of 3: a quarter is 0", 1, 3, 50, 50},
                {"chip of 7 costs 1", 1, 7, 50, 49},
                {"never below 0", 1, 20, 1, 0},
                {"damage above 0x7FFF is negative", 1, 0x8004, 50, 50 + 8191}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guard g;
        g.f.put8(A + 112, r.chip);
        g.damage = r.damage;
        g.f.put16(B + 242, r.hp);
        g.reaction();
        EXPECT_EQ(g.f.get16(B + 242), r.after);
    }
    guard g;  // a later contact of the same action
    // Bits 0, 1 and 3 are already clear, which marks the action as having touched someone before.
    // A then keeps the 3 frames it has left instead of starting again at 12, and B is given the
    // same 3.
    g.f.put32(A + 228, 0xFFFFFFF4);
    g.f.put16(A + 238, 3);
    g.reaction();
    EXPECT_EQ(g.f.get16(A + 238), 3u);
    EXPECT_EQ(g.f.get16(B + 238), 3u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 228)), gt_hex(0xFFFFFFF0)) << "bit 2 cleared";
    // With the mask still full, the pause is taken from A's +111 and given to both actors.
    guard first;
    first.reaction();
    EXPECT_EQ(first.f.get16(A + 238), 12u);
    EXPECT_EQ(first.f.get16(A + 240), 12u);
    EXPECT_EQ(first.f.get16(B + 238), 12u);
    EXPECT_EQ(first.f.get8(A + 284) & 2u, 2u);
    EXPECT_EQ(first.f.get8(B + 187), 1u) << "A to the left: B faces left";
    EXPECT_EQ(first.f.get8(B + 276), 20u);
    EXPECT_EQ(first.f.get8(B + 277), 4u);
    EXPECT_EQ(first.f.get8(game::HIT_EFFECT_KIND), 20u);
    EXPECT_EQ(first.f.calls.back().addr, game::F_0606822C);
    // The return address is the one run() started with, so the reaction jumps to the effect
    // routine as its last act and does not come back from it.
    EXPECT_EQ(gt_hex(first.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the hit effect as a tail call";
}

TEST(GuardReaction, ReactionByHeightAndLimits) {
    // Upward is negative and both limits belong to the lower band: -81 is high but -80 is middle,
    // and -32 is low. A target above its floor gets 67 whatever the height. In limits, bit 1 is
    // the left limit and bit 0 the right one.
    struct {
        const char *name;
        uint32_t a_height;
        int16_t box_height;
        uint32_t b_height, b_floor;
        uint8_t limits;
        uint8_t code;
        uint32_t push;
    } rows[] = {{"high: above 5q", 0, -81, 0, 0, 0, 64, 0xEEEEEEEE},
                {"exactly 5q: middle", 0, -80, 0, 0, 0, 65, 0xEEEEEEEE},
                {"middle", 0, -40, 0, 0, 0, 65, 0xEEEEEEEE},
                {"low", 0, -31, 0, 0, 0, 66, 0xEEEEEEEE},
                {"exactly 2q: low", 0, -32, 0, 0, 0, 66, 0xEEEEEEEE},
                {"in the air", 0, -81, 0xFFF00000, 0, 0, 67, 0xEEEEEEEE},
                {"left limit pushes A right", 0, -40, 0, 0, 2, 65, 0x000A0000},
                {"right limit pushes A left", 0, -40, 0, 0, 1, 65, 0xFFF60000},
                {"both: the right limit wins", 0, -40, 0, 0, 3, 65, 0xFFF60000}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guard g;
        g.f.put32(A + 128, r.a_height);
        g.f.put16(game::CONTACT + 2, (uint16_t)r.box_height);
        g.f.put32(B + 128, r.b_height);
        g.f.put32(B + 120, r.b_floor);
        g.f.put8(B + 279, r.limits);
        // The mark shows that A's push is not written at all when B is at no limit.
        g.f.put32(A + 220, 0xEEEEEEEE);
        g.reaction();
        EXPECT_EQ(g.f.get8(B + 275), r.code);
        // The push is 10.0 pixels in 16.16 form, positive to the right. B cannot move back at a
        // limit, so A is moved away instead.
        EXPECT_EQ(gt_hex(g.f.get32(A + 220)), gt_hex(r.push));
        EXPECT_EQ(g.f.get16(A + 174), 4u);
    }
}

TEST(GuardPass, GuardActionsAndReactions) {
    // Here the code follows B's action at +86, since the contact is the same in all rows. Action
    // 16 is not a guard, so the pass must leave B, the mask and the effect alone.
    struct {
        const char *name;
        uint8_t action;
        bool guards;
        uint8_t code;
    } rows[] = {{"40: 65", 40, true, 65},   {"43: 64", 43, true, 64},   {"45: 66", 45, true, 66},
                {"117: 67", 117, true, 67}, {"108: 65", 108, true, 65}, {"not guarding", 16, false, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guard g;
        g.f.put8(B + 86, r.action);
        g.f.put8(game::ATTACK_COUNT, 1);
        g.f.put8(game::CLASH_COUNT, 1);
        // The attack list names the attacker and the clash list the guarding actor. Equal size
        // words and unset positions make the two boxes overlap.
        for (auto [e, owner] : {std::pair{game::ATTACK_BOXES, A}, std::pair{game::CLASH_BOXES, B}}) {
            g.f.put32(e, owner);
            for (uint32_t k = 0; k < 3; ++k) g.f.put16(e + 12 + 2 * k, 10);
        }
        g.f.c.r[4] = 0;
        g.f.run(game::F_06066BDE);
        EXPECT_EQ(g.f.get8(B + 275), r.code);
        EXPECT_EQ(std::count_if(g.f.calls.begin(), g.f.calls.end(),
                                [](const call_rec &c) { return c.addr == game::F_0606822C; }),
                  r.guards ? 1 : 0);
        // Only a guarded contact uses up B's bit 2, which turns 0xFFFFFFFF into 0xFFFFFFFB.
        EXPECT_EQ(gt_hex(g.f.get32(A + 228)), gt_hex(r.guards ? 0xFFFFFFFB : 0xFFFFFFFF));
    }
}

}  // namespace
