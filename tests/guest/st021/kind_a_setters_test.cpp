// Kind A's action setters, held at the model's addresses: the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/kind_a_setters_cases.h"

namespace {

const stage_kind_a_setters K{&st021_module, 0u, true, false};

TEST(St021KindASetters, ReturnPoints) {
    stage_kind_a_setters_cases::return_points(K);
}
TEST(St021KindASetters, TailRegisters) {
    stage_kind_a_setters_cases::tail_registers(K);
}
TEST(St021KindASetters, Tails) {
    stage_kind_a_setters_cases::tails(K);
}

}  // namespace
