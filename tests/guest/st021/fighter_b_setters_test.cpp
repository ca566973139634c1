// Fighter kind B's action setters, held at the model's addresses: the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/fighter_b_setters_cases.h"

namespace {

const stage_fighter_b_setters K{&st021_module, 0u, true, false};

TEST(St021FighterBSetters, ReturnPoints) {
    stage_fighter_b_setters_cases::return_points(K);
}
TEST(St021FighterBSetters, TailRegister) {
    stage_fighter_b_setters_cases::tail_register(K);
}
TEST(St021FighterBSetters, Pieces) {
    stage_fighter_b_setters_cases::pieces(K);
}

}  // namespace
