// The second stage kind's computer control: the control task's push chain and the move choice, held in
// guest/common and shared with ST252.BIN (stage/st021_kind_b_control_cases.h).
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "kind_rig.h"
#include "stage/st021_kind_b_control_cases.h"

namespace {

const stage_kind_b_control K{&st021_module, 0, 0};

TEST(St021KindBControl, Task) {
    stage_kind_b_control_cases::Task(K, false);
}

TEST(St021KindBControl, MoveChoice) {
    stage_kind_b_control_cases::MoveChoice(K);
}

}  // namespace
