// Character A's command recognisers and reaction step: ST032.BIN's third kind's, held 0x886C lower (the
// shared cases of stage/kind_c_steps_cases.h). Its action selection runs the cases of
// stage/kind_c_input_cases.h (char_a_input_test.cpp).
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "stage/kind_c_steps_cases.h"

namespace {

const stage_kind_c KIND_C{&st152_module, 0u - 0x886Cu};

TEST(St152CharASelect, CommandRecognisers) {
    stage_kind_c_cases::command_recognisers(KIND_C);
}

TEST(St152CharASelect, ReactionStep) {
    stage_kind_c_cases::reaction_step(KIND_C);
}

}  // namespace
