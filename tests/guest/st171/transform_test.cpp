// The transforming kind (motion mode 26 and its motion step) and the anchored kind (its motion step,
// reaction step and defeat starter), held from the bodies written once for ST032.BIN's fifth kind's two
// types: the shared cases at this stage's shift, entered at the heads this stage has.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/destructible_cases.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform T{&st171_module, 0u - 0x5AC0u};
const stage_held_at D{&st171_module, 0u - 0x5AC0u};

TEST(St171Transform, SharedCases) {
    stage_transform_cases::motion_step(T);
    stage_transform_cases::lightning(T);
    stage_transform_cases::flash(T);
    stage_transform_cases::hand_over(T);
    stage_transform_cases::hand_over_without_a_part(T);
}

TEST(St171Anchored, SharedCases) {
    stage_destructible_cases::crackle(D);
    stage_destructible_cases::defeat(D);
    stage_destructible_cases::defeat_shot(D);
    stage_destructible_cases::per_frame(D);
    stage_destructible_cases::defeat_starter(D);
}

}  // namespace
