// Fighter kind D8FF8 played by the computer: the controller task and its move decision are VS.BIN's
// kind 8C60 controller task and attack decisions 0x3D8 higher, held in bodies.inc. The listed entries
// that lie between the held bodies' points resume the routine at the start of the step that holds
// them, with the registers and the frame that step expects (the controller R14 the record, R13 its
// fighter, R12 = 0; the decision R14..R8 and PR and the direction word pushed, R14 the fighter, R12
// the opponent, R11 = |dx|, R8 = |dy|, R13 = 1, R9 = 128.0, R10 the facing correction).
// The listed entries that are the routines' ends are in t_kind_d8ff8_tails.cpp.

#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Gives mid-routine addresses of this kind's computer control their own callable entries, with no
// logic of its own. Each entry turns its address into a resume point and hands it to one of two
// wrappers, which add tvs_reloc and call the shared body. The point is found by taking 0x3D8 off
// the entry address and going down to the nearest point named here. All state travels in the
// context and the guest stack, so the caller must arrive with the frame of the routine being
// resumed; nothing here builds or checks it.
void eng_0609AD60(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609AE98(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

// Takes a point in VS.BIN's own numbering, not one raised by 0x3D8. The eng::F_ constants already
// have that form, and tvs_reloc is the argument that tells the shared body which program it is
// running for.
void controller(sh2_ctx *c, uint32_t at) {
    eng_0609AD60(c, &tvs_reloc, at);
}
// Has the same signature as the controller wrapper but resumes a routine with a different frame
// and register set. Exchanging the two would still compile, yet the step would read the wrong
// registers and pop the wrong words.
void decision(sh2_ctx *c, uint32_t at) {
    eng_0609AE98(c, &tvs_reloc, at);
}

}  // namespace

// 0x0609B154 - 0x3D8 = 0x0609AD7C, which is 4 bytes past the point 0609AD78, so the step is taken
// from there. The other entries follow the same sum.
SH2_ENTRY void tvs_0609B154(sh2_ctx *c) {
    controller(c, eng::F_0609AD78);
}
SH2_ENTRY void tvs_0609B160(sh2_ctx *c) {
    controller(c, eng::F_0609AD82);
}
SH2_ENTRY void tvs_0609B1C2(sh2_ctx *c) {
    controller(c, eng::F_0609ADE8);
}
// 0609B1E0 maps to 0609AE08, 4 bytes short of the point 0609AE0C, so it still belongs to the step
// at 0609AE00. The next entry maps to 0609AE10 and takes the later point.
SH2_ENTRY void tvs_0609B1E0(sh2_ctx *c) {
    controller(c, eng::F_0609AE00);
}
SH2_ENTRY void tvs_0609B1E8(sh2_ctx *c) {
    controller(c, eng::F_0609AE0C);
}
// This entry and the two after it map to 0609AE1C, 0609AE24 and 0609AE28. They lie in one step, so
// they share its starting point and behave alike from here.
SH2_ENTRY void tvs_0609B1F4(sh2_ctx *c) {
    controller(c, eng::F_0609AE1A);
}
SH2_ENTRY void tvs_0609B1FC(sh2_ctx *c) {
    controller(c, eng::F_0609AE1A);
}
SH2_ENTRY void tvs_0609B200(sh2_ctx *c) {
    controller(c, eng::F_0609AE1A);
}
SH2_ENTRY void tvs_0609B214(sh2_ctx *c) {
    controller(c, eng::F_0609AE34);
}
SH2_ENTRY void tvs_0609B216(sh2_ctx *c) {
    controller(c, eng::F_0609AE34);
}
SH2_ENTRY void tvs_0609B220(sh2_ctx *c) {
    controller(c, eng::F_0609AE46);
}
SH2_ENTRY void tvs_0609B22C(sh2_ctx *c) {
    controller(c, eng::F_0609AE52);
}
// From this address on the entries belong to the move decision. 0609B280 maps to 0609AEA8, beyond
// the controller's points, and needs the decision's larger frame on the guest stack.
SH2_ENTRY void tvs_0609B280(sh2_ctx *c) {
    decision(c, eng::F_0609AEA2);
}
SH2_ENTRY void tvs_0609B298(sh2_ctx *c) {
    decision(c, eng::F_0609AEAA);
}
SH2_ENTRY void tvs_0609B2B6(sh2_ctx *c) {
    decision(c, eng::F_0609AED0);
}
SH2_ENTRY void tvs_0609B2B8(sh2_ctx *c) {
    decision(c, eng::F_0609AED0);
}
SH2_ENTRY void tvs_0609B2BC(sh2_ctx *c) {
    decision(c, eng::F_0609AED0);
}
SH2_ENTRY void tvs_0609B2D0(sh2_ctx *c) {
    decision(c, eng::F_0609AEF2);
}
SH2_ENTRY void tvs_0609B2D2(sh2_ctx *c) {
    decision(c, eng::F_0609AEF2);
}
SH2_ENTRY void tvs_0609B2DE(sh2_ctx *c) {
    decision(c, eng::F_0609AF00);
}
SH2_ENTRY void tvs_0609B2E4(sh2_ctx *c) {
    decision(c, eng::F_0609AF00);
}
SH2_ENTRY void tvs_0609B2F2(sh2_ctx *c) {
    decision(c, eng::F_0609AF00);
}
SH2_ENTRY void tvs_0609B2F6(sh2_ctx *c) {
    decision(c, eng::F_0609AF00);
}
// Maps to 0609AF34, just 4 bytes below the point 0609AF38, so it is the last of five entries on
// the step at 0609AF00.
SH2_ENTRY void tvs_0609B30C(sh2_ctx *c) {
    decision(c, eng::F_0609AF00);
}
SH2_ENTRY void tvs_0609B320(sh2_ctx *c) {
    decision(c, eng::F_0609AF38);
}
SH2_ENTRY void tvs_0609B33C(sh2_ctx *c) {
    decision(c, eng::F_0609AF56);
}
SH2_ENTRY void tvs_0609B342(sh2_ctx *c) {
    decision(c, eng::F_0609AF56);
}
SH2_ENTRY void tvs_0609B34C(sh2_ctx *c) {
    decision(c, eng::F_0609AF56);
}
SH2_ENTRY void tvs_0609B354(sh2_ctx *c) {
    decision(c, eng::F_0609AF7A);
}
// Maps to 0609AFC0, 0x3E bytes into its step. Closeness does not count: 0609AFC4 is only 4 bytes
// further on, but it lies after the entry, and starting there would skip the rest of this step.
SH2_ENTRY void tvs_0609B398(sh2_ctx *c) {
    decision(c, eng::F_0609AF82);
}
SH2_ENTRY void tvs_0609B39E(sh2_ctx *c) {
    decision(c, eng::F_0609AFC4);
}
SH2_ENTRY void tvs_0609B3A2(sh2_ctx *c) {
    decision(c, eng::F_0609AFC4);
}
SH2_ENTRY void tvs_0609B3A6(sh2_ctx *c) {
    decision(c, eng::F_0609AFC4);
}
SH2_ENTRY void tvs_0609B3C6(sh2_ctx *c) {
    decision(c, eng::F_0609AFDC);
}
SH2_ENTRY void tvs_0609B3CE(sh2_ctx *c) {
    decision(c, eng::F_0609AFDC);
}
SH2_ENTRY void tvs_0609B3E6(sh2_ctx *c) {
    decision(c, eng::F_0609B004);
}
SH2_ENTRY void tvs_0609B3F8(sh2_ctx *c) {
    decision(c, eng::F_0609B014);
}
SH2_ENTRY void tvs_0609B404(sh2_ctx *c) {
    decision(c, eng::F_0609B024);
}
SH2_ENTRY void tvs_0609B410(sh2_ctx *c) {
    decision(c, eng::F_0609B036);
}
SH2_ENTRY void tvs_0609B412(sh2_ctx *c) {
    decision(c, eng::F_0609B036);
}
// First of ten entries, up to 0609B4A4, that share the point 0609B03E. They map to addresses from
// 0609B044 to 0609B0CC, all below the next point used, 0609B0DE.
SH2_ENTRY void tvs_0609B41C(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B424(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B430(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B438(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B44A(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B450(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B454(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B456(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B49C(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
// The deepest entry into a step here: 0609B0CC is 0x8E bytes past 0609B03E. Control still begins
// at the step's head, so the registers must suit the head and not the middle.
SH2_ENTRY void tvs_0609B4A4(sh2_ctx *c) {
    decision(c, eng::F_0609B03E);
}
SH2_ENTRY void tvs_0609B4B8(sh2_ctx *c) {
    decision(c, eng::F_0609B0DE);
}
SH2_ENTRY void tvs_0609B4C2(sh2_ctx *c) {
    decision(c, eng::F_0609B0E6);
}
SH2_ENTRY void tvs_0609B4D2(sh2_ctx *c) {
    decision(c, eng::F_0609B0F4);
}
// Maps to 0609B11A, 8 bytes before 0609B122, and so keeps the earlier point 0609B104, while the
// entry after it maps to 0609B124 and moves on.
SH2_ENTRY void tvs_0609B4F2(sh2_ctx *c) {
    decision(c, eng::F_0609B104);
}
SH2_ENTRY void tvs_0609B4FC(sh2_ctx *c) {
    decision(c, eng::F_0609B122);
}
SH2_ENTRY void tvs_0609B508(sh2_ctx *c) {
    decision(c, eng::F_0609B122);
}
SH2_ENTRY void tvs_0609B51C(sh2_ctx *c) {
    decision(c, eng::F_0609B136);
}
// The constant 0609B154 is a VS.BIN address inside the decision. It has nothing to do with
// tvs_0609B154 above, which is a TVS.BIN address inside the controller. Many numbers from here on
// occur on both sides, so an entry name must not be matched to a constant by its digits.
SH2_ENTRY void tvs_0609B534(sh2_ctx *c) {
    decision(c, eng::F_0609B154);
}
SH2_ENTRY void tvs_0609B544(sh2_ctx *c) {
    decision(c, eng::F_0609B168);
}
SH2_ENTRY void tvs_0609B548(sh2_ctx *c) {
    decision(c, eng::F_0609B168);
}
SH2_ENTRY void tvs_0609B54A(sh2_ctx *c) {
    decision(c, eng::F_0609B168);
}
SH2_ENTRY void tvs_0609B558(sh2_ctx *c) {
    decision(c, eng::F_0609B17A);
}
SH2_ENTRY void tvs_0609B59E(sh2_ctx *c) {
    decision(c, eng::F_0609B1C2);
}
SH2_ENTRY void tvs_0609B5A4(sh2_ctx *c) {
    decision(c, eng::F_0609B1C2);
}
SH2_ENTRY void tvs_0609B5A8(sh2_ctx *c) {
    decision(c, eng::F_0609B1C2);
}
SH2_ENTRY void tvs_0609B5AE(sh2_ctx *c) {
    decision(c, eng::F_0609B1C2);
}
SH2_ENTRY void tvs_0609B5C2(sh2_ctx *c) {
    decision(c, eng::F_0609B1E8);
}
SH2_ENTRY void tvs_0609B5C6(sh2_ctx *c) {
    decision(c, eng::F_0609B1E8);
}
SH2_ENTRY void tvs_0609B5CE(sh2_ctx *c) {
    decision(c, eng::F_0609B1F4);
}
SH2_ENTRY void tvs_0609B5D0(sh2_ctx *c) {
    decision(c, eng::F_0609B1F4);
}
SH2_ENTRY void tvs_0609B5E2(sh2_ctx *c) {
    decision(c, eng::F_0609B200);
}
SH2_ENTRY void tvs_0609B5E4(sh2_ctx *c) {
    decision(c, eng::F_0609B200);
}
SH2_ENTRY void tvs_0609B5E8(sh2_ctx *c) {
    decision(c, eng::F_0609B200);
}
SH2_ENTRY void tvs_0609B5F0(sh2_ctx *c) {
    decision(c, eng::F_0609B216);
}
SH2_ENTRY void tvs_0609B5FE(sh2_ctx *c) {
    decision(c, eng::F_0609B220);
}
SH2_ENTRY void tvs_0609B600(sh2_ctx *c) {
    decision(c, eng::F_0609B220);
}
// Maps to 0609B22A, 2 bytes short of 0609B22C. The entry at 0609B606 maps to 0609B22E and is the
// first to take that later point.
SH2_ENTRY void tvs_0609B602(sh2_ctx *c) {
    decision(c, eng::F_0609B220);
}
SH2_ENTRY void tvs_0609B606(sh2_ctx *c) {
    decision(c, eng::F_0609B22C);
}
SH2_ENTRY void tvs_0609B608(sh2_ctx *c) {
    decision(c, eng::F_0609B22C);
}
SH2_ENTRY void tvs_0609B60C(sh2_ctx *c) {
    decision(c, eng::F_0609B22C);
}
SH2_ENTRY void tvs_0609B614(sh2_ctx *c) {
    decision(c, eng::F_0609B22C);
}
// Maps to 0609B25A, one 2-byte SH-2 instruction before the point 0609B25C, so it resumes at
// 0609B252.
SH2_ENTRY void tvs_0609B632(sh2_ctx *c) {
    decision(c, eng::F_0609B252);
}
SH2_ENTRY void tvs_0609B642(sh2_ctx *c) {
    decision(c, eng::F_0609B25C);
}
SH2_ENTRY void tvs_0609B654(sh2_ctx *c) {
    decision(c, eng::F_0609B25C);
}
SH2_ENTRY void tvs_0609B65A(sh2_ctx *c) {
    decision(c, eng::F_0609B280);
}
SH2_ENTRY void tvs_0609B65C(sh2_ctx *c) {
    decision(c, eng::F_0609B280);
}
SH2_ENTRY void tvs_0609B698(sh2_ctx *c) {
    decision(c, eng::F_0609B2BC);
}
SH2_ENTRY void tvs_0609B6AE(sh2_ctx *c) {
    decision(c, eng::F_0609B2D2);
}
SH2_ENTRY void tvs_0609B6B2(sh2_ctx *c) {
    decision(c, eng::F_0609B2D2);
}
SH2_ENTRY void tvs_0609B6B8(sh2_ctx *c) {
    decision(c, eng::F_0609B2DE);
}
SH2_ENTRY void tvs_0609B6BE(sh2_ctx *c) {
    decision(c, eng::F_0609B2E4);
}
SH2_ENTRY void tvs_0609B6C4(sh2_ctx *c) {
    decision(c, eng::F_0609B2E4);
}
SH2_ENTRY void tvs_0609B6D4(sh2_ctx *c) {
    decision(c, eng::F_0609B2F6);
}
SH2_ENTRY void tvs_0609B6DC(sh2_ctx *c) {
    decision(c, eng::F_0609B2F6);
}
SH2_ENTRY void tvs_0609B6E0(sh2_ctx *c) {
    decision(c, eng::F_0609B2F6);
}
SH2_ENTRY void tvs_0609B6FE(sh2_ctx *c) {
    decision(c, eng::F_0609B320);
}
SH2_ENTRY void tvs_0609B704(sh2_ctx *c) {
    decision(c, eng::F_0609B320);
}
SH2_ENTRY void tvs_0609B70A(sh2_ctx *c) {
    decision(c, eng::F_0609B320);
}
SH2_ENTRY void tvs_0609B70E(sh2_ctx *c) {
    decision(c, eng::F_0609B320);
}
// Maps to 0609B340 and so stops at 0609B33C; the following entry maps to 0609B348 and can use
// 0609B342.
SH2_ENTRY void tvs_0609B718(sh2_ctx *c) {
    decision(c, eng::F_0609B33C);
}
SH2_ENTRY void tvs_0609B720(sh2_ctx *c) {
    decision(c, eng::F_0609B342);
}
SH2_ENTRY void tvs_0609B730(sh2_ctx *c) {
    decision(c, eng::F_0609B354);
}
// Maps to 0609B38C, 0x38 bytes into the step at 0609B354 and still ahead of 0609B398, which the
// next entry uses.
SH2_ENTRY void tvs_0609B764(sh2_ctx *c) {
    decision(c, eng::F_0609B354);
}
SH2_ENTRY void tvs_0609B774(sh2_ctx *c) {
    decision(c, eng::F_0609B398);
}
SH2_ENTRY void tvs_0609B7A0(sh2_ctx *c) {
    decision(c, eng::F_0609B3C6);
}
SH2_ENTRY void tvs_0609B7AC(sh2_ctx *c) {
    decision(c, eng::F_0609B3CE);
}
SH2_ENTRY void tvs_0609B7B4(sh2_ctx *c) {
    decision(c, eng::F_0609B3CE);
}
// Maps to 0609B3E4, 2 bytes before 0609B3E6, which makes it the last entry on the step at
// 0609B3CE.
SH2_ENTRY void tvs_0609B7BC(sh2_ctx *c) {
    decision(c, eng::F_0609B3CE);
}
SH2_ENTRY void tvs_0609B7C0(sh2_ctx *c) {
    decision(c, eng::F_0609B3E6);
}
SH2_ENTRY void tvs_0609B7D8(sh2_ctx *c) {
    decision(c, eng::F_0609B3F8);
}
SH2_ENTRY void tvs_0609B7F0(sh2_ctx *c) {
    decision(c, eng::F_0609B412);
}
SH2_ENTRY void tvs_0609B7F8(sh2_ctx *c) {
    decision(c, eng::F_0609B41C);
}
SH2_ENTRY void tvs_0609B7FA(sh2_ctx *c) {
    decision(c, eng::F_0609B41C);
}
SH2_ENTRY void tvs_0609B7FE(sh2_ctx *c) {
    decision(c, eng::F_0609B424);
}
SH2_ENTRY void tvs_0609B800(sh2_ctx *c) {
    decision(c, eng::F_0609B424);
}
SH2_ENTRY void tvs_0609B80C(sh2_ctx *c) {
    decision(c, eng::F_0609B430);
}
SH2_ENTRY void tvs_0609B818(sh2_ctx *c) {
    decision(c, eng::F_0609B438);
}
// Maps to 0609B448, 0x10 bytes past the highest point used here, 0609B438. Later addresses of the
// decision would need their own check against the body's points, not just this constant again.
SH2_ENTRY void tvs_0609B820(sh2_ctx *c) {
    decision(c, eng::F_0609B438);
}
