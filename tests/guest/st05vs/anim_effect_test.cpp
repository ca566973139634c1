// The animated effect object, ST051.BIN's body held 0x264 lower.
#include <gtest/gtest.h>

#include "guest/st05vs/module.h"
#include "stage/anim_effect_cases.h"

namespace {

const special_holder ST05VS{&st05vs_module, -0x264};

ANIM_EFFECT_TESTS(St05vsAnimEffect, ST05VS)

}  // namespace
