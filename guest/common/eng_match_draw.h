// Record writes the versus modules' match routines share without guest calls: the fixed fields of a
// kind-0 display record built on a routine's stack (the banner, the pause display, the emblems, the
// clock) and the fields of the slot marker that rises from a fighter at the fight start.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// Display record d after the kernel's set-up: the pattern table, the draw word 0x68000, routine 0,
// colour 0, clip 511, no rotation.
inline void eng_display_fixed(uint32_t d, uint32_t patterns) {
    wr32(d + 40, patterns);
    wr32(d + 36, 0x00068000u);
    wr16(d + 2, 0);
    wr16(d + 34, 0);
    wr16(d + 28, 511);
    wr16(d + 20, 0);
    wr16(d + 22, 0);
}

// The slot marker o of player slot `slot` over fighter f: type 1, pattern 170 + slot, 120 frames,
// half the body height above the fighter and 8.0 nearer, rising half a unit per frame.
inline void eng_slot_marker(uint32_t o, uint32_t f, uint32_t slot) {
    wr8(o + act::KIND, 1);
    wr8(o + act::FRAME_BOX, 170 + slot);
    wr16(o + act::MODE_TIMER, 120);
    wr16(o + act::COLOUR, 0);
    wr32(o + act::X, rd32(f + act::X));
    wr32(o + act::HEIGHT,
         rd32(f + act::HEIGHT) -
             static_cast<uint32_t>(static_cast<int32_t>(rd32(rd32(f + act::PARAMS) + 28)) / 2));
    wr32(o + act::DEPTH, rd32(f + act::DEPTH) - 0x80000u);
    wr32(o + act::VHEIGHT, 0xFFFF8000u);
    wr32(o + act::MOTION_WORD, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::VX, 0);
    wr16(o + act::SCALE, 0x100);
    wr8(o + act::FACING, 0);
    wr16(o + act::DEPTH_BIAS, 4);
}
