// The breakable kind and the transformation kind frame by frame as the object dispatcher runs them: the
// set-up once, then per frame the first per-frame routine and the action runner, the animation stepped
// by the test as the dispatcher's animation step would. The engine's services and the spawners are
// recorders, the run-time arithmetic real.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x400, NEW = GT_SCRATCH + 0x800;
constexpr uint32_t X0 = 0x00A00000, Y0 = 0x00C00000, Z0 = 0x00300000;
constexpr uint32_t STEP = 0x0606A90C, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, BURST = 0x06070E92,
                   TYPE1 = 0x0607959A, SPRAY = 0x06079C74;

struct world {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> sounds;
    int bursts = 0, type1 = 0, sprays = 0, objects = 0, draws = 0;
    uint32_t draw = 3;  // every random number
    world() {
        tvs_stub_arith(f);
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(BURST, [this](sh2_ctx &) { ++bursts; });
        f.stub(TYPE1, [this](sh2_ctx &) { ++type1; });
        f.stub(SPRAY, [this](sh2_ctx &) { ++sprays; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            ++objects;
            c.r[0] = NEW;
        });
        // The common motion step drifts the object: the first per-frame routine pulls it back.
        f.stub(STEP, [this](sh2_ctx &c) { f.put32(c.r[4] + act::X, f.get32(c.r[4] + act::X) + 0x10000); });
        f.stub(RESTART, [this](sh2_ctx &c) {
            f.put8(c.r[4] + act::FRAME, 0);
            f.put16(c.r[4] + act::FRAME_TIMER, 0);
            f.put8(c.r[4] + act::ANIM_END, 0);
        });
        for (uint32_t a : {CLEAR, 0x0606445Cu, 0x06064492u, 0x060614D2u, 0x06070904u, k0::F_060093FA,
                           k0::F_06005D28, 0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u})
            f.stub(a);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ++draws;
            c.r[0] = draw;
        });
    }
    // The animation step: frames of `len` ticks, the end flag after `frames` frames.
    void animate(uint32_t o, uint16_t len, uint8_t frames) {
        uint16_t t = (uint16_t)f.get16(o + act::FRAME_TIMER) + 1;
        uint8_t k = (uint8_t)f.get8(o + act::FRAME);
        if (t == len) t = 0, ++k;
        if (k == frames) f.put8(o + act::ANIM_END, 1);
        f.put8(o + act::FRAME, k);
        f.put16(o + act::FRAME_TIMER, t);
    }
    void frame(uint32_t per_frame, uint32_t runner) {
        if (per_frame) {
            f.c.r[4] = A;
            f.run(per_frame);
        }
        if (runner) {
            f.c.r[4] = A;
            f.run(runner);
        }
    }
};

TEST(TvsKindsD1696EndToEnd, BreakableFromSetUpToItsEnd) {
    world w;
    w.draw = 3;  // no chance below 1 in 1 hits
    w.f.put32(A + act::X, X0);
    w.f.put32(A + act::HEIGHT, Y0);
    w.f.put32(A + act::DEPTH, Z0);
    w.f.put16(A + act::SCALE_X, 0x100);
    w.f.put16(A + act::SCALE_Y, 0x100);
    w.f.put16(A + act::POINTS, 100);
    w.f.put16(A + act::POINTS_MAX, 100);
    w.f.put8(A + act::MOTION, 1);
    w.f.c.r[4] = A;
    w.f.run(0x060D1C92);
    // Three frames at full points: held, no burst.
    for (int k = 0; k < 3; ++k) w.frame(0x060D1EEC, 0x060D1CC8);
    EXPECT_EQ(w.bursts, 0);
    // Damaged to 0 points: every frame two bursts (1 in 1), held at its start.
    w.f.put16(A + act::POINTS, 0);
    for (int k = 0; k < 2; ++k) w.frame(0x060D1EEC, 0x060D1CC8);
    EXPECT_EQ(w.bursts, 4);
    w.frame(0x060D1EEC, 0);
    EXPECT_EQ(w.f.get32(A + act::X), X0) << "held at the start position";
    // A hit with negative points starts the final sequence, which runs to its end.
    w.f.put16(A + act::POINTS, 0xFFF0);
    w.f.put8(A + act::REACTION, 2);
    int ended = -1;
    for (int k = 0; k < 40 && ended < 0; ++k) {
        SCOPED_TRACE(k);
        w.frame(0x060D1EEC, 0x060D1CC8);
        w.f.put8(A + act::REACTION, 0);
        if (w.f.get16(A + act::STATE) == 2) ended = k;
        w.animate(A, 8, 3);
    }
    EXPECT_EQ(w.f.get8(A + act::ACTION), 114u);
    EXPECT_EQ(w.f.get8(A + act::MOTION), 17u);
    EXPECT_GE(ended, 0);
    EXPECT_EQ(w.sprays, 2 * 3) << "frame 0's ticks 0 and 4";
    EXPECT_EQ(w.objects, 1);
    EXPECT_EQ(w.f.get8(NEW + act::KIND), 1u);
    EXPECT_EQ(w.f.get32(NEW + 8), A);
    std::vector<uint32_t> finale;
    for (uint32_t s : w.sounds)
        if (s == 23 || s == 24) finale.push_back(s);
    EXPECT_EQ(finale, (std::vector<uint32_t>{23, 23, 24}));
}

TEST(TvsKindsD1696EndToEnd, TransformationIntoTypes70And71) {
    world w;
    w.draw = 1;  // no spark
    w.f.put16(0x060DC65C, 0x0111);
    w.f.put16(0x060DC660, 0x0222);
    w.f.put32(A + act::PART2, P);
    w.f.put8(A + act::KIND, 69);
    w.f.c.r[4] = A;
    w.f.run(0x060D1696);
    w.f.put8(A + act::MOTION, 1);
    w.frame(0, 0x060D19C0);
    EXPECT_EQ(w.f.calls.back().addr, STEP);
    w.f.c.r[4] = A;
    w.f.run(0x060D16A4);
    int frames = 0;
    for (; frames < 60 && w.f.get8(A + act::KIND) != 70; ++frames) {
        SCOPED_TRACE(frames);
        w.frame(0, 0x060D19C0);
        w.animate(A, 4, 8);
    }
    EXPECT_EQ(frames, 33) << "eight frames of four ticks, then the end";
    EXPECT_EQ(w.sounds, std::vector<uint32_t>{38});
    EXPECT_EQ(w.objects, 1);
    EXPECT_EQ(w.draws, 2 * 4 * 4) << "two chances on each tick of frames 0 to 3";
    EXPECT_EQ(w.f.get8(P + act::KIND), 71u);
    EXPECT_EQ(w.f.get16(A + act::COLOUR), 0x0111u);
    EXPECT_EQ(w.f.get16(P + act::COLOUR), 0x0222u);
    EXPECT_EQ(w.f.get8(A + act::MOTION), 1u);
}

}  // namespace
