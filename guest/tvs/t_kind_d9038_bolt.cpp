// Fighter kind D9038's motion mode 17, the action-114 sequence: VS.BIN's kind 9B480 bolt routine 0x3D8
// lower, held in bodies.inc. TVS.BIN's table lists entries that lie between the body's points: those
// resume the routine at the start of the step that holds them, with the registers and the frame that
// step expects (R14 .. R8, PR, MACL and the local word; R14 the fighter, R12 = 1, R11 = 0, R9 the random
// routine, R10 the absolute value, R8 and R13 the step's service and request). 0609BDFA and 0609BDFC lie
// in the prologue's pushes (seven and eight saves made): they push the rest, make the local and go on
// at the end test. 0609C3C4 is the epilogue's pops and the return.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609BA12(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void bolt(sh2_ctx *c, uint32_t at) {
    eng_0609BA12(c, &tvs_reloc, at);
}

// Inside the prologue with the first `pushed` saves made: the rest, the local, R14 = the fighter,
// R12 = 1, then the end test.
void after_pushes(sh2_ctx *c, int pushed) {
    push_saves(c, eng::SAVES_0606E3B4, pushed);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    bolt(c, eng::F_0609BA2C);
}

}  // namespace

SH2_ENTRY void tvs_0609BDFA(sh2_ctx *c) {
    after_pushes(c, 7);
}
SH2_ENTRY void tvs_0609BDFC(sh2_ctx *c) {
    after_pushes(c, 8);
}
SH2_ENTRY void tvs_0609BE14(sh2_ctx *c) {
    bolt(c, eng::F_0609BA2C);
}
SH2_ENTRY void tvs_0609BE22(sh2_ctx *c) {
    bolt(c, eng::F_0609BA48);
}
SH2_ENTRY void tvs_0609BE40(sh2_ctx *c) {
    bolt(c, eng::F_0609BA48);
}
SH2_ENTRY void tvs_0609BE46(sh2_ctx *c) {
    bolt(c, eng::F_0609BA6A);
}
SH2_ENTRY void tvs_0609BE50(sh2_ctx *c) {
    bolt(c, eng::F_0609BA70);
}
SH2_ENTRY void tvs_0609BE54(sh2_ctx *c) {
    bolt(c, eng::F_0609BA7A);
}
SH2_ENTRY void tvs_0609BE58(sh2_ctx *c) {
    bolt(c, eng::F_0609BA7A);
}
SH2_ENTRY void tvs_0609BE62(sh2_ctx *c) {
    bolt(c, eng::F_0609BA7A);
}
SH2_ENTRY void tvs_0609BE68(sh2_ctx *c) {
    bolt(c, eng::F_0609BA7A);
}
SH2_ENTRY void tvs_0609BE86(sh2_ctx *c) {
    bolt(c, eng::F_0609BAA8);
}
SH2_ENTRY void tvs_0609BE88(sh2_ctx *c) {
    bolt(c, eng::F_0609BAA8);
}
SH2_ENTRY void tvs_0609BE98(sh2_ctx *c) {
    bolt(c, eng::F_0609BABC);
}
SH2_ENTRY void tvs_0609BEB2(sh2_ctx *c) {
    bolt(c, eng::F_0609BAD8);
}
SH2_ENTRY void tvs_0609BEBA(sh2_ctx *c) {
    bolt(c, eng::F_0609BADC);
}
SH2_ENTRY void tvs_0609BEBC(sh2_ctx *c) {
    bolt(c, eng::F_0609BADC);
}
SH2_ENTRY void tvs_0609BEC4(sh2_ctx *c) {
    bolt(c, eng::F_0609BADC);
}
SH2_ENTRY void tvs_0609BEDE(sh2_ctx *c) {
    bolt(c, eng::F_0609BB04);
}
SH2_ENTRY void tvs_0609BEE6(sh2_ctx *c) {
    bolt(c, eng::F_0609BB0A);
}
SH2_ENTRY void tvs_0609BEEA(sh2_ctx *c) {
    bolt(c, eng::F_0609BB0A);
}
SH2_ENTRY void tvs_0609BEFA(sh2_ctx *c) {
    bolt(c, eng::F_0609BB20);
}
SH2_ENTRY void tvs_0609BEFC(sh2_ctx *c) {
    bolt(c, eng::F_0609BB20);
}
SH2_ENTRY void tvs_0609BF1A(sh2_ctx *c) {
    bolt(c, eng::F_0609BB40);
}
SH2_ENTRY void tvs_0609BF36(sh2_ctx *c) {
    bolt(c, eng::F_0609BB5C);
}
SH2_ENTRY void tvs_0609BF48(sh2_ctx *c) {
    bolt(c, eng::F_0609BB6E);
}
SH2_ENTRY void tvs_0609BF54(sh2_ctx *c) {
    bolt(c, eng::F_0609BB74);
}
SH2_ENTRY void tvs_0609BF56(sh2_ctx *c) {
    bolt(c, eng::F_0609BB74);
}
SH2_ENTRY void tvs_0609BF5C(sh2_ctx *c) {
    bolt(c, eng::F_0609BB74);
}
SH2_ENTRY void tvs_0609BF62(sh2_ctx *c) {
    bolt(c, eng::F_0609BB74);
}
SH2_ENTRY void tvs_0609BF64(sh2_ctx *c) {
    bolt(c, eng::F_0609BB74);
}
SH2_ENTRY void tvs_0609BF74(sh2_ctx *c) {
    bolt(c, eng::F_0609BB90);
}
SH2_ENTRY void tvs_0609BF7E(sh2_ctx *c) {
    bolt(c, eng::F_0609BBA0);
}
SH2_ENTRY void tvs_0609BF86(sh2_ctx *c) {
    bolt(c, eng::F_0609BBAC);
}
SH2_ENTRY void tvs_0609BF88(sh2_ctx *c) {
    bolt(c, eng::F_0609BBAC);
}
SH2_ENTRY void tvs_0609BF94(sh2_ctx *c) {
    bolt(c, eng::F_0609BBB4);
}
SH2_ENTRY void tvs_0609BFC8(sh2_ctx *c) {
    bolt(c, eng::F_0609BBB4);
}
SH2_ENTRY void tvs_0609BFCE(sh2_ctx *c) {
    bolt(c, eng::F_0609BBB4);
}
SH2_ENTRY void tvs_0609BFD4(sh2_ctx *c) {
    bolt(c, eng::F_0609BBB4);
}
SH2_ENTRY void tvs_0609BFDE(sh2_ctx *c) {
    bolt(c, eng::F_0609BC04);
}
SH2_ENTRY void tvs_0609BFE0(sh2_ctx *c) {
    bolt(c, eng::F_0609BC04);
}
SH2_ENTRY void tvs_0609BFE2(sh2_ctx *c) {
    bolt(c, eng::F_0609BC04);
}
SH2_ENTRY void tvs_0609BFF2(sh2_ctx *c) {
    bolt(c, eng::F_0609BC18);
}
SH2_ENTRY void tvs_0609BFF6(sh2_ctx *c) {
    bolt(c, eng::F_0609BC18);
}
SH2_ENTRY void tvs_0609BFF8(sh2_ctx *c) {
    bolt(c, eng::F_0609BC18);
}
SH2_ENTRY void tvs_0609C010(sh2_ctx *c) {
    bolt(c, eng::F_0609BC32);
}
SH2_ENTRY void tvs_0609C016(sh2_ctx *c) {
    bolt(c, eng::F_0609BC3C);
}
SH2_ENTRY void tvs_0609C01C(sh2_ctx *c) {
    bolt(c, eng::F_0609BC3C);
}
SH2_ENTRY void tvs_0609C030(sh2_ctx *c) {
    bolt(c, eng::F_0609BC52);
}
SH2_ENTRY void tvs_0609C032(sh2_ctx *c) {
    bolt(c, eng::F_0609BC52);
}
SH2_ENTRY void tvs_0609C038(sh2_ctx *c) {
    bolt(c, eng::F_0609BC5E);
}
SH2_ENTRY void tvs_0609C03C(sh2_ctx *c) {
    bolt(c, eng::F_0609BC5E);
}
SH2_ENTRY void tvs_0609C042(sh2_ctx *c) {
    bolt(c, eng::F_0609BC68);
}
SH2_ENTRY void tvs_0609C04A(sh2_ctx *c) {
    bolt(c, eng::F_0609BC68);
}
SH2_ENTRY void tvs_0609C04E(sh2_ctx *c) {
    bolt(c, eng::F_0609BC68);
}
SH2_ENTRY void tvs_0609C052(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C054(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C064(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C06A(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C06E(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C082(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C084(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C08A(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C096(sh2_ctx *c) {
    bolt(c, eng::F_0609BC78);
}
SH2_ENTRY void tvs_0609C09C(sh2_ctx *c) {
    bolt(c, eng::F_0609BCC2);
}
SH2_ENTRY void tvs_0609C0A0(sh2_ctx *c) {
    bolt(c, eng::F_0609BCC2);
}
SH2_ENTRY void tvs_0609C0A8(sh2_ctx *c) {
    bolt(c, eng::F_0609BCCE);
}
SH2_ENTRY void tvs_0609C0AC(sh2_ctx *c) {
    bolt(c, eng::F_0609BCCE);
}
SH2_ENTRY void tvs_0609C0B6(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0BC(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0C0(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0C4(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0C8(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0CA(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0CC(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0CE(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0D2(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0D4(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0DA(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0EC(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0EE(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0F0(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0F6(sh2_ctx *c) {
    bolt(c, eng::F_0609BCDC);
}
SH2_ENTRY void tvs_0609C0FC(sh2_ctx *c) {
    bolt(c, eng::F_0609BD22);
}
SH2_ENTRY void tvs_0609C168(sh2_ctx *c) {
    bolt(c, eng::F_0609BD2C);
}
SH2_ENTRY void tvs_0609C170(sh2_ctx *c) {
    bolt(c, eng::F_0609BD2C);
}
SH2_ENTRY void tvs_0609C17E(sh2_ctx *c) {
    bolt(c, eng::F_0609BDA4);
}
SH2_ENTRY void tvs_0609C180(sh2_ctx *c) {
    bolt(c, eng::F_0609BDA4);
}
SH2_ENTRY void tvs_0609C184(sh2_ctx *c) {
    bolt(c, eng::F_0609BDAA);
}
SH2_ENTRY void tvs_0609C186(sh2_ctx *c) {
    bolt(c, eng::F_0609BDAA);
}
SH2_ENTRY void tvs_0609C188(sh2_ctx *c) {
    bolt(c, eng::F_0609BDAA);
}
SH2_ENTRY void tvs_0609C18A(sh2_ctx *c) {
    bolt(c, eng::F_0609BDAA);
}
SH2_ENTRY void tvs_0609C18E(sh2_ctx *c) {
    bolt(c, eng::F_0609BDB4);
}
SH2_ENTRY void tvs_0609C192(sh2_ctx *c) {
    bolt(c, eng::F_0609BDB4);
}
SH2_ENTRY void tvs_0609C19A(sh2_ctx *c) {
    bolt(c, eng::F_0609BDBC);
}
SH2_ENTRY void tvs_0609C19E(sh2_ctx *c) {
    bolt(c, eng::F_0609BDBC);
}
SH2_ENTRY void tvs_0609C1AC(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1B0(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1B4(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1C0(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1C2(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1C6(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1CA(sh2_ctx *c) {
    bolt(c, eng::F_0609BDD0);
}
SH2_ENTRY void tvs_0609C1DC(sh2_ctx *c) {
    bolt(c, eng::F_0609BDFC);
}
SH2_ENTRY void tvs_0609C1E2(sh2_ctx *c) {
    bolt(c, eng::F_0609BDFC);
}
SH2_ENTRY void tvs_0609C1EA(sh2_ctx *c) {
    bolt(c, eng::F_0609BDFC);
}
SH2_ENTRY void tvs_0609C1F0(sh2_ctx *c) {
    bolt(c, eng::F_0609BE14);
}
SH2_ENTRY void tvs_0609C1F6(sh2_ctx *c) {
    bolt(c, eng::F_0609BE14);
}
SH2_ENTRY void tvs_0609C1F8(sh2_ctx *c) {
    bolt(c, eng::F_0609BE14);
}
SH2_ENTRY void tvs_0609C214(sh2_ctx *c) {
    bolt(c, eng::F_0609BE38);
}
SH2_ENTRY void tvs_0609C21C(sh2_ctx *c) {
    bolt(c, eng::F_0609BE40);
}
SH2_ENTRY void tvs_0609C224(sh2_ctx *c) {
    bolt(c, eng::F_0609BE46);
}
SH2_ENTRY void tvs_0609C242(sh2_ctx *c) {
    bolt(c, eng::F_0609BE68);
}
SH2_ENTRY void tvs_0609C248(sh2_ctx *c) {
    bolt(c, eng::F_0609BE68);
}
SH2_ENTRY void tvs_0609C252(sh2_ctx *c) {
    bolt(c, eng::F_0609BE78);
}
SH2_ENTRY void tvs_0609C25A(sh2_ctx *c) {
    bolt(c, eng::F_0609BE80);
}
SH2_ENTRY void tvs_0609C264(sh2_ctx *c) {
    bolt(c, eng::F_0609BE88);
}
SH2_ENTRY void tvs_0609C26E(sh2_ctx *c) {
    bolt(c, eng::F_0609BE94);
}
SH2_ENTRY void tvs_0609C274(sh2_ctx *c) {
    bolt(c, eng::F_0609BE98);
}
SH2_ENTRY void tvs_0609C278(sh2_ctx *c) {
    bolt(c, eng::F_0609BE98);
}
SH2_ENTRY void tvs_0609C27C(sh2_ctx *c) {
    bolt(c, eng::F_0609BE98);
}
SH2_ENTRY void tvs_0609C27E(sh2_ctx *c) {
    bolt(c, eng::F_0609BE98);
}
SH2_ENTRY void tvs_0609C282(sh2_ctx *c) {
    bolt(c, eng::F_0609BE98);
}
SH2_ENTRY void tvs_0609C288(sh2_ctx *c) {
    bolt(c, eng::F_0609BE98);
}
SH2_ENTRY void tvs_0609C290(sh2_ctx *c) {
    bolt(c, eng::F_0609BEB2);
}
SH2_ENTRY void tvs_0609C298(sh2_ctx *c) {
    bolt(c, eng::F_0609BEBC);
}
SH2_ENTRY void tvs_0609C2A4(sh2_ctx *c) {
    bolt(c, eng::F_0609BEC8);
}
SH2_ENTRY void tvs_0609C2A6(sh2_ctx *c) {
    bolt(c, eng::F_0609BEC8);
}
SH2_ENTRY void tvs_0609C2AC(sh2_ctx *c) {
    bolt(c, eng::F_0609BEC8);
}
SH2_ENTRY void tvs_0609C2F4(sh2_ctx *c) {
    bolt(c, eng::F_0609BF1A);
}
SH2_ENTRY void tvs_0609C2F6(sh2_ctx *c) {
    bolt(c, eng::F_0609BF1A);
}
SH2_ENTRY void tvs_0609C2FC(sh2_ctx *c) {
    bolt(c, eng::F_0609BF1A);
}
SH2_ENTRY void tvs_0609C300(sh2_ctx *c) {
    bolt(c, eng::F_0609BF1A);
}
SH2_ENTRY void tvs_0609C30C(sh2_ctx *c) {
    bolt(c, eng::F_0609BF32);
}
SH2_ENTRY void tvs_0609C314(sh2_ctx *c) {
    bolt(c, eng::F_0609BF36);
}
SH2_ENTRY void tvs_0609C322(sh2_ctx *c) {
    bolt(c, eng::F_0609BF48);
}
SH2_ENTRY void tvs_0609C33E(sh2_ctx *c) {
    bolt(c, eng::F_0609BF64);
}
SH2_ENTRY void tvs_0609C342(sh2_ctx *c) {
    bolt(c, eng::F_0609BF68);
}
SH2_ENTRY void tvs_0609C344(sh2_ctx *c) {
    bolt(c, eng::F_0609BF68);
}
SH2_ENTRY void tvs_0609C348(sh2_ctx *c) {
    bolt(c, eng::F_0609BF68);
}
SH2_ENTRY void tvs_0609C36E(sh2_ctx *c) {
    bolt(c, eng::F_0609BF94);
}
SH2_ENTRY void tvs_0609C38E(sh2_ctx *c) {
    bolt(c, eng::F_0609BFB2);
}
SH2_ENTRY void tvs_0609C390(sh2_ctx *c) {
    bolt(c, eng::F_0609BFB2);
}
SH2_ENTRY void tvs_0609C39E(sh2_ctx *c) {
    bolt(c, eng::F_0609BFB2);
}
SH2_ENTRY void tvs_0609C3A4(sh2_ctx *c) {
    bolt(c, eng::F_0609BFC8);
}
SH2_ENTRY void tvs_0609C3AE(sh2_ctx *c) {
    bolt(c, eng::F_0609BFD4);
}
SH2_ENTRY void tvs_0609C3B2(sh2_ctx *c) {
    bolt(c, eng::F_0609BFD4);
}
SH2_SAME(0x0609C3BE, vs_0609BFE2)  // the epilogue's pops and the return (a leaf)
SH2_SAME(0x0609C3C4, vs_0609BFE2)
