// Fighter A's effect sprite task: VS.BIN's display child 0x3D8 lower, held in bodies.inc. The listed
// entries that lie elsewhere than the held bodies' points resume the routine at the start of the step
// that holds them, with the registers and the frame that step expects (the handler: R14 the task, R13 =
// 0, R12 = 256, R14, R13, R12, PR and MACL pushed; the spawner: R13 the request, R14 the task, R14, R13
// and PR pushed). 060A5FE6 is the handler's plain exit; 060A615A the visible case's tail, which pops R14
// and goes on to the draw routine in R3.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A5BE2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A5DE8(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void spawner(sh2_ctx *c, uint32_t at) {
    eng_060A5DE8(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A5FE6(sh2_ctx *c) {
    eng_060A5BE2(c, &tvs_reloc, eng::F_060A5DDC);
}
SH2_SAME(0x060A615A, vs_0609A572)
SH2_ENTRY void tvs_060A6228(sh2_ctx *c) {
    spawner(c, eng::F_060A5E48);
}
SH2_ENTRY void tvs_060A6234(sh2_ctx *c) {
    spawner(c, eng::F_060A5E48);
}
SH2_ENTRY void tvs_060A6254(sh2_ctx *c) {
    spawner(c, eng::F_060A5E78);
}
SH2_ENTRY void tvs_060A6256(sh2_ctx *c) {
    spawner(c, eng::F_060A5E78);
}
SH2_ENTRY void tvs_060A626C(sh2_ctx *c) {
    spawner(c, eng::F_060A5E84);
}
