// Fighter kind D9038's motion mode 36 (action 223), the swinging shot stream: VS.BIN's swinging shot
// burst routine 0x3D8 lower, held in bodies.inc. The listed entries that lie elsewhere than the held
// body's resume the routine at the start of the step that holds them, with the registers and the frame
// that step expects (R14, R13, PR, MACL and 8 bytes of locals; R13 the fighter, R14 the angle and then
// the shot).
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609DAD0(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode36(sh2_ctx *c, uint32_t at) {
    eng_0609DAD0(c, &tvs_reloc, at);
}

// Entered with `pushed` of the saves on the stack: the rest, the locals, R13 = R4 and R0 = its frame,
// then the frame test.
void stream_pushed(sh2_ctx *c, int pushed) {
    push_saves(c, eng::SAVES_0609D1E8, pushed);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[0] = rd8(c->r[13] + act::FRAME);
    mode36(c, eng::F_0609DAE0);
}

}  // namespace

// 0609DEAC and 0609DEB0: R14 and R13 pushed, or all four saves: the rest of the frame, the locals, then
// the frame test from R0 = the frame.
SH2_ENTRY void tvs_0609DEAC(sh2_ctx *c) {
    stream_pushed(c, 2);
}
SH2_ENTRY void tvs_0609DEB0(sh2_ctx *c) {
    stream_pushed(c, 4);
}
SH2_ENTRY void tvs_0609DEBA(sh2_ctx *c) {
    mode36(c, eng::F_0609DAE0);
}
SH2_ENTRY void tvs_0609DEC4(sh2_ctx *c) {
    mode36(c, eng::F_0609DAE8);
}
SH2_ENTRY void tvs_0609DEC8(sh2_ctx *c) {
    mode36(c, eng::F_0609DAE8);
}
SH2_ENTRY void tvs_0609DECE(sh2_ctx *c) {
    mode36(c, eng::F_0609DAF2);
}
SH2_ENTRY void tvs_0609DED6(sh2_ctx *c) {
    mode36(c, eng::F_0609DAF8);
}
SH2_ENTRY void tvs_0609DEDE(sh2_ctx *c) {
    mode36(c, eng::F_0609DB04);
}
SH2_ENTRY void tvs_0609DEE6(sh2_ctx *c) {
    mode36(c, eng::F_0609DB04);
}
SH2_ENTRY void tvs_0609DEE8(sh2_ctx *c) {
    mode36(c, eng::F_0609DB04);
}
SH2_ENTRY void tvs_0609DEEC(sh2_ctx *c) {
    mode36(c, eng::F_0609DB04);
}
SH2_ENTRY void tvs_0609DEFC(sh2_ctx *c) {
    mode36(c, eng::F_0609DB18);
}
SH2_ENTRY void tvs_0609DF02(sh2_ctx *c) {
    mode36(c, eng::F_0609DB28);
}
SH2_ENTRY void tvs_0609DF0A(sh2_ctx *c) {
    mode36(c, eng::F_0609DB30);
}
SH2_ENTRY void tvs_0609DF12(sh2_ctx *c) {
    mode36(c, eng::F_0609DB38);
}
SH2_ENTRY void tvs_0609DF14(sh2_ctx *c) {
    mode36(c, eng::F_0609DB38);
}
SH2_ENTRY void tvs_0609DF34(sh2_ctx *c) {
    mode36(c, eng::F_0609DB56);
}
SH2_ENTRY void tvs_0609DF3C(sh2_ctx *c) {
    mode36(c, eng::F_0609DB56);
}
SH2_ENTRY void tvs_0609DF54(sh2_ctx *c) {
    mode36(c, eng::F_0609DB78);
}
SH2_ENTRY void tvs_0609DF56(sh2_ctx *c) {
    mode36(c, eng::F_0609DB78);
}
SH2_ENTRY void tvs_0609DF5E(sh2_ctx *c) {
    mode36(c, eng::F_0609DB78);
}
SH2_ENTRY void tvs_0609DF62(sh2_ctx *c) {
    mode36(c, eng::F_0609DB88);
}
SH2_ENTRY void tvs_0609DF64(sh2_ctx *c) {
    mode36(c, eng::F_0609DB88);
}
SH2_ENTRY void tvs_0609DF6C(sh2_ctx *c) {
    mode36(c, eng::F_0609DB88);
}
SH2_ENTRY void tvs_0609DF7A(sh2_ctx *c) {
    mode36(c, eng::F_0609DB88);
}
SH2_ENTRY void tvs_0609DF7C(sh2_ctx *c) {
    mode36(c, eng::F_0609DB88);
}
SH2_ENTRY void tvs_0609DF8C(sh2_ctx *c) {
    mode36(c, eng::F_0609DBB0);
}
SH2_ENTRY void tvs_0609DF8E(sh2_ctx *c) {
    mode36(c, eng::F_0609DBB0);
}
SH2_ENTRY void tvs_0609DF9E(sh2_ctx *c) {
    mode36(c, eng::F_0609DBB0);
}
SH2_ENTRY void tvs_0609DFA0(sh2_ctx *c) {
    mode36(c, eng::F_0609DBB0);
}
SH2_ENTRY void tvs_0609DFA8(sh2_ctx *c) {
    mode36(c, eng::F_0609DBCA);
}
SH2_ENTRY void tvs_0609DFB4(sh2_ctx *c) {
    mode36(c, eng::F_0609DBCA);
}
SH2_ENTRY void tvs_0609DFB8(sh2_ctx *c) {
    mode36(c, eng::F_0609DBCA);
}
SH2_ENTRY void tvs_0609DFC0(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFC2(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFC4(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFC8(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFCA(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFCC(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFD0(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609DFD6(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609E034(sh2_ctx *c) {
    mode36(c, eng::F_0609DBE4);
}
SH2_ENTRY void tvs_0609E03A(sh2_ctx *c) {
    mode36(c, eng::F_0609DC5E);
}
SH2_ENTRY void tvs_0609E03C(sh2_ctx *c) {
    mode36(c, eng::F_0609DC5E);
}
SH2_ENTRY void tvs_0609E048(sh2_ctx *c) {
    mode36(c, eng::F_0609DC6E);
}
SH2_ENTRY void tvs_0609E058(sh2_ctx *c) {
    mode36(c, eng::F_0609DC7C);
}
SH2_ENTRY void tvs_0609E05E(sh2_ctx *c) {
    mode36(c, eng::F_0609DC84);
}
SH2_ENTRY void tvs_0609E062(sh2_ctx *c) {
    mode36(c, eng::F_0609DC84);
}
SH2_ENTRY void tvs_0609E068(sh2_ctx *c) {
    mode36(c, eng::F_0609DC8E);
}
SH2_ENTRY void tvs_0609E070(sh2_ctx *c) {
    mode36(c, eng::F_0609DC8E);
}
SH2_ENTRY void tvs_0609E076(sh2_ctx *c) {
    mode36(c, eng::F_0609DC8E);
}
SH2_ENTRY void tvs_0609E08E(sh2_ctx *c) {
    mode36(c, eng::F_0609DCAA);
}
SH2_ENTRY void tvs_0609E098(sh2_ctx *c) {
    mode36(c, eng::F_0609DCBE);
}
SH2_ENTRY void tvs_0609E0A0(sh2_ctx *c) {
    mode36(c, eng::F_0609DCC4);
}
SH2_ENTRY void tvs_0609E0A8(sh2_ctx *c) {
    mode36(c, eng::F_0609DCC4);
}
SH2_ENTRY void tvs_0609E0AC(sh2_ctx *c) {
    mode36(c, eng::F_0609DCC4);
}
SH2_ENTRY void tvs_0609E0B4(sh2_ctx *c) {
    mode36(c, eng::F_0609DCD8);
}
SH2_ENTRY void tvs_0609E0BA(sh2_ctx *c) {
    mode36(c, eng::F_0609DCD8);
}
// 0609E0C4: the locals released: MACL, PR, R13 and R14 popped, return.
SH2_ENTRY void tvs_0609E0C4(sh2_ctx *c) {
    pop_saves(c, eng::SAVES_0609D1E8);
    RTS(c);
}
