// The warping fighter's special-command and flying-dash command checks, R4 = the fighter; R0 = 1 when
// one started a move (its completed flag then cleared), else 0. The special-command check: a completed
// slot 1 ends the move with action 46; a completed slot 8 warps by the changed word (0x04 left, 0x01 to
// the camera, 0x02 right); then slots 10 to 13 by 0x01, else by 0x04: the rising jumps of slots 10 and
// 11 and the flying dashes of slots 12 and 13, facing 0 for the even slot and 1 for the odd one. The
// flying-dash check takes slots 12 and 13 alone, 0x01 before 0x04.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st161_0609BBBA(sh2_ctx *c);  // the flying-dash check's exit with no move

namespace {

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t PENDING_END = act::COMMANDS + 4 * 1 + 2;  // slot 1's completed flag
constexpr uint32_t SLOT_8_DONE = done_of(8);

// The special-command check's frame: R14 and R13, then R12, R11, R9 and PR, then four words.
void special_exit(sh2_ctx *c) {
    c->r[15] += 16;
    pop_saves(c, st161::SAVES_0609B990);
    RTS(c);
}

// A command move by slot: its slot, the facing it takes, the setters of 0x01 and of 0x04 and the
// return points of their calls in each check.
struct command_move {
    uint32_t slot;
    uint8_t facing;
    uint32_t start1, ret1, start4, ret4;
};
constexpr command_move SPECIAL_MOVES[4] = {
    {10, 0, st161::F_0609B1C2, 0x0609BA3Au, st161::F_0609B208, 0x0609BAC6u},
    {11, 1, st161::F_0609B1C2, 0x0609BA50u, st161::F_0609B208, 0x0609BADCu},
    {12, 0, st161::F_0609B24E, 0x0609BA8Eu, st161::F_0609B280, 0x0609BAF6u},
    {13, 1, st161::F_0609B24E, 0x0609BAA4u, st161::F_0609B280, 0x0609BB0Cu},
};
constexpr command_move DASH_MOVES[2] = {
    {12, 0, st161::F_0609B24E, 0x0609BB6Au, st161::F_0609B280, 0x0609BB9Au},
    {13, 1, st161::F_0609B24E, 0x0609BB80u, st161::F_0609B280, 0x0609BBB0u},
};

}  // namespace

// 0609B990 pushes R14 and R13 (R14 = the fighter, R0 = 294, slot 1's flag); 0609B998 pushes R12, R11, R9
// and PR and keeps four words; 0609B9A4 follows the flag's read (R0 = its byte). What R12, R11, R9 and
// the words hold further on is the routine's own: nothing here reads them. The calls' return points are
// chosen in the routine. 0609BA80 is the slot 12 and 13 part of the slot tests by 0x01 (the first
// completed of slots 10 to 13 when the changed word has 0x01), under the whole frame with R14 = the
// fighter; what it finds in the registers is not stated, so it is taken at the slot 12 test, past the
// test of 0x01 and the slots 10 and 11: slot 12 or 13 completed starts the flying dash by 0x01, else R0
// = 0.
SH2_INNER(st161_special_command, 0x0609B990u, 0x0609B998u, 0x0609B9A4u, 0x0609BA80u)
void st161_special_command(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st161::SAVES_0609B990;
    if (entry == 0x0609BA80u) goto slots_12_13;
    if (entry == 0x0609B9A4u) goto pending;
    if (entry == 0x0609B998u) goto pushes;
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    c->r[0] = PENDING_END;
pushes:
    push_saves(c, S, 2);
    c->r[15] -= 16;
    c->r[0] = rd8(c->r[14] + c->r[0]);
pending:
    if ((c->r[0] & 0xFFu) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609B9D4u, c->r[14]);
        wr8(c->r[14] + PENDING_END, 0);
        c->r[0] = 1;
        return special_exit(c);
    }
    {
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        if (rd8(c->r[14] + SLOT_8_DONE) == 1) {
            uint32_t to = 0, ret = 0;
            if (changed & 0x04u)
                to = st161::F_0609B340, ret = 0x0609B9F2u;
            else if (changed & 0x01u)
                to = st161::F_0609B37C, ret = 0x0609BA00u;
            else if (changed & 0x02u)
                to = st161::F_0609B3B4, ret = 0x0609BA0Eu;
            if (to != 0) {
                GCALL_ARGS(c, to, ret, c->r[14]);
                wr8(c->r[14] + SLOT_8_DONE, 0);
                c->r[0] = 1;
                return special_exit(c);
            }
        }
        for (const command_move &mv : SPECIAL_MOVES) {
            if ((changed & 0x05u) == 0 || rd8(c->r[14] + done_of(mv.slot)) != 1) continue;
            wr8(c->r[14] + act::FACING, mv.facing);
            if (changed & 0x01u)
                GCALL_ARGS(c, mv.start1, mv.ret1, c->r[14]);
            else
                GCALL_ARGS(c, mv.start4, mv.ret4, c->r[14]);
            wr8(c->r[14] + done_of(mv.slot), 0);
            c->r[0] = 1;
            return special_exit(c);
        }
    }
    c->r[0] = 0;
    special_exit(c);
    return;
