// The leaping fighter's ground movement check, R4 = the actor: from the held pad word, the action, the
// facing and the crouch flag one of GAME.BIN's ground actions (the depth change, the guards, the jump,
// the turns, crouching down and standing up, the walk and its stop), entered by a tail jump with R14
// popped so that it returns to the check step; or nothing. R14 is saved and holds the action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609AD2A: the check. Its exit into guard 40 (0609AD60, R14 saved on the stack) is a routine other
// stages hold too: guest/common/stage_st193.cpp.
SH2_INNER(st193_leaper_ground, 0x0609AD2Au)
void st193_leaper_ground(sh2_ctx *c, uint32_t entry) {
    (void)entry;  // entered at its head only
    const uint32_t a = c->r[4];
    uint32_t h = 0, f = 0, to = 0;
    push(c, c->r[14]);
    h = rd16(a + act::HELD);
    if (h & 0xA800u) {
        to = game::F_0606C25C;
        goto leave;
    }
    if (h & 0x02u) {
        to = (h & 0x10u) ? game::F_0606AE20 : (h & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
        goto leave;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && (h & 0x10u)) {
        to = game::F_0606AB4E;
        goto leave;
    }
    f = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[14] != 17) {
        if (rd8(a + act::CROUCH) == 0) {
            if (f == 1 && (h & 0x80u)) {
                wr8(a + act::FACING, 0);
                to = game::F_0606AAAC;
                goto leave;
            }
            if (f == 0 && (h & 0x40u)) {
                wr8(a + act::FACING, 1);
                to = game::F_0606AAAC;
                goto leave;
            }
        }
        if (c->r[14] == 19) goto crouch_down;
    }
    if (rd8(a + act::CROUCH) == 1) {
        if (f == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAF4;
            goto leave;
        }
        if (f == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAF4;
            goto leave;
        }
    }
    if (c->r[14] == 20) goto stand_up;
crouch_down:
    if (rd8(a + act::CROUCH) == 0 && (h & 0x20u)) {
        to = game::F_0606AA5C;
        goto leave;
    }
    if (c->r[14] == 21) goto stop;
stand_up:
    if (rd8(a + act::CROUCH) == 1 && !(h & 0x20u)) {
        to = game::F_0606AA84;
        goto leave;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rd8(a + act::CROUCH) == 0 &&
        ((f == 0 && (h & 0xF0u) == 0x80u) || (f == 1 && (h & 0xF0u) == 0x40u))) {
        to = game::F_0606AB1C;
        goto leave;
    }
stop:
    if (c->r[14] == 22 && (h & 0xF0u) == 0) to = game::F_0606AA00;
leave:
    c->r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

SH2_SAME(0x0609AD60, st193_0609AD60)
