// Fighter B's computer-control task: the control family's task calling fighter B's attack chooser.
#include "guest/common/stage_control_family.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

// 0609DC8C: the control task, R4 = the control record (R14, R13, R12 and PR pushed; R14 = the record,
// R13 = its actor, R12 = 0).
SH2_ENTRY void st092_0609DC8C(sh2_ctx *c) {
    constexpr stage_control_points RET{0x0609DCD6u, 0x0609DD02u, 0x0609DD0Au,
                                       0x0609DD26u, 0x0609DD30u, 0x0609DD3Cu};
    stage_control_family(c, st092::F_0609DDA0, RET);
}
