// The transforming kind's motion mode 33 on the shared charge and ring rules at this stage's address,
// with its entries inside the ring's copies (the first copy's place and side, the second's blocks, and
// the last copy's colour word, radius, X quotient, depth term and speeds).
#include <gtest/gtest.h>

#include "guest/st212/module.h"
#include "stage/fighter_charge_cases.h"

namespace {

constexpr uint32_t AT = 0x0609AC34;

TEST(St212TransformerRingShared, ChargeBallsAndRing) {
    fighter_charge::charge_end_and_charge(&st212_module, AT);
    fighter_charge::charge_ring(&st212_module, AT);
}

TEST(St212TransformerRingShared, RingEntries) {
    fighter_charge::charge_entries(&st212_module, AT,
                                   {CHARGE_FIRST_PLACE, CHARGE_FIRST_SIDE, CHARGE_SECOND_BLOCKS,
                                    CHARGE_LAST_COLOUR, CHARGE_LAST_RADIUS, CHARGE_LAST_X, CHARGE_LAST_DEPTH,
                                    CHARGE_LAST_SPEEDS});
}

}  // namespace
