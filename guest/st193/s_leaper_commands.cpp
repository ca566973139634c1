// The leaping fighter's command move check, R4 = the actor: action 46 from slot 1, then by the changed
// pad word the leaps (slot 8), the slides (slot 10), the double throws (slots 14 and 15, facing 0 and 1)
// and the charged shot (0x1000 with slot 14 or 15); R0 = 1 when it started a move or consumed a command,
// else 0. Frame R14, R13, R12, R11, PR; R14 = the actor, R13 = 0, R12 = 1. The return points of the calls
// are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_1 = act::COMMANDS + 4 * 1 + 2, DONE_8 = act::COMMANDS + 4 * 8 + 2,
                   DONE_10 = act::COMMANDS + 4 * 10 + 2, DONE_14 = act::COMMANDS + 4 * 14 + 2,
                   DONE_15 = act::COMMANDS + 4 * 15 + 2;

}  // namespace

// 0609B0FA: the check. 0609B138: from the slot-8 test on (R4 = +422 & 1, R5 = +422 & 4, R6 = +422).
SH2_INNER(st193_leaper_commands_check, 0x0609B0FAu, 0x0609B138u)
void st193_leaper_commands_check(sh2_ctx *c, uint32_t e) {
    uint32_t done = 0, s14 = 0, s15 = 0;
    if (e == 0x0609B138u) goto by_pad;
    push_saves(c, st193::SAVES_0609B0FA);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rd8(c->r[14] + DONE_1) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609B112u);
        done = DONE_1;
        goto consumed;
    }
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 1u;
    c->r[5] = c->r[6] & 4u;
by_pad:
    if (rd8(c->r[14] + DONE_8) == 1 && (c->r[4] | c->r[5]) != 0) {
        c->r[3] = c->r[4] ? st193::F_0609A24E : st193::F_0609A2E0;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B150u);
        done = DONE_8;
        goto consumed;
    }
    if (rd8(c->r[14] + DONE_10) == 1 && (c->r[4] | c->r[5]) != 0) {
        c->r[3] = c->r[4] ? st193::F_0609A32A : st193::F_0609A35E;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B16Eu);
        done = DONE_10;
        goto consumed;
    }
    s14 = rd8(c->r[14] + DONE_14);
    if (s14 == 1 && (c->r[4] | c->r[5]) != 0) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[3] = c->r[4] ? st193::F_0609A392 : st193::F_0609A3C0;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B190u);
        done = DONE_14;
        goto consumed;
    }
    s15 = rd8(c->r[14] + DONE_15);
    if (s15 == 1 && (c->r[4] | c->r[5]) != 0) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[3] = c->r[4] ? st193::F_0609A392 : st193::F_0609A3C0;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B1B2u);
        done = DONE_15;
        goto consumed;
    }
    if (c->r[6] & 0x1000u) {
        if (s14 == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st193::F_0609A424, 0x0609B1D4u);
            done = DONE_14;
            goto consumed;
        }
        if (s15 == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st193::F_0609A424, 0x0609B1F0u);
            done = DONE_15;
            goto consumed;
        }
    }
    pop_saves(c, st193::SAVES_0609B0FA);
    c->r[0] = 0;
    RTS(c);
    return;
consumed:
    wr8(c->r[14] + done, c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, st193::SAVES_0609B0FA);
    RTS(c);
}
