// The shooter's action-184 setter, which its held setters lack (its pending-reaction step runs the same
// code inline): standing on the floor in motion mode 2.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

void vs_060A5FAE(sh2_ctx *c);  // the stores of action 184, then PR and R14 popped

// 0609D24C: R4 = the shooter: the action fields reset and the speeds cleared, action 184, motion mode 2,
// the posture flag 0, the height set to the floor level and the carried speed 0.
SH2_ENTRY void st281_0609D24C(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609D24C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609D256u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D25Eu);
    vs_060A5FAE(c);
}

// 0609DA54: the shooter's standard input reaction, R4 = the shooter: the held word turned into one of
// GAME.BIN's common ground moves (the depth-plane change, the actions 40, 42 and 44, the jump, the turns in
// either posture, posture 1 entered and left, the walk and the stand), the first that applies, by a jump
// with R14 popped so that the setter returns to the reaction step. R14 = the action, R5 = the held word,
// R6 = its bit 0x10 and then the facing, R7 = its bit 0x20.
SH2_ENTRY void st281_0609DA54(sh2_ctx *c) {
    push(c, c->r[14]);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & 0x10u;
    c->r[7] = c->r[5] & 0x20u;
    const uint32_t act_no = c->r[14], h = c->r[5], d = h & 0xF0u;
    const int32_t p = rds8(a + act::CROUCH);
    uint32_t to = 0;
    if (h & 0xA800u) {
        to = game::F_0606C25C;
    } else if (h & 0x02u) {
        to = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
    } else if (act_no != 25 && c->r[6]) {
        to = game::F_0606AB4E;
    } else {
        c->r[6] = (uint32_t)rds8(a + act::FACING);
        const int32_t f = (int32_t)c->r[6];
        if (act_no != 17 && p == 0) {
            if (f == 0 && (h & 0x40u))
                wr8(a + act::FACING, 1), to = game::F_0606AAAC;
            else if (f == 1 && (h & 0x80u))
                wr8(a + act::FACING, 0), to = game::F_0606AAAC;
        }
        if (!to && p == 1 && act_no != 19) {
            if (f == 0 && (h & 0x40u))
                wr8(a + act::FACING, 1), to = game::F_0606AAF4;
            else if (f == 1 && (h & 0x80u))
                wr8(a + act::FACING, 0), to = game::F_0606AAF4;
        }
        if (!to) {
            bool skip = false;
            if (act_no != 20) {
                if (p == 0 && c->r[7])
                    to = game::F_0606AA5C;
                else if (act_no == 21)
                    skip = true;
            }
            if (!to && !skip) {
                if (p == 1 && !c->r[7]) {
                    to = game::F_0606AA84;
                } else if ((act_no == 16 || act_no == 1) && p == 0 &&
                           ((f == 0 && d == 0x80u) || (f == 1 && d == 0x40u))) {
                    to = game::F_0606AB1C;
                }
            }
            if (!to && act_no == 22 && d == 0) to = game::F_0606AA00;
        }
    }
    c->r[14] = pop(c);
    if (to) GJUMP(c, to);
    RTS(c);
}
