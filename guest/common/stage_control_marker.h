// Record work of the control routine that wakes a waiting actor with a short-lived object above its head
// (a 212-byte display object of GAME.BIN's handler 060776F8; guest/common/stage_held_st051_rest_control.cpp),
// each stage that has it writing its own frame byte, count and colour: plain writes without guest calls.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The object's values of one stage: its frame pattern (+91), count (+180) and colour (+160).
struct stage_marker {
    uint8_t pattern;
    uint16_t count, colour;
};

// The object `o` over the actor `a`, in the guest's order: kind, pattern, count, colour, the actor's
// point 72.0 higher, the six speeds `zero`, scale 1.0, facing `zero`, drawing order 4.
inline void stage_marker_fields(uint32_t o, uint32_t a, uint32_t zero, const stage_marker &k) {
    wr8(o + obj::KIND, zero);
    wr8(o + obj::FRAME_PATTERN, k.pattern);
    wr16(o + obj::COUNTER, k.count);
    wr16(o + obj::COLOUR, k.colour);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = obj::ADEPTH; f >= obj::VX; f -= 4) wr32(o + f, zero);
    wr16(o + obj::SCALE, 0x0100);
    wr8(o + obj::FACING, zero);
    wr16(o + obj::DEPTH_BIAS, 4);
}
