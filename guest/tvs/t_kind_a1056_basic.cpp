// Fighter kind 060A1056's input routine and basic-move chooser (VS.BIN's check step and ground control of
// type 9FAB8, 0x3D8 higher, held in bodies.inc): their listed entries that lie between the held bodies'
// points resume the routine at the start of the step that holds them, with the registers and the frame
// that step expects (the input routine: R14 the fighter, R14 and PR pushed, R0 / T as its last test left
// them; the chooser: R14 pushed, R5 the held word, R6 / R7 its up and down bits, T as found).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A0792(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0C18(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void basic(sh2_ctx *c, uint32_t at) {
    eng_060A0792(c, &tvs_reloc, at);
}
void input(sh2_ctx *c, uint32_t at) {
    eng_060A0C18(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A0B78(sh2_ctx *c) {
    basic(c, eng::F_060A079E);
}
SH2_ENTRY void tvs_060A0B88(sh2_ctx *c) {
    basic(c, eng::F_060A07A8);
}
SH2_ENTRY void tvs_060A0BA0(sh2_ctx *c) {
    basic(c, eng::F_060A07C4);
}
SH2_ENTRY void tvs_060A0BAE(sh2_ctx *c) {
    basic(c, eng::F_060A07CE);
}
SH2_ENTRY void tvs_060A0BB0(sh2_ctx *c) {
    basic(c, eng::F_060A07CE);
}
SH2_ENTRY void tvs_060A0BBC(sh2_ctx *c) {
    basic(c, eng::F_060A07E2);
}
SH2_ENTRY void tvs_060A0BCC(sh2_ctx *c) {
    basic(c, eng::F_060A07E8);
}
SH2_ENTRY void tvs_060A0C54(sh2_ctx *c) {
    basic(c, eng::F_060A0874);
}
SH2_ENTRY void tvs_060A0C5E(sh2_ctx *c) {
    basic(c, eng::F_060A0884);
}
SH2_ENTRY void tvs_060A0C62(sh2_ctx *c) {
    basic(c, eng::F_060A0884);
}
SH2_ENTRY void tvs_060A0C6C(sh2_ctx *c) {
    basic(c, eng::F_060A0892);
}
SH2_ENTRY void tvs_060A0C76(sh2_ctx *c) {
    basic(c, eng::F_060A0892);
}
SH2_ENTRY void tvs_060A0C78(sh2_ctx *c) {
    basic(c, eng::F_060A0892);
}
SH2_ENTRY void tvs_060A0C80(sh2_ctx *c) {
    basic(c, eng::F_060A08A4);
}
SH2_ENTRY void tvs_060A0C94(sh2_ctx *c) {
    basic(c, eng::F_060A08B8);
}
SH2_ENTRY void tvs_060A0CA4(sh2_ctx *c) {
    basic(c, eng::F_060A08BE);
}
SH2_ENTRY void tvs_060A0CB6(sh2_ctx *c) {
    basic(c, eng::F_060A08BE);
}
SH2_ENTRY void tvs_060A0CD8(sh2_ctx *c) {
    basic(c, eng::F_060A08FE);
}
SH2_ENTRY void tvs_060A0CDA(sh2_ctx *c) {
    basic(c, eng::F_060A08FE);
}
SH2_ENTRY void tvs_060A0CF8(sh2_ctx *c) {
    basic(c, eng::F_060A08FE);
}
SH2_ENTRY void tvs_060A0D1C(sh2_ctx *c) {
    basic(c, eng::F_060A093A);
}
SH2_ENTRY void tvs_060A0D32(sh2_ctx *c) {
    basic(c, eng::F_060A0958);
}
SH2_ENTRY void tvs_060A0D46(sh2_ctx *c) {
    basic(c, eng::F_060A095C);
}
SH2_ENTRY void tvs_060A102E(sh2_ctx *c) {
    input(c, eng::F_060A0C54);
}
SH2_ENTRY void tvs_060A1040(sh2_ctx *c) {
    input(c, eng::F_060A0C64);
}
