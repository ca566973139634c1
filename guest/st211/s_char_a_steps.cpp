// The first stage character's reaction step (the crouch-guard counter, the landing reaction, else
// GAME.BIN's reaction) and command recognisers (GAME.BIN's standard slots and slots 8 to 13), R4 = the
// actor. R14 and PR pushed (the recognisers R13 too); R14 = the actor. The return points of the calls
// are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0609390C(sh2_ctx *c);

namespace {

// The character's own recogniser slots and their command tables in GAME.BIN's data.
constexpr uint32_t SLOTS[][2] = {{0x06092CECu, 8},  {0x06092CFEu, 9},  {0x06092E96u, 10},
                                 {0x06092EAEu, 11}, {0x06092EEAu, 12}, {0x06092F02u, 13}};

// The reaction, from the counter's button test (R0 = the pressed bits) when `pressed_test`.
void reaction(sh2_ctx *c, bool pressed_test) {
    if (pressed_test && (c->r[0] & 4)) GCALL_ARGS(c, game::F_0606B144, 0x0609BAE6u, c->r[14]);
    c->r[4] = c->r[14];
    const bool landing = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, st211::SAVES_0609AC0E);
    if (landing) GJUMP(c, st211::F_0609AC6E);
    GJUMP(c, game::F_06069540);
}

// The recognisers from slot n on (R13 = the recogniser), then the shared exit.
void slots_from(sh2_ctx *c, unsigned n) {
    for (; n < 6; ++n) GCALL_ARGS(c, c->r[13], 0x0609B46Cu + 10 * n, c->r[14], SLOTS[n][0], SLOTS[n][1]);
    vs_0609390C(c);
}

}  // namespace

// 0609BAB8: the reaction step. 0609BADC: past the action test, R0 = the pressed bits.
SH2_INNER(st211_char_a_reaction, 0x0609BAB8u, 0x0609BADCu)
void st211_char_a_reaction(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BADCu) return reaction(c, true);
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0) {
        c->r[0] = rd16(c->r[14] + act::PRESSED);
        return reaction(c, true);
    }
    reaction(c, false);
}

// 0609B450: the command recognisers. 0609B480: slot 12's call on (R6 = 12, R13 = the recogniser).
SH2_INNER(st211_char_a_recognisers, 0x0609B450u, 0x0609B480u)
void st211_char_a_recognisers(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B480u) {
        c->r[4] = c->r[14];
        c->r[5] = SLOTS[4][0];
        GCALL(c, c->r[13], 0x0609B46Cu + 10 * 4);
        return slots_from(c, 5);
    }
    push_saves(c, st211::SAVES_0609B450);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609B45Cu, c->r[14]);
    c->r[13] = game::F_0606925C;
    slots_from(c, 0);
}
