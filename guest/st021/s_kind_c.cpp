// The third stage kind's action setters and its motion modes 26 to 29. Its set-up and mode 26 are
// shared with another stage (guest/common/stage_st011.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/kind_setter.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

void st011_0609ACF4(sh2_ctx *c);
void st011_0609AF40(sh2_ctx *c);

SH2_SAME(0x0609EEC4, st011_0609ACF4)
SH2_SAME(0x0609F110, st011_0609AF40)

namespace {

const kind_c_setter SET_0609EED2{0x0609EED2u,           false, false, 23, 19, 0, 0x00040000u, 0, 0, 0,
                                 S_VX | S_VH | S_CARRY, false};
const kind_c_setter SET_0609EF08{
    0x0609EF08u,        false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
    S_VX | S_VH | S_AH, false};
const kind_c_setter SET_0609EF42{0x0609EF42u, false, false,          32,   26, 0, 0x00028000u, 0,
                                 0,           0,     S_VX | S_CARRY, false};
const kind_c_setter SET_0609EF74{0x0609EF74u, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
const kind_c_setter SET_0609EFCC{0x0609EFCCu, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
const kind_c_setter SET_0609F02C{0x0609F02Cu, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
const kind_c_setter SET_0609F064{0x0609F064u, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
const kind_c_setter SET_0609F09C{0x0609F09Cu, true, false,       169, 28,          0,
                                 0x00040000u, 0,    0xFFFFC000u, 0,   S_VX | S_AX, true};
const kind_c_setter SET_0609F0DA{0x0609F0DAu, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};

}  // namespace

void kind_c_set(sh2_ctx *c, const kind_c_setter &k) {
    stage_set(c, k, false);
}

SH2_ENTRY void st021_0609EED2(sh2_ctx *c) {
    stage_set(c, SET_0609EED2, false);
}
SH2_ENTRY void st021_0609EF08(sh2_ctx *c) {
    stage_set(c, SET_0609EF08, false);
}
SH2_ENTRY void st021_0609EF42(sh2_ctx *c) {
    stage_set(c, SET_0609EF42, false);
}
// 0609EF50: the stores of 0609EF42 without its call of game_0606C612.
SH2_ENTRY void st021_0609EF50(sh2_ctx *c) {
    stage_set(c, SET_0609EF42, true);
}
SH2_ENTRY void st021_0609EF74(sh2_ctx *c) {
    stage_set(c, SET_0609EF74, false);
}

// 0609EFA0: action 64 in motion mode 2; its closing stores at 0609EFBA take R0 = 263 and R2 = the mode.
SH2_ENTRY void st021_0609EFA0(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609EED2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609EFAAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609EFB2u);
    wr8(c->r[14] + act::ACTION, 64);
    c->r[2] = 2;
    c->r[0] = act::MOTION;
    GJUMP(c, st021::F_0609EFBA);
}
SH2_ENTRY void st021_0609EFBA(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st021::SAVES_0609EED2);
    RTS(c);
}

SH2_ENTRY void st021_0609EFCC(sh2_ctx *c) {
    stage_set(c, SET_0609EFCC, false);
}
SH2_ENTRY void st021_0609F02C(sh2_ctx *c) {
    stage_set(c, SET_0609F02C, false);
}
SH2_ENTRY void st021_0609F064(sh2_ctx *c) {
    stage_set(c, SET_0609F064, false);
}
SH2_ENTRY void st021_0609F09C(sh2_ctx *c) {
    stage_set(c, SET_0609F09C, false);
}
SH2_ENTRY void st021_0609F0DA(sh2_ctx *c) {
    stage_set(c, SET_0609F0DA, false);
}

namespace {

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609F184 and 0609F1BA: motion modes 27 and 28, shared with another stage's kind.
SH2_SAME(0x0609F184, st021_0609F184)
SH2_SAME(0x0609F1BA, st021_0609F1BA)

namespace {

// Motion mode 29 past its first frame test (R0 = the frame, T = frame 1): X moves on frames 1 and 2;
// standing once the animation ends.
void mode_29_rest(sh2_ctx *c) {
    if (c->t || c->r[0] == 2) x_step(c->r[4]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st021_0609F21C(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + act::FRAME);
    c->t = c->r[0] == 1;
    mode_29_rest(c);
}
SH2_ENTRY void st021_0609F224(sh2_ctx *c) {
    mode_29_rest(c);
}
