// Record work and call sequences that the special kind's motion cases 12 to 21 share. Internal to the
// units that include it.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// A child object: 320 bytes (three task records) among the records 0xB0 to 0x20F.
constexpr uint32_t SM_CHILD_BYTES = 0x140, SM_CHILD_LO = 0xB0, SM_CHILD_HI = 0x210;

// The five block set-ups of the new child in R`reg`, each with its return point.
#define SM_BLOCKS(c, reg, r1, r2, r3, r4, r5)                                                                \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (r1), (c)->r[reg]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (r2), (c)->r[reg] + 76);                                           \
        GCALL_ARGS((c), game::F_0606CD3A, (r3), (c)->r[reg] + 100);                                          \
        GCALL_ARGS((c), game::F_0606CD5C, (r4), (c)->r[reg] + 120);                                          \
        GCALL_ARGS((c), game::F_0606CDB8, (r5), (c)->r[reg] + 196);                                          \
    } while (0)

namespace {

// The tick on which the animation shows `frame` with its timer at 0.
inline bool sm_first_tick(uint32_t a, uint32_t frame) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == 0;
}
// The X of the spawn point of actor `a` with factor `k`: X - (s x +166) x k, s = 2 x facing - 1 (32-bit
// products: facing 0 puts it at larger X).
inline uint32_t sm_front(uint32_t a, uint32_t k) {
    const uint32_t s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
    return rd32(a + act::X) - s * (uint32_t)rds16(a + act::SCALE_X) * k;
}
// The child's two marks copied from the actor.
inline void sm_marks(uint32_t a, uint32_t p) {
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}
// The jump's position step: X along the facing by the speed, gravity into the height speed, the height.
inline void sm_integrate(uint32_t a) {
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rds8(a + act::FACING) != 0 ? 0u - vx : vx));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
inline bool sm_landed(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}
// The spawn request's position from record `p` and its six speeds cleared (+36 down to +16).
inline void sm_request_at(uint32_t p) {
    const uint32_t s = game::SPAWN_REQUEST;
    wr32(s + 4, rd32(p + act::X));
    wr32(s + 8, rd32(p + act::HEIGHT));
    wr32(s + 12, rd32(p + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
}
// The puff of actor `a`: its position, size k + k16 / 2 (the halving rounds toward 0), action 65,
// colour `colour`, the actor's facing and drawing order.
inline void sm_puff(uint32_t a, uint32_t k, uint32_t k16, uint32_t colour) {
    const uint32_t s = game::SPAWN_REQUEST;
    sm_request_at(a);
    wr16(s + 42, k + (uint32_t)((int32_t)k16 / 2));
    wr8(s + 52, 65);
    wr8(s + 54, 0);
    wr16(s + 50, colour);
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 46, rd16(a + act::DEPTH_BIAS));
}

}  // namespace
