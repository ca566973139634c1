// The versus mode's hit rules, push-apart, grab test and box overlay, run at VS.BIN's addresses (the
// engine bodies GAME.BIN shares).
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// A and B are the guest addresses of the two fighters' records, passed in r4 and r5 where an entry
// takes them. PA and PB are the blocks that the long at +208 of each record points to; their first
// long is the kind, such as 85 or 88, that several rules test. Each test builds its own fixture,
// so the fixed addresses carry nothing from one row to the next.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PA = 0x060C4000, PB = 0x060C4100, Q = vs::SPAWN_REQUEST;

// Replaces the krnl arithmetic helpers with host arithmetic, so the rule bodies can run without
// them. Each stub has to keep the helper's register convention, because the guest code picks the
// results straight out of the registers.
void runtime_stubs(guest_fixture &f) {
    // Signed division with the divisor in r0 and the dividend in r1. The quotient goes to both
    // registers, and r0 has to be set first because r1 is copied from it. A divisor of 0 gives 0
    // instead of trapping on the host.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
        c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        c.r[1] = c.r[0];
    });
    // Remainder of r1 by r0, with 0 for a divisor of 0; a luck of 0 therefore acts like a luck of
    // 1 here, since both leave a remainder of 0.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // Absolute value by unsigned subtraction, so 0x80000000 comes back unchanged rather than
    // overflowing a signed negate.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The mask keeps the host shift defined when r1 is 32 or more.
    f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[0] << (c.r[1] & 31); });
}

// ---- Formulas

struct duel {
    guest_fixture f{&vs_module};
    duel() {
        runtime_stubs(f);
        // The resistance rule: the class in bits 0-1 of the target's +256.
        f.stub(vs::F_06070FDA, [this](sh2_ctx &c) {
            // The target comes in r5 and the amount in r6. An amount of 3 becomes 3, 6, 1 or 0 for
            // classes 0 to 3; the halving is signed and rounds toward zero.
            const uint32_t cls = f.get16(c.r[5] + 256) & 3, d = c.r[6];
            c.r[0] = cls == 0 ? d : cls == 1 ? d * 2 : cls == 2 ? (uint32_t)((int32_t)d / 2) : 0;
        });
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
    }
    // Calls one rule as attacker A against target B and returns r0. Callers must write their stats
    // into the records first, since only the two registers are set here.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(VsHitRules, ReactionStrengthCapsByItsLowByte) {
    // q1 = (offence * 256 + 8192) / 32 with defence 0; h = q1 * 128 / 256 = q1 / 2.
    struct {
        const char *name;
        uint8_t offence, factor;
        bool second_stats;
        uint32_t want;
    } rows[] = {{"280 (low byte 24) kept", 38, 128, false, 280},
                {"300 (low byte 44) gives 32", 43, 128, false, 32},
                {"32 kept", 0, 32, false, 32},
                {"33 gives 32", 0, 33, false, 32},
                {"factor 0 gives 0", 43, 0, false, 0},
                {"kind 85 reads the second stats", 38, 128, true, 280}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        duel d;
        d.f.put8(A + (r.second_stats ? 268 : 266), r.offence);
        d.f.put8(A + (r.second_stats ? 266 : 268), 200);  // the other stat, never read
        // The 200 goes into the defence byte this row must not read. The one it does read, +267
        // for the first stats and +269 for the second, stays 0 as the formula above assumes.
        // Reading the wrong byte would change the result.
        d.f.put8(B + (r.second_stats ? 267 : 269), 200);
        // Kind 85 is set on the attacker's block, so it is the attacker's kind that switches both
        // sides to the second stats.
        if (r.second_stats) d.f.put32(PA, 85);
        d.f.put8(A + 113, r.factor);
        EXPECT_EQ(d.run(vs::F_06067D8C), r.want);
        // Reaction strength uses no random numbers; a draw added here would shift the sequence for
        // every later rule.
        EXPECT_EQ(d.f.draws(), 0);
    }
}

