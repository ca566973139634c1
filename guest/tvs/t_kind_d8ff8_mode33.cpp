// Fighter kind D8FF8's motion mode 33 (action 223), the charge and the ring of sixteen: VS.BIN's routine
// 0x3D8 lower, held in bodies.inc. The listed entries that lie between the body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14-R8, PR, MACL and the four local words pushed; R14 the fighter, R11 the object or the request,
// R8-R10, R12 and R13 as the step holds them).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_06099AF0(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode33(sh2_ctx *c, uint32_t at) {
    eng_06099AF0(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_06099ED8(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099EDC(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099EE0(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099EE4(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099EF6(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099EFC(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099F06(sh2_ctx *c) {
    mode33(c, eng::F_06099AFC);
}
SH2_ENTRY void tvs_06099F1A(sh2_ctx *c) {
    mode33(c, eng::F_06099B36);
}
SH2_ENTRY void tvs_06099F1E(sh2_ctx *c) {
    mode33(c, eng::F_06099B36);
}
// 06099F28: the last pop of the exit to the spent state entered on its own: R14 popped, then on at the
// next address with the registers as they are.
SH2_ENTRY void tvs_06099F28(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, 0x06099F2Au);
}
SH2_ENTRY void tvs_06099F2A(sh2_ctx *c) {
    mode33(c, eng::F_06099B36);
}
SH2_ENTRY void tvs_06099F36(sh2_ctx *c) {
    mode33(c, eng::F_06099B36);
}
SH2_ENTRY void tvs_06099F3A(sh2_ctx *c) {
    mode33(c, eng::F_06099B36);
}
SH2_ENTRY void tvs_06099F40(sh2_ctx *c) {
    mode33(c, eng::F_06099B36);
}
SH2_ENTRY void tvs_06099F8C(sh2_ctx *c) {
    mode33(c, eng::F_06099BAA);
}
SH2_ENTRY void tvs_06099F9A(sh2_ctx *c) {
    mode33(c, eng::F_06099BAA);
}
SH2_ENTRY void tvs_06099FA2(sh2_ctx *c) {
    mode33(c, eng::F_06099BAA);
}
SH2_ENTRY void tvs_06099FAC(sh2_ctx *c) {
    mode33(c, eng::F_06099BD0);
}
SH2_ENTRY void tvs_06099FB0(sh2_ctx *c) {
    mode33(c, eng::F_06099BD0);
}
SH2_ENTRY void tvs_06099FB4(sh2_ctx *c) {
    mode33(c, eng::F_06099BD0);
}
SH2_ENTRY void tvs_06099FBA(sh2_ctx *c) {
    mode33(c, eng::F_06099BD0);
}
SH2_ENTRY void tvs_06099FBE(sh2_ctx *c) {
    mode33(c, eng::F_06099BD0);
}
SH2_ENTRY void tvs_06099FC8(sh2_ctx *c) {
    mode33(c, eng::F_06099BEC);
}
SH2_ENTRY void tvs_06099FD0(sh2_ctx *c) {
    mode33(c, eng::F_06099BEC);
}
SH2_ENTRY void tvs_06099FD6(sh2_ctx *c) {
    mode33(c, eng::F_06099BFC);
}
SH2_ENTRY void tvs_06099FE4(sh2_ctx *c) {
    mode33(c, eng::F_06099BFC);
}
SH2_ENTRY void tvs_06099FF0(sh2_ctx *c) {
    mode33(c, eng::F_06099BFC);
}
SH2_ENTRY void tvs_0609A014(sh2_ctx *c) {
    mode33(c, eng::F_06099C36);
}
SH2_ENTRY void tvs_0609A01C(sh2_ctx *c) {
    mode33(c, eng::F_06099C40);
}
SH2_ENTRY void tvs_0609A034(sh2_ctx *c) {
    mode33(c, eng::F_06099C40);
}
SH2_ENTRY void tvs_0609A038(sh2_ctx *c) {
    mode33(c, eng::F_06099C40);
}
SH2_ENTRY void tvs_0609A044(sh2_ctx *c) {
    mode33(c, eng::F_06099C68);
}
SH2_ENTRY void tvs_0609A05A(sh2_ctx *c) {
    mode33(c, eng::F_06099C80);
}
SH2_ENTRY void tvs_0609A064(sh2_ctx *c) {
    mode33(c, eng::F_06099C80);
}
SH2_ENTRY void tvs_0609A076(sh2_ctx *c) {
    mode33(c, eng::F_06099C9A);
}
SH2_ENTRY void tvs_0609A098(sh2_ctx *c) {
    mode33(c, eng::F_06099CBC);
}
SH2_ENTRY void tvs_0609A0A2(sh2_ctx *c) {
    mode33(c, eng::F_06099CC8);
}
SH2_ENTRY void tvs_0609A0A6(sh2_ctx *c) {
    mode33(c, eng::F_06099CCC);
}
SH2_ENTRY void tvs_0609A0AE(sh2_ctx *c) {
    mode33(c, eng::F_06099CD0);
}
SH2_ENTRY void tvs_0609A0B4(sh2_ctx *c) {
    mode33(c, eng::F_06099CD0);
}
SH2_ENTRY void tvs_0609A0B8(sh2_ctx *c) {
    mode33(c, eng::F_06099CD0);
}
SH2_ENTRY void tvs_0609A0BC(sh2_ctx *c) {
    mode33(c, eng::F_06099CD0);
}
SH2_ENTRY void tvs_0609A0C2(sh2_ctx *c) {
    mode33(c, eng::F_06099CD0);
}
SH2_ENTRY void tvs_0609A0C6(sh2_ctx *c) {
    mode33(c, eng::F_06099CD0);
}
SH2_ENTRY void tvs_0609A120(sh2_ctx *c) {
    mode33(c, eng::F_06099D44);
}
SH2_ENTRY void tvs_0609A126(sh2_ctx *c) {
    mode33(c, eng::F_06099D4C);
}
SH2_ENTRY void tvs_0609A12C(sh2_ctx *c) {
    mode33(c, eng::F_06099D4C);
}
SH2_ENTRY void tvs_0609A13E(sh2_ctx *c) {
    mode33(c, eng::F_06099D58);
}
SH2_ENTRY void tvs_0609A166(sh2_ctx *c) {
    mode33(c, eng::F_06099D88);
}
SH2_ENTRY void tvs_0609A16A(sh2_ctx *c) {
    mode33(c, eng::F_06099D88);
}
SH2_ENTRY void tvs_0609A184(sh2_ctx *c) {
    mode33(c, eng::F_06099DA8);
}
SH2_ENTRY void tvs_0609A186(sh2_ctx *c) {
    mode33(c, eng::F_06099DA8);
}
SH2_ENTRY void tvs_0609A18E(sh2_ctx *c) {
    mode33(c, eng::F_06099DA8);
}
SH2_ENTRY void tvs_0609A1BC(sh2_ctx *c) {
    mode33(c, eng::F_06099DE0);
}
SH2_ENTRY void tvs_0609A1C0(sh2_ctx *c) {
    mode33(c, eng::F_06099DE6);
}
SH2_ENTRY void tvs_0609A1CA(sh2_ctx *c) {
    mode33(c, eng::F_06099DF0);
}
SH2_ENTRY void tvs_0609A1E4(sh2_ctx *c) {
    mode33(c, eng::F_06099E08);
}
SH2_ENTRY void tvs_0609A1EE(sh2_ctx *c) {
    mode33(c, eng::F_06099E14);
}
SH2_ENTRY void tvs_0609A1F8(sh2_ctx *c) {
    mode33(c, eng::F_06099E18);
}
SH2_ENTRY void tvs_0609A1FA(sh2_ctx *c) {
    mode33(c, eng::F_06099E18);
}
SH2_ENTRY void tvs_0609A210(sh2_ctx *c) {
    mode33(c, eng::F_06099E2A);
}
SH2_ENTRY void tvs_0609A21A(sh2_ctx *c) {
    mode33(c, eng::F_06099E2A);
}
SH2_ENTRY void tvs_0609A222(sh2_ctx *c) {
    mode33(c, eng::F_06099E2A);
}
SH2_ENTRY void tvs_0609A226(sh2_ctx *c) {
    mode33(c, eng::F_06099E2A);
}
SH2_ENTRY void tvs_0609A230(sh2_ctx *c) {
    mode33(c, eng::F_06099E56);
}
SH2_ENTRY void tvs_0609A29E(sh2_ctx *c) {
    mode33(c, eng::F_06099EC0);
}
SH2_ENTRY void tvs_0609A2AC(sh2_ctx *c) {
    mode33(c, eng::F_06099EC0);
}
SH2_ENTRY void tvs_0609A2BA(sh2_ctx *c) {
    mode33(c, eng::F_06099EE0);
}
SH2_ENTRY void tvs_0609A2C2(sh2_ctx *c) {
    mode33(c, eng::F_06099EE4);
}
SH2_ENTRY void tvs_0609A2CC(sh2_ctx *c) {
    mode33(c, eng::F_06099EE4);
}
SH2_ENTRY void tvs_0609A2D0(sh2_ctx *c) {
    mode33(c, eng::F_06099EF6);
}
SH2_ENTRY void tvs_0609A2D8(sh2_ctx *c) {
    mode33(c, eng::F_06099EFC);
}
SH2_ENTRY void tvs_0609A2EA(sh2_ctx *c) {
    mode33(c, eng::F_06099F0E);
}
SH2_ENTRY void tvs_0609A2F8(sh2_ctx *c) {
    mode33(c, eng::F_06099F1E);
}
SH2_ENTRY void tvs_0609A304(sh2_ctx *c) {
    mode33(c, eng::F_06099F2A);
}
SH2_ENTRY void tvs_0609A308(sh2_ctx *c) {
    mode33(c, eng::F_06099F2A);
}
SH2_ENTRY void tvs_0609A310(sh2_ctx *c) {
    mode33(c, eng::F_06099F36);
}
SH2_ENTRY void tvs_0609A31A(sh2_ctx *c) {
    mode33(c, eng::F_06099F40);
}
SH2_ENTRY void tvs_0609A322(sh2_ctx *c) {
    mode33(c, eng::F_06099F40);
}
SH2_ENTRY void tvs_0609A32C(sh2_ctx *c) {
    mode33(c, eng::F_06099F40);
}
SH2_ENTRY void tvs_0609A348(sh2_ctx *c) {
    mode33(c, eng::F_06099F68);
}
SH2_ENTRY void tvs_0609A368(sh2_ctx *c) {
    mode33(c, eng::F_06099F8C);
}
SH2_ENTRY void tvs_0609A370(sh2_ctx *c) {
    mode33(c, eng::F_06099F8C);
}
SH2_ENTRY void tvs_0609A378(sh2_ctx *c) {
    mode33(c, eng::F_06099F9A);
}
SH2_ENTRY void tvs_0609A394(sh2_ctx *c) {
    mode33(c, eng::F_06099FBA);
}
SH2_ENTRY void tvs_0609A3B8(sh2_ctx *c) {
    mode33(c, eng::F_06099FD6);
}
SH2_ENTRY void tvs_0609A3C2(sh2_ctx *c) {
    mode33(c, eng::F_06099FE4);
}
SH2_ENTRY void tvs_0609A3CA(sh2_ctx *c) {
    mode33(c, eng::F_06099FF0);
}
SH2_ENTRY void tvs_0609A3CC(sh2_ctx *c) {
    mode33(c, eng::F_06099FF0);
}
SH2_ENTRY void tvs_0609A3CE(sh2_ctx *c) {
    mode33(c, eng::F_06099FF0);
}
SH2_ENTRY void tvs_0609A3D0(sh2_ctx *c) {
    mode33(c, eng::F_06099FF0);
}
SH2_ENTRY void tvs_0609A3D2(sh2_ctx *c) {
    mode33(c, eng::F_06099FF0);
}
SH2_ENTRY void tvs_0609A3E0(sh2_ctx *c) {
    mode33(c, eng::F_06099FF0);
}
SH2_ENTRY void tvs_0609A3E8(sh2_ctx *c) {
    mode33(c, eng::F_0609A00E);
}
SH2_ENTRY void tvs_0609A3FC(sh2_ctx *c) {
    mode33(c, eng::F_0609A01C);
}
SH2_ENTRY void tvs_0609A3FE(sh2_ctx *c) {
    mode33(c, eng::F_0609A01C);
}
SH2_ENTRY void tvs_0609A450(sh2_ctx *c) {
    mode33(c, eng::F_0609A076);
}
SH2_ENTRY void tvs_0609A45A(sh2_ctx *c) {
    mode33(c, eng::F_0609A076);
}
SH2_ENTRY void tvs_0609A460(sh2_ctx *c) {
    mode33(c, eng::F_0609A076);
}
SH2_ENTRY void tvs_0609A480(sh2_ctx *c) {
    mode33(c, eng::F_0609A0A6);
}
SH2_ENTRY void tvs_0609A4A0(sh2_ctx *c) {
    mode33(c, eng::F_0609A0C6);
}
SH2_ENTRY void tvs_0609A4A2(sh2_ctx *c) {
    mode33(c, eng::F_0609A0C6);
}
SH2_ENTRY void tvs_0609A4A4(sh2_ctx *c) {
    mode33(c, eng::F_0609A0C6);
}
SH2_ENTRY void tvs_0609A4B8(sh2_ctx *c) {
    mode33(c, eng::F_0609A0D8);
}
SH2_ENTRY void tvs_0609A4BC(sh2_ctx *c) {
    mode33(c, eng::F_0609A0D8);
}
SH2_ENTRY void tvs_0609A4D4(sh2_ctx *c) {
    mode33(c, eng::F_0609A0F2);
}
SH2_ENTRY void tvs_0609A4E8(sh2_ctx *c) {
    mode33(c, eng::F_0609A10A);
}
SH2_ENTRY void tvs_0609A502(sh2_ctx *c) {
    mode33(c, eng::F_0609A126);
}
SH2_ENTRY void tvs_0609A506(sh2_ctx *c) {
    mode33(c, eng::F_0609A12C);
}
SH2_ENTRY void tvs_0609A514(sh2_ctx *c) {
    mode33(c, eng::F_0609A12C);
}
SH2_ENTRY void tvs_0609A524(sh2_ctx *c) {
    mode33(c, eng::F_0609A13E);
}
SH2_ENTRY void tvs_0609A53C(sh2_ctx *c) {
    mode33(c, eng::F_0609A160);
}
SH2_ENTRY void tvs_0609A548(sh2_ctx *c) {
    mode33(c, eng::F_0609A16A);
}
SH2_ENTRY void tvs_0609A550(sh2_ctx *c) {
    mode33(c, eng::F_0609A16A);
}
SH2_ENTRY void tvs_0609A556(sh2_ctx *c) {
    mode33(c, eng::F_0609A16A);
}
SH2_ENTRY void tvs_0609A560(sh2_ctx *c) {
    mode33(c, eng::F_0609A186);
}
SH2_ENTRY void tvs_0609A562(sh2_ctx *c) {
    mode33(c, eng::F_0609A186);
}
SH2_ENTRY void tvs_0609A572(sh2_ctx *c) {
    mode33(c, eng::F_0609A196);
}
SH2_ENTRY void tvs_0609A576(sh2_ctx *c) {
    mode33(c, eng::F_0609A196);
}
SH2_ENTRY void tvs_0609A57C(sh2_ctx *c) {
    mode33(c, eng::F_0609A196);
}
SH2_ENTRY void tvs_0609A582(sh2_ctx *c) {
    mode33(c, eng::F_0609A196);
}
SH2_ENTRY void tvs_0609A5B2(sh2_ctx *c) {
    mode33(c, eng::F_0609A1CA);
}
SH2_ENTRY void tvs_0609A5B4(sh2_ctx *c) {
    mode33(c, eng::F_0609A1CA);
}
SH2_ENTRY void tvs_0609A606(sh2_ctx *c) {
    mode33(c, eng::F_0609A1CA);
}
SH2_ENTRY void tvs_0609A612(sh2_ctx *c) {
    mode33(c, eng::F_0609A230);
}
SH2_ENTRY void tvs_0609A61E(sh2_ctx *c) {
    mode33(c, eng::F_0609A230);
}
SH2_ENTRY void tvs_0609A622(sh2_ctx *c) {
    mode33(c, eng::F_0609A230);
}
SH2_ENTRY void tvs_0609A63C(sh2_ctx *c) {
    mode33(c, eng::F_0609A254);
}
SH2_ENTRY void tvs_0609A64C(sh2_ctx *c) {
    mode33(c, eng::F_0609A26C);
}
SH2_ENTRY void tvs_0609A654(sh2_ctx *c) {
    mode33(c, eng::F_0609A26C);
}
SH2_ENTRY void tvs_0609A65A(sh2_ctx *c) {
    mode33(c, eng::F_0609A280);
}
SH2_ENTRY void tvs_0609A66C(sh2_ctx *c) {
    mode33(c, eng::F_0609A28A);
}
SH2_ENTRY void tvs_0609A68E(sh2_ctx *c) {
    mode33(c, eng::F_0609A2B0);
}
SH2_ENTRY void tvs_0609A69C(sh2_ctx *c) {
    mode33(c, eng::F_0609A2C2);
}
SH2_ENTRY void tvs_0609A6B4(sh2_ctx *c) {
    mode33(c, eng::F_0609A2D8);
}
SH2_ENTRY void tvs_0609A6C6(sh2_ctx *c) {
    mode33(c, eng::F_0609A2EA);
}
SH2_ENTRY void tvs_0609A6D4(sh2_ctx *c) {
    mode33(c, eng::F_0609A2F8);
}
SH2_ENTRY void tvs_0609A6D6(sh2_ctx *c) {
    mode33(c, eng::F_0609A2F8);
}
SH2_ENTRY void tvs_0609A6D8(sh2_ctx *c) {
    mode33(c, eng::F_0609A2F8);
}
SH2_ENTRY void tvs_0609A6EA(sh2_ctx *c) {
    mode33(c, eng::F_0609A310);
}
SH2_ENTRY void tvs_0609A6EE(sh2_ctx *c) {
    mode33(c, eng::F_0609A310);
}
SH2_ENTRY void tvs_0609A714(sh2_ctx *c) {
    mode33(c, eng::F_0609A32C);
}
SH2_ENTRY void tvs_0609A72E(sh2_ctx *c) {
    mode33(c, eng::F_0609A34A);
}
SH2_ENTRY void tvs_0609A734(sh2_ctx *c) {
    mode33(c, eng::F_0609A34A);
}
SH2_ENTRY void tvs_0609A738(sh2_ctx *c) {
    mode33(c, eng::F_0609A34A);
}
SH2_ENTRY void tvs_0609A746(sh2_ctx *c) {
    mode33(c, eng::F_0609A368);
}
SH2_ENTRY void tvs_0609A754(sh2_ctx *c) {
    mode33(c, eng::F_0609A378);
}
SH2_ENTRY void tvs_0609A756(sh2_ctx *c) {
    mode33(c, eng::F_0609A378);
}
SH2_ENTRY void tvs_0609A75C(sh2_ctx *c) {
    mode33(c, eng::F_0609A378);
}
SH2_ENTRY void tvs_0609A75E(sh2_ctx *c) {
    mode33(c, eng::F_0609A378);
}
SH2_ENTRY void tvs_0609A7BE(sh2_ctx *c) {
    mode33(c, eng::F_0609A3E0);
}
SH2_ENTRY void tvs_0609A7C4(sh2_ctx *c) {
    mode33(c, eng::F_0609A3E8);
}
SH2_ENTRY void tvs_0609A7C8(sh2_ctx *c) {
    mode33(c, eng::F_0609A3E8);
}
SH2_ENTRY void tvs_0609A7D0(sh2_ctx *c) {
    mode33(c, eng::F_0609A3E8);
}
SH2_ENTRY void tvs_0609A7DA(sh2_ctx *c) {
    mode33(c, eng::F_0609A3FE);
}
SH2_ENTRY void tvs_0609A7DC(sh2_ctx *c) {
    mode33(c, eng::F_0609A3FE);
}
SH2_ENTRY void tvs_0609A7E0(sh2_ctx *c) {
    mode33(c, eng::F_0609A3FE);
}
SH2_ENTRY void tvs_0609A7EE(sh2_ctx *c) {
    mode33(c, eng::F_0609A40C);
}
SH2_ENTRY void tvs_0609A7F6(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A7FA(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A800(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A802(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A804(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A80C(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A810(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A814(sh2_ctx *c) {
    mode33(c, eng::F_0609A41A);
}
SH2_ENTRY void tvs_0609A81C(sh2_ctx *c) {
    mode33(c, eng::F_0609A440);
}
SH2_ENTRY void tvs_0609A82C(sh2_ctx *c) {
    mode33(c, eng::F_0609A450);
}
SH2_ENTRY void tvs_0609A83A(sh2_ctx *c) {
    mode33(c, eng::F_0609A460);
}
SH2_ENTRY void tvs_0609A84A(sh2_ctx *c) {
    mode33(c, eng::F_0609A460);
}
