// Effect bursts and the alternating effect object.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// A is the object passed in R4, P the block its pointer at A + 208 leads to, and Q the request
// that the routine fills.
constexpr uint32_t A = 0x060C1000, P = 0x060C4000, Q = game::EFFECT_REQUEST;

// The left view edge is at 100.0 and the object is placed around it. It still emits at 64 pixels
// outside the edge, but not at 65.
TEST(EffectBurst, VisibilityNumbersAndSpread) {
    struct {
        const char *name;
        int32_t x;
        // R6 holds one less than the number of effects: 2 emits three, and 0xFFFFFFFF emits none.
        uint32_t base, count_minus_1;
        size_t effects;
        uint16_t number;
    } rows[] = {{"65 pixels left of the edge: nothing", 100 - 65, 0, 2, 0, 0},
                {"64 pixels: emitted", 100 - 64, 0, 2, 3, 67},
                {"base 16, four", 200, 0xFFFF0010, 3, 4, 84},
                {"R6 = -1: filled, nothing emitted", 200, 0, 0xFFFFFFFF, 0, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put32(game::CAMERA + 408, 100 << 16);
        f.put32(game::CAMERA + 412, 420 << 16);
        f.put32(A + 124, (uint32_t)(r.x << 16));
        f.put32(A + 128, 0x00500000);
        f.put32(A + 120, 0x00600000);
        f.put32(A + 132, 0x00200000);
        f.put32(A + 208, P);
        f.put32(P + 24, 0x00100000);  // width 16
        f.put32(P + 28, 0x00300000);
        std::vector<std::pair<uint32_t, uint32_t>> emitted;  // X, number
        // Returns 0x1234 reduced by the limit in R4. The width limit 0x100000 is larger, so the X
        // offset is exactly 0x1234.
        f.stub(game::F_06063504, [](sh2_ctx &c) { c.r[0] = c.r[4] ? 0x1234u % c.r[4] : 0x1234u; });
        f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            // Copied at the call, because all the effects of a burst pass through one request.
            emitted.push_back({f.get32(c.r[4]), f.get16(c.r[4] + 24)});
        });
        f.c.r[4] = A;
        f.c.r[5] = r.base;
        f.c.r[6] = r.count_minus_1;
        f.run(game::F_06062AE8);
        ASSERT_EQ(emitted.size(), r.effects);
        for (auto [x, n] : emitted) {
            // Effects start half the width left of the object: 200.0 - 8.0 = 192.0, plus the
            // random 0x1234.
            EXPECT_EQ(gt_hex(x), gt_hex((uint32_t)(r.x << 16) - 0x80000 + 0x1234));
            EXPECT_EQ(n, r.number);
        }
        // The shared fields are filled before the count is tested, so they are checked for R6 = -1
        // as well. The row out of view is left out.
        if (r.effects || r.count_minus_1 == 0xFFFFFFFF) {
            EXPECT_EQ(f.get32(Q + 4), 0x00200000u);
            EXPECT_EQ(f.get32(Q + 16), 0x00600000u);
            EXPECT_EQ(f.get16(Q + 26), 6u);
        }
    }
}

// The phase and the parity of the frame count together choose between depth -64.0 and 299.0.
// Growth follows the frame count alone: phase 1 on frame 9 has depth -64.0 but does not grow.
TEST(AlternatingEffect, PoseDepthAndGrowth) {
    struct {
        const char *name;
        uint16_t phase;
        uint32_t frames;
        uint16_t scale;
        uint32_t depth;
        uint16_t scale_after;
    } rows[] = {{"phase 0, even frame", 0, 8, 100, 0xFFC00000, 101},
                {"phase 0, odd frame", 0, 9, 100, 0x012B0000, 100},
                {"phase 1, odd frame", 1, 9, 100, 0xFFC00000, 100},
                {"511 grows to 512", 0, 4, 511, 0xFFC00000, 512},
                {"512 stays", 0, 4, 512, 0xFFC00000, 512}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(A + 180, r.phase);
        f.put32(k0::STORY_FRAMES, r.frames);
        f.put16(A + 164, r.scale);
        f.c.r[4] = A;
        f.run(game::F_06062CBC);
        EXPECT_EQ(gt_hex(f.get32(A + 132)), gt_hex(r.depth));
        EXPECT_EQ(f.get16(A + 164), r.scale_after);
        EXPECT_TRUE(f.calls.empty()) << "no pose while the animation runs";
    }
    guest_fixture f(&game_module);
    // A nonzero byte here marks the animation as finished, which makes the routine choose a new
    // facing and animation.
    f.put8(A + 88, 1);
    // The first draw gives 1 and later ones 2, which keeps the two choices distinguishable.
    f.stub(game::F_06063504, [n = 0](sh2_ctx &c) mutable { c.r[0] = n++ == 0 ? 1 : 2; });
    f.c.r[4] = A;
    f.run(game::F_06062CBC);
    EXPECT_EQ(f.get8(A + 187), 1u);
    EXPECT_EQ(f.get8(A + 86), 14u) << "facing 1 with animation 14";
    // The animation frame restarts at -1, and the finished mark is cleared below so that the
    // choice is not repeated on the next call.
    EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
    EXPECT_EQ(f.get8(A + 88), 0u);
}

}  // namespace
