// Fighter kind D's bursts at the model's own addresses: the shared cases of the kind
// (stage/fighter_d_bursts_cases.h).
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/fighter_d_bursts_cases.h"

namespace {

const stage_held_at ST021{&st021_module, 0};

STAGE_FIGHTER_D_BURSTS_TESTS(St021FighterDBursts, ST021)

// The joins ST021.BIN has inside the modes.
TEST(St021FighterDBursts, Joins) {
    fighter_d_bursts::Joins(ST021);
}

}  // namespace
