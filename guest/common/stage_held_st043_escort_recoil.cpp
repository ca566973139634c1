// ST043.BIN's escorts' recoil reactions, written once against ST043.BIN's addresses for the stages that
// hold them at a shift (ST272.BIN's satellites, 0x8D4 lower): the motion cleared, the accelerations from
// the weight, a throw away from the floor in proportion to the hit strength toward negative X (an even
// reaction byte) or positive X (an odd one, the X acceleration turned to oppose it), then the recoil mode.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 = the escort, R13 = k = ((strength << 16) / 6) / 256; the divisions through the kernel.
void recoil(sh2_ctx *c, const sh2_reloc *m, bool odd, uint32_t head) {
    push_saves(c, st043::SAVES_0609E62A);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, img(m, head + 10), c->r[14]);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, game::F_0606B4B4, img(m, head + 22), c->r[14]);
    GDIVIDE(c, (uint32_t)rd8(c->r[14] + act::STRENGTH) << 16, 6u, img(m, head + 34));
    GDIVIDE(c, c->r[0], 256u, img(m, head + 42));
    c->r[13] = c->r[0];
    GDIVIDE(c, rd32(c->r[14] + act::AX), 64u, img(m, head + 54));
    c->macl = c->r[0] * c->r[13];
    wr32(c->r[14] + act::VX, odd ? c->macl : 0u - c->macl);
    GDIVIDE(c, rd32(c->r[14] + act::AHEIGHT), 64u, img(m, head + 70));
    c->macl = c->r[0] * c->r[13];
    const uint32_t e = c->r[14];
    wr32(e + act::VHEIGHT, 0u - c->macl);
    if (odd) wr32(e + act::AX, 0u - rd32(e + act::AX));
    wr8(e + act::MOTION, 5);
    wr8(e + act::CROUCH, 0);
    pop_saves(c, st043::SAVES_0609E62A);
    RTS(c);
}

}  // namespace

// 0609E62A: the recoil of an even reaction byte, R4 = the escort (toward negative X).
SH2_BODY(stg_0609E62A, st043::F_0609E62A)
void stg_0609E62A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    recoil(c, m, false, st043::F_0609E62A);
}
// 0609E6C0: the recoil of an odd reaction byte (toward positive X, the X acceleration turned).
SH2_BODY(stg_0609E6C0, st043::F_0609E6C0)
void stg_0609E6C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    recoil(c, m, true, st043::F_0609E6C0);
}
