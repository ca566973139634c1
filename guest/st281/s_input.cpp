// The standard input reaction of the shapeshifter and of the shooter: the same ten tests on the held
// word, in two routines of their own (their inner entries lie at other points); the shapeshifter's
// command recognisers and its ground-move reaction.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum react_from : int { R_TOP, R_JUMP, R_TURNS };

// The ten tests from `from`, R4 = the actor, the caller's R14 pushed, R14 = the action, R5 = the held
// word, R6 = its bit 0x10 (then the facing), R7 = its bit 0x20. The first that applies jumps to its
// setter with R14 popped, so that the setter returns to the reaction step. Only as the last statement.
void standard_reaction(sh2_ctx *c, react_from from) {
    const uint32_t a = c->r[4];
    const uint32_t act_no = c->r[14], h = c->r[5], d = h & 0xF0u;
    const int32_t p = rds8(a + act::CROUCH);
    int32_t f = 0;
    uint32_t to = 0;
    bool skip = false;
    if (from == R_JUMP) goto jump;
    if (from == R_TURNS) goto turns;
    if (h & 0xA800u) {
        to = game::F_0606C25C;
        goto done;
    }
    if (h & 0x02u) {
        to = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto done;
    }
jump:
    if (act_no != 25 && c->r[6]) {
        to = game::F_0606AB4E;
        goto done;
    }
turns:
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    f = (int32_t)c->r[6];
    if (act_no != 17 && p == 0) {
        if (f == 0 && (h & 0x40u))
            wr8(a + act::FACING, 1), to = game::F_0606AAAC;
        else if (f == 1 && (h & 0x80u))
            wr8(a + act::FACING, 0), to = game::F_0606AAAC;
        if (to) goto done;
    }
    if (p == 1 && act_no != 19) {
        if (f == 0 && (h & 0x40u))
            wr8(a + act::FACING, 1), to = game::F_0606AAF4;
        else if (f == 1 && (h & 0x80u))
            wr8(a + act::FACING, 0), to = game::F_0606AAF4;
        if (to) goto done;
    }
    if (act_no != 20) {
        if (p == 0 && c->r[7]) {
            to = game::F_0606AA5C;
            goto done;
        }
        if (act_no == 21) skip = true;
    }
    if (!skip) {
        if (p == 1 && !c->r[7]) {
            to = game::F_0606AA84;
            goto done;
        }
        if ((act_no == 16 || act_no == 1) && p == 0 && ((f == 0 && d == 0x80u) || (f == 1 && d == 0x40u))) {
            to = game::F_0606AB1C;
            goto done;
        }
    }
    if (act_no == 22 && d == 0) to = game::F_0606AA00;
done:
    c->r[14] = pop(c);
    if (to) GJUMP(c, to);
    RTS(c);
}

// The head: R14 pushed, the action and the held word's bits in their registers.
void reaction_head(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = c->r[5] & 0x10u;
    c->r[7] = c->r[5] & 0x20u;
}

}  // namespace

// 0609DA54: the shooter's standard input reaction, R4 = the shooter: the depth-plane change, the actions
// 40, 42 and 44, the jump, the turns in either posture, posture 1 entered and left, the walk and the
// stand, the first that applies.
SH2_ENTRY void st281_0609DA54(sh2_ctx *c) {
    reaction_head(c);
    standard_reaction(c, R_TOP);
}

// 0609ACC4: the shapeshifter's standard input reaction (the same tests); 0609AD0C: from the jump's test,
// 0609AD60: from the turns (R14 pushed, R14 = the action, R5 = the held word, R6 = its bit 0x10, R7 =
// its bit 0x20).
SH2_ENTRY void st281_0609ACC4(sh2_ctx *c) {
    reaction_head(c);
    standard_reaction(c, R_TOP);
}
SH2_ENTRY void st281_0609AD0C(sh2_ctx *c) {
    standard_reaction(c, R_JUMP);
}
SH2_ENTRY void st281_0609AD60(sh2_ctx *c) {
    standard_reaction(c, R_TURNS);
}

