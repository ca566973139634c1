// Kind A's input checks: the move check (the depth-plane change, the guard actions and the jump, then
// the turns, the low stance, walking and standing, each through GAME.BIN's starter by a jump), the
// ground and air attack checks, and the special-move checks that turn a completed command into one of
// the kind's special actions. A check that starts an action answers R0 = 1, else 0; a check that acts
// on a command's done flag clears it after the setter returns, whether the setter acted or not. The
// return points of the calls are chosen inside each check.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/special_moves.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 0609BC8E: R14 popped, on to the routine in R3 (the depth-plane change).
SH2_SAME(0x0609BC8E, vs_0609A572)
// 0609BD7C: the low-stance turn: byte R4 + R0 = R2, R14 popped, the turn by a tail jump.
SH2_SAME(0x0609BD7C, st061_060A1056)
// 0609BDEA: the walk and stop tests, R0 = the action.
SH2_SAME(0x0609BDEA, st222_0609D2FA)
// 0609C058: the air check's end after a setter: PR popped, R0 = 1.
SH2_SAME(0x0609C058, vs_0609A86A)

namespace {

using st242::special_move;

// The move check's starters: R14 popped, then the starter by a jump (it returns to the check step).
void start(sh2_ctx *c, uint32_t starter) {
    c->r[14] = pop(c);
    GJUMP(c, starter);
}
uint32_t stance(const sh2_ctx *c) {
    return rd8(c->r[4] + act::CROUCH);
}

// The move check past its first tests (R4 = the actor, R5 = the held word, R7 = its 0x0020, R14 = the
// action, R0 = 187; the caller's R14 pushed): R6 = the facing, then the turns, the low stance, and the
// walk and stop tests.
void moves_rest(sh2_ctx *c) {
    c->r[6] = rds8(c->r[4] + c->r[0]);
    if (c->r[14] != 17 && stance(c) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return start(c, game::F_0606AAAC);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && stance(c) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            c->r[0] = act::FACING;
            c->r[2] = 1;
            return st061_060A1056(c);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20 && stance(c) == 0 && c->r[7] != 0) return start(c, game::F_0606AA5C);
    if (c->r[14] != 21 && stance(c) == 1 && c->r[7] == 0) return start(c, game::F_0606AA84);
    c->r[0] = c->r[14];
    st222_0609D2FA(c);
}

const sh2_saves &CHECK = st242::SAVES_0609BE3A;
void acted(sh2_ctx *c) {
    st242::check_end(c, 1);
}
void none(sh2_ctx *c) {
    st242::check_end(c, 0);
}

constexpr special_move SPECIALS[15] = {
    {0, 294, -1, game::F_0606C55E},       {0, 330, 0, st242::F_0609A804},
    {0, 334, 1, st242::F_0609A804},       {0x0001, 346, 0, st242::F_0609A738},
    {0x0001, 350, 1, st242::F_0609A738},  {0x0001, 322, -1, st242::F_0609A6A4},
    {0x0004, 370, 0, st242::F_0609A83A},  {0x0004, 374, 1, st242::F_0609A83A},
    {0x0004, 346, 0, st242::F_0609A770},  {0x0004, 350, 1, st242::F_0609A770},
    {0x0004, 338, 0, st242::F_0609A7A8},  {0x0004, 342, 1, st242::F_0609A7A8},
    {0x0004, 322, -1, st242::F_0609A6EE}, {0x1000, 326, -1, st242::F_0609A87C},
    {0x1000, 322, -1, st242::F_0609A8B6},
};
// The reduced check: the afterimage dash and the two steered dashes only.
constexpr special_move REDUCED[6] = {SPECIALS[1], SPECIALS[2], SPECIALS[3],
                                     SPECIALS[4], SPECIALS[8], SPECIALS[9]};

}  // namespace

// 0609BC7E: the move check of actor R4 (its result is not used): the depth-plane change through
// 0609BC8E, the three actions of button 0x0002, the jump, then the rest from 0609BD24.
SH2_ENTRY void st242_0609BC7E(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) {
        c->r[3] = game::F_0606C25C;
        return vs_0609A572(c);
    }
    c->r[6] = c->r[5] & 0x0010u;
    c->r[7] = c->r[5] & 0x0020u;
    c->r[2] = 2;
    if (c->r[5] & 0x0002u) {
        if (c->r[6]) return start(c, game::F_0606AE20);
        if (c->r[7]) return start(c, game::F_0606AE7C);
        return start(c, game::F_0606ADC4);
    }
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[14] != 25 && c->r[6]) return start(c, game::F_0606AB4E);
    c->r[0] = act::FACING;
    c->r[3] = 0xA800;
    moves_rest(c);
}
// 0609BD24: the rest of the move check (R4 = the actor, R5 = the held word, R7 = its 0x0020, R14 = the
// action, R0 = 187, the caller's R14 pushed).
SH2_ENTRY void st242_0609BD24(sh2_ctx *c) {
    moves_rest(c);
}

