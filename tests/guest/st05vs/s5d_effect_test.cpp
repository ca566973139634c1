// The animated effect object, ST051.BIN's body held 0x264 lower.
#include <gtest/gtest.h>

#include "guest/st05vs/module.h"
#include "stage/s5d_effect_cases.h"

namespace {

const s5d_holder ST05VS{&st05vs_module, -0x264};

S5D_EFFECT_TESTS(S5dEffect05vs, ST05VS)

}  // namespace
