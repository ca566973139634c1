// Kind B's motion mode 33, the charge and ring burst: the shared cases at this stage's address and its
// entry inside the ring.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/fighter_charge_cases.h"

namespace {

constexpr uint32_t AT = 0x060A0148;

TEST(St171KindBCharge, ChargeBallsAndRing) {
    fighter_charge::charge_end_and_charge(&st171_module, AT);
    fighter_charge::charge_ring(&st171_module, AT);
}

TEST(St171KindBCharge, RingEntry) {
    fighter_charge::charge_entries(&st171_module, AT, {CHARGE_FACING});
}

}  // namespace
