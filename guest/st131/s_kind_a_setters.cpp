// Kind A's action setters (the GAME.BIN resets, then the action, the motion mode, the stance and the
// speeds; some with the carried speed first and the facing from the pad last) and its reaction step.
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ANY = 0;
constexpr stage_setter SET_23{st131::F_0609A072, false, false, 23, 19, 0, 0x00060000u, ANY, ANY, ANY,
                              S_VX | S_CARRY,    false};
constexpr stage_setter SET_24{
    st131::F_0609A0A4,  false, false, 24, 21, 0, 0xFFFA0000u, 0xFFFB8000u, ANY, 0x00006000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter SET_184{st131::F_0609A126, false, false, 184, 2, 0, ANY, ANY, ANY, ANY,
                               S_FLOOR | S_CARRY, false};
constexpr stage_setter SET_216{
    st131::F_0609A15A,         true, false, 216, 26, 0, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u,
    S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SET_217{
    st131::F_0609A1EC,         true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u,
    S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SET_218{st131::F_0609A236, false, false,       218, 27,          0,
                               0x000C0000u,       ANY,   0xFFFFC000u, ANY, S_VX | S_AX, false};
constexpr stage_setter SET_219{st131::F_0609A26A, false, false,       219, 27,          0,
                               0x000C0000u,       ANY,   0xFFFFC000u, ANY, S_VX | S_AX, false};
constexpr stage_setter SET_222_SLOW{st131::F_0609A29E, false, false, 222, 28,   0,
                                    0x00030000u,       ANY,   ANY,   ANY, S_VX, false};
constexpr stage_setter SET_222_FAST{st131::F_0609A2CC, false, false, 222, 28,   0,
                                    0x00060000u,       ANY,   ANY,   ANY, S_VX, false};

}  // namespace

// 0609A072: action 23 in motion mode 19, X speed 6.0, no carried speed.
SH2_ENTRY void st131_0609A072(sh2_ctx *c) {
    stage_set(c, SET_23, false);
}
// 0609A0A4: action 24 in motion mode 21: the hop back (X speed -6.0, height speed -4.5, gravity 0.375).
SH2_ENTRY void st131_0609A0A4(sh2_ctx *c) {
    stage_set(c, SET_24, false);
}
// 0609A0DE: action 161 in motion mode 21 after the carried speed: X speed 3.0, height speed -2.0,
// gravity 0.078125, no further air jumps; the facing from the pad.
SH2_ENTRY void st131_0609A0DE(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609A072);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609A0E8u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A0F0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A0F8u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00030000u);
    wr32(a + act::VHEIGHT, 0xFFFE0000u);
    wr32(a + act::AHEIGHT, 0x00001400u);
    wr8(a + act::AIR_JUMPS, 0);
    c->r[4] = a;
    pop_saves(c, st131::SAVES_0609A072);
    GJUMP(c, game::F_0606C66E);
}
// 0609A126: action 184 in motion mode 2, the actor put on its floor, no carried speed.
SH2_ENTRY void st131_0609A126(sh2_ctx *c) {
    stage_set(c, SET_184, false);
}
// 0609A15A, 0609A1EC: actions 216 and 217 in motion mode 26 after the carried speed, the facing last.
SH2_ENTRY void st131_0609A15A(sh2_ctx *c) {
    stage_set(c, SET_216, false);
}
SH2_ENTRY void st131_0609A1EC(sh2_ctx *c) {
    stage_set(c, SET_217, false);
}
// 0609A236, 0609A26A: actions 218 and 219 in motion mode 27, the slide at 12.0 slowing by 0.25.
SH2_ENTRY void st131_0609A236(sh2_ctx *c) {
    stage_set(c, SET_218, false);
}
SH2_ENTRY void st131_0609A26A(sh2_ctx *c) {
    stage_set(c, SET_219, false);
}
// 0609A29E, 0609A2CC: action 222 in motion mode 28, the projectiles' speed 3.0 or 6.0.
SH2_ENTRY void st131_0609A29E(sh2_ctx *c) {
    stage_set(c, SET_222_SLOW, false);
}
SH2_ENTRY void st131_0609A2CC(sh2_ctx *c) {
    stage_set(c, SET_222_FAST, false);
}
// 0609A330: 64 gauge points spent, or nothing (R0 = the spend's non-zero result); then action 221 in
// motion mode 29 with the charge 64.
SH2_ENTRY void st131_0609A330(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609A072);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609A33Cu, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st131::SAVES_0609A072);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A348u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A350u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 221);
    wr8(a + act::MOTION, 29);
    wr32(a + act::MOTION_WORD, 64);
    wr8(a + act::CROUCH, 0);
    pop_saves(c, st131::SAVES_0609A072);
    RTS(c);
}

// 0609B22C: the reaction step: action 192 from the knock-back on a newly pressed 0x04 while slowing, then
// reaction 184 to the kind's own setter, the others to GAME.BIN's.
SH2_ENTRY void st131_0609B22C(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609A072);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st131::SAVES_0609A072, 0x0609B24Cu, st131::F_0609A126, false);
}
