// Character D's computer move choice: the cases of the special fighter's choice over this stage's head.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "stage/special_choice_cases.h"

namespace {

using namespace special_choice_cases;
const special_choice C{&st152_module, st152::F_0609E8D8, true};

TEST(St152CharDChoice, FailedSuccessRoll) {
    failed_success_roll(C);
}
TEST(St152CharDChoice, OtherLane) {
    other_lane(C);
}
TEST(St152CharDChoice, BothStanding) {
    both_standing(C);
}
TEST(St152CharDChoice, Heights) {
    heights(C);
}

}  // namespace
