// Routines of ST021.BIN that other stage overlays hold with the same code, each under its model's
// name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

// X moved by the X speed along the facing.
void along_facing(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609F184: motion mode 27: X moves on animation frame 1 only; action 18 once the animation ends.
void st021_0609F184(sh2_ctx *c) {
    if (rd8(c->r[4] + act::FRAME) == 1) along_facing(c->r[4]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609F196: motion mode 27 from its move, R5 = X, R6 = the X speed and R0 = the speed's offset (136), past
// which lies the facing: X = R5 + R6, or R5 - R6 when the actor faces -X; then the end test.
void st021_0609F196(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, rd8(a + c->r[0] + 51u) == 0 ? c->r[5] + c->r[6] : c->r[5] - c->r[6]);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609F1BA: motion mode 28 (also the other kind's at 060A0334, the same logic): the stance flag is 0 up to
// frame 3, then 1, and past frame 3 the X speed runs on by the X acceleration while it is positive (else it
// is 0); X moves on every call.
void st021_0609F1BA(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    }
    along_facing(a);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 060A220C: fighter kind D's set-up: its parameter block and a scale of 1.0.
void st021_060A220C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_060937CC);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609E050: the set-up of ST021.BIN's second kind: its parameter block and a scale of 1.0.
void st021_0609E050(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_06093ECC);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609E954: the reaction step: GAME.BIN's switch on the pending reaction (R0 = its byte).
void st021_0609E954(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + act::REACTION);
    GJUMP(c, game::F_06069540);
}

// 060A008C: a kind's set-up: its parameter block and scale 1.0.
void st021_060A008C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609374C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 060A0DE4: a kind's set-up: its parameter block and a scale of 1.5.
void st021_060A0DE4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609364C);
    wr16(c->r[4] + act::SCALE, 0x0180);
    RTS(c);
}

// 060A17FC: the stop of a movement choice (R14 pushed, R4 = the actor, R5 = the held word): R14 popped,
// standing when no direction is held, else back to the caller.
void st021_060A17FC(sh2_ctx *c) {
    c->r[14] = pop(c);
    if ((c->r[5] & 0xF0u) == 0) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 060A265E: the common exit of a routine that reserved 8 bytes of locals below its saves of R14 to R8
// and PR: the locals released, the saves popped, the return.
void st021_060A265E(sh2_ctx *c) {
    constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    c->r[15] += 8;
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609E5FE: the movement check of actor R4: depth-plane change, jump, turn, walk or stop, by a tail call
// of GAME.BIN's setter (which returns to the dispatcher), or nothing.
void st021_0609E5FE(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14};
    push_saves(c, SAVES);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
    uint32_t setter = 0;
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
    } else if (c->r[14] != 25 && (c->r[5] & 0x0010u)) {
        setter = game::F_0606AB4E;
    } else {
        const int32_t f = rds8(a + act::FACING);
        if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
            if (f == 1 && (c->r[5] & 0x0080u)) {
                wr8(a + act::FACING, 0);
                setter = game::F_0606AAAC;
            } else if (f == 0 && (c->r[5] & 0x0040u)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAAC;
            } else if ((c->r[14] == 16 || c->r[14] == 1) && ((f == 1 && (c->r[5] & 0x00F0u) == 0x0040u) ||
                                                             (f == 0 && (c->r[5] & 0x00F0u) == 0x0080u))) {
                setter = game::F_0606AB1C;
            }
        }
        if (setter == 0 && c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) setter = game::F_0606AA00;
    }
    pop_saves(c, SAVES);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}

// 060A0FF0: the tail of fighter kind C's setters (R4 = the actor): PR and R14 popped, then the facing from
// the held pad word.
void st021_060A0FF0(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    pop_saves(c, SAVES);
    GJUMP(c, game::F_0606C66E);
}
