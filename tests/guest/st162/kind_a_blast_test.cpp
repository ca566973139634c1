// Kind A's charged lightning (motion mode 29), held 0xB68 below the model: a charge tick, its entry at
// the lines, the release, the large shot on the first firing tick, the recoil and the end.
#include <gtest/gtest.h>

#include "guest/st162/module.h"
#include "stage/kind_a_blast_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0xB68};

TEST(St162KindABlast, ChargeTick) {
    stage_kind_a_blast_cases::charge_tick(KIND);
}

TEST(St162KindABlast, FromTheLines) {
    stage_kind_a_blast_cases::from_the_lines(KIND);
}

TEST(St162KindABlast, ReleaseFiringRecoilAndEnd) {
    stage_kind_a_blast_cases::release_firing_recoil_and_end(KIND);
}

}  // namespace
