// Fighter C's attack chooser: ST091.BIN's kind B's computer decisions held 0x38 higher (the shared cases).
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_b_decide_cases.h"

namespace {

constexpr uint32_t C_SHIFT = 0x38u;
static_assert(kind_b_decide_cases::DECIDE + C_SHIFT == st092::F_060A0138);

TEST(St092FighterCChooser, Decisions) {
    kind_b_decide_cases::decisions(&st092_module, C_SHIFT);
}

TEST(St092FighterCChooser, FailedRoll) {
    kind_b_decide_cases::failed_roll(&st092_module, C_SHIFT);
}

}  // namespace
