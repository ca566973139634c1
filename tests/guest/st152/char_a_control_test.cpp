// Character A's computer control task: ST091.BIN's phased control task held 0x24A4 lower, the shared
// cases (stage/phased_control_cases.h).
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "stage/phased_control_cases.h"

namespace {

const stage_held_at ST152{&st152_module, 0u - 0x24A4u};

STAGE_PHASED_CONTROL_TESTS(St152CharAControl, ST152)

}  // namespace
