// Kind E's motion mode 35, the paired release: the cases of its held body at the model's address.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st031/st031.h"
#include "stage/kind_e_release_cases.h"

namespace {

const stage_held_at K{&st031_module, 0};

TEST(St031KindERelease, StepTwoColoursAndSmallObjectsEveryOtherFrame) {
    stage_kind_e_release_cases::step_two_colours_and_small_objects(K);
}
TEST(St031KindERelease, StepThreeReleasesTwoMissilesAtHeightZero) {
    stage_kind_e_release_cases::step_three_releases_two_missiles(K);
}

}  // namespace
