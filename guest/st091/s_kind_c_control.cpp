// Kind C's control layer: the reaction step, the command recognisers, the move-input check with its
// selections (ground movement, command moves, the dash, the pad's attacks, the air attacks) and the
// per-frame dispatch over the kind's motion modes.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}
constexpr uint32_t BOX = game::BOX_REQUEST;

// A command move of the changed word's bit: slot, the facing written first (-1: none), the setter.
struct command {
    uint32_t bit, n;
    int facing;
    uint32_t setter, ret;
};
constexpr command COMMANDS[] = {
    {0x0001, 14, 0, st091::F_060A076A, 0x060A1246u}, {0x0001, 15, 1, st091::F_060A076A, 0x060A125Au},
    {0x0001, 8, -1, st091::F_060A06D4, 0x060A126Au}, {0x0004, 14, 0, st091::F_060A0796, 0x060A1282u},
    {0x0004, 15, 1, st091::F_060A0796, 0x060A1296u}, {0x0004, 8, -1, st091::F_060A073C, 0x060A12A6u},
    {0x1000, 14, 0, st091::F_060A0842, 0x060A12BEu}, {0x1000, 15, 1, st091::F_060A0842, 0x060A12D2u},
};

}  // namespace

// 060A1452: the reaction step, R4 = the actor. 060A1464: from action 96 on (R4 = the action): action
// 192 from a hit's rise on the second button. 060A1496: reaction 184's tail (PR popped, R14 pushed).
SH2_INNER(st091_kind_c_reaction, 0x060A1452u, 0x060A1464u, 0x060A1496u)
void st091_kind_c_reaction(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x060A1452u: break;
    case 0x060A1464u: goto rise;
    case 0x060A1496u: goto tail184;
    }
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] < 96) goto reaction;
rise:
    if (c->r[4] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, 0x060A1480u, c->r[14]);
reaction:
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    if (c->r[0] == 184) {
    tail184:
        c->r[14] = pop(c);
        GJUMP(c, st091::F_060A0636);
    }
    c->r[14] = pop(c);
    GJUMP(c, game::F_06069540);
}

// 060A0DC4: GAME.BIN's standard recognisers, then the kind's slots 8, 14 and 15.
SH2_ENTRY void st091_060A0DC4(sh2_ctx *c) {
    static constexpr uint32_t TABLES[3][2] = {{0x06092C50u, 8}, {0x06092E96u, 14}, {0x06092EAEu, 15}};
    push_saves(c, st091::SAVES_0609DB08);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A0DCEu);
    for (unsigned k = 0; k < 3; ++k)
        GCALL_ARGS(c, game::F_0606925C, 0x060A0DD8u + 8 * k, c->r[14], TABLES[k][0], TABLES[k][1]);
    pop_saves(c, st091::SAVES_0609DB08);
    RTS(c);
}

// 060A0FAA: the pad selection, R4 = the actor: the dashes of slots 2 to 4, the buttons by the held
// direction (action 161 with its attack box), the stance's buttons; R0 = 1 when a move started.
// 060A1056: the call of the setter in R3, R0 = 1.
SH2_INNER(st091_kind_c_pad, 0x060A0FAAu, 0x060A1056u)
void st091_kind_c_pad(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, ret = 0, d = 0, n = 0, held = 0;
    if (e == 0x060A1056u) goto setter_r3;
    push_saves(c, st091::SAVES_0609FAF8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    held = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], held & 0xF0u);
    d = rd16(c->r[15]);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1 || rds8(c->r[14] + done_of(3)) == 1) {
            const uint32_t s = rds8(c->r[14] + done_of(2)) == 1 ? 2 : 3;
            wr8(c->r[14] + act::FACING, s == 2 ? c->r[13] : c->r[11]);
            GCALL_ARGS(c, st091::F_060A05CA, s == 2 ? 0x060A0FD6u : 0x060A0FF2u, c->r[14]);
            wr8(c->r[14] + done_of(s), c->r[13]);
            goto one;
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, st091::F_060A05FC, 0x060A100Cu, c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto one;
    }
buttons:
    n = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        if (n & 1u) {
            c->r[3] = game::F_0606AF70;
        setter_r3:
            GCALL_ARGS(c, c->r[3], 0x060A105Cu, c->r[14]);
            goto one;
        }
        if (n & 4u) to = game::F_0606AF0C, ret = 0x060A1034u;
    } else if (d == 0x80u || d == 0x40u) {
        if (n & 1u) {
            to = st091::F_060A069C, ret = 0x060A1070u;
        } else if (n & 4u) {
            GCALL_ARGS(c, st091::F_060A066A, 0x060A1080u, c->r[14]);
            const int16_t words[] = {8, -16, 0, 32, 16, 8, 0, -32, 0};
            wr8(BOX + 4, 184);
            wr8(BOX + 5, 28);
            for (unsigned k = 0; k < 9; ++k) wr16(BOX + 6 + 2 * k, (uint16_t)words[k]);
            GCALL_ARGS(c, game::F_0606E0E0, 0x060A10CEu, c->r[14], BOX);
            goto one;
        }
    } else if (d == 0x20u) {
        if (n & 1u)
            to = game::F_0606B058, ret = 0x060A10EAu;
        else if (n & 4u)
            to = game::F_0606AFD4, ret = 0x060A10F6u;
    }
    if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x20u)) {
        if (n & 1u)
            to = game::F_0606B058, ret = 0x060A1112u;
        else if (n & 4u)
            to = game::F_0606AFD4, ret = 0x060A111Eu;
    }
    if (to == 0) {
        c->r[0] = 0;
        goto exit;
    }
    GCALL_ARGS(c, to, ret, c->r[14]);
