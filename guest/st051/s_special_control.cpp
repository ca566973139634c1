// The special fighter's control task (guest/common/stage_special_ctl.h), the handler of its sub-task table
// entry, cut into three entries.
#include "guest/common/stage_special_ctl.h"
#include "guest/st051/st051.h"

namespace {

const stage_special_ctl_at AT{st051::F_0609CDBE, st051::F_0609CEE8, st051::SAVES_0609CDBE, st051::F_0609CDD6,
                              st051::F_0609CE74};

}  // namespace

// 0609CDBE: R4 = the control task.
SH2_ENTRY void st051_0609CDBE(sh2_ctx *c) {
    stage_special_ctl(c, AT, st051::F_0609CDBE);
}
// 0609CDD6: the end test on (R14 = the task, R13 = its fighter, R12 = 0, R4 = 48, the frame pushed).
SH2_ENTRY void st051_0609CDD6(sh2_ctx *c) {
    stage_special_ctl(c, AT, st051::F_0609CDD6);
}
// 0609CE74: the running state past a new target (R0 = the random value, R2 = 0x4FF).
SH2_ENTRY void st051_0609CE74(sh2_ctx *c) {
    stage_special_ctl(c, AT, st051::F_0609CE74);
}
