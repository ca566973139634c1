// Motion modes 31, 32 and 39 of the fighter kind of 060A5622 (the fixed-height and moving task spawns):
// VS.BIN's kind 1424 routines 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held
// bodies' points resume the routine at the start of the step that holds them, with the registers and the
// frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Routes TVS.BIN entries inside three held spawn routines into their host bodies. Each entry fixes
// two things, the forwarder that selects the body and the point where the body picks up, and
// leaves everything else to the context it was given. The forwarders supply the relocation table,
// so the entries need not know about it. The first two bodies serve one unbroken run of addresses
// up to 060A258E; the third serves the four entries from 060A3010 on.
void eng_060A1E7A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1F88(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A2BE2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

// Internal to this file, as is each forwarder here, so other files can define forwarders of their
// own without a clash at link time.
void run_060A1E7A(sh2_ctx *c, uint32_t at) {
    eng_060A1E7A(c, &tvs_reloc, at);
}
void run_060A1F88(sh2_ctx *c, uint32_t at) {
    eng_060A1F88(c, &tvs_reloc, at);
}
void run_060A2BE2(sh2_ctx *c, uint32_t at) {
    eng_060A2BE2(c, &tvs_reloc, at);
}

}  // namespace

// 060A225A less 0x3D8 is 060A1E82. The point is 060A1E7C, two bytes after the body's address
// 060A1E7A, so this is a resume and not a start from the top.
SH2_ENTRY void tvs_060A225A(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1E7C);
}
SH2_ENTRY void tvs_060A226A(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1E7C);
}
SH2_ENTRY void tvs_060A229C(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EBA);
}
SH2_ENTRY void tvs_060A22A6(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EBA);
}
SH2_ENTRY void tvs_060A22AE(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EBA);
}
SH2_ENTRY void tvs_060A22B0(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EBA);
}
SH2_ENTRY void tvs_060A22B2(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EBA);
}
// Last of six entries on this point, mapped to 060A1EE6; ten bytes later, at 060A1EF0, the next
// step begins.
SH2_ENTRY void tvs_060A22BE(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EBA);
}
SH2_ENTRY void tvs_060A22CA(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EF0);
}
// This entry and the three after it map to 060A1EF8, 060A1EFC, 060A1F00 and 060A1F04, four bytes
// apart, all before the next point at 060A1F08.
SH2_ENTRY void tvs_060A22D0(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EF6);
}
SH2_ENTRY void tvs_060A22D4(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EF6);
}
SH2_ENTRY void tvs_060A22D8(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EF6);
}
SH2_ENTRY void tvs_060A22DC(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1EF6);
}
SH2_ENTRY void tvs_060A22EC(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1F08);
}
SH2_ENTRY void tvs_060A2304(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1F08);
}
SH2_ENTRY void tvs_060A2314(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1F38);
}
SH2_ENTRY void tvs_060A231A(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1F38);
}
SH2_ENTRY void tvs_060A2348(sh2_ctx *c) {
    run_060A1E7A(c, eng::F_060A1F6A);
}
// The second body starts here: 060A236A maps to 060A1F92, past its address 060A1F88. From this
// entry on, a point passed to the first body's forwarder would be out of place.
SH2_ENTRY void tvs_060A236A(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A1F8C);
}
SH2_ENTRY void tvs_060A237C(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A1F9C);
}
SH2_ENTRY void tvs_060A23CA(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A1FEC);
}
SH2_ENTRY void tvs_060A23D2(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A1FEC);
}
SH2_ENTRY void tvs_060A23DC(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A1FFC);
}
SH2_ENTRY void tvs_060A2412(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2034);
}
SH2_ENTRY void tvs_060A2414(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2034);
}
SH2_ENTRY void tvs_060A2430(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2048);
}
SH2_ENTRY void tvs_060A2444(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2066);
}
SH2_ENTRY void tvs_060A244C(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2066);
}
SH2_ENTRY void tvs_060A2458(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2076);
}
// tvs_060A2090 in t_kind_a5622_modes26.cpp is unrelated to the point eng::F_060A2090 passed here;
// the entry's digits are a TVS.BIN address and the point's a VS.BIN one.
SH2_ENTRY void tvs_060A2476(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2090);
}
SH2_ENTRY void tvs_060A247C(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2090);
}
SH2_ENTRY void tvs_060A2480(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2090);
}
SH2_ENTRY void tvs_060A2492(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A20AE);
}
SH2_ENTRY void tvs_060A24A0(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A20C2);
}
SH2_ENTRY void tvs_060A24B6(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A20D0);
}
SH2_ENTRY void tvs_060A24B8(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A20D0);
}
SH2_ENTRY void tvs_060A24C2(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A20D0);
}
SH2_ENTRY void tvs_060A24E2(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2108);
}
SH2_ENTRY void tvs_060A24F0(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A24F8(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A24FC(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A2500(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A2504(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A2516(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A2520(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
// Maps to 060A218C, 120 bytes past the point and the furthest from it of the eight entries that
// share it. The next point, 060A2192, is only six bytes on, but lies after the entry.
SH2_ENTRY void tvs_060A2564(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2114);
}
SH2_ENTRY void tvs_060A2570(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2192);
}
SH2_ENTRY void tvs_060A2580(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2192);
}
SH2_ENTRY void tvs_060A258E(sh2_ctx *c) {
    run_060A1F88(c, eng::F_060A2192);
}
// Maps to 060A2C38, 86 bytes into the third body, and still resumes at the body's own address,
// because the next point used here is 060A2C64.
SH2_ENTRY void tvs_060A3010(sh2_ctx *c) {
    run_060A2BE2(c, eng::F_060A2BE2);
}
SH2_ENTRY void tvs_060A3042(sh2_ctx *c) {
    run_060A2BE2(c, eng::F_060A2C64);
}
SH2_ENTRY void tvs_060A3056(sh2_ctx *c) {
    run_060A2BE2(c, eng::F_060A2C7C);
}
// 060A309C maps to 060A2CC4, 36 bytes past 060A2CA0, the highest point this file uses.
SH2_ENTRY void tvs_060A309C(sh2_ctx *c) {
    run_060A2BE2(c, eng::F_060A2CA0);
}