TEST(VsHitRules, DamagePointsAndSecondDamage) {
    // The order of steps shows in the resistance rows: 40 becomes 41 by the + 1 and then 82 when
    // doubled, and 2 becomes 3 and then 1 when halved. The minimum of 1 for damage comes before
    // resistance, so class 3 still ends at 0. Points have no + 1, and second damage takes its
    // power from the word at +106.
    struct {
        const char *name;
        uint32_t entry;
        int16_t power, power2;
        uint8_t luck_a, luck_b;
        uint16_t resistance;
        uint32_t want;
    } rows[] = {{"damage of power 0 is 1", vs::F_06067AF8, 0, 0, 1, 1, 0, 1},
                {"power 40, factor 1.0, stats 0: 40 * 256 / 256 + 1", vs::F_06067AF8, 40, 0, 1, 1, 0, 41},
                {"resistance 1 doubles", vs::F_06067AF8, 40, 0, 1, 1, 1, 82},
                {"resistance 2 halves", vs::F_06067AF8, 2, 0, 1, 1, 2, 1},
                {"resistance 3: none", vs::F_06067AF8, 40, 0, 1, 1, 3, 0},
                {"points of power 0 are 0", vs::F_06067C08, 0, 5, 1, 1, 0, 0},
                {"points: power 40", vs::F_06067C08, 40, 5, 1, 1, 0, 40},
                {"second damage of power word 0 is 0", vs::F_06067CD4, 40, 0, 1, 1, 0, 0},
                {"second damage: power word 12", vs::F_06067CD4, 40, 12, 1, 1, 0, 12},
                {"luck 0 on both sides: factor 1.0", vs::F_06067CD4, 40, 12, 0, 0, 0, 12}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        duel d;
        // With luck 1 or 0 both remainders are 0 whatever is drawn, so the factor is (0 * 256 +
        // 4096) / 16 = 256, or 1.0, and the rows depend on power and resistance alone.
        d.f.random_script({12345, 6789});
        d.f.put16(A + 104, (uint16_t)r.power);
        d.f.put16(A + 106, (uint16_t)r.power2);
        d.f.put8(A + 271, r.luck_a);
        d.f.put8(B + 271, r.luck_b);
        d.f.put16(B + 256, r.resistance);
        EXPECT_EQ(d.run(r.entry), r.want);
        // Both draws happen even for power 0 or resistance class 3, so an early return ahead of
        // them would break the random sequence.
        EXPECT_EQ(d.f.draws(), 2) << "two draws per call";
    }
    // The divisor 19 is 16 plus B's remainder of 3, so A's luck raises the factor and B's lowers
    // it. Swapping the two draws would give 3 and 1 as remainders and a different factor.
    duel lucky;  // A's draw first: r1 = 5 % 8, r2 = 3 % 4 -> q2 = (5 * 256 + 4096) / 19 = 282
    lucky.f.random_script({5, 3});
    lucky.f.put16(A + 104, 100);
    lucky.f.put8(A + 271, 8);
    lucky.f.put8(B + 271, 4);
    EXPECT_EQ(lucky.run(vs::F_06067C08), 110u) << "(100 * 282) / 256";
}

// ---- Contact effects

