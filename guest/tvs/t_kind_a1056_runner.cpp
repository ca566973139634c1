// Fighter kind 060A1056's action runner (VS.BIN's motion step of type 9FAB8, 0x3D8 higher, held in
// bodies.inc). 060A10D8 is the last step: PR and R14 popped, back to the caller. TVS.BIN's listed entries
// between the body's points (060A1086 and 060A10AC, return points of the mode calls, among them) have no
// row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The runner's last step: PR and R14 popped, back to the caller.
void leave(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_060A10D8(sh2_ctx *c) {
    leave(c);
}
