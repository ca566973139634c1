// The beam fighter's action starters: ST032.BIN's first character's, held 0x1974 lower.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/st032_starters_cases.h"

namespace {

const stage_held_at K{&st153_module, (uint32_t)-0x1974};

TEST(St153BeamStarters, ReturnPoints) {
    stage_st032_starters_cases::return_points(K);
}
TEST(St153BeamStarters, ActionModeSpeedsAndRefusal) {
    stage_st032_starters_cases::stores(K);
}
TEST(St153BeamStarters, LastStoresOfTheHighArc) {
    stage_st032_starters_cases::last_stores(K);
}

}  // namespace