struct effect {
    guest_fixture f{&vs_module};
    std::vector<std::pair<uint8_t, uint16_t>> spawned;  // action and display attribute of each spawn
    std::vector<uint32_t> sounds;
    effect(uint8_t kind, int16_t power, int16_t branch) {
        // Every kind starts on branch 644, which does nothing, so an effect can appear only if the
        // code looks up the entry written on the next line. A wrong index shows up as a missing
        // spawn.
        for (uint32_t k = 0; k < 23; ++k) f.put16(vs::HIT_EFFECT_TABLE + 2 * k, 644);
        // Kinds count from 1 and the table from 0. Kinds 0 and 24 have no entry, and the check
        // keeps the setup from writing outside the 23 words.
        if (kind >= 1 && kind <= 23) f.put16(vs::HIT_EFFECT_TABLE + 2 * (kind - 1), (uint16_t)branch);
        f.put8(vs::CONTACT_KIND, kind);
        f.put16(A + 104, (uint16_t)power);
        f.put16(A + 174, 6);
        f.put8(A + 187, 1);
        f.put32(B + 208, PB);
        // The contact record holds the two box centres, three words each: x at +0 and +6, y at +2
        // and +8. Here the x values are 10 and -3, and the effect goes halfway between them.
        f.put16(vs::CONTACT_RECORD + 0, 10);
        f.put16(vs::CONTACT_RECORD + 6, 0xFFFD);
        // The request is read at the moment of the call, so a contact that spawns twice leaves
        // both entries, in order.
        f.stub(vs::F_060790F4, [this](sh2_ctx &c) {
            spawned.push_back({(uint8_t)f.get8(c.r[4] + 52), (uint16_t)f.get16(c.r[4] + 50)});
        });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    void run() {
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.run(vs::F_06068028);
    }
};
using spawns = std::vector<std::pair<uint8_t, uint16_t>>;

TEST(VsContactEffect, PowerClassesAndSounds) {
    // The rows sit on both sides of each limit: up to 10 is class 0, up to 20 class 1, up to 40
    // class 2, and the sound is 7 plus the class. Above 40 the sound is 61, while the spawned
    // effect stays the same.
    struct {
        const char *name;
        int16_t power;
        uint32_t sound;
    } rows[] = {{"10: class 0", 10, 7}, {"11: class 1", 11, 8}, {"20: class 1", 20, 8},
                {"21: class 2", 21, 9}, {"40: class 2", 40, 9}, {"41: sound 61", 41, 61}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1, r.power, 94);
        e.run();
        EXPECT_EQ(e.spawned, (spawns{{1, 0x1840}}));
        EXPECT_EQ(e.sounds, std::vector<uint32_t>{r.sound});
        // The scale grows with power: 10 gives 10 * 16 + 128 = 288.
        EXPECT_EQ(e.f.get16(Q + 42), (uint32_t)(r.power * 16 + 128));
        EXPECT_EQ(gt_hex(e.f.get32(Q + 4)), gt_hex(0x00030000)) << "(10 - 3) / 2 toward zero";
        EXPECT_EQ(e.f.get16(Q + 46), 10u);
        EXPECT_EQ(e.f.get8(Q + 55), 1u);
    }
}

