// Character D's control task (guest/common/stage_special_ctl.h), the handler of its sub-task table
// entry: the other stages' special-fighter control at this stage's addresses.
#include "guest/common/stage_special_ctl.h"
#include "guest/st152/st152.h"

namespace {

const stage_special_ctl_at AT{st152::F_0609E7AE, st152::F_0609E8D8, st152::SAVES_0609E7AE, 0, 0, 0, 0, 0, {},
                              st152::F_0609E818};

}  // namespace

// 0609E7AE: R4 = the control task.
SH2_ENTRY void st152_0609E7AE(sh2_ctx *c) {
    stage_special_ctl(c, AT, st152::F_0609E7AE);
}
// 0609E818: past the tests of states 0, 16 and 48 (R0 = the state, R14 = the task, the frame pushed).
SH2_ENTRY void st152_0609E818(sh2_ctx *c) {
    stage_special_ctl(c, AT, st152::F_0609E818);
}
