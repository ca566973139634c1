// The control tasks ST081.BIN runs as held bodies of ST021.BIN's: fighter B's is the stage kinds' control
// task of ST021.BIN's stage kind A (0x1AC lower), kind D's that of ST021.BIN's fighter kind B (0x1020
// lower); one set of cases with ST021.BIN's (stage/st021_kind_b_control_cases.h).
#include <gtest/gtest.h>

#include "guest/st081/module.h"
#include "stage/st021_kind_b_control_cases.h"

namespace {

TEST(St081HeldControls, StageKindTasks) {
    {
        SCOPED_TRACE("fighter B");
        stage_kind_b_control_cases::TaskAt(&st081_module, 0x0609D9C0u, 0, 0x0609DACCu, false);
    }
    {
        SCOPED_TRACE("kind D");
        stage_kind_b_control_cases::TaskAt(&st081_module, 0x0609F998u, 0, 0x0609FAFCu, false);
        stage_kind_b_control_cases::TaskR11At(&st081_module, 0x0609F998u, 0x0609FAFCu, 16);
    }
    {
        SCOPED_TRACE("fighter B: R11 kept");
        stage_kind_b_control_cases::TaskR11At(&st081_module, 0x0609D9C0u, 0x0609DACCu, 0);
    }
}

}  // namespace
