// Kind A's motion mode 28, ST251.BIN's body held 0x788 higher: its cases and the entries inside that
// ST211.BIN has.
#include <gtest/gtest.h>

#include "guest/st211/module.h"
#include "stage/kind_a_beam_cases.h"

namespace {

const stage_held_at ST211{&st211_module, 0x788};

KIND_A_BEAM_TESTS(St211KindABeam, ST211)

TEST(St211KindABeam, EntriesInside) {
    kind_a_beam_cases::entries_inside(ST211, {0x0609CD40u, 0x0609CE38u, 0x0609CF90u, 0x0609D118u});
}

}  // namespace
