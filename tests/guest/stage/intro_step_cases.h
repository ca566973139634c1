// Step 1 of the stage script's intro, which ST05VS.BIN and ST12VS.BIN hold at the same address 06099B48
// (guest/common/stage_st05vs_script.cpp): entered by a branch inside the script's frame (76 bytes of
// locals, then PR and R8 to R14) with R14 = the script record. Each module's test names its module.
#pragma once
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace stage_intro_step_cases {

inline void step_1(const sh2_module *m) {
    constexpr uint32_t RECORD = 0x060C4000u, EFFECT = 0x060C5000u, PR = 0xA5A50010u;
    struct row {
        const char *name;
        uint16_t effect;  // the display effect's halfword +12
        uint32_t countdown, countdown_after;
        bool message;
    };
    const row rows[] = {
        {"the display effect still running: nothing counted", 1, 1, 1, false},
        {"the effect done, the countdown running", 0, 2, 1, false},
        {"the effect done, the countdown out: message 1, step 2", 0, 1, 0, true},
        {"a countdown of 0 goes on below 0", 0, 0, 0xFFFFFFFFu, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{m};
        f.stub(game::F_06064BD6);
        f.fill(RECORD, RECORD + 64, 0x5A);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, w.effect);
        f.put8(RECORD + 11, 1);
        f.put32(RECORD + 52, w.countdown);
        for (uint32_t r = 14; r >= 8; --r) f.push_arg(0xA5A50000u + r);
        f.push_arg(PR);
        f.c.r[15] -= 76;
        const uint32_t top = f.c.r[15] + 76 + 32;
        f.c.r[14] = RECORD, f.c.r[3] = 0x33u;
        f.run_raw(0x06099B48);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(PR)) << "the frame's PR";
        for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA5A50000u + r)) << "R" << r;
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top)) << "the frame released";
        EXPECT_EQ(gt_hex(f.get32(RECORD + 52)), gt_hex(w.countdown_after));
        EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(w.effect ? 0x33u : w.countdown_after)) << "R3 = the countdown";
        EXPECT_EQ(f.get8(RECORD + 11), w.message ? 2u : 1u) << "the step";
        ASSERT_EQ(f.calls.size(), w.message ? 1u : 0u);
        if (w.message) {
            EXPECT_EQ(f.calls[0].r[4], 1u);
            EXPECT_EQ(f.calls[0].r[5], 28u);
            EXPECT_EQ(gt_hex(f.calls[0].pr), "06099B6A");
        }
        f.expect_ram_only({{RECORD + 11, RECORD + 12}, {RECORD + 52, RECORD + 56}});
    }
}

}  // namespace stage_intro_step_cases
