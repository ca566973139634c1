// Kind 3F4C: ST012.BIN's fighter kind 0x934 higher, the shared cases of its set-up, dispatchers, reaction
// step, recognisers, action setters, held ground and air decisions, the leap, the rushes and the missile
// action (stage/fighter_kind_cases.h).
#include <gtest/gtest.h>

#include "guest/st271/module.h"
#include "stage/fighter_kind_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
const stage_fighter_kind K{&st271_module, 0x934};

TEST(St271Kind3f4c, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St271Kind3f4c, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St271Kind3f4c, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St271Kind3f4c, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St271Kind3f4c, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St271Kind3f4c, RushMotion) {
    cases::RushMotion(K);
}
TEST(St271Kind3f4c, MissileMotion) {
    cases::MissileMotion(K);
}

}  // namespace
