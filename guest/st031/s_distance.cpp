// The distance keeping step of a computer control (control record R4: +8 the controlled actor, +16 its
// opponent): the held pad bits that keep the X distance between 96.0 and 192.0 and the height difference
// between 96.0 and 128.0 and close the depth to 16.0; after a success roll a close-range press, presses
// in a middle and a far X band, and now and then a completed command slot 8 or 9.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

enum keep_from { K_CHAIN, K_DEPTH, K_TOWARD_X, K_DEPTH_BIT, K_ONE_IN_16, K_FAR_BAND };

inline bool gt(uint32_t a, uint32_t b) {
    return (int32_t)a > (int32_t)b;
}
inline bool less(uint32_t a, uint32_t b) {
    return (int32_t)a < (int32_t)b;
}
void or_held(uint32_t a, uint32_t bit) {
    wr16(a + act::HELD, rd16(a + act::HELD) | bit);
}

// The step, from the push chain's step `pushed` (K_CHAIN) or from an inner entry. Inside: R14 = the
// actor, R13 = the opponent, R12 = dx, R10 = dy, R9 = dz, R8 = the direction bit toward the opponent,
// R11 = the absolute value routine, then 1 once the roll has passed.
void keep(sh2_ctx *c, keep_from from, int pushed) {
    const sh2_saves &S = st031::SAVES_0609B4C0;
    uint32_t a, o;
    switch (from) {
    case K_CHAIN: break;
    case K_DEPTH: goto depth;
    case K_TOWARD_X: goto toward_x;
    case K_DEPTH_BIT: goto depth_bit;
    case K_ONE_IN_16: goto one_in_16;
    case K_FAR_BAND: goto far_band;
    }
    push_saves(c, S, pushed);
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + 16);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609B4DEu, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609B4ECu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
depth:
    GCALL_ARGS(c, c->r[11], 0x0609B4FAu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    a = c->r[14], o = c->r[13];
    c->r[8] = less(rd32(a + act::X), rd32(o + act::X)) ? 0x0080u : 0x0040u;
    if (less(c->r[12], 0x00600000u)) or_held(a, gt(rd32(a + act::X), rd32(o + act::X)) ? 0x0080u : 0x0040u);
    if (gt(c->r[12], 0x00C00000u)) goto toward_x;
    goto height;
toward_x:
    a = c->r[14], o = c->r[13];
    or_held(a, gt(rd32(a + act::X), rd32(o + act::X)) ? 0x0040u : 0x0080u);
height:
    a = c->r[14], o = c->r[13];
    if (less(c->r[10], 0x00600000u))
        or_held(a, gt(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT)) ? 0x0020u : 0x0010u);
    if (gt(c->r[10], 0x00800000u))
        or_held(a, gt(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT)) ? 0x0010u : 0x0020u);
    if (!gt(c->r[9], 0x00100000u)) goto roll;
    c->r[0] = act::DEPTH;
depth_bit:
    a = c->r[14], o = c->r[13];
    or_held(a, gt(rd32(a + c->r[0]), rd32(o + c->r[0])) ? 0x8000u : 0x0800u);
roll:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609B5EAu);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = 1;
    if (!less(c->r[9], 0x00200000u)) goto bands;
    if (rd8(c->r[14] + act::MOTION) == 40) {
        if (less(c->r[12], 0x00800000u)) wr16(c->r[14] + act::PRESSED, 0x1000u);
        goto leave;
    }
    GRANDOM(c, 0x0609B612u);
    if ((c->r[0] & 0x0Fu) == 0) goto one_in_16;
    goto close;
one_in_16:
    if (gt(c->r[10], 0x00600000u) && gt(c->r[12], 0x00800000u)) {
        a = c->r[14], o = c->r[13];
        c->r[0] =
            less(rd32(a + act::X), rd32(o + act::X)) ? act::COMMANDS + 4 * 8 + 2 : act::COMMANDS + 4 * 9 + 2;
        wr8(a + c->r[0], c->r[11]);
        wr16(a + act::CHANGED, 0x1000u);
        goto leave;
    }
close:
    if (less(c->r[12], 0x00600000u)) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0x0004u);
        goto leave;
    }
bands:
    if (!less(c->r[9], 0x00C00000u)) goto leave;
    if (!gt(c->r[12], 0x00A00000u)) goto leave;
    if (c->r[12] < 0x01000000u) {
        wr16(c->r[14] + act::HELD, 0);
        goto far_band;
    }
    if (c->r[12] > 0x01600000u && c->r[12] < 0x01A00000u) {
        wr16(c->r[14] + act::HELD, c->r[8]);
        goto far_band;
    }
    goto leave;
far_band:
    wr16(c->r[14] + act::PRESSED, c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606EEFE);
leave:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B4C2 to 0609B4CE: the push chain past R14 (R13, R12, R11, R10, R9, R8, PR), R0 = the X offset.
SH2_ENTRY void st031_0609B4C2(sh2_ctx *c) {
    keep(c, K_CHAIN, 1);
}
SH2_ENTRY void st031_0609B4C4(sh2_ctx *c) {
    keep(c, K_CHAIN, 2);
}
SH2_ENTRY void st031_0609B4C6(sh2_ctx *c) {
    keep(c, K_CHAIN, 3);
}
SH2_ENTRY void st031_0609B4C8(sh2_ctx *c) {
    keep(c, K_CHAIN, 4);
}
SH2_ENTRY void st031_0609B4CA(sh2_ctx *c) {
    keep(c, K_CHAIN, 5);
}
SH2_ENTRY void st031_0609B4CC(sh2_ctx *c) {
    keep(c, K_CHAIN, 6);
}
SH2_ENTRY void st031_0609B4CE(sh2_ctx *c) {
    keep(c, K_CHAIN, 7);
}
SH2_ENTRY void st031_0609B4F2(sh2_ctx *c) {
    keep(c, K_DEPTH, 8);
}
SH2_ENTRY void st031_0609B552(sh2_ctx *c) {
    keep(c, K_TOWARD_X, 8);
}
SH2_ENTRY void st031_0609B5C0(sh2_ctx *c) {
    keep(c, K_DEPTH_BIT, 8);
}
SH2_ENTRY void st031_0609B63A(sh2_ctx *c) {
    keep(c, K_ONE_IN_16, 8);
}
SH2_ENTRY void st031_0609B6A8(sh2_ctx *c) {
    keep(c, K_FAR_BAND, 8);
}
