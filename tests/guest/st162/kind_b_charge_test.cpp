// Kind B's gauge charge: the step by the maximum, the clamp, the end, the charge effect's description.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, D = game::SPAWN_REQUEST;

// Each row runs the routine at 0x0609BC50 once on a zeroed actor record passed in R4, with both
// possible callees stubbed, so the gauge, flags and request fields checked are the routine's own
// writes.
TEST(St162KindBCharge, GaugeStepEndAndEffect) {
    struct row {
        const char *name;
        int16_t gauge, max;
        uint8_t frame, end;
        int16_t timer;
        int16_t gauge_after;
        bool stands, effect;
    };
    // The maximum's high byte matches the step: 0x300 gives 3, -0x200 gives -2, while 0xFF, whose
    // high byte is 0, still gives 1. The clamp follows the step: 0x2FE + 3 = 0x301 becomes 0x300,
    // and 10 - 2 = 8 drops to -0x200. The end row also has frame 0 and timer 0, yet expects no
    // effect, so the end takes precedence.
    const row rows[] = {
        {"maximum 0x300: step 3", 0x100, 0x300, 1, 0, 0, 0x103, false, false},
        {"clamped to the maximum", 0x2FE, 0x300, 1, 0, 0, 0x300, false, false},
        {"maximum 0xFF: step 1", 5, 0xFF, 1, 0, 0, 6, false, false},
        {"a negative maximum: step -2, clamped", 10, -0x200, 1, 0, 0, -0x200, false, false},
        {"the end: a last step, standing", 0x100, 0x300, 0, 1, 0, 0x103, true, false},
        {"frame 0's first tick: the effect", 0x100, 0x300, 0, 0, 0, 0x103, false, true},
        {"frame 0, a later tick", 0x100, 0x300, 0, 0, 2, 0x103, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st162_module};
        f.fill(A, A + 440, 0);
        // The 0xEE pattern makes any request field the routine leaves alone recognisable
        // afterwards.
        f.fill(D, D + 56, 0xEE);
        f.stub(game::F_0606AA00);
        f.stub(st162::F_0609FC94);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        f.put32(A + act::X, 0x01000000);
        f.put16(A + act::SCALE, 0x120);
        f.put16(A + act::COLOUR, 0x40);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(0x0609BC50u);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.gauge_after);
        // No row both stands and starts the effect, so one call is the most expected.
        ASSERT_EQ(f.calls.size(), w.stands || w.effect ? 1u : 0u);
        if (w.stands) {
            EXPECT_EQ(f.calls[0].addr, game::F_0606AA00);
            EXPECT_EQ(f.get8(A + act::RERUN), 1u);
            EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
        }
        if (w.effect) {
            EXPECT_EQ(f.calls[0].addr, st162::F_0609FC94);
            EXPECT_EQ(f.calls[0].r[4], D);
            // PR still holds the caller's return address, so the callee returns straight past the
            // routine.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
            EXPECT_EQ(gt_hex(f.get32(D + 4)), "01000000");
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(D + o), 0u) << o;
            EXPECT_EQ(f.get16(D + 42), 0x120u);
            EXPECT_EQ(f.get8(D + 52), 255u);
            EXPECT_EQ(f.get16(D + 50), 0x1850u);
            EXPECT_EQ(f.get8(D + 55), 1u);
            EXPECT_EQ(f.get16(D + 44), 0u);
            // One less than the DEPTH_BIAS of 0x20 set above.
            EXPECT_EQ(f.get16(D + 46), 0x1Fu);
            EXPECT_EQ(f.get32(D + 0), 0xEEEEEEEEu) << "the owner left as it was";
            EXPECT_EQ(f.get8(D + 54), 0xEEu);
        }
    }
}

}  // namespace
