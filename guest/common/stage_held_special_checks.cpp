// The ground-attack check and the command-move check of ST051.BIN's special fighter, written once against
// ST051.BIN's addresses for the stages that hold the fighter at a shift (ST152.BIN's character D, 0x19F0
// higher): the run and back-dash commands, then the pressed buttons by the held directions; the completed
// slots with their finishing bits. Both return R0 = 1 when they started an action, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The attack box of the sideways attack 161.
constexpr uint16_t BOX_161[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};

// The ground-attack check's exit: R0 = r0, the local word dropped, the frame popped, return.
void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st051::SAVES_0609C8D2);
    RTS(c);
}

// From the down buttons on (R14 the fighter, R4 = pressed & 0x04, R5 = pressed & 0x01, R6 the held
// word): 0x04 of the down class, then whatever holds down: 0x01 is action 170, 0x04 action 168.
void ground_down(sh2_ctx *c, const sh2_reloc *m, bool down_class) {
    c->r[0] = 1;
    if (down_class && c->r[4] != 0) goto a168;
    if ((c->r[6] & 0x20u) == 0) return ground_leave(c, 0);
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, img(m, 0x0609CA36u));
        return ground_leave(c, 1);
    }
    if (c->r[4] == 0) return ground_leave(c, 0);
a168:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AFD4, img(m, 0x0609CA4Eu));
    ground_leave(c, 1);
}

// Action 161's attack box past its reaction code (R14 the fighter, the frame and local in place): the box
// written, GAME.BIN's box service, R0 = 1.
void box_161(sh2_ctx *c, const sh2_reloc *m) {
    wr8(game::BOX_REQUEST + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_161[i]);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609C9E6u));
    ground_leave(c, 1);
}

// The ground-attack check of fighter R4 (R13 = 0, R11 = 1; the held direction bits H in the
// local word). Outside action 23 a completed slot 2 or 3 starts the run facing 0 or 1, and outside
// action 24 a completed slot 4 the back dash; the slot's flag is consumed. Then a newly pressed 0x01
// (before 0x04) by H: none 162 or 160, one side 163 or 161 (with its attack box), down 170 or 168; any
// other H that holds down 170 or 168.
void ground_check(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st051::SAVES_0609C8D2);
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
            GCALL(c, img(m, st051::F_0609BED2), img(m, 0x0609C8FAu));
            wr8(c->r[14] + done_of(2), c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st051::F_0609BED2), img(m, 0x0609C916u));
            wr8(c->r[14] + done_of(3), c->r[13]);
            return ground_leave(c, c->r[11]);
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609BF04), img(m, 0x0609C934u));
        wr8(c->r[14] + done_of(4), c->r[13]);
        return ground_leave(c, c->r[11]);
    }
buttons : {
    const uint32_t h = rd16(c->r[15]);
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    c->r[4] = n & 0x04u;
    c->r[5] = n & 0x01u;
    c->r[6] = rd16(c->r[14] + act::HELD);
    if (h == 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, img(m, 0x0609C966u));
            return ground_leave(c, 1);
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, img(m, 0x0609C976u));
            return ground_leave(c, 1);
        }
    } else if (h == 0x80u || h == 0x40u) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFA2, img(m, 0x0609C99Au));
            return ground_leave(c, 1);
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, img(m, 0x0609C9AAu));
            wr8(game::BOX_REQUEST + 4, 0xB8);
            return box_161(c, m);
        }
    } else if (h == 0x20u) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, img(m, 0x0609C9F8u));
            return ground_leave(c, 1);
        }
        return ground_down(c, m, true);
    }
}
    ground_down(c, m, false);
}

}  // namespace

// 0609C8D2 (canonical): the ground check above. 0609C9BE: action 161's attack box past its reaction code
// (R3 = the box service, R4 = the box request, R5 = 8, R13 = 0, R14 the fighter). 0609C9FE: from its down
// buttons on (the frame and local in place, R14 the fighter, R4 = pressed & 0x04, R5 = pressed & 0x01, R6 the
// held word): 0x04 starts action 168, else with down held 0x01 action 170 and 0x04 action 168.
SH2_BODY(stg_0609C8D2, st051::F_0609C8D2, st051::F_0609C9BE, st051::F_0609C9FE)
void stg_0609C8D2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609C9BE) return box_161(c, m);
    if (entry == st051::F_0609C9FE) return ground_down(c, m, true);
    ground_check(c, m);
}

