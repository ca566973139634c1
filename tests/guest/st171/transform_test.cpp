// The transforming kind's motion step and motion mode 26, and the anchored kind's reaction step and defeat
// starter, held from the bodies written once for ST032.BIN's fifth kind's two types: the shared cases at this
// stage's shift.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "harness/guest_fixture.h"
#include "stage/destructible_cases.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform T{&st171_module, 0u - 0x5AC0u};
const stage_held_at D{&st171_module, 0u - 0x5AC0u};

TEST(St171Transform, MotionStepAndTransformation) {
    stage_transform_cases::motion_step(T);
    stage_transform_cases::lightning(T);
    stage_transform_cases::flash(T);
    stage_transform_cases::hand_over(T);
    stage_transform_cases::hand_over_without_a_part(T);
    stage_transform_cases::released_entry(T);
}

// The stage event's setter: the resets, action 68 in mode 26, the stance and the carried speed cleared,
// R4 = 0 on return.
TEST(St171Transform, Setter) {
    constexpr uint32_t A = 0x060C5000u;
    guest_fixture f(&st171_module);
    f.fill(A, A + 440, 0x33);
    f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.stub(game::F_0606C612, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.c.r[4] = A;
    f.run(0x0609EB68u);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606C5F0);
    EXPECT_EQ(f.calls[1].addr, game::F_0606C612);
    for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    EXPECT_EQ(f.get8(A + act::ACTION), 68u);
    EXPECT_EQ(f.get8(A + act::MOTION), 26u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(f.c.r[4], 0u);
    f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                       {A + act::CARRY, A + act::CARRY + 4},
                       {A + act::MOTION, A + act::MOTION + 1},
                       {A + act::CROUCH, A + act::CROUCH + 1}});
}

TEST(St171Anchored, ReactionStepAndDefeat) {
    stage_destructible_cases::per_frame(D);
    stage_destructible_cases::defeat_starter(D);
}
// The motion step and its defeat are the stage's own code at the model's shifted addresses: the same
// rules run from their start.
TEST(St171Anchored, MotionStepAndDefeat) {
    stage_destructible_cases::crackle(D);
    stage_destructible_cases::defeat(D);
    stage_destructible_cases::defeat_shot(D);
}

}  // namespace
