// ST05VS.BIN's kind B's command-move and slot-8 move checks, written once against ST05VS.BIN's addresses
// for the stages that hold them (ST05VS.BIN in place, ST092.BIN's fighter D 0x1E10 higher). Each returns
// R0 = 1 when it started a move (the completed flag consumed), else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_F3EA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then three longwords
constexpr sh2_saves SAVES_F536{14, 13, SH2_PR};

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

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
    pop_saves(c, SAVES_F3EA);
    RTS(c);
}

// 0609F3EA: the command-move check of fighter R4. A completed slot 1 starts action 46 whatever the
// buttons; else the first completed slot whose finishing bit shows in the changed word (the table
// above) turns the fighter to the slot's side and starts its move. The slot's flag is consumed after
// the move routine. The addresses of slots 14, 15 and 8 are kept in the three local longwords and their
// flags read once into R8 to R10; R12 the changed word, R13 = 0, R14 the fighter.
void commands(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SAVES_F3EA);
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
        GCALL(c, game::F_0606C55E, img(m, 0x0609F424u));
        wr8(c->r[14] + done_of(1), c->r[13]);
        return command_leave(c, 1);
    }
    for (uint32_t i = 0; i < sizeof COMMANDS / sizeof COMMANDS[0]; ++i) {
        const command_row &w = COMMANDS[i];
        if ((c->r[12] & w.bit) == 0) continue;
        if (c->r[8 + w.local] != 1) continue;
        if (w.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)w.facing);
        c->r[4] = c->r[14];
        GCALL(c, img(m, w.move), img(m, 0x0609F440u) + 10 * i);  // each test its own call and return point
        wr8(rd32(c->r[15] + 4 * w.local) + 2, c->r[13]);
        return command_leave(c, 1);
    }
    command_leave(c, 0);
}

// 0609F536: the slot-8 move check of fighter R4: with slot 8 completed, a finishing 0x01 starts action
// 220 at the first speeds and 0x04 at the second (the facing kept); the flag is consumed. R0 = 1 when a
// move was started, else 0.
void slot8(sh2_ctx *c, const sh2_reloc *m) {
    const sh2_saves &S = SAVES_F536;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    const bool done = rds8(c->r[14] + done_of(8)) == 1;
    if (done && (changed & 0x01u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st05vs::F_0609E9FC), img(m, 0x0609F558u));
    } else if (done && (changed & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st05vs::F_0609EA32), img(m, 0x0609F574u));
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

}  // namespace

// 0609F3EA (canonical): the command-move check, R4 = the fighter; 0609F536: the slot-8 move check.
SH2_BODY(stg_0609F3EA, st05vs::F_0609F3EA, st05vs::F_0609F536)
void stg_0609F3EA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st05vs::F_0609F536) return slot8(c, m);
    commands(c, m);
}
