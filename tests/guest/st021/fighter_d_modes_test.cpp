// Fighter kind D's modes at the model's own addresses: the shared cases of the kind
// (stage/fighter_d_modes_cases.h).
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/fighter_d_modes_cases.h"

namespace {

const stage_held_at ST021{&st021_module, 0};

STAGE_FIGHTER_D_MODES_TESTS(St021FighterDModes, ST021)

}  // namespace
