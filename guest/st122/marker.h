// The marker the control tasks show above their fighter (GAME.BIN's popup display task): its fields after
// the block clears, from the fighter a; `zero` is the register the routines hold 0 in.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

inline void st122_marker_fields(uint32_t o, uint32_t a, uint32_t zero) {
    wr8(o + obj::KIND, zero);
    wr8(o + obj::FRAME_PATTERN, 0x3C);
    wr16(o + obj::COUNTER, 16);
    wr16(o + obj::COLOUR, 0x90);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);  // 72.0 higher
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(o + off, zero);
    wr16(o + obj::SCALE, 0x100);
    wr8(o + obj::FACING, zero);
    wr16(o + obj::DEPTH_BIAS, 4);
}
