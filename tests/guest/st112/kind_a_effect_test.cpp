// Kind A's effect object: another stage's charge effect held 0x9CC higher (its spawner and handler), run
// through the cases every holder runs.
#include <gtest/gtest.h>

#include "guest/st112/module.h"
#include "stage/held_at.h"
#include "stage/type_b_effect_cases.h"

namespace {

const stage_held_at KIND{&st112_module, 0x9CCu};

TEST(St112KindAEffect, SpawnSetUpRunningAndLifecycle) {
    stage_type_b_effect_cases::spawn(KIND);
    stage_type_b_effect_cases::set_up(KIND);
    stage_type_b_effect_cases::running(KIND);
    stage_type_b_effect_cases::lifecycle(KIND);
}

}  // namespace
