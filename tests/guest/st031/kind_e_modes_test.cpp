// Kind E's motion modes 28 and 34: the cases of their held bodies at the model's addresses (mode 17's
// run from tests/guest/stage/kind_e_mode17_cases.h).
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st031/st031.h"
#include "stage/kind_e_modes_cases.h"

namespace {

const stage_held_at K{&st031_module, 0};

TEST(St031KindEModes, TwoSpinningObjects) {
    stage_kind_e_modes_cases::two_spinning_objects(K);
}
TEST(St031KindEModes, ChildHeldAheadThroughStepOne) {
    stage_kind_e_modes_cases::child_held_ahead(K);
}

}  // namespace
