// The fighter kind of case 626: its command recognisers (GAME.BIN's standard slots, then the kind's
// slots 8 to 14), its completed-command handler, its button moves (the commands of slots 2 to 4, the
// two buttons by the direction held, the points move) and its button handler. Each answers R0 = 1 when
// it called an action starter (also one that declined for lack of points), else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// A routine of its own after the completed-command handler: R0 = 0 and return.
SH2_SAME(0x060A291E, m_0krnl_06016810)
// The button moves' last restore (R14 popped, return) and the completed-command handler's exit with a
// move started (R0 = 1, PR, R12, R13 and R14 popped, return).
SH2_SAME(0x060A2798, vs_06092A9C)
SH2_SAME(0x060A28DE, vs_060A0A28)

namespace {

constexpr uint32_t BUTTON_1 = 0x0001u, BUTTON_4 = 0x0004u, BUTTON_X = 0x1000u;
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DOWN = 0x0020u, DIRS = 0x00F0u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// ---- The command recognisers.

// The kind's own slots and their tables (GAME.BIN data), in update order, with each call's return.
struct recogniser {
    uint32_t table, slot, ret;
};
constexpr recogniser RECOGNISERS[7] = {
    {0x06092C50u, 8, 0x060A23E8u},  {0x06092CFEu, 9, 0x060A23F0u},  {0x06092CBCu, 10, 0x060A23F8u},
    {0x06092CD4u, 11, 0x060A2400u}, {0x06092FC2u, 12, 0x060A2408u}, {0x06092FE0u, 13, 0x060A2410u},
    {0x06092CECu, 14, 0x060A2418u},
};

// ---- The completed-command handler. Frame R14, R13, R12, PR; R14 = the actor, R13 = 0, R12 = the
// offset of the flag being consumed.

// A completed command: the facing (when it sets one), the starter, the flag cleared; then the exit
// that answers 1.
struct command {
    uint32_t slot;
    int facing;  // -1: left as it is
    uint32_t starter, ret;
};
constexpr command FIRST[3] = {
    {1, -1, game::F_0606C55E, 0x060A2826u},
    {8, -1, st082::F_0609F004, 0x060A2844u},  // only with the changed button 0x0004
    {9, -1, st082::F_0609F02C, 0x060A285Au},
};
// Those that need the changed button 0x1000.
constexpr command WITH_X[5] = {
    {12, 0, st082::F_0609F0D8, 0x060A2880u},  {13, 1, st082::F_0609F0D8, 0x060A2892u},
    {10, 0, st082::F_0609F0A2, 0x060A28A6u},  {11, 1, st082::F_0609F0A2, 0x060A28B8u},
    {14, -1, st082::F_0609F06C, 0x060A28CAu},
};

// ---- The button moves. Frame R14..R10, PR and one local word (the held direction bits); R14 = the
// actor, R13 = 0, R10 = 1.

const sh2_saves &S_MOVES = st082::SAVES_060A25CE;

// The box the sideways move of button 0x0004 registers: its offsets and its two size triples.
constexpr uint16_t BOX_161[9] = {8, 0xFFC4u, 0, 32, 4, 8, 32, 0, 8};

void moves_exit(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S_MOVES);
    RTS(c);
}

// From 060A265E on: the starter in R2 called, slot 4's flag cleared, the answer 1.
void slot_4(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060A2662u);
    wr8(c->r[14] + done_of(4), c->r[13]);
    c->r[0] = c->r[10];
    moves_exit(c);
}

// A starter of the buttons, then the answer 1.
void button(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    c->r[0] = c->r[10];
    moves_exit(c);
}

// ---- The button handler. Frame PR and one local word (the held word).

// From 060A27B0 on: R5 = the newly pressed word, R6 = 4, R7 = 1.
void handler(sh2_ctx *c) {
    if ((c->r[5] & c->r[7]) != 0) {
        GCALL(c, st082::F_0609EF94, 0x060A27BCu);
        c->r[0] = 1;
    } else if ((c->r[5] & c->r[6]) != 0) {
        GCALL(c, st082::F_0609EF50, 0x060A27CCu);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, st082::SAVES_060A279C);
    RTS(c);
}

}  // namespace

// 060A23D2: the command recognisers of actor R4: GAME.BIN's standard slots, then the kind's slots 8 to
// 14 (the recogniser's address kept in R13).
SH2_ENTRY void st082_060A23D2(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_060A23D2;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A23DEu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], RECOGNISERS[0].ret, c->r[14], RECOGNISERS[0].table, RECOGNISERS[0].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[1].ret, c->r[14], RECOGNISERS[1].table, RECOGNISERS[1].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[2].ret, c->r[14], RECOGNISERS[2].table, RECOGNISERS[2].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[3].ret, c->r[14], RECOGNISERS[3].table, RECOGNISERS[3].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[4].ret, c->r[14], RECOGNISERS[4].table, RECOGNISERS[4].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[5].ret, c->r[14], RECOGNISERS[5].table, RECOGNISERS[5].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[6].ret, c->r[14], RECOGNISERS[6].table, RECOGNISERS[6].slot);
    pop_saves(c, S);
    RTS(c);
}

