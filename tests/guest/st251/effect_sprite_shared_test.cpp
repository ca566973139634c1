// Kind A's effect object as ST042.BIN's effect sprite held 0x520 lower: the shared cases of the held body
// (stage/effect_sprite_cases.h).
#include <gtest/gtest.h>

#include "guest/st251/module.h"
#include "stage/effect_sprite_cases.h"

namespace {

const stage_held_at ST251{&st251_module, 0u - 0x520u};

STAGE_EFFECT_SPRITE_TESTS(St251EffectSpriteShared, ST251)

}  // namespace
