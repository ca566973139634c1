// The area's fighter kind: hooks, action setters, checks and motion modes (stage/fighter_kind_cases.h,
// which ST101.BIN runs 0x844 higher and ST131.BIN 0x1794 higher).
#include <gtest/gtest.h>

#include "guest/st012/module.h"
#include "stage/fighter_kind_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
const stage_fighter_kind K{&st012_module, 0};

TEST(St012Fighter, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St012Fighter, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St012Fighter, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St012Fighter, BasicMovementCheck) {
    cases::BasicMovementCheck(K);
}
TEST(St012Fighter, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St012Fighter, SpecialCommandCheck) {
    cases::SpecialCommandCheck(K);
}
TEST(St012Fighter, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St012Fighter, RushMotion) {
    cases::RushMotion(K);
}
TEST(St012Fighter, MissileMotion) {
    cases::MissileMotion(K);
}

}  // namespace