namespace {
// The shapeshifter's own command slots and their tables (GAME.BIN data).
struct slot_table {
    uint32_t slot, table, ret;
};
const slot_table SLOTS[] = {
    {8, 0x06092C50u, 0x0609AC9Au},  {10, 0x06092CECu, 0x0609ACA2u}, {11, 0x06092CFEu, 0x0609ACAAu},
    {12, 0x06092D9Au, 0x0609ACB2u}, {14, 0x06092E96u, 0x0609ACBAu}, {15, 0x06092EAEu, 0x0609ACC2u},
};
}  // namespace

// 0609AC7E: the shapeshifter's command recognisers, R4 = the actor: GAME.BIN's standard slots, then the
// kind's slots 8, 10, 11, 12, 14 and 15.
SH2_ENTRY void st281_0609AC7E(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609AC7E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609AC8Au);
    c->r[13] = game::F_0606925C;
    for (const slot_table &k : SLOTS) GCALL_ARGS(c, c->r[13], k.ret, c->r[14], k.table, k.slot);
    pop_saves(c, st281::SAVES_0609AC7E);
    RTS(c);
}

namespace {
// The hit box of the action-161 start (box_request fields +4 to +22).
void box_161(uint32_t q) {
    wr8(q + 4, 184);
    wr8(q + 5, 26);
    const uint16_t v[] = {8, 0xFFE0, 0, 32, 8, 8, 48, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, v[i]);
}
}  // namespace

// 0609AE72: the shapeshifter's ground-move reaction, R4 = the actor (R14 = it, R13 = 0, R11 = 1, the
// direction group D of the held word on the stack): the run and the back-step from completed command
// slots 2, 3 and 4, then the button moves by D; R0 = 1 when a move started, else 0.
SH2_ENTRY void st281_0609AE72(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609AE72);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    const uint32_t a = c->r[14];
    wr16(c->r[15], rd16(a + act::HELD) & 0xF0u);
    const uint32_t act_no = rd8(a + act::ACTION);
    const uint32_t d = rd16(c->r[15]), n = rd16(a + act::PRESSED), h = rd16(a + act::HELD);
    uint32_t to = 0, ret = 0, slot = 0;
    bool buttons = false;
    if (act_no != 23) {
        if (rd8(a + 298) == 1) {
            wr8(a + act::FACING, c->r[13]);
            to = st281::F_06099C36, ret = 0x0609AEB2u, slot = 298;
        } else if (rd8(a + 302) == 1) {
            wr8(a + act::FACING, c->r[11]);
            to = st281::F_06099C36, ret = 0x0609AECAu, slot = 302;
        } else if (act_no == 24) {
            buttons = true;
        }
    }
    if (!to && !buttons && rd8(a + 306) == 1) to = st281::F_06099C9A, ret = 0x0609AEE2u, slot = 306;
    if (!to) {
        if (d == 0) {
            if (n & 1u)
                to = game::F_0606AF70, ret = 0x0609AF02u;
            else if (n & 4u)
                to = game::F_0606AF0C, ret = 0x0609AF10u;
        } else if (d == 0x80u || d == 0x40u) {
            if (n & 1u) {
                to = game::F_0606AFA2, ret = 0x0609AF2Au;
            } else if (n & 4u) {
                c->r[4] = a;
                GCALL(c, st281::F_06099D00, 0x0609AF38u);
                box_161(game::BOX_REQUEST);
                c->r[4] = a;
                c->r[5] = game::BOX_REQUEST;
                GCALL(c, game::F_0606E0E0, 0x0609AF9Au);
                c->r[0] = c->r[11];
                goto leave;
            }
        } else if (d == 0x20u) {
            if (n & 1u)
                to = game::F_0606B058, ret = 0x0609AFB2u;
            else if (n & 4u)
                to = game::F_0606AFD4, ret = 0x0609AFC0u;
        }
        if (!to && (h & 0x20u)) {
            if (n & 1u)
                to = game::F_0606B058, ret = 0x0609AFB2u;
            else if (n & 4u)
                to = game::F_0606AFD4, ret = 0x0609AFC0u;
        }
    }
    if (!to) {
        c->r[0] = c->r[13];
        goto leave;
    }
    c->r[4] = a;
    GCALL(c, to, ret);
    if (slot) wr8(a + slot, c->r[13]);
    c->r[0] = c->r[11];
leave:
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_0609AE72);
    RTS(c);
}
