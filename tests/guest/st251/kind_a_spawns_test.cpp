// Kind A's staged spawning motions, modes 26 and 27 (the bodies ST211.BIN holds too): their cases and
// the entries inside that ST251.BIN has.
#include <gtest/gtest.h>

#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "stage/kind_a_swing_cases.h"

namespace {

const stage_held_at ST251{&st251_module, 0};

KIND_A_SWING_TESTS(St251KindASpawns, ST251, st251::F_0609DD58)

TEST(St251KindASpawns, EntriesInside) {
    kind_a_swing_cases::entries_inside(ST251, st251::F_0609DD58, {0x0609C624u, 0x0609C9FEu});
}

}  // namespace
