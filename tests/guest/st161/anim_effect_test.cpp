// The one-shot effect object, ST051.BIN's animated effect object held 0x2510 lower.
#include <gtest/gtest.h>

#include "guest/st161/module.h"
#include "stage/anim_effect_cases.h"

namespace {

const special_holder ST161{&st161_module, -0x2510};

ANIM_EFFECT_TESTS(St161AnimEffect, ST161)

}  // namespace