// 0609BE3A: the ground attack check of actor R4: the commands of slots 2 and 3 (action 23 each way)
// unless in action 23, of slot 4 (action 24) unless in action 24, then the buttons 0x0001 and 0x0004
// by the held direction; action 161 places its attack box.
SH2_ENTRY void st242_0609BE3A(sh2_ctx *c) {
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->r[4] = a;
    if (rd8(a + act::ACTION) != 23) {
        for (uint32_t facing = 0; facing < 2; ++facing) {
            const uint32_t flag = facing == 0 ? 298u : 302u;
            if (rd8(a + flag) != 1) continue;
            wr8(a + act::FACING, facing);
            GCALL(c, st242::F_0609A582, 0x0609BE5Cu + 8u * facing);
            wr8(c->r[14] + flag, 0);
            return acted(c);
        }
    }
    if (rd8(a + act::ACTION) != 24 && rd8(a + 306) == 1) {
        GCALL(c, st242::F_0609A5B4, 0x0609BE80u);
        wr8(c->r[14] + 306, 0);
        return acted(c);
    }
    const uint32_t d = rd16(a + act::HELD) & 0x00F0u;
    const uint32_t p = rd16(a + act::PRESSED);
    uint32_t first = 0, second = 0;  // the starters of buttons 0x0001 and 0x0004
    if (d == 0x0080u || d == 0x0040u)
        first = game::F_0606AFA2, second = st242::F_0609A622;
    else if (d == 0x0020u)
        first = game::F_0606B058, second = game::F_0606AFD4;
    else if (d == 0)
        first = game::F_0606AF70, second = game::F_0606AF0C;
    if (first != 0 && (p & 0x0001u)) {
        GCALL(c, first, 0x0609BEB8u);
        return acted(c);
    }
    if (first != 0 && (p & 0x0004u)) {
        GCALL(c, second, 0x0609BEC8u);
        if (second != st242::F_0609A622) return acted(c);
        // Action 161's attack box.
        const uint32_t b = game::BOX_REQUEST;
        wr8(b + 4, 184);
        wr8(b + 5, 28);
        const uint16_t box[9] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
        for (int i = 0; i < 9; ++i) wr16(b + 6 + 2 * (uint32_t)i, box[i]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609BF10u, c->r[14], b);
        return acted(c);
    }
    if (rd16(a + act::HELD) & 0x0020u) {
        if (p & 0x0001u) {
            GCALL(c, game::F_0606B058, 0x0609BF5Au);
            return acted(c);
        }
        if (p & 0x0004u) {
            GCALL(c, game::F_0606AFD4, 0x0609BF6Au);
            return acted(c);
        }
    }
    none(c);
}

// 0609BFE2: the air attack check of actor R4 (frame: PR): button 0x0002 held gives action 60 through
// 0609BFF4, button 0x0001 action 178, button 0x0004 action 177 (down held) or 176; each ends through
// 0609C058 with R0 = 1.
SH2_ENTRY void st242_0609BFE2(sh2_ctx *c) {
    push(c, c->pr);
    const uint32_t held = rd16(c->r[4] + act::HELD), p = rd16(c->r[4] + act::PRESSED);
    if (held & 0x0002u) {
        c->r[2] = game::F_0606AED8;
    } else if (p & 0x0001u) {
        c->r[2] = game::F_0606B100;
    } else if (p & 0x0004u) {
        c->r[2] = (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    } else {
        c->r[0] = 0;
        c->pr = pop(c);
        RTS(c);
        return;
    }
    GCALL(c, c->r[2], 0x0609C000u);
    vs_0609A86A(c);
}
// 0609BFF4: the air check's setter call (R2 = the setter, R4 = the actor, PR pushed), then R0 = 1.
SH2_ENTRY void st242_0609BFF4(sh2_ctx *c) {
    GCALL(c, c->r[2], 0x0609BFF8u);
    vs_0609A86A(c);
}

// 0609C068: the special-move check of actor R4, its fifteen rows in order (C = the changed word +422).
SH2_ENTRY void st242_0609C068(sh2_ctx *c) {
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    st242::special_moves(c, SPECIALS, 15, 0x0609C080u);
}
// 0609C24C: the special-move check's blast row end (R14 = the actor, its frame pushed): the routine in R1
// called with R4 = the actor (the register the body holds there: no other path reaches the point), slot
// 9's flag cleared, R0 = 1 and the frame popped.
SH2_ENTRY void st242_0609C24C(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[1], 0x0609C252u);
    wr8(c->r[14] + 326, 0);
    st242::check_end(c, 1);
}
// 0609C27A: the reduced special-move check: the afterimage dash and the two steered dashes only.
SH2_ENTRY void st242_0609C27A(sh2_ctx *c) {
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    st242::special_moves(c, REDUCED, 6, 0x0609C290u);
}
