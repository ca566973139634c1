// The computer-control task of ST092.BIN's kind A, written once against ST092.BIN's addresses for the
// stages that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): the control family's task
// calling the kind's attack chooser.
#include "guest/common/stage_control_family.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

// 0609B954: the control task, R4 = the control record (R14, R13, R12 and PR pushed; R14 = the record,
// R13 = its actor, R12 = 0).
SH2_BODY(stg_0609B954, st092::F_0609B954)
void stg_0609B954(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const stage_control_points ret{img(m, 0x0609B99Eu), img(m, 0x0609B9CAu), img(m, 0x0609B9D2u),
                                   img(m, 0x0609B9EEu), img(m, 0x0609B9F8u), img(m, 0x0609BA04u)};
    stage_control_family(c, img(m, st092::F_0609BA60), ret);
}