// 060A25CE: the button moves of actor R4: the dash of slot 2 (facing 0) or 3 (facing 1) unless in
// action 23, the back step of slot 4 unless in action 24, the buttons 0x0001 and 0x0004 by the held
// direction (the sideways 0x0004 move registers its box), the points move on the held 0x0004 while the
// gauge is below its limit.
SH2_ENTRY void st082_060A25CE(sh2_ctx *c) {
    push_saves(c, S_MOVES);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[10] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & DIRS);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st082::F_0609EB96, 0x060A2600u);
            wr8(c->r[14] + done_of(2), c->r[13]);
            c->r[0] = c->r[10];
            moves_exit(c);
            return;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[10]);
            c->r[4] = c->r[14];
            GCALL(c, st082::F_0609EB96, 0x060A2618u);
            wr8(c->r[14] + done_of(3), c->r[13]);
            c->r[0] = c->r[10];
            moves_exit(c);
            return;
        }
    }
    if (action != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        c->r[2] = st082::F_0609EBC8;
        slot_4(c);
        return;
    }
    {
        const uint32_t dir = rd32(c->r[15]);
        const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
        if (dir == 0) {
            if ((pressed & BUTTON_1) != 0) return button(c, st082::F_0609EE00, 0x060A2690u);
            if ((pressed & BUTTON_4) != 0) return button(c, st082::F_0609ED7A, 0x060A26A0u);
        } else if (dir == DIR_0 || dir == DIR_1) {
            if ((pressed & BUTTON_1) != 0) return button(c, st082::F_0609EE30, 0x060A26C4u);
            if ((pressed & BUTTON_4) != 0) goto sideways;
        } else if (dir == DOWN) {
            if ((pressed & BUTTON_1) != 0) return button(c, st082::F_0609EE00, 0x060A273Au);
            if ((pressed & BUTTON_4) != 0) return button(c, st082::F_0609EE60, 0x060A2746u);
        } else if ((rd16(c->r[14] + act::HELD) & DOWN) != 0) {
            if ((pressed & BUTTON_1) != 0) return button(c, st082::F_0609EE30, 0x060A2762u);
            if ((pressed & BUTTON_4) != 0) return button(c, st082::F_0609EE90, 0x060A276Eu);
        }
    }
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) &&
        (rd16(c->r[14] + act::HELD) & BUTTON_4) != 0)
        return button(c, st082::F_0609EC5A, 0x060A278Au);
    c->r[0] = c->r[13];
    moves_exit(c);
    return;
sideways:
    // The box is registered whether or not the starter was paid.
    c->r[4] = c->r[14];
    GCALL(c, st082::F_0609EDAA, 0x060A26D0u);
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x060A271Cu);
    c->r[0] = c->r[10];
    moves_exit(c);
}
// 060A265E: the move of slot 4 with its starter in R2 (R14 the actor, R13 = 0, R10 = 1, the frame).
SH2_ENTRY void st082_060A265E(sh2_ctx *c) {
    slot_4(c);
}

// 060A279C: the button handler of actor R4: the starter of button 0x0001, else that of button 0x0004,
// by the newly pressed word (the held word kept in the local word).
SH2_ENTRY void st082_060A279C(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A279C);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = 1;
    handler(c);
}
// 060A27B0: the button handler after the pad words (R5 the newly pressed word, R6 = 4, R7 = 1).
SH2_ENTRY void st082_060A27B0(sh2_ctx *c) {
    handler(c);
}

// 060A280E: the completed commands of actor R4, the first that applies: slot 1 (action 46), slot 8 with
// the changed button 0x0004, slot 9; then only with the changed button 0x1000: slots 12 and 13 (facing
// 0 and 1), 10 and 11 (facing 0 and 1), 14. The flag of the command started is cleared.
SH2_ENTRY void st082_060A280E(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_060A280E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const command *k = nullptr;
    for (const command &f : FIRST) {
        if (rds8(c->r[14] + done_of(f.slot)) != 1) continue;
        if (f.slot == 8 && (rd16(c->r[14] + act::CHANGED) & BUTTON_4) == 0) continue;
        k = &f;
        break;
    }
    if (k == nullptr && (rd16(c->r[14] + act::CHANGED) & BUTTON_X) != 0) {
        for (const command &f : WITH_X)
            if (rds8(c->r[14] + done_of(f.slot)) == 1) {
                k = &f;
                break;
            }
    }
    if (k == nullptr) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (k->facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)k->facing);
    c->r[12] = done_of(k->slot);
    c->r[4] = c->r[14];
    GCALL(c, k->starter, k->ret);
    wr8(c->r[14] + c->r[12], c->r[13]);
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
}
