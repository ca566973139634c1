// Kind A's motion mode 17 (the model of the body ST211.BIN holds 0x788 higher): its cases and the entries
// inside that ST251.BIN has.
#include <gtest/gtest.h>

#include "guest/st251/module.h"
#include "stage/kind_a_bolts_cases.h"

namespace {

const stage_held_at ST251{&st251_module, 0};

KIND_A_BOLTS_TESTS(St251KindASpray, ST251)

TEST(St251KindASpray, EntriesInside) {
    kind_a_bolts_cases::entries_inside(ST251, {0x0609C3CCu, 0x0609C430u});
}

}  // namespace
