// Kind A's motion mode 27, the throw: the shared cases at the model's own addresses (stage/throw_cases.h).
#include <gtest/gtest.h>

#include "guest/st052/module.h"
#include "stage/throw_cases.h"

namespace {

TEST(St052Throw, SpritesProjectileAndEnd) {
    stage_throw_cases::SpritesProjectileAndEnd({&st052_module, 0});
}

}  // namespace
