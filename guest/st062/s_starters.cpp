// The action starters of the stage's fighter kind and of its transforming kind, one row each
// (guest/common/stage_setter.h): the idle actions, the action of reaction code 184, the command moves and
// attacks, the transformation, the backward hop and the projectile throw.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_unit.h"

namespace {

// Motion numbers are per kind: 26 here reaches the transformation at 0609A478 through the step at
// 0609AC76, while 26 in the fighter's row for action 32 reaches 0609B478.
const stage_setter SET_0609A3C6{0x0609A3C6u, false, false, 71, 26, 0, 0, 0, 0, 0, S_CARRY, false};
// Setting action 24 also blocks a restart, since the check at 0609AA62 takes the slot-4 command
// only while the action is not 24.
const stage_setter SET_0609A3F2{0x0609A3F2u, false, false,          24,   19, 0, 0xFFFB0000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
const stage_setter SET_0609A424{0x0609A424u, true, false, 163, 27, 0, 0, 0, 0, 0, 0, true};
const stage_setter SET_0609B23A{0x0609B23Au, false, false,          23,   19, 0, 0x00040000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
// As signed values the speeds are -0x40000 and -0x30000; adding 0x4000 brings the second to 0
// after 12 steps, then turns it positive.
const stage_setter SET_0609B270{
    0x0609B270u,        false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
    S_VX | S_VH | S_AH, false};
// Mode 26 applies this speed only in animation frames 4 to 7, so the actor stays in place before
// and after them.
const stage_setter SET_0609B2AA{0x0609B2AAu, false, false,          32,   26, 0, 0x00028000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
const stage_setter SET_0609B2DC{0x0609B2DCu, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
const stage_setter SET_0609B308{0x0609B308u, false, false, 64, 2, 0, 0, 0, 0, 0, S_CARRY, false};
const stage_setter SET_0609B334{0x0609B334u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
// Mode 27 moves X only during frame 1, so the distance is 0x38000 times the steps that frame
// lasts.
const stage_setter SET_0609B394{0x0609B394u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
const stage_setter SET_0609B3CC{0x0609B3CCu, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
// Mode 28 adds the acceleration only past frame 3 and while the speed is positive: 0x40000 less
// 0x4000 a step reaches exactly 0 after 16 steps, with no slide backward.
const stage_setter SET_0609B404{0x0609B404u, true, false,       169, 28,          0,
                                0x00040000u, 0,    0xFFFFC000u, 0,   S_VX | S_AX, true};
const stage_setter SET_0609B442{0x0609B442u, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};

}  // namespace

SH2_ENTRY void st062_0609A3C6(sh2_ctx *c) {
    stage_set(c, SET_0609A3C6, false);
}
SH2_ENTRY void st062_0609A3F2(sh2_ctx *c) {
    stage_set(c, SET_0609A3F2, false);
}
SH2_ENTRY void st062_0609A424(sh2_ctx *c) {
    stage_set(c, SET_0609A424, false);
}
SH2_ENTRY void st062_0609B23A(sh2_ctx *c) {
    stage_set(c, SET_0609B23A, false);
}
SH2_ENTRY void st062_0609B270(sh2_ctx *c) {
    stage_set(c, SET_0609B270, false);
}
SH2_ENTRY void st062_0609B2AA(sh2_ctx *c) {
    stage_set(c, SET_0609B2AA, false);
}
SH2_ENTRY void st062_0609B2DC(sh2_ctx *c) {
    stage_set(c, SET_0609B2DC, false);
}
// The check routine jumps here after popping its saves, so its own sign extension of R0 is
// skipped.
SH2_ENTRY void st062_0609B308(sh2_ctx *c) {
    stage_set(c, SET_0609B308, false);
}
// Tail target of the reaction step, which passes the actor in R4, in place of GAME.BIN's 06069540.
SH2_ENTRY void st062_0609B334(sh2_ctx *c) {
    stage_set(c, SET_0609B334, false);
}
SH2_ENTRY void st062_0609B394(sh2_ctx *c) {
    stage_set(c, SET_0609B394, false);
}
SH2_ENTRY void st062_0609B3CC(sh2_ctx *c) {
    stage_set(c, SET_0609B3CC, false);
}
SH2_ENTRY void st062_0609B404(sh2_ctx *c) {
    stage_set(c, SET_0609B404, false);
}
SH2_ENTRY void st062_0609B442(sh2_ctx *c) {
    stage_set(c, SET_0609B442, false);
}
