// The move selection of the eight character types of blocks 060B7B58..060C3E48, each routine on actor R4:
// a fixed list of tests on the pad words (held +418, newly pressed +420, changed +422), the action, the
// facing, the stance byte +272 and the done flags of the type's button-sequence slots; the first test
// that matches starts one move and ends the routine. The routines of one bit share one shape: the basic
// movement of bit 0 (every start a tail jump, no result), the sequence and pad moves of bit 1 (the start
// called, then R0 = 1; R0 = 0 when nothing matched), and the sequence and button starts of bits 2 and 3.
// Internal to each unit that includes it.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &T23_SB = vs::SAVES_06085EC6;  // R14: the basic movement (every exit a jump)
const sh2_saves &T23_SM = vs::SAVES_06085142;  // R14, PR: the other move selections

// The done flag of button-sequence slot s.
constexpr uint32_t b7b58_sel_done(uint32_t s) {
    return act::COMMANDS + 4u * s + 2u;
}

// ---- Basic movement (bit 0). R5 = the held word, R6 = the action, R7 = the facing (signed byte), R1 =
// the held directions (held & 0xF0). In order: the depth-line change (held 0xA800; `depth` its routine),
// with `guard` the guard (held 0x02: 42 with 0x10, else 44 with 0x20, else 40), the jump, the turn
// (standing 17 or crouched 19 by the stance byte), the crouch (20), the stand-up (21), the walk (only the
// direction of the facing held, from actions 16 and 1) and the stop (22 with no direction). Each start
// is a jump with R4 = the actor and R14 popped; nothing matched: R0 = the action.
inline void b7b58_sel_jump(sh2_ctx *c, uint32_t target) {
    c->r[4] = c->r[14];
    pop_saves(c, T23_SB);
    GJUMP(c, target);
}

inline void b7b58_sel_basic(sh2_ctx *c, const sh2_reloc *m, uint32_t depth, bool guard) {
    push_saves(c, T23_SB);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] & 0xA800u) return b7b58_sel_jump(c, img(m, depth));
    if (guard && (c->r[5] & 0x02u)) {
        if (c->r[5] & 0x10u) return b7b58_sel_jump(c, img(m, vs::F_0606BF18));
        if (c->r[5] & 0x20u) return b7b58_sel_jump(c, img(m, vs::F_0606BF74));
        return b7b58_sel_jump(c, img(m, vs::F_0606BEBC));
    }
    c->r[0] = act::ACTION;
    c->r[6] = rd8(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[7] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[1] = c->r[5] & 0xF0u;
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return b7b58_sel_jump(c, img(m, vs::F_0606BC46));
    for (uint32_t stance = 0; stance <= 1; ++stance) {
        const uint32_t action = stance ? 19u : 17u;
        const uint32_t to = stance ? img(m, vs::F_0606BBEC) : img(m, vs::F_0606BBA4);
        if (c->r[6] == action || (uint32_t)rds8(c->r[14] + act::CROUCH) != stance) continue;
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            return b7b58_sel_jump(c, to);
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            return b7b58_sel_jump(c, to);
        }
    }
    if (c->r[6] != 20) {
        if (rds8(c->r[14] + act::CROUCH) == 0 && (c->r[5] & 0x20u))
            return b7b58_sel_jump(c, img(m, vs::F_0606BB54));
        if (c->r[6] == 21) goto stop;
    }
    if (rds8(c->r[14] + act::CROUCH) == 1 && !(c->r[5] & 0x20u))
        return b7b58_sel_jump(c, img(m, vs::F_0606BB7C));
    if ((c->r[6] == 16 || c->r[6] == 1) && rds8(c->r[14] + act::CROUCH) == 0) {
        if ((c->r[7] == 1 && c->r[1] == 0x40) || (c->r[7] == 0 && c->r[1] == 0x80))
            return b7b58_sel_jump(c, img(m, vs::F_0606BC14));
    }
stop:
    if (c->r[6] == 22 && c->r[1] == 0) return b7b58_sel_jump(c, img(m, vs::F_0606BAF8));
    c->r[0] = c->r[6];
    pop_saves(c, T23_SB);
    RTS(c);
}

// ---- Starting a move from the bits 1 to 3 (frame R14, PR; R14 = the actor).

// R0 = `r0` and the frame popped.
inline void b7b58_sel_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, T23_SM);
    RTS(c);
}

// The facing written (unless `facing` is negative), the start called with R4 = the actor (return point
// `ret`, canonical), the done flag of `slot` cleared (unless 0), R0 = 1 and the frame popped.
inline void b7b58_sel_start(sh2_ctx *c, const sh2_reloc *m, uint32_t start, uint32_t ret, int facing = -1,
                            uint32_t slot = 0) {
    if (facing >= 0) {
        c->r[0] = act::FACING;
        c->r[2] = (uint32_t)facing;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, start), img(m, ret));
    if (slot != 0) {
        c->r[0] = b7b58_sel_done(slot);
        c->r[2] = 0;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    b7b58_sel_leave(c, 1);
}

// A box of the engine's box request: bytes +4, +5 and the words +6 to +22.
struct b7b58_sel_box {
    uint8_t kind, sub;
    int16_t w[9];
};

// The start called (return point `ret`), then the box request filled and registered (R4 = the actor, R5
// = the request; return point `ret_box`), R0 = 1 and the frame popped.
inline void b7b58_sel_start_box(sh2_ctx *c, const sh2_reloc *m, uint32_t start, uint32_t ret,
                                const b7b58_sel_box &b, uint32_t ret_box) {
    c->r[4] = c->r[14];
    GCALL(c, img(m, start), img(m, ret));
    c->r[5] = bss(m, vs::BOX_REQUEST);
    wr8(c->r[5] + 4, b.kind);
    wr8(c->r[5] + 5, b.sub);
    for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)b.w[i]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606F1D8), img(m, ret_box));
    b7b58_sel_leave(c, 1);
}

