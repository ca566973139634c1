// Kind A's motion mode 17, ST251.BIN's body held 0x788 higher: its cases and the entry inside that
// ST211.BIN has.
#include <gtest/gtest.h>

#include "guest/st211/module.h"
#include "stage/kind_a_bolts_cases.h"

namespace {

const stage_held_at ST211{&st211_module, 0x788};

KIND_A_BOLTS_TESTS(St211KindABolts, ST211)

TEST(St211KindABolts, EntriesInside) {
    kind_a_bolts_cases::entries_inside(ST211, {0x0609C276u});
}

}  // namespace
