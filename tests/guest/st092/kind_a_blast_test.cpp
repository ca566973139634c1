// Kind A's charged blast: the end, a charge tick's objects, trails, point, charge and recoil speed, the
// release, the blast on the first firing tick and the recoil.
#include <gtest/gtest.h>

#include "guest/st092/module.h"
#include "stage/kind_a_blast_cases.h"

namespace {

const stage_held_at KIND{&st092_module, 0};

TEST(St092KindABlast, ChargeTick) {
    stage_kind_a_blast_cases::charge_tick(KIND);
}

TEST(St092KindABlast, ReleaseFiringRecoilAndEnd) {
    stage_kind_a_blast_cases::release_firing_recoil_and_end(KIND);
}

}  // namespace
