// Kind B's per-frame routines: the command recognisers (GAME.BIN's and slots 8 and 9), the reaction step,
// the check runner with its two checks (depth, flight, turns, walks; completed commands and the button
// attacks by the direction held) and the motion dispatcher with the checks' re-run. The return points of
// their calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr sh2_saves SAVES{14, SH2_PR};
constexpr uint32_t SLOT_DONE = act::COMMANDS + 2;                         // slot n's completed flag at + 4n
constexpr uint32_t CMD_TABLE_8 = 0x06092F4Au, CMD_TABLE_9 = 0x06092F68u;  // GAME.BIN's command tables

// Pops R14 and tail-jumps to a setter with R4 = the actor.
#define CHECK1_JUMP(c, to)                                                                                   \
    do {                                                                                                     \
        (c)->r[14] = pop(c);                                                                                 \
        GJUMP((c), (to));                                                                                    \
    } while (0)
}  // namespace

// 0609F5AC: GAME.BIN's recognisers, then slot 8's and, by a tail call, slot 9's command.
SH2_ENTRY void st251_0609F5AC(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609F5B6u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F5C2u, c->r[14], CMD_TABLE_8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = CMD_TABLE_9;
    c->r[6] = 9;
    pop_saves(c, SAVES);
    GJUMP(c, game::F_0606925C);
}

// 0609F93A: the point words at 9999, action 192 from the low attacks moving toward -X with 0x04
// pressed, then GAME.BIN's reaction dispatch (R0 = the pending reaction).
SH2_ENTRY void st251_0609F93A(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609DEBA, 0x0609F972u);
    }
    c->r[4] = c->r[14];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    pop_saves(c, SAVES);
    GJUMP(c, game::F_06069540);
}

// 0609F83C: nothing while a reaction is pending; check 1 on flag 0x01, check 2 on 0x02.
SH2_ENTRY void st251_0609F83C(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609F5CE, 0x0609F856u);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609F6DC, 0x0609F868u);
        }
    }
    pop_saves(c, SAVES);
    RTS(c);
}

// Check 1 (0609F5CE): the depth change, action 52, the turns and walks while the sub-state is 0, the
// stand; 0609F65A goes on past the first turn test with R5 = the held word, R6 = the facing and R14 = the
// action. Every start is a tail jump with R14 popped.
static void check_1(sh2_ctx *c, bool past_first_turn) {
    uint32_t *r = c->r;
    if (past_first_turn) goto second_turn;
    push(c, r[14]);
    r[5] = rd16(r[4] + act::HELD);
    r[6] = rds8(r[4] + act::FACING);
    r[14] = rd8(r[4] + act::ACTION);
    if (r[5] & 0xA800u) CHECK1_JUMP(c, game::F_0606C25C);
    if (r[14] != 25 && (r[5] & 0x10u)) CHECK1_JUMP(c, st251::F_0609DEE6);
    if (r[14] == 17) goto stand;
    if (rds8(r[4] + act::CROUCH) != 0) goto stand;
    if (r[6] == 0 && (r[5] & 0x40u)) {
        wr8(r[4] + act::FACING, 1);
        CHECK1_JUMP(c, game::F_0606AAAC);
    }
second_turn:
    if (r[6] == 1 && (r[5] & 0x80u)) {
        wr8(r[4] + act::FACING, 0);
        CHECK1_JUMP(c, game::F_0606AAAC);
    }
    if ((r[14] == 16 || r[14] == 1) &&
        ((r[6] == 1 && (r[5] & 0xF0u) == 0x40) || (r[6] == 0 && (r[5] & 0xF0u) == 0x80)))
        CHECK1_JUMP(c, game::F_0606AB1C);
stand:
    if (r[14] == 22 && (r[5] & 0xF0u) == 0) CHECK1_JUMP(c, game::F_0606AA00);
    r[14] = pop(c);
    RTS(c);
}
SH2_ENTRY void st251_0609F5CE(sh2_ctx *c) {
    check_1(c, false);
}
SH2_ENTRY void st251_0609F65A(sh2_ctx *c) {
    check_1(c, true);
}

// 0609F6DC: check 2: the completed commands of slots 2 and 3 (action 23 facing +X or -X) and 4 (action
// 24), then the button attacks by the direction held; R0 = 1 when it started one. A command's flag is
// cleared after its setter returns.
SH2_ENTRY void st251_0609F6DC(sh2_ctx *c) {
    uint32_t *r = c->r;
    uint32_t to = 0;
    push_saves(c, st251::SAVES_0609F6DC);
    r[15] -= 4;
    r[14] = r[4];
    wr32(r[15], rd16(r[14] + act::HELD) & 0xF0u);
    r[13] = rd8(r[14] + act::ACTION);
    if (r[13] != 23) {
        if (rd8(r[14] + SLOT_DONE + 4 * 2) == 1) {
            wr8(r[14] + act::FACING, 0);
            r[4] = r[14];
            GCALL(c, st251::F_0609DE56, 0x0609F70Au);
            wr8(r[14] + SLOT_DONE + 4 * 2, 0);
            goto started;
        }
        if (rd8(r[14] + SLOT_DONE + 4 * 3) == 1) {
            wr8(r[14] + act::FACING, 1);
            r[4] = r[14];
            GCALL(c, st251::F_0609DE56, 0x0609F724u);
            wr8(r[14] + SLOT_DONE + 4 * 3, 0);
            goto started;
        }
        if (r[13] == 24) goto buttons;
    }
    if (rd8(r[14] + SLOT_DONE + 4 * 4) == 1) {
        r[4] = r[14];
        GCALL(c, st251::F_0609DE88, 0x0609F742u);
        wr8(r[14] + SLOT_DONE + 4 * 4, 0);
        goto started;
    }
buttons:
    r[12] = rd16(r[14] + act::PRESSED);
    switch (rd32(r[15])) {
    case 0x00: to = (r[12] & 1) ? st251::F_0609DF34 : (r[12] & 4) ? game::F_0606AF0C : 0; break;
    case 0x40:
    case 0x80: to = (r[12] & 1) ? st251::F_0609DFB4 : (r[12] & 4) ? game::F_0606AF3E : 0; break;
    case 0x20: to = (r[12] & 1) ? st251::F_0609DF12 : (r[12] & 4) ? game::F_0606AF0C : 0; break;
    default: break;
    }
    if (to == 0 && (rd16(r[14] + act::HELD) & 0x20u))
        to = (r[12] & 1) ? st251::F_0609DFB4 : (r[12] & 4) ? game::F_0606AF3E : 0;
    if (to == 0) {
        r[0] = 0;
        goto out;
    }
    r[4] = r[14];
    GCALL(c, to, 0x0609F7F6u);
started:
    r[0] = 1;
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609F6DC);
    RTS(c);
}

// 0609F8B0: the motion routine of the motion mode (GAME.BIN's shared step for the others), then the
// checks again when the re-run flag is 1.
SH2_ENTRY void st251_0609F8B0(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: to = st251::F_0609E13C; break;
    case 28: to = st251::F_0609E440; break;
    case 32: to = st251::F_0609E8F0; break;
    case 34: to = st251::F_0609EC02; break;
    case 35: to = st251::F_0609ED70; break;
    case 37: to = st251::F_0609E64C; break;
    case 40: to = st251::F_0609F070; break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609F8F6u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609F83C, 0x0609F904u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, SAVES);
    RTS(c);
}

#undef CHECK1_JUMP
