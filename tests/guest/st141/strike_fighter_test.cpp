// The strike fighter: ST012.BIN's fighter kind 0x21B4 higher (stage/fighter_kind_cases.h): its set-up,
// its own setters and reaction step, the held recogniser update, dispatchers and input checks, the shared
// movement check, its own leap and rushes, and the held gauge attack.
#include <gtest/gtest.h>

#include "guest/st141/module.h"
#include "stage/fighter_kind_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
const stage_fighter_kind K{&st141_module, 0x21B4};

TEST(St141StrikeFighter, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St141StrikeFighter, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St141StrikeFighter, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St141StrikeFighter, BasicMovementCheck) {
    cases::BasicMovementCheck(K);
}
TEST(St141StrikeFighter, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St141StrikeFighter, SpecialCommandCheck) {
    cases::SpecialCommandCheck(K);
}
TEST(St141StrikeFighter, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St141StrikeFighter, RushMotion) {
    cases::RushMotion(K);
}
TEST(St141StrikeFighter, MissileMotion) {
    cases::MissileMotion(K);
}

}  // namespace
