// The second character kind's own action setters: each resets the action fields and the speeds (178
// only the action fields), carries the X speed first where its row says, writes its action, motion mode,
// stance 0 and speeds; 161 ends by taking the facing from the held word, 216's first form stores its last
// speed through the shared tail at 0609A488, and the three forms of 219 leave a relocation effect where
// the actor was and put it at the camera's X plus their offset.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr uint8_t C0 = S_CARRY;
// clang-format off
constexpr stage_setter SET_23{0x0609A28Eu, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | C0, false};
constexpr stage_setter SET_24{0x0609A2C0u, false, false, 24, 2, 0, 0, 0, 0, 0, C0, false};
constexpr stage_setter SET_184{0x0609A2ECu, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | C0, false};
constexpr stage_setter SET_176{0x0609A364u, false, false, 176, 26, 0, 0x00040000u, 0x00040000u, 0, 0, S_VX | S_VH | C0, false};
constexpr stage_setter SET_177{0x0609A39Au, false, false, 177, 26, 0, 0, 0x00060000u, 0, 0, S_VH | C0, false};
constexpr stage_setter SET_216B{0x0609A490u, true, false, 216, 27, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter SET_223{0x0609A4D6u, false, false, 223, 28, 0, 0x00040000u, 0, 0, 0, S_VX | C0, false};
constexpr stage_setter SET_224{0x0609A508u, false, false, 224, 28, 0, 0x00080000u, 0, 0, 0, S_VX | C0, false};
// clang-format on

// The reset of action 219's forms, the stores, the relocation effect where the actor stands, then X =
// the camera's X + offset. Only as the last statement of an entry.
void relocate(sh2_ctx *c, uint32_t entry, uint32_t offset) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, entry + 0x12u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, st241::F_0609A574, entry + 0x28u, c->r[14]);
    wr32(c->r[14] + act::X, rd32(game::CAMERA + 388) + offset);
    pop_saves(c, FRAME);
    RTS(c);
}

}  // namespace

// Each: R4 = the actor.
SH2_ENTRY void st241_0609A28E(sh2_ctx *c) {
    stage_set(c, SET_23, false);
}
SH2_ENTRY void st241_0609A2C0(sh2_ctx *c) {
    stage_set(c, SET_24, false);
}
SH2_ENTRY void st241_0609A2EC(sh2_ctx *c) {
    stage_set(c, SET_184, false);
}

// 0609A320: action 161: the carry, the reset, the step count 14, 6.0 braked by 0.25, the facing.
SH2_ENTRY void st241_0609A320(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609A32Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A332u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A33Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 25);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + 180, 14);
    wr32(c->r[14] + act::VX, 0x00060000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[4] = c->r[14];
    pop_saves(c, FRAME);
    GJUMP(c, game::F_0606C66E);
}

SH2_ENTRY void st241_0609A364(sh2_ctx *c) {
    stage_set(c, SET_176, false);
}
SH2_ENTRY void st241_0609A39A(sh2_ctx *c) {
    stage_set(c, SET_177, false);
}

// 0609A400: action 178: only the action fields reset; the speeds quartered (toward zero), a slight fall.
SH2_ENTRY void st241_0609A400(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A40Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[1] = rd32(c->r[14] + act::VX);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B6A0, 0x0609A424u);
    wr32(c->r[14] + act::VX, c->r[0]);
    c->r[1] = rd32(c->r[14] + act::VHEIGHT);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B6A0, 0x0609A434u);
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x00000400u);
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609A44A: action 216's first form: the carry, the reset, 4.0 up 5.0 braked by 0.25; its last speed
// stored by the shared tail (R0 = 152, R2 = 0.25), which pops the frame.
SH2_ENTRY void st241_0609A44A(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609A454u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A45Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A464u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFB0000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[0] = act::AHEIGHT;
    c->r[2] = 0x00004000u;
    GJUMP(c, st241::F_0609A488);
}

// 0609A488: the first form's last store: the longword R2 at R14 + R0, then its frame (R14, PR) popped and
// return.
SH2_ENTRY void st241_0609A488(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, FRAME);
    RTS(c);
}

SH2_ENTRY void st241_0609A490(sh2_ctx *c) {
    stage_set(c, SET_216B, false);
}
SH2_ENTRY void st241_0609A4D6(sh2_ctx *c) {
    stage_set(c, SET_223, false);
}
SH2_ENTRY void st241_0609A508(sh2_ctx *c) {
    stage_set(c, SET_224, false);
}

// 0609A5C8, 0609A604, 0609A63C: action 219 192.0 left of the camera's X, at it, 192.0 right of it.
SH2_ENTRY void st241_0609A5C8(sh2_ctx *c) {
    relocate(c, 0x0609A5C8u, 0xFF400000u);
}
SH2_ENTRY void st241_0609A604(sh2_ctx *c) {
    relocate(c, 0x0609A604u, 0);
}
SH2_ENTRY void st241_0609A63C(sh2_ctx *c) {
    relocate(c, 0x0609A63Cu, 0x00C00000u);
}
