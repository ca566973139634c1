// The first stage character's control step and its choices, and the second's button choices, R4 = the
// actor: the ground movement choice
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

// 0609B4C0: R14 popped, then the guard of R7 (the plain body of guest/common).
SH2_SAME(0x0609B4C0, st211_0609B4C0)

// 0609B496: the ground movement choice (R5 = the held bits, R6 = the facing, R7 = R5 & 0x20, R14 = the
// action; R14 pushed); it runs into 0609B4C0 for the guard. 0609B4F2: the actions other than 17.
// 0609B5C0: the stance test (R0 = the action). 0609B604: the walk test of facing 1.
SH2_INNER(st211_char_a_moves, st211::F_0609B496, 0x0609B4F2u, 0x0609B5C0u, 0x0609B604u)
void st211_char_a_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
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
        st211_0609B4C0(c);
        return;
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

// A character's ground button choice: the setters of its requests and of its own rows of the button
// table, the return points of the calls (the table's in the order 162, 160, 163, 161, 170, 168), and the
// box request of action 161 from +4 on.
struct ground_kind {
    uint32_t side_step, hop, strike, dash;
    uint32_t ret_away, ret_toward, ret_hop, ret_table[6], ret_box;
    uint8_t box_kind, box_size;
    int16_t box[9];
};
constexpr ground_kind CHAR_A = {
    st211::F_0609AC0E,
    st211::F_0609AC40,
    game::F_0606AF3E,
    st211::F_0609ACA2,
    0x0609B67Cu,
    0x0609B698u,
    0x0609B6B2u,
    {0x0609B6D4u, 0x0609B6E4u, 0x0609B704u, 0x0609B744u, 0x0609B770u, 0x0609B782u},
    0x0609B77Au,
    184,
    28,
    {16, -24, 0, 16, 24, 8, 48, -16, 0}};
constexpr ground_kind CHAR_B = {
    st211::F_060996CE,
    st211::F_06099700,
    st211::F_06099760,
    game::F_0606AFD4,
    0x06099EA0u,
    0x06099EBCu,
    0x06099ED6u,
    {0x06099EF8u, 0x06099F08u, 0x06099F28u, 0x06099F38u, 0x06099F94u, 0x06099FA4u},
    0x06099FE2u,
    184,
    26,
    {8, -32, 0, 16, 16, 8, 32, 0, 0}};

// The button table's row for the direction nibble N (the local) and the buttons: its index in the
// order of `ret_table`, -1 for none.
int button_row(sh2_ctx *c, uint32_t n, bool b1, bool b4) {
    if (!b1 && !b4) return -1;
    if (n == 0) return b1 ? 0 : 1;
    if (n == 0x40 || n == 0x80) return b1 ? 2 : 3;
    if (n == 0x20 || (rd16(c->r[14] + act::HELD) & 0x20)) return b1 ? 4 : 5;
    return -1;
}
uint32_t row_setter(const ground_kind &k, int row) {
    const uint32_t setters[6] = {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                                 k.strike,         game::F_0606B058, k.dash};
    return setters[row];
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

// The box request of action 161, its call and the result 1.
void strike_box(sh2_ctx *c, const ground_kind &k) {
    c->r[4] = game::BOX_REQUEST;
    c->r[3] = game::F_0606E0E0;
    wr8(c->r[4] + 4, k.box_kind);
    wr8(c->r[4] + 5, k.box_size);
    for (unsigned i = 0; i < 9; ++i) wr16(c->r[4] + 6 + 2 * i, (uint32_t)k.box[i]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], k.ret_box);
    buttons_done(c, c->r[11]);
}

// The ground button choice from its head (R14 = the actor, R13 = 0, R11 = 1, the direction nibble in
// the local), from the hop test made (`at_hop`: R0 = the request, T = (R0 == 1)).
void ground_buttons(sh2_ctx *c, const ground_kind &k, bool at_hop) {
    if (at_hop) goto hop;
    push_saves(c, st211::SAVES_0609B644);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rd8(c->r[14] + STEP_AWAY) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            return serve(c, k.side_step, k.ret_away, STEP_AWAY);
        }
        if (rd8(c->r[14] + STEP_TOWARD) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            return serve(c, k.side_step, k.ret_toward, STEP_TOWARD);
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24) {
        c->r[0] = rd8(c->r[14] + HOP);
        c->t = c->r[0] == 1;
    hop:
        if (c->t) return serve(c, k.hop, k.ret_hop, HOP);
    }
    {
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        const int row = button_row(c, rd16(c->r[15]), pressed & 1, pressed & 4);
        if (row < 0) return buttons_done(c, 0);
        GCALL_ARGS(c, row_setter(k, row), k.ret_table[row], c->r[14]);
        if (row != 3) return buttons_done(c, c->r[11]);
    }
    strike_box(c, k);
}

}  // namespace

// 0609B644: the first character's ground button choice. 0609B6A8: R0 = the hop request, T = (R0 == 1).
// 0609B744: past action 161's setter, the box request and the result 1. 0609B782: past action 168's
// setter, the result 1.
SH2_INNER(st211_char_a_buttons, st211::F_0609B644, 0x0609B6A8u, 0x0609B744u, 0x0609B782u)
void st211_char_a_buttons(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B744u: return strike_box(c, CHAR_A);
    case 0x0609B782u: return buttons_done(c, c->r[11]);
    default: return ground_buttons(c, CHAR_A, e == 0x0609B6A8u);
    }
}

// 06099E6C: the second character's ground button choice (its own setters for actions 23, 24 and 161,
// GAME.BIN's for 168, its own box).
SH2_ENTRY void st211_06099E6C(sh2_ctx *c) {
    ground_buttons(c, CHAR_B, false);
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
