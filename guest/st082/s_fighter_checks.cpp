// The fighter kind's input checks of check bits 0 and 3: the movement check (GAME.BIN's basic actions from
// the held pad, by tail calls; the same code as ST021.BIN's) and the guard-attack check. The
// dash-and-attack check of bit 1 is ST071.BIN's kind A's, held 0x2FE8 higher
// (guest/common/stage_held_st071_kind_a_checks.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E05A, st021_0609D522)  // the movement check

namespace {

// Held pad bits.
constexpr uint32_t DOWN = 0x0020u;

}  // namespace

// The guard-attack check; from 0609E3AE past the guard test (R0 = the held word, R5 = the new presses,
// R6 = 4, R7 = the new press 0x0001). Frame: PR, then the held word in a local.
// 0609E380: the guard-attack check: the guard bit held is action 60; else a newly pressed 0x0001 is
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
// 0609E3AE: the guard-attack check past the guard test (R0 = the held word, R5 = the new presses, R6 =
// 4, R7 = the new press 0x0001, the frame and its local in place).
SH2_INNER(st082_guard_attack, 0x0609E380u, 0x0609E3AEu)
void st082_guard_attack(sh2_ctx *c, uint32_t entry) {
    const bool past_guard = entry == 0x0609E3AEu;
    const sh2_saves &S = st082::SAVES_0609E380;
    uint32_t setter = 0;
    if (past_guard) goto buttons;
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[0] = rd32(c->r[15]);
    if (c->r[0] & 0x0002u) {
        setter = game::F_0606AED8;
        goto call;
    }
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = c->r[5] & 0x0001u;
buttons:
    if (c->r[7] != 0)
        setter = game::F_0606B100;
    else if (c->r[5] & c->r[6])
        setter = (c->r[0] & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        c->r[0] = 0;
        goto leave;
    }
call:
    GCALL(c, setter, 0x0609E418u);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
