// The destructible kind: its motion step with the destruction held from the body written once for
// ST032.BIN's fixed object (the shared cases at this stage's shift, its per-frame step its own), and the
// two entries this stage has inside it.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/destructible_cases.h"

namespace {

const stage_held_at K{&st153_module, 0u - 0x8870u};

TEST(St153Destructible, SharedCases) {
    stage_destructible_cases::crackle(K);
    stage_destructible_cases::defeat(K);
    stage_destructible_cases::defeat_shot(K);
    stage_destructible_cases::per_frame(K);
}
TEST(St153Destructible, CountAndBoltEntries) {
    stage_destructible_cases::count_and_bolt_entries(K);
}

}  // namespace
