// Fighter kind A's code that other modules have at their own addresses: its movement check (ST013.BIN's
// first character kind's ground input) with its walk-stop rule, and five exits: the movement check's R14
// popped with a jump through R3, the ground button check's R12 to R14 popped and the return, the air button
// check's R0 = 1 and the return, the motion step's PR and R14 popped and the return, and the reaction step's
// R14 popped with GAME.BIN's reaction dispatch entered by a jump.
#include "guest/common/records.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

// 0609A714: the kind's set-up: parameter block 0609370C and scale 1.0 (R3 the block, R2 = 0x100).
SH2_SAME(0x0609A714, st013_0609AA4C)
// 0609AA1C: motion mode 26, the jump arc and its landing; 0609AB34: motion mode 27, the slide that slows
// down once past frame 10.
SH2_SAME(0x0609AA1C, st081_0609CAAC)
SH2_SAME(0x0609AB34, st013_0609AE6C)
SH2_SAME(0x0609B2E6, st013_0609B61E)
SH2_SAME(0x0609B480, st013_0609B7B8)
SH2_SAME(0x0609B48E, vs_0609A572)
SH2_SAME(0x0609B604, demo_0606285C)
SH2_SAME(0x0609B6A8, m_0krnl_06016652)
SH2_SAME(0x0609B8CA, vs_0606BCC8)
SH2_SAME(0x0609B92A, st041_0609B704)

// Fighter kind C's set-up, movement check and reaction step: ST021.BIN's second stage kind's.
SH2_SAME(0x0609DEAC, st021_0609E050)
SH2_SAME(0x0609E45A, st021_0609E5FE)
SH2_SAME(0x0609E7B0, st021_0609E954)

// 0609B9A4: the end of fighter kind A's control task's state-0 start (R13 = the actor, R14 = the control
// record, R12 = 0, R0 = the motion mode's offset, R3 = its value, R4 = the next state; the task's frame
// pushed): the motion mode, the X and height speeds cleared from R12 (R0 stepped to each), the state; the
// frame popped, return.
SH2_ENTRY void st252_0609B9A4(sh2_ctx *c) {
    wr8(c->r[13] + c->r[0], c->r[3]);
    c->r[0] -= 127;
    wr32(c->r[13] + c->r[0], c->r[12]);
    c->r[0] += 4;
    wr32(c->r[13] + c->r[0], c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[4]);
    pop_saves(c, st252::SAVES_0609B930);
    RTS(c);
}
