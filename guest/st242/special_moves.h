// The special-move checks of kinds A and B: rows of (changed bits, done flag, facing, setter); the first
// row whose bits are changed and whose command is done writes its facing, calls its setter, clears the
// flag and answers R0 = 1; none: R0 = 0. Frame: R14, then PR; R14 = the actor.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace st242 {

struct special_move {
    uint16_t bits;  // the changed bits it needs (0: none)
    uint16_t flag;  // the command's done flag, an offset into the actor
    int8_t facing;  // written before the setter (-1: none)
    uint32_t setter;
};

inline void check_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, SAVES_0609BE3A);
    RTS(c);
}

// The rows in order; the setter of row i returns to ret + 8i. Only as an entry's last statement.
inline void special_moves(sh2_ctx *c, const special_move *rows, int n, uint32_t ret) {
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    for (int i = 0; i < n; ++i) {
        const special_move &s = rows[i];
        if (s.bits != 0 && (changed & s.bits) == 0) continue;
        if (rd8(c->r[14] + s.flag) != 1) continue;
        if (s.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)s.facing);
        c->r[4] = c->r[14];
        GCALL(c, s.setter, ret + 8u * (uint32_t)i);
        wr8(c->r[14] + s.flag, 0);
        return check_end(c, 1);
    }
    check_end(c, 0);
}

}  // namespace st242
