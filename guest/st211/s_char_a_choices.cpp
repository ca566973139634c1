// The first stage character's control step and its choices, R4 = the actor: the ground movement choice
// (walking, turning, the stances, the jump, the guards and the depth-plane change), then the special
// commands, the ground buttons and the air buttons, each enabled by a bit of the check flags; the
// button choices and the special commands report R0 = 1 when they started an action. A choice starts
// GAME.BIN's setters or the stage's own (R4 = the actor). The return points of the calls are chosen
// inside each routine where the guest's are not known.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_06092A9C(sh2_ctx *c);
void vs_0609A86A(sh2_ctx *c);

namespace {

constexpr uint32_t POSTURE = act::CROUCH;
// The completed bytes of the command slots 2, 3 and 4: the requests of the side steps and the hop.
constexpr uint32_t STEP_AWAY = act::COMMANDS + 4 * 2 + 2, STEP_TOWARD = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t HOP = act::COMMANDS + 4 * 4 + 2;

// The control step's choices by check flag, in order, with their return points; a result's low byte
// other than 0 ends the step (the movement choice reports none).
struct choice {
    uint8_t bit;
    uint32_t fn, ret;
    bool ends;
};
constexpr choice CHOICES[] = {{0x01, st211::F_0609B496, 0x0609B99Eu, false},
                              {0x04, st211::F_0609B84C, 0x0609B9AAu, true},
                              {0x02, st211::F_0609B644, 0x0609B9BAu, true},
                              {0x08, st211::F_0609B7B6, 0x0609B9CAu, false}};

}  // namespace

// 0609B984: the control step. 0609B998: T = 1 when the movement bit is clear; 0609B9A4: T = 1 when the
// special-command bit is clear (R14 = the actor, R14 and PR pushed).
SH2_INNER(st211_char_a_step, st211::F_0609B984, 0x0609B998u, 0x0609B9A4u)
void st211_char_a_step(sh2_ctx *c, uint32_t e) {
    unsigned k = 0;
    if (e == 0x0609B998u || e == 0x0609B9A4u) {
        k = e == 0x0609B998u ? 0 : 1;
        if (c->t) ++k;
    } else {
        push_saves(c, st211::SAVES_0609AC0E);
        c->r[14] = c->r[4];
        if (rd8(c->r[14] + act::REACTION) != 0) {
            pop_saves(c, st211::SAVES_0609AC0E);
            RTS(c);
        }
    }
    for (; k < 4; ++k) {
        const choice &w = CHOICES[k];
        c->t = (rd8(c->r[14] + act::CHECKS) & w.bit) == 0;
        if (c->t) continue;
        GCALL_ARGS(c, w.fn, w.ret, c->r[14]);
        if (w.ends && (c->r[0] & 0xFFu) != 0) break;
    }
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}

namespace {

// R14 popped, then the setter with R4 = the actor (it returns to the control step).
void start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// A turn: facing `from` with `bit` held turns to the other facing through `setter`.
bool turn(sh2_ctx *c, uint32_t from, uint32_t bit, uint32_t setter) {
    if (c->r[6] != from || (c->r[5] & bit) == 0) return false;
    wr8(c->r[4] + act::FACING, from ^ 1);
    start(c, setter);
    return true;
}

}  // namespace

// 0609B496: the ground movement choice (R5 = the held bits, R6 = the facing, R7 = R5 & 0x20, R14 = the
// action; R14 pushed). 0609B4C0: R14 popped, then the guard of R7. 0609B4F2: the actions other than 17.
// 0609B5C0: the stance test (R0 = the action). 0609B604: the walk test of facing 1.
SH2_INNER(st211_char_a_moves, st211::F_0609B496, 0x0609B4C0u, 0x0609B4F2u, 0x0609B5C0u, 0x0609B604u)
void st211_char_a_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B4C0u: goto guard;
    case 0x0609B4F2u: goto other;
    case 0x0609B5C0u: goto stance;
    case 0x0609B604u: goto walk_1;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[7] = c->r[5] & 0x20;
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = (uint32_t)rds8(c->r[4] + act::FACING);
    if (c->r[5] & 0xA800) return start(c, game::F_0606C25C);
    if (c->r[5] & 0x0002) {
        if (c->r[5] & 0x10) return start(c, game::F_0606AE20);
    guard:
        c->r[14] = pop(c);
        GJUMP(c, c->r[7] != 0 ? game::F_0606AE7C : game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x10)) return start(c, game::F_0606AB4E);
    if (c->r[14] == 17) {
        const uint32_t posture = rd8(c->r[4] + POSTURE);
        if (posture == 1) {
            if (turn(c, 0, 0x40, game::F_0606AAF4) || turn(c, 1, 0x80, game::F_0606AAF4)) return;
        } else if (posture == 0 && c->r[7] != 0) {
            return start(c, game::F_0606AA5C);
        }
        c->r[0] = c->r[14];
        goto stance;
    }
other:
    if (rd8(c->r[4] + POSTURE) == 0 &&
        (turn(c, 1, 0x80, game::F_0606AAAC) || turn(c, 0, 0x40, game::F_0606AAAC)))
        return;
    if (c->r[14] != 19 && rd8(c->r[4] + POSTURE) == 1 &&
        (turn(c, 1, 0x80, game::F_0606AAF4) || turn(c, 0, 0x40, game::F_0606AAF4)))
        return;
    if (c->r[14] != 20 && rd8(c->r[4] + POSTURE) == 0 && c->r[7] != 0) return start(c, game::F_0606AA5C);
    c->r[0] = c->r[14];
