// Motion modes 26 to 30 of the fighter kind of 060A5622 (the depth step, the pose change, the one and two
// released objects, the gauge charge): VS.BIN's kind 1424 routines 0x3D8 lower, held in bodies.inc. The
// listed entries that lie between the held bodies' points resume the routine at the start of the step that
// holds them, with the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Carries TVS.BIN entries that land inside five held routines over to the host bodies of those
// routines. An entry receives only the guest context, names the point where its step begins and
// hands both to the forwarder of the body that owns the step; the forwarder adds this module's
// relocation table and calls the body. The entries keep no state of their own and return nothing,
// so a caller sees results only through the context and the guest state the body changes. Entries
// that fall inside the same step pass the same point.
void eng_060A19E6(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1A30(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1A62(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1B98(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1DA4(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

// The bodies are declared outside the unnamed namespace on purpose: a declaration inside it would
// name a new internal function, and the call would not reach the held body. The argument at must
// be a point of this same body.
void run_060A19E6(sh2_ctx *c, uint32_t at) {
    eng_060A19E6(c, &tvs_reloc, at);
}
void run_060A1A30(sh2_ctx *c, uint32_t at) {
    eng_060A1A30(c, &tvs_reloc, at);
}
void run_060A1A62(sh2_ctx *c, uint32_t at) {
    eng_060A1A62(c, &tvs_reloc, at);
}
// This body takes the largest share of the entries here, from 060A1F7E to 060A216A. Point and body
// are both chosen by hand in each entry, and as plain 32-bit values the compiler cannot tell a
// point of another body from a right one.
void run_060A1B98(sh2_ctx *c, uint32_t at) {
    eng_060A1B98(c, &tvs_reloc, at);
}
void run_060A1DA4(sh2_ctx *c, uint32_t at) {
    eng_060A1DA4(c, &tvs_reloc, at);
}

}  // namespace

// Worked case: 060A1DD4 less 0x3D8 is 060A19FC, which lies two bytes past the point 060A19FA, so
// that point is passed and not the difference itself.
SH2_ENTRY void tvs_060A1DD4(sh2_ctx *c) {
    run_060A19E6(c, eng::F_060A19FA);
}
// Here the point is the body's own address, so the routine starts from its top. The entry maps to
// 060A1A32, and the next two to 060A1A3A and 060A1A3E, all within that first step.
SH2_ENTRY void tvs_060A1E0A(sh2_ctx *c) {
    run_060A1A30(c, eng::F_060A1A30);
}
SH2_ENTRY void tvs_060A1E12(sh2_ctx *c) {
    run_060A1A30(c, eng::F_060A1A30);
}
SH2_ENTRY void tvs_060A1E16(sh2_ctx *c) {
    run_060A1A30(c, eng::F_060A1A30);
}
SH2_ENTRY void tvs_060A1E54(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1A78);
}
SH2_ENTRY void tvs_060A1E56(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1A78);
}
// Maps to 060A1AA4, 44 bytes into the step at 060A1A78; the next point used, 060A1AB4, is still 16
// bytes ahead.
SH2_ENTRY void tvs_060A1E7C(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1A78);
}
SH2_ENTRY void tvs_060A1E98(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1AB4);
}
SH2_ENTRY void tvs_060A1EBA(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1AD8);
}
SH2_ENTRY void tvs_060A1EEA(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1B10);
}
SH2_ENTRY void tvs_060A1EF0(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1B10);
}
SH2_ENTRY void tvs_060A1EF6(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1B10);
}
SH2_ENTRY void tvs_060A1F08(sh2_ctx *c) {
    run_060A1A62(c, eng::F_060A1B2C);
}
SH2_ENTRY void tvs_060A1F7E(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BA4);
}
SH2_ENTRY void tvs_060A1F8C(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BA4);
}
SH2_ENTRY void tvs_060A1F9C(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BA4);
}
SH2_ENTRY void tvs_060A1FAA(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BCC);
}
SH2_ENTRY void tvs_060A1FBC(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BDA);
}
SH2_ENTRY void tvs_060A1FC0(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BDA);
}
SH2_ENTRY void tvs_060A1FDA(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1BFA);
}
SH2_ENTRY void tvs_060A1FEA(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C10);
}
SH2_ENTRY void tvs_060A1FEC(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C10);
}
SH2_ENTRY void tvs_060A2014(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C34);
}
SH2_ENTRY void tvs_060A2020(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C44);
}
SH2_ENTRY void tvs_060A202C(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C50);
}
SH2_ENTRY void tvs_060A2034(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C50);
}
// Maps to 060A1C70, which is 32 bytes past its point but still short of 060A1C7E, where the
// following entries resume.
SH2_ENTRY void tvs_060A2048(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C50);
}
SH2_ENTRY void tvs_060A205E(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C7E);
}
SH2_ENTRY void tvs_060A2062(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C7E);
}
SH2_ENTRY void tvs_060A2066(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1C7E);
}
SH2_ENTRY void tvs_060A2086(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1CA4);
}
SH2_ENTRY void tvs_060A208C(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1CB0);
}
SH2_ENTRY void tvs_060A2090(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1CB0);
}
SH2_ENTRY void tvs_060A20AE(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1CD0);
}
SH2_ENTRY void tvs_060A20D0(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1CEE);
}
SH2_ENTRY void tvs_060A2108(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1D2C);
}
SH2_ENTRY void tvs_060A210E(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1D2C);
}
SH2_ENTRY void tvs_060A2160(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1D78);
}
SH2_ENTRY void tvs_060A2168(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1D78);
}
SH2_ENTRY void tvs_060A216A(sh2_ctx *c) {
    run_060A1B98(c, eng::F_060A1D78);
}
// Forwarding changes to the last body here, since 060A2182 maps to 060A1DAA, just past that body's
// address 060A1DA4.
SH2_ENTRY void tvs_060A2182(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1DA4);
}
SH2_ENTRY void tvs_060A2192(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1DA4);
}
SH2_ENTRY void tvs_060A21C4(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1DE8);
}
SH2_ENTRY void tvs_060A21C6(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1DE8);
}
// The same number can mean two places: eng::F_060A1E0A is a point in VS.BIN's numbering, while
// tvs_060A1E0A above is a TVS.BIN entry that resumes at 060A1A30. Never pair the two by their
// digits.
SH2_ENTRY void tvs_060A21E4(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E0A);
}
SH2_ENTRY void tvs_060A21F0(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
SH2_ENTRY void tvs_060A21F6(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
SH2_ENTRY void tvs_060A21FE(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
SH2_ENTRY void tvs_060A2204(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
SH2_ENTRY void tvs_060A220C(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
SH2_ENTRY void tvs_060A221A(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
// The last of seven entries on this point, mapped to 060A1E44, 46 bytes in. From 060A1E56 on the
// next point takes over.
SH2_ENTRY void tvs_060A221C(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E16);
}
SH2_ENTRY void tvs_060A2230(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E56);
}
SH2_ENTRY void tvs_060A2248(sh2_ctx *c) {
    run_060A1DA4(c, eng::F_060A1E56);
}
