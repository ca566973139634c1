// The fighter kind's motion mode 29, the charged shot: ST071.BIN's kind A's, held 0x2FE8 higher (the
// shared cases at this stage's shift).
#include <gtest/gtest.h>

#include "guest/st082/module.h"
#include "stage/kind_a_charge_cases.h"

namespace {

const stage_held_at KIND{&st082_module, 0x2FE8u};

TEST(St082FighterCharge, ChargeSubStep) {
    stage_kind_a_charge_cases::charge_sub_step(KIND);
}
TEST(St082FighterCharge, FirstBurstPairAndRecoilSpeed) {
    stage_kind_a_charge_cases::first_burst_pair_and_recoil_speed(KIND);
}
TEST(St082FighterCharge, Release) {
    stage_kind_a_charge_cases::release(KIND);
}
TEST(St082FighterCharge, ShotAndRecoil) {
    stage_kind_a_charge_cases::shot_and_recoil(KIND);
}
TEST(St082FighterCharge, EndOfTheMove) {
    stage_kind_a_charge_cases::end_of_the_move(KIND);
}

}  // namespace
