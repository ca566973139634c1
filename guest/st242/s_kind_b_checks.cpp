// Kind B's command recognisers (GAME.BIN's standard ones, then nine of the kind's own) and its input
// checks: the ground attack check (the dash commands, the buttons by the held direction, the recharge),
// the air attack check and the two special-move checks that turn a completed command into one of the
// kind's special actions. A check that starts an action answers R0 = 1, else 0; a check that acts on a
// command's done flag clears it after the setter returns, whether the setter acted or not. Frame of the
// checks: R14, then PR; R14 = the actor. The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/special_moves.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace {

using st242::special_move;
const sh2_saves &CHECK = st242::SAVES_0609BE3A;
void acted(sh2_ctx *c) {
    st242::check_end(c, 1);
}
void none(sh2_ctx *c) {
    st242::check_end(c, 0);
}
bool done(const sh2_ctx *c, uint32_t slot) {
    return rd8(c->r[14] + act::COMMANDS + 4 * slot + 2) == 1;
}
// The done flag of command slot s.
constexpr uint16_t flag(uint32_t s) {
    return (uint16_t)(act::COMMANDS + 4 * s + 2);
}

}  // namespace

// 0609FFA8: kind B's command recognisers, R4 = the actor (R13 = GAME.BIN's recogniser).
SH2_ENTRY void st242_0609FFA8(sh2_ctx *c) {
    static constexpr uint32_t TABLES[9][2] = {{0x06092C50u, 8},  {0x06092CFEu, 9},  {0x06092CBCu, 10},
                                              {0x06092CD4u, 11}, {0x06092E96u, 12}, {0x06092EAEu, 13},
                                              {0x06092FC2u, 14}, {0x06092FE0u, 15}, {0x06092C50u, 16}};
    push_saves(c, st242::SAVES_0609BC18);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609FFB4u);
    c->r[13] = game::F_0606925C;
    for (int k = 0; k < 9; ++k)
        GCALL_ARGS(c, c->r[13], 0x0609FFBEu + 8u * (uint32_t)k, c->r[14], TABLES[k][0], TABLES[k][1]);
    pop_saves(c, st242::SAVES_0609BC18);
    RTS(c);
}

// 060A01BC: the ground attack check of actor R4.
SH2_ENTRY void st242_060A01BC(sh2_ctx *c) {
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t dirs = rd16(a + act::HELD) & 0x00F0u;
    const uint32_t p = rd16(a + act::PRESSED);
    if (rd8(a + act::ACTION) != 23) {
        for (uint32_t facing = 0; facing < 2; ++facing) {
            if (!done(c, 2 + facing)) continue;
            wr8(a + act::FACING, facing);
            c->r[4] = a;
            GCALL(c, st242::F_0609CC1E, 0x060A01E4u + 12u * facing);
            wr8(c->r[14] + act::COMMANDS + 4 * (2 + facing) + 2, 0);
            return acted(c);
        }
        if (rd8(a + act::ACTION) == 24) goto buttons;
    }
    if (done(c, 4)) {
        c->r[4] = a;
        GCALL(c, st242::F_0609CC50, 0x060A020Cu);
        wr8(c->r[14] + act::COMMANDS + 4 * 4 + 2, 0);
        return acted(c);
    }
buttons : {
    uint32_t first = 0, second = 0;  // the setters of buttons 0x0001 and 0x0004
    if (dirs == 0)
        first = st242::F_0609CD94, second = st242::F_0609CCE2;
    else if (dirs == 0x0080u || dirs == 0x0040u)
        first = st242::F_0609CDCA, second = st242::F_0609CD50;
    else if (dirs == 0x0020u)
        first = st242::F_0609CD94, second = st242::F_0609CE38;
    if (first != 0 && (p & 0x0001u)) {
        c->r[4] = a;
        GCALL(c, first, 0x060A0240u);
        return acted(c);
    }
    if (first != 0 && (p & 0x0004u)) {
        c->r[4] = a;
        GCALL(c, second, 0x060A0250u);
        if (second != st242::F_0609CD50) return acted(c);
        // Action 161's hit box.
        const uint32_t b = game::BOX_REQUEST;
        wr8(b + 4, 184);
        wr8(b + 5, 26);
        const uint16_t box[9] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
        for (int i = 0; i < 9; ++i) wr16(b + 6 + 2 * (uint32_t)i, box[i]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x060A029Cu, c->r[14], b);
        return acted(c);
    }
}
    if (rd16(a + act::HELD) & 0x0020u) {
        if (p & 0x0001u) {
            c->r[4] = a;
            GCALL(c, st242::F_0609CDCA, 0x060A02D0u);
            return acted(c);
        }
        if (p & 0x0004u) {
            c->r[4] = a;
            GCALL(c, st242::F_0609CE38, 0x060A02E0u);
            return acted(c);
        }
    }
    if ((int32_t)rds16(a + act::GAUGE) < (int32_t)rds16(a + act::GAUGE_MAX) &&
        (rd16(a + act::HELD) & 0x0004u)) {
        c->r[4] = a;
        GCALL(c, st242::F_0609CCB6, 0x060A0310u);
        return acted(c);
    }
    none(c);
}

