// The return slots between neighbouring action setters of the fighter engine: the last instruction of
// one routine (the restore of R14 in the delay slot of its return), entered on its own, takes R14 from
// the stack and runs on into the routine after it.
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

void pop_r14_into(sh2_ctx *c, uint32_t next) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 4;
    GJUMP(c, next);
}

}  // namespace

SH2_ENTRY void tvs_0606C5F0(sh2_ctx *c) {
    pop_r14_into(c, tvs::F_0606C5F2);
}
SH2_ENTRY void tvs_0606C612(sh2_ctx *c) {
    pop_r14_into(c, tvs::F_0606C614);
}
SH2_ENTRY void tvs_0606D428(sh2_ctx *c) {
    pop_r14_into(c, tvs::F_0606D42A);
}
