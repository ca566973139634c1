// Kind B's control task: the shared cases.
#include <gtest/gtest.h>

#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "stage/special_ctl_cases.h"

namespace {

using namespace special_ctl_cases;
// Runs the shared control-task cases on the task at 0609F6E4, and names 0609F7F8, the attack
// choice, as the routine that goes with it.
const special_ctl K{&st05vs_module, st05vs::F_0609F6E4, st05vs::F_0609F7F8};

TEST(St05vsKindBControl, Ending) {
    ending(K);
}
TEST(St05vsKindBControl, IdleStates) {
    idle_states(K);
}
TEST(St05vsKindBControl, TakeOver) {
    take_over(K);
}
TEST(St05vsKindBControl, Running) {
    running(K);
}

}  // namespace
