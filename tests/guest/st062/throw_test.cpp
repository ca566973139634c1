// The transforming kind's motion mode 27: ST052.BIN's kind A throw, 0x2450 lower (stage/throw_cases.h).
#include <gtest/gtest.h>

#include "guest/st062/module.h"
#include "stage/throw_cases.h"

namespace {

TEST(St062Throw, SpritesProjectileAndEnd) {
    stage_throw_cases::SpritesProjectileAndEnd({&st062_module, 0u - 0x2450u});
}

}  // namespace
