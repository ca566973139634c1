// The computer control's attack decision: the roll, the depth line, the jump window, the ladder by the
// random bit and the distance, the rules by height, and the turn call after a pair (the cases every
// holder of the decision runs).
#include "guest/st052/module.h"
#include "stage/st052_control_cases.h"

namespace {

const stage_held_at H{&st052_module, 0};

TEST(St052Attack, PadPairByDistanceHeightAndDraws) {
    st052_control_cases::PadPairByDistanceHeightAndDraws(H);
}

}  // namespace
