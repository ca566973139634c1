// Kind A's projectile move from its starter to the end of its projectile, frame by frame as the kernel
// runs it: the fast starter spends the gauge, motion mode 28 throws its sparks and the frame-1 effect,
// launches the trail emitter on frame 14 and returns the fighter to standing at the end of its
// animation; the emitter flies its lifetime leaving still copies of itself, then ends and is freed; the
// first copy then lives its own life under the child routine, its box table in the collision set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, PARAMS = GT_SCRATCH + 0x300, E = GT_SCRATCH + 0x400,
                   COPIES = GT_SCRATCH + 0x1000, REQUEST = 0x060E2324u;
constexpr uint32_t FAST_STARTER = 0x06080514u, MODE28 = 0x06080A8Cu, EMITTER = 0x0607CF12u,
                   CHILD = 0x0607CABAu, SPARKS = 0x06079C74u, EFFECT = 0x060794CCu, STAND = 0x0606BED0u,
                   EXPERIENCE = 0x0606E9B8u;
constexpr uint32_t ANIM_TICK = 0x0606EB3Eu, ANIM_DECODE = 0x0606EBAEu, BOXES = 0x0606EC52u,
                   PROJECT_CHILD = 0x0606E78Cu;

TEST(TvsKindAProjectile, StarterToStandingAndTheEmittersLife) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    f.stub_ret(0x06012336u, 0);
    f.stub(EXPERIENCE);
    std::vector<uint32_t> sounds, freed;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(k0::F_060093FA, [&](sh2_ctx &c) { freed.push_back(c.r[4]); });
    std::vector<uint32_t> spark_x, effect_codes;
    f.stub(SPARKS, [&](sh2_ctx &c) { spark_x.push_back(f.get32(c.r[4] + 4)); });
    f.stub(EFFECT, [&](sh2_ctx &c) { effect_codes.push_back(f.get8(c.r[4] + 52)); });
    uint32_t stood_at = 0;
    int frame = 0;
    f.stub(STAND, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        stood_at = (uint32_t)frame;
        f.put8(F + 86, 16);
        f.put8(F + 263, 1);
    });
    // Runs: the emitter first, then its copies from a pool.
    std::vector<uint32_t> copies;
    bool emitter_given = false;
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 176u);
        EXPECT_EQ(c.r[5], 528u);
        c.r[0] = 0;
        if (c.r[7] == EMITTER && !emitter_given) {
            emitter_given = true;
            c.r[0] = E;
        } else if (c.r[7] == CHILD && copies.size() < 64) {
            c.r[0] = COPIES + 0x140 * (uint32_t)copies.size();
            copies.push_back(c.r[0]);
        }
    });

    // A kind-A fighter at x = 200.0 facing forward (+x), at scale 1.0, with 40 gauge points.
    const uint32_t x0 = 200u << 16;
    f.put16(F + 0, 3);
    f.put16(F + 2, 1);
    f.put32(F + 208, PARAMS);
    f.put32(F + 124, x0);
    f.put32(F + 128, 0);
    f.put32(F + 132, 0x100000);
    f.put16(F + 164, 0x100);
    f.put16(F + 166, 0x100);
    f.put16(F + 168, 0x100);
    f.put16(F + 174, 4);
    f.put16(F + 246, 40);
    f.put16(F + 248, 100);
    f.put32(F + 136, 0x20000);
    f.c.r[4] = F;
    f.run(FAST_STARTER);
    ASSERT_EQ(f.get8(F + 263), 28u);
    EXPECT_EQ(f.get8(F + 86), 219u);
    EXPECT_EQ(f.get32(F + 148), 1u);
    EXPECT_EQ(f.get16(F + 246), 8u);

    // The animation: frames 0 to 15 of two steps each (timer 0, then 1); the end flag on frame 15.
    uint32_t emitter_frames = 0, last_x = 0, launch_scale = 0, launch_x = 0, launched_at = 0;
    for (frame = 0; frame < 400 && freed.empty(); ++frame) {
        SCOPED_TRACE(frame);
        if (f.get8(F + 263) == 28) {
            const uint32_t k = (uint32_t)frame / 2;
            f.put8(F + 87, k);
            f.put16(F + 84, (uint32_t)frame % 2);
            f.put8(F + 88, k == 15 ? 1 : 0);
            f.c.r[4] = F;
            f.run(MODE28);
        }
        if (emitter_given && launch_scale == 0) {
            launch_scale = f.get16(E + 164);
            launch_x = f.get32(E + 124);
            launched_at = (uint32_t)frame;
        }
        if (emitter_given && freed.empty()) {
            f.c.r[4] = E;
            f.run(EMITTER);
            if (f.get16(E + 2) == 1) {
                ++emitter_frames;
                // flies 8.0 a frame forward
                if (emitter_frames > 1) {
                    EXPECT_EQ(f.get32(E + 124) - last_x, 0x80000u);
                }
                last_x = f.get32(E + 124);
            }
        }
    }
    // Sparks on the timer-1 step of frames 0 to 14, the frame-1 effect, the stand at the end flag.
    EXPECT_EQ(spark_x.size(), 15u);
    EXPECT_EQ(effect_codes, std::vector<uint32_t>{65});
    EXPECT_EQ(stood_at, 30u);
    EXPECT_EQ(f.get8(F + 86), 16u);
    // The emitter: launched 72.0 ahead on frame 14's first step, the fast values, the fighter's look.
    ASSERT_TRUE(emitter_given);
    EXPECT_EQ(f.get8(E + 86), 71u);
    EXPECT_EQ(f.get8(E + 263), 6u);
    EXPECT_EQ(f.get8(E + 92), 3u);
    EXPECT_EQ(launched_at, 28u);
    EXPECT_EQ(launch_scale, 0xC0u);
    EXPECT_EQ(gt_hex(launch_x), gt_hex(x0 + 0x480000u));
    EXPECT_LT(f.get16(E + 164), 0xC0u);  // shrunk over its last 16 frames
    EXPECT_EQ(f.get32(E + 8), 0u);
    // 128 moving frames, then state 2, state 3 and the free.
    EXPECT_EQ(emitter_frames, 128u);
    EXPECT_EQ(freed, std::vector<uint32_t>{E});
    EXPECT_EQ(gt_hex(last_x), gt_hex(x0 + 0x480000u + 128u * 0x80000u));
    // A copy every third moving frame from the first on: 43, still, in mode 6, with sound 23 each.
    ASSERT_EQ(copies.size(), 43u);
    for (size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        const uint32_t c = copies[i];
        EXPECT_EQ(gt_hex(f.get32(c + 124)), gt_hex(x0 + 0x480000u + (3u * (uint32_t)i + 1u) * 0x80000u));
        EXPECT_EQ(f.get8(c + 263), 6u);
        EXPECT_EQ(f.get8(c + 86), 71u);
        EXPECT_EQ(f.get32(c + 136), 0u);
        EXPECT_EQ(f.get32(c + 8), 0u);
    }
    size_t s23 = 0;
    for (uint32_t s : sounds) s23 += s == 23;
    EXPECT_EQ(s23, 43u);

    // The first copy's own life under the child routine: each running frame it ticks its animation, runs
    // mode 6 and hands its cel and box table to the collision set-up; mode 6 holds its delay, then grows
    // taller until the animation ends; it vanishes in that frame, waits one more and is freed.
    const uint32_t C = copies[0];
    std::vector<uint32_t> box_calls;
    int ticks = 0;
    f.stub(ANIM_TICK, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], C + 76);
        if (++ticks == 12) f.put8(C + 88, 1);
    });
    f.stub(ANIM_DECODE);
    f.stub(PROJECT_CHILD);
    f.stub(BOXES, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], C);
        EXPECT_EQ(c.r[5], C + 120);
        EXPECT_EQ(c.r[6], C + 76);
        EXPECT_EQ(c.r[7], C + 100);
        box_calls.push_back(f.get32(C + 100));
    });
    for (uint32_t a : {k0::F_06005C04, k0::F_06005C82, k0::F_0600F0A8, k0::F_0600FC9C}) f.stub(a);
    f.put32(0x060E0300u, 0x060E4000u);  // the type-0 graphics set's cel and box table
    f.put32(0x060E0310u, 0x060E5000u);  // type 1's
    const uint32_t delay = f.get16(C + 180), type = f.get8(C + 186), stretch_y = f.get16(C + 172);
    freed.clear();
    int running = 0, vanished_at = -1;
    for (frame = 0; frame < 200 && freed.empty(); ++frame) {
        SCOPED_TRACE(frame);
        const uint32_t state = f.get16(C + 2);
        f.c.r[4] = C;
        f.run(CHILD);
        if (state <= 1 && f.get16(C + 2) == 2 && vanished_at < 0) vanished_at = frame;
        if (state <= 1 && f.get16(C + 2) == 1) ++running;
    }
    EXPECT_EQ(f.get8(C + 116), 0xFFu);  // every box of the copy's cel takes part
    ASSERT_EQ(box_calls.size(), (size_t)running);
    const uint32_t table = type == 0 ? 0x060E4000u : type == 1 ? 0x060E5000u : box_calls[0];
    for (uint32_t t : box_calls) EXPECT_EQ(gt_hex(t), gt_hex(table));
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(running, 11);
    ASSERT_LT(delay, 11u);
    EXPECT_EQ(f.get16(C + 170), 384u);
    EXPECT_EQ(f.get16(C + 172), (stretch_y + 8u * (11u - delay)) & 0xFFFFu);
    EXPECT_EQ(freed, std::vector<uint32_t>{C});
    EXPECT_EQ(frame, vanished_at + 3);
}

}  // namespace
