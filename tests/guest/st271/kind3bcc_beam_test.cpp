// Kind 3BCC's charged beam (motion mode 28), ST013.BIN's second kind's code held 0x1D7C higher: the release
// frame's countdown takes the charge shifted down by 18 bits without rounding a negative charge.
#include <gtest/gtest.h>

#include "guest/st271/module.h"
#include "stage/kind2_charge_cases.h"

namespace {

const stage_held_at KIND{&st271_module, 0x1D7Cu};

TEST(St271Kind3bccBeam, ReleaseFrame) {
    stage_kind2_charge_cases::release_frame(KIND);
}
TEST(St271Kind3bccBeam, ReleaseOfANegativeChargeShiftsItAsItIs) {
    stage_kind2_charge_cases::release_of_a_negative_charge(KIND, false);
}

}  // namespace
