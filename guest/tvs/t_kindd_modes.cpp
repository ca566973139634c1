// Kind D's motion modes that run the shared routines of fighter kind 8C20 in TVS.BIN's form.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Kind D's gauge charge (mode 27): the shared routine of fighter kind 8C20
// (guest/common/eng_kind8c20_modes_a.cpp) in the form of TVS.BIN's copy: the gauge step is the maximum
// shifted down by 8 rather than a call of the division routine, and the routine is entered at its
// gauge step and at the store of the particle's centre x instead of at VS.BIN's pieces.
void eng_gauge_charge(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 06095788: mode 27 of fighter R4, the gauge charge, at its head.
SH2_ENTRY void tvs_06095788(sh2_ctx *c) {
    eng_gauge_charge(c, &tvs_reloc, vs::F_060953B0, true);
}
// 060957D4: the gauge step (R4 = the maximum, R14 = the fighter, the frame built).
SH2_ENTRY void tvs_060957D4(sh2_ctx *c) {
    eng_gauge_charge(c, &tvs_reloc, vs::F_060953FC, true);
}
// 060958D4: the particle's centre x (R3) stored, then its centre y and z, look and spawn (R13 = the
// request, R14 = the fighter, the frame built).
SH2_ENTRY void tvs_060958D4(sh2_ctx *c) {
    eng_gauge_charge(c, &tvs_reloc, vs::F_060954FC, true);
}

// Kind D's motion modes 29, 31, 32 and 34: the shared routines of fighter kind 8C20 (guest/common/
// eng_kind8c20_columns.cpp, eng_kind8c20_modes_b.cpp, eng_kind8c20_modes_c.cpp) in the form of TVS.BIN's
// copies: mode 29 lets its carried child go on a signed test of the child's task state word; mode 31
// also saves R11 and keeps R11 = 0 and R12 = 0x10 while it runs; modes 32 and 34 keep the fighter in R13
// and the new object in R14, and mode 34 places its muzzle effect at the fighter, with the fighter's
// code word and display word.
void eng_kind8c20_orb(sh2_ctx *, const sh2_reloc *, uint32_t, bool);
void eng_kind8c20_beam(sh2_ctx *, const sh2_reloc *, bool);
void eng_kind8c20_shock(sh2_ctx *, const sh2_reloc *, bool);
void eng_kind8c20_spread(sh2_ctx *, const sh2_reloc *, bool);

// 06095C14: mode 29 of fighter R4, the orb and its child, entered at its head.
SH2_ENTRY void tvs_06095C14(sh2_ctx *c) {
    eng_kind8c20_orb(c, &tvs_reloc, vs::F_0609583C, true);
}
// 06096258: mode 31 of fighter R4, the beam to its steerable target point, entered at its head.
SH2_ENTRY void tvs_06096258(sh2_ctx *c) {
    eng_kind8c20_beam(c, &tvs_reloc, true);
}
// 060965CC: mode 32 of fighter R4, the ground shock, entered at its head (the fighter in R13).
SH2_ENTRY void tvs_060965CC(sh2_ctx *c) {
    eng_kind8c20_shock(c, &tvs_reloc, true);
}
// 060968AC: mode 34 of fighter R4, the airborne spread shot, entered at its head (the fighter in R13;
// the muzzle effect at the fighter).
SH2_ENTRY void tvs_060968AC(sh2_ctx *c) {
    eng_kind8c20_spread(c, &tvs_reloc, true);
}

// Kind D's motion mode 28, the pillar strikes: its head is the shared routine of fighter kind 8C20
// (guest/common/eng_kind8c20_columns.cpp); TVS.BIN's table also enters the pillar's set-up and fields at
// each of their instructions (R14 = the fighter, R13 = the pillar, the mode's frame pushed), which run the
// shared pieces of guest/common/eng_kind8c20_pillar.cpp from that point.
void eng_kind8c20_pillar(sh2_ctx *, const sh2_reloc *, uint32_t);

// 06095B64: the second set-up call (R13 = the pillar).
SH2_ENTRY void tvs_06095B64(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_0609578C);
}
// 06095B68: its call (R2 = the clearer, R4 = the pillar).
SH2_ENTRY void tvs_06095B68(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_06095790);
}
// 06095B6C: the box block's clearer.
SH2_ENTRY void tvs_06095B6C(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_06095794);
}
// 06095B72: that call's delay slot (R4 = the pillar), without the call.
SH2_ENTRY void tvs_06095B72(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_0609579A);
}
// 06095B74: the position and state blocks.
SH2_ENTRY void tvs_06095B74(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_0609579C);
}
// 06095B84: R2 = 0x1870, R0 = 160.
SH2_ENTRY void tvs_06095B84(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957AC);
}
// 06095B88: the colour word stored (R0 = 160, R2).
SH2_ENTRY void tvs_06095B88(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957B0);
}
// 06095B8C: the strike x loaded (R0 = 136).
SH2_ENTRY void tvs_06095B8C(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957B4);
}
// 06095B90: x stored (R0 = 124, R3).
SH2_ENTRY void tvs_06095B90(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957B8);
}
// 06095B94: the strike y loaded (R0 = 140).
SH2_ENTRY void tvs_06095B94(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957BC);
}
// 06095B98: 512.0 up (R2, R3).
SH2_ENTRY void tvs_06095B98(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957C0);
}
// 06095B9C: y stored (R0 = 128, R2).
SH2_ENTRY void tvs_06095B9C(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957C4);
}
// 06095BA0: the depth and the rest (R0 = 144, R8 = 0).
SH2_ENTRY void tvs_06095BA0(sh2_ctx *c) {
    eng_kind8c20_pillar(c, &tvs_reloc, vs::F_060957C8);
}

// Kind D's motion modes 36 and 39: the shared routines of fighter kind 8C20 (guest/common/
// eng_kind8c20_moves_b.cpp) in the form of TVS.BIN's copies, which keep the fighter in R13 and the angle
// or the new objects in R14.
void eng_kind8c20_sweep(sh2_ctx *, const sh2_reloc *, bool);
void eng_kind8c20_far_pair(sh2_ctx *, const sh2_reloc *, bool);

// 06096EB0: mode 36 of fighter R4, the sweeping shots in flight, entered at its head (the fighter in R13).
SH2_ENTRY void tvs_06096EB0(sh2_ctx *c) {
    eng_kind8c20_sweep(c, &tvs_reloc, true);
}
// 060973B6: mode 39 of fighter R4, the two objects 192.0 ahead on its depth line, entered at its head (the
// fighter in R13).
SH2_ENTRY void tvs_060973B6(sh2_ctx *c) {
    eng_kind8c20_far_pair(c, &tvs_reloc, true);
}
