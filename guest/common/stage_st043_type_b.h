// Record work and call sequences that the motion routines of ST043.BIN's type B character share (the held
// bodies of guest/common/stage_held_st043_type_b_*.cpp and ST043.BIN's own). Internal to the units that
// include it.
#pragma once
#include <stdint.h>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The five block services on the new child object `p`, with their return points.
#define TB_CLEAR(c, p, r1, r2, r3, r4, r5)                                                                   \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (r1), (p));                                                        \
        GCALL_ARGS((c), game::F_0606CD04, (r2), (p) + 76);                                                   \
        GCALL_ARGS((c), game::F_0606CD3A, (r3), (p) + 100);                                                  \
        GCALL_ARGS((c), game::F_0606CD5C, (r4), (p) + 120);                                                  \
        GCALL_ARGS((c), game::F_0606CDB8, (r5), (p) + 196);                                                  \
    } while (0)

namespace {

// The X of a point `k` (16.16 per unit of the 8.8 scale `scale`) in front of actor `a`: X - s x scale x k,
// s = 2 x facing - 1. Products wrap at 32 bits.
inline uint32_t tb_front(uint32_t a, uint32_t scale, uint32_t k) {
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    return rd32(a + act::X) - s * scale * k;
}
// The height `k` (16.16 per unit of the vertical scale) above actor `a`.
inline uint32_t tb_above(uint32_t a, uint32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * k;
}
// The owned child's end: the actor's two marks copied and the owner set.
inline void tb_owned(uint32_t a, uint32_t p) {
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
}
// The spawn request from object `p` for a 212-byte object of action 16 (the fields in the guest's order).
inline void tb_request_from(uint32_t p, uint32_t height) {
    const uint32_t s = game::SPAWN_REQUEST;
    wr32(s + 4, rd32(p + act::X));
    wr32(s + 8, height);
    wr32(s + 12, rd32(p + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
    wr16(s + 42, rd16(p + act::SCALE));
    wr8(s + 52, 16);
    wr8(s + 54, 0);
    wr16(s + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(s + 55, rd8(p + act::FACING));
    wr16(s + 46, rd16(p + act::DEPTH_BIAS));
}
inline void tb_request_from(uint32_t p) {
    tb_request_from(p, rd32(p + act::HEIGHT));
}

}  // namespace
