// 060A1086 and 060A10AC are return points of the mode calls: the re-run test of +274 and the return. 060A10D8
// is the last step: PR and R14 popped, back to the caller. TVS.BIN's listed entries between the bodies'
// points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

namespace {

// The runner's last step: PR and R14 popped, back to the caller.
void leave(sh2_ctx *c) {
    pop_saves(c, eng::SAVES_06085142);
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_060A10D8(sh2_ctx *c) {
    leave(c);
}
