// The flying fighter's ground input handler, R4 = the actor: from the held pad word, the action, the
// crouch flag and the facing one of GAME.BIN's ground actions or the kind's crouch walk, entered by a
// tail jump with R14 popped so that it returns to the check step; or nothing. R14 is saved and holds
// the action; R5 = the held word, R6 = the facing.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The walk test: standing upright with the held direction exactly the facing's forward bit.
bool walks(uint32_t a, uint32_t held, uint32_t facing) {
    const uint32_t n = held & 0xF0u;
    return rd8(a + act::CROUCH) == 0 && ((facing == 1 && n == 0x40u) || (facing == 0 && n == 0x80u));
}

}  // namespace

// 0609F4BE: the handler. 0609F5FC: its last tests (step 9); 0609F65A: the crouch walk's test in action
// 18 while crouching. Both with R5 = the held word, R6 = the facing, R14 = the action, R14 saved.
SH2_INNER(st193_flyer_ground, 0x0609F4BEu, 0x0609F5FCu, 0x0609F65Au)
void st193_flyer_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t to = 0;
    if (e == 0x0609F5FCu) goto last;
    if (e == 0x0609F65Au) goto crouch_walk;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[7] = c->r[5] & 0x20u;
    c->r[6] = c->r[5] & 0x10u;
    if (c->r[5] & 0xA800u) {
        to = game::F_0606C25C;
        goto leave;
    }
    if (c->r[5] & 0x02u) {
        to = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto leave;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && c->r[6] != 0) {
        to = game::F_0606AB4E;
        goto leave;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[14] != 17) {
        if (rd8(a + act::CROUCH) == 0) {
            if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
                wr8(a + act::FACING, 0);
                to = game::F_0606AAAC;
                goto leave;
            }
            if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
                wr8(a + act::FACING, 1);
                to = game::F_0606AAAC;
                goto leave;
            }
        }
        if (c->r[14] == 19) goto crouch_down;
    }
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAF4;
            goto leave;
        }
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAF4;
            goto leave;
        }
    }
    if (c->r[14] == 20) goto stand_up;
crouch_down:
    if (rd8(a + act::CROUCH) == 0 && c->r[7] != 0) {
        to = game::F_0606AA5C;
        goto leave;
    }
    if (c->r[14] == 21) goto last;
stand_up:
    if (rd8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        to = game::F_0606AA84;
        goto leave;
    }
    if (c->r[14] == 16) {
        if (walks(a, c->r[5], c->r[6])) to = game::F_0606AB1C;
        goto leave;
    }
last:
    if (c->r[14] == 1 && walks(a, c->r[5], c->r[6])) {
        to = game::F_0606AB1C;
        goto leave;
    }
    if (c->r[14] == 18 && rd8(a + act::CROUCH) == 1) {
    crouch_walk:
        if ((c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x60u) || (c->r[6] == 0 && (c->r[5] & 0xF0u) == 0xA0u))
            to = st193::F_0609E8EE;
        goto leave;
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) {
        to = game::F_0606AA00;
        goto leave;
    }
    if (c->r[14] == 49 && (c->r[5] & 0xF0u) == 0x20u) to = game::F_0606AA36;
leave:
    c->r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}
