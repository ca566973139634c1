// Fighter C's computer-control task: the control family's task calling fighter C's attack chooser.
#include "guest/common/stage_control_family.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

// The family's return points from the task's head; the nearest opponent's search returns at 060A0104.
constexpr stage_control_points RET{0x060A006Eu, 0x060A009Au,       0x060A00A2u,
                                   0x060A00BEu, st092::F_060A0104, 0x060A0110u};

}  // namespace

// 060A0024: the control task, R4 = the control record (R14, R13, R12 and PR pushed; R14 = the record,
// R13 = its actor, R12 = 0). 060A0104: past the nearest opponent's search, R0 = its result.
SH2_ENTRY void st092_060A0024(sh2_ctx *c) {
    stage_control_family(c, st092::F_060A0138, RET);
}
SH2_ENTRY void st092_060A0104(sh2_ctx *c) {
    stage_control_family(c, st092::F_060A0138, RET, true);
}
