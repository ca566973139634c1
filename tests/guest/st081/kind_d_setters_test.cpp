// Kind D's action setters, another stage's fighter kind B held 0x1020 lower: the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st081/module.h"
#include "stage/fighter_b_setters_cases.h"

namespace {

const stage_fighter_b_setters K{&st081_module, 0u - 0x1020u, false, true};

TEST(St081KindDSetters, ReturnPoints) {
    stage_fighter_b_setters_cases::return_points(K);
}
TEST(St081KindDSetters, TailRegister) {
    stage_fighter_b_setters_cases::tail_register(K);
}
TEST(St081KindDSetters, Pieces) {
    stage_fighter_b_setters_cases::pieces(K);
}

}  // namespace