one:
    c->r[0] = 1;
exit:
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_0609FAF8);
    RTS(c);
}

// 060A113C: the air selection, R4 = the actor; R0 = 1 when a move started.
SH2_ENTRY void st091_060A113C(sh2_ctx *c) {
    stage_leaper_guard_check(c, st091::SAVES_0609DC00, 0x060A1150u);
}

// 060A11C2: the command moves, R4 = the actor: slot 1's action 46, then by the changed word's bits the
// first completed slot of 14, 15 and 8. R0 = 1 when a command was used.
SH2_ENTRY void st091_060A11C2(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609FBCA);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x060A11DEu, c->r[14]);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto one;
    }
    {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        for (const command &k : COMMANDS) {
            if (!(changed & k.bit) || rds8(c->r[14] + done_of(k.n)) != 1) continue;
            if (k.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)k.facing);
            GCALL_ARGS(c, k.setter, k.ret, c->r[14]);
            wr8(c->r[14] + done_of(k.n), c->r[13]);
            goto one;
        }
    }
    c->r[0] = 0;
    goto exit;
one:
    c->r[0] = 1;
exit:
    c->r[15] += 12;
    pop_saves(c, st091::SAVES_0609FBCA);
    RTS(c);
}

// 060A130E: the dash of slot 8 (action 220) by the changed word's first or second button; R0 = 1 when
// it started.
SH2_ENTRY void st091_060A130E(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    uint32_t to = 0, ret = 0;
    if ((changed & 1u) && rds8(c->r[14] + done_of(8)) == 1)
        to = st091::F_060A07D4, ret = 0x060A132Cu;
    else if ((changed & 4u) && rds8(c->r[14] + done_of(8)) == 1)
        to = st091::F_060A080A, ret = 0x060A1348u;
    if (to == 0) {
        c->r[0] = 0;
    } else {
        GCALL_ARGS(c, to, ret, c->r[14]);
        wr8(c->r[14] + done_of(8), 0);
        c->r[0] = 1;
    }
    pop_saves(c, st091::SAVES_0609DCD8);
    RTS(c);
}

// 060A1368: the move-input check, R4 = the actor: nothing with a pending reaction (R0 = it); then the
// selections the check bits enable, stopping at the first that started something.
SH2_ENTRY void st091_060A1368(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto exit;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st091::F_060A0DF2, 0x060A1382u, c->r[14]);
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        GCALL_ARGS(c, st091::F_060A11C2, 0x060A1392u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
        c->r[0] = rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x10u) {
        GCALL_ARGS(c, st091::F_060A130E, 0x060A13A4u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
        c->r[0] = rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x02u) {
        GCALL_ARGS(c, st091::F_060A0FAA, 0x060A13B6u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
        c->r[0] = rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x08u) GCALL_ARGS(c, st091::F_060A113C, 0x060A13C8u, c->r[14]);
exit:
    pop_saves(c, st091::SAVES_0609DCD8);
    RTS(c);
}

// 060A13DC: the per-frame dispatch, R4 = the actor: the kind's modes 26 to 30 and 34, GAME.BIN's step
// for the others; the move-input check again when the re-run flag asks. 060A1424: mode 30's call.
// 060A1432: the default's call.
SH2_INNER(st091_kind_c_dispatch, 0x060A13DCu, 0x060A1424u, 0x060A1432u)
void st091_kind_c_dispatch(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x060A13DCu: break;
    case 0x060A1424u: goto mode30;
    case 0x060A1432u: goto other;
    }
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st091::F_060A08A8, 0x060A1404u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st091::F_060A08DE, 0x060A140Cu, c->r[14]); break;
    case 28: GCALL_ARGS(c, st091::F_060A0944, 0x060A1414u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st091::F_060A0972, 0x060A141Cu, c->r[14]); break;
    case 30: goto mode30;
    case 34: GCALL_ARGS(c, st091::F_060A0C6C, 0x060A1442u, c->r[14]); break;
    default: goto other;
    }
    goto rerun;
mode30:
    GCALL_ARGS(c, st091::F_060A0B84, 0x060A142Au, c->r[14]);
    goto rerun;
other:
    GCALL_ARGS(c, game::F_0606943C, 0x060A1438u, c->r[14]);
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st091::F_060A1368, 0x060A144Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st091::SAVES_0609DCD8);
    RTS(c);
}
