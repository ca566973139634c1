// The first fighter kind's action starters: each resets the action fields through GAME.BIN, clears the
// speeds and writes the new action, motion mode and starting speeds; the carrying ones keep the X speed
// in +212 first and end by taking the facing from the held pad. Action 221 first spends 64 points.
//
// Frame: R14 and PR pushed; R14 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

namespace {

struct starter {
    bool carry;  // game_0606C62E first, the facing from the pad at the end
    uint8_t action, mode;
    struct {
        uint32_t at, v;
    } longs[4];  // offset 0 ends
    uint32_t ret_carry, ret_reset, ret_clear;
};
enum which { S_23, S_24, S_161, S_184, S_216, S_217, S_218, S_219, S_222_SLOW, S_222_FAST, S_221 };
constexpr starter STARTERS[] = {
    {false, 23, 19, {{act::VX, 0x00060000u}, {act::CARRY, 0}}, 0, 0x0609A2CAu, 0x0609A2D0u},
    {false,
     24,
     21,
     {{act::VX, 0xFFFA0000u}, {act::VHEIGHT, 0xFFFB8000u}, {act::AHEIGHT, 0x00006000u}},
     0,
     0x0609A2FAu,
     0x0609A300u},
    {true,
     161,
     21,
     {{act::VX, 0x00030000u}, {act::VHEIGHT, 0xFFFE0000u}, {act::AHEIGHT, 0x00001400u}},
     0x0609A332u,
     0x0609A338u,
     0x0609A33Eu},
    {false, 184, 2, {}, 0, 0x0609A37Eu, 0x0609A384u},
    {true,
     216,
     26,
     {{act::VX, 0x00040000u},
      {act::VHEIGHT, 0xFFFB0000u},
      {act::AX, 0xFFFFC000u},
      {act::AHEIGHT, 0x00004000u}},
     0x0609A3AEu,
     0x0609A3B4u,
     0x0609A3BAu},
    {true,
     217,
     26,
     {{act::VX, 0x00080000u},
      {act::VHEIGHT, 0xFFF80000u},
      {act::AX, 0xFFFFC000u},
      {act::AHEIGHT, 0x00003800u}},
     0x0609A440u,
     0x0609A446u,
     0x0609A44Cu},
    {false, 218, 27, {{act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}, 0, 0x0609A48Eu, 0x0609A494u},
    {false, 219, 27, {{act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}, 0, 0x0609A4C2u, 0x0609A4C8u},
    {false, 222, 28, {{act::VX, 0x00030000u}}, 0, 0x0609A4F4u, 0x0609A4FAu},
    {false, 222, 28, {{act::VX, 0x00060000u}}, 0, 0x0609A524u, 0x0609A52Au},
    {false, 221, 29, {{act::MOTION_WORD, 64}}, 0, 0x0609A596u, 0x0609A59Cu},
};
constexpr uint32_t RET_SPEND = 0x0609A588u;  // the return of action 221's point check

// `inside`: entered at 0609A488 with the frame built and R3 = the reset routine (action 218 only).
void start(sh2_ctx *c, which w, bool inside = false) {
    const starter &s = STARTERS[w];
    if (inside) {
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], s.ret_reset);
        goto clear;
    }
    push_saves(c, st091::SAVES_0609A2BE);
    c->r[14] = c->r[4];
    if (w == S_221) {
        GCALL_ARGS(c, game::F_0606D428, RET_SPEND, c->r[14], 64u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (s.carry) GCALL_ARGS(c, game::F_0606C62E, s.ret_carry, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, s.ret_reset, c->r[14]);
clear:
    GCALL_ARGS(c, game::F_0606C612, s.ret_clear, c->r[14]);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, s.action);
        wr8(a + act::MOTION, s.mode);
        if (w == S_184) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::CROUCH, 0);
        for (const auto &l : s.longs)
            if (l.at != 0) wr32(a + l.at, l.v);
        if (w == S_184) wr32(a + act::CARRY, 0);
        if (w == S_161) wr8(a + act::AIR_JUMPS, 0);
    }
    if (s.carry) {
        c->r[4] = c->r[14];
        pop_saves(c, st091::SAVES_0609A2BE);
        GJUMP(c, game::F_0606C66E);
        return;
    }
leave:
    pop_saves(c, st091::SAVES_0609A2BE);
    RTS(c);
}

}  // namespace

// 0609A2BE: action 23, the forward dash: GAME.BIN's mode 19 at 6.0, +212 cleared.
SH2_ENTRY void st091_0609A2BE(sh2_ctx *c) {
    start(c, S_23);
}
// 0609A2F0: action 24, the back hop: GAME.BIN's mode 21, 6.0 back and 4.5 up, falling back at 0.375.
SH2_ENTRY void st091_0609A2F0(sh2_ctx *c) {
    start(c, S_24);
}
// 0609A32A: action 161 in mode 21 with the carried speed; +278 cleared; the facing from the pad.
SH2_ENTRY void st091_0609A32A(sh2_ctx *c) {
    start(c, S_161);
}
// 0609A372: action 184 in GAME.BIN's mode 2, the actor put on its floor level, +212 cleared.
SH2_ENTRY void st091_0609A372(sh2_ctx *c) {
    start(c, S_184);
}
// 0609A3A6 and 0609A438: actions 216 and 217, the jump arcs of the kind's mode 26; the facing from the pad.
SH2_ENTRY void st091_0609A3A6(sh2_ctx *c) {
    start(c, S_216);
}
SH2_ENTRY void st091_0609A438(sh2_ctx *c) {
    start(c, S_217);
}
// 0609A482: action 218, the dash of the kind's mode 27 at 12.0 slowing by 0.25.
SH2_ENTRY void st091_0609A482(sh2_ctx *c) {
    start(c, S_218);
}
// 0609A488: the same with R14 and PR pushed and R3 = the reset routine: the reset through R3, the rest.
SH2_ENTRY void st091_0609A488(sh2_ctx *c) {
    start(c, S_218, true);
}
// 0609A4B6: action 219, the dash of mode 27 at 12.0 slowing by 0.25.
SH2_ENTRY void st091_0609A4B6(sh2_ctx *c) {
    start(c, S_219);
}
// 0609A4EA and 0609A518: action 222 in the kind's mode 28 at 3.0 and at 6.0.
SH2_ENTRY void st091_0609A4EA(sh2_ctx *c) {
    start(c, S_222_SLOW);
}
SH2_ENTRY void st091_0609A518(sh2_ctx *c) {
    start(c, S_222_FAST);
}
// 0609A57C: action 221, the charge of mode 29 (counter 64), when game_0606D428 can spend 64 points;
// otherwise nothing changes and R0 is that routine's result.
SH2_ENTRY void st091_0609A57C(sh2_ctx *c) {
    start(c, S_221);
}
