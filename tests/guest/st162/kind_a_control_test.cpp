// Kind A's computer-control task, ST092.BIN's kind A's held 0xB68 lower.
#include <gtest/gtest.h>

#include "guest/st162/module.h"
#include "stage/kind_a_control_cases.h"

namespace {

TEST(St162KindAControl, States) {
    stage_kind_a_control_cases::states(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

}  // namespace
