// Fighter kind A's charged move (motion mode 33): the shared cases at this stage's address and its
// entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st183/module.h"
#include "stage/fighter_charge_cases.h"

namespace {

constexpr uint32_t AT = 0x0609CDEC;

TEST(St183KindACharge, EndAndCharge) {
    fighter_charge::charge_end_and_charge(&st183_module, AT);
}

TEST(St183KindACharge, Ring) {
    fighter_charge::charge_ring(&st183_module, AT);
}

TEST(St183KindACharge, RingEntries) {
    fighter_charge::charge_entries(&st183_module, AT,
                                   {CHARGE_GLOW, CHARGE_RADIUS, CHARGE_DEPTH, CHARGE_CLEAR3, CHARGE_PLACE,
                                    CHARGE_STATS, CHARGE_LAST_SPEED});
}

}  // namespace
