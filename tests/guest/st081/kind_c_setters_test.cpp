// Kind C's action setters, another stage's kind C held 0x1020 lower: the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st081/module.h"
#include "stage/kind_c_setters_cases.h"

namespace {

const stage_kind_c_setters K{&st081_module, 0u - 0x1020u, false};

TEST(St081KindCSetters, ReturnPoints) {
    stage_kind_c_setters_cases::return_points(K);
}
TEST(St081KindCSetters, EndRegisters) {
    stage_kind_c_setters_cases::end_registers(K);
}
TEST(St081KindCSetters, Pieces) {
    stage_kind_c_setters_cases::pieces(K);
}

}  // namespace