TEST(VsContactEffect, KindsOutsideTheTableAndTheExtraSpark) {
    // The extra spark, action 23, needs a fitting contact kind (2 and 7 here, not 8), a target
    // that does not halve damage, and a target kind other than 85 and 88. It follows the main
    // effect, so the order in the list matters.
    struct {
        const char *name;
        uint8_t kind;
        uint16_t resistance;
        uint32_t b_kind;
        spawns want;
    } rows[] = {{"kind 0: nothing", 0, 0, 1, {}},
                {"kind 24: nothing", 24, 0, 1, {}},
                {"kind 2: the spark after the effect", 2, 0, 1, {{1, 0x1840}, {23, 64}}},
                {"kind 7, class 1", 7, 1, 1, {{1, 0x1840}, {23, 64}}},
                {"kind 8: no spark", 8, 0, 1, {{1, 0x1840}}},
                {"kind 2, class 2: no spark", 2, 2, 1, {{1, 0x1840}}},
                {"kind 2 on kind 88: no spark", 2, 0, 88, {{1, 0x1840}}},
                {"kind 2 on kind 85: no spark", 2, 0, 85, {{1, 0x1840}}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(r.kind, 5, 94);
        e.f.put16(B + 256, r.resistance);
        e.f.put32(PB, r.b_kind);
        e.run();
        EXPECT_EQ(e.spawned, r.want);
        // The spark adds no sound of its own: a kind from 1 to 23 plays exactly one here, with or
        // without it.
        EXPECT_EQ(e.sounds.size(), r.kind >= 1 && r.kind <= 23 ? 1u : 0u);
    }
}

TEST(VsContactEffect, Branches) {
    // Where the power class counts, it is added to the branch's base sound: branch 172 with power
    // 15 is class 1 and plays 10 + 1, branch 214 with power 30 is class 2 and plays 16 + 2. Branch
    // 528 falls back to the plain effect and sound 7 when the target halves damage or is kind 88.
    struct {
        const char *name;
        int16_t branch, power;
        uint16_t resistance;
        uint32_t b_kind;
        spawns want;
        std::vector<uint32_t> sounds;
        int pieces;
    } rows[] = {{"138: action 2", 138, 5, 0, 1, {{2, 0x1840}}, {10}, 0},
                {"172: action 7, class 1", 172, 15, 0, 1, {{7, 0x1840}}, {11}, 0},
                {"192", 192, 5, 0, 1, {{16, 0x1870}}, {16}, 0},
                {"214, class 2", 214, 30, 0, 1, {{16, 0x1870}}, {18}, 0},
                {"236: four pieces", 236, 5, 0, 1, {{16, 0x1840}}, {19}, 4},
                {"284", 284, 5, 0, 1, {{16, 0x1860}}, {16}, 0},
                {"484", 484, 5, 0, 1, {{17, 0x1860}}, {13}, 0},
                {"528, halved class", 528, 5, 2, 1, {{1, 0x1840}}, {7}, 0},
                {"528 on kind 88", 528, 5, 0, 88, {{1, 0x1840}}, {7}, 0},
                {"528 otherwise", 528, 5, 1, 1, {{23, 64}}, {10}, 0},
                {"644: nothing", 644, 5, 0, 1, {}, {}, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(9, r.power, r.branch);  // kind 9: no extra spark
        int pieces = 0;
        // Counts the pieces and checks that each call is handed the shared spawn request.
        e.f.stub(vs::F_060794E4, [&](sh2_ctx &c) {
            ++pieces;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
        });
        e.f.put16(B + 256, r.resistance);
        e.f.put32(PB, r.b_kind);
        e.run();
        EXPECT_EQ(e.spawned, r.want);
        EXPECT_EQ(e.sounds, r.sounds);
        EXPECT_EQ(pieces, r.pieces);
        if (r.branch == 484) {
            // Branch 484 enlarges the usual scale by half: 208 becomes 312.
            EXPECT_EQ(e.f.get16(Q + 42), (5u * 16 + 128) * 3 / 2);
        }
    }
    // Branch 316 allocates a task instead of filling the spawn request, so the spawn list stays
    // empty and the fields are checked in the new record.
    effect own(9, 5, 316);  // an object of its own: 320 bytes in records 176-527
    const uint32_t O = k0::TASKS + 200 * k0::TASK_SIZE;
    // The 3 is an arbitrary answer that must come back as r6 of the allocation, which shows that
    // the result of this call is passed on.
    own.f.stub_ret(k0::F_060094F4, 3);
    own.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 176u);
        EXPECT_EQ(c.r[5], 528u);
        EXPECT_EQ(c.r[6], 3u);
        EXPECT_EQ(gt_hex(c.r[7]), gt_hex(vs::F_0607D16C));
        c.r[0] = O;
    });
    // These helpers do nothing here, so the field values checked below must come from the tested
    // code itself.
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
        own.f.stub(a);
    own.f.put16(vs::CONTACT_RECORD + 2, 0xFFF0);
    own.f.put16(vs::CONTACT_RECORD + 8, 0xFFE0);
    // Fills the five longs at +136 to +152 with a nonzero pattern, so the zeros expected later
    // prove that the code clears them.
    own.f.fill(O + 136, O + 156, 0xEE);
    own.run();
    EXPECT_TRUE(own.spawned.empty());
    EXPECT_EQ(own.sounds, std::vector<uint32_t>{13});
    EXPECT_EQ(own.f.get16(O + 182), 16u);
    EXPECT_EQ(own.f.get8(O + 263), 28u);
    EXPECT_EQ(own.f.get16(O + 160), 0x1850u);
    EXPECT_EQ(gt_hex(own.f.get32(O + 124)), gt_hex(0x00030000));
    EXPECT_EQ(gt_hex(own.f.get32(O + 128)), gt_hex(0xFFE80000)) << "(-16 - 32) / 2";
    for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(own.f.get32(O + o), 0u) << o;
    EXPECT_EQ(own.f.get8(O + 187), 1u);
    // This object gets half the usual scale: 208 / 2 = 104.
    EXPECT_EQ(own.f.get16(O + 164), (5u * 16 + 128) / 2);
}

