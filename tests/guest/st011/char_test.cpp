// ST011.BIN's stage character kind: the cases its rules share with the other area's kind.
#include "guest/st011/module.h"
#include "stage/char_cases.h"

namespace {

// Runs the shared stage character cases against this module's routines. K pairs st011_module with
// their entry addresses, and each TEST hands the same const K to one stage_char_cases function, so
// the wrappers share no state that a test could alter. The addresses reach the members of
// stage_char by position alone and do not ascend (0x0609B568 stands before 0x0609AD72), so a
// sorted list would still compile but aim the cases at the wrong routines.
const stage_char K{&st011_module, 0x0609ACF4, 0x0609AF40, 0x0609AFB4, 0x0609AFEA, 0x0609B04C,
                   0x0609B568,    0x0609B49C, 0x0609AD72, 0x0609ADA4, 0x0609ADD0, 0x0609ADFC,
                   0x0609B5C6,    0x0609B08A, 0x0609B0AC, 0x0609B436, 0x0609B238, 0x0609B3C4,
                   0x0609AD02,    0x0609AD38, 0x0609AE5C, 0x0609AE94, 0x0609AECC, 0x0609AF0A};

TEST(St011Char, SetUpHook) {
    stage_char_cases::stage_char_SetUpHook(K);
}
TEST(St011Char, MotionModes) {
    stage_char_cases::stage_char_MotionModes(K);
}
TEST(St011Char, MotionStepDispatchAndExtraChecks) {
    stage_char_cases::stage_char_MotionStepDispatchAndExtraChecks(K);
}
TEST(St011Char, InputChecks) {
    stage_char_cases::stage_char_InputChecks(K);
}
TEST(St011Char, IdleActionsAndReaction184) {
    stage_char_cases::stage_char_IdleActionsAndReaction184(K);
}
TEST(St011Char, ReactionStep) {
    stage_char_cases::stage_char_ReactionStep(K);
}
TEST(St011Char, CommandRecognisers) {
    stage_char_cases::stage_char_CommandRecognisers(K);
}
TEST(St011Char, StarterByRule) {
    stage_char_cases::stage_char_StarterByRule(K);
}
TEST(St011Char, CommandMovesAndAttacks) {
    stage_char_cases::stage_char_CommandMovesAndAttacks(K);
}
TEST(St011Char, Action161MakesItsBox) {
    stage_char_cases::stage_char_Action161MakesItsBox(K);
}
TEST(St011Char, Slot8And9AndVelocityKeepingAttacks) {
    stage_char_cases::stage_char_Slot8And9AndVelocityKeepingAttacks(K);
}
TEST(St011Char, ActionStarters) {
    stage_char_cases::stage_char_ActionStarters(K);
}

}  // namespace