// ---- The sequence and pad moves (bit 1). Step 1: outside action 23 the slot-2 and slot-3 moves (facing
// 0 and 1, `x`; none when `x` is 0), outside action 24 the slot-4 move `y`. Step 2: by the held
// directions D (0; 0x80 or 0x40; 0x20) a newly pressed 0x01 before a newly pressed 0x04, the cells p[0]
// to p[5]; a cell of 0 is not tested. Step 3: with 0x20 held, a new 0x01 starts p[6], else a new 0x04
// p[7]. `box`: the cell p[3] registers that box after its start.
struct b7b58_sel_moves {
    uint32_t entry;  // canonical entry: the base of the return points
    uint32_t x, y;
    uint32_t p[8];
    const b7b58_sel_box *box;
};

// Return points from the entry: the slot moves 2, 3, 4, then the cells in order, then the box.
constexpr uint32_t b7b58_sel_moves_ret(uint32_t i) {
    return 0x20u + 0x12u * i;
}

inline void b7b58_sel_pad_moves(sh2_ctx *c, const sh2_reloc *m, const b7b58_sel_moves &t) {
    push_saves(c, T23_SM);
    c->r[14] = c->r[4];
    c->r[0] = act::ACTION;
    c->r[6] = rd8(c->r[14] + c->r[0]);
    if (t.x != 0 && c->r[6] != 23) {
        if (rds8(c->r[14] + b7b58_sel_done(2)) == 1)
            return b7b58_sel_start(c, m, t.x, t.entry + b7b58_sel_moves_ret(0), 0, 2);
        if (rds8(c->r[14] + b7b58_sel_done(3)) == 1)
            return b7b58_sel_start(c, m, t.x, t.entry + b7b58_sel_moves_ret(1), 1, 3);
    }
    if (c->r[6] != 24 && rds8(c->r[14] + b7b58_sel_done(4)) == 1)
        return b7b58_sel_start(c, m, t.y, t.entry + b7b58_sel_moves_ret(2), -1, 4);
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    c->r[1] = c->r[5] & 0xF0u;
    c->r[0] = act::PRESSED;
    c->r[2] = rd16(c->r[14] + c->r[0]);
    int row = -1;
    if (c->r[1] == 0)
        row = 0;
    else if (c->r[1] == 0x80 || c->r[1] == 0x40)
        row = 1;
    else if (c->r[1] == 0x20)
        row = 2;
    if (row >= 0) {
        const uint32_t k = 2u * (uint32_t)row;
        if (t.p[k] != 0 && (c->r[2] & 0x01u))
            return b7b58_sel_start(c, m, t.p[k], t.entry + b7b58_sel_moves_ret(3 + k));
        if (t.p[k + 1] != 0 && (c->r[2] & 0x04u)) {
            if (k + 1 == 3 && t.box)
                return b7b58_sel_start_box(c, m, t.p[k + 1], t.entry + b7b58_sel_moves_ret(3 + k + 1), *t.box,
                                           t.entry + b7b58_sel_moves_ret(11));
            return b7b58_sel_start(c, m, t.p[k + 1], t.entry + b7b58_sel_moves_ret(3 + k + 1));
        }
    }
    if (c->r[5] & 0x20u) {
        if (t.p[6] != 0 && (c->r[2] & 0x01u))
            return b7b58_sel_start(c, m, t.p[6], t.entry + b7b58_sel_moves_ret(9));
        if (t.p[7] != 0 && (c->r[2] & 0x04u))
            return b7b58_sel_start(c, m, t.p[7], t.entry + b7b58_sel_moves_ret(10));
    }
    b7b58_sel_leave(c, 0);
}

// ---- The guard and button starts (bit 3) of types 82E0 and 84A0: with 0x20 held a new 0x01 starts 179,
// else a new 0x04 177; without it a new 0x01 178, else a new 0x04 176. R0 = 1 when one started.
inline void b7b58_sel_buttons(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, T23_SM);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    c->r[0] = act::PRESSED;
    c->r[2] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] & 0x20u) {
        if (c->r[2] & 0x01u) return b7b58_sel_start(c, m, vs::F_0606C21A, entry + 0x2Cu);
        if (c->r[2] & 0x04u) return b7b58_sel_start(c, m, vs::F_0606C1D6, entry + 0x3Cu);
    } else {
        if (c->r[2] & 0x01u) return b7b58_sel_start(c, m, vs::F_0606C1F8, entry + 0x56u);
        if (c->r[2] & 0x04u) return b7b58_sel_start(c, m, vs::F_0606C1B4, entry + 0x66u);
    }
    b7b58_sel_leave(c, 0);
}

// ---- The slot-8 and slot-9 move (bit 2) of types 82E0 and 84A0: `z` with facing 0 from slot 8, else
// with facing 1 from slot 9. R0 = 1 when it started.
inline void b7b58_sel_slot_move(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t z) {
    push_saves(c, T23_SM);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + b7b58_sel_done(8)) == 1) return b7b58_sel_start(c, m, z, entry + 0x16u, 0, 8);
    if (rds8(c->r[14] + b7b58_sel_done(9)) == 1) return b7b58_sel_start(c, m, z, entry + 0x2Cu, 1, 9);
    b7b58_sel_leave(c, 0);
}

}  // namespace
