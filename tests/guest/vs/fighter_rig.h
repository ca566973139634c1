// Pieces shared by the frame-by-frame fighter tests: a standing fighter in test guest memory and one
// step of a button-sequence table.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "harness/guest_fixture.h"

namespace fighter_rig {

// One step of a command table: maximum frames, kind of test, mask.
inline void put_step(guest_fixture &f, uint32_t at, int16_t max, uint16_t kind, uint16_t mask) {
    f.put16(at, (uint16_t)max);
    f.put16(at + 2, kind);
    f.put16(at + 4, mask);
}

// A fighter standing on its floor (height 160.0) at x, depth z, on a side, with 100 points and scale 1.0.
inline void put_fighter(guest_fixture &f, uint32_t a, uint32_t x, uint32_t z, uint8_t side) {
    f.put16(a + act::RUN, 3);
    f.put16(a + act::STATE, 1);
    f.put32(a + act::X, x);
    f.put32(a + act::FLOOR, 0x00A00000);
    f.put32(a + act::HEIGHT, 0x00A00000);
    f.put32(a + act::DEPTH, z);
    f.put8(a + act::SAVED_SIDE, side);
    f.put8(a + act::SIDE, side);
    f.put16(a + act::POINTS, 100);
    f.put8(a + act::ACTION, 16);
    f.put8(a + act::MOTION, 1);
    f.put16(a + act::SCALE, 0x100);
    f.put16(a + act::SCALE_X, 0x100);
    f.put16(a + act::SCALE_Y, 0x100);
}

}  // namespace fighter_rig
