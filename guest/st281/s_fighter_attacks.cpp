// The fighter kind's attack selectors: on the ground (check bit 0x02) the dashes and the back-step of the
// common button sequences, then the buttons by the held direction (action 161 with a box of kind 184); in
// the air (check bit 0x08) actions 176, 178 and 179. Both return R0 = 1 when they started an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2_DONE = act::COMMANDS + 4 * 2 + 2, SLOT3_DONE = act::COMMANDS + 4 * 3 + 2,
                   SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;

// The box of action 161: the kind, then the halfwords +6 to +22.
constexpr int16_t BOX[] = {16, -24, 0, 16, 24, 8, 48, -16, 0};

// The ground selector's exit: the local dropped, the frame popped, R0 = `started`.
void ground_leave(sh2_ctx *c, uint32_t started) {
    c->r[0] = started;
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_060A126C);
    RTS(c);
}

// The action `to` with R4 = the actor (R14); its completed flag `done` cleared after it; R0 = 1.
void ground_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, 0);
    ground_leave(c, 1);
}

// Action 161 and its box.
void with_box(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF3E, 0x060A1330u);
    const uint32_t q = game::BOX_REQUEST;
    wr8(q + 4, 184);
    wr8(q + 5, 28);
    for (uint32_t i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, (uint16_t)BOX[i]);
    GCALL_ARGS(c, game::F_0606E0E0, 0x060A1368u, c->r[14], q);
    ground_leave(c, 1);
}

// The air selector's exits: the local dropped; an action through the tail 060A1464 (PR popped, R0 = 1).
void air_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    GCALL(c, to, ret);
    c->r[15] += 4;
    GJUMP(c, st281::F_060A1464);
}

// The air selector's half without the crouch bit (T = button 0x0001 not pressed, R6 = pressed & 0x0004,
// PR and the local pushed).
void air_standing(sh2_ctx *c) {
    if (!c->t) return air_start(c, game::F_0606B100, 0x060A1434u);
    if (c->r[6] != 0) return air_start(c, game::F_0606B0BC, 0x060A1440u);
    c->r[15] += 4;
    c->pr = pop(c);
    c->r[0] = 0;
    RTS(c);
}

}  // namespace

// 060A126C: the ground selector, R4 = the actor (R14 to R11 and PR pushed, then a local word holding the
// held direction bits).
SH2_ENTRY void st281_060A126C(sh2_ctx *c) {
    push_saves(c, st281::SAVES_060A126C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t held = rd16(a + act::HELD);
    wr16(c->r[15], held & 0x00F0u);
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + SLOT2_DONE) == 1) {
            wr8(a + act::FACING, 0);
            return ground_start(c, st281::F_060A0836, 0x060A129Eu, SLOT2_DONE);
        }
        if (rd8(a + SLOT3_DONE) == 1) {
            wr8(a + act::FACING, 1);
            return ground_start(c, st281::F_060A0836, 0x060A12B6u, SLOT3_DONE);
        }
    }
    if (action != 24 && rd8(a + SLOT4_DONE) == 1)
        return ground_start(c, st281::F_060A0868, 0x060A12CCu, SLOT4_DONE);
    const uint32_t d = rd16(c->r[15]);
    const uint32_t p = rd16(a + act::PRESSED);
    if (d == 0) {
        if (p & 1u) return ground_start(c, game::F_0606AF70, 0x060A12F0u, 0);
        if (p & 4u) return ground_start(c, game::F_0606AF0C, 0x060A12FCu, 0);
    } else if (d == 0x80 || d == 0x40) {
        if (p & 1u) return ground_start(c, game::F_0606AFA2, 0x060A131Au, 0);
        if (p & 4u) return with_box(c);
    } else if (d == 0x20) {
        if (p & 1u) return ground_start(c, game::F_0606B058, 0x060A1382u, 0);
        if (p & 4u) return ground_start(c, st281::F_060A08CA, 0x060A138Eu, 0);
    }
    if (held & 0x0020u) {
        if (p & 1u) return ground_start(c, game::F_0606B058, 0x060A13AAu, 0);
        if (p & 4u) return ground_start(c, st281::F_060A08CA, 0x060A13B6u, 0);
    }
    ground_leave(c, 0);
}

// 060A13DE: the air selector, R4 = the actor (PR pushed, then a local word). 060A1424: the half without
// the crouch bit (above).
SH2_INNER(st281_fighter_air_attacks, 0x060A13DEu, 0x060A1424u)
void st281_fighter_air_attacks(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A1424u) return air_standing(c);
    push(c, c->pr);
    c->r[15] -= 4;
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    if (rd16(c->r[4] + act::HELD) & 0x0020u) {
        if (p & 1u) return air_start(c, game::F_0606B122, 0x060A1404u);
        if (p & 4u) return air_start(c, game::F_0606B0BC, 0x060A1410u);
        c->r[15] += 4;
        c->pr = pop(c);
        c->r[0] = 0;
        RTS(c);
        return;
    }
    c->t = (p & 1u) == 0;
    c->r[6] = p & 4u;
    air_standing(c);
}
