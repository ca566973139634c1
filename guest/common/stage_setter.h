// The action setters that several stage overlays' kinds state as one row each: the GAME.BIN calls (the
// carried speed first where the row asks, then the reset of the action fields and of the speeds), then
// the action, the motion mode, the stance flag and the speeds of the row, and the return or the facing
// routine as a tail call. Each setter saves R14 and PR and returns to the caller's PR + 0x0A, + 0x12
// and + 0x1A past its start.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// One setter: its start, its calls, its fields.
struct stage_setter {
    uint32_t entry;
    bool carry_first;        // game_0606C62E before the reset
    bool carry_clear_first;  // +212 = 0 before the calls
    uint8_t action, motion, stance;
    uint32_t vx, vheight, ax, aheight;  // stored where the flags below say
    uint8_t stores;                     // bits: VX, VHEIGHT, AX, AHEIGHT, floor, carry
    bool face;                          // tail call of game_0606C66E
};
enum : uint8_t { S_VX = 1, S_VH = 2, S_AX = 4, S_AH = 8, S_FLOOR = 16, S_CARRY = 32 };

constexpr sh2_saves STAGE_SETTER_SAVES{14, SH2_PR};

// The setter k from its start, R4 = the actor; `inner` enters past the call of game_0606C612 (the
// frame built, R14 = the actor), `pushed` past the push of R14 and PR (R4 = the actor). Tail-called by
// the entry.
inline void stage_set(sh2_ctx *c, const stage_setter &k, bool inner, bool pushed = false) {
    if (inner) goto stores;
    if (!pushed) push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    if (k.carry_clear_first) wr32(c->r[14] + act::CARRY, 0);
    if (k.carry_first) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, k.entry + 0x0Au);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, k.entry + (k.carry_first ? 0x12u : 0x0Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, k.entry + (k.carry_first ? 0x1Au : 0x12u));
stores:
    c->r[4] = c->r[14];
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, k.action);
        wr8(a + act::MOTION, k.motion);
        wr8(a + act::CROUCH, k.stance);
        if (k.stores & S_FLOOR) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        if (k.stores & S_VX) wr32(a + act::VX, k.vx);
        if (k.stores & S_VH) wr32(a + act::VHEIGHT, k.vheight);
        if (k.stores & S_AX) wr32(a + act::AX, k.ax);
        if (k.stores & S_AH) wr32(a + act::AHEIGHT, k.aheight);
        if (k.stores & S_CARRY) wr32(a + act::CARRY, 0);
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

// The action 216 setter at `at` (the module's address) of ST021.BIN's kind C and fighter kind B: +212
// cleared before the calls (so they return 6 bytes later than a plain setter's), action 216 in motion
// mode 29, stance 0, then the setters' common end storing R2 (the X speed 8.0) at the actor R14 + R0 (the
// X speed's offset). Only as the last statement of an entry.
inline void stage_set_216(sh2_ctx *c, uint32_t at) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, at + 0x10u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, at + 0x18u);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[2] = 0x00080000u;
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
