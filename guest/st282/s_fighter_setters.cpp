// The fighting kind's action setters: GAME.BIN's resets (the carried speed first where the row asks),
// then the action, the motion mode, the stance and the row's speeds; the facing from the held direction
// bits as a tail where the row asks. The charged shot's setter pays 64 points first.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH       = {0x0609A44Eu, false, false, 23,  19, 0, 0x00060000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter ON_FLOOR   = {0x0609A502u, false, false, 184, 2,  0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter LOW_HOP    = {0x0609A536u, true,  false, 216, 26, 0, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter HIGH_HOP   = {0x0609A5C8u, true,  false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SLIDE_A    = {0x0609A612u, false, false, 218, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter SLIDE_B    = {0x0609A646u, false, false, 219, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter THROW_SLOW = {0x0609A67Au, false, false, 222, 28, 0, 0x00030000u, 0, 0, 0, S_VX, false};
constexpr stage_setter THROW_FAST = {0x0609A6A8u, false, false, 222, 28, 0, 0x00060000u, 0, 0, 0, S_VX, false};
// clang-format on

enum entry_point : uint32_t {
    E_BACK_HOP = 0x0609A480u,
    E_BACK_HOP_SPEEDS = 0x0609A488u,
    E_JUMP_ATTACK = 0x0609A4BAu,
    E_CHARGE = 0x0609A70Cu,
};

}  // namespace

// 0609A44E: action 23 (the dash, 6.0). 0609A502: action 184 put on the floor. 0609A536, 0609A5C8:
// actions 216 and 217 (the low and the high hop, facing from the pad). 0609A612, 0609A646: actions 218
// and 219 (the slides, 12.0 slowing by 0.25). 0609A67A, 0609A6A8: action 222 (the throw, its
// projectiles' speed 3.0 or 6.0).
SH2_ENTRY void st282_0609A44E(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
SH2_ENTRY void st282_0609A502(sh2_ctx *c) {
    stage_set(c, ON_FLOOR, false);
}
SH2_ENTRY void st282_0609A536(sh2_ctx *c) {
    stage_set(c, LOW_HOP, false);
}
SH2_ENTRY void st282_0609A5C8(sh2_ctx *c) {
    stage_set(c, HIGH_HOP, false);
}
SH2_ENTRY void st282_0609A612(sh2_ctx *c) {
    stage_set(c, SLIDE_A, false);
}
SH2_ENTRY void st282_0609A646(sh2_ctx *c) {
    stage_set(c, SLIDE_B, false);
}
SH2_ENTRY void st282_0609A67A(sh2_ctx *c) {
    stage_set(c, THROW_SLOW, false);
}
SH2_ENTRY void st282_0609A6A8(sh2_ctx *c) {
    stage_set(c, THROW_FAST, false);
}

// 0609A480: action 24 (the back hop: -6.0 back, -4.5 up, gravity 0.375). 0609A488: past its reset of the
// action fields (R14 = the actor, R14 and PR pushed): the speeds' reset and the stores.
// 0609A4BA: action 161 (the jumping attack: the carried speed, 3.0 forward, -2.0 up, gravity 0.078125, no
// further air jumps), facing from the pad.
// 0609A70C: action 221 (the charged shot, size 64) once 64 points are paid; R0 = 1 and nothing changed
// when they cannot be.
SH2_INNER(st282_fighter_setters, 0x0609A480u, 0x0609A488u, 0x0609A4BAu, 0x0609A70Cu)
void st282_fighter_setters(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_BACK_HOP: break;
    case E_BACK_HOP_SPEEDS: goto back_hop_speeds;
    case E_JUMP_ATTACK: goto jump_attack;
    case E_CHARGE: goto charge;
    }
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A48Au, c->r[14]);
back_hop_speeds:
    GCALL_ARGS(c, game::F_0606C612, 0x0609A492u, c->r[14]);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFA0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFB8000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00006000u);
    goto done;

jump_attack:
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609A4C4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A4CCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A4D4u, c->r[14]);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00030000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFE0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00001400u);
    wr8(c->r[14] + act::AIR_JUMPS, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);

charge:
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A718u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) goto done;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A722u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A72Au, c->r[14]);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr32(c->r[14] + act::MOTION_WORD, 64);
    wr8(c->r[14] + act::CROUCH, 0);

done:
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
