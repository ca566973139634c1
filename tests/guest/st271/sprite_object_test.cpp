// Kind 3BCC's sprite objects: ST042.BIN's effect sprite held 0x186C higher, the shared cases of the held
// body (stage/effect_sprite_cases.h).
#include <gtest/gtest.h>

#include "guest/st271/module.h"
#include "stage/effect_sprite_cases.h"

namespace {

const stage_held_at ST271{&st271_module, 0x186Cu};

STAGE_EFFECT_SPRITE_TESTS(St271SpriteObject, ST271)

}  // namespace
