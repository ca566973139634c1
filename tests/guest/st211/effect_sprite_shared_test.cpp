// The moves' effect object as ST042.BIN's effect sprite held 0x268 higher: the shared cases of the held
// body (stage/effect_sprite_cases.h).
#include <gtest/gtest.h>

#include "guest/st211/module.h"
#include "stage/effect_sprite_cases.h"

namespace {

const stage_held_at ST211{&st211_module, 0x268};

STAGE_EFFECT_SPRITE_TESTS(St211EffectSpriteShared, ST211)

}  // namespace
