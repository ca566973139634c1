// Character 2's computer control: ST091.BIN's phased control task and its close-range decision held
// 0xE9C lower, the shared cases (stage/phased_control_cases.h, stage/phased_close_cases.h).
#include <gtest/gtest.h>

#include "guest/st151/module.h"
#include "stage/phased_close_cases.h"
#include "stage/phased_control_cases.h"

namespace {

const stage_held_at ST151{&st151_module, 0u - 0xE9Cu};

STAGE_PHASED_CONTROL_TESTS(St151Char2Control, ST151)
STAGE_PHASED_CLOSE_TESTS(St151Char2Decision, ST151)

}  // namespace
