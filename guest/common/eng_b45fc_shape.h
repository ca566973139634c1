// The action starters of fighter types B45FC, B5C40 and B6E08 share one shape: R14 and PR saved, R14 =
// the fighter; the carried speed captured first where the move keeps the momentum (0606D726), the action
// reset and the speed clear, each through R3 (return points 6 bytes apart from the entry + 0x0A, 4 later
// when +212 is cleared before the reset); then the action, the motion mode and the stance byte, the
// move's own fields and +212 = 0 where asked. A starter ends by returning, or with its frame popped by a
// jump to the facing from the held pad (0606D766, R4 = the fighter), which returns to its caller.
// Internal to each unit that includes it.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t B45_NONE = 0xA5A5A5A5u;  // a field the starter does not write

enum b45_carry : uint8_t { B45_CARRY_KEPT, B45_CARRY_AFTER, B45_CARRY_FIRST };

struct b45_start {
    uint8_t action, motion, crouch;
    uint32_t vx, vy, ax, ay;  // B45_NONE: not written (0 after the speed clear)
    bool keep;                // the carried speed captured before the reset
    b45_carry carry;          // +212 = 0 after the writes, before the reset, or not written
    bool floor;               // the height onto the floor (+128 = +120)
    bool facing;              // ends at the facing from the held pad
};

// The starter entered at its start `entry` (canonical) with R4 = the fighter. Its calls are made here:
// the entry's body tail-calls it.
void b45_starter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const b45_start &k) {
    push_saves(c, vs::SAVES_06085142);
    uint32_t ret = entry + 0x0Au;
    if (k.carry == B45_CARRY_FIRST) {
        c->r[3] = 0;
        c->r[0] = act::CARRY;
        wr32(c->r[4] + c->r[0], c->r[3]);
        ret += 4;
    }
    if (k.keep) {
        c->r[3] = img(m, vs::F_0606D726);
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, ret));
        ret += 6;
        c->r[4] = c->r[14];
    }
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, ret));
    ENG_STARTER_SPEEDS(c, m, img(m, ret + 6));
    c->r[3] = k.action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = k.motion;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    c->r[2] = k.crouch;
    b8(c, act::CROUCH, c->r[2]);
    if (k.floor) {
        c->r[0] = act::FLOOR;
        c->r[3] = rd32(c->r[14] + c->r[0]);
        l32(c, act::HEIGHT, c->r[3]);
    }
    if (k.vx != B45_NONE) l32(c, act::VX, k.vx);
    if (k.vy != B45_NONE) l32(c, act::VHEIGHT, k.vy);
    if (k.ax != B45_NONE) l32(c, act::AX, k.ax);
    if (k.ay != B45_NONE) l32(c, act::AHEIGHT, k.ay);
    if (k.carry == B45_CARRY_AFTER) l32(c, act::CARRY, c->r[4]);
    if (!k.facing) return leave(c);
    c->r[3] = img(m, vs::F_0606D766);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// A check that starts a move from a completed button sequence: the facing written (unless `facing` is
// negative), the starter called with R4 = R14 (return point `ret`), the done flag cleared, R0 = 1 and
// the frame `saves` popped.
void b45_sequence_start(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &saves, uint32_t done, int facing,
                        uint32_t starter, uint32_t ret) {
    if (facing >= 0) {
        c->r[0] = act::FACING;
        c->r[2] = (uint32_t)facing;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    c->r[3] = img(m, starter);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, ret));
    c->r[0] = done;
    c->r[2] = 0;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = 1;
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace
