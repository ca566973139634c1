// Kind B's leaping specials (a held body): the shared cases in place.
#include <gtest/gtest.h>

#include "guest/st091/module.h"
#include "stage/kind_b_leap_cases.h"

namespace {

TEST(St091KindBLeaps, ModeTwentyEight) {
    kind_b_leap_cases::mode_28(&st091_module, 0);
}

TEST(St091KindBLeaps, ModeThirtyOne) {
    kind_b_leap_cases::mode_31(&st091_module, 0);
}

}  // namespace
