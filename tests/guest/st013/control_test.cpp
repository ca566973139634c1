// ST013.BIN's first character kind: its computer-control task and the task's pad input (the cases shared
// with ST252.BIN, stage/char_control_cases.h).
#include "guest/st013/module.h"
#include "stage/char_control_cases.h"

namespace {

const stage_char_control K{&st013_module, 0};

TEST(St013Control, Task) {
    stage_char_control_cases::Task(K);
}

TEST(St013Control, PadInput) {
    stage_char_control_cases::PadInput(K);
}

}  // namespace
