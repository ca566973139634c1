// Fighter kind 060A1056's command routine and command-move choosers (VS.BIN's move-input check and the
// moves of type 9FAB8, 0x3D8 higher, held in bodies.inc): their listed entries that lie between the held
// bodies' points resume the routine at the start of the step that holds them, with the registers and the
// frame that step expects (R14 the fighter, the routine's saves pushed, its locals below them).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A075C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0978(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0A60(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0B08(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0BBC(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void command(sh2_ctx *c, uint32_t at) {
    eng_060A075C(c, &tvs_reloc, at);
}
void chooser_a(sh2_ctx *c, uint32_t at) {
    eng_060A0978(c, &tvs_reloc, at);
}
void chooser_b(sh2_ctx *c, uint32_t at) {
    eng_060A0A60(c, &tvs_reloc, at);
}
void chooser_c(sh2_ctx *c, uint32_t at) {
    eng_060A0B08(c, &tvs_reloc, at);
}
void chooser_d(sh2_ctx *c, uint32_t at) {
    eng_060A0BBC(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A0B50(sh2_ctx *c) {
    command(c, eng::F_060A0774);
}
SH2_ENTRY void tvs_060A0D52(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0978);
}
SH2_ENTRY void tvs_060A0D5A(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0978);
}
SH2_ENTRY void tvs_060A0D5C(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0978);
}
SH2_ENTRY void tvs_060A0D68(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0988);
}
SH2_ENTRY void tvs_060A0D78(sh2_ctx *c) {
    chooser_a(c, eng::F_060A099C);
}
SH2_ENTRY void tvs_060A0D82(sh2_ctx *c) {
    chooser_a(c, eng::F_060A099C);
}
SH2_ENTRY void tvs_060A0D84(sh2_ctx *c) {
    chooser_a(c, eng::F_060A099C);
}
SH2_ENTRY void tvs_060A0D9C(sh2_ctx *c) {
    chooser_a(c, eng::F_060A09B8);
}
SH2_ENTRY void tvs_060A0DA8(sh2_ctx *c) {
    chooser_a(c, eng::F_060A09B8);
}
SH2_ENTRY void tvs_060A0DDC(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A02);
}
SH2_ENTRY void tvs_060A0DE4(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A02);
}
SH2_ENTRY void tvs_060A0DEC(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A12);
}
SH2_ENTRY void tvs_060A0DF0(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A12);
}
SH2_ENTRY void tvs_060A0DFA(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A12);
}
SH2_ENTRY void tvs_060A0DFC(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A12);
}
SH2_ENTRY void tvs_060A0DFE(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A12);
}
SH2_SAME(0x060A0E0C, vs_060A0A28)  // the exit with a move started (a leaf)
SH2_ENTRY void tvs_060A0E24(sh2_ctx *c) {
    chooser_a(c, eng::F_060A0A38);
}
SH2_ENTRY void tvs_060A0E4C(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0A6C);
}
SH2_ENTRY void tvs_060A0E5A(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0A7A);
}
SH2_ENTRY void tvs_060A0E80(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0AA2);
}
SH2_ENTRY void tvs_060A0E94(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0AB4);
}
SH2_ENTRY void tvs_060A0EA4(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0AC8);
}
SH2_ENTRY void tvs_060A0EAC(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0AD2);
}
SH2_ENTRY void tvs_060A0EB8(sh2_ctx *c) {
    chooser_b(c, eng::F_060A0AD8);
}
SH2_ENTRY void tvs_060A0F04(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B08);
}
SH2_ENTRY void tvs_060A0F0C(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B32);
}
SH2_ENTRY void tvs_060A0F18(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B32);
}
SH2_ENTRY void tvs_060A0F1E(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B32);
}
SH2_ENTRY void tvs_060A0F34(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B50);
}
SH2_ENTRY void tvs_060A0F6A(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B88);
}
SH2_ENTRY void tvs_060A0F6E(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0B88);
}
SH2_ENTRY void tvs_060A0F84(sh2_ctx *c) {
    chooser_c(c, eng::F_060A0BA0);
}
SH2_ENTRY void tvs_060A0F9C(sh2_ctx *c) {
    chooser_d(c, eng::F_060A0BBC);
}
SH2_ENTRY void tvs_060A0FA8(sh2_ctx *c) {
    chooser_d(c, eng::F_060A0BCC);
}
SH2_ENTRY void tvs_060A0FBA(sh2_ctx *c) {
    chooser_d(c, eng::F_060A0BCC);
}
