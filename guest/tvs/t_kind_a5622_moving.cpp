// Motion modes 33, 38 and 40 of the fighter kind of 060A5622 (moving tasks with an effect object): VS.BIN's
// kind 1424 routines 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held bodies'
// points resume the routine at the start of the step that holds them, with the registers and the frame that
// step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Brings TVS.BIN entries inside three held routines to the host bodies that carry them out.
// Control goes from the entry to a forwarder, which adds the relocation table, and on into the
// body at the chosen point; the context pointer passes through unchanged. The entries are in
// ascending address order, and so are the points within each body, which makes a wrong pairing
// easier to spot. Between 060A2780 and 060A2D6E the addresses leave a gap, part of which
// t_kind_a5622_ownmode.cpp serves.
void eng_060A21DE(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A298E(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A2CF0(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

// Passes the point on without checking it, so a value that is not a point of 060A21DE would go
// straight into the body.
void run_060A21DE(sh2_ctx *c, uint32_t at) {
    eng_060A21DE(c, &tvs_reloc, at);
}
void run_060A298E(sh2_ctx *c, uint32_t at) {
    eng_060A298E(c, &tvs_reloc, at);
}
void run_060A2CF0(sh2_ctx *c, uint32_t at) {
    eng_060A2CF0(c, &tvs_reloc, at);
}

}  // namespace

// 060A25C0 less 0x3D8 is 060A21E8, four bytes past the point 060A21E4; the next entry maps to
// 060A21EE and shares it.
SH2_ENTRY void tvs_060A25C0(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A21E4);
}
SH2_ENTRY void tvs_060A25C6(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A21E4);
}
SH2_ENTRY void tvs_060A25D0(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A21F6);
}
SH2_ENTRY void tvs_060A25EC(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A220C);
}
SH2_ENTRY void tvs_060A2630(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A2248);
}
SH2_ENTRY void tvs_060A264A(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A226A);
}
SH2_ENTRY void tvs_060A265C(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A227C);
}
// Not to be confused with eng_060A265E, the held body used in t_kind_a5622_ownmode.cpp: that name
// counts in VS.BIN addresses, this one in TVS.BIN addresses.
SH2_ENTRY void tvs_060A265E(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A227C);
}
SH2_ENTRY void tvs_060A2670(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A227C);
}
SH2_ENTRY void tvs_060A2672(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A227C);
}
SH2_ENTRY void tvs_060A267C(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A229C);
}
SH2_ENTRY void tvs_060A26E0(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A22BE);
}
// Maps to 060A2312, 84 bytes into its step and only eight short of the next point, 060A231A.
SH2_ENTRY void tvs_060A26EA(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A22BE);
}
SH2_ENTRY void tvs_060A26F8(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A231A);
}
SH2_ENTRY void tvs_060A2700(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A231A);
}
SH2_ENTRY void tvs_060A2710(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A231A);
}
SH2_ENTRY void tvs_060A2716(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A231A);
}
SH2_ENTRY void tvs_060A2734(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A2354);
}
SH2_ENTRY void tvs_060A2750(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A236A);
}
SH2_ENTRY void tvs_060A276A(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A238A);
}
SH2_ENTRY void tvs_060A2780(sh2_ctx *c) {
    run_060A21DE(c, eng::F_060A2398);
}
// First entry of the second body, mapped to 060A2996. Its point equals the body's address, so the
// body runs from its start.
SH2_ENTRY void tvs_060A2D6E(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A298E);
}
SH2_ENTRY void tvs_060A2D88(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A29AE);
}
SH2_ENTRY void tvs_060A2DE8(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A29DA);
}
SH2_ENTRY void tvs_060A2E24(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2A32);
}
SH2_ENTRY void tvs_060A2E34(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2A50);
}
SH2_ENTRY void tvs_060A2EB4(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2AC2);
}
SH2_ENTRY void tvs_060A2ECC(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2AC2);
}
// Maps to 060A2B5E, 90 bytes past 060A2B04. The nearer point 060A2B66 lies after the entry, and
// resuming there would skip the rest of the step.
SH2_ENTRY void tvs_060A2F36(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B04);
}
SH2_ENTRY void tvs_060A2F40(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B66);
}
SH2_ENTRY void tvs_060A2F48(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B66);
}
SH2_ENTRY void tvs_060A2F5E(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B84);
}
SH2_ENTRY void tvs_060A2F6C(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B8E);
}
SH2_ENTRY void tvs_060A2F76(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B8E);
}
SH2_ENTRY void tvs_060A2F7A(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B8E);
}
SH2_ENTRY void tvs_060A2F7C(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2B8E);
}
SH2_ENTRY void tvs_060A2FAC(sh2_ctx *c) {
    run_060A298E(c, eng::F_060A2BCA);
}
// Maps to 060A2D80, inside the third body. The point 060A2D6E has the digits of an entry above,
// tvs_060A2D6E, yet that entry resumes in another body at 060A298E.
SH2_ENTRY void tvs_060A3158(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2D6E);
}
SH2_ENTRY void tvs_060A3164(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2D88);
}
SH2_ENTRY void tvs_060A3190(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2D88);
}
SH2_ENTRY void tvs_060A31A8(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2D88);
}
// Fourth and last entry on this point: 060A31B4 maps to 060A2DDC, 84 bytes in and 12 before the
// next point, 060A2DE8.
SH2_ENTRY void tvs_060A31B4(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2D88);
}
SH2_ENTRY void tvs_060A31D6(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2DE8);
}
SH2_ENTRY void tvs_060A31F0(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2DE8);
}
SH2_ENTRY void tvs_060A321E(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2E34);
}
SH2_ENTRY void tvs_060A3254(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2E34);
}
SH2_ENTRY void tvs_060A3262(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2E84);
}
// The longest reach back in this group: 060A2F10 is 92 bytes past 060A2EB4, and the next point,
// 060A2F16, is six bytes further on.
SH2_ENTRY void tvs_060A32E8(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2EB4);
}
SH2_ENTRY void tvs_060A3308(sh2_ctx *c) {
    run_060A2CF0(c, eng::F_060A2F16);
}
