// Fighter kind 060A1056's action runner (VS.BIN's motion step of type 9FAB8, 0x3D8 higher, held in
// bodies.inc): its listed entries that lie between the held body's points resume the routine at the
// start of the step that holds it, with the registers and the frame that step expects (R14 the fighter,
// R14 and PR pushed; the mode tests with R0 the motion mode and T as the last compare left it).
// 060A1086 and 060A10AC are return points of the mode calls: the re-run test of +274 and the return.
// 060A10D8 is the last step: PR and R14 popped, back to the caller.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A0C7E(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void runner(sh2_ctx *c, uint32_t at) {
    eng_060A0C7E(c, &tvs_reloc, at);
}

// The runner's last step: PR and R14 popped, back to the caller.
void leave(sh2_ctx *c) {
    pop_saves(c, eng::SAVES_06085142);
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_060A1064(sh2_ctx *c) {
    runner(c, eng::F_060A0C80);
}
SH2_ENTRY void tvs_060A1068(sh2_ctx *c) {
    runner(c, eng::F_060A0C80);
}
SH2_ENTRY void tvs_060A1078(sh2_ctx *c) {
    runner(c, eng::F_060A0C94);
}
SH2_ENTRY void tvs_060A1086(sh2_ctx *c) {
    runner(c, eng::F_060A0CB6);
}
SH2_SAME(0x060A10AC, tvs_060A1086)
SH2_ENTRY void tvs_060A10D8(sh2_ctx *c) {
    leave(c);
}
