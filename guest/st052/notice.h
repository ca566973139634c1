// The notice effect that a computer control spawns over its actor when it engages: the fields of the new
// 212-byte record once its blocks are cleared.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// Record o, 72.0 above actor a.
inline void st052_notice_fields(uint32_t o, uint32_t a) {
    wr8(o + act::KIND, 0);
    wr8(o + 91, 60);
    wr16(o + act::MODE_TIMER, 16);
    wr16(o + act::COLOUR, 144);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - 0x00480000u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f : {156u, 152u, 148u, 144u, 140u, 136u}) wr32(o + f, 0);
    wr16(o + act::SCALE, 0x0100);
    wr8(o + act::FACING, 0);
    wr16(o + act::DEPTH_BIAS, 4);
}
