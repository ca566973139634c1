// The fighter kind's action starters and motion modes 26 to 28: the cases the stages holding this
// fighter share.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/module.h"
#include "stage/leaper_cases.h"

namespace {

const stage_leaper K{&st082_module,
                     {0x0609D496, 0x0609D4C8, 0x0609D502, 0x0609D54A, 0x0609D57E, 0x0609D610, 0x0609D65A,
                      0x0609D68E, 0x0609D6C2, 0x0609D6F0},
                     0x0609D754,
                     0x0609D790,
                     0x0609D90C};

TEST(St082Fighter, Starters) {
    stage_leaper_cases::stage_leaper_Setters(K);
}
TEST(St082Fighter, ChargedShotPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}

TEST(St082Fighter, LeapingArc) {
    stage_leaper_cases::stage_leaper_ArcTicks(K);
}
TEST(St082Fighter, ThrowsAtStepsFourAndSix) {
    stage_leaper_cases::stage_leaper_Throws(K);
}

}  // namespace
