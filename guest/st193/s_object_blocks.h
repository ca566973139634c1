// The block set-ups of a new object o of the stage's kinds, in GAME.BIN's order: the record, its
// animation, box, position and (320-byte objects) status blocks, each call `step` bytes after the
// previous one's return point; false when the routine ended in a callee.
#pragma once
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

inline bool st193_object_blocks(sh2_ctx *c, uint32_t o, uint32_t ret, uint32_t count = 5, uint32_t step = 8) {
    static constexpr uint32_t calls[5][2] = {{game::F_0606CCFC, 0},
                                             {game::F_0606CD04, act::ANIM},
                                             {game::F_0606CD3A, act::BOXES},
                                             {game::F_0606CD5C, act::POS},
                                             {game::F_0606CDB8, act::STATUS_OBJ}};
    for (uint32_t i = 0; i < count; i++) {
        c->r[4] = o + calls[i][1];
        GCALL_BOOL(c, calls[i][0], ret + step * i);
    }
    return true;
}
