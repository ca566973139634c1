// Kind A's motion modes 26 and 27, ST251.BIN's bodies held 0x788 higher: their cases and the entries
// inside that ST211.BIN has.
#include <gtest/gtest.h>

#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "stage/kind_a_swing_cases.h"

namespace {

const stage_held_at ST211{&st211_module, 0x788};

KIND_A_SWING_TESTS(St211KindASwingShared, ST211, st211::F_0609E4E0)

TEST(St211KindASwingShared, EntriesInside) {
    kind_a_swing_cases::entries_inside(
        ST211, st211::F_0609E4E0,
        {0x0609C64Eu, 0x0609C6ECu, 0x0609C900u, 0x0609CA60u, 0x0609CAC4u, 0x0609CB72u});
}

}  // namespace
