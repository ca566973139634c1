// The computer-control tasks of the leaping and the caster fighter: their states, the pad words cleared and
// written, the ending and the free (the cases are shared with the stage that holds the leaping fighter's
// task, tests/guest/stage).
#include <gtest/gtest.h>

#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "stage/st193_control_cases.h"

namespace {

using namespace stage_st193_control_cases;

// The leaping fighter's task and the caster fighter's: the same rules, each with its close-range
// decisions.
TEST(St193Control, States) {
    for (const task_row &w : task_rows()) {
        check_task(&st193_module, 0x0609B374u, st193::F_0609B480, w);
        check_task(&st193_module, 0x0609E0C4u, st193::F_0609E1FC, w);
    }
}

}  // namespace
