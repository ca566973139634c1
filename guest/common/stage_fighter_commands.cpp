// The command-sequence checks of ST183.BIN's fighter kind A (its addresses), which other stages hold at
// a shift (ST171.BIN's kind B, 0x335C higher): the full check of flag bit 2 with its entries inside,
// the reduced check of bit 4, their lists.
#include "guest/common/stage_fighter_commands.h"

#include "guest/game/game.h"
#include "guest/st183/st183.h"

const stage_command_row STAGE_COMMANDS_183A[15] = {
    {0, 1, STAGE_KEEP_FACING, game::F_0606C55E, 0x0609DBF0u},
    {0, 10, 0, st183::F_0609C370, 0x0609DC0Au},
    {0, 11, 1, st183::F_0609C370, 0x0609DC50u},
    {0x0001, 14, 0, st183::F_0609C2A4, 0x0609DC9Cu},
    {0x0001, 15, 1, st183::F_0609C2A4, 0x0609DCB4u},
    {0x0001, 8, STAGE_KEEP_FACING, st183::F_0609C210, 0x0609DCC8u},
    {0x0004, 20, 0, st183::F_0609C3A6, 0x0609DCE8u},
    {0x0004, 21, 1, st183::F_0609C3A6, 0x0609DD02u},
    {0x0004, 14, 0, st183::F_0609C2DC, 0x0609DD1Au},
    {0x0004, 15, 1, st183::F_0609C2DC, 0x0609DD58u},
    {0x0004, 12, 0, st183::F_0609C314, 0x0609DD72u},
    {0x0004, 13, 1, st183::F_0609C314, 0x0609DD8Cu},
    {0x0004, 8, STAGE_KEEP_FACING, st183::F_0609C25A, 0x0609DDA0u},
    {0x1000, 9, STAGE_KEEP_FACING, st183::F_0609C3E8, 0x0609DDBCu},
    {0x1000, 8, STAGE_KEEP_FACING, st183::F_0609C422, 0x0609DDD0u},
};
const stage_command_row STAGE_COMMANDS_183A_REDUCED[6] = {
    {0, 10, 0, st183::F_0609C370, 0x0609DE06u},      {0, 11, 1, st183::F_0609C370, 0x0609DE22u},
    {0x0001, 14, 0, st183::F_0609C2A4, 0x0609DE86u}, {0x0001, 15, 1, st183::F_0609C2A4, 0x0609DE9Eu},
    {0x0004, 14, 0, st183::F_0609C2DC, 0x0609DEBCu}, {0x0004, 15, 1, st183::F_0609C2DC, 0x0609DED4u},
};

namespace {

const sh2_saves &S = st183::SAVES_0609DBD4;

void fire(sh2_ctx *c, const stage_command_row &w, uint32_t shift, uint32_t locals) {
    stage_command_fire(c, S, locals, w, shift);
}

}  // namespace

void stage_commands_183a(sh2_ctx *c, uint32_t shift, int row) {
    const stage_command_row *rows = STAGE_COMMANDS_183A;
    if (row == 12) {
        // The slot-8 test of the 0x0004 group by the kept byte R4, then the 0x1000 group by R5.
        if (c->r[4] == 1) return fire(c, rows[12], shift, 3);
        if (c->r[5] & 0x1000u) {
            if (rd8(stage_command_done(c->r[14], rows[13].slot)) == 1) return fire(c, rows[13], shift, 3);
            if (c->r[4] == 1) return fire(c, rows[14], shift, 3);
        }
        c->r[0] = 0;
        c->r[15] += 12;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (row >= 0) return fire(c, rows[row], shift, 3);
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15] + 0, c->r[14] + act::COMMANDS + 4 * 15);
    wr32(c->r[15] + 4, c->r[14] + act::COMMANDS + 4 * 8);
    wr32(c->r[15] + 8, c->r[14] + act::COMMANDS + 4 * 14);
    stage_commands_serve(c, S, 3, STAGE_COMMANDS_183A, shift);
}

void stage_commands_183a_reduced(sh2_ctx *c, uint32_t shift) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15], c->r[14] + act::COMMANDS + 4 * 15);
    stage_commands_serve(c, S, 1, STAGE_COMMANDS_183A_REDUCED, shift);
}