TEST(VsStatusObjects, ByElement) {
    const uint32_t O = k0::TASKS + 200 * k0::TASK_SIZE;
    // The value 0xEEEE in a row means the field must keep the fill pattern, that is, the code must
    // not write it. Only element 9 sets the word at +238 and only element 10 the one at +180.
    struct {
        const char *name;
        uint8_t element;
        uint32_t handler;
        uint16_t timer, flash, b180;
        uint8_t side;
    } rows[] = {{"7: nothing", 7, 0, 0, 0xEEEE, 0xEEEE, 0},
                {"8", 8, vs::F_0607D932, 62, 0xEEEE, 0xEEEE, 252},
                {"9: the flash timer first", 9, vs::F_0607DCD2, 78, 60, 0xEEEE, 253},
                {"10", 10, vs::F_0607E060, 0, 0xEEEE, 152, 254}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The fill has to come before the writes to B below, which lie in the same range and would
        // otherwise be lost.
        f.fill(B, B + 440, 0xEE);
        f.put8(A + 114, r.element);
        f.put16(A + 104, 30);
        f.put8(B + 259, 5);
        f.put16(B + 164, 0x0120);
        f.put8(B + 187, 1);
        f.put16(B + 174, 3);
        f.stub_ret(k0::F_060094F4, 3);
        uint32_t handler = 0;
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            handler = c.r[7];
            c.r[0] = O;
        });
        for (uint32_t a :
             {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C})
            f.stub(a);
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.run(vs::F_06067E24);
        if (!r.handler) {
            // Element 7 must leave before any stubbed call, so no task is allocated for it.
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        EXPECT_EQ(gt_hex(handler), gt_hex(r.handler));
        // The link goes both ways: the object holds its target at +8, and the target holds the
        // object at +196.
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(B));
        EXPECT_EQ(f.get16(O + 84), r.timer);
        EXPECT_EQ(f.get8(O + 259), 5u);
        EXPECT_EQ(f.get8(O + 261), r.side);
        EXPECT_EQ(f.get16(O + 164), 0x0120u);
        EXPECT_EQ(f.get8(O + 187), 1u);
        EXPECT_EQ(f.get16(O + 174), 3u);
        EXPECT_EQ(gt_hex(f.get32(B + 196)), gt_hex(O));
        EXPECT_EQ(f.get16(B + 238), r.flash);
        EXPECT_EQ(f.get16(B + 180), r.b180);
        // The copy helper receives the finished object in r5; the order is checked because the
        // copy is expected after all other calls.
        EXPECT_EQ(f.calls.back().addr, vs::F_0607052C) << "the stats copied last";
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(O));
    }
}

// ---- Push-apart and grabs

struct pairs {
    guest_fixture f{&vs_module};
    pairs() {
        runtime_stubs(f);
        f.put8(B + 261, 1);
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
        // Positions are 16.16 fixed point: 100.0 for A and 120.0 for B.
        f.put32(A + 124, 0x00640000);
        f.put32(B + 124, 0x00780000);
    }
    // Fills one 20-byte box record: the owner at +0, then from +6 the centre x, y, z and the three
    // half sizes. Only x and the half width vary, so y and z always overlap.
    void box(uint32_t e, uint32_t owner, int16_t x, int16_t w) {
        const int16_t v[] = {x, 0, 0, w, 10, 10};
        f.put32(e, owner);
        for (int k = 0; k < 6; ++k) f.put16(e + 6 + 2 * k, (uint16_t)v[k]);
    }
};

TEST(VsPushApart, HalfTheOverlapEach) {
    // With centres 20 apart and half widths 15 + 15 = 30, the overlap is 10: A goes from 100 to 95
    // and B from 120 to 125. Equal centres overlap by 30; there A moves 15.0 and B 14.5, so the
    // two shares are not the same. A distance of exactly 30 does not count as overlap.
    struct {
        const char *name;
        int16_t xa, xb;
        int16_t pause_a;
        uint32_t a_after, b_after;
    } rows[] = {{"20 apart, half widths 15: 5.0 each", 100, 120, 0, 0x005F0000, 0x007D0000},
                {"equal x: A towards -x, B towards +x", 100, 100, 0, 0x00550000, 0x00868000},
                {"A in a flash: only B moves", 100, 120, 3, 0x00640000, 0x007D0000},
                {"touching only: nothing", 100, 130, 0, 0x00640000, 0x00780000}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pairs p;
        p.box(vs::BOXES_4, A, r.xa, 15);
        // The second record starts 20 bytes on. The box x is set apart from the position at +124,
        // so the push is worked out from the boxes and applied to the positions.
        p.box(vs::BOXES_4 + 20, B, r.xb, 15);
        p.f.put8(vs::BOX_COUNTS + 3, 2);
        // A nonzero word at +238 holds A in place. B still moves only its own half and does not
        // take over A's share.
        p.f.put16(A + 238, (uint16_t)r.pause_a);
        p.f.run(vs::F_0606763E);
        EXPECT_EQ(gt_hex(p.f.get32(A + 124)), gt_hex(r.a_after));
        EXPECT_EQ(gt_hex(p.f.get32(B + 124)), gt_hex(r.b_after));
        const bool moved = r.a_after != 0x00640000;
        // The value 8 at +284 marks a fighter that was really pushed, so it must stay clear when A
        // is held or the boxes only touch.
        EXPECT_EQ(p.f.get8(A + 284), moved ? 8u : 0u);
    }
}

