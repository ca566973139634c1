// Record work and call sequences that the special actor kind's motion cases share. Internal to the
// units that include it.
#pragma once
#include <stdint.h>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// A 320-byte child object (records 0xB0 to 0x20F) under `handler` into R0, with the return points of
// the record count and of the allocation.
#define SP_NEW_CHILD(c, handler, r1, r2) GNEW_TASK((c), 320, 0xB0, 0x210, (handler), (r1), (r2))

// The block services on the new child `p` from the `from`-th (0..4) on, with the return point of the
// first of them; the others follow 10 bytes apart.
#define SP_CLEAR_FROM(c, p, from, ret)                                                                       \
    do {                                                                                                     \
        const uint32_t p_ = (p);                                                                             \
        const uint32_t r_ = (ret);                                                                           \
        if ((from) <= 0) GCALL_ARGS((c), game::F_0606CCFC, r_, p_);                                          \
        if ((from) <= 1) GCALL_ARGS((c), game::F_0606CD04, r_ + 10u, p_ + 76);                               \
        if ((from) <= 2) GCALL_ARGS((c), game::F_0606CD3A, r_ + 20u, p_ + 100);                              \
        if ((from) <= 3) GCALL_ARGS((c), game::F_0606CD5C, r_ + 30u, p_ + 120);                              \
        GCALL_ARGS((c), game::F_0606CDB8, r_ + 40u, p_ + 196);                                               \
    } while (0)

// The frame popped, then on to GAME.BIN's action setter `to` with R4 the actor.
#define SP_END(c, saves, a, to)                                                                              \
    do {                                                                                                     \
        const uint32_t actor_ = (a);                                                                         \
        pop_saves((c), (saves));                                                                             \
        (c)->r[4] = actor_;                                                                                  \
        GJUMP((c), (to));                                                                                    \
    } while (0)

namespace {

// The tick on which the animation shows `frame` with the timer at `timer`.
inline bool sp_at(uint32_t a, uint32_t frame, uint32_t timer) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == timer;
}
// The X of a point `k` (16.16 per unit of the 8.8 scale `scale`) in front of actor `a`: X - s x scale x k,
// s = 2 x facing - 1. Products wrap at 32 bits.
inline uint32_t sp_front(uint32_t a, uint32_t scale, uint32_t k) {
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    return rd32(a + act::X) - s * scale * k;
}
// The same point with the effective X scale +166.
inline uint32_t sp_front_x(uint32_t a, uint32_t k) {
    return sp_front(a, (uint32_t)rds16(a + act::SCALE_X), k);
}
// The height `k` (16.16 per unit of the vertical scale +168) above actor `a`.
inline uint32_t sp_above(uint32_t a, uint32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * k;
}
// The actor's two contact marks copied into child `p`.
inline void sp_marks(uint32_t a, uint32_t p) {
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}

}  // namespace
