// The command-sequence checks of the stage fighters (check flag bits 2 and 4): the first pending
// recogniser slot of the check's list whose changed-pad condition holds starts its action (the facing
// written first where the row says), its slot cleared; R0 = 1, or 0 when none was served. The rules
// once; each kind's list, with its return points, as a table (ST183.BIN's fighter kind A's, which
// ST171.BIN's kind B holds 0x335C higher, in guest/common/stage_fighter_commands.cpp).
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/common/stage_fighter_attacks.h"
#include "runtime/sh2_unit.h"

constexpr uint8_t STAGE_KEEP_FACING = 0xFF;  // no facing written

struct stage_command_row {
    uint16_t changed;  // the changed-pad bit the row needs, 0 for none
    uint8_t slot, facing;
    uint32_t fn, ret;
};

inline uint32_t stage_command_done(uint32_t a, uint32_t n) {
    return a + act::COMMANDS + 4 * n + 2;
}

// Row `w` served (R14 = the actor, R13 = 0, R0 = 187): the facing when the row writes one, the row's
// setter (its own addresses moved by `shift`), its slot cleared, R0 = 1 and the frame `S` with `locals`
// longwords popped. Only as the last statement of an entry.
inline void stage_command_fire(sh2_ctx *c, const sh2_saves &S, uint32_t locals, const stage_command_row &w,
                               uint32_t shift) {
    if (w.facing != STAGE_KEEP_FACING) wr8(c->r[14] + c->r[0], w.facing);
    GCALL_ARGS(c, stage_shifted(w.fn, shift), stage_shifted(w.ret, shift), c->r[14]);
    wr8(stage_command_done(c->r[14], w.slot), c->r[13]);
    c->r[0] = 1;
    c->r[15] += 4 * locals;
    pop_saves(c, S);
    RTS(c);
}

// The rows in order (R14 = the actor, R13 = 0); the frame `S` with `locals` longwords; the own
// addresses of the rows moved by `shift`. Only as the last statement of an entry.
template <size_t N>
void stage_commands_serve(sh2_ctx *c, const sh2_saves &S, uint32_t locals, const stage_command_row (&rows)[N],
                          uint32_t shift = 0) {
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    for (const stage_command_row &w : rows) {
        if (w.changed && !(changed & w.changed)) continue;
        if (rd8(stage_command_done(c->r[14], w.slot)) != 1) continue;
        c->r[0] = act::FACING;
        return stage_command_fire(c, S, locals, w, shift);
    }
    c->r[0] = 0;
    c->r[15] += 4 * locals;
    pop_saves(c, S);
    RTS(c);
}

extern const stage_command_row STAGE_COMMANDS_183A[15];         // check flag bit 2
extern const stage_command_row STAGE_COMMANDS_183A_REDUCED[6];  // bit 4

// Kind A's full check (`row` -1: from its start, R4 = the actor), or entered inside it: at a
// row's facing store (R0 = 187; `row` its index), or (`row` 12, the slot-8 test of the 0x0004 group)
// with R4 = the slot's completed byte and R5 = the changed word, the rows after it by R5. The frame and
// its three longwords in place, R12 = 1, R13 = 0, R14 = the actor.
void stage_commands_183a(sh2_ctx *c, uint32_t shift, int row = -1);
// Kind A's reduced check from its start (R4 = the actor).
void stage_commands_183a_reduced(sh2_ctx *c, uint32_t shift);
