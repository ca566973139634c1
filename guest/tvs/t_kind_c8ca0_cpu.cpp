// Fighter kind 060C8CA0's controller task (VS.BIN's kind 060C64A0 one, 0x3D8 higher): R3 = 48, the push
// chain entered at every push, then the body. TVS.BIN's copy reads the state word zero-extended for the
// end test (a state at 0x8000 or above is not below 48); the rest is the shared task under the module's
// map.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_c64a0_task(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool unsigned_state);

namespace {

void task(sh2_ctx *c, uint32_t entry) {
    eng_c64a0_task(c, &tvs_reloc, entry, true);
}

}  // namespace

// 060C83DE: the controller task, R4 = the controller record: R3 = 48, then the chain.
SH2_ENTRY void tvs_060C83DE(sh2_ctx *c) {
    task(c, eng::F_060C8006);
}
// 060C83E0 .. 060C83EE: one push each (060C83E4 also takes R4 into R13); 060C83F0: push PR, the body.
SH2_ENTRY void tvs_060C83E0(sh2_ctx *c) {
    task(c, eng::F_060C8008);
}
SH2_ENTRY void tvs_060C83E2(sh2_ctx *c) {
    task(c, eng::F_060C800A);
}
SH2_ENTRY void tvs_060C83E4(sh2_ctx *c) {
    task(c, eng::F_060C800C);
}
SH2_ENTRY void tvs_060C83E8(sh2_ctx *c) {
    task(c, eng::F_060C8010);
}
SH2_ENTRY void tvs_060C83EA(sh2_ctx *c) {
    task(c, eng::F_060C8012);
}
SH2_ENTRY void tvs_060C83EC(sh2_ctx *c) {
    task(c, eng::F_060C8014);
}
SH2_ENTRY void tvs_060C83EE(sh2_ctx *c) {
    task(c, eng::F_060C8016);
}
SH2_ENTRY void tvs_060C83F0(sh2_ctx *c) {
    task(c, eng::F_060C8018);
}
