// The sprite effect as ST042.BIN's effect sprite held 0x2D5C lower: the shared cases of the held body
// (stage/effect_sprite_cases.h).
#include <gtest/gtest.h>

#include "guest/st121/module.h"
#include "stage/effect_sprite_cases.h"

namespace {

const stage_held_at ST121{&st121_module, 0u - 0x2D5Cu};

STAGE_EFFECT_SPRITE_TESTS(St121SpriteEffectShared, ST121)

}  // namespace
