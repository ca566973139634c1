// Family 3's action starters and its motion modes 26 and 32: the shared cases of the held bodies, 0xA4
// lower than their model's addresses, with the tails of the flight and crouch starters at this stage's
// own addresses.
#include <gtest/gtest.h>

#include "st261_rig.h"
#include "stage/char_c_actions_cases.h"

namespace {

constexpr stage_held_at FAMILY3{&st261_module, (uint32_t)-0xA4};

TEST(St261Family3, StartersByTheirRows) {
    stage_char_c_actions_cases::starters_by_their_rows(FAMILY3);
}
TEST(St261Family3, StarterInnerEntries) {
    stage_char_c_actions_cases::starter_inner_entries(FAMILY3);
}
TEST(St261Family3, RiseAndSwoop) {
    stage_char_c_actions_cases::rise_and_swoop(FAMILY3);
}
TEST(St261Family3, SwoopInnerEntries) {
    stage_char_c_actions_cases::swoop_inner_entries(FAMILY3);
}

}  // namespace
