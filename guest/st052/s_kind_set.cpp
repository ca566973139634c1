// The action setters of the stage's own kind: each resets the action fields and the motion (after
// carrying the X speed for three of them) and writes its action, motion mode, posture and speeds, built
// like GAME.BIN's setters. Three end at GAME.BIN's facing from the held direction bits.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/kind_setter.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const setter A23{23, 19, 0, 0x00040000u, false, 0, 0, 0, 0, false, {0, 0x0609B7F0u, 0x0609B7F6u}};
const setter A24{
    24, 21, 0, 0xFFFC0000u, false, -1, 0xFFFD0000u, 0x00004000u, 0, false, {0, 0x0609B826u, 0x0609B82Cu}};
const setter A32{32, 26, 0, 0x00028000u, false, 0, 0, 0, 0, false, {0, 0x0609B860u, 0x0609B866u}};
const setter A184{184, 2, 0, 0, false, 0, 0, 0, 0, true, {0, 0x0609B892u, 0x0609B898u}};
const setter A168{168, 27, 1, 0x00038000u, true, -1, 0, 0, 0, false, {0x0609B8C6u, 0x0609B8CCu, 0x0609B8D2u}};
const setter A171{171, 27, 1, 0x00030000u, true, -1, 0, 0, 0, false, {0x0609B936u, 0x0609B93Cu, 0x0609B942u}};
const setter A169{
    169, 28, 0, 0x00040000u, true, -1, 0, 0, 0xFFFFC000u, false, {0x0609B96Eu, 0x0609B974u, 0x0609B97Au}};
const setter A216{216, 29, 0, 0x00080000u, false, 1, 0, 0, 0, false, {0, 0x0609B9B4u, 0x0609B9BAu}};

}  // namespace

// 0609B7E6: action 23.
SH2_ENTRY void st052_0609B7E6(sh2_ctx *c) {
    set_action(c, A23, F_PUSH_R14);
}
// 0609B80E: action 23's setter past its X speed (R4 = 0): the height speed, the carried speed cleared.
SH2_ENTRY void st052_0609B80E(sh2_ctx *c) {
    wr32(c->r[14] + act::VHEIGHT, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st052::SAVES_0609B7E6);
    RTS(c);
}
// 0609B81C: action 24.
SH2_ENTRY void st052_0609B81C(sh2_ctx *c) {
    set_action(c, A24, F_PUSH_R14);
}
// 0609B854: pops R14, then the action-32 setter.
SH2_ENTRY void st052_0609B854(sh2_ctx *c) {
    c->r[14] = pop(c);
    set_action(c, A32, F_PUSH_R14);
}
// 0609B856: action 32.
SH2_ENTRY void st052_0609B856(sh2_ctx *c) {
    set_action(c, A32, F_PUSH_R14);
}
// 0609B858: action 32 with R14 already pushed.
SH2_ENTRY void st052_0609B858(sh2_ctx *c) {
    set_action(c, A32, F_PUSH_PR);
}
// 0609B866: action 32's writes, R14 = the actor.
SH2_ENTRY void st052_0609B866(sh2_ctx *c) {
    set_action(c, A32, F_WRITES);
}
// 0609B884: pops R14 and returns.
SH2_ENTRY void st052_0609B884(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
// 0609B888: action 184: on the floor, still.
SH2_ENTRY void st052_0609B888(sh2_ctx *c) {
    set_action(c, A184, F_PUSH_R14);
}
// 0609B898: action 184's writes, R14 = the actor.
SH2_ENTRY void st052_0609B898(sh2_ctx *c) {
    set_action(c, A184, F_WRITES);
}
// 0609B8B6: pops PR and R14 and returns.
SH2_ENTRY void st052_0609B8B6(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609B7E6);
    RTS(c);
}
// 0609B8BC: action 168.
SH2_ENTRY void st052_0609B8BC(sh2_ctx *c) {
    set_action(c, A168, F_PUSH_R14);
}
// 0609B8CA: action 168's setter from the motion's reset on (R4 = R14).
SH2_ENTRY void st052_0609B8CA(sh2_ctx *c) {
    set_action(c, A168, F_CLEAR);
}
// 0609B8E8: action 168's X speed R3, then the facing.
SH2_ENTRY void st052_0609B8E8(sh2_ctx *c) {
    wr32(c->r[4] + act::VX, c->r[3]);
    pop_saves(c, st052::SAVES_0609B7E6);
    GJUMP(c, game::F_0606C66E);
}
// 0609B92C: action 171.
SH2_ENTRY void st052_0609B92C(sh2_ctx *c) {
    set_action(c, A171, F_PUSH_R14);
}
// 0609B94C: action 171 past its action byte: motion mode R3, the posture, the X speed, the facing.
SH2_ENTRY void st052_0609B94C(sh2_ctx *c) {
    wr8(c->r[4] + act::MOTION, c->r[3]);
    wr8(c->r[4] + act::CROUCH, 1);
    wr32(c->r[4] + act::VX, A171.vx);
    pop_saves(c, st052::SAVES_0609B7E6);
    GJUMP(c, game::F_0606C66E);
}
// 0609B964: action 169.
SH2_ENTRY void st052_0609B964(sh2_ctx *c) {
    set_action(c, A169, F_PUSH_R14);
}
// 0609B998: action 169's acceleration R2 at R4 + R0, then the facing.
SH2_ENTRY void st052_0609B998(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[2]);
    pop_saves(c, st052::SAVES_0609B7E6);
    GJUMP(c, game::F_0606C66E);
}
// 0609B9A2: action 216 with no carried speed.
SH2_ENTRY void st052_0609B9A2(sh2_ctx *c) {
    c->r[3] = 0;
    set_action(c, A216, F_PUSH_R14);
}
// 0609B9A4: action 216 with the carried speed R3.
SH2_ENTRY void st052_0609B9A4(sh2_ctx *c) {
    set_action(c, A216, F_PUSH_R14);
}
