// Fighter kind D9038's motion mode 28 (action 160), the projectile fan: VS.BIN's shot fan routine 0x3D8
// lower, held in bodies.inc. The listed entries that lie between the held body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14..R8, PR, MACL and 16 bytes of locals; R13 the fighter, R14 the effect request, R11 = 0, R8 = 528,
// R9 = 16, R10 = 256, R12 the spark spawner, the angle or the new projectile). 0609CDCA and 0609CDD0
// are the epilogue's last pops: R10 to R14, and R13 and R14, then the return.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_0609C24C(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void fan(sh2_ctx *c, uint32_t at) {
    eng_0609C24C(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609C630(sh2_ctx *c) {
    fan(c, eng::F_0609C252);
}
SH2_ENTRY void tvs_0609C642(sh2_ctx *c) {
    fan(c, eng::F_0609C268);
}
SH2_ENTRY void tvs_0609C666(sh2_ctx *c) {
    fan(c, eng::F_0609C288);
}
SH2_ENTRY void tvs_0609C66A(sh2_ctx *c) {
    fan(c, eng::F_0609C290);
}
SH2_ENTRY void tvs_0609C686(sh2_ctx *c) {
    fan(c, eng::F_0609C2AC);
}
SH2_ENTRY void tvs_0609C69E(sh2_ctx *c) {
    fan(c, eng::F_0609C2C4);
}
SH2_ENTRY void tvs_0609C6A0(sh2_ctx *c) {
    fan(c, eng::F_0609C2C4);
}
SH2_ENTRY void tvs_0609C6A8(sh2_ctx *c) {
    fan(c, eng::F_0609C2C4);
}
SH2_ENTRY void tvs_0609C6AC(sh2_ctx *c) {
    fan(c, eng::F_0609C2C4);
}
SH2_ENTRY void tvs_0609C6B6(sh2_ctx *c) {
    fan(c, eng::F_0609C2DC);
}
SH2_ENTRY void tvs_0609C6C4(sh2_ctx *c) {
    fan(c, eng::F_0609C2DC);
}
SH2_ENTRY void tvs_0609C6D0(sh2_ctx *c) {
    fan(c, eng::F_0609C2F6);
}
SH2_ENTRY void tvs_0609C6D2(sh2_ctx *c) {
    fan(c, eng::F_0609C2F6);
}
SH2_ENTRY void tvs_0609C6EE(sh2_ctx *c) {
    fan(c, eng::F_0609C314);
}
SH2_ENTRY void tvs_0609C6F0(sh2_ctx *c) {
    fan(c, eng::F_0609C314);
}
SH2_ENTRY void tvs_0609C6F2(sh2_ctx *c) {
    fan(c, eng::F_0609C314);
}
SH2_ENTRY void tvs_0609C6F6(sh2_ctx *c) {
    fan(c, eng::F_0609C314);
}
SH2_ENTRY void tvs_0609C6FC(sh2_ctx *c) {
    fan(c, eng::F_0609C322);
}
SH2_ENTRY void tvs_0609C700(sh2_ctx *c) {
    fan(c, eng::F_0609C322);
}
SH2_ENTRY void tvs_0609C702(sh2_ctx *c) {
    fan(c, eng::F_0609C322);
}
SH2_ENTRY void tvs_0609C70C(sh2_ctx *c) {
    fan(c, eng::F_0609C32C);
}
SH2_ENTRY void tvs_0609C73C(sh2_ctx *c) {
    fan(c, eng::F_0609C35C);
}
SH2_ENTRY void tvs_0609C740(sh2_ctx *c) {
    fan(c, eng::F_0609C35C);
}
SH2_ENTRY void tvs_0609C750(sh2_ctx *c) {
    fan(c, eng::F_0609C370);
}
SH2_ENTRY void tvs_0609C770(sh2_ctx *c) {
    fan(c, eng::F_0609C390);
}
SH2_ENTRY void tvs_0609C7A4(sh2_ctx *c) {
    fan(c, eng::F_0609C3CA);
}
SH2_ENTRY void tvs_0609C7B2(sh2_ctx *c) {
    fan(c, eng::F_0609C3D8);
}
SH2_ENTRY void tvs_0609C7B6(sh2_ctx *c) {
    fan(c, eng::F_0609C3DC);
}
SH2_ENTRY void tvs_0609C83A(sh2_ctx *c) {
    fan(c, eng::F_0609C45A);
}
SH2_ENTRY void tvs_0609C844(sh2_ctx *c) {
    fan(c, eng::F_0609C464);
}
SH2_ENTRY void tvs_0609C846(sh2_ctx *c) {
    fan(c, eng::F_0609C464);
}
SH2_ENTRY void tvs_0609C858(sh2_ctx *c) {
    fan(c, eng::F_0609C47A);
}
SH2_ENTRY void tvs_0609C866(sh2_ctx *c) {
    fan(c, eng::F_0609C48A);
}
SH2_ENTRY void tvs_0609C888(sh2_ctx *c) {
    fan(c, eng::F_0609C4A8);
}
SH2_ENTRY void tvs_0609C890(sh2_ctx *c) {
    fan(c, eng::F_0609C4B4);
}
SH2_ENTRY void tvs_0609C8C4(sh2_ctx *c) {
    fan(c, eng::F_0609C4D6);
}
SH2_ENTRY void tvs_0609C8CE(sh2_ctx *c) {
    fan(c, eng::F_0609C4F0);
}
SH2_ENTRY void tvs_0609C8D2(sh2_ctx *c) {
    fan(c, eng::F_0609C4F8);
}
SH2_ENTRY void tvs_0609C8DC(sh2_ctx *c) {
    fan(c, eng::F_0609C4FC);
}
SH2_ENTRY void tvs_0609C906(sh2_ctx *c) {
    fan(c, eng::F_0609C52C);
}
SH2_ENTRY void tvs_0609C912(sh2_ctx *c) {
    fan(c, eng::F_0609C538);
}
SH2_ENTRY void tvs_0609C920(sh2_ctx *c) {
    fan(c, eng::F_0609C542);
}
SH2_ENTRY void tvs_0609C924(sh2_ctx *c) {
    fan(c, eng::F_0609C542);
}
SH2_ENTRY void tvs_0609C934(sh2_ctx *c) {
    fan(c, eng::F_0609C558);
}
SH2_ENTRY void tvs_0609C938(sh2_ctx *c) {
    fan(c, eng::F_0609C558);
}
SH2_ENTRY void tvs_0609C944(sh2_ctx *c) {
    fan(c, eng::F_0609C566);
}
SH2_ENTRY void tvs_0609C95A(sh2_ctx *c) {
    fan(c, eng::F_0609C57E);
}
SH2_ENTRY void tvs_0609C9D4(sh2_ctx *c) {
    fan(c, eng::F_0609C59A);
}
SH2_ENTRY void tvs_0609C9D6(sh2_ctx *c) {
    fan(c, eng::F_0609C59A);
}
SH2_ENTRY void tvs_0609C9E8(sh2_ctx *c) {
    fan(c, eng::F_0609C60C);
}
SH2_ENTRY void tvs_0609C9EC(sh2_ctx *c) {
    fan(c, eng::F_0609C60C);
}
SH2_ENTRY void tvs_0609C9F4(sh2_ctx *c) {
    fan(c, eng::F_0609C618);
}
SH2_ENTRY void tvs_0609C9FE(sh2_ctx *c) {
    fan(c, eng::F_0609C624);
}
SH2_ENTRY void tvs_0609CA02(sh2_ctx *c) {
    fan(c, eng::F_0609C624);
}
SH2_ENTRY void tvs_0609CA04(sh2_ctx *c) {
    fan(c, eng::F_0609C624);
}
SH2_ENTRY void tvs_0609CA0E(sh2_ctx *c) {
    fan(c, eng::F_0609C630);
}
SH2_ENTRY void tvs_0609CA10(sh2_ctx *c) {
    fan(c, eng::F_0609C630);
}
SH2_ENTRY void tvs_0609CA12(sh2_ctx *c) {
    fan(c, eng::F_0609C630);
}
SH2_ENTRY void tvs_0609CA14(sh2_ctx *c) {
    fan(c, eng::F_0609C630);
}
SH2_ENTRY void tvs_0609CA46(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA4A(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA4C(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA50(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA54(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA56(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA5C(sh2_ctx *c) {
    fan(c, eng::F_0609C66A);
}
SH2_ENTRY void tvs_0609CA60(sh2_ctx *c) {
    fan(c, eng::F_0609C686);
}
SH2_ENTRY void tvs_0609CA64(sh2_ctx *c) {
    fan(c, eng::F_0609C686);
}
SH2_ENTRY void tvs_0609CA6C(sh2_ctx *c) {
    fan(c, eng::F_0609C686);
}
SH2_ENTRY void tvs_0609CA7A(sh2_ctx *c) {
    fan(c, eng::F_0609C6A0);
}
SH2_ENTRY void tvs_0609CAC4(sh2_ctx *c) {
    fan(c, eng::F_0609C6D2);
}
SH2_ENTRY void tvs_0609CACC(sh2_ctx *c) {
    fan(c, eng::F_0609C6F2);
}
SH2_ENTRY void tvs_0609CAD6(sh2_ctx *c) {
    fan(c, eng::F_0609C6FC);
}
SH2_ENTRY void tvs_0609CAE0(sh2_ctx *c) {
    fan(c, eng::F_0609C702);
}
SH2_ENTRY void tvs_0609CAE8(sh2_ctx *c) {
    fan(c, eng::F_0609C70C);
}
SH2_ENTRY void tvs_0609CAEE(sh2_ctx *c) {
    fan(c, eng::F_0609C70C);
}
SH2_ENTRY void tvs_0609CAF4(sh2_ctx *c) {
    fan(c, eng::F_0609C70C);
}
SH2_ENTRY void tvs_0609CB04(sh2_ctx *c) {
    fan(c, eng::F_0609C720);
}
SH2_ENTRY void tvs_0609CB10(sh2_ctx *c) {
    fan(c, eng::F_0609C734);
}
SH2_ENTRY void tvs_0609CB1E(sh2_ctx *c) {
    fan(c, eng::F_0609C740);
}
SH2_ENTRY void tvs_0609CB20(sh2_ctx *c) {
    fan(c, eng::F_0609C740);
}
SH2_ENTRY void tvs_0609CB30(sh2_ctx *c) {
    fan(c, eng::F_0609C750);
}
SH2_ENTRY void tvs_0609CB94(sh2_ctx *c) {
    fan(c, eng::F_0609C7B6);
}
SH2_ENTRY void tvs_0609CB9C(sh2_ctx *c) {
    fan(c, eng::F_0609C7B6);
}
SH2_ENTRY void tvs_0609CBDC(sh2_ctx *c) {
    fan(c, eng::F_0609C7FE);
}
SH2_ENTRY void tvs_0609CBE6(sh2_ctx *c) {
    fan(c, eng::F_0609C808);
}
SH2_ENTRY void tvs_0609CBE8(sh2_ctx *c) {
    fan(c, eng::F_0609C808);
}
SH2_ENTRY void tvs_0609CC10(sh2_ctx *c) {
    fan(c, eng::F_0609C818);
}
SH2_ENTRY void tvs_0609CC18(sh2_ctx *c) {
    fan(c, eng::F_0609C83A);
}
SH2_ENTRY void tvs_0609CC20(sh2_ctx *c) {
    fan(c, eng::F_0609C846);
}
SH2_ENTRY void tvs_0609CC34(sh2_ctx *c) {
    fan(c, eng::F_0609C858);
}
SH2_ENTRY void tvs_0609CC36(sh2_ctx *c) {
    fan(c, eng::F_0609C858);
}
SH2_ENTRY void tvs_0609CC40(sh2_ctx *c) {
    fan(c, eng::F_0609C866);
}
SH2_ENTRY void tvs_0609CC50(sh2_ctx *c) {
    fan(c, eng::F_0609C866);
}
SH2_ENTRY void tvs_0609CC6C(sh2_ctx *c) {
    fan(c, eng::F_0609C890);
}
SH2_ENTRY void tvs_0609CC6E(sh2_ctx *c) {
    fan(c, eng::F_0609C890);
}
SH2_ENTRY void tvs_0609CC82(sh2_ctx *c) {
    fan(c, eng::F_0609C890);
}
SH2_ENTRY void tvs_0609CCA0(sh2_ctx *c) {
    fan(c, eng::F_0609C8C4);
}
SH2_ENTRY void tvs_0609CCB6(sh2_ctx *c) {
    fan(c, eng::F_0609C8DC);
}
SH2_ENTRY void tvs_0609CCB8(sh2_ctx *c) {
    fan(c, eng::F_0609C8DC);
}
SH2_ENTRY void tvs_0609CCC0(sh2_ctx *c) {
    fan(c, eng::F_0609C8DC);
}
SH2_ENTRY void tvs_0609CD3C(sh2_ctx *c) {
    fan(c, eng::F_0609C95A);
}
SH2_ENTRY void tvs_0609CD4C(sh2_ctx *c) {
    fan(c, eng::F_0609C96E);
}
SH2_ENTRY void tvs_0609CD50(sh2_ctx *c) {
    fan(c, eng::F_0609C96E);
}
SH2_ENTRY void tvs_0609CD60(sh2_ctx *c) {
    fan(c, eng::F_0609C986);
}
SH2_ENTRY void tvs_0609CD62(sh2_ctx *c) {
    fan(c, eng::F_0609C986);
}
SH2_ENTRY void tvs_0609CD64(sh2_ctx *c) {
    fan(c, eng::F_0609C986);
}
SH2_ENTRY void tvs_0609CD68(sh2_ctx *c) {
    fan(c, eng::F_0609C986);
}
SH2_ENTRY void tvs_0609CD6C(sh2_ctx *c) {
    fan(c, eng::F_0609C986);
}
SH2_ENTRY void tvs_0609CD70(sh2_ctx *c) {
    fan(c, eng::F_0609C986);
}
SH2_ENTRY void tvs_0609CD88(sh2_ctx *c) {
    fan(c, eng::F_0609C9AC);
}
SH2_ENTRY void tvs_0609CD94(sh2_ctx *c) {
    fan(c, eng::F_0609C9B4);
}
SH2_ENTRY void tvs_0609CD9C(sh2_ctx *c) {
    fan(c, eng::F_0609C9BE);
}
SH2_ENTRY void tvs_0609CDA4(sh2_ctx *c) {
    fan(c, eng::F_0609C9BE);
}
SH2_ENTRY void tvs_0609CDA8(sh2_ctx *c) {
    fan(c, eng::F_0609C9BE);
}
SH2_ENTRY void tvs_0609CDB6(sh2_ctx *c) {
    fan(c, eng::F_0609C9D6);
}
SH2_ENTRY void tvs_0609CDBE(sh2_ctx *c) {
    fan(c, eng::F_0609C9E4);
}
// 0609CDCA: PR, R8 and R9 popped: R10 to R14 popped, return.
SH2_ENTRY void tvs_0609CDCA(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609CDCA);
    RTS(c);
}
// 0609CDD0: R13 and R14 popped, return.
SH2_ENTRY void tvs_0609CDD0(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609CDD0);
    RTS(c);
}
