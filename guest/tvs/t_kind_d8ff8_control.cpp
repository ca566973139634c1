// Fighter kind D8FF8's per-frame control: the first per-frame routine, the command routine and the
// input step are VS.BIN's kind 8C60 reaction step, move-input check and command chooser 0x3D8 higher,
// held in bodies.inc. The listed entries that lie between the held bodies' points resume the routine
// at the start of the step that holds them, with the registers and the frame that step expects (R14
// the fighter, the saves of the step pushed; inside the move-input check R13 the sequence matcher).
// The listed entries that are the routines' ends are in t_kind_d8ff8_tails.cpp.

#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609AD0C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609A488(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609AC00(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void reaction(sh2_ctx *c, uint32_t at) {
    eng_0609AD0C(c, &tvs_reloc, at);
}
void match(sh2_ctx *c, uint32_t at) {
    eng_0609A488(c, &tvs_reloc, at);
}
void chooser(sh2_ctx *c, uint32_t at) {
    eng_0609AC00(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609A86A(sh2_ctx *c) {
    match(c, eng::F_0609A48C);
}
SH2_ENTRY void tvs_0609A874(sh2_ctx *c) {
    match(c, eng::F_0609A48C);
}
SH2_ENTRY void tvs_0609A884(sh2_ctx *c) {
    match(c, eng::F_0609A4A4);
}
SH2_ENTRY void tvs_0609A8A0(sh2_ctx *c) {
    match(c, eng::F_0609A4BC);
}
SH2_ENTRY void tvs_0609A8A6(sh2_ctx *c) {
    match(c, eng::F_0609A4CA);
}
SH2_ENTRY void tvs_0609A8AE(sh2_ctx *c) {
    match(c, eng::F_0609A4D4);
}
SH2_ENTRY void tvs_0609A8B4(sh2_ctx *c) {
    match(c, eng::F_0609A4D4);
}
SH2_ENTRY void tvs_0609A8B6(sh2_ctx *c) {
    match(c, eng::F_0609A4D4);
}
SH2_ENTRY void tvs_0609AFDC(sh2_ctx *c) {
    chooser(c, eng::F_0609AC00);
}
SH2_ENTRY void tvs_0609AFF8(sh2_ctx *c) {
    chooser(c, eng::F_0609AC1E);
}
SH2_ENTRY void tvs_0609B004(sh2_ctx *c) {
    chooser(c, eng::F_0609AC1E);
}
SH2_ENTRY void tvs_0609B010(sh2_ctx *c) {
    chooser(c, eng::F_0609AC34);
}
SH2_ENTRY void tvs_0609B024(sh2_ctx *c) {
    chooser(c, eng::F_0609AC46);
}
SH2_ENTRY void tvs_0609B034(sh2_ctx *c) {
    chooser(c, eng::F_0609AC46);
}
SH2_ENTRY void tvs_0609B0E6(sh2_ctx *c) {
    reaction(c, eng::F_0609AD0C);
}
SH2_ENTRY void tvs_0609B0F4(sh2_ctx *c) {
    reaction(c, eng::F_0609AD14);
}
SH2_ENTRY void tvs_0609B102(sh2_ctx *c) {
    reaction(c, eng::F_0609AD24);
}
SH2_ENTRY void tvs_0609B104(sh2_ctx *c) {
    reaction(c, eng::F_0609AD24);
}
