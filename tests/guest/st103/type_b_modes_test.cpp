// The type B character's motion routines of modes 26 to 33: ST043.BIN's type B at this stage's shift
// (0x42C higher), held bodies (mode 26 a plain body) whose cases run here.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "stage/type_b_modes_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBModes, PlaneChange) {
    stage_type_b_modes_cases::lane_change(KIND);
}
TEST(St103TypeBModes, BeatenOnTheFloor) {
    stage_type_b_modes_cases::recovery(KIND);
}
TEST(St103TypeBModes, GaugeCharge) {
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St103TypeBModes, EndAndSpawnTicks) {
    stage_type_b_modes_cases::end_before_objects(KIND);
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
}
TEST(St103TypeBModes, Bursts) {
    stage_type_b_modes_cases::effect_children(KIND);
}
TEST(St103TypeBModes, GroundEffects) {
    stage_type_b_modes_cases::owned_ground_children(KIND);
}
TEST(St103TypeBModes, ThrownShot) {
    stage_type_b_modes_cases::debris_and_flash(KIND);
}

// The inner points of modes 31 and 33 that this stage enters: from 060A0C7E (R14, R13 and PR pushed)
// the routine pushes MACL and runs on; 060A0FF0 pops the five saves and stands. At the animation's end
// both leave for the standing setter with the frame popped.
TEST(St103TypeBModes, InnerEntriesAtTheEnd) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // registers before PR, then PR, then MACL when pushed
        bool macl;
    };
    const row rows[] = {
        {"060A0C7E: mode 31 past three pushes", 0x060A0C7Eu, 2, false},
        {"060A0FF0: mode 33's exit", 0x060A0FF0u, 3, true},
    };
    constexpr uint32_t A = 0x060C6000u, OWN_PR = 0x06004440u;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0);
        f.put8(A + act::ANIM_END, 1);
        f.stub(game::F_0606AA00);
        for (int i = 0; i < w.pushed; ++i) f.push_arg(0x0600E000u - 4u * (uint32_t)i);
        f.push_arg(OWN_PR);
        if (w.macl) f.push_arg(0x0600F000u);
        const uint32_t sp = f.c.r[15] + 4u * (uint32_t)(w.pushed + 1 + (w.macl ? 1 : 0));
        f.c.r[4] = A;
        f.c.macl = 0x0600F000u;
        f.run_raw(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(OWN_PR)) << "a tail jump with the caller's PR";
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(0x0600E000u));
        EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp));
    }
}

}  // namespace
