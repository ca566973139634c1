// The summoner's special-move commands: its command-recogniser step (the standard slots, then its own
// seven) and its special-move reaction, which turns a completed command and the button of the changed
// pad word into one of its special moves (the facing written first where the command gives it), uses
// the command up and returns R0 = 1.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

// The summoner's own command slots and their tables (GAME.BIN's data), in the order the step runs them.
struct command {
    uint32_t table, slot;
};
constexpr command COMMANDS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10}, {0x06092E96u, 12},
                                {0x06092EAEu, 13}, {0x06092D3Au, 14}, {0x06092D2Eu, 15}};

// A special move: the slot whose command it takes, the facing it sets (-1: kept) and its starter.
struct special {
    uint32_t slot;
    int facing;
    uint32_t starter;
};
constexpr special BUTTON_1[] = {{8, 0, st281::F_0609BC02},
                                {9, 1, st281::F_0609BC02},
                                {12, 0, st281::F_0609BCCC},
                                {13, 1, st281::F_0609BCCC}};
constexpr special BUTTON_4[] = {{14, 0, st281::F_0609BD30}, {15, 1, st281::F_0609BD30},
                                {8, 0, st281::F_0609BC48},  {9, 1, st281::F_0609BC48},
                                {12, 0, st281::F_0609BCFE}, {13, 1, st281::F_0609BCFE}};

uint32_t done_byte(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

}  // namespace

// 0609C35C: R4 = the summoner; the standard recognisers, then GAME.BIN's recogniser on each own slot.
SH2_ENTRY void st281_0609C35C(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609C35C);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x0609C366u);
    for (uint32_t i = 0; i < 7; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = COMMANDS[i].table;
        c->r[6] = COMMANDS[i].slot;
        GCALL(c, c->r[13], 0x0609C36Eu + 8 * i);
    }
    pop_saves(c, st281::SAVES_0609C35C);
    RTS(c);
}

// 0609C788: R4 = the summoner; R0 = 1 when a command was taken (R14 the actor, R13 = 0, R12 = 1).
SH2_ENTRY void st281_0609C788(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609C788);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    uint32_t slot = 0;
    if (rd8(c->r[14] + done_byte(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609C7A0u);
        slot = 1;
    } else {
        const uint32_t pad = rd16(c->r[14] + act::CHANGED);
        const special *hit = nullptr;
        uint32_t ret = 0;
        if (pad & 0x0001u) {
            for (uint32_t i = 0; i < 4 && !hit; ++i)
                if (rd8(c->r[14] + done_byte(BUTTON_1[i].slot)) == 1)
                    hit = &BUTTON_1[i], ret = 0x0609C7C0u + 8 * i;
        }
        if (!hit && (pad & 0x0004u)) {
            for (uint32_t i = 0; i < 6 && !hit; ++i)
                if (rd8(c->r[14] + done_byte(BUTTON_4[i].slot)) == 1)
                    hit = &BUTTON_4[i], ret = 0x0609C800u + 8 * i;
        }
        if (hit) {
            wr8(c->r[14] + act::FACING, hit->facing ? c->r[12] : c->r[13]);
            c->r[4] = c->r[14];
            slot = hit->slot;
            GCALL(c, hit->starter, ret);
        } else if ((pad & 0x1000u) && rd8(c->r[14] + done_byte(10)) == 1) {
            // The paid move: the command is used up whether or not the points sufficed.
            c->r[4] = c->r[14];
            slot = 10;
            GCALL(c, st281::F_0609BD5C, 0x0609C8A0u);
        }
    }
    if (slot) {
        wr8(c->r[14] + done_byte(slot), c->r[13]);
        c->r[0] = c->r[12];
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st281::SAVES_0609C788);
    RTS(c);
}
