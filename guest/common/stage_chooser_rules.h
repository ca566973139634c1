// The last rules of the computer move choosers that ST071.BIN's kind A, ST082.BIN's fighter kind and
// ST272.BIN's second control task share (each with its own frame, draws and entries): past the floor
// tests, A the chooser's fighter, O its opponent, dx and dh their absolute distances (signed compares).
// A on its floor with O in the air completes slot 8 (0x01 close, 0x04 farther); A above O presses 0x01
// or 0x04 with the held 0x20; both in the air with O higher, 0x01 or 0x04 alone. No guest calls: the
// stores and the facing check stay in each routine.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

enum stage_air_rule : uint8_t {
    STAGE_AIR_NONE,  // nothing fires
    STAGE_AIR_PAD,   // the held and pressed words, then the facing check
    STAGE_AIR_SLOT,  // a completed slot and the changed word
};
struct stage_air_pick {
    uint32_t held, pressed;  // STAGE_AIR_PAD
    uint32_t slot, changed;  // STAGE_AIR_SLOT
};

inline stage_air_rule stage_chooser_air_rules(uint32_t a, uint32_t o, int32_t dx, int32_t dh,
                                              stage_air_pick *p) {
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    const bool a_floor = rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
    const bool a_air = ah < (int32_t)rd32(a + act::FLOOR), o_air = oh < (int32_t)rd32(o + act::FLOOR);
    if (a_floor && o_air) {
        if (dx < 0x600000 && dh < 0x600000) {
            p->slot = 8, p->changed = 1;
            return STAGE_AIR_SLOT;
        }
        if (dx < 0x800000 && dh < 0x800000) {
            p->slot = 8, p->changed = 4;
            return STAGE_AIR_SLOT;
        }
    }
    if (ah < oh) {
        if (dx < 0x400000 && dh < 0x500000) {
            p->held = 0x20, p->pressed = 1;
            return STAGE_AIR_PAD;
        }
        if (dx < 0x800000 && dh < 0x600000) {
            p->held = 0x20, p->pressed = 4;
            return STAGE_AIR_PAD;
        }
    }
    if (a_air && o_air && oh < ah) {
        if (dx < 0x400000 && dh < 0x500000) {
            p->held = 0, p->pressed = 1;
            return STAGE_AIR_PAD;
        }
        if (dx < 0x600000 && dh < 0x600000) {
            p->held = 0, p->pressed = 4;
            return STAGE_AIR_PAD;
        }
    }
    return STAGE_AIR_NONE;
}
