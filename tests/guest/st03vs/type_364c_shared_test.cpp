// The fighter of parameter block 0x0609364C at its own addresses: the cases every holder of the body runs.
#include <gtest/gtest.h>

#include "guest/st03vs/module.h"
#include "stage/type_364c_cases.h"

namespace {

const stage_type_364c K{&st03vs_module, 0};

TEST(St03vsType364cShared, Cases) {
    stage_type_364c_cases::starters_write_their_row(K);
    stage_type_364c_cases::check_sequence_order(K);
    stage_type_364c_cases::motion_step_shakes_modes_and_rerun(K);
    stage_type_364c_cases::reaction_step(K);
    stage_type_364c_cases::ground_check(K);
    stage_type_364c_cases::special_sequences(K);
}

}  // namespace
