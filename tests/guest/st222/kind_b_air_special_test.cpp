// Kind B's airborne special move, held 0x50 below the model's addresses: the shared cases.
#include <gtest/gtest.h>

#include "guest/st222/module.h"
#include "stage/kind2_air_shot_cases.h"

namespace {

TEST(St222KindBAirSpecial, Frames) {
    stage_kind2_air_shot_cases::frames(stage_held_at{&st222_module, (uint32_t)-0x50});
}

}  // namespace
