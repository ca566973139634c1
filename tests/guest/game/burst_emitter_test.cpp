// The burst emitter: its 65 frames of throws and effect objects, the growing upward speed and the
// shrinking scale, the thrown objects' fields, the pause and a full task table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// E is the 320-byte object under test, CHILD the block the allocator stub hands out and REQ the
// 56-byte request buffer. EMITTER is the routine that runs; SPAWN and STATS are only stubbed.
constexpr uint32_t E = 0x060C1000, CHILD = 0x060C2000, REQ = 0x060978D0, EMITTER = 0x0607C524;
constexpr uint32_t SPAWN = 0x06077FFC, STATS = 0x0606F434;

// Registers are unsigned, so the division and remainder stubs convert through this to divide
// negative values with their sign.
int32_t s(uint32_t v) {
    return (int32_t)v;
}

// Builds one emitter object and replaces the routines it calls. The stubs log what they are given,
// while run() makes one call and then reads the thrown object from CHILD. Tests change room or
// random before calling run().
struct emitter {
    guest_fixture f{&game_module};
    struct throw_rec {
        int t;
        uint32_t vx, vy, vz, scale;
    };
    std::vector<throw_rec> throws;
    std::vector<std::pair<int, std::vector<uint8_t>>> effects;  // frame and request
    // When false, the allocator stub returns 0, as if no run of task slots were free.
    bool room = true;
    // Every random draw returns this same value. 0x80 has the bit that adds half the scale when
    // the scale is 0x100.
    uint32_t random = 0x80;
    std::vector<uint32_t> setups, angles;
    // Set by the allocator stub and cleared by run(). It is needed because CHILD holds only filler
    // when the allocator returns; its fields are complete only after the emitter has finished.
    bool pending = false;
    explicit emitter(uint8_t period) {
        f.fill(E, E + 320, 0);
        // A nonzero mark in an otherwise zeroed object, so that a 0 found here later proves the
        // emitter cleared the byte.
        f.put8(E + 284, 0xEE);
        // Request bytes that still read 0xEE after a spawn were not written by the emitter.
        f.fill(REQ, REQ + 56, 0xEE);
        f.put32(E + 124, 0x01000000);
        f.put32(E + 128, 0x00200000);
        f.put32(E + 132, 0x00300000);
        f.put16(E + 160, 0x0042);
        f.put16(E + 164, 0x100);
        f.put16(E + 174, 5);
        f.put8(E + 92, period);
        f.put8(E + 86, 9);
        f.put8(E + 186, 1);
        f.put8(E + 187, 1);
        f.put8(E + 259, 0x21);
        f.put8(E + 261, 0x31);
        f.put8(E + 263, 43);
        // Takes the divisor in R0 and the dividend in R1. A zero divisor yields 0 instead of a
        // division fault on the host.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) / s(c.r[0])) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) % s(c.r[0])) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = s(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0x4000;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = random; });
        f.stub(k0::F_060093FA);
        // The 3 returned here has to come back as R6 of the allocation below.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], 0x0607B5EAu);
            // Refilled on each allocation, so values left by one throw cannot pass for fields
            // written by the next.
            f.fill(CHILD, CHILD + 320, 0xEE);
            c.r[0] = room ? CHILD : 0;
            pending = room;
        });
        // One shared log for the five set-up routines, so the test can check the order of the
        // blocks as well as their addresses.
        for (uint32_t a : {0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u})
            f.stub(a, [this](sh2_ctx &c) { setups.push_back(c.r[4]); });
        f.stub(STATS, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], E);
            EXPECT_EQ(c.r[5], CHILD);
        });
        f.stub(SPAWN, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            // The request is copied at the call because the next effect reuses the same buffer.
            effects.push_back({(int16_t)f.get16(E + 84), f.get_bytes(REQ, 56)});
        });
    }
    void run() {
        // Read before the call, since the emitter advances the count at E + 84; a throw is thus
        // filed under the frame that made it.
        const int t = (int16_t)f.get16(E + 84);
        f.c.r[4] = E;
        f.run(EMITTER);
        if (pending) {
            throws.push_back(
                {t, f.get32(CHILD + 136), f.get32(CHILD + 140), f.get32(CHILD + 144), f.get16(CHILD + 164)});
            pending = false;
        }
    }
};

