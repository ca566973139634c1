// The blaster fighter's input checks: the recogniser update (the standard recognisers and seven of its
// own), the special-move check (a completed sequence with a button of the pad word +422 starts its
// move), the dash and attack check and the second check (the guard and the attacks that keep the
// velocities). Each check answers R0 = 1 when it started a move.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609DFD6, vs_060A5098)  // the second check's exit: the local dropped, PR popped, R0 = 1

namespace {

constexpr uint32_t HELD = 418, PRESSED = 420, VERSION = 422;
constexpr uint32_t DONE_1 = 294, DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // the standard slots' flags
constexpr uint32_t DONE_8 = 322, DONE_10 = 330, DONE_14 = 346, DONE_15 = 350;
constexpr uint32_t BOX = game::BOX_REQUEST;

// The kind's own recognisers: (command table, slot), in the order they are advanced.
constexpr uint32_t RECOGNISERS[7][2] = {
    {0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11}, {0x06092D52u, 12},
    {0x06092D82u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15},
};

// A check's exit: R0, the local dropped (the dash and attack check), the saves popped.
void leave(sh2_ctx *c, uint32_t r0, uint32_t local, const sh2_saves &s) {
    c->r[0] = r0;
    c->r[15] += local;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

void st093_0609E0E8(sh2_ctx *c);
void st093_0609DF98(sh2_ctx *c);

// 0609DC24: the recogniser update of actor R4, once a frame.
SH2_ENTRY void st093_0609DC24(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609DC24);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609DC30u, c->r[14]);
    for (uint32_t k = 0; k < 7; ++k)
        GCALL_ARGS(c, game::F_0606925C, 0x0609DC3Cu + 8 * k, c->r[14], RECOGNISERS[k][0], RECOGNISERS[k][1]);
    pop_saves(c, st093::SAVES_0609DC24);
    RTS(c);
}

// 0609E042: the special-move check of actor R4: the standard slot 1 first, then the hop attacks (slot 8),
// the rush (slot 10), the twin shots toward facing 0 or 1 (slots 14, 15) by button 0x0001 or 0x0004, and
// with button 0x1000 the charged blast. A flag is cleared only when its move was started (or refused by
// the gauge).
SH2_ENTRY void st093_0609E042(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E042);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    uint32_t v = 0, flag = 0, d14 = 0, d15 = 0;
    if (rd8(a + DONE_1) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609E056u, a);
        flag = DONE_1;
        goto started;
    }
    v = rd16(a + VERSION);
    c->r[13] = v & 0x0001u;
    c->r[12] = v & 0x0004u;
    c->r[11] = v;
    if (rd8(a + DONE_8) == 1 && (c->r[13] || c->r[12])) {
        GCALL_ARGS(c, c->r[13] ? st093::F_0609D196 : st093::F_0609D228, 0x0609E07Au, a);
        flag = DONE_8;
        goto started;
    }
    if (rd8(a + DONE_10) == 1 && (c->r[13] || c->r[12])) {
        GCALL_ARGS(c, c->r[13] ? st093::F_0609D272 : st093::F_0609D2A6, 0x0609E09Au, a);
        flag = DONE_10;
        goto started;
    }
    d14 = rd8(a + DONE_14);
    if (d14 == 1 && (c->r[13] || c->r[12])) {
        wr8(a + act::FACING, 0);
        GCALL_ARGS(c, c->r[13] ? st093::F_0609D2DA : st093::F_0609D308, 0x0609E0BEu, a);
        flag = DONE_14;
        goto started;
    }
    d15 = rd8(a + DONE_15);
    if (d15 == 1 && (c->r[13] || c->r[12])) {
        wr8(a + act::FACING, 1);
        GCALL_ARGS(c, c->r[13] ? st093::F_0609D2DA : st093::F_0609D308, 0x0609E0E4u, a);
        flag = DONE_15;
        goto started;
    }
    if ((c->r[11] & 0x1000u) != 0 && (d14 == 1 || d15 == 1)) {
        wr8(a + act::FACING, d14 == 1 ? 0 : 1);
        GCALL_ARGS(c, st093::F_0609D36C, 0x0609E130u, a);
        flag = d14 == 1 ? DONE_14 : DONE_15;
        goto started;
    }
    return leave(c, 0, 0, st093::SAVES_0609E042);
started:
    wr8(c->r[14] + flag, 0);
    return st093_0609E0E8(c);
}

