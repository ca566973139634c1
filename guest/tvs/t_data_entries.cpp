// Four entries of the function table that lie in a data stretch of the module: at each the image holds
// the halfwords 0x0002, 0x0023, 0x8004, run as code: R0 = SR, a jump by R0 whose delay slot stores R0's
// low byte at R0 + 4. No routine of the module reaches them.
#include "runtime/sh2_unit.h"

namespace {

// stc sr,r0; braf r0; mov.b r0,@(4,r0): the store goes to a low address through the bus, the jump to
// the entry + 6 + R0 with PR unchanged.
void sr_jump(sh2_ctx *c, uint32_t at) {
    c->r[0] = sh2_get_sr(c);
    wr8(c->r[0] + 4u, c->r[0] & 0xFFu);
    GJUMP(c, at + 6u + c->r[0]);
}

}  // namespace

SH2_ENTRY void tvs_060D5F6E(sh2_ctx *c) {
    sr_jump(c, 0x060D5F6Eu);
}
SH2_ENTRY void tvs_060D5F9E(sh2_ctx *c) {
    sr_jump(c, 0x060D5F9Eu);
}
SH2_ENTRY void tvs_060D5FD6(sh2_ctx *c) {
    sr_jump(c, 0x060D5FD6u);
}
SH2_ENTRY void tvs_060D6018(sh2_ctx *c) {
    sr_jump(c, 0x060D6018u);
}
