// Fighter B's input groups 0x04, 0x02 and 0x08 of its move selection, and its reaction step. The command
// moves: the first completed slot in the row order (slot 1's action 46, slots 14/15 the command box with a
// facing, slots 12/13 action 227, then by the changed word's bits 0x0001, 0x0004 and 0x1000 on one reading
// the slots 8 to 21), its byte cleared. The standard commands and buttons: the dashes of slots 2 to 4, then
// the newly pressed buttons by the held direction (action 161 with its attack box), the stance's buttons. The
// held-button moves: the guard, then the buttons. Each returns R0 = 1 when it started a move or used a
// command, else 0.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BOX = game::BOX_REQUEST;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool completed(sh2_ctx *c, uint32_t slot) {
    return rds8(c->r[14] + done_of(slot)) == 1;
}
// A box request: the bytes +4, +5 and the halfwords +6 to +22.
void box_fill(uint8_t b4, const int16_t (&h)[9]) {
    wr8(BOX + 4, b4);
    wr8(BOX + 5, 26);
    for (unsigned k = 0; k < 9; ++k) wr16(BOX + 6 + 2 * k, (uint16_t)h[k]);
}
constexpr int16_t COMMAND_BOX[9] = {24, -56, 0, 24, 8, 16, 32, 0, 0};  // slots 14 and 15, byte 186
constexpr int16_t BOX_161[9] = {8, -60, 0, 48, 4, 8, 32, 0, 0};        // action 161, byte 184

// The standard commands' end: R0 = r0, the held word's slot dropped, the frame popped.
void standard_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609D718);
    RTS(c);
}
// The command moves' end: R0 = r0, the 12 bytes dropped, the frame popped.
void commands_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 12;
    pop_saves(c, st092::SAVES_0609D802);
    RTS(c);
}
// Slots 14 and 15: the facing f, the byte cleared, the command box registered, R0 = 1.
void command_box(sh2_ctx *c, uint32_t slot, uint32_t f) {
    wr8(c->r[14] + act::FACING, f);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    box_fill(186, COMMAND_BOX);
    GCALL_ARGS(c, game::F_0606E0E0, 0x0609D8CEu, c->r[14], BOX);
    commands_leave(c, 1);
}

// A row's move: the facing (f < 0: none), the starter, slot SLOT's byte cleared, R0 = 1.
template <uint32_t SLOT> void commands_start(sh2_ctx *c, int f, uint32_t starter, uint32_t ret) {
    if (f >= 0) wr8(c->r[14] + act::FACING, f ? c->r[12] : c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(SLOT), c->r[13]);
    commands_leave(c, 1);
}
// A dash of slot SLOT facing f (R13 = 0, R11 = 1): action 23, the byte cleared, R0 = 1.
template <uint32_t SLOT> void standard_dash(sh2_ctx *c, uint32_t f, uint32_t ret) {
    wr8(c->r[14] + act::FACING, f);
    GCALL_ARGS(c, st092::F_0609BE46, ret, c->r[14]);
    wr8(c->r[14] + done_of(SLOT), c->r[13]);
    standard_leave(c, 1);
}

// A starter with R4 = the fighter, then R0 = 1.
void standard_start(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    standard_leave(c, 1);
}

}  // namespace

