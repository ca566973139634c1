// The action setters of the stage's fighting kinds: each resets the action fields and the motion (after
// carrying the X speed for some of them) and writes its action, motion mode, posture and speeds, built
// like GAME.BIN's setters; those that carry the speed end at GAME.BIN's facing from the held direction
// bits. Internal to each unit that includes it.
#pragma once
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

// One setter: its action, motion mode and posture, X speed, further writes, whether it carries the X
// speed first and ends at the facing, and the return points of its calls.
struct setter {
    uint8_t action, motion, posture;
    uint32_t vx;
    bool carry;       // GAME.BIN's carry first, the facing at the end
    int carried;      // +212: -1 kept, 0 cleared, 1 from R3 before the reset, 2 cleared before it
    uint32_t vh;      // height speed (action 24)
    uint32_t ah;      // height acceleration (action 24)
    uint32_t ax;      // X acceleration (action 169)
    bool to_floor;    // height = floor (action 184)
    uint32_t ret[3];  // carry (if any), reset, clear
};

enum from { F_PUSH_R14, F_PUSH_PR, F_CLEAR, F_WRITES };

// The writes past the reset, then the end.
void finish(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.posture);
    if (k.to_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr32(a + act::VX, k.vx);
    if (k.vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.ax) wr32(a + act::AX, k.ax);
    if (k.carried == 0) wr32(a + act::CARRY, 0);
    c->r[4] = a;
    pop_saves(c, st052::SAVES_0609B7E6);
    if (k.carry) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

void set_action(sh2_ctx *c, const setter &k, from f) {
    switch (f) {
    case F_PUSH_R14: break;
    case F_PUSH_PR: goto push_pr;
    case F_CLEAR: c->r[4] = c->r[14]; goto clear;
    case F_WRITES: goto writes;
    }
    push(c, c->r[14]);
push_pr:
    push(c, c->pr);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.ret[0], c->r[14]);
    if (k.carried == 1) wr32(c->r[14] + act::CARRY, c->r[3]);
    if (k.carried == 2) wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, game::F_0606C5F0, k.ret[1], c->r[14]);
    c->r[4] = c->r[14];
clear:
    GCALL(c, game::F_0606C612, k.ret[2]);
writes:
    finish(c, k);
}

}  // namespace
