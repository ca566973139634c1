// Kind A's projectile move (motion mode 28), held 0x4AC above the model's addresses: the shared cases.
#include <gtest/gtest.h>

#include "guest/st222/module.h"
#include "stage/double_shot_cases.h"

namespace {

TEST(St222KindAProjectile, Frames) {
    stage_double_shot_cases::frames(stage_held_at{&st222_module, 0x4AC});
    stage_double_shot_cases::second_set_up(stage_held_at{&st222_module, 0x4AC});
    stage_double_shot_cases::second_shot_entries(stage_held_at{&st222_module, 0x4AC});
}

}  // namespace
