// Kind B's per-frame steps: ST183.BIN's fighter kind A's held bodies at this stage's shift (0x335C),
// with the recognisers' entry before their last call.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/fighter_steps_cases.h"

namespace {

constexpr uint32_t D = 0x335C;

TEST(St171KindBSteps, Recognisers) {
    fighter_steps::recogniser_cases(&st171_module, D, true);
}

TEST(St171KindBSteps, ChecksMotionAndReaction) {
    fighter_steps::check_cases(&st171_module, D);
    fighter_steps::motion_cases(&st171_module, D);
    fighter_steps::reaction_cases(&st171_module, D);
}

}  // namespace