TEST(VsGrab, ReactionsPlacementAndFilters) {
    // The held fighter is placed from the grabber's position, not its own: 100 + 10 = 110 for
    // facing 0 and 100 - 10 = 90 for facing 1. Its facing becomes the opposite of the grabber's.
    // Kind 88 still changes the grabber and fills the contact record, but is not moved itself.
    struct {
        const char *name;
        uint8_t grabber_reaction, grabber_facing;
        uint32_t kind;
        bool grabs, moved;
        uint32_t x;
        uint8_t facing;
    } rows[] = {{"facing 0: hold offset added, turned to 1", 0, 0, 1, true, true, 0x006E0000, 1},
                {"facing 1: subtracted, turned to 0", 32, 1, 1, true, true, 0x005A0000, 0},
                {"a reaction of 31 grabs nothing", 31, 0, 1, false, false, 0x00780000, 0},
                {"kind 88: only the grabber's side", 0, 0, 88, true, false, 0x00780000, 0},
                {"kind 85: no grab", 0, 0, 85, false, false, 0x00780000, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pairs p;
        const uint32_t g = vs::BOXES_5;
        p.f.put32(g, A);
        // The grab box carries two reactions: 40 for the grabber and, in the next byte, 41 for the
        // one it catches.
        p.f.put8(g + 4, 40);
        p.f.put8(g + 5, 41);
        // After the centre and half sizes come three more words, the hold offset, with x 10 and y
        // -4. The distinct values make a mixed-up copy visible in the contact record.
        const int16_t v[] = {100, 0, 0, 10, 10, 10, 10, -4, 99};
        for (int k = 0; k < 9; ++k) p.f.put16(g + 6 + 2 * k, (uint16_t)v[k]);
        p.f.put8(vs::BOX_COUNTS + 4, 1);
        p.box(vs::BOXES_3, B, 105, 10);
        p.f.put8(vs::BOX_COUNTS + 2, 1);
        p.f.put8(A + 275, r.grabber_reaction);
        p.f.put8(A + 187, r.grabber_facing);
        p.f.put8(B + 259, 2);
        // All bits start set, so clearing the single bit 4 shows as 0xFFFFFFFB and any other
        // change would show too.
        p.f.put32(A + 228, 0xFFFFFFFF);
        p.f.put32(PB, r.kind);
        p.f.put32(A + 128, 0x00100000);
        p.f.run(vs::F_06067820);
        EXPECT_EQ(p.f.get8(A + 275), r.grabs ? 40u : r.grabber_reaction);
        EXPECT_EQ(gt_hex(p.f.get32(A + 228)), gt_hex(r.grabs ? 0xFFFFFFFB : 0xFFFFFFFF));
        EXPECT_EQ(p.f.get8(B + 275), r.moved ? 41u : 0u);
        EXPECT_EQ(gt_hex(p.f.get32(B + 124)), gt_hex(r.x));
        EXPECT_EQ(p.f.get8(B + 187), r.facing);
        if (r.moved) {
            // A's y is 16.0 and B's starts at 0, so 12.0 can only come from the grabber: 16 - 4.
            EXPECT_EQ(gt_hex(p.f.get32(B + 128)), gt_hex(0x000C0000)) << "y + the hold offset -4";
        }
        if (r.grabs) {
            // The record holds both centres, grabber first, then both sets of half sizes, then the
            // three words of the hold offset.
            const uint16_t want[15] = {100, 0, 0, 105, 0, 0, 10, 10, 10, 10, 10, 10, 10, 0xFFFC, 99};
            for (uint32_t k = 0; k < 15; ++k) EXPECT_EQ(p.f.get16(vs::CONTACT_RECORD + 2 * k), want[k]) << k;
        }
    }
}

// ---- The box overlay

struct overlay {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> priorities;  // R5 of every priority projection
    int projections = 0, queued = 0;
    std::vector<std::vector<int16_t>> vertices;  // x, y of the four vertices of every outline
    overlay() {
        // The projection: the whole part of R4 plus the depth, so that both show in the vertices.
        f.stub(vs::F_060D2054, [this](sh2_ctx &c) {
            ++projections;
            // A projection of 512.0 is taken as a priority request. The test's coordinates must
            // stay away from that value, or a vertex would be counted as one.
            if (c.r[4] == 0x02000000u) priorities.push_back(c.r[5]);
            c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16) + c.r[5];
        });
        f.stub(k0::F_0600AA64, [this](sh2_ctx &c) {
            ++queued;
            EXPECT_EQ(c.r[5], 0x00C0u);
            EXPECT_EQ(c.r[6], 88u);
            std::vector<int16_t> v;
            // The eight words are copied at the call, so outlines that reuse one buffer still stay
            // apart in the list.
            for (uint32_t k = 0; k < 8; ++k) v.push_back((int16_t)f.get16(c.r[7] + 2 * k));
            vertices.push_back(v);
        });
        f.put32(vs::CAMERA + 388, 0x00020000);  // camera x 2.0, y 3.0
        f.put32(vs::CAMERA + 392, 0x00030000);
        f.put16(vs::CAMERA + 396, 100);  // Dc = 100
        const int16_t v[] = {10, 20, 30, 4, 5, 6};
        for (int k = 0; k < 6; ++k) f.put16(GT_SCRATCH + 6 + 2 * k, (uint16_t)v[k]);
    }
    void run(uint32_t entry, uint32_t count) {
        f.c.r[4] = GT_SCRATCH;
        f.c.r[5] = count;
        f.c.r[6] = 88;
        f.run(entry);
    }
};

