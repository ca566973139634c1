// Record work the fighting kinds' routines share: the notice effect that a computer control spawns over
// its actor when it engages, and the attack box of action 161.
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

// The box request of action 161 (GAME.BIN's box_request at d): bytes +0 to +3 are left as they are.
inline void st052_box_161(uint32_t d) {
    wr8(d + 4, 184);
    wr8(d + 5, 26);
    wr16(d + 6, 8);
    wr16(d + 8, 0xFFE2u);
    wr16(d + 10, 0);
    wr16(d + 12, 32);
    wr16(d + 14, 4);
    wr16(d + 16, 8);
    wr16(d + 18, 0);
    wr16(d + 20, 0);
    wr16(d + 22, 0);
}