namespace {

// One test of the command-move check: the finishing bit, the slot, the facing written (-1: kept), the
// move routine.
struct command_row {
    uint16_t bit;
    uint8_t slot;
    int8_t facing;
    uint32_t move;
};
constexpr command_row COMMANDS[] = {
    {0x0001, 8, 0, st051::F_0609BF6A},   {0x0001, 9, 1, st051::F_0609BF6A},
    {0x0001, 12, 0, st051::F_0609C034},  {0x0001, 13, 1, st051::F_0609C034},
    {0x0004, 14, 0, st051::F_0609C098},  {0x0004, 15, 1, st051::F_0609C098},
    {0x0004, 8, 0, st051::F_0609BFB0},   {0x0004, 9, 1, st051::F_0609BFB0},
    {0x0004, 12, 0, st051::F_0609C066},  {0x0004, 13, 1, st051::F_0609C066},
    {0x1000, 10, -1, st051::F_0609C0C4},
};

void command_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, st051::SAVES_0609CAF0);
    RTS(c);
}

}  // namespace

// 0609CAF0 (canonical): the command-move check of fighter R4. A completed slot 1 starts action 46 whatever
// the buttons; else the first completed slot whose finishing bit shows in the changed word (the table above)
// turns the fighter to the slot's side and starts its move. The slot's flag is consumed after the move
// routine. The addresses of slots 8, 9, 12 and 13 are kept in the four local longwords and their flags read
// once into R8 to R11; R12 the changed word, R13 = 0, R14 the fighter.
SH2_BODY(stg_0609CAF0, st051::F_0609CAF0)
void stg_0609CAF0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st051::SAVES_0609CAF0);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    wr32(c->r[15] + 0, c->r[14] + act::COMMANDS + 4 * 8);
    wr32(c->r[15] + 4, c->r[14] + act::COMMANDS + 4 * 9);
    wr32(c->r[15] + 8, c->r[14] + act::COMMANDS + 4 * 12);
    wr32(c->r[15] + 12, c->r[14] + act::COMMANDS + 4 * 13);
    c->r[8] = (uint32_t)rds8(rd32(c->r[15] + 0) + 2);
    c->r[9] = (uint32_t)rds8(rd32(c->r[15] + 4) + 2);
    c->r[10] = (uint32_t)rds8(rd32(c->r[15] + 8) + 2);
    c->r[11] = (uint32_t)rds8(rd32(c->r[15] + 12) + 2);
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, img(m, 0x0609CB2Cu));
        wr8(c->r[14] + done_of(1), c->r[13]);
        return command_leave(c, 1);
    }
    for (uint32_t i = 0; i < sizeof COMMANDS / sizeof COMMANDS[0]; ++i) {
        const command_row &w = COMMANDS[i];
        if ((c->r[12] & w.bit) == 0) continue;
        uint32_t flag;
        switch (w.slot) {
        case 8: flag = c->r[8]; break;
        case 9: flag = c->r[9]; break;
        case 12: flag = c->r[10]; break;
        case 13: flag = c->r[11]; break;
        default: flag = (uint32_t)rds8(c->r[14] + done_of(w.slot)); break;
        }
        if (flag != 1) continue;
        if (w.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)w.facing);
        c->r[4] = c->r[14];
        GCALL(c, img(m, w.move), img(m, 0x0609CB40u) + 8 * i);  // each test its own call and return point
        switch (w.slot) {
        case 8: wr8(rd32(c->r[15] + 0) + 2, c->r[13]); break;
        case 9: wr8(rd32(c->r[15] + 4) + 2, c->r[13]); break;
        case 12: wr8(rd32(c->r[15] + 8) + 2, c->r[13]); break;
        case 13: wr8(rd32(c->r[15] + 12) + 2, c->r[13]); break;
        default: wr8(c->r[14] + done_of(w.slot), c->r[13]); break;
        }
        return command_leave(c, 1);
    }
    command_leave(c, 0);
}
