// Fighter B's action setters, another stage's kind A held 0x1AC lower: the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st081/module.h"
#include "stage/kind_a_setters_cases.h"

namespace {

const stage_kind_a_setters K{&st081_module, 0u - 0x1ACu, false, true};

TEST(St081FighterBSetters, ReturnPoints) {
    stage_kind_a_setters_cases::return_points(K);
}
TEST(St081FighterBSetters, TailRegisters) {
    stage_kind_a_setters_cases::tail_registers(K);
}
TEST(St081FighterBSetters, Tails) {
    stage_kind_a_setters_cases::tails(K);
}

}  // namespace
