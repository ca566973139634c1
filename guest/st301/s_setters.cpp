// The action setters of the stage's own kind: the carried speed where a row asks, the reset of the action
// fields and of the speeds, then the row's action, motion mode, stance and speeds, and the facing from
// the pad as a tail call where the row asks. The members with a further field (the move's tick counter),
// the one that keeps the speeds, the one that first spends points and the split one are written out.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TICKS = 180;  // s16 the move's tick counter

// entry, carry first, carry cleared first, action, motion, stance, vx, vheight, ax, aheight, stores, face
constexpr stage_setter D44{0x06099D44u, false, false, 23, 26, 0, 0, 0, 0x00006000u, 0, S_AX | S_CARRY, false};
constexpr stage_setter D76{0x06099D76u, false, false,          220,  27, 0, 0x00080000u, 0,
                           0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter DA8{0x06099DA8u, false, false, 24, 26, 0, 0, 0, 0xFFFFA000u, 0, S_AX | S_CARRY, false};
constexpr stage_setter DDA{0x06099DDAu, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter E78{0x06099E78u, true, false, 161, 29, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter EDC{0x06099EDCu, true, false, 168, 31, 1, 0, 0, 0, 0, 0, true};
constexpr stage_setter F0E{0x06099F0Eu, true, false, 169, 32, 1, 0, 0, 0, 0, 0, true};
constexpr stage_setter F40{0x06099F40u, true, false, 170, 33, 1, 0, 0, 0, 0, 0, true};
constexpr stage_setter FF0{0x06099FF0u, false, false, 217, 36, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter A05A{
    0x0609A05Au,        false, false, 219, 38, 0, 0x000C0000u, 0xFFFD0000u, 0, 0x00003000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter A094{0x0609A094u, false, false,          221,  39, 0, 0x00060000u, 0,
                            0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter A0C6{0x0609A0C6u, false, false,          221,  39, 0, 0x000C0000u, 0,
                            0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter A12C{0x0609A12Cu, false, false, 222, 40, 0, 0, 0, 0, 0, S_AX | S_CARRY, false};
constexpr stage_setter A15C{0x0609A15Cu, false, false, 222, 40, 0, 0, 0, 1, 0, S_AX | S_CARRY, false};
constexpr stage_setter A18E{0x0609A18Eu, false, false, 222, 40, 0, 0, 0, 2, 0, S_AX | S_CARRY, false};

// The reset of the action fields and (unless `keep`) of the speeds from the setter's start at `at`,
// with the carried speed first where `carry`; R14 = the actor, the frame built.
#define SETTER_RESETS(c, at, carry, keep)                                                                    \
    do {                                                                                                     \
        if (carry) GCALL_ARGS(c, game::F_0606C62E, (at) + 0x0Au, (c)->r[14]);                                \
        GCALL_ARGS(c, game::F_0606C5F0, (at) + ((carry) ? 0x12u : 0x0Au), (c)->r[14]);                       \
        if (!(keep)) GCALL_ARGS(c, game::F_0606C612, (at) + ((carry) ? 0x1Au : 0x12u), (c)->r[14]);          \
    } while (0)

// The end of a member: the frame popped, the return or the facing as a tail call.
void setter_end(sh2_ctx *c, bool face) {
    pop_saves(c, STAGE_SETTER_SAVES);
    if (face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st301_06099D44(sh2_ctx *c) {
    stage_set(c, D44, false);
}
SH2_ENTRY void st301_06099D76(sh2_ctx *c) {
    stage_set(c, D76, false);
}
SH2_ENTRY void st301_06099DA8(sh2_ctx *c) {
    stage_set(c, DA8, false);
}
SH2_ENTRY void st301_06099DDA(sh2_ctx *c) {
    stage_set(c, DDA, false);
}
// 06099E0E: action 160 in motion mode 28, the move's ticks cleared, the facing from the pad.
SH2_ENTRY void st301_06099E0E(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    SETTER_RESETS(c, 0x06099E0Eu, true, false);
    wr8(c->r[14] + act::ACTION, 160);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + TICKS, 0);
    c->r[4] = c->r[14];
    setter_end(c, true);
}
SH2_ENTRY void st301_06099E78(sh2_ctx *c) {
    stage_set(c, E78, false);
}
// 06099EAA: action 162, then its second half with R3 = motion mode 30.
SH2_ENTRY void st301_06099EAA(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    SETTER_RESETS(c, 0x06099EAAu, true, false);
    wr8(c->r[14] + act::ACTION, 162);
    c->r[3] = 30;
    GJUMP(c, st301::F_06099EC8);
}
// 06099EC8: the second half, R14 = the actor, R3 = the motion mode, the frame built: the motion mode,
// stance 0, the facing from the pad.
SH2_ENTRY void st301_06099EC8(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    setter_end(c, true);
}
SH2_ENTRY void st301_06099EDC(sh2_ctx *c) {
    stage_set(c, EDC, false);
}
SH2_ENTRY void st301_06099F0E(sh2_ctx *c) {
    stage_set(c, F0E, false);
}
SH2_ENTRY void st301_06099F40(sh2_ctx *c) {
    stage_set(c, F40, false);
}
// 06099F72: action 178 in motion mode 34, the speeds kept.
SH2_ENTRY void st301_06099F72(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    SETTER_RESETS(c, 0x06099F72u, false, true);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 34);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    setter_end(c, false);
}
// 06099FB4: action 216 in motion mode 35: the ticks cleared, 8.0 forward slowing by 0.25.
SH2_ENTRY void st301_06099FB4(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    SETTER_RESETS(c, 0x06099FB4u, false, false);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 35);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + TICKS, 0);
    wr32(c->r[14] + act::VX, 0x00080000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    setter_end(c, false);
}
SH2_ENTRY void st301_06099FF0(sh2_ctx *c) {
    stage_set(c, FF0, false);
}
// 0609A01C: action 218 in motion mode 37: the ticks cleared, a hop 2.0 forward and 8.0 up, gravity 0.25.
SH2_ENTRY void st301_0609A01C(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    SETTER_RESETS(c, 0x0609A01Cu, false, false);
    wr8(c->r[14] + act::ACTION, 218);
    wr8(c->r[14] + act::MOTION, 37);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + TICKS, 0);
    wr32(c->r[14] + act::VX, 0x00020000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    c->r[4] = c->r[14];
    setter_end(c, false);
}
SH2_ENTRY void st301_0609A05A(sh2_ctx *c) {
    stage_set(c, A05A, false);
}
SH2_ENTRY void st301_0609A094(sh2_ctx *c) {
    stage_set(c, A094, false);
}
SH2_ENTRY void st301_0609A0C6(sh2_ctx *c) {
    stage_set(c, A0C6, false);
}
SH2_ENTRY void st301_0609A12C(sh2_ctx *c) {
    stage_set(c, A12C, false);
}
SH2_ENTRY void st301_0609A15C(sh2_ctx *c) {
    stage_set(c, A15C, false);
}
SH2_ENTRY void st301_0609A18E(sh2_ctx *c) {
    stage_set(c, A18E, false);
}
// 0609A1C0: action 223 in motion mode 41 once 64 points are spent; with too few, nothing.
SH2_ENTRY void st301_0609A1C0(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A1CAu, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        setter_end(c, false);
        return;
    }
    SETTER_RESETS(c, 0x0609A1C6u, false, false);
    wr8(c->r[14] + act::ACTION, 223);
    wr8(c->r[14] + act::MOTION, 41);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    setter_end(c, false);
}

#undef SETTER_RESETS
