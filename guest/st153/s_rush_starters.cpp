// The rush fighter's dash, action 23 in motion mode 19 at 4.0 with no height speed and no carried speed;
// its other action starters are held with another stage's fighter.
#include "guest/common/stage_setter.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_setter DASH{0x0609DFDAu,           false, false, 23, 19, 0, 0x00040000u, 0, 0, 0,
                            S_VX | S_VH | S_CARRY, false};

}  // namespace

// 0609DFDA: the dash, R4 = the actor.
SH2_ENTRY void st153_0609DFDA(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