TEST(VsBoxOverlay, OutlinesAndTheirPriorities) {
    // One outline takes 9 projections: x and y for four vertices plus one for the priority, so
    // four outlines take 36. The recorded depth is 500 + z in these rows, 530 for z = 30 and 524
    // or 536 for faces 6 nearer or farther. Only the low byte of the count is used: 0x301 means
    // one box and 0x100 none.
    struct {
        const char *name;
        uint32_t entry, count;
        int queued, projections;
        std::vector<uint32_t> priorities;
    } rows[] = {
        {"flat, count 0: nothing", vs::F_06068408, 0, 0, 0, {}},
        {"flat, one box: the centre depth", vs::F_06068408, 0x301, 1, 9, {530}},
        {"wire: faces at z - e and z + e, sides at z", vs::F_06068630, 1, 4, 36, {524, 536, 530, 530}},
        {"wire, count 0x100: nothing", vs::F_06068630, 0x100, 0, 0, {}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        overlay o;
        o.run(r.entry, r.count);
        EXPECT_EQ(o.queued, r.queued);
        EXPECT_EQ(o.projections, r.projections);
        EXPECT_EQ(o.priorities, r.priorities);
    }
}

TEST(VsBoxOverlay, Vertices) {
    // Box centre (10, 20, 30), half sizes (4, 5, 6), Dc 100: screen x = X - 2 + depth + 160, y = Y - 3 +
    // depth + 112.
    overlay flat;
    flat.run(vs::F_06068408, 1);
    // Stops the test here if the count is wrong, since the next line would index past the end of
    // the list.
    ASSERT_EQ(flat.vertices.size(), 1u);
    // Depth is 30 + 100 = 130, so the left edge is 10 - 4 - 2 + 130 + 160 = 294 and the top 20 - 5
    // - 3 + 130 + 112 = 254. The vertices run around the outline from there.
    EXPECT_EQ(flat.vertices[0], (std::vector<int16_t>{294, 254, 302, 254, 302, 264, 294, 264}));
    overlay wire;
    wire.run(vs::F_06068630, 1);
    ASSERT_EQ(wire.vertices.size(), 4u);
    // The face at z - 6 has depth 124 and the one at z + 6 has 136, so every coordinate differs by
    // 12 between the two.
    EXPECT_EQ(wire.vertices[0], (std::vector<int16_t>{288, 248, 296, 248, 296, 258, 288, 258})) << "z - e";
    EXPECT_EQ(wire.vertices[1], (std::vector<int16_t>{300, 260, 308, 260, 308, 270, 300, 270})) << "z + e";
    // A side joins the two faces: its first and last vertices come from z - e, the middle two from
    // z + e.
    EXPECT_EQ(wire.vertices[2], (std::vector<int16_t>{288, 248, 300, 260, 300, 270, 288, 258})) << "left";
    EXPECT_EQ(wire.vertices[3], (std::vector<int16_t>{296, 248, 308, 260, 308, 270, 296, 258})) << "right";
}

}  // namespace
