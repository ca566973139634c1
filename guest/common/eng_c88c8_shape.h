// The action starters of kinds 060C88C8 and 060C9CF0 share one shape: R14 and PR saved, R14 = the
// object; the carried speed captured first where the move keeps the momentum (0606D726), then the
// action reset and the speed clear (return points 8 bytes apart from the entry + 0x0A); then the action,
// the motion mode, (the height onto the ground,) the stance byte 0, the x speed and +212 = 0 where the
// move asks. A starter ends by returning, or with its frame popped by a jump to the facing from the held
// pad (0606D766, R4 = the object), which returns to the starter's caller. Internal to each unit that
// includes it.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t C88_NONE = 0xA5A5A5A5u;  // a field the starter does not write

struct c88_start {
    uint8_t action, motion;
    uint32_t vx;  // C88_NONE: not written (0 after the speed clear)
    bool keep;    // the carried speed captured before the reset
    bool floor;   // the height onto the ground (+128 = +120), before the stance byte
    bool carry;   // +212 = 0 last
    bool facing;  // ends at the facing from the held pad
};

// The starter entered at its start `entry` (canonical) with R4 = the object.
void c88_starter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const c88_start &k) {
    push_saves(c, vs::SAVES_06085142);
    uint32_t ret = entry + 0x0Au;
    c->r[14] = c->r[4];
    if (k.keep) {
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        c->r[4] = c->r[14];
        ret += 8;
    }
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, ret + 8));
    b8(c, act::ACTION, k.action);
    c->r[2] = k.motion;
    b8(c, act::MOTION, c->r[2]);
    if (k.floor) {
        c->r[3] = rd32(c->r[14] + act::FLOOR);
        l32(c, act::HEIGHT, c->r[3]);
    }
    c->r[2] = 0;
    b8(c, act::CROUCH, c->r[2]);
    if (k.vx != C88_NONE) l32(c, act::VX, k.vx);
    if (k.carry) l32(c, act::CARRY, c->r[2]);
    if (!k.facing) return leave(c);
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, img(m, vs::F_0606D766));
}

}  // namespace
