// The action setters of the fighter kinds that several stage overlays state as one row each: what runs
// before the reset (the carried X speed kept in +212, +212 cleared in one of two ways, or points spent
// with nothing changed when the actor has too few), GAME.BIN's reset of the action fields and of the
// speeds, then the action, the motion mode, the low-posture flag and the move's fields, and the return
// or the facing routine as a tail call. Frame: R14, then PR; R14 = the actor. The calls return 10 and 16
// bytes past the start (and 22 after a carrying call; 4 bytes later after a first store of +212; 12, 24
// and 30 bytes past a spending call's start).
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace fset {

constexpr uint32_t NONE = 0xEEEEEEEEu;  // a field the setter does not write

enum before : uint8_t { PLAIN, CARRY, CLEAR_CARRY, ZERO_CARRY, SPEND };

constexpr sh2_saves SAVES{14, SH2_PR};

// One setter: its start and what runs before the reset, then its stores in order after the action,
// the motion mode and the low-posture flag; `leave`: a register the stores leave with a value where an
// inner entry takes it (0: none), with R0 = the offset `leave_r0`.
struct setter {
    uint32_t at;
    before pre;
    uint32_t spend;  // SPEND: the points
    uint8_t action, mode, low;
    uint32_t height_floor;  // non-zero: +128 = the floor (before +272)
    uint32_t timer;         // u16 +180
    uint32_t vx, ax, vh, ah, power;
    bool carry_last;  // +212 = 0 as the last store
    bool air;         // +278 = 0
    bool face;        // the end: game_0606C66E
    uint8_t leave = 0;
    uint32_t leave_r0 = 0, leave_value = 0;
};

inline uint32_t ret_of(const setter &k, int call) {
    if (k.pre == SPEND) return k.at + 0x0Cu + 0x0Cu * (uint32_t)call - (call == 2 ? 6u : 0u);
    return k.at + (k.pre == CLEAR_CARRY || k.pre == ZERO_CARRY ? 0x0Eu : 0x0Au) + 6u * (uint32_t)call;
}

inline void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    if (k.height_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.power != NONE && k.mode == 29) wr32(a + act::MOTION_WORD, k.power);
    wr8(a + act::CROUCH, k.low);
    if (k.timer != NONE) wr16(a + act::MODE_TIMER, k.timer);
    if (k.vx != NONE) wr32(a + act::VX, k.vx);
    if (k.ax != NONE) wr32(a + act::AX, k.ax);
    if (k.vh != NONE) wr32(a + act::VHEIGHT, k.vh);
    if (k.ah != NONE) wr32(a + act::AHEIGHT, k.ah);
    if (k.power != NONE && k.mode != 29) wr32(a + act::MOTION_WORD, k.power);
    if (k.air) wr8(a + act::AIR_JUMPS, 0);
    if (k.carry_last) wr32(a + act::CARRY, 0);
}

// The end of a setter past some of its stores (the frame in place, R14 = the actor).
inline void tail(sh2_ctx *c) {
    pop_saves(c, SAVES);
    RTS(c);
}

// The setter from its start (`spent`: from past the spending call, R0 its result's low byte). Only as
// the last statement of an entry.
inline void set(sh2_ctx *c, const setter &k, bool spent = false) {
    int n = 0;
    if (spent) goto spent_test;
    if (k.pre == CLEAR_CARRY) {
        c->r[3] = 0;
        c->r[0] = act::CARRY;
    }
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (k.pre == CLEAR_CARRY) wr32(c->r[14] + c->r[0], c->r[3]);
    if (k.pre == ZERO_CARRY) wr32(c->r[14] + act::CARRY, 0);
    if (k.pre == CARRY) GCALL_ARGS(c, game::F_0606C62E, ret_of(k, n++), c->r[14]);
    if (k.pre == SPEND) {
        GCALL_ARGS(c, game::F_0606D428, ret_of(k, n++), c->r[14], k.spend);
        c->r[0] &= 0xFFu;
    spent_test:
        n = 1;
        if (c->r[0] != 0) goto out;
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret_of(k, n++), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret_of(k, n), c->r[14]);
    stores(c, k);
    if (k.leave) c->r[0] = k.leave_r0, c->r[k.leave] = k.leave_value;
    if (k.face) {
        c->r[4] = c->r[14];
        pop_saves(c, SAVES);
        GJUMP(c, game::F_0606C66E);
    }
out:
    tail(c);
}

}  // namespace fset
