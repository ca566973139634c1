// The type B character's computer control and its charge effect: ST043.BIN's type B at this stage's shift
// (0x42C higher), held bodies whose cases run here.
#include <gtest/gtest.h>

#include "guest/st103/module.h"
#include "stage/type_b_control_cases.h"
#include "stage/type_b_effect_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBControl, TaskChooserAndCloseCombat) {
    stage_type_b_control_cases::handler(KIND);
    stage_type_b_control_cases::close_combat(KIND);
    stage_type_b_control_cases::chooser(KIND);
}
TEST(St103ScaledEffect, SpawnAndHandler) {
    stage_type_b_effect_cases::spawn(KIND);
    stage_type_b_effect_cases::set_up(KIND);
    stage_type_b_effect_cases::running(KIND);
    stage_type_b_effect_cases::lifecycle(KIND);
}

}  // namespace
