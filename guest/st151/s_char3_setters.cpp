// Character 3's set-up: its parameter block and size. (Its action setters are the shared setters it
// holds.)
#include "guest/common/records.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

// 0609BCDC: character 3's set-up, R4 = the actor: its parameter block and a size of 1.5.
SH2_ENTRY void st151_0609BCDC(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, st151::PARAMS_0609388C);
    wr16(c->r[4] + act::SCALE, st151::CHAR3_SCALE);
    RTS(c);
}
