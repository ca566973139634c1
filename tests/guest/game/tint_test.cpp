// Screen tint ramps.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the ramps that move three colour channels from a start table to an end table. Each test
// builds a ramp, whose constructor points DISPLAY_EFFECT_PTR at R, stubs the division and the job
// call and writes both tables. The test then loads the argument registers, runs a routine and
// reads the record back. A palette ramp sits at R + 52 in the same record and is stepped by
// passing that address in R4.
constexpr uint32_t R = 0x06095C00, START = 0x060A0000, END = 0x060A0010;

struct ramp {
    guest_fixture f{&game_module};
    ramp() {
        f.put32(game::DISPLAY_EFFECT_PTR, R);
        // Gives R4 / R5 in 16.16, or 0 for a zero divisor. For -255 over 60 frames that is
        // -278528, and 60 such steps add up to exactly -255, with no remainder.
        f.stub(game::F_06091D1C, [](sh2_ctx &c) {
            int64_t q = c.r[5] ? ((int64_t)(int32_t)c.r[4] << 16) / (int32_t)c.r[5] : 0;
            c.r[0] = (uint32_t)q;
        });
        f.stub(k0::F_06005B54);
        // One channel falls, one stands still and one rises through zero, so the signs and a zero
        // step are covered.
        int16_t s[] = {0, 10, -20}, e[] = {-255, 10, 40};
        for (int k = 0; k < 3; ++k) {
            f.put16(START + 2 * k, (uint16_t)s[k]);
            f.put16(END + 2 * k, (uint16_t)e[k]);
        }
    }
};

TEST(TintRamps, StartAndZeroFrames) {
    ramp r;
    r.f.put16(k0::ZFX2_SHADOW + 0x112, 0x0777);
    r.f.c.r[5] = 0;
    r.f.c.r[6] = START;
    r.f.c.r[7] = END;
    r.f.run(game::F_06063796);
    EXPECT_EQ(r.f.get16(k0::ZFX2_SHADOW + 0x112), 0u) << "cleared even with 0 frames";
    EXPECT_EQ(r.f.get16(R + 12), 1u);
    EXPECT_EQ(r.f.get16(R + 20), 0u) << "the first table's values";
    EXPECT_EQ(r.f.get16(R + 24), 0xFFECu);
    EXPECT_TRUE(r.f.calls.empty());

    ramp p;
    p.f.c.r[4] = 60;
    p.f.c.r[5] = START;
    p.f.c.r[6] = END;
    p.f.run(game::F_060635E0);
    EXPECT_EQ(p.f.get16(R + 52), 60u);
    EXPECT_EQ(gt_hex(p.f.get32(R + 84)), gt_hex((uint32_t)((-255 << 16) / 60)));
    EXPECT_EQ(p.f.get32(R + 88), 0u);
    EXPECT_EQ(p.f.get32(R + 80), 0xFFEC0000u);
    EXPECT_EQ(p.f.get16(R + 66), 40u);
}

TEST(TintRamps, PaletteStepsLandOnTheTarget) {
    ramp r;
    r.f.c.r[4] = 60;
    r.f.c.r[5] = START;
    r.f.c.r[6] = END;
    r.f.run(game::F_060635E0);
    // The two halfwords reach the job as they are and as a byte offset: colour 1024 becomes 2048,
    // at two bytes a colour.
    r.f.put16(R + 54, 100);
    r.f.put16(R + 68, 1024);
    int jobs = 0;
    r.f.stub(k0::F_06005B54, [&](sh2_ctx &c) {
        ++jobs;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(k0::F_0600D692));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(game::COLOUR_SHIFT));
    });
    for (int i = 0; i < 60; ++i) {
        r.f.c.r[4] = R + 52;
        r.f.run(game::F_060636B8);
        if (i == 0) {
            EXPECT_EQ(r.f.get16(game::COLOUR_SHIFT + 6), 100u);
            EXPECT_EQ(gt_hex(r.f.get32(game::COLOUR_SHIFT + 8)), gt_hex(k0::COLOURS_BASE + 2048));
        }
    }
    EXPECT_EQ(jobs, 60) << "one job per step, the last included";
    EXPECT_EQ(r.f.get16(game::COLOUR_SHIFT + 0), 0xFF01u) << "-255 exactly at the 60th step";
    EXPECT_EQ(r.f.get16(game::COLOUR_SHIFT + 4), 40u);
    EXPECT_EQ(r.f.get16(R + 54), 960u);
    EXPECT_EQ(r.f.get16(R + 68), 1088u);
    // The 60th step has already put 960 and 1088 back, so a 61st run must not queue a job.
    r.f.c.r[4] = R + 52;
    r.f.run(game::F_060636B8);
    EXPECT_EQ(jobs, 60) << "idle: nothing queued";
}

TEST(TintRamps, PublishAndCommand) {
    ramp r;
    // The ramp values are 16.16 and only the high half is published: -128, 5, and 0 for
    // 0x0000FFFF, just under 1.
    r.f.put32(R + 28, 0xFF800000);
    r.f.put32(R + 32, 0x00050000);
    r.f.put32(R + 36, 0x0000FFFF);
    r.f.put16(k0::COLOUR_OFFSET_BASE + 0, 10);
    r.f.put16(k0::COLOUR_OFFSET_BASE + 4, 0xFFFF);
    // The target is the argument plus the base for each channel: -256 + 10 = -246 (0xFF0A), 3 + 0
    // and 1 - 1 = 0.
    r.f.c.r[4] = 0xFFFFFF00;
    r.f.c.r[5] = 3;
    r.f.c.r[6] = 1;
    r.f.run(game::F_06063760);
    EXPECT_EQ(r.f.get16(k0::COLOUR_OFFSET_A + 0), 0xFF80u);
    EXPECT_EQ(r.f.get16(k0::COLOUR_OFFSET_A + 2), 5u);
    EXPECT_EQ(r.f.get16(k0::COLOUR_OFFSET_A + 4), 0u);
    EXPECT_EQ(r.f.get16(k0::COLOUR_OFFSET_TARGET + 0), 0xFF0Au);
    EXPECT_EQ(r.f.get16(k0::COLOUR_OFFSET_TARGET + 2), 3u);
    EXPECT_EQ(r.f.get16(k0::COLOUR_OFFSET_TARGET + 4), 0u);
    r.f.c.r[4] = 7;
    r.f.run(game::F_060638A8);
    EXPECT_EQ(r.f.get16(R + 8), 7u);
    r.f.c.r[4] = R + 52;
    r.f.put16(R + 52, 9);
    r.f.run(game::F_060636AA);
    EXPECT_EQ(r.f.get16(R + 52), 0u);
    EXPECT_EQ(r.f.get16(R + 68), 1088u);
    EXPECT_EQ(r.f.get16(R + 54), 960u);
}

}  // namespace
