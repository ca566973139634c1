// Kind C's action setters, held at the model's addresses: the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/kind_c_setters_cases.h"

namespace {

const stage_kind_c_setters K{&st021_module, 0u, true};

TEST(St021KindCSetters, ReturnPoints) {
    stage_kind_c_setters_cases::return_points(K);
}
TEST(St021KindCSetters, EndRegisters) {
    stage_kind_c_setters_cases::end_registers(K);
}
TEST(St021KindCSetters, Pieces) {
    stage_kind_c_setters_cases::pieces(K);
}

}  // namespace
