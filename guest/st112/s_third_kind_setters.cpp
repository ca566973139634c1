// The third actor kind's action setters are VS.BIN's kind 1424's, held through the module's map
// (guest/common/eng_kind1424_starters.cpp). Here: the two starter ends that other modules run at their
// own addresses, and the entry past the first push of the action 225 setter.
#include "guest/common/eng.h"
#include "guest/st112/module.h"
#include "runtime/sh2_unit.h"

void vs_060A148C(sh2_ctx *c);  // the carried speed, PR and R14 popped (guest/common/leaf.cpp)
void vs_060A1724(sh2_ctx *c);  // the stance byte, PR and R14 popped (guest/common/leaf.cpp)
void eng_060A1796(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);
SH2_SAME(0x060A0828, vs_060A148C)
SH2_SAME(0x060A0AC0, vs_060A1724)

// 060A0B34: the action 225 setter (060A0B32) past its push of R14: PR pushed, R14 = the actor R4, then
// the payment of 4 points and the rest of the setter.
SH2_ENTRY void st112_060A0B34(sh2_ctx *c) {
    push_saves(c, eng::SAVES_06085142, 1);
    c->r[14] = c->r[4];
    eng_060A1796(c, &st112_reloc, eng::F_060A179C);
}
