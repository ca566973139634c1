// Kind B's point recharge (action 57): while button 0x0004 is held and the points are below their
// maximum, each frame adds a 256th of the maximum (at least 1); in animation frame 3 sound 42 on its
// first tick and a particle on every second tick near the actor's chest, carrying that point. Once the
// button is released or the points are full: standing, with the checks run again this frame. Frame: R14
// to R8, PR, MACL; R14 = the actor. The return points of the calls are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
const sh2_saves &S = st242::SAVES_0609D7E8;

// The chest point: 8 pixels ahead and 72 up, by the size factors (R2 = +166, R3 = the facing sign).
uint32_t chest_x(const sh2_ctx *c) {
    return rd32(c->r[14] + act::X) - ((uint32_t)((int32_t)c->r[2] * (int32_t)c->r[3]) << 11);
}
uint32_t chest_height(const sh2_ctx *c) {
    return rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4800);
}
}  // namespace

// A random offset in [0, 0x00C00000): R10's number % R11 through R12's absolute value, into R0.
#define OFFSET(c, ret)                                                                                       \
    do {                                                                                                     \
        GCALL((c), (c)->r[10], (ret));                                                                       \
        (c)->r[1] = (c)->r[0];                                                                               \
        (c)->r[0] = (c)->r[11];                                                                              \
        GCALL((c), k0::F_0601B86C, (ret) + 6u);                                                              \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), (c)->r[12], (ret) + 12u);                                                                 \
    } while (0)

SH2_INNER(st242_kind_b_recharge, st242::F_0609D7E8, 0x0609D8A0u)
void st242_kind_b_recharge(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609D8A0u) goto particle;
    push_saves(c, S);
    r[14] = r[4];
    if ((rd16(r[14] + act::HELD) & 0x0004u) == 0 ||
        (int32_t)rds16(r[14] + act::GAUGE) >= (int32_t)rds16(r[14] + act::GAUGE_MAX)) {
        r[4] = r[14];
        GCALL(c, game::F_0606AA00, 0x0609D80Cu);
        wr8(r[14] + act::RERUN, 1);
        wr8(r[14] + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    r[3] = (uint32_t)(int32_t)rds16(r[14] + act::GAUGE_MAX);
    if ((int32_t)r[3] < 0) r[3] += 255;
    r[3] = shar(r[3], 8);
    if (r[3] == 0) r[3] = 1;
    wr16(r[14] + act::GAUGE, rd16(r[14] + act::GAUGE) + r[3]);
    if (rd8(r[14] + act::FRAME) != 3) goto out;
    if (rd16(r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609D86Au, 42u);
    r[1] = (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER);
    r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609D87Eu);
    if (r[0] != 0) goto out;
    r[2] = (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X);
    r[3] = (uint32_t)(2 * (int32_t)rds8(r[14] + act::FACING) - 1);
    r[9] = 0xFFA00000u, r[10] = k0::F_06012336, r[11] = 0x00C00000u, r[12] = k0::F_0601BBBC;
    r[13] = game::SPAWN_REQUEST;
particle:
    // One particle within 6.0 of the chest point each way, the point kept in its +148 to +156.
    wr32(r[13] + 0, r[14]);
    OFFSET(c, 0x0609D8AAu);
    r[2] = (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X);
    r[3] = (uint32_t)(2 * (int32_t)rds8(r[14] + act::FACING) - 1);
    wr32(r[13] + 4, chest_x(c) + r[0] + r[9]);
    OFFSET(c, 0x0609D8C8u);
    wr32(r[13] + 8, chest_height(c) + r[0] + r[9]);
    OFFSET(c, 0x0609D8E4u);
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH) + r[0] + r[9]);
    r[2] = (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X);
    r[3] = (uint32_t)(2 * (int32_t)rds8(r[14] + act::FACING) - 1);
    wr32(r[13] + 24, 0);
    wr32(r[13] + 20, 0);
    wr32(r[13] + 16, 0);
    wr32(r[13] + 28, chest_x(c));
    wr32(r[13] + 32, chest_height(c));
    wr32(r[13] + 36, rd32(r[14] + act::DEPTH));
    wr16(r[13] + 42, 64);
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
    wr16(r[13] + 50, 0x1850);
    wr8(r[13] + 52, 17);
    wr8(r[13] + 54, 19);
    wr8(r[13] + 55, rd8(r[14] + act::FACING));
    r[4] = r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
out:
    pop_saves(c, S);
    RTS(c);
}

#undef OFFSET
