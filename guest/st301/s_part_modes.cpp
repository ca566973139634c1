// The part objects' mode setters and knock-back reactions: modes 0 to 3 started from rest with their
// steering rates, and the throw away from a hit (toward -X or +X) that starts the flight of mode 5 with
// speeds from the hit's strength and the object's weight.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t MODE_TICKS = act::MODE_TIMER, CARRIED = 212, LOW = act::CROUCH, PHASE = act::PHASE,
                   KNOCK = act::STRENGTH;

// A mode setter: the speeds cleared, the mode's ticks and the carried speed 0, the mode, the three
// steering rates, byte +272 and (but for mode 0) the attack phase cleared.
void set_mode(sh2_ctx *c, uint32_t mode, uint32_t ret) {
    push_saves(c, st301::SAVES_0609D8B6);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, ret, c->r[14]);
    wr16(c->r[14] + MODE_TICKS, 0);
    wr32(c->r[14] + CARRIED, 0);
    wr8(c->r[14] + act::MOTION, mode);
    wr32(c->r[14] + 156, 0x2000);
    wr32(c->r[14] + act::AHEIGHT, 0x2000);
    wr32(c->r[14] + act::AX, 0x2000);
    wr8(c->r[14] + LOW, 0);
    if (mode != 0) wr8(c->r[14] + PHASE, 0);
    pop_saves(c, st301::SAVES_0609D8B6);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st301_0609D8B6(sh2_ctx *c) {
    set_mode(c, 0, 0x0609D8C2u);
}
SH2_ENTRY void st301_0609D8E6(sh2_ctx *c) {
    set_mode(c, 1, 0x0609D8F2u);
}
SH2_ENTRY void st301_0609D91C(sh2_ctx *c) {
    set_mode(c, 2, 0x0609D928u);
}
SH2_ENTRY void st301_0609D952(sh2_ctx *c) {
    set_mode(c, 3, 0x0609D95Eu);
}

// 0609D9DE: the knock-back toward -X, R4 = the object; R14 = the object, R13 = 0, R12 = the strength
// share S = (strength x 65536 / 6) / 256.
SH2_ENTRY void st301_0609D9DE(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609D9DE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    GCALL_ARGS(c, game::F_0606C612, 0x0609D9EAu, c->r[14]);
    wr16(c->r[14] + MODE_TICKS, c->r[13]);
    wr32(c->r[14] + CARRIED, c->r[13]);
    GCALL_ARGS(c, game::F_0606B4B4, 0x0609D9F8u, c->r[14]);
    GDIVIDE(c, (uint32_t)rd8(c->r[14] + KNOCK) << 16, 6u, 0x0609DA02u);
    GDIVIDE(c, c->r[0], 256u, 0x0609DA0Au);
    c->r[12] = c->r[0];
    GDIVIDE(c, rd32(c->r[14] + act::AX), 64u, 0x0609DA16u);
    wr32(c->r[14] + act::VX, 0u - c->r[0] * c->r[12]);
    GDIVIDE(c, rd32(c->r[14] + act::AHEIGHT), 64u, 0x0609DA2Cu);
    wr32(c->r[14] + act::VHEIGHT, 0u - c->r[0] * c->r[12]);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + LOW, c->r[13]);
    pop_saves(c, st301::SAVES_0609D9DE);
    RTS(c);
}

// 0609DA74: the knock-back toward +X, R4 = the object, and the X friction turned against it. 0609DAD0:
// the height speed's share (R1 = the strength x 65536, R4 = 256, R5 = 6, R6 = 64, R3 = the division);
// 0609DAF0: its store from R2 at R0 (140) and the end (R13 = 0).
SH2_INNER(st301_knock_right, st301::F_0609DA74, st301::F_0609DAD0, st301::F_0609DAF0)
void st301_knock_right(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609DAD0) goto height;
    if (entry == st301::F_0609DAF0) goto store;
    push_saves(c, st301::SAVES_0609D9DE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    GCALL_ARGS(c, game::F_0606C612, 0x0609DA80u, c->r[14]);
    wr16(c->r[14] + MODE_TICKS, c->r[13]);
    wr32(c->r[14] + CARRIED, c->r[13]);
    GCALL_ARGS(c, game::F_0606B4B4, 0x0609DA8Eu, c->r[14]);
    GDIVIDE(c, (uint32_t)rd8(c->r[14] + KNOCK) << 16, 6u, 0x0609DA98u);
    GDIVIDE(c, c->r[0], 256u, 0x0609DAA0u);
    c->r[12] = c->r[0];
    GDIVIDE(c, rd32(c->r[14] + act::AX), 64u, 0x0609DAACu);
    wr32(c->r[14] + act::VX, c->r[0] * c->r[12]);
    c->r[1] = (uint32_t)rd8(c->r[14] + KNOCK) << 16;
    c->r[4] = 256;
    c->r[5] = 6;
    c->r[6] = 64;
    c->r[3] = k0::F_0601B6A0;
height:
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], 0x0609DAD6u);
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], 0x0609DADCu);
    c->r[12] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AHEIGHT);
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], 0x0609DAE6u);
    c->r[2] = c->r[0] * c->r[12];
    c->r[0] = act::VHEIGHT;
store:
    wr32(c->r[14] + c->r[0], c->r[13] - c->r[2]);
    wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + LOW, c->r[13]);
    pop_saves(c, st301::SAVES_0609D9DE);
    RTS(c);
}
