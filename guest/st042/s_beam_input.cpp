// The beam kind's input checks: movement (depth change, guards, jump, turns, posture, walking), the
// special command of slots 16 and 17, and the two attack inputs. Each decodes the pad words and starts
// at most one action; the last three give R0 = 1 when they took the input.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

namespace {

// Restores the caller's R14 and jumps to the setter `to` with R4 = the actor.
void move_tail(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st042::SAVES_0609D70E);
    GJUMP(c, to);
}

// The movement input from its decoding on: R4 = the actor, R5 = the held word P, the caller's R14
// pushed. R14 holds the action meanwhile.
void movement(sh2_ctx *c) {
    const uint32_t a = c->r[4], p = c->r[5];
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t f = rd8(a + act::FACING), l = rd8(a + act::CROUCH), d = p & 0xF0u;
    if (p & 0xA800u) return move_tail(c, game::F_0606C25C);
    if (p & 0x0002u) {
        if (p & 0x0010u) return move_tail(c, game::F_0606AE20);
        if (p & 0x0020u) return move_tail(c, game::F_0606AE7C);
        return move_tail(c, game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (p & 0x0010u)) return move_tail(c, game::F_0606AB4E);
    if (c->r[14] != 17 && l == 0) {
        if (f == 0 && (p & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return move_tail(c, game::F_0606AAAC);
        }
        if (f == 1 && (p & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return move_tail(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && l == 1) {
        if (f == 0 && (p & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return move_tail(c, game::F_0606AAF4);
        }
        if (f == 1 && (p & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return move_tail(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20 && l == 0 && (p & 0x0020u)) return move_tail(c, game::F_0606AA5C);
    if (c->r[14] != 21 && l == 1 && !(p & 0x0020u)) return move_tail(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && l == 0 && ((f == 1 && d == 0x40u) || (f == 0 && d == 0x80u)))
        return move_tail(c, game::F_0606AB1C);
    if (c->r[14] == 22 && d == 0) return move_tail(c, game::F_0606AA00);
    pop_saves(c, st042::SAVES_0609D70E);
    RTS(c);
}

}  // namespace

// 0609D70E: movement input, R4 = the actor.
SH2_ENTRY void st042_0609D70E(sh2_ctx *c) {
    push_saves(c, st042::SAVES_0609D70E);
    c->r[5] = rd16(c->r[4] + act::HELD);
    movement(c);
}
// 0609D718: the movement input's decoding: R5 = the held word, the caller's R14 pushed.
SH2_ENTRY void st042_0609D718(sh2_ctx *c) {
    movement(c);
}
// 0609D8A0: the walk's end: restores the caller's R14 and stands the actor in R4 (the code other stages
// hold).
SH2_SAME(0x0609D8A0, st042_0609D8A0)

namespace {

// The attack box of action 161, in GAME.BIN's shared request.
void beam_box(uint32_t q) {
    static const int16_t triples[9] = {8, -32, 0, 32, 8, -32, 32, 0, -32};
    wr8(q + 4, 184);
    wr8(q + 5, 26);
    for (uint32_t i = 0; i < 9; i++) wr16(q + 6 + 2 * i, (uint16_t)triples[i]);
}

// Ends the attack input with R0 = r: drops the local, restores the frame, returns.
void attack_end(sh2_ctx *c, uint32_t r) {
    c->r[0] = r;
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_0609D8AA);
    RTS(c);
}

enum attack_step : int { A_SETTER, A_WAVE, A_WAVE_BOX };

// One move of the attack input: the setter (or the action-161 starter, with the box when asked),
// then R0 = 1.
void attack_move(sh2_ctx *c, attack_step s, uint32_t to, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (s == A_WAVE_BOX) {
        beam_box(game::BOX_REQUEST);
        GCALL_ARGS(c, game::F_0606E0E0, ret + 0x20u, c->r[14], game::BOX_REQUEST);
    }
    attack_end(c, 1);
}

}  // namespace

// 0609D8AA: attack input: buttons 0x0001 and 0x0004 newly pressed, by the held direction group:
// none: actions 162 / 160; a horizontal direction: action 162 / the wave 161 with its attack box;
// 0x0020 alone: actions 170 / 160; then, with 0x0020 held, action 170 / the wave without the box.
SH2_ENTRY void st042_0609D8AA(sh2_ctx *c) {
    push_saves(c, st042::SAVES_0609D8AA);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    const uint32_t a = c->r[14];
    const uint32_t h = rd16(a + act::HELD), d = h & 0xF0u, n = rd16(a + act::PRESSED);
    wr16(c->r[15], d);
    c->r[13] = n & 0x0001u;
    c->r[12] = n & 0x0004u;
    if (d == 0) {
        if (c->r[13]) return attack_move(c, A_SETTER, game::F_0606AF70, 0x0609D8D4u);
        if (c->r[12]) return attack_move(c, A_SETTER, game::F_0606AF0C, 0x0609D8E2u);
    } else if (d == 0x80u || d == 0x40u) {
        if (c->r[13]) return attack_move(c, A_SETTER, game::F_0606AF70, 0x0609D8FAu);
        if (c->r[12]) return attack_move(c, A_WAVE_BOX, st042::F_0609C69E, 0x0609D908u);
    } else if (d == 0x20u) {
        if (c->r[13]) return attack_move(c, A_SETTER, game::F_0606B058, 0x0609D95Au);
        if (c->r[12]) return attack_move(c, A_SETTER, game::F_0606AF0C, 0x0609D968u);
    }
    if (h & 0x0020u) {
        if (c->r[13]) return attack_move(c, A_SETTER, game::F_0606B058, 0x0609D984u);
        if (c->r[12]) return attack_move(c, A_WAVE, st042::F_0609C69E, 0x0609D992u);
    }
    attack_end(c, 0);
}

// 0609D9C6: the second attack input (held, guest/common/stage_held_st042_beam.cpp).

namespace {

// The special move toward facing f from the completed slot at `flag`, then R0 = 1.
void special(sh2_ctx *c, uint32_t f, uint32_t flag, uint32_t ret) {
    wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    c->r[13] = flag;
    GCALL(c, st042::F_0609C6F2, ret);
    wr8(c->r[14] + c->r[13], 0);
    c->r[0] = 1;
    pop_saves(c, st042::SAVES_0609DA72);
    RTS(c);
}

}  // namespace

// 0609DA72: special-command check: with bit 0x1000 of the third pad word, a completed slot 16 starts
// the charged beam toward larger X, else a completed slot 17 toward smaller X; the flag is consumed.
SH2_ENTRY void st042_0609DA72(sh2_ctx *c) {
    push_saves(c, st042::SAVES_0609DA72);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd16(a + act::CHANGED) & 0x1000u) {
        if (rd8(a + act::COMMANDS + 4 * 16 + 2) == 1)
            return special(c, 0, act::COMMANDS + 4 * 16 + 2, 0x0609DA90u);
        if (rd8(a + act::COMMANDS + 4 * 17 + 2) == 1)
            return special(c, 1, act::COMMANDS + 4 * 17 + 2, 0x0609DAA8u);
    }
    c->r[0] = 0;
    pop_saves(c, st042::SAVES_0609DA72);
    RTS(c);
}
