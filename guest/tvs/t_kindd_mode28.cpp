// Kind D's motion mode 28, the pillar strikes: its head is the shared routine of fighter kind 8C20
// (guest/common/eng_kind8c20_columns.cpp); TVS.BIN's table also enters the pillar's set-up and fields at
// each of their instructions (R14 = the fighter, R13 = the pillar, the mode's frame pushed), which run the
// shared pieces of guest/common/eng_kind8c20_pillar.cpp from that point.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_kind8c20_pillar(sh2_ctx *, const sh2_reloc *, uint32_t);

// 06095B64: the second set-up call (R13 = the pillar).
SH2_ENTRY void tvs_06095B64(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_0609578C);
}
// 06095B68: its call (R2 = the clearer, R4 = the pillar).
SH2_ENTRY void tvs_06095B68(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_06095790);
}
// 06095B6C: the box block's clearer.
SH2_ENTRY void tvs_06095B6C(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_06095794);
}
// 06095B72: that call's delay slot (R4 = the pillar), without the call.
SH2_ENTRY void tvs_06095B72(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_0609579A);
}
// 06095B74: the position and state blocks.
SH2_ENTRY void tvs_06095B74(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_0609579C);
}
// 06095B84: R2 = 0x1870, R0 = 160.
SH2_ENTRY void tvs_06095B84(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957AC);
}
// 06095B88: the colour word stored (R0 = 160, R2).
SH2_ENTRY void tvs_06095B88(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957B0);
}
// 06095B8C: the strike x loaded (R0 = 136).
SH2_ENTRY void tvs_06095B8C(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957B4);
}
// 06095B90: x stored (R0 = 124, R3).
SH2_ENTRY void tvs_06095B90(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957B8);
}
// 06095B94: the strike y loaded (R0 = 140).
SH2_ENTRY void tvs_06095B94(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957BC);
}
// 06095B98: 512.0 up (R2, R3).
SH2_ENTRY void tvs_06095B98(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957C0);
}
// 06095B9C: y stored (R0 = 128, R2).
SH2_ENTRY void tvs_06095B9C(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957C4);
}
// 06095BA0: the depth and the rest (R0 = 144, R8 = 0).
SH2_ENTRY void tvs_06095BA0(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, eng::F_060957C8);
}
