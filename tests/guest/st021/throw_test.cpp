// Kind B's motion mode 27: ST052.BIN's kind A throw, 0x1848 higher (stage/throw_cases.h).
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/throw_cases.h"

namespace {

TEST(St021Throw, SpritesProjectileAndEnd) {
    stage_throw_cases::SpritesProjectileAndEnd({&st021_module, 0x1848u});
}

}  // namespace
