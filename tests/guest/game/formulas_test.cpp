// The hit formulas: damage, experience, stun damage and knock-back.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs each formula on two actors, attacker A and target B, whose kind records PA and PB hang off
// +208. Arithmetic helpers and the affinity rule are stubbed, and random draws come from a script,
// so each expected number can be worked out by hand. A stat ratio is (attack x 256 + 8192) /
// (defence + 32), with 256 meaning 1.0; equal zero stats give 8192 / 32 = 256.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PA = 0x060C4000, PB = 0x060C4100;
constexpr uint32_t DAMAGE = 0x06067CFC, EXPERIENCE = 0x06067E0C, STUN = 0x06067ED8, KNOCK = 0x06067F90;

// Sets up both actors with the helper stubs. Stats that a case does not write keep the fixture's
// initial value, and the default script holds two zero draws, which a case may replace before
// run().
struct duel {
    guest_fixture f{&game_module};
    duel() {
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            // The dividend is in R1 and the divisor in R0. A zero divisor gives 0 instead of
            // stopping the test.
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The affinity rule of the engine: the target's two bits of class 0 or 1.
        f.stub(game::F_0606FEE2, [this](sh2_ctx &c) {
            // The amount is kept for 0, doubled for 1, halved as a signed 16-bit value for 2, and
            // becomes 0 for 3.
            uint32_t bits = f.get16(c.r[5] + 256) & 3, amt = c.r[6];
            c.r[0] = bits == 0 ? amt : bits == 1 ? amt * 2 : bits == 2 ? (uint32_t)((int16_t)amt / 2) : 0;
        });
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
        f.random_script({0, 0});
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(HitFormulas, PowerZeroByAffinityAlwaysTwoDraws) {
    for (uint16_t aff : {0, 1, 2, 3}) {
        SCOPED_TRACE("affinity bits " + std::to_string(aff));
        duel d;
        d.f.put16(B + 256, aff);
        // The amount handed to the affinity rule is 1, so bits 2 give 1 / 2 = 0 after truncation.
        uint32_t want[] = {1, 2, 0, 0};
        EXPECT_EQ(d.run(DAMAGE), want[aff]);
        EXPECT_EQ(d.f.draws(), 2) << "two draws even with roll stats of 0";
        for (const call_rec &c : d.f.calls)
            if (c.addr == game::F_0606FEE2) {
                EXPECT_EQ(c.r[6], 1u) << "damage 1 before the affinity";
            }
    }
}

TEST(HitFormulas, Formulas) {
    // Damage adds 1 after scaling; experience and stun damage do not. With factor 270, 100 x 270 /
    // 256 is 105, plus 1 is 106. With power -100 the quotient is -105, plus 1 is -104, or
    // 0xFFFFFF98; rounding down would give one less.
    struct {
        const char *name;
        uint32_t entry;
        int16_t power, stun_power;
        uint8_t roll_a, roll_b;
        uint32_t rnd_a, rnd_b;
        uint32_t kind;
        uint32_t want;
    } rows[] = {
        {"damage, equal zero stats", DAMAGE, 100, 0, 0, 0, 5, 9, 1, 101},
        {"experience, equal levels", EXPERIENCE, 100, 0, 0, 0, 5, 9, 1, 100},
        {"stun damage", STUN, 0, 100, 0, 0, 5, 9, 1, 100},
        {"damage with rolls: factor 270", DAMAGE, 100, 0, 10, 5, 23, 7, 1, 106},
        {"negative power rounds toward zero", DAMAGE, -100, 0, 10, 5, 23, 7, 1, 0xFFFFFF98u},
        {"kind 85 uses the second stats", DAMAGE, 100, 0, 0, 0, 0, 0, 85, 201},
        {"stun damage against the second defence, whatever the kind", STUN, 0, 100, 0, 0, 0, 0, 85, 25},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        duel d;
        d.f.random_script({r.rnd_a, r.rnd_b});
        d.f.put16(A + 104, (uint16_t)r.power);
        d.f.put16(A + 106, (uint16_t)r.stun_power);
        d.f.put8(A + 271, r.roll_a);
        d.f.put8(B + 271, r.roll_b);
        d.f.put32(PA, r.kind);
        // Kind 85 damage is 100 x 2.0 + 1 = 201. Stun damage uses the same defence of 96 but an
        // attack stat that stays 0: 8192 / 128 = 64, and 100 x 64 / 256 = 25.
        if (r.kind == 85) {
            d.f.put8(A + 268, 224);  // second stats: (224 x 256 + 8192) / (96 + 32) = 512, a ratio of 2.0
            d.f.put8(B + 269, 96);
        }
        EXPECT_EQ(gt_hex(d.run(r.entry)), gt_hex(r.want));
        EXPECT_EQ(d.f.draws(), 2);
        // An empty list means that the formulas may not write any RAM.
        d.f.expect_ram_only({});
    }
}

TEST(HitFormulas, KnockBack) {
    // The cap compares the low byte, unsigned: 255 is cut to 32, while 128 x 2.0 = 256 has low
    // byte 0 and is returned whole.
    struct {
        const char *name;
        uint8_t factor, attack;
        uint32_t want;
    } rows[] = {{"255 at ratio 1.0: capped at 32", 255, 0, 32},
                {"ratio 2.0 gives 256: low byte 0, passed on", 128, 224, 256},
                {"32 stays", 32, 0, 32},
                {"below the cap", 20, 0, 20}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        duel d;
        d.f.put8(A + 113, r.factor);
        d.f.put8(A + 266, r.attack);  // 224 against 96: a ratio of 2.0; 0 against 0: 1.0
        // The knock-back ratio uses +266 against +267, a different pair from the second stats at
        // +268 and +269.
        d.f.put8(B + 267, r.attack ? 96 : 0);
        EXPECT_EQ(d.run(KNOCK), r.want);
        EXPECT_EQ(d.f.draws(), 0) << "no random";
    }
}

}  // namespace
