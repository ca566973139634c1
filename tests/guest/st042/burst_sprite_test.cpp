// The stage's animated effect sprite at its own addresses: the shared cases of the held body
// (stage/effect_sprite_cases.h).
#include <gtest/gtest.h>

#include "guest/st042/module.h"
#include "stage/effect_sprite_cases.h"

namespace {

const stage_held_at ST042{&st042_module, 0};

STAGE_EFFECT_SPRITE_TESTS(St042Sprite, ST042)

}  // namespace
