// Kind B's control layer (a held body): the shared cases in place.
#include <gtest/gtest.h>

#include "guest/st091/module.h"
#include "stage/kind_b_control_cases.h"

namespace {

TEST(St091KindBControl, ReactionAndRecognisers) {
    kind_b_control_cases::reaction_and_recognisers(&st091_module, 0);
}
TEST(St091KindBControl, MoveInputCheckAndDispatch) {
    kind_b_control_cases::move_input_check_and_dispatch(&st091_module, 0);
}
TEST(St091KindBControl, Selections) {
    kind_b_control_cases::selections(&st091_module, 0);
}

}  // namespace