// 0609E0E8: the special-move check's exit: R0 = 1, R14 to R11 and PR popped.
SH2_ENTRY void st093_0609E0E8(sh2_ctx *c) {
    leave(c, 1, 0, st093::SAVES_0609E042);
}

// 0609DE22: the dash and attack check of actor R4 (the held directions kept in a local): the run toward
// facing 0 or 1 (slots 2, 3, not while running), the back hop (slot 4, not in the back hop), else an
// attack by the pressed button and the held direction. 0609DEA8: the row of no direction (R5 = the
// pressed button 0x0001, R4 = 0x0004, R7 = the pressed word). 0609DF96: the exit's last pop (R14), then
// on into the second check.
SH2_INNER(st093_dash_check, 0x0609DE22u, 0x0609DEA8u, 0x0609DF96u)
void st093_dash_check(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, d = 0, p = 0, starter = 0, flag = 0;
    bool box = false;
    switch (e) {
    case 0x0609DEA8u: goto no_direction;
    case 0x0609DF96u: c->r[14] = pop(c); return st093_0609DF98(c);
    default: break;
    }
    push_saves(c, st093::SAVES_0609DE22);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    wr16(c->r[15], rd16(a + HELD) & 0x00F0u);
    c->r[13] = rd8(a + act::ACTION);
    if (c->r[13] != 23) {
        if (rd8(a + DONE_2) == 1) {
            wr8(a + act::FACING, 0);
            starter = st093::F_0609D0AE, flag = DONE_2;
            goto start;
        }
        if (rd8(a + DONE_3) == 1) {
            wr8(a + act::FACING, 1);
            starter = st093::F_0609D0AE, flag = DONE_3;
            goto start;
        }
        if (c->r[13] == 24) goto attacks;
    }
    if (rd8(a + DONE_4) == 1) {
        starter = st093::F_0609D0E0, flag = DONE_4;
        goto start;
    }
attacks:
    p = rd16(a + PRESSED);
    d = rd16(c->r[15]);
    if (d == 0x0080u || d == 0x0040u) {
        if (p & 0x0001u)
            starter = game::F_0606AFA2;
        else if (p & 0x0004u)
            starter = st093::F_0609D11A, box = true;
    } else if (d & 0x0020u) {
        if (p & 0x0001u)
            starter = game::F_0606B058;
        else if (p & 0x0004u)
            starter = game::F_0606AFD4;
    } else if (d == 0) {
        c->r[5] = p & 0x0001u, c->r[4] = 0x0004u, c->r[7] = p;
        goto no_direction;
    }
    if (starter == 0) return leave(c, 0, 4, st093::SAVES_0609DE22);
    goto start;
no_direction:
    if (c->r[5])
        starter = game::F_0606AF70;
    else if (c->r[4] & c->r[7])
        starter = game::F_0606AF0C;
    else
        return leave(c, 0, 4, st093::SAVES_0609DE22);
start:
    GCALL_ARGS(c, starter, 0x0609DF40u, c->r[14]);
    if (flag) wr8(c->r[14] + flag, 0);
    if (box) {
        // The box of action 161: kind 184, its offsets and sizes.
        wr8(BOX + 4, 184);
        wr8(BOX + 5, 26);
        const int16_t h[9] = {8, -48, 0, 32, 8, 8, 32, 0, 0};
        for (uint32_t k = 0; k < 9; ++k) wr16(BOX + 6 + 2 * k, (uint16_t)h[k]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609DF7Eu, c->r[14], BOX);
    }
    leave(c, 1, 4, st093::SAVES_0609DE22);
}

// 0609DF98: the second check of actor R4 (PR pushed, a local reserved): the guard (held 0x0002), else by
// the pressed button action 178 (0x0001), 177 when holding down or 176 (0x0004).
SH2_ENTRY void st093_0609DF98(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609DF98);
    c->r[15] -= 4;
    const uint32_t h = rd16(c->r[4] + HELD), p = rd16(c->r[4] + PRESSED);
    uint32_t starter = 0;
    if (h & 0x0002u)
        starter = game::F_0606AED8;
    else if (p & 0x0001u)
        starter = game::F_0606B100;
    else if (p & 0x0004u)
        starter = (h & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    if (starter == 0) return leave(c, 0, 4, st093::SAVES_0609DF98);
    GCALL(c, starter, 0x0609DFD6u);
    leave(c, 1, 4, st093::SAVES_0609DF98);
}
