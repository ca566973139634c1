// Kind C's control at the model's own addresses: the shared cases
// of the kind (stage/slide_fighter_control_cases.h).
#include <gtest/gtest.h>

#include "guest/st071/module.h"
#include "stage/slide_fighter_control_cases.h"

namespace {

const stage_held_at ST071{&st071_module, 0};

STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St071KindCControl, ST071)

}  // namespace
