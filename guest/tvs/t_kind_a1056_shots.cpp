// The fighter kind of runner 060A1056: motion modes 30 (the shot burst on animation frame 6), 31 (the
// ground shot on frame 3's first tick) and 32 (the swoop). TVS.BIN's routines are VS.BIN's 0x3D8 lower,
// held in bodies.inc. The listed entries that lie between the held bodies' points resume the routine
// at the start of the step that holds them, with the registers and the frame that step expects (modes
// 30 and 31: R14, R13, PR and MACL pushed, mode 30's two local words below them, R13 the fighter and
// R14 the new object; mode 32 keeps R4 = the fighter and saves nothing).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Routes entry addresses that fall inside three motion routines to points where those routines can
// be resumed. An entry hands the context and a fixed point to burst, ground_shot or swoop, which
// adds TVS.BIN's map and calls the held body. Entry names are TVS.BIN addresses while the points
// are VS.BIN's, so 0x3D8 comes off a name before the two are compared. The point lies before the
// result, so the part of the step ahead of the entry runs again. Nothing here sets up registers or
// stack.
void eng_060A0018(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0234(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0394(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

// The saves and both local words must already be on the stack: a point past the head does not push
// them again.
void burst(sh2_ctx *c, uint32_t at) {
    eng_060A0018(c, &tvs_reloc, at);
}
// This frame has no local words, so an entry sent here in place of burst, or the reverse, would
// restore its registers from the wrong stack depth.
void ground_shot(sh2_ctx *c, uint32_t at) {
    eng_060A0234(c, &tvs_reloc, at);
}
// With no frame, R4 is the only hold on the fighter and PR must still be the caller's return
// address.
void swoop(sh2_ctx *c, uint32_t at) {
    eng_060A0394(c, &tvs_reloc, at);
}

}  // namespace

// 060A040A less 0x3D8 is 060A0032, between the points 060A0028 and 060A0056, so the step at
// 060A0028 is run from its start.
SH2_ENTRY void tvs_060A040A(sh2_ctx *c) {
    burst(c, eng::F_060A0028);
}
SH2_ENTRY void tvs_060A0412(sh2_ctx *c) {
    burst(c, eng::F_060A0028);
}
SH2_ENTRY void tvs_060A0418(sh2_ctx *c) {
    burst(c, eng::F_060A0028);
}
// 060A0048 lies 0x20 bytes into its step, the longest stretch run again in these rows.
SH2_ENTRY void tvs_060A0420(sh2_ctx *c) {
    burst(c, eng::F_060A0028);
}
SH2_ENTRY void tvs_060A0432(sh2_ctx *c) {
    burst(c, eng::F_060A0056);
}
SH2_ENTRY void tvs_060A0442(sh2_ctx *c) {
    burst(c, eng::F_060A0056);
}
// 060A006E is just past the point 060A006C; the row before, at 060A006A, is just short of it and
// goes back to 060A0056.
SH2_ENTRY void tvs_060A0446(sh2_ctx *c) {
    burst(c, eng::F_060A006C);
}
SH2_ENTRY void tvs_060A044E(sh2_ctx *c) {
    burst(c, eng::F_060A006C);
}
SH2_ENTRY void tvs_060A0450(sh2_ctx *c) {
    burst(c, eng::F_060A006C);
}
SH2_ENTRY void tvs_060A0454(sh2_ctx *c) {
    burst(c, eng::F_060A006C);
}
SH2_ENTRY void tvs_060A0472(sh2_ctx *c) {
    burst(c, eng::F_060A0090);
}
SH2_ENTRY void tvs_060A047E(sh2_ctx *c) {
    burst(c, eng::F_060A00A4);
}
SH2_ENTRY void tvs_060A0480(sh2_ctx *c) {
    burst(c, eng::F_060A00A4);
}
SH2_ENTRY void tvs_060A048C(sh2_ctx *c) {
    burst(c, eng::F_060A00A4);
}
SH2_ENTRY void tvs_060A048E(sh2_ctx *c) {
    burst(c, eng::F_060A00A4);
}
SH2_ENTRY void tvs_060A0498(sh2_ctx *c) {
    burst(c, eng::F_060A00A4);
}
SH2_ENTRY void tvs_060A04B8(sh2_ctx *c) {
    burst(c, eng::F_060A00DC);
}
SH2_ENTRY void tvs_060A04C0(sh2_ctx *c) {
    burst(c, eng::F_060A00E4);
}
SH2_ENTRY void tvs_060A04C8(sh2_ctx *c) {
    burst(c, eng::F_060A00E4);
}
SH2_ENTRY void tvs_060A04D6(sh2_ctx *c) {
    burst(c, eng::F_060A00FC);
}
SH2_ENTRY void tvs_060A04F6(sh2_ctx *c) {
    burst(c, eng::F_060A0110);
}
SH2_ENTRY void tvs_060A04F8(sh2_ctx *c) {
    burst(c, eng::F_060A0110);
}
SH2_ENTRY void tvs_060A0506(sh2_ctx *c) {
    burst(c, eng::F_060A012C);
}
SH2_ENTRY void tvs_060A050A(sh2_ctx *c) {
    burst(c, eng::F_060A012C);
}
SH2_ENTRY void tvs_060A0512(sh2_ctx *c) {
    burst(c, eng::F_060A0138);
}
SH2_ENTRY void tvs_060A0574(sh2_ctx *c) {
    burst(c, eng::F_060A019A);
}
SH2_ENTRY void tvs_060A057C(sh2_ctx *c) {
    burst(c, eng::F_060A01A0);
}
// 060A01BA is one instruction short of 060A01BC, so it still belongs to the step at 060A01A0.
SH2_ENTRY void tvs_060A0592(sh2_ctx *c) {
    burst(c, eng::F_060A01A0);
}
SH2_ENTRY void tvs_060A0596(sh2_ctx *c) {
    burst(c, eng::F_060A01BC);
}
SH2_ENTRY void tvs_060A05A0(sh2_ctx *c) {
    burst(c, eng::F_060A01BC);
}
SH2_ENTRY void tvs_060A05BC(sh2_ctx *c) {
    burst(c, eng::F_060A01DE);
}
SH2_ENTRY void tvs_060A05C8(sh2_ctx *c) {
    burst(c, eng::F_060A01EA);
}
SH2_ENTRY void tvs_060A05E8(sh2_ctx *c) {
    burst(c, eng::F_060A0208);
}
SH2_ENTRY void tvs_060A05F4(sh2_ctx *c) {
    burst(c, eng::F_060A0208);
}
SH2_ENTRY void tvs_060A05FC(sh2_ctx *c) {
    burst(c, eng::F_060A0222);
}
// 060A0248 resumes at 060A0244, not at the head 060A0234, which would push the saves a second
// time.
SH2_ENTRY void tvs_060A0620(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0244);
}
SH2_ENTRY void tvs_060A0622(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0244);
}
SH2_ENTRY void tvs_060A064C(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0270);
}
SH2_ENTRY void tvs_060A064E(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0270);
}
SH2_ENTRY void tvs_060A0650(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0270);
}
SH2_ENTRY void tvs_060A0662(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0280);
}
SH2_ENTRY void tvs_060A067E(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02A4);
}
SH2_ENTRY void tvs_060A0680(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02A4);
}
SH2_ENTRY void tvs_060A068C(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02A4);
}
// 060A02C4 is one instruction short of the next point, 060A02C6, hence 060A02BC.
SH2_ENTRY void tvs_060A069C(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02BC);
}
SH2_ENTRY void tvs_060A06A4(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02C6);
}
SH2_ENTRY void tvs_060A06B8(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02DE);
}
SH2_ENTRY void tvs_060A06C4(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02E4);
}
SH2_ENTRY void tvs_060A06CC(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02F2);
}
SH2_ENTRY void tvs_060A06D6(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02F2);
}
SH2_ENTRY void tvs_060A06DE(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02F2);
}
SH2_ENTRY void tvs_060A06E0(sh2_ctx *c) {
    ground_shot(c, eng::F_060A02F2);
}
SH2_ENTRY void tvs_060A06E8(sh2_ctx *c) {
    ground_shot(c, eng::F_060A030E);
}
SH2_ENTRY void tvs_060A06EE(sh2_ctx *c) {
    ground_shot(c, eng::F_060A030E);
}
SH2_ENTRY void tvs_060A06FC(sh2_ctx *c) {
    ground_shot(c, eng::F_060A031E);
}
SH2_ENTRY void tvs_060A06FE(sh2_ctx *c) {
    ground_shot(c, eng::F_060A031E);
}
SH2_ENTRY void tvs_060A070C(sh2_ctx *c) {
    ground_shot(c, eng::F_060A032C);
}
SH2_ENTRY void tvs_060A0710(sh2_ctx *c) {
    ground_shot(c, eng::F_060A032C);
}
SH2_ENTRY void tvs_060A0724(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0346);
}
SH2_ENTRY void tvs_060A0732(sh2_ctx *c) {
    ground_shot(c, eng::F_060A0350);
}
SH2_ENTRY void tvs_060A073A(sh2_ctx *c) {
    ground_shot(c, eng::F_060A035C);
}
SH2_ENTRY void tvs_060A073C(sh2_ctx *c) {
    ground_shot(c, eng::F_060A035C);
}
SH2_ENTRY void tvs_060A074A(sh2_ctx *c) {
    ground_shot(c, eng::F_060A036C);
}
SH2_ENTRY void tvs_060A075E(sh2_ctx *c) {
    ground_shot(c, eng::F_060A037C);
}
SH2_ENTRY void tvs_060A0760(sh2_ctx *c) {
    ground_shot(c, eng::F_060A037C);
}
SH2_ENTRY void tvs_060A0764(sh2_ctx *c) {
    ground_shot(c, eng::F_060A037C);
}
// 060A038E is the last entry below 060A0394, where the swoop's body begins.
SH2_ENTRY void tvs_060A0766(sh2_ctx *c) {
    ground_shot(c, eng::F_060A037C);
}
// The point is the routine's own head. Starting over is possible without giving a frame back,
// since this mode pushes nothing.
SH2_ENTRY void tvs_060A0770(sh2_ctx *c) {
    swoop(c, eng::F_060A0394);
}
SH2_ENTRY void tvs_060A0774(sh2_ctx *c) {
    swoop(c, eng::F_060A0394);
}
SH2_ENTRY void tvs_060A0780(sh2_ctx *c) {
    swoop(c, eng::F_060A0394);
}
SH2_ENTRY void tvs_060A0788(sh2_ctx *c) {
    swoop(c, eng::F_060A03AE);
}
SH2_ENTRY void tvs_060A07CE(sh2_ctx *c) {
    swoop(c, eng::F_060A03F4);
}
SH2_ENTRY void tvs_060A07E6(sh2_ctx *c) {
    swoop(c, eng::F_060A040A);
}
SH2_ENTRY void tvs_060A07E8(sh2_ctx *c) {
    swoop(c, eng::F_060A040A);
}
SH2_ENTRY void tvs_060A07FE(sh2_ctx *c) {
    swoop(c, eng::F_060A0420);
}
SH2_ENTRY void tvs_060A0800(sh2_ctx *c) {
    swoop(c, eng::F_060A0420);
}
SH2_ENTRY void tvs_060A0804(sh2_ctx *c) {
    swoop(c, eng::F_060A0420);
}
