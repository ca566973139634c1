// Action setters of the stage's fighter kinds A, B, C and D, and the scene's special action: each resets
// the actor's action fields and speeds through GAME.BIN (the carrying ones first keep the X speed in
// +212), then stores the action, the motion mode, the low-posture flag and the move's first speeds;
// some end by taking the facing from the held pad, some first spend points and change nothing when the
// actor has too few. Frame: R14, then PR; R14 = the actor.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/common/stage_st183.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace fset;

constexpr uint32_t N = NONE;
// clang-format off
// Fighter kind B.
constexpr setter B23  {0x0609A0FE, PLAIN, 0, 23, 19, 0, 0, N, 0x00060000u, N, N, N, N, true, false, false};
constexpr setter B24  {0x0609A130, PLAIN, 0, 24, 21, 0, 0, N, 0xFFFA0000u, N, 0xFFFB8000u, 0x00006000u, N, false, false, false};
constexpr setter B161 {0x0609A16A, CARRY, 0, 161, 21, 0, 0, N, 0x00030000u, N, 0xFFFE0000u, 0x00001400u, N, false, true, true};
constexpr setter B184 {0x0609A1B2, PLAIN, 0, 184, 2, 0, 1, N, N, N, N, N, N, true, false, false};
constexpr setter B216 {0x0609A1E6, CARRY, 0, 216, 26, 0, 0, N, 0x00040000u, 0xFFFFC000u, 0xFFFB0000u, 0x00004000u, N, false, false, true};
constexpr setter B217 {0x0609A278, CARRY, 0, 217, 26, 0, 0, N, 0x00080000u, 0xFFFFC000u, 0xFFF80000u, 0x00003800u, N, false, false, true};
constexpr setter B218 {0x0609A2C2, PLAIN, 0, 218, 27, 0, 0, N, 0x000C0000u, 0xFFFFC000u, N, N, N, false, false, false};
constexpr setter B219 {0x0609A2F6, PLAIN, 0, 219, 27, 0, 0, N, 0x000C0000u, 0xFFFFC000u, N, N, N, false, false, false};
constexpr setter B222 {0x0609A32A, PLAIN, 0, 222, 28, 0, 0, N, 0x00030000u, N, N, N, N, false, false, false};
constexpr setter B222F{0x0609A358, PLAIN, 0, 222, 28, 0, 0, N, 0x00060000u, N, N, N, N, false, false, false};
constexpr setter B221 {0x0609A3BC, SPEND, 64, 221, 29, 0, 0, N, N, N, N, N, 64, false, false, false};
// Fighter kind A.
constexpr setter A64  {0x0609C0C2, PLAIN, 0, 64, 26, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter A23  {0x0609C0EE, PLAIN, 0, 23, 19, 0, 0, N, 0x00050000u, N, N, N, N, true, false, false};
constexpr setter A24  {0x0609C120, PLAIN, 0, 24, 21, 24, 0, N, 0xFFFB0000u, N, 0xFFFD0000u, 0x00004000u, N, false, false, false};
constexpr setter A161 {0x0609C18E, CARRY, 0, 161, 21, 0, 0, N, 0x00028000u, N, 0xFFFE0000u, 0x00001400u, N, false, true, true};
constexpr setter A216 {0x0609C210, CARRY, 0, 216, 27, 0, 0, 0, 0x00050000u, 0xFFFFC000u, 0xFFFA0000u, 0x00004000u, N, false, false, false, 3, act::VHEIGHT, 0xFFFA0000u};
constexpr setter A217 {0x0609C25A, CARRY, 0, 217, 27, 0, 0, 0, 0x00080000u, 0xFFFFC000u, 0xFFF60000u, 0x00003800u, N, false, false, false};
constexpr setter A218 {0x0609C2A4, PLAIN, 0, 218, 28, 0, 0, N, 0x00080000u, N, N, N, 10, true, false, false};
constexpr setter A219 {0x0609C2DC, PLAIN, 0, 219, 28, 0, 0, N, 0x00080000u, N, N, N, 18, true, false, false};
constexpr setter A220 {0x0609C314, PLAIN, 0, 220, 2, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter A221 {0x0609C370, PLAIN, 0, 221, 30, 0, 0, 0, 0x00080000u, N, N, N, N, true, false, false};
constexpr setter A225 {0x0609C3A6, CLEAR_CARRY, 0, 225, 31, 0, 0, N, 0x00010000u, N, 0xFFFA0000u, 0x00004000u, N, false, false, false, 3, act::MOTION, 0};
constexpr setter A222 {0x0609C3E8, SPEND, 32, 222, 32, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter A223 {0x0609C422, SPEND, 64, 223, 33, 0, 0, N, N, N, N, N, 0x00900000u, true, false, false};
// Fighter kind D.
constexpr setter D71  {0x0609E78A, PLAIN, 0, 71, 26, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter D24  {0x0609E7B6, PLAIN, 0, 24, 19, 0, 0, N, 0xFFFB0000u, N, N, N, N, true, false, false};
constexpr setter D163 {0x0609E7E8, CARRY, 0, 163, 27, 0, 0, N, N, N, N, N, N, false, false, true};
// Fighter kind C.
constexpr setter C23  {0x0609F5FE, PLAIN, 0, 23, 19, 0, 0, N, 0x00040000u, N, 0, N, N, true, false, false};
constexpr setter C24  {0x0609F634, PLAIN, 0, 24, 21, 0, 0, N, 0xFFFC0000u, N, 0xFFFD0000u, 0x00004000u, N, false, false, false, 2, act::VX, 0xFFFC0000u};
constexpr setter C32  {0x0609F66E, PLAIN, 0, 32, 26, 0, 0, N, 0x00028000u, N, N, N, N, true, false, false};
constexpr setter C11  {0x0609F6A0, PLAIN, 0, 11, 2, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter C64  {0x0609F6CC, PLAIN, 0, 64, 2, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter C184 {0x0609F6F8, PLAIN, 0, 184, 2, 0, 1, N, N, N, N, N, N, true, false, false};
constexpr setter C168 {0x0609F758, CARRY, 0, 168, 27, 1, 0, N, 0x00038000u, N, N, N, N, false, false, true};
constexpr setter C171 {0x0609F790, CARRY, 0, 171, 27, 1, 0, N, 0x00030000u, N, N, N, N, false, false, true};
constexpr setter C169 {0x0609F7C8, CARRY, 0, 169, 28, 0, 0, N, 0x00040000u, 0xFFFFC000u, N, N, N, false, false, true};
constexpr setter C216 {0x0609F806, ZERO_CARRY, 0, 216, 29, 0, 0, N, 0x00080000u, N, N, N, N, false, false, false};
// clang-format on

}  // namespace

SH2_ENTRY void st183_0609A0FE(sh2_ctx *c) {
    set(c, B23);
}
SH2_ENTRY void st183_0609A130(sh2_ctx *c) {
    set(c, B24);
}
SH2_ENTRY void st183_0609A16A(sh2_ctx *c) {
    set(c, B161);
}
SH2_ENTRY void st183_0609A1B2(sh2_ctx *c) {
    set(c, B184);
}
SH2_ENTRY void st183_0609A1E6(sh2_ctx *c) {
    set(c, B216);
}
SH2_ENTRY void st183_0609A278(sh2_ctx *c) {
    set(c, B217);
}
SH2_ENTRY void st183_0609A2C2(sh2_ctx *c) {
    set(c, B218);
}
SH2_ENTRY void st183_0609A2F6(sh2_ctx *c) {
    set(c, B219);
}
SH2_ENTRY void st183_0609A32A(sh2_ctx *c) {
    set(c, B222);
}
SH2_ENTRY void st183_0609A358(sh2_ctx *c) {
    set(c, B222F);
}
SH2_ENTRY void st183_0609A3BC(sh2_ctx *c) {
    set(c, B221);
}

SH2_ENTRY void st183_0609C0C2(sh2_ctx *c) {
    set(c, A64);
}
SH2_ENTRY void st183_0609C0EE(sh2_ctx *c) {
    set(c, A23);
}
SH2_ENTRY void st183_0609C120(sh2_ctx *c) {
    set(c, A24);
}
SH2_ENTRY void st183_0609C18E(sh2_ctx *c) {
    set(c, A161);
}
SH2_ENTRY void st183_0609C210(sh2_ctx *c) {
    set(c, A216);
}
// 0609C24C: action 216's last stores: +140 = R3 (R0 = its offset), the gravity 0.25.
SH2_ENTRY void st183_0609C24C(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    tail(c);
}
SH2_ENTRY void st183_0609C25A(sh2_ctx *c) {
    set(c, A217);
}
SH2_ENTRY void st183_0609C2A4(sh2_ctx *c) {
    set(c, A218);
}
SH2_ENTRY void st183_0609C2DC(sh2_ctx *c) {
    set(c, A219);
}
SH2_ENTRY void st183_0609C314(sh2_ctx *c) {
    set(c, A220);
}
SH2_ENTRY void st183_0609C370(sh2_ctx *c) {
    set(c, A221);
}
SH2_ENTRY void st183_0609C3A6(sh2_ctx *c) {
    set(c, A225);
}
// 0609C3CC: action 225 past its motion mode (guest/common/stage_st183.cpp, which other stages hold).
SH2_SAME(0x0609C3CC, st183_0609C3CC)
SH2_ENTRY void st183_0609C3E8(sh2_ctx *c) {
    set(c, A222);
}
SH2_ENTRY void st183_0609C422(sh2_ctx *c) {
    set(c, A223);
}
// 0609C430: action 223 past its spending call, R0 = the result's low byte.
SH2_ENTRY void st183_0609C430(sh2_ctx *c) {
    set(c, A223, true);
}

SH2_ENTRY void st183_0609E78A(sh2_ctx *c) {
    set(c, D71);
}
SH2_ENTRY void st183_0609E7B6(sh2_ctx *c) {
    set(c, D24);
}
SH2_ENTRY void st183_0609E7E8(sh2_ctx *c) {
    set(c, D163);
}

// 0609F5FC: the delay slot of the preceding set-up's return (the halfword R2 at R4 + R0), run on into
// the next setter.
SH2_ENTRY void st183_0609F5FC(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], c->r[2]);
    set(c, C23);
}
SH2_ENTRY void st183_0609F5FE(sh2_ctx *c) {
    set(c, C23);
}
SH2_ENTRY void st183_0609F634(sh2_ctx *c) {
    set(c, C24);
}
// 0609F65A: action 24's speeds from R2 (R0 = the X speed's offset).
SH2_ENTRY void st183_0609F65A(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    tail(c);
}
SH2_ENTRY void st183_0609F66E(sh2_ctx *c) {
    set(c, C32);
}
SH2_ENTRY void st183_0609F6A0(sh2_ctx *c) {
    set(c, C11);
}
SH2_ENTRY void st183_0609F6CC(sh2_ctx *c) {
    set(c, C64);
}
SH2_ENTRY void st183_0609F6F8(sh2_ctx *c) {
    set(c, C184);
}
SH2_ENTRY void st183_0609F758(sh2_ctx *c) {
    set(c, C168);
}
SH2_ENTRY void st183_0609F790(sh2_ctx *c) {
    set(c, C171);
}
SH2_ENTRY void st183_0609F7C8(sh2_ctx *c) {
    set(c, C169);
}
SH2_ENTRY void st183_0609F806(sh2_ctx *c) {
    set(c, C216);
}

// 0609B80C: action 68 in motion mode 26 for actor R4 (the scene's special action): the action fields
// reset, the speeds and accelerations cleared, the low posture and the carried speed 0; R4 = 0 on return.
// 0609B80E: the same with R14 already pushed (the fall-through from the push).
SH2_INNER(st183_action68, 0x0609B80Cu, 0x0609B80Eu)
void st183_action68(sh2_ctx *c, uint32_t e) {
    push_saves(c, st183::SAVES_0609B80C, e == 0x0609B80Eu ? 1 : 0);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B816u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B81Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    c->r[4] = 0;
    wr8(c->r[14] + act::CROUCH, (uint8_t)c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st183::SAVES_0609B80C);
    RTS(c);
}
