// Fighter kind 060A5622's motion mode 47, the charge ring and the release of six children: VS.BIN's
// kind 1424 routine 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held
// body's points resume the routine at the start of the step that holds them (the body's last point
// before them that is not a call's delay slot), with the registers and the frame that step expects (R13 the
// fighter, R14 the effect request in the charge and the child in the release, R8 = 11, R9 = 170, R10 = 64,
// R11 = 256, R12 = 0, the 20 bytes of locals below the nine saves). 060A5032 is the routine's exit past its
// locals (the shared epilogue of those nine saves); 060A5044, the return's delay slot, pops R14 and runs on
// into the next routine, 060A5046.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_060A3B30(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode47(sh2_ctx *c, uint32_t at) {
    eng_060A3B30(c, &tvs_reloc, at);
}

// The exit's delay slot entered on its own: R14 popped, on into the command routine that follows.
void next_routine(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, tvs::F_060A5046);
}

}  // namespace

// Mode 47, the charge ring and the release of six children
SH2_ENTRY void tvs_060A3FD4(sh2_ctx *c) {
    mode47(c, eng::F_060A3BE0);
}
SH2_ENTRY void tvs_060A3FD8(sh2_ctx *c) {
    mode47(c, eng::F_060A3BE0);
}
SH2_ENTRY void tvs_060A3FE4(sh2_ctx *c) {
    mode47(c, eng::F_060A3C04);
}
SH2_ENTRY void tvs_060A3FE6(sh2_ctx *c) {
    mode47(c, eng::F_060A3C04);
}
SH2_ENTRY void tvs_060A4046(sh2_ctx *c) {
    mode47(c, eng::F_060A3C60);
}
SH2_ENTRY void tvs_060A40CC(sh2_ctx *c) {
    mode47(c, eng::F_060A3CE2);
}
SH2_ENTRY void tvs_060A40F0(sh2_ctx *c) {
    mode47(c, eng::F_060A3D04);
}
SH2_ENTRY void tvs_060A4110(sh2_ctx *c) {
    mode47(c, eng::F_060A3D04);
}
SH2_ENTRY void tvs_060A4160(sh2_ctx *c) {
    mode47(c, eng::F_060A3D82);
}
SH2_ENTRY void tvs_060A418C(sh2_ctx *c) {
    mode47(c, eng::F_060A3DAA);
}
SH2_ENTRY void tvs_060A4198(sh2_ctx *c) {
    mode47(c, eng::F_060A3DBE);
}
SH2_ENTRY void tvs_060A41BA(sh2_ctx *c) {
    mode47(c, eng::F_060A3DD8);
}
SH2_ENTRY void tvs_060A41D4(sh2_ctx *c) {
    mode47(c, eng::F_060A3DD8);
}
SH2_ENTRY void tvs_060A41EA(sh2_ctx *c) {
    mode47(c, eng::F_060A3E04);
}
SH2_ENTRY void tvs_060A4214(sh2_ctx *c) {
    mode47(c, eng::F_060A3E36);
}
SH2_ENTRY void tvs_060A4218(sh2_ctx *c) {
    mode47(c, eng::F_060A3E36);
}
SH2_ENTRY void tvs_060A4230(sh2_ctx *c) {
    mode47(c, eng::F_060A3E36);
}
SH2_ENTRY void tvs_060A423C(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A4240(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A4248(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A4258(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A425E(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A4262(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A4274(sh2_ctx *c) {
    mode47(c, eng::F_060A3E60);
}
SH2_ENTRY void tvs_060A42A2(sh2_ctx *c) {
    mode47(c, eng::F_060A3EA0);
}
SH2_ENTRY void tvs_060A4308(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A432C(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A4338(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A434C(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A4356(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A4362(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A436A(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A4370(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A4374(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A4398(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A43AA(sh2_ctx *c) {
    mode47(c, eng::F_060A3EE8);
}
SH2_ENTRY void tvs_060A43C2(sh2_ctx *c) {
    mode47(c, eng::F_060A3FE6);
}
SH2_ENTRY void tvs_060A4424(sh2_ctx *c) {
    mode47(c, eng::F_060A4046);
}
SH2_ENTRY void tvs_060A4452(sh2_ctx *c) {
    mode47(c, eng::F_060A4046);
}
SH2_ENTRY void tvs_060A44EE(sh2_ctx *c) {
    mode47(c, eng::F_060A4110);
}
SH2_ENTRY void tvs_060A44F2(sh2_ctx *c) {
    mode47(c, eng::F_060A4110);
}
SH2_ENTRY void tvs_060A4550(sh2_ctx *c) {
    mode47(c, eng::F_060A4160);
}
SH2_ENTRY void tvs_060A4560(sh2_ctx *c) {
    mode47(c, eng::F_060A4160);
}
SH2_ENTRY void tvs_060A4584(sh2_ctx *c) {
    mode47(c, eng::F_060A4198);
}
SH2_ENTRY void tvs_060A458E(sh2_ctx *c) {
    mode47(c, eng::F_060A4198);
}
SH2_ENTRY void tvs_060A45B2(sh2_ctx *c) {
    mode47(c, eng::F_060A41D4);
}
SH2_ENTRY void tvs_060A45B4(sh2_ctx *c) {
    mode47(c, eng::F_060A41D4);
}
SH2_ENTRY void tvs_060A45E2(sh2_ctx *c) {
    mode47(c, eng::F_060A41EA);
}
SH2_ENTRY void tvs_060A45E6(sh2_ctx *c) {
    mode47(c, eng::F_060A41EA);
}
SH2_ENTRY void tvs_060A460C(sh2_ctx *c) {
    mode47(c, eng::F_060A4230);
}
SH2_ENTRY void tvs_060A461A(sh2_ctx *c) {
    mode47(c, eng::F_060A4240);
}
SH2_ENTRY void tvs_060A469C(sh2_ctx *c) {
    mode47(c, eng::F_060A42A2);
}
SH2_ENTRY void tvs_060A46F0(sh2_ctx *c) {
    mode47(c, eng::F_060A4310);
}
SH2_ENTRY void tvs_060A4726(sh2_ctx *c) {
    mode47(c, eng::F_060A4338);
}
SH2_ENTRY void tvs_060A4758(sh2_ctx *c) {
    mode47(c, eng::F_060A4374);
}
SH2_ENTRY void tvs_060A475C(sh2_ctx *c) {
    mode47(c, eng::F_060A4374);
}
SH2_ENTRY void tvs_060A478A(sh2_ctx *c) {
    mode47(c, eng::F_060A43AA);
}
SH2_ENTRY void tvs_060A47A6(sh2_ctx *c) {
    mode47(c, eng::F_060A43C2);
}
SH2_ENTRY void tvs_060A47AA(sh2_ctx *c) {
    mode47(c, eng::F_060A43C2);
}
SH2_ENTRY void tvs_060A47B8(sh2_ctx *c) {
    mode47(c, eng::F_060A43C2);
}
SH2_ENTRY void tvs_060A4860(sh2_ctx *c) {
    mode47(c, eng::F_060A4486);
}
SH2_ENTRY void tvs_060A48A8(sh2_ctx *c) {
    mode47(c, eng::F_060A44C4);
}
SH2_ENTRY void tvs_060A48B6(sh2_ctx *c) {
    mode47(c, eng::F_060A44C4);
}
SH2_ENTRY void tvs_060A48EA(sh2_ctx *c) {
    mode47(c, eng::F_060A44F2);
}
SH2_ENTRY void tvs_060A4918(sh2_ctx *c) {
    mode47(c, eng::F_060A44F2);
}
SH2_ENTRY void tvs_060A491C(sh2_ctx *c) {
    mode47(c, eng::F_060A44F2);
}
SH2_ENTRY void tvs_060A493E(sh2_ctx *c) {
    mode47(c, eng::F_060A4560);
}
SH2_ENTRY void tvs_060A4944(sh2_ctx *c) {
    mode47(c, eng::F_060A4560);
}
SH2_ENTRY void tvs_060A4956(sh2_ctx *c) {
    mode47(c, eng::F_060A4560);
}
SH2_ENTRY void tvs_060A4960(sh2_ctx *c) {
    mode47(c, eng::F_060A4584);
}
SH2_ENTRY void tvs_060A496C(sh2_ctx *c) {
    mode47(c, eng::F_060A458E);
}
SH2_ENTRY void tvs_060A4980(sh2_ctx *c) {
    mode47(c, eng::F_060A458E);
}
SH2_ENTRY void tvs_060A4982(sh2_ctx *c) {
    mode47(c, eng::F_060A458E);
}
SH2_ENTRY void tvs_060A49DE(sh2_ctx *c) {
    mode47(c, eng::F_060A45E6);
}
SH2_ENTRY void tvs_060A4A8E(sh2_ctx *c) {
    mode47(c, eng::F_060A461A);
}
SH2_ENTRY void tvs_060A4B48(sh2_ctx *c) {
    mode47(c, eng::F_060A4758);
}
SH2_ENTRY void tvs_060A4B8A(sh2_ctx *c) {
    mode47(c, eng::F_060A47AA);
}
SH2_ENTRY void tvs_060A4C16(sh2_ctx *c) {
    mode47(c, eng::F_060A483C);
}
SH2_ENTRY void tvs_060A4C4C(sh2_ctx *c) {
    mode47(c, eng::F_060A4860);
}
SH2_ENTRY void tvs_060A4C9C(sh2_ctx *c) {
    mode47(c, eng::F_060A48B6);
}
SH2_ENTRY void tvs_060A4CD4(sh2_ctx *c) {
    mode47(c, eng::F_060A48EA);
}
SH2_ENTRY void tvs_060A4E1C(sh2_ctx *c) {
    mode47(c, eng::F_060A4A36);
}
SH2_ENTRY void tvs_060A4ED0(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4EDE(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4EEE(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4F56(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4F5E(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4F66(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4F7E(sh2_ctx *c) {
    mode47(c, eng::F_060A4AF6);
}
SH2_ENTRY void tvs_060A4FC2(sh2_ctx *c) {
    mode47(c, eng::F_060A4BE4);
}
SH2_ENTRY void tvs_060A4FE6(sh2_ctx *c) {
    mode47(c, eng::F_060A4C08);
}
SH2_ENTRY void tvs_060A4FFE(sh2_ctx *c) {
    mode47(c, eng::F_060A4C16);
}
SH2_ENTRY void tvs_060A5000(sh2_ctx *c) {
    mode47(c, eng::F_060A4C16);
}
SH2_SAME(0x060A5032, vs_0606A50A)
SH2_ENTRY void tvs_060A5044(sh2_ctx *c) {
    next_routine(c);
}
