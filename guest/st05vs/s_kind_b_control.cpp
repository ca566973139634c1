// Kind B's control task (guest/common/stage_special_ctl.h), the handler of its sub-task table entry.
#include "guest/common/stage_special_ctl.h"
#include "guest/st05vs/st05vs.h"

namespace {

const stage_special_ctl_at AT{st05vs::F_0609F6E4, st05vs::F_0609F7F8, st05vs::SAVES_0609F6E4, 0, 0};

}  // namespace

// 0609F6E4: R4 = the control task.
SH2_ENTRY void st05vs_0609F6E4(sh2_ctx *c) {
    stage_special_ctl(c, AT, st05vs::F_0609F6E4);
}
