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

// The same task of stage kind A and of fighter kind B, each with its own attack choice (ST081.BIN holds
// both: tests/guest/st081/held_controls_test.cpp).
TEST(St021KindBControl, StageKindTasksOfKindAAndFighterB) {
    {
        SCOPED_TRACE("stage kind A");
        stage_kind_b_control_cases::TaskAt(&st021_module, 0x0609DB6Cu, 0, 0x0609DC78u, false);
    }
    {
        SCOPED_TRACE("fighter kind B");
        stage_kind_b_control_cases::TaskAt(&st021_module, 0x060A09B8u, 0, 0x060A0B1Cu, false);
        stage_kind_b_control_cases::TaskR11At(&st021_module, 0x060A09B8u, 0x060A0B1Cu, 16);
    }
}

TEST(St021KindBControl, MoveChoice) {
    stage_kind_b_control_cases::MoveChoice(K);
}

}  // namespace