slots_12_13:
    // The slot tests by 0x01 from slot 12 on: slot 12 faces 0, slot 13 faces 1, each the flying dash.
    for (size_t i = 2; i < 4; ++i) {
        const command_move &mv = SPECIAL_MOVES[i];
        if (rd8(c->r[14] + done_of(mv.slot)) != 1) continue;
        wr8(c->r[14] + act::FACING, mv.facing);
        GCALL_ARGS(c, mv.start1, mv.ret1, c->r[14]);
        wr8(c->r[14] + done_of(mv.slot), 0);
        c->r[0] = 1;
        return special_exit(c);
    }
    c->r[0] = 0;
    special_exit(c);
}

// 0609B9DC: a move started: R0 = 1.
SH2_ENTRY void st161_0609B9DC(sh2_ctx *c) {
    c->r[0] = 1;
    special_exit(c);
}

// 0609BA12: a warp started: slot 8's completed flag cleared, R0 = 1.
SH2_ENTRY void st161_0609BA12(sh2_ctx *c) {
    wr8(c->r[14] + SLOT_8_DONE, 0);
    c->r[0] = 1;
    special_exit(c);
}

// 0609BB1C: the special-command check's epilogue, R0 as it is.
SH2_ENTRY void st161_0609BB1C(sh2_ctx *c) {
    special_exit(c);
}

// 0609BB2C: the flying-dash command check. Frame: R14, R13, R12 and PR, then one word; R14 = the
// fighter. What R13, R12 and the word hold in between is the routine's own: nothing here reads them.
// 0609BB5A is its step 1 (the 0x01 tests of slots 12 and 13) and 0609BB8A its step 2 (the 0x04 tests),
// each under the frame with R14 = the fighter. Where in its step's first instructions each lies is not
// stated; both are taken at the step's start, where the step reads the changed word from the fighter,
// as every step of the check does here.
SH2_INNER(st161_flying_dash, 0x0609BB2Cu, 0x0609BB5Au, 0x0609BB8Au)
void st161_flying_dash(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st161::SAVES_0609BB2C;
    static constexpr uint32_t BUTTONS[2] = {0x01u, 0x04u};
    const uint32_t first = entry == 0x0609BB8Au ? 1 : 0;
    if (entry != 0x0609BB5Au && entry != 0x0609BB8Au) {
        push_saves(c, S);
        c->r[15] -= 4;
        c->r[14] = c->r[4];
    }
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    for (uint32_t b = first; b < 2; ++b) {
        const uint32_t button = BUTTONS[b];
        if ((changed & button) == 0) continue;
        for (const command_move &mv : DASH_MOVES) {
            if (rd8(c->r[14] + done_of(mv.slot)) != 1) continue;
            wr8(c->r[14] + act::FACING, mv.facing);
            if (button == 0x01u)
                GCALL_ARGS(c, mv.start1, mv.ret1, c->r[14]);
            else
                GCALL_ARGS(c, mv.start4, mv.ret4, c->r[14]);
            wr8(c->r[14] + done_of(mv.slot), 0);
            c->r[0] = 1;
            c->r[15] += 4;
            pop_saves(c, S);
            RTS(c);
            return;
        }
    }
    st161_0609BBBA(c);
}
