// The computer controls' distance keeping step, entered at its first entry (R0 = the X offset, then the
// push of R14 and the rest of the chain): the held bits of the three axes, then after a success roll the
// close-range press, the motion mode 40 press, the middle and far bands and the command slot marker.
#include <gtest/gtest.h>

#include "guest/st031/module.h"
#include "stage/kind_e_control_cases.h"

namespace {

const stage_held_at ST031_KIND_E{&st031_module, 0};

TEST(St031Distance, HeldBitsOfTheThreeAxes) {
    stage_kind_e_control_cases::held_bits_of_the_three_axes(ST031_KIND_E);
}
TEST(St031Distance, PressesAfterTheRoll) {
    stage_kind_e_control_cases::presses_after_the_roll(ST031_KIND_E);
}

}  // namespace
