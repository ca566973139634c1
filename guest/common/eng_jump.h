// The arc of a scripted jump onto another depth line, shared by GAME.BIN's and VS.BIN's own jump
// routines (their calls, registers and frames differ): record writes without guest calls.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// Actor a: X speed vx (along its facing), height speed -(frames << 12), depth speed vz, no X
// acceleration, gravity 0x2000, lifted onto its floor when below it; action 28, or 50 (vz > 0) and 51
// (vz < 0) across depth lines.
inline void eng_jump_arc(uint32_t a, uint32_t frames, uint32_t vx, uint32_t vz) {
    wr32(a + act::VX, vx);
    wr32(a + act::VHEIGHT, 0u - (frames << 12));
    wr32(a + act::VDEPTH, vz);
    wr32(a + act::AX, 0);
    wr32(a + act::AHEIGHT, 0x2000);
    if ((int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::ACTION, 28);
    if ((int32_t)vz > 0) wr8(a + act::ACTION, 50);
    if ((int32_t)vz < 0) wr8(a + act::ACTION, 51);
}