// The first call sets up and also plays frame 0, so calls 0 to 64 play 65 frames in state 1. The
// next two calls only step the state to 2 and 3, and the count stays at 65.
TEST(BurstEmitter, SixtyFiveFrames) {
    emitter t(2);
    std::vector<uint32_t> states;
    for (int call = 0; call < 68; ++call) {
        t.run();
        states.push_back(t.f.get16(E + 2));
    }
    EXPECT_EQ(states[64], 1u);
    EXPECT_EQ(states[65], 2u);
    EXPECT_EQ(states[66], 3u);
    EXPECT_EQ(t.f.get16(E + 84), 65u);
    // With period 2 the throws fall on frames 0, 2, ... 30. None come from frame 32 on, although
    // the emitter runs until 64.
    ASSERT_EQ(t.throws.size(), 16u);
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(t.throws[i].t, (int)(2 * i));
    ASSERT_EQ(t.effects.size(), 2u);
    EXPECT_EQ(t.effects[0].first, 0);
    EXPECT_EQ(t.effects[1].first, 20);
    // Scale 0x100, shrunk at frames 7 and 15 to 0xE0 and 0xC4: the effect at 20 gets 1.5 x 0xC4.
    const std::vector<uint8_t> &q = t.effects[1].second;
    // The fixed random value 0x80 selects the extra half: 0xC4 + 0x62 = 0x126.
    EXPECT_EQ((uint32_t)q[42] << 8 | q[43], 0xC4u + 0x62u);
    EXPECT_EQ(q[52], 65u);
    EXPECT_EQ(q[54], 0u);
    // The emitter's halfword 0x0042 with 0x1800 added; thrown objects get the plain 0x0042.
    EXPECT_EQ((uint32_t)q[50] << 8 | q[51], 0x1842u);
    for (uint32_t off = 16; off <= 36; ++off) EXPECT_EQ(q[off], 0u);
    EXPECT_EQ(q[0], 0xEEu);  // the parent, counter and lifetime stay the previous user's
    EXPECT_EQ(q[40], 0xEEu);
    EXPECT_EQ(q[48], 0xEEu);
    // The upward speed at a throw: -16.0 up to frame 6, -40.0 from 7 (scale 0xE0), -64.0 from 15.
    EXPECT_EQ(gt_hex(t.throws[0].vy), gt_hex(0xFFF00000u));
    // Throw 4 is frame 8: -40.0 x 0xE0 / 0x100 = -35.0. The constant is already divided by 0x100,
    // so the product stays in 16.16.
    EXPECT_EQ(gt_hex(t.throws[4].vy), gt_hex((uint32_t)(-0x2800 * 0xE0)));
    EXPECT_EQ(gt_hex(t.throws[8].vy), gt_hex((uint32_t)(-0x4000 * 0xC4)));
    // The object keeps the unscaled speed. It gains -24.0 every eighth frame, at 7, 15, ... 63,
    // which is eight steps: -16.0 - 8 x 24.0 = -208.0.
    EXPECT_EQ(gt_hex(t.f.get32(E + 140)), gt_hex(0xFFF00000u + 8 * 0xFFE80000u));
    // The run is freed on the call after state 3.
    t.f.calls.clear();
    t.run();
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(t.f.calls[0].addr, k0::F_060093FA);
}

TEST(BurstEmitter, ThrownObject) {
    struct row {
        const char *name;
        uint32_t random;
        uint16_t scale;
    } rows[] = {
        {"the random bit of half the scale set", 0x80, 0x180},
        {"clear", 0x7F, 0x100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        emitter t(8);
        t.random = r.random;
        t.run();
        ASSERT_EQ(t.throws.size(), 1u);
        // 0x4000 / 682 = 24 and 0x2000 / 682 = 12, times the scale, in 16.16.
        EXPECT_EQ(gt_hex(t.throws[0].vx), gt_hex(0x180000u));
        EXPECT_EQ(gt_hex(t.throws[0].vz), gt_hex(0xC0000u));
        EXPECT_EQ(t.throws[0].scale, r.scale);
        EXPECT_EQ(t.f.get8(CHILD + 186), 1u);
        EXPECT_EQ(t.f.get8(CHILD + 86), 9u);
        EXPECT_EQ(t.f.get8(CHILD + 263), 43u);
        EXPECT_EQ(t.f.get16(CHILD + 160), 0x42u);
        EXPECT_EQ(t.f.get32(CHILD + 124), 0x01000000u);
        EXPECT_EQ(t.f.get32(CHILD + 132), 0x00300000u);
        // These words held 0xEE filler, so zero means the emitter cleared them explicitly.
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(t.f.get32(CHILD + off), 0u);
        EXPECT_EQ(t.f.get8(CHILD + 187), 1u);
        EXPECT_EQ(t.f.get16(CHILD + 174), 5u);
        EXPECT_EQ(t.f.get8(CHILD + 259), 0x21u);
        EXPECT_EQ(t.f.get8(CHILD + 261), 0x31u);
        EXPECT_EQ(t.f.get32(CHILD + 8), E);
        // Still filler: the emitter leaves this halfword of the new object unset.
        EXPECT_EQ(t.f.get16(CHILD + 182), 0xEEEEu);
        EXPECT_EQ(t.setups,
                  (std::vector<uint32_t>{CHILD, CHILD + 76, CHILD + 100, CHILD + 120, CHILD + 196}));
        // The angle is the low ten bits of the draw, and the sine is asked for once per throw.
        EXPECT_EQ(t.angles, std::vector<uint32_t>{r.random & 0x3FF});
        EXPECT_EQ(t.f.get16(E + 162), 0x42u);
        EXPECT_EQ(t.f.get8(E + 284), 0u);
    }
}

TEST(BurstEmitter, PauseFullTableAndPeriodZero) {
    {
        SCOPED_TRACE("held: nothing runs");
        emitter t(2);
        t.run();
        t.f.put8(0x0601DD6D, 1);
        for (int i = 0; i < 5; ++i) t.run();
        // One frame ran before the hold, so a count of 1 and a single throw show that the five
        // held calls did nothing.
        EXPECT_EQ(t.f.get16(E + 84), 1u);
        EXPECT_EQ(t.throws.size(), 1u);
    }
    {
        SCOPED_TRACE("held before the set-up");
        emitter t(2);
        t.f.put8(0x0601DD6D, 1);
        t.run();
        EXPECT_EQ(t.f.get16(E + 2), 0u);
        // Set-up would have stored the starting speed 0xFFF00000 here.
        EXPECT_EQ(t.f.get32(E + 140), 0u);
    }
    {
        SCOPED_TRACE("no free run: the throw is skipped, the count goes on");
        emitter t(2);
        t.room = false;
        t.run();
        EXPECT_EQ(t.f.get16(E + 84), 1u);
        EXPECT_TRUE(t.throws.empty());
    }
    {
        SCOPED_TRACE("period 0 throws every frame below 32");
        emitter t(0);
        // Forty calls go past the throwing limit, so 32 throws, at frames 0 to 31, show that the
        // limit holds without a period too.
        for (int i = 0; i < 40; ++i) t.run();
        EXPECT_EQ(t.throws.size(), 32u);
    }
}

}  // namespace
