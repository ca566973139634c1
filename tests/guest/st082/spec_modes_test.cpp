// The special actor kind's lane-change motion, its recovery into action 114 and its gauge charge.
#include <gtest/gtest.h>

#include "spec_rig.h"

namespace {

// Runs three short motion routines of the special kind for one tick per case: a move to another
// depth, a return to a neutral action, and a gauge refill with an effect on its first tick. Every
// case starts from sp_rig, changes the fields that steer the routine and checks the calls and the
// actor afterwards. The end flag of the animation decides in all three, but only the refill still
// does its regular work when it is set.
constexpr uint32_t AA00 = game::F_0606AA00, SR = game::SPAWN_REQUEST;

TEST(St082SpecModes, LaneChange) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        bool stand;
        uint32_t depth;
    };
    const row rows[] = {
        {"end: standing, no move", 1, 3, 0, true, SP_D},
        {"frame 3, timer 0: the lane", 0, 3, 0, false, 0x00C00000},
        {"frame 3, timer 1", 0, 3, 1, false, SP_D},
        {"frame 2, timer 0", 0, 2, 0, false, SP_D},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sp_rig(f, 0, w.frame, w.timer);
        f.put8(SP_A + act::ANIM_END, w.end);
        // The motion word holds the target depth here. It is copied whole on frame 3 with timer 0,
        // so the move happens in a single tick, and an ended animation on that same tick prevents
        // it.
        f.put32(SP_A + act::MOTION_WORD, 0x00C00000);
        f.run(0x0609F14A);
        EXPECT_EQ(sp_names(f.calls), w.stand ? sp_names(std::vector<uint32_t>{AA00}) : "");
        EXPECT_EQ(gt_hex(f.get32(SP_A + act::DEPTH)), gt_hex(w.depth));
    }
}

// Only the end of the animation leads into action 114; any other frame changes nothing.
TEST(St082SpecModes, Recovery) {
    // The value 2 shows that the flag is compared with 1 and not merely tested for being nonzero.
    for (uint8_t end : {0, 1, 2}) {
        SCOPED_TRACE(end);
        guest_fixture f(&st082_module);
        sp_rig(f, 0, 0, 0);
        f.put8(SP_A + act::ANIM_END, end);
        // Crouch, action and motion are preset to values other than the expected ones, so each of
        // them must really be written.
        f.put8(SP_A + act::CROUCH, 1);
        f.put8(SP_A + act::ACTION, 9);
        f.put8(SP_A + act::MOTION, 29);
        f.run(0x0609F194);
        if (end == 1) {
            EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SP_A));
            EXPECT_EQ(f.get8(SP_A + act::ACTION), 114u);
            EXPECT_EQ(f.get8(SP_A + act::MOTION), 17u);
            EXPECT_EQ(f.get8(SP_A + act::CROUCH), 0u);
        } else {
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
        }
    }
}

// The step is the maximum divided by 256, cut toward zero, and 1 when that gives 0; the sum is
// then limited to the maximum. For 2560 the step is 10, so 2555 becomes 2565 and is held at 2560.
// For -255 the quotient is 0 and the step 1, where an arithmetic shift would give -1. For -512 the
// step is -2, and the gauge falls.
TEST(St082SpecModes, GaugeCharge) {
    struct row {
        const char *name;
        int16_t gauge, max;
        uint8_t end, frame;
        uint16_t timer;
        int16_t after;
        uint32_t call;  // 0 = none
    };
    const row rows[] = {
        {"max 300, 299 points: to 300", 299, 300, 0, 1, 0, 300, 0},
        {"max 300 reached: stays", 300, 300, 0, 1, 0, 300, 0},
        {"max 2560: +10", 100, 2560, 0, 1, 0, 110, 0},
        {"max 2560, 2555 points: clamped to 2560", 2555, 2560, 0, 1, 0, 2560, 0},
        {"max 255: +1", 10, 255, 0, 1, 0, 11, 0},
        {"max 0: never above 0", 0, 0, 0, 1, 0, 0, 0},
        {"max -255: +1", -300, -255, 0, 1, 0, -299, 0},
        {"max -512: -2", -600, -512, 0, 1, 0, -602, 0},
        {"end: the refill, then standing and the checks", 100, 2560, 1, 0, 0, 110, AA00},
        {"first tick: the effect", 100, 2560, 0, 0, 0, 110, st082::F_060A354C},
        {"frame 0, timer 1", 100, 2560, 0, 0, 1, 110, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sp_rig(f, 1, w.frame, w.timer);
        f.fill(SR, SR + 60, 0x5A);
        f.put16(SP_A + act::GAUGE, (uint16_t)w.gauge);
        f.put16(SP_A + act::GAUGE_MAX, (uint16_t)w.max);
        f.put8(SP_A + act::ANIM_END, w.end);
        f.run(0x0609F508);
        EXPECT_EQ((int16_t)f.get16(SP_A + act::GAUGE), w.after);
        // The end row also has frame 0 and timer 0, so its single call shows that ending
        // suppresses the effect while the refill still takes place.
        EXPECT_EQ(sp_names(f.calls), w.call ? sp_names(std::vector<uint32_t>{w.call}) : "");
        EXPECT_EQ(f.get8(SP_A + act::RERUN), w.end ? 1u : 0u);
        EXPECT_EQ(f.get8(SP_A + act::CHECKS), w.end ? 7u : 0u);
        if (w.call) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(w.call == AA00 ? SP_A : SR));
        }
        if (w.call == st082::F_060A354C) {
            EXPECT_EQ(f.calls[0].r[5], 0u);
            EXPECT_EQ(f.get32(SR + 4), SP_X);
            EXPECT_EQ(f.get32(SR + 8), SP_H);
            EXPECT_EQ(f.get32(SR + 12), SP_D);
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u);
            EXPECT_EQ(f.get16(SR + 42), 0x0100u);
            EXPECT_EQ(f.get16(SR + 44), 0u);
            EXPECT_EQ(f.get16(SR + 46), 39u);
            EXPECT_EQ(f.get16(SR + 50), 0x1933u);  // (0x0123 + 16) | 0x1800
            EXPECT_EQ(f.get8(SR + 52), 255u);
            EXPECT_EQ(f.get8(SR + 55), 1u);
            EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);  // kept
            for (uint32_t off : {40u, 48u}) EXPECT_EQ(f.get16(SR + off), 0x5A5Au);
            EXPECT_EQ(f.get8(SR + 54), 0x5Au);
        } else {
            // Without the effect the request block must still hold its filler.
            EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
        }
    }
}

}  // namespace
