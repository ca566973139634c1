// Fighter B's attack check (R4 the actor; R0 = 1 when it started an action, else 0): the run of a
// completed command of slot 2 or 3 outside action 23, the back run of slot 4 outside action 24, then the
// attacks by the held direction bits (kept in a word) and the new presses 0x01 and 0x04, action 161
// with its collision box, and down with any other bits by the press alone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A4360;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void finish(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// Action 161's box: kind 0xB8, 28, then the halfwords +6 to +22.
constexpr int16_t BOX[9] = {16, -64, 0, 48, 32, 48, 16, -64, 0};

}  // namespace

// 060A4360: the attack check of actor R4 (R14 the actor, R13 = 0, R12 the held word, R11 = 1).
SH2_ENTRY void st271_060A4360(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[12] & 0xF0u);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action != 23) {
            if (rds8(c->r[14] + done_of(2)) == 1) {
                wr8(c->r[14] + act::FACING, c->r[13]);
                c->r[4] = c->r[14];
                GCALL(c, st271::F_060A202C, 0x060A4396u);
                wr8(c->r[14] + done_of(2), c->r[13]);
                return finish(c, 1);
            }
            if (rds8(c->r[14] + done_of(3)) == 1) {
                wr8(c->r[14] + act::FACING, c->r[11]);
                c->r[4] = c->r[14];
                GCALL(c, st271::F_060A202C, 0x060A43B4u);
                wr8(c->r[14] + done_of(3), c->r[13]);
                return finish(c, 1);
            }
            if (action == 24) goto attacks;
        }
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A2090, 0x060A43D2u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        return finish(c, 1);
    }
attacks : {
    const uint32_t w = rd16(c->r[15]);
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    c->r[3] = 0;
    if (w == 0x80 || w == 0x40) {
        if (p & 0x01u) {
            c->r[3] = game::F_0606AFA2;
        } else if (p & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, st271::F_060A2160, 0x060A4432u);
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 28);
            for (uint32_t k = 0; k < 9; ++k) wr16(game::BOX_REQUEST + 6 + 2 * k, (uint32_t)(int32_t)BOX[k]);
            GCALL_ARGS(c, game::F_0606E0E0, 0x060A447Au, c->r[14], game::BOX_REQUEST);
            return finish(c, 1);
        }
    } else if (w == 0x20) {
        c->r[3] = (p & 0x01u) ? st271::F_060A2228 : (p & 0x04u) ? st271::F_060A21C4 : 0;
    } else if (w == 0) {
        c->r[3] = (p & 0x01u) ? st271::F_060A2192 : (p & 0x04u) ? st271::F_060A20F6 : 0;
    }
    if (c->r[3] == 0 && (c->r[12] & 0x20u))
        c->r[3] = (p & 0x01u) ? st271::F_060A2228 : (p & 0x04u) ? st271::F_060A21F6 : 0;
    if (c->r[3] == 0) return finish(c, 0);
}
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A44C8u);
    finish(c, 1);
}
