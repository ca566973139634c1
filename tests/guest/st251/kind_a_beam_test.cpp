// Kind A's motion mode 28, the body held at the model's addresses: its cases and the entries inside that
// ST251.BIN has.
#include <gtest/gtest.h>

#include "guest/st251/module.h"
#include "stage/kind_a_beam_cases.h"

namespace {

const stage_held_at ST251{&st251_module, 0};

KIND_A_BEAM_TESTS(St251KindABeam, ST251)

TEST(St251KindABeam, EntriesInside) {
    kind_a_beam_cases::entries_inside(ST251, {0x0609CCB0u, 0x0609CDD6u, 0x0609CE74u, 0x0609D088u});
}

}  // namespace
