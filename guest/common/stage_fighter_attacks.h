// The attack check (check flag bit 1) and the airborne attack check (bit 3) that the stage fighters
// (ST183.BIN's kinds A, B and C, ST171.BIN's kind B) state with the same rules at their own addresses:
// each kind's routines, return points and attack box as a table, the rules once. A stage that holds a
// kind's code at a shift passes the kind's table with `shift`: every address of the table in the stage
// overlays' image (the kind's own setters and return points) moves by it, GAME.BIN's stay.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

struct stage_call {
    uint32_t fn, ret;
};
struct stage_attack_kind {
    const sh2_saves &saves;
    bool local;          // a longword below the saves (the direction group as a halfword)
    uint32_t rules_5_6;  // non-zero: the entry of the direction-0x0020 rules (R0 = the group), else inline
    stage_call slot2, slot3, slot4;     // the step (action 23) twice, the step back (action 24)
    stage_call none_1, none_2;          // no direction
    stage_call side_1, side_2, box;     // one horizontal direction: button 2's swing, then its box
    stage_call down_1, down_2;          // down exactly
    stage_call down_any_1, down_any_2;  // down with other directions
    uint8_t box_bytes[2];               // the attack box's bytes +4 and +5
    uint16_t box_words[9];              // its halfwords +6 to +22
    bool held_in_r7;  // R7 = the held word and R6 its direction group, R2 the newly pressed word
};

// An address of a kind's table at a stage that holds the kind `shift` higher.
inline uint32_t stage_shifted(uint32_t addr, uint32_t shift) {
    return addr >= 0x06098000u ? addr + shift : addr;
}

inline uint32_t stage_done_byte(uint32_t a, uint32_t n) {
    return a + act::COMMANDS + 4 * n + 2;
}

// The end with R0 = 1 or 0: the frame (and its longword) popped.
inline void stage_attack_end(sh2_ctx *c, const stage_attack_kind &k, uint32_t r0) {
    c->r[0] = r0;
    if (k.local) c->r[15] += 4;
    pop_saves(c, k.saves);
    RTS(c);
}

// The rules of the direction-0x0020 group from R0 = the group and the held word (R6, or R7; R5 and R4
// the buttons). Only as the last statement of an entry.
inline void stage_attack_down(sh2_ctx *c, const stage_attack_kind &k, uint32_t shift = 0) {
    const stage_call *call = nullptr;
    if (c->r[0] == 0x0020u)
        call = c->r[5] ? &k.down_1 : c->r[4] ? &k.down_2 : nullptr;
    else if (c->r[k.held_in_r7 ? 7 : 6] & 0x0020u)
        call = c->r[5] ? &k.down_any_1 : c->r[4] ? &k.down_any_2 : nullptr;
    if (call == nullptr) {
        stage_attack_end(c, k, 0);
        return;
    }
    GCALL_ARGS(c, stage_shifted(call->fn, shift), stage_shifted(call->ret, shift), c->r[14]);
    stage_attack_end(c, k, 1);
}

