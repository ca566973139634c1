// Fighter kind D8FF8's sequence-move choosers: VS.BIN's kind 8C60 command groups A and B 0x3D8
// higher, held in bodies.inc. The listed entries that lie between the held bodies' points resume the
// routine at the start of the step that holds them, with the registers and the frame that step
// expects (R14..R12 and PR pushed and the locals below them: three longs for the full chooser, one for
// the short one; R14 the fighter, R13 = 0, R12 = 1).
// The listed entries that are the routines' ends are in t_kind_d8ff8_tails.cpp.

#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609A8D8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609AAEA(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void sequence(sh2_ctx *c, uint32_t at) {
    eng_0609A8D8(c, &tvs_reloc, at);
}
void short_sequence(sh2_ctx *c, uint32_t at) {
    eng_0609AAEA(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609ACB2(sh2_ctx *c) {
    sequence(c, eng::F_0609A8D8);
}
SH2_ENTRY void tvs_0609ACBC(sh2_ctx *c) {
    sequence(c, eng::F_0609A8E2);
}
SH2_ENTRY void tvs_0609ACCC(sh2_ctx *c) {
    sequence(c, eng::F_0609A8F0);
}
SH2_ENTRY void tvs_0609ACD4(sh2_ctx *c) {
    sequence(c, eng::F_0609A8F0);
}
SH2_ENTRY void tvs_0609ACE0(sh2_ctx *c) {
    sequence(c, eng::F_0609A904);
}
SH2_ENTRY void tvs_0609AD24(sh2_ctx *c) {
    sequence(c, eng::F_0609A948);
}
SH2_ENTRY void tvs_0609AD2E(sh2_ctx *c) {
    sequence(c, eng::F_0609A948);
}
SH2_ENTRY void tvs_0609AD3A(sh2_ctx *c) {
    sequence(c, eng::F_0609A960);
}
SH2_ENTRY void tvs_0609AD5A(sh2_ctx *c) {
    sequence(c, eng::F_0609A970);
}
SH2_ENTRY void tvs_0609AD6E(sh2_ctx *c) {
    sequence(c, eng::F_0609A990);
}
SH2_ENTRY void tvs_0609AD70(sh2_ctx *c) {
    sequence(c, eng::F_0609A990);
}
SH2_ENTRY void tvs_0609AD78(sh2_ctx *c) {
    sequence(c, eng::F_0609A99C);
}
SH2_ENTRY void tvs_0609AD8C(sh2_ctx *c) {
    sequence(c, eng::F_0609A9AC);
}
SH2_ENTRY void tvs_0609AD98(sh2_ctx *c) {
    sequence(c, eng::F_0609A9AC);
}
SH2_ENTRY void tvs_0609ADA6(sh2_ctx *c) {
    sequence(c, eng::F_0609A9C2);
}
SH2_ENTRY void tvs_0609ADAC(sh2_ctx *c) {
    sequence(c, eng::F_0609A9C2);
}
SH2_ENTRY void tvs_0609ADBA(sh2_ctx *c) {
    sequence(c, eng::F_0609A9C2);
}
SH2_ENTRY void tvs_0609ADD0(sh2_ctx *c) {
    sequence(c, eng::F_0609A9F4);
}
SH2_ENTRY void tvs_0609ADDA(sh2_ctx *c) {
    sequence(c, eng::F_0609A9FC);
}
SH2_ENTRY void tvs_0609ADE8(sh2_ctx *c) {
    sequence(c, eng::F_0609A9FC);
}
SH2_ENTRY void tvs_0609ADEC(sh2_ctx *c) {
    sequence(c, eng::F_0609A9FC);
}
SH2_ENTRY void tvs_0609AE40(sh2_ctx *c) {
    sequence(c, eng::F_0609AA5C);
}
SH2_ENTRY void tvs_0609AE46(sh2_ctx *c) {
    sequence(c, eng::F_0609AA5C);
}
SH2_ENTRY void tvs_0609AE5A(sh2_ctx *c) {
    sequence(c, eng::F_0609AA7C);
}
SH2_ENTRY void tvs_0609AE5C(sh2_ctx *c) {
    sequence(c, eng::F_0609AA7C);
}
SH2_ENTRY void tvs_0609AE5E(sh2_ctx *c) {
    sequence(c, eng::F_0609AA7C);
}
SH2_ENTRY void tvs_0609AE78(sh2_ctx *c) {
    sequence(c, eng::F_0609AA98);
}
SH2_ENTRY void tvs_0609AE7C(sh2_ctx *c) {
    sequence(c, eng::F_0609AA98);
}
SH2_ENTRY void tvs_0609AEA0(sh2_ctx *c) {
    sequence(c, eng::F_0609AAC4);
}
SH2_ENTRY void tvs_0609AEA2(sh2_ctx *c) {
    sequence(c, eng::F_0609AAC4);
}
SH2_ENTRY void tvs_0609AEAA(sh2_ctx *c) {
    sequence(c, eng::F_0609AAC4);
}
SH2_ENTRY void tvs_0609AEC4(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AAEA);
}
SH2_ENTRY void tvs_0609AECA(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AAEE);
}
SH2_ENTRY void tvs_0609AED0(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AAF6);
}
SH2_ENTRY void tvs_0609AEF2(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AB14);
}
SH2_ENTRY void tvs_0609AEFE(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AB14);
}
SH2_ENTRY void tvs_0609AF38(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AB5A);
}
SH2_ENTRY void tvs_0609AF56(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AB5A);
}
SH2_ENTRY void tvs_0609AF7A(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AB8E);
}
SH2_ENTRY void tvs_0609AF82(sh2_ctx *c) {
    short_sequence(c, eng::F_0609AB8E);
}
SH2_ENTRY void tvs_0609AF90(sh2_ctx *c) {
    short_sequence(c, eng::F_0609ABB6);
}
SH2_ENTRY void tvs_0609AF92(sh2_ctx *c) {
    short_sequence(c, eng::F_0609ABB6);
}
SH2_ENTRY void tvs_0609AFA8(sh2_ctx *c) {
    short_sequence(c, eng::F_0609ABCE);
}
