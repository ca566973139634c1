// A fighter kind's motion mode 33, the charge, the glow and the ring burst, which stages hold at their
// own addresses (guest/common/stage_fighter_charge.cpp): where the routine is entered, as offsets from
// its start.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

enum stage_charge_from : uint32_t {
    CHARGE_HEAD = 0,
    CHARGE_STEP = 0x32,         // the charge step's store (R3 = (the stat + 1) x 0x8000)
    CHARGE_NO_PARTICLE = 0xD8,  // the remainder call's delay slot: R0 = 2 taken as the remainder
    CHARGE_PARTICLE_2 = 0x12C,  // the particle's second draw's delay slot (R1 pushed, R0 = the draw)
    CHARGE_GLOW = 0x29C,        // the glow: R0 = the animation frame (2 or 3), the frame pushed, R13 = 256
    CHARGE_RADIUS =
        0x3FC,  // ring copy 1, the radius factor (R1 = the charge's upper half, R3 = the division)
    CHARGE_FIRST_PLACE = 0x40A,  // ring copy 1, X onward (R3 = 0x1C00, R4 = the factor)
    CHARGE_DEPTH = 0x460,  // ring copy 1, the depth's store (R0 = the offset, R2 = the actor's depth field)
    CHARGE_FIRST_SIDE = 0x4B0,     // ring copy 1 past its +259 (R0 = 259, R5 = the object)
    CHARGE_SECOND_BLOCKS = 0x504,  // ring copy 2 past its first block set-up (R4 = the object)
    CHARGE_CLEAR3 = 0x50E,         // ring copy 2, the third clear (R3 = it, R4 = the object)
    CHARGE_FACING = 0x614,         // ring copy 2 past the speeds (R0 = 187, R1 = the actor's charge field)
    CHARGE_PLACE = 0x6DC,          // ring copy 3, X onward (R4 = the factor, R2 = the facing, R3 = 0x1C00)
    CHARGE_STATS = 0x7D4,          // ring copy 3, the stat copy's call (R3 = it, R5 = the object)
    CHARGE_LAST_COLOUR = 0x84C,    // ring copy 4 at its colour word (R0 = 263, R3 = 6)
    CHARGE_LAST_RADIUS =
        0x85A,  // ring copy 4, the radius factor (R1 = the charge's upper half, R3 = the division)
    CHARGE_LAST_X = 0x88C,       // ring copy 4, the X division's delay slot: R0 = R13 taken as the quotient
                                 // (R3 = the centre, R4 = the factor)
    CHARGE_LAST_DEPTH = 0x8F2,   // ring copy 4, the depth term (R0 = the cosine, R1 = 168, R4 = the factor)
    CHARGE_LAST_SPEEDS = 0x91E,  // ring copy 4 at its X speed (R1 = the actor's charge field)
    CHARGE_LAST_SPEED = 0x92C,   // ring copy 4, the last speed cleared (R0 = its offset)
};

// The routine's frame: then 16 bytes (the ring angle, the charge step, the sine and the cosine).
constexpr sh2_saves SAVES_FIGHTER_CHARGE{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// Motion mode 33 of actor R4 for the routine at `at`, entered `from` past its start (in the ring, with
// R11 the object, R13 = 256, R14 the actor and the locals in place).
void stage_fighter_charge(sh2_ctx *c, uint32_t at, uint32_t from);
