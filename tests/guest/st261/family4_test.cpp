// Family 4: ST03VS.BIN's fighter of parameter block 0x0609364C held 0x624 lower (the shared cases at
// that shift); and the computer controls of families 1 and 4 (ST03VS.BIN's control tasks C and B with
// their choices) by the shared control cases.
#include <gtest/gtest.h>

#include "guest/st261/module.h"
#include "stage/control_cases.h"
#include "stage/type_364c_cases.h"

namespace {

const stage_type_364c K{&st261_module, 0u - 0x624u};

TEST(St261Family4, SharedCases) {
    using namespace stage_type_364c_cases;
    starters_write_their_row(K);
    check_sequence_order(K);
    motion_step_shakes_modes_and_rerun(K);
    reaction_step(K);
    ground_check(K);
    special_sequences(K);
}

// The fighter's routines land at ST261.BIN's own addresses.
TEST(St261Family4, ModelAddressesMapToTheStage) {
    namespace s = stg3vs364;
    EXPECT_EQ(gt_hex(K.at(s::F_0609D2F2)), "0609CCCE");
    EXPECT_EQ(gt_hex(K.at(s::F_0609DB7A)), "0609D556");
    EXPECT_EQ(gt_hex(K.at(s::F_0609E19C)), "0609DB78");
}

const stage_control CONTROLS[] = {
    {&st261_module, 0x06099ACEu, 0x06099BE2u},  // family 1's
    {&st261_module, 0x0609DBCAu, 0x0609DCD4u},  // family 4's
};

TEST(St261Controls, StartLeavingAndWorkingFrames) {
    for (const stage_control &k : CONTROLS) {
        SCOPED_TRACE(gt_hex(k.task));
        stage_control_cases::stage_control_StartStep(k);
        stage_control_cases::stage_control_LeavingAndOtherStates(k);
        stage_control_cases::stage_control_WorkingFrames(k);
    }
}

}  // namespace
