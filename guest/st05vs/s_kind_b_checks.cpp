// Kind B's input checks: the ground-attack check (the run and back-dash commands, then the pressed
// buttons by the held directions), the command-move check and the slot-8 move check (the completed slots
// with their finishing bits), and the flag checks that run them with the move-input check and the air
// check (a held body, guest/common/stage_held_special_air.cpp). The checks return R0 = 1 when they started
// an action, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The attack box of the sideways attack 161: the reaction code, the byte 28, then nine words.
constexpr uint16_t BOX_161[9] = {8, 0xFFF0u, 0, 32, 16, 8, 0, 0xFFE0u, 0};

// The ground-attack check's exit: R0 = r0, the local word dropped, the frame popped, return.
void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st05vs::SAVES_0609F1D2);
    RTS(c);
}

// 0609F328's piece: action 168, then the exit with R0 = 1.
void ground_168(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AFD4, 0x0609F330u);
    ground_leave(c, 1);
}

}  // namespace

// 0609F1D2: the ground-attack check of fighter R4 (R13 = 0, R11 = 1; the held direction bits H in the
// local word). Outside action 23 a completed slot 2 or 3 starts the run facing 0 or 1, and outside
// action 24 a completed slot 4 the back dash; the slot's flag is consumed. Then a newly pressed 0x01
// (before 0x04) by H: none 162 or 160, one side the kind's sideways attacks 163 or 161 (161 with its
// attack box), down 170 or 168; any other H that holds down 170 or 168.
SH2_ENTRY void st05vs_0609F1D2(sh2_ctx *c) {
    push_saves(c, st05vs::SAVES_0609F1D2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st05vs::F_0609E7F2, 0x0609F1FAu);
            wr8(c->r[14] + done_of(2), c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st05vs::F_0609E7F2, 0x0609F216u);
            wr8(c->r[14] + done_of(3), c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609E824, 0x0609F234u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        return ground_leave(c, c->r[11]);
    }
buttons : {
    const uint32_t h = rd16(c->r[15]);
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    const uint32_t held = rd16(c->r[14] + act::HELD);
    if (h == 0) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, st05vs::F_0609F282);  // returns into the exit with R0 = 1
            return ground_leave(c, 1);
        }
        if (n & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, 0x0609F29Au);
            return ground_leave(c, 1);
        }
        return ground_leave(c, 0);
    }
    if (h == 0x80u || h == 0x40u) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st05vs::F_0609E8C4, 0x0609F2BAu);
            return ground_leave(c, 1);
        }
        if (n & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, st05vs::F_0609E892, 0x0609F2CAu);
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 28);
            for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_161[i]);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x0609F30Au);
            return ground_leave(c, 1);
        }
        return ground_leave(c, 0);
    }
    if (h == 0x20u) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x0609F31Eu);
            return ground_leave(c, 1);
        }
        if (n & 0x04u) return ground_168(c);
        return ground_leave(c, 0);
    }
    // Any other group of directions that holds down.
    if ((held & 0x20u) != 0) {
        if (n & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x0609F34Cu);
            return ground_leave(c, 1);
        }
        if (n & 0x04u) return ground_168(c);
    }
}
    ground_leave(c, 0);
}

// 0609F328: action 168 for fighter R14 (the check's frame and local in place), then R0 = 1 and the exit.
SH2_ENTRY void st05vs_0609F328(sh2_ctx *c) {
    ground_168(c);
}

namespace {

// One test of the command-move check: the finishing bit, the slot (its record's address in local
// longword `local`), the facing written (-1: kept), the move routine.
struct command_row {
    uint16_t bit;
    uint8_t local;
    int8_t facing;
    uint32_t move;
};
// The locals: slot 14, slot 15, slot 8.
constexpr command_row COMMANDS[] = {
    {0x0001, 0, 0, st05vs::F_0609E992},  {0x0001, 1, 1, st05vs::F_0609E992},
    {0x0001, 2, -1, st05vs::F_0609E8FC}, {0x0004, 0, 0, st05vs::F_0609E9BE},
    {0x0004, 1, 1, st05vs::F_0609E9BE},  {0x0004, 2, -1, st05vs::F_0609E964},
    {0x1000, 0, 0, st05vs::F_0609EA6A},  {0x1000, 1, 1, st05vs::F_0609EA6A},
};

void command_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 12;
    pop_saves(c, st05vs::SAVES_0609F3EA);
    RTS(c);
}

}  // namespace

// 0609F3EA: the command-move check of fighter R4. A completed slot 1 starts action 46 whatever the
// buttons; else the first completed slot whose finishing bit shows in the changed word (the table
// above) turns the fighter to the slot's side and starts its move. The slot's flag is consumed after
// the move routine. The addresses of slots 14, 15 and 8 are kept in the three local longwords and their
// flags read once into R8 to R10; R12 the changed word, R13 = 0, R14 the fighter.
SH2_ENTRY void st05vs_0609F3EA(sh2_ctx *c) {
    push_saves(c, st05vs::SAVES_0609F3EA);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    wr32(c->r[15] + 0, c->r[14] + act::COMMANDS + 4 * 14);
    wr32(c->r[15] + 4, c->r[14] + act::COMMANDS + 4 * 15);
    wr32(c->r[15] + 8, c->r[14] + act::COMMANDS + 4 * 8);
    c->r[8] = (uint32_t)rds8(rd32(c->r[15] + 0) + 2);
    c->r[9] = (uint32_t)rds8(rd32(c->r[15] + 4) + 2);
    c->r[10] = (uint32_t)rds8(rd32(c->r[15] + 8) + 2);
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609F424u);
        wr8(c->r[14] + done_of(1), c->r[13]);
        return command_leave(c, 1);
    }
    for (uint32_t i = 0; i < sizeof COMMANDS / sizeof COMMANDS[0]; ++i) {
        const command_row &w = COMMANDS[i];
        if ((c->r[12] & w.bit) == 0) continue;
        if (c->r[8 + w.local] != 1) continue;
        if (w.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)w.facing);
        c->r[4] = c->r[14];
        GCALL(c, w.move, 0x0609F440u + 10 * i);  // each test its own call and return point
        wr8(rd32(c->r[15] + 4 * w.local) + 2, c->r[13]);
        return command_leave(c, 1);
    }
    command_leave(c, 0);
}

// 0609F536: the slot-8 move check of fighter R4: with slot 8 completed, a finishing 0x01 starts action
// 220 at the first speeds and 0x04 at the second (the facing kept); the flag is consumed. R0 = 1 when a
// move was started, else 0.
SH2_ENTRY void st05vs_0609F536(sh2_ctx *c) {
    const sh2_saves &S = st05vs::SAVES_0609F536;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    const bool done = rds8(c->r[14] + done_of(8)) == 1;
    if (done && (changed & 0x01u)) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609E9FC, 0x0609F558u);
    } else if (done && (changed & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609EA32, 0x0609F574u);
    } else {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    wr8(c->r[14] + done_of(8), c->r[13]);
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
}
