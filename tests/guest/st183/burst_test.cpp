// The burst kind's motion mode 26 and its motion step, held from the body written once for ST032.BIN's
// fifth kind's first type: the shared cases at this stage's shift, with the inner entries this stage has.
#include "guest/st183/module.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform K{&st183_module, 0u - 0x8E1Cu};

TEST(St183Burst, SharedCases) {
    stage_transform_cases::motion_step(K);
    stage_transform_cases::lightning(K);
    stage_transform_cases::flash(K);
    stage_transform_cases::hand_over(K);
    stage_transform_cases::hand_over_without_a_part(K);
}
TEST(St183Burst, InnerEntries) {
    stage_transform_cases::more_inner_entries(K);
}

}  // namespace
