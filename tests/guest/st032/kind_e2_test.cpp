// The fifth kind's second type: its motion step (bolts and sparks by the points left) and its defeat
// (debris, the shot, the removal), from the body written once for this stage and ST112.BIN: the shared
// cases at the model's addresses.
#include <gtest/gtest.h>

#include "guest/st032/module.h"
#include "stage/destructible_cases.h"

namespace {

const stage_held_at K{&st032_module, 0};

// The divisors of the rolls follow the points: (points << 8) / full, at least 1 for the bolts and 8 for
// the sparks.
TEST(St032KindE2Step, Crackle) {
    stage_destructible_cases::crackle(K);
}
// The defeat (mode 17), at full points so that no roll runs first.
TEST(St032KindE2Step, Defeat) {
    stage_destructible_cases::defeat(K);
}
// Step 1's first frame: the shot, filled field by field, then sound 24 as the tail.
TEST(St032KindE2Step, DefeatShot) {
    stage_destructible_cases::defeat_shot(K);
}
// The second type: stun words at 9999, the side copied, held at its start while not beaten, its
// defeat on a pending reaction once beaten.
TEST(St032KindEFrame, SecondTypePerFrame) {
    stage_destructible_cases::per_frame(K);
}
// The second type's defeat starter: action 114 in motion mode 17.
TEST(St032KindEFrame, SecondTypeDefeatStarter) {
    stage_destructible_cases::defeat_starter(K);
}

}  // namespace
