// The action starters of the fighter kind of 060A5622: VS.BIN's kind 1424 starters 0x3D8 lower, held in
// bodies.inc. The listed entries that lie between the held bodies' points resume the routine at the start
// of the step that holds them, with the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A1432(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1464(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1496(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A14CA(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A14F6(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1522(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1570(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1616(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1646(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A169C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A16CC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A16FC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A172C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A175C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1796(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A17EC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1830(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1874(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A18A0(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A18C8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1908(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A193E(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A1974(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A19AA(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A1432(sh2_ctx *c, uint32_t at) {
    eng_060A1432(c, &tvs_reloc, at);
}
void run_060A1464(sh2_ctx *c, uint32_t at) {
    eng_060A1464(c, &tvs_reloc, at);
}
void run_060A1496(sh2_ctx *c, uint32_t at) {
    eng_060A1496(c, &tvs_reloc, at);
}
void run_060A14CA(sh2_ctx *c, uint32_t at) {
    eng_060A14CA(c, &tvs_reloc, at);
}
void run_060A14F6(sh2_ctx *c, uint32_t at) {
    eng_060A14F6(c, &tvs_reloc, at);
}
void run_060A1522(sh2_ctx *c, uint32_t at) {
    eng_060A1522(c, &tvs_reloc, at);
}
void run_060A1570(sh2_ctx *c, uint32_t at) {
    eng_060A1570(c, &tvs_reloc, at);
}
void run_060A1616(sh2_ctx *c, uint32_t at) {
    eng_060A1616(c, &tvs_reloc, at);
}
void run_060A1646(sh2_ctx *c, uint32_t at) {
    eng_060A1646(c, &tvs_reloc, at);
}
void run_060A169C(sh2_ctx *c, uint32_t at) {
    eng_060A169C(c, &tvs_reloc, at);
}
void run_060A16CC(sh2_ctx *c, uint32_t at) {
    eng_060A16CC(c, &tvs_reloc, at);
}
void run_060A16FC(sh2_ctx *c, uint32_t at) {
    eng_060A16FC(c, &tvs_reloc, at);
}
void run_060A172C(sh2_ctx *c, uint32_t at) {
    eng_060A172C(c, &tvs_reloc, at);
}
void run_060A175C(sh2_ctx *c, uint32_t at) {
    eng_060A175C(c, &tvs_reloc, at);
}
void run_060A1796(sh2_ctx *c, uint32_t at) {
    eng_060A1796(c, &tvs_reloc, at);
}
void run_060A17EC(sh2_ctx *c, uint32_t at) {
    eng_060A17EC(c, &tvs_reloc, at);
}
void run_060A1830(sh2_ctx *c, uint32_t at) {
    eng_060A1830(c, &tvs_reloc, at);
}
void run_060A1874(sh2_ctx *c, uint32_t at) {
    eng_060A1874(c, &tvs_reloc, at);
}
void run_060A18A0(sh2_ctx *c, uint32_t at) {
    eng_060A18A0(c, &tvs_reloc, at);
}
void run_060A18C8(sh2_ctx *c, uint32_t at) {
    eng_060A18C8(c, &tvs_reloc, at);
}
void run_060A1908(sh2_ctx *c, uint32_t at) {
    eng_060A1908(c, &tvs_reloc, at);
}
void run_060A193E(sh2_ctx *c, uint32_t at) {
    eng_060A193E(c, &tvs_reloc, at);
}
void run_060A1974(sh2_ctx *c, uint32_t at) {
    eng_060A1974(c, &tvs_reloc, at);
}
void run_060A19AA(sh2_ctx *c, uint32_t at) {
    eng_060A19AA(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A1834(sh2_ctx *c) {
    run_060A1432(c, eng::F_060A145A);
}
SH2_ENTRY void tvs_060A185A(sh2_ctx *c) {
    run_060A1464(c, eng::F_060A1464);
}
SH2_ENTRY void tvs_060A187C(sh2_ctx *c) {
    run_060A1496(c, eng::F_060A149C);
}
SH2_ENTRY void tvs_060A1880(sh2_ctx *c) {
    run_060A1496(c, eng::F_060A149C);
}
SH2_ENTRY void tvs_060A18BE(sh2_ctx *c) {
    run_060A14CA(c, eng::F_060A14CE);
}
SH2_ENTRY void tvs_060A18F0(sh2_ctx *c) {
    run_060A14F6(c, eng::F_060A1510);
}
SH2_ENTRY void tvs_060A1900(sh2_ctx *c) {
    run_060A1522(c, eng::F_060A1522);
}
SH2_ENTRY void tvs_060A190E(sh2_ctx *c) {
    run_060A1522(c, eng::F_060A1530);
}
SH2_ENTRY void tvs_060A1910(sh2_ctx *c) {
    run_060A1522(c, eng::F_060A1530);
}
SH2_ENTRY void tvs_060A1950(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A1574);
}
SH2_ENTRY void tvs_060A196E(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A1590);
}
SH2_ENTRY void tvs_060A1972(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A1590);
}
SH2_ENTRY void tvs_060A1978(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A1590);
}
SH2_ENTRY void tvs_060A197A(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A1590);
}
SH2_ENTRY void tvs_060A19AA(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A15C8);
}
SH2_ENTRY void tvs_060A19DE(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A15EE);
}
SH2_ENTRY void tvs_060A19E2(sh2_ctx *c) {
    run_060A1570(c, eng::F_060A1608);
}
SH2_ENTRY void tvs_060A19FA(sh2_ctx *c) {
    run_060A1616(c, eng::F_060A1616);
}
SH2_ENTRY void tvs_060A1A04(sh2_ctx *c) {
    run_060A1616(c, eng::F_060A1624);
}
SH2_ENTRY void tvs_060A1A22(sh2_ctx *c) {
    run_060A1646(c, eng::F_060A1646);
}
SH2_ENTRY void tvs_060A1A78(sh2_ctx *c) {
    run_060A169C(c, eng::F_060A169C);
}
SH2_ENTRY void tvs_060A1AB4(sh2_ctx *c) {
    run_060A16CC(c, eng::F_060A16D4);
}
SH2_ENTRY void tvs_060A1AD2(sh2_ctx *c) {
    run_060A16CC(c, eng::F_060A16F2);
}
SH2_ENTRY void tvs_060A1AD8(sh2_ctx *c) {
    run_060A16FC(c, eng::F_060A16FC);
}
SH2_ENTRY void tvs_060A1AE4(sh2_ctx *c) {
    run_060A16FC(c, eng::F_060A16FC);
}
SH2_ENTRY void tvs_060A1AEC(sh2_ctx *c) {
    run_060A16FC(c, eng::F_060A16FC);
}
SH2_SAME(0x060A1AFE, vs_060A1724)  // the stance byte and the return (a leaf)
SH2_ENTRY void tvs_060A1B06(sh2_ctx *c) {
    run_060A172C(c, eng::F_060A172C);
}
SH2_ENTRY void tvs_060A1B10(sh2_ctx *c) {
    run_060A172C(c, eng::F_060A1732);
}
SH2_ENTRY void tvs_060A1B4C(sh2_ctx *c) {
    run_060A175C(c, eng::F_060A175C);
}
SH2_ENTRY void tvs_060A1B50(sh2_ctx *c) {
    run_060A175C(c, eng::F_060A175C);
}
SH2_ENTRY void tvs_060A1B68(sh2_ctx *c) {
    run_060A175C(c, eng::F_060A178A);
}
SH2_ENTRY void tvs_060A1B78(sh2_ctx *c) {
    run_060A1796(c, eng::F_060A179C);
}
SH2_ENTRY void tvs_060A1B7C(sh2_ctx *c) {
    run_060A1796(c, eng::F_060A179C);
}
SH2_ENTRY void tvs_060A1BA4(sh2_ctx *c) {
    run_060A1796(c, eng::F_060A179C);
}
SH2_ENTRY void tvs_060A1BCC(sh2_ctx *c) {
    run_060A17EC(c, eng::F_060A17EC);
}
SH2_ENTRY void tvs_060A1BD8(sh2_ctx *c) {
    run_060A17EC(c, eng::F_060A17EC);
}
SH2_ENTRY void tvs_060A1BDA(sh2_ctx *c) {
    run_060A17EC(c, eng::F_060A17EC);
}
SH2_ENTRY void tvs_060A1BF4(sh2_ctx *c) {
    run_060A17EC(c, eng::F_060A1804);
}
SH2_ENTRY void tvs_060A1BFA(sh2_ctx *c) {
    run_060A17EC(c, eng::F_060A1804);
}
SH2_ENTRY void tvs_060A1C04(sh2_ctx *c) {
    run_060A17EC(c, eng::F_060A1804);
}
SH2_ENTRY void tvs_060A1C24(sh2_ctx *c) {
    run_060A1830(c, eng::F_060A1838);
}
SH2_ENTRY void tvs_060A1C2C(sh2_ctx *c) {
    run_060A1830(c, eng::F_060A1838);
}
SH2_ENTRY void tvs_060A1C30(sh2_ctx *c) {
    run_060A1830(c, eng::F_060A1838);
}
SH2_ENTRY void tvs_060A1C34(sh2_ctx *c) {
    run_060A1830(c, eng::F_060A185A);
}
SH2_ENTRY void tvs_060A1C44(sh2_ctx *c) {
    run_060A1830(c, eng::F_060A185A);
}
SH2_ENTRY void tvs_060A1C50(sh2_ctx *c) {
    run_060A1874(c, eng::F_060A1874);
}
SH2_ENTRY void tvs_060A1C74(sh2_ctx *c) {
    run_060A1874(c, eng::F_060A1880);
}
SH2_ENTRY void tvs_060A1C7E(sh2_ctx *c) {
    run_060A18A0(c, eng::F_060A18A2);
}
SH2_ENTRY void tvs_060A1C9C(sh2_ctx *c) {
    run_060A18A0(c, eng::F_060A18BE);
}
SH2_ENTRY void tvs_060A1C9E(sh2_ctx *c) {
    run_060A18A0(c, eng::F_060A18BE);
}
SH2_ENTRY void tvs_060A1CA4(sh2_ctx *c) {
    run_060A18C8(c, eng::F_060A18C8);
}
SH2_ENTRY void tvs_060A1CB0(sh2_ctx *c) {
    run_060A18C8(c, eng::F_060A18C8);
}
SH2_ENTRY void tvs_060A1CEA(sh2_ctx *c) {
    run_060A1908(c, eng::F_060A1910);
}
SH2_ENTRY void tvs_060A1CEE(sh2_ctx *c) {
    run_060A1908(c, eng::F_060A1910);
}
SH2_ENTRY void tvs_060A1D0C(sh2_ctx *c) {
    run_060A1908(c, eng::F_060A1932);
}
SH2_ENTRY void tvs_060A1D12(sh2_ctx *c) {
    run_060A1908(c, eng::F_060A1932);
}
SH2_ENTRY void tvs_060A1D18(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A193E);
}
SH2_ENTRY void tvs_060A1D1C(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A193E);
}
SH2_ENTRY void tvs_060A1D1E(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A193E);
}
SH2_ENTRY void tvs_060A1D20(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A193E);
}
SH2_ENTRY void tvs_060A1D2A(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A1950);
}
SH2_ENTRY void tvs_060A1D2C(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A1950);
}
SH2_ENTRY void tvs_060A1D3C(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A1950);
}
SH2_ENTRY void tvs_060A1D3E(sh2_ctx *c) {
    run_060A193E(c, eng::F_060A1950);
}
SH2_ENTRY void tvs_060A1D4E(sh2_ctx *c) {
    run_060A1974(c, eng::F_060A1974);
}
SH2_ENTRY void tvs_060A1D74(sh2_ctx *c) {
    run_060A1974(c, eng::F_060A197A);
}
SH2_ENTRY void tvs_060A1D78(sh2_ctx *c) {
    run_060A1974(c, eng::F_060A197A);
}
SH2_ENTRY void tvs_060A1D94(sh2_ctx *c) {
    run_060A19AA(c, eng::F_060A19B4);
}
SH2_ENTRY void tvs_060A1D9A(sh2_ctx *c) {
    run_060A19AA(c, eng::F_060A19B4);
}
SH2_ENTRY void tvs_060A1D9E(sh2_ctx *c) {
    run_060A19AA(c, eng::F_060A19B4);
}