// The attack check of actor R4 (R14 = the actor, R13 = 0, R11 = 1; R12 = the direction group, R7 =
// the newly pressed word, R5 and R4 its buttons 0x0001 and 0x0004): the recognisers of slots 2 and 3
// (not in action 23), of slot 4 (not in action 24), then the buttons by the held directions, button 1
// first. `pushed`: entered with that many saves pushed (2: R14 and R13; all of them: past the pushes,
// with R14 = the actor, R13 = 0, R11 = 1, R0 = 418 and R3 = 0xF0 set). Only as the last statement of an
// entry.
inline void stage_attack_check(sh2_ctx *c, const stage_attack_kind &k, uint32_t shift = 0, int pushed = 0) {
    if (pushed < (int)k.saves.n) {
        push_saves(c, k.saves, pushed);
        c->r[14] = c->r[4];
        c->r[0] = act::HELD;
        c->r[13] = 0;
        c->r[11] = 1;
        c->r[3] = 0x00F0u;
    }
    if (k.local) c->r[15] -= 4;
    const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
    if (action != 23) {
        for (uint32_t n : {2u, 3u}) {
            if (rd8(stage_done_byte(a, n)) != 1) continue;
            wr8(a + act::FACING, n == 2 ? c->r[13] : c->r[11]);
            const stage_call &s = n == 2 ? k.slot2 : k.slot3;
            GCALL_ARGS(c, stage_shifted(s.fn, shift), stage_shifted(s.ret, shift), c->r[14]);
            wr8(stage_done_byte(c->r[14], n), c->r[13]);
            stage_attack_end(c, k, 1);
            return;
        }
    }
    if (action != 24 && rd8(stage_done_byte(a, 4)) == 1) {
        GCALL_ARGS(c, stage_shifted(k.slot4.fn, shift), stage_shifted(k.slot4.ret, shift), c->r[14]);
        wr8(stage_done_byte(c->r[14], 4), c->r[13]);
        stage_attack_end(c, k, 1);
        return;
    }
    if (k.held_in_r7) {
        c->r[7] = (uint32_t)(int32_t)rds16(a + act::HELD);
        c->r[6] = c->r[7] & 0x00F0u;
        c->r[12] = c->r[6];
        c->r[2] = rd16(a + act::PRESSED);
        c->r[5] = c->r[2] & 0x0001u;
        c->r[4] = c->r[2] & 0x0004u;
    } else {
        c->r[6] = (uint32_t)(int32_t)rds16(a + act::HELD);
        c->r[12] = c->r[6] & 0x00F0u;
        c->r[7] = rd16(a + act::PRESSED);
        c->r[5] = c->r[7] & 0x0001u;
        c->r[4] = c->r[7] & 0x0004u;
    }
    if (k.local) wr16(c->r[15], c->r[12]);
    {
        const stage_call *call = nullptr;
        bool box = false;
        if (c->r[12] == 0) {
            call = c->r[5] ? &k.none_1 : c->r[4] ? &k.none_2 : nullptr;
            if (call == nullptr) {
                stage_attack_end(c, k, 0);
                return;
            }
        } else if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
            call = c->r[5] ? &k.side_1 : c->r[4] ? &k.side_2 : nullptr;
            box = call == &k.side_2;
            if (call == nullptr) {
                stage_attack_end(c, k, 0);
                return;
            }
        } else {
            c->r[0] = c->r[12];
            if (k.rules_5_6) GJUMP(c, stage_shifted(k.rules_5_6, shift));
            stage_attack_down(c, k, shift);
            return;
        }
        GCALL_ARGS(c, stage_shifted(call->fn, shift), stage_shifted(call->ret, shift), c->r[14]);
        if (!box) {
            stage_attack_end(c, k, 1);
            return;
        }
    }
    {
        const uint32_t q = game::BOX_REQUEST;
        wr8(q + 4, k.box_bytes[0]);
        wr8(q + 5, k.box_bytes[1]);
        for (int i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, k.box_words[i]);
        GCALL_ARGS(c, game::F_0606E0E0, stage_shifted(k.box.ret, shift), c->r[14], q);
    }
    stage_attack_end(c, k, 1);
}

// The airborne attack check of actor R4 (kept in R4; R7 and R6 the buttons 0x0001 and 0x0004; PR
// pushed, then the held word as a longword): `guard` (or none) for held 0x0002, then by held 0x0020 the
// calls of button 1 and 2, else the others. Only as the last statement of an entry.
struct stage_air_kind {
    const sh2_saves &saves;
    stage_call guard, down_1, down_2, up_1, up_2;
};
inline void stage_air_check(sh2_ctx *c, const stage_air_kind &k, uint32_t shift = 0) {
    push_saves(c, k.saves);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[7] = c->r[5] & 0x0001u;
    c->r[6] = c->r[5] & 0x0004u;
    c->r[0] = rd16(c->r[15]);
    const stage_call *call = nullptr;
    if (k.guard.fn && (c->r[0] & 0x0002u))
        call = &k.guard;
    else if (c->r[0] & 0x0020u)
        call = c->r[7] ? &k.down_1 : c->r[6] ? &k.down_2 : nullptr;
    else
        call = c->r[7] ? &k.up_1 : c->r[6] ? &k.up_2 : nullptr;
    if (call == nullptr) {
        c->r[0] = 0;
    } else {
        GCALL(c, call->fn, stage_shifted(call->ret, shift));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, k.saves);
    RTS(c);
}

// The tables of ST183.BIN's fighter kind A (its addresses), which ST171.BIN's kind B holds 0x335C
// higher.
extern const stage_attack_kind STAGE_ATTACKS_183A;
extern const stage_air_kind STAGE_AIR_183A;
