// ST012.BIN's stage character kind: the cases its rules share with the other area's kind (its set-up
// hook is the other area's, aliased).
#include "guest/st012/module.h"
#include "stage/char_cases.h"

namespace {

// Runs the shared stage character cases against this module, with each test passing K to one
// shared function that holds the checks. K is filled by position and its addresses are not in
// ascending order, so two swapped entries would still compile and send a case to the wrong
// routine. The set-up hook comes first. Four of the others, 0x0609BEE6, 0x0609B9AA, 0x0609BDBC and
// 0x0609BE88, are the routines the actor's kind tables call, in that order, for the stage
// character.
const stage_char K{&st012_module, 0x0609B614, 0x0609B860, 0x0609B8D4, 0x0609B90A, 0x0609B96C,
                   0x0609BE88,    0x0609BDBC, 0x0609B692, 0x0609B6C4, 0x0609B6F0, 0x0609B71C,
                   0x0609BEE6,    0x0609B9AA, 0x0609B9CC, 0x0609BD56, 0x0609BB58, 0x0609BCE4,
                   0x0609B622,    0x0609B658, 0x0609B77C, 0x0609B7B4, 0x0609B7EC, 0x0609B82A};

TEST(St012Char, MotionModes) {
    stage_char_cases::stage_char_MotionModes(K);
}
TEST(St012Char, MotionStepDispatchAndExtraChecks) {
    stage_char_cases::stage_char_MotionStepDispatchAndExtraChecks(K);
}
TEST(St012Char, InputChecks) {
    stage_char_cases::stage_char_InputChecks(K);
}
TEST(St012Char, IdleActionsAndReaction184) {
    stage_char_cases::stage_char_IdleActionsAndReaction184(K);
}
TEST(St012Char, ReactionStep) {
    stage_char_cases::stage_char_ReactionStep(K);
}
TEST(St012Char, CommandRecognisers) {
    stage_char_cases::stage_char_CommandRecognisers(K);
}
TEST(St012Char, StarterByRule) {
    stage_char_cases::stage_char_StarterByRule(K);
}
TEST(St012Char, CommandMovesAndAttacks) {
    stage_char_cases::stage_char_CommandMovesAndAttacks(K);
}
TEST(St012Char, Action161MakesItsBox) {
    stage_char_cases::stage_char_Action161MakesItsBox(K);
}
TEST(St012Char, Slot8And9AndVelocityKeepingAttacks) {
    stage_char_cases::stage_char_Slot8And9AndVelocityKeepingAttacks(K);
}
TEST(St012Char, ActionStarters) {
    stage_char_cases::stage_char_ActionStarters(K);
}

}  // namespace
