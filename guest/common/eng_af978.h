// Fighter type AF978: the pieces its motion-mode routines share without guest calls (the side of the
// fighter, the end of a gauge move, a new object's copied fields). The ends pop the routine's frame and
// leave by a jump, so they are the routine's last statement.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// s = 2 x facing - 1 of the fighter at `a` (the facing read signed).
inline uint32_t af_side(uint32_t a) {
    return ((uint32_t)rds8(a + act::FACING) << 1) - 1u;
}
inline uint32_t af_mul(sh2_ctx *c, uint32_t x, uint32_t y) {
    c->macl = (uint32_t)((int32_t)x * (int32_t)y);
    return c->macl;
}
// The end of a move at the animation's end: the exhausted state with a negative gauge, else standing;
// the frame `s` popped (after `locals` bytes), R4 = the fighter `a`, the jump returns to the dispatcher.
inline void af_end(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &s, uint32_t locals, uint32_t a) {
    c->r[3] = (int16_t)rd16(a + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8);
    c->r[4] = a;
    c->r[15] += locals;
    pop_saves(c, s);
    GJUMP(c, c->r[3]);
}
// The longs at base + each offset, in the order given, set to v.
template <unsigned N> inline void af_fill(uint32_t base, const uint32_t (&offs)[N], uint32_t v) {
    for (uint32_t off : offs) wr32(base + off, v);
}
inline void af_leave(sh2_ctx *c, const sh2_saves &s, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace
