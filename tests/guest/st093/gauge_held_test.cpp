// The gauge fighter's motion routines and movement check that are ST043.BIN's type B, held 0x1654 lower:
// the shared cases of the model, run at this stage's shift, and the routines that stay this stage's own
// (the recovery, the gauge charge, the double ground strike, the setters, the frame steps) run through the
// same cases, so the two copies answer alike.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/module.h"
#include "stage/type_b_air_cases.h"
#include "stage/type_b_frame_cases.h"
#include "stage/type_b_launch_cases.h"
#include "stage/type_b_modes_cases.h"

namespace {

const stage_held_at KIND{&st093_module, 0u - 0x1654u};

TEST(St093GaugeHeld, ObjectModes) {
    stage_type_b_modes_cases::end_before_objects(KIND);
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
    stage_type_b_modes_cases::effect_children(KIND);
    stage_type_b_modes_cases::owned_ground_children(KIND);
    stage_type_b_modes_cases::debris_and_flash(KIND);
}
TEST(St093GaugeHeld, LaneRecoveryAndCharge) {
    stage_type_b_modes_cases::lane_change(KIND);
    stage_type_b_modes_cases::recovery(KIND);
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St093GaugeHeld, LaunchModes) {
    stage_type_b_launch_cases::companion_link(KIND);
    stage_type_b_launch_cases::companion_ends(KIND);
    stage_type_b_launch_cases::launchers_frame(KIND);
    stage_type_b_launch_cases::launched_children(KIND);
}
TEST(St093GaugeHeld, AirShots) {
    stage_type_b_air_cases::angle_sector(KIND);
    stage_type_b_air_cases::standing_throw(KIND);
    stage_type_b_air_cases::airborne_throw(KIND);
}
TEST(St093GaugeHeld, MovementCheck) {
    stage_type_b_frame_cases::movement(KIND, false);
}

}  // namespace

namespace {

// The movement check's end as this stage enters it (R14 = the action, R5 = the held word, R6 = the
// facing, R7 = the held 0x0020, the check's R14 on the stack): each start leaves with R14 popped.
TEST(St093GaugeHeld, MovementCheckEnd) {
    struct row {
        const char *name;
        uint8_t action, low, facing;
        uint16_t held;
        uint32_t to;  // 0: returns
    };
    const row rows[] = {
        {"crouching, down let go: stand up", 20, 1, 0, 0x0000, game::F_0606AA84},
        {"crouching, down held: nothing", 20, 1, 0, 0x0020, 0},
        {"already standing up: nothing", 21, 1, 0, 0x0000, 0},
        {"standing, facing 1, 0x0040 alone: walk", 16, 0, 1, 0x0040, game::F_0606AB1C},
        {"action 1, facing 0, 0x0080 alone: walk", 1, 0, 0, 0x0080, game::F_0606AB1C},
        {"the backward direction: nothing", 16, 0, 0, 0x0040, 0},
        {"forward with up: nothing", 16, 0, 1, 0x0050, 0},
        {"facing 2: nothing", 16, 0, 2, 0x0080, 0},
        {"walking, no direction: stand", 22, 0, 0, 0x0002, game::F_0606AA00},
        {"walking forward: nothing", 22, 0, 0, 0x0080, 0},
    };
    constexpr uint32_t ACTOR = 0x060C6000u, SAVED_R14 = 0x0609C0DEu;
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st093_module);
        for (uint32_t a : {game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00}) f.stub(a);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(ACTOR + act::ACTION, 0x77);  // the routine takes the action from R14
        f.put8(ACTOR + act::CROUCH, k.low);
        f.push_arg(SAVED_R14);
        const uint32_t sp = f.c.r[15] + 4;
        f.c.r[4] = ACTOR, f.c.r[14] = k.action, f.c.r[5] = k.held, f.c.r[6] = k.facing,
        f.c.r[7] = k.held & 0x20u;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A217Cu)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(f.calls.size(), k.to ? 1u : 0u);
        if (k.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ACTOR));
        }
    }
}
TEST(St093GaugeHeld, Recognisers) {
    stage_type_b_frame_cases::recogniser_slots(KIND);
}

}  // namespace

namespace {

// The shot burst's last delay slot entered on its own: R14 popped, then the spray's frame (its end flag set:
// standing, with the spray's frame popped again).
TEST(St093GaugeHeld, ShotBurstSlotRunsIntoTheSpray) {
    constexpr uint32_t ACTOR = 0x060C6000u, SAVED_R14 = 0x0609C0DEu;
    guest_fixture f(&st093_module);
    f.stub(game::F_0606AA00);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put8(ACTOR + act::ANIM_END, 1);
    f.push_arg(SAVED_R14);
    const uint32_t sp = f.c.r[15] + 4;
    f.c.r[4] = ACTOR;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A0C7Eu)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
}

}  // namespace