stance:
    if (c->r[0] != 21 && rd8(c->r[4] + POSTURE) == 1 && c->r[7] == 0) return start(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && rd8(c->r[4] + POSTURE) == 0) {
        if (c->r[6] == 1) {
        walk_1:
            if ((c->r[5] & 0xF0) == 0x40) return start(c, game::F_0606AB1C);
        } else if (c->r[6] == 0 && (c->r[5] & 0xF0) == 0x80) {
            return start(c, game::F_0606AB1C);
        }
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0) == 0) return start(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

// The button table's setter for the direction nibble N (the local) and the buttons, 0 for none.
uint32_t button_setter(sh2_ctx *c, uint32_t n, bool b1, bool b4) {
    if (!b1 && !b4) return 0;
    if (n == 0) return b1 ? game::F_0606AF70 : game::F_0606AF0C;
    if (n == 0x40 || n == 0x80) return b1 ? game::F_0606AFA2 : game::F_0606AF3E;
    if (n == 0x20 || (rd16(c->r[14] + act::HELD) & 0x20)) return b1 ? game::F_0606B058 : st211::F_0609ACA2;
    return 0;
}

// The return point of each button setter's call: 161's and 168's are the guest's.
uint32_t button_return(uint32_t fn) {
    switch (fn) {
    case game::F_0606AF70: return 0x0609B6D4u;
    case game::F_0606AF0C: return 0x0609B6E4u;
    case game::F_0606AFA2: return 0x0609B704u;
    case game::F_0606AF3E: return 0x0609B744u;
    case game::F_0606B058: return 0x0609B770u;
    default: return 0x0609B782u;
    }
}

// R0 = the result; the local dropped; PR, R11, R12 and R13 popped, then R14 and the return.
void buttons_done(sh2_ctx *c, uint32_t result) {
    c->r[0] = result;
    c->r[15] += 4;
    c->pr = pop(c);
    for (int r = 11; r <= 13; ++r) c->r[r] = pop(c);
    vs_06092A9C(c);
}

// A served request: the setter (after the facing, when one is given), the completed byte cleared, 1.
void serve(sh2_ctx *c, uint32_t setter, uint32_t ret, uint32_t byte) {
    GCALL_ARGS(c, setter, ret, c->r[14]);
    wr8(c->r[14] + byte, c->r[13]);
    buttons_done(c, c->r[11]);
}

}  // namespace

// 0609B644: the ground button choice (R14 = the actor, R13 = 0, R11 = 1, the direction nibble in the
// local). 0609B6A8: R0 = the hop request, T = (R0 == 1). 0609B744: past action 161's setter, the box
// request and the result 1. 0609B782: past action 168's setter, the result 1.
SH2_INNER(st211_char_a_buttons, st211::F_0609B644, 0x0609B6A8u, 0x0609B744u, 0x0609B782u)
void st211_char_a_buttons(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B6A8u: goto hop;
    case 0x0609B744u: goto box;
    case 0x0609B782u: return buttons_done(c, c->r[11]);
    default: break;
    }
    push_saves(c, st211::SAVES_0609B644);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rd8(c->r[14] + STEP_AWAY) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            return serve(c, st211::F_0609AC0E, 0x0609B67Cu, STEP_AWAY);
        }
        if (rd8(c->r[14] + STEP_TOWARD) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            return serve(c, st211::F_0609AC0E, 0x0609B698u, STEP_TOWARD);
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24) {
        c->r[0] = rd8(c->r[14] + HOP);
        c->t = c->r[0] == 1;
    hop:
        if (c->t) return serve(c, st211::F_0609AC40, 0x0609B6B2u, HOP);
    }
    {
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        const uint32_t fn = button_setter(c, rd16(c->r[15]), pressed & 1, pressed & 4);
        if (fn == 0) return buttons_done(c, 0);
        GCALL_ARGS(c, fn, button_return(fn), c->r[14]);
        if (fn != game::F_0606AF3E) return buttons_done(c, c->r[11]);
    }
box:
    c->r[4] = game::BOX_REQUEST;
    c->r[5] = 16;
    c->r[3] = game::F_0606E0E0;
    wr8(c->r[4] + 4, 184);
    wr8(c->r[4] + 5, 28);
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, (uint32_t)-24);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, c->r[5]);
    wr16(c->r[4] + 14, 24);
    wr16(c->r[4] + 16, 8);
    wr16(c->r[4] + 18, 48);
    wr16(c->r[4] + 20, (uint32_t)-16);
    wr16(c->r[4] + 22, c->r[13]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B77Au);
    buttons_done(c, c->r[11]);
}

// 0609B7B6: the air button choice (R4 = the actor throughout, PR pushed, the held bits in the local):
// with bit 0x20 held button 1 starts action 179 (its exit at 0609B7E2), else button 1 action 178;
// button 4 action 176.
SH2_ENTRY void st211_0609B7B6(sh2_ctx *c) {
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    const bool b1 = pressed & 1, b4 = pressed & 4;
    uint32_t fn = 0, ret = 0;
    if (rd16(c->r[15]) & 0x20) {
        if (b1) {
            GCALL(c, game::F_0606B122, 0x0609B7E0u);
            c->r[15] += 4;
            return vs_0609A86A(c);
        }
    } else if (b1) {
        fn = game::F_0606B100, ret = 0x0609B7F6u;
    }
    if (fn == 0 && b4) fn = game::F_0606B0BC, ret = 0x0609B7EEu;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, ret);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}
