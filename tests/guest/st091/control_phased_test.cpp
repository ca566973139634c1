// The phased computer-control sub-task, held at its own addresses: the shared cases
// (stage/phased_control_cases.h).
#include <gtest/gtest.h>

#include "guest/st091/module.h"
#include "stage/phased_control_cases.h"

namespace {

const stage_held_at ST091{&st091_module, 0};

STAGE_PHASED_CONTROL_TESTS(St091Phased, ST091)

}  // namespace
