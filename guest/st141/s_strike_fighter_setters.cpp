// The strike fighter's action setters: the dash and the back-step (23, 24), its reaction 184 on its
// floor, the leaps 216 and 217 in its own mode 26 (the carried speed first), the strikes 218 and 219 in
// modes 27 and 28, 220 in mode 2 and the gauge attack 221 in mode 29 after 64 points are spent. Each
// resets the action fields and the speeds through GAME.BIN, then writes its action, motion mode, stance
// flag and speeds; none touches the facing.
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH{0x0609C192u, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter BACK{0x0609C1C4u, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter R184{0x0609C1F6u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter LEAP217{0x0609C270u, true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u,
                               0x00003800u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter S218{0x0609C2F4u, false, false, 218, 27, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter S219{0x0609C326u, false, false, 219, 28, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter A220{0x0609C358u, false, false, 220, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter GAUGE221{0x0609C384u, false, false, 221, 29, 0, 0, 0, 0, 0, 0, false};
// clang-format on

constexpr uint32_t E_216 = 0x0609C22Au, E_216_TAIL = 0x0609C24Cu;

}  // namespace

// 0609C192: action 23, R4 = the actor: mode 19 at 4.0, no carried speed.
SH2_ENTRY void st141_0609C192(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
// 0609C1C4: action 24, R4 = the actor: mode 19 at -2.0, no carried speed.
SH2_ENTRY void st141_0609C1C4(sh2_ctx *c) {
    stage_set(c, BACK, false);
}
// 0609C1F6: reaction 184, R4 = the actor: mode 2 on its floor, no carried speed.
SH2_ENTRY void st141_0609C1F6(sh2_ctx *c) {
    stage_set(c, R184, false);
}

// 0609C22A: action 216, R4 = the actor: the carried speed, the resets, the action, then its tail.
// 0609C24C: the tail (R14 = the actor, R14 and PR pushed, R0 = 263): the motion mode R3 at R14 + R0,
// the stance R2, then X 5.0 slowing by 0.25 and rising at 5.0 with 0.25 of gravity.
SH2_INNER(st141_strike_leap, 0x0609C22Au, 0x0609C24Cu)
void st141_strike_leap(sh2_ctx *c, uint32_t entry) {
    if (entry == E_216_TAIL) goto tail;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609C234u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C23Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C244u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 216);
    c->r[0] = act::MOTION;
    c->r[2] = 0;
    c->r[3] = 26;
tail:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::CROUCH, c->r[2]);
    wr32(c->r[14] + act::VX, 0x00050000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFB0000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609C270: action 217, R4 = the actor: the carried speed, mode 26, X 8.0 slowing by 0.25, rising at
// 8.0 with 0.21875 of gravity.
SH2_ENTRY void st141_0609C270(sh2_ctx *c) {
    stage_set(c, LEAP217, false);
}
// 0609C2F4: action 218, R4 = the actor: mode 27 at 4.0, no carried speed.
SH2_ENTRY void st141_0609C2F4(sh2_ctx *c) {
    stage_set(c, S218, false);
}
// 0609C326: action 219, R4 = the actor: mode 28 at 4.0, no carried speed.
SH2_ENTRY void st141_0609C326(sh2_ctx *c) {
    stage_set(c, S219, false);
}
// 0609C358: action 220, R4 = the actor: mode 2, no carried speed.
SH2_ENTRY void st141_0609C358(sh2_ctx *c) {
    stage_set(c, A220, false);
}
// 0609C384: action 221, R4 = the actor: 64 points spent first (none short of them: R0 as the spend left
// it, nothing changed), then the resets and mode 29.
SH2_ENTRY void st141_0609C384(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609C390u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, STAGE_SETTER_SAVES);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C39Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C3A4u, c->r[14]);
    stage_set(c, GAUGE221, true);
}