// 060A0358: the air attack check of actor R4: button 0x0002 held gives action 60; down held with 0x0001
// action 179, with 0x0004 action 177; else 0x0001 action 178, 0x0004 action 176.
SH2_ENTRY void st242_060A0358(sh2_ctx *c) {
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    const uint32_t held = rd16(c->r[14] + act::HELD), p = rd16(c->r[14] + act::PRESSED);
    uint32_t to = 0;
    if (held & 0x0002u)
        to = game::F_0606AED8;
    else if (held & 0x0020u)
        to = (p & 0x0001u) ? game::F_0606B122 : (p & 0x0004u) ? st242::F_0609CF12 : 0;
    else
        to = (p & 0x0001u) ? st242::F_0609CF42 : (p & 0x0004u) ? game::F_0606B0BC : 0;
    if (to == 0) return none(c);
    GCALL(c, to, 0x060A03A0u);
    acted(c);
}

// 060A0404: the special-move check of actor R4 (C = the changed word).
SH2_ENTRY void st242_060A0404(sh2_ctx *c) {
    static constexpr special_move ROWS[12] = {
        {0x0004, flag(8), -1, st242::F_0609CF9E}, {0, flag(9), -1, st242::F_0609D0DC},
        {0x0002, flag(10), 0, st242::F_0609CFE4}, {0x0002, flag(11), 1, st242::F_0609CFE4},
        {0x0001, flag(10), 0, st242::F_0609D014}, {0x0001, flag(11), 1, st242::F_0609D014},
        {0x0001, flag(12), 0, st242::F_0609D078}, {0x0001, flag(13), 1, st242::F_0609D078},
        {0x0004, flag(10), 0, st242::F_0609D046}, {0x0004, flag(11), 1, st242::F_0609D046},
        {0x0004, flag(12), 0, st242::F_0609D0AA}, {0x0004, flag(13), 1, st242::F_0609D0AA},
    };
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    st242::special_moves(c, ROWS, 12, 0x060A041Cu);
}

// 060A05E0: the second special-move check of actor R4.
SH2_ENTRY void st242_060A05E0(sh2_ctx *c) {
    static constexpr special_move ROWS[6] = {
        {0x0001, flag(12), 0, st242::F_0609D078},  {0x0001, flag(13), 1, st242::F_0609D078},
        {0x0001, flag(16), -1, st242::F_0609D134}, {0x0004, flag(12), 0, st242::F_0609D0AA},
        {0x0004, flag(13), 1, st242::F_0609D0AA},  {0x0004, flag(16), -1, st242::F_0609D16C},
    };
    push_saves(c, CHECK);
    c->r[14] = c->r[4];
    st242::special_moves(c, ROWS, 6, 0x060A05F8u);
}

// 060A0104: the movement check's rest from the low stance's second turn test (R4 = the actor, R5 = the
// held word, R6 = the facing, R7 = the held word's 0x0020, R14 = the action, the caller's R14 pushed): the
// turn to facing 0, the low stance and the rise, walking, standing; each starter by a jump with R14
// popped, else R0 = the action.
SH2_ENTRY void st242_060A0104(sh2_ctx *c) {
    uint32_t *r = c->r;
    uint32_t to = 0;
    const uint32_t stance = rd8(r[4] + act::CROUCH), dir = r[5] & 0x00F0u;
    if (r[6] == 1 && (r[5] & 0x0080u)) {
        wr8(r[4] + act::FACING, 0);
        to = game::F_0606AAF4;
    } else if (r[14] != 20 && stance == 0 && r[7] != 0) {
        to = game::F_0606AA5C;
    } else if (r[14] != 21 && stance == 1 && r[7] == 0) {
        to = game::F_0606AA84;
    } else if (r[14] != 21 && (r[14] == 16 || r[14] == 1) && stance == 0 &&
               ((r[6] == 1 && dir == 0x0040u) || (r[6] == 0 && dir == 0x0080u))) {
        to = game::F_0606AB1C;
    } else if (r[14] == 22 && dir == 0) {
        to = game::F_0606AA00;
    }
    r[0] = r[14];
    r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}
