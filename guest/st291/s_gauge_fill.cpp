// The motion routine that fills the gauge while button bit 2 is held: a step of the maximum / 256 (at
// least 1) per call; in animation frame 3 a sound at tick 0 and an effect object within 96.0 of the
// actor's chest on every even tick; standing again, with the checks run at once, when the button is let
// go or the gauge is full.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;

// X and height of the point 8.0 x the X scale in front of the actor and 72.0 x the height scale up.
uint32_t chest_x(uint32_t a) {
    return rd32(a + act::X) -
           ((uint32_t)((int32_t)rds16(a + act::SCALE_X) * (2 * (int32_t)rds8(a + act::FACING) - 1)) << 11);
}
uint32_t chest_h(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4800);
}

}  // namespace

// 0609CC18: R4 = the actor (R14); pushes R14 to R8, PR and MACL.
// 0609CCB0: the delay slot of the tick's remainder (R0 = 2, the test that follows fails): the return.
SH2_INNER(st291_gauge_fill, 0x0609CC18u, 0x0609CCB0u)
void st291_gauge_fill(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0;
    int32_t m = 0, inc = 0;
    if (entry == 0x0609CCB0u) {
        c->r[0] = 2;
        goto tick_tested;
    }
    push_saves(c, st291::SAVES_0609CC18);
    c->r[14] = c->r[4];
    a = c->r[14];
    if ((rd16(a + act::HELD) & 4u) == 0) goto stand;
    m = (int32_t)rds16(a + act::GAUGE_MAX);
    if ((int32_t)rds16(a + act::GAUGE) >= m) goto stand;
    inc = (m < 0 ? m + 255 : m) >> 8;
    if (inc == 0) inc = 1;
    wr16(a + act::GAUGE, (uint32_t)((int32_t)rds16(a + act::GAUGE) + inc));
    if (rd8(a + act::FRAME) != 3) goto epilogue;
    if (rd16(a + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609CCA2u, 42u);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609CCB2u);
tick_tested:
    if (c->r[0] != 0) goto epilogue;

    // The effect object: the chest point, each coordinate moved by a draw in [-96.0, 96.0).
    c->r[9] = 0xFFA00000u;
    c->r[10] = k0::F_06012336;
    c->r[11] = 0x00C00000u;
    c->r[12] = k0::F_0601BBBC;
    c->r[13] = DESC;
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t ret = 0x0609CCCAu + 0x1Cu * k;
        GCALL(c, c->r[10], ret);
        c->r[1] = c->r[0], c->r[0] = c->r[11];
        GCALL(c, k0::F_0601B86C, ret + 6);
        GCALL_ARGS(c, c->r[12], ret + 0xC, c->r[0]);
        a = c->r[14];
        const uint32_t base = k == 0 ? chest_x(a) : k == 1 ? chest_h(a) : rd32(a + act::DEPTH);
        wr32(DESC + 4 + 4 * k, base + c->r[0] + c->r[9]);  // the draw less 96.0
    }
    a = c->r[14];
    wr32(DESC + 24, 0);
    wr32(DESC + 20, 0);
    wr32(DESC + 16, 0);
    wr32(DESC + 28, chest_x(a));
    wr32(DESC + 32, chest_h(a));
    wr32(DESC + 36, rd32(a + act::DEPTH));
    wr16(DESC + 42, 64);
    wr8(DESC + 52, 17);
    wr8(DESC + 54, 19);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
    wr32(DESC + 0, a);
    pop_saves(c, st291::SAVES_0609CC18);
    c->r[4] = DESC;
    GJUMP(c, game::F_06077FFC);

stand:
    GCALL_ARGS(c, game::F_0606AA00, 0x0609CD80u, c->r[14]);
    wr8(c->r[14] + act::RERUN, 1);
    wr8(c->r[14] + act::CHECKS, 7);
epilogue:
    pop_saves(c, st291::SAVES_0609CC18);
    RTS(c);
}