// 0609D802: the command moves of fighter R4 (R14, R13, R12 and PR pushed, 12 bytes below; R13 = 0 and
// R12 = 1 the facings).
SH2_ENTRY void st092_0609D802(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609D802);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (completed(c, 1)) return commands_start<1>(c, -1, game::F_0606C55E, 0x0609D82Au);
    if (completed(c, 14)) return command_box(c, 14, c->r[13]);
    if (completed(c, 15)) return command_box(c, 15, c->r[12]);
    if (completed(c, 12)) return commands_start<12>(c, 0, st092::F_0609C12C, 0x0609D8F6u);
    if (completed(c, 13)) return commands_start<13>(c, 1, st092::F_0609C12C, 0x0609D912u);
    struct row {
        uint32_t bit, slot;
        int facing;
        uint32_t starter, ret;
        void (*start)(sh2_ctx *, int, uint32_t, uint32_t);
    };
    static const row ROWS[] = {
        {0x0001, 8, 0, st092::F_0609BFE2, 0x0609D93Eu, commands_start<8>},
        {0x0001, 9, 1, st092::F_0609BFE2, 0x0609D95Au, commands_start<9>},
        {0x0001, 10, 0, st092::F_0609C0B6, 0x0609D976u, commands_start<10>},
        {0x0001, 11, 1, st092::F_0609C0B6, 0x0609D992u, commands_start<11>},
        {0x0001, 18, -1, st092::F_0609C160, 0x0609D9AAu, commands_start<18>},
        {0x0004, 8, 0, st092::F_0609C028, 0x0609D9D6u, commands_start<8>},
        {0x0004, 9, 1, st092::F_0609C028, 0x0609D9F2u, commands_start<9>},
        {0x0004, 16, 0, st092::F_0609C06E, 0x0609DA0Eu, commands_start<16>},
        {0x0004, 17, 1, st092::F_0609C06E, 0x0609DA2Au, commands_start<17>},
        {0x0004, 18, -1, st092::F_0609C19A, 0x0609DA42u, commands_start<18>},
        {0x1000, 20, 0, st092::F_0609C1D4, 0x0609DA6Eu, commands_start<20>},
        {0x1000, 21, 1, st092::F_0609C1D4, 0x0609DA8Au, commands_start<21>},
        {0x1000, 18, -1, st092::F_0609C210, 0x0609DAE4u, commands_start<18>},
    };
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    for (const row &w : ROWS)
        if ((changed & w.bit) && completed(c, w.slot)) return w.start(c, w.facing, w.starter, w.ret);
    commands_leave(c, 0);
}

// 0609D5D2: the standard commands and buttons of fighter R4 (R14 to R11 and PR pushed, the held word in
// a longword below; R13 = 0, R11 = 1). Action 168's call returns into the shared return-1 exit 0609D718.
SH2_ENTRY void st092_0609D5D2(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609D718);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD));
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (completed(c, 2)) return standard_dash<2>(c, c->r[13], 0x0609D606u);
        if (completed(c, 3)) return standard_dash<3>(c, c->r[11], 0x0609D622u);
    }
    if (action != 24 && completed(c, 4)) {
        GCALL_ARGS(c, st092::F_0609BE78, 0x0609D63Cu, c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        return standard_leave(c, 1);
    }
    const uint32_t held = rd32(c->r[15]), dir = held & 0xF0u;
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    if (dir == 0x80u || dir == 0x40u) {
        if (pressed & 1u) return standard_start(c, game::F_0606AFA2, 0x0609D66Au);
        if (pressed & 4u) {
            GCALL_ARGS(c, st092::F_0609BEB2, 0x0609D67Au, c->r[14]);
            box_fill(184, BOX_161);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609D704u, c->r[14], BOX);
            return standard_leave(c, 1);
        }
    } else if (dir == 0x20u) {
        if (pressed & 1u) return standard_start(c, game::F_0606B058, 0x0609D6A6u);
        if (pressed & 4u) return standard_start(c, game::F_0606AFD4, 0x0609D718u);
    } else if (dir == 0) {
        if (pressed & 1u) return standard_start(c, game::F_0606AF70, 0x0609D6BEu);
        if (pressed & 4u) return standard_start(c, game::F_0606AF0C, 0x0609D6CEu);
    }
    if (held & 0x20u) {
        if (pressed & 1u) return standard_start(c, game::F_0606B058, 0x0609D73Cu);
        if (pressed & 4u) return standard_start(c, st092::F_0609BEFA, 0x0609D74Cu);
    }
    standard_leave(c, 0);
}

// 0609DC28: the reaction step of fighter R4 (R14 and PR pushed): action 192 from a hit's rise on the
// newly pressed 0x0004, then the pending reaction +275 by a tail jump with R4 = the fighter: 184 and 186
// to fighter B's setters, any other to GAME.BIN's reactions.
SH2_ENTRY void st092_0609DC28(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609DAF8);
    c->r[14] = c->r[4];
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609DC4Au, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st092::SAVES_0609DAF8);
    GJUMP(c, c->r[0] == 184 ? st092::F_0609BF32 : c->r[0] == 186 ? st092::F_0609BFA8 : game::F_06069540);
}

// 0609D77C: the held-button moves of fighter R4 (PR pushed, the held word in a longword below).
SH2_ENTRY void st092_0609D77C(sh2_ctx *c) {
    stage_leaper_guard_check(c, st092::SAVES_0609D77C, 0x0609D7B8u);
}
