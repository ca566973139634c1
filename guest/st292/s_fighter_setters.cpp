// The stage fighter's own actions and its reaction step: the escape from actions 96 to 98, the stage's
// reaction 184 or GAME.BIN's common reactions, and the action setters: the reset of the action fields and
// of the speeds (the carried speed first where a row asks), the row's action, motion mode and speeds, and
// the facing from the pad as a tail call where the row asks.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ACTION_FLAG = 278;  // u8 cleared by action 161's setter
constexpr uint32_t CHARGE = act::MOTION_WORD;

// entry, carry first, carry cleared first, action, motion, stance, vx, vheight, ax, aheight, stores, face
constexpr stage_setter A55E{0x0609A55Eu, false, false,          23,   19, 0, 0x00060000u, 0,
                            0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter A590{
    0x0609A590u,        false, false, 24, 21, 0, 0xFFFA0000u, 0xFFFB8000u, 0, 0x00006000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter A612{0x0609A612u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter A646{0x0609A646u,
                            true,
                            false,
                            216,
                            26,
                            0,
                            0x00040000u,
                            0xFFFB0000u,
                            0xFFFFC000u,
                            0x00004000u,
                            S_VX | S_VH | S_AX | S_AH,
                            true};
constexpr stage_setter A6D8{0x0609A6D8u,
                            true,
                            false,
                            217,
                            26,
                            0,
                            0x00080000u,
                            0xFFF80000u,
                            0xFFFFC000u,
                            0x00003800u,
                            S_VX | S_VH | S_AX | S_AH,
                            true};
constexpr stage_setter A722{0x0609A722u, false, false,       218, 27,          0,
                            0x000C0000u, 0,     0xFFFFC000u, 0,   S_VX | S_AX, false};
constexpr stage_setter A756{0x0609A756u, false, false,       219, 27,          0,
                            0x000C0000u, 0,     0xFFFFC000u, 0,   S_VX | S_AX, false};
constexpr stage_setter A78A{0x0609A78Au, false, false, 222, 28, 0, 0x00030000u, 0, 0, 0, S_VX, false};
constexpr stage_setter A7B8{0x0609A7B8u, false, false, 222, 28, 0, 0x00060000u, 0, 0, 0, S_VX, false};

}  // namespace

SH2_ENTRY void st292_0609A55E(sh2_ctx *c) {
    stage_set(c, A55E, false);
}
SH2_ENTRY void st292_0609A590(sh2_ctx *c) {
    stage_set(c, A590, false);
}
// 0609A5CA: action 161 in motion mode 21: the carried speed kept, a hop 3.0 forward and 2.0 up, the
// action flag cleared, the facing from the pad.
SH2_ENTRY void st292_0609A5CA(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609A5D4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5DCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A5E4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00030000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFE0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00001400u);
    wr8(c->r[14] + ACTION_FLAG, 0);
    c->r[4] = c->r[14];
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}
SH2_ENTRY void st292_0609A612(sh2_ctx *c) {
    stage_set(c, A612, false);
}
SH2_ENTRY void st292_0609A646(sh2_ctx *c) {
    stage_set(c, A646, false);
}
SH2_ENTRY void st292_0609A6D8(sh2_ctx *c) {
    stage_set(c, A6D8, false);
}
SH2_ENTRY void st292_0609A722(sh2_ctx *c) {
    stage_set(c, A722, false);
}
SH2_ENTRY void st292_0609A756(sh2_ctx *c) {
    stage_set(c, A756, false);
}
SH2_ENTRY void st292_0609A78A(sh2_ctx *c) {
    stage_set(c, A78A, false);
}
SH2_ENTRY void st292_0609A7B8(sh2_ctx *c) {
    stage_set(c, A7B8, false);
}
// 0609A81C: action 221 in motion mode 29 with the charge 64 once 64 points are spent; with too few,
// nothing.
SH2_ENTRY void st292_0609A81C(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A826u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, STAGE_SETTER_SAVES);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A832u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A83Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + CHARGE, 64);
    c->r[4] = c->r[14];
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609B718: the reaction step of actor R4: the escape into action 192 from actions 96 to 98 while the X
// acceleration is negative and button 0x04 is new, then the stage's reaction 184 or GAME.BIN's common
// reactions by the reaction byte, as a tail call.
// 0609B744: the escape's call through R3.
SH2_INNER(st292_reactions, 0x0609B718u, 0x0609B744u)
void st292_reactions(sh2_ctx *c, uint32_t entry) {
    uint32_t n = 0;
    if (entry == 0x0609B744u) goto escape;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    n = rd8(c->r[14] + act::ACTION);
    if (n >= 96 && n <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4)) {
        c->r[3] = game::F_0606B144;
    escape:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B74Au);
    }
    c->r[4] = c->r[14];
    c->r[3] = rd8(c->r[14] + act::REACTION) == 184 ? st292::F_0609A612 : game::F_06069540;
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, c->r[3]);
}

// 0609BC5C: the halfword R2 at R4 + R0 (the scale of 0609BC50's set-up), then 0609BC5E's set-up.
SH2_ENTRY void st292_0609BC5C(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], c->r[2]);
    GJUMP(c, st292::F_0609BC5E);
}

// 0609BC6C: action 68 in motion mode 26, no speeds, no carried speed; the last store in the shared tail.
SH2_ENTRY void st292_0609BC6C(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BC76u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BC7Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::CARRY + 60;
    c->r[4] = 0;
    wr32(c->r[14] + c->r[0] - 60, c->r[4]);  // 0609BC8E's code
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609BC8E: the shared tail: the longword R4 at R14 + R0 - 60, then PR and R14 popped, return.
SH2_ENTRY void st292_0609BC8E(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0] - 60, c->r[4]);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
