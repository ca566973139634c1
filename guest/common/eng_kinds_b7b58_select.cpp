// The move selection of character types 82E0, 84A0 and 89E0 (blocks 060B7B58..060BA9EC): the basic
// movement of type 84A0, the sequence and pad moves, the slot moves and the button starts of the three
// types, each on actor R4. Type 82E0's basic movement is 0608132E's code and type 89E0's that of
// 060AC690 (alias rows of the module).
#include "guest/common/eng_kinds_b7b58_select.h"

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The boxes the defensive pad move (161) registers: kind 184, sub 26, then the offsets and sizes.
constexpr b7b58_sel_box BOX_82E0{184, 26, {8, -30, 0, 32, 4, 8, 0, 0, 0}};
constexpr b7b58_sel_box BOX_89E0{184, 26, {8, -8, 0, 32, 8, 8, 32, 0, 0}};

const b7b58_sel_moves MOVES_82E0{vs::F_060B830E,
                                 vs::F_060B7E46,
                                 vs::F_060B7E7C,
                                 {vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_0606C036,
                                  vs::F_0606C150, vs::F_060B7F1C, vs::F_060B7F8C, vs::F_060B7FC4},
                                 &BOX_82E0};
// Type 84A0 has no slot-2 and slot-3 moves.
const b7b58_sel_moves MOVES_84A0{vs::F_060B9040,
                                 0,
                                 vs::F_060B8BD4,
                                 {vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_0606C036,
                                  vs::F_0606C150, vs::F_060B8C40, vs::F_060B8C78, vs::F_060B8CEC},
                                 nullptr};
// Type 89E0 reads only the newly pressed 0x04.
const b7b58_sel_moves MOVES_89E0{vs::F_060BA1B6,
                                 vs::F_060B979A,
                                 vs::F_060B97CC,
                                 {0, vs::F_0606C004, 0, vs::F_0606C036, 0, vs::F_060B9806, 0, vs::F_060B9806},
                                 &BOX_89E0};

}  // namespace

namespace {

// Type 89E0's routines and their starts.
constexpr uint32_t BUTTONS_89E0 = vs::F_060BA2FC, SEQUENCES_89E0 = vs::F_060BA35A;
constexpr uint32_t GUARD = vs::F_0606BFD0, ACTION_176 = vs::F_0606C1B4, ACTION_46 = vs::F_0606D656;
constexpr uint32_t TURN_01 = vs::F_060B986C, TURN_04 = vs::F_060B989E;
constexpr uint32_t SLOT9_MOVE = vs::F_060B9908, SLOT8_MOVE = vs::F_060B9954;

// Type 89E0's bit 3: the guard (held 0x02, action 60) before a new 0x04 (176, whatever 0x20 holds).
void buttons_89e0(sh2_ctx *c, const sh2_reloc *m) {
    constexpr uint32_t E = BUTTONS_89E0;
    push_saves(c, T23_SM);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] & 0x02u) return b7b58_sel_start(c, m, GUARD, E + 0x14u);
    c->r[0] = act::PRESSED;
    c->r[2] = rd16(c->r[14] + c->r[0]);
    if (c->r[2] & 0x04u) return b7b58_sel_start(c, m, ACTION_176, E + 0x3Cu);
    b7b58_sel_leave(c, 0);
}

// Type 89E0's bit 2: slot 1 (action 46); by the changed 0x01 and then 0x04 the moves of slots 10 and 11
// (facing 0 and 1); by the changed 0x1000 slot 9's, else slot 8's.
void sequences_89e0(sh2_ctx *c, const sh2_reloc *m) {
    constexpr uint32_t E = SEQUENCES_89E0;
    struct turn {
        uint32_t bit, start, ret;
    };
    constexpr turn TURNS[2] = {{0x01u, TURN_01, 0x38u}, {0x04u, TURN_04, 0x72u}};
    push_saves(c, T23_SM);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + b7b58_sel_done(1)) == 1) return b7b58_sel_start(c, m, ACTION_46, E + 0x18u, -1, 1);
    for (const turn &k : TURNS) {
        c->r[0] = act::CHANGED;
        c->r[2] = rd16(c->r[14] + c->r[0]);
        if (!(c->r[2] & k.bit)) continue;
        if (rds8(c->r[14] + b7b58_sel_done(10)) == 1) return b7b58_sel_start(c, m, k.start, E + k.ret, 0, 10);
        if (rds8(c->r[14] + b7b58_sel_done(11)) == 1)
            return b7b58_sel_start(c, m, k.start, E + k.ret + 0x16u, 1, 11);
    }
    c->r[0] = act::CHANGED;
    c->r[2] = rd16(c->r[14] + c->r[0]);
    if (c->r[2] & 0x1000u) {
        if (rds8(c->r[14] + b7b58_sel_done(9)) == 1)
            return b7b58_sel_start(c, m, SLOT9_MOVE, E + 0xB0u, -1, 9);
        if (rds8(c->r[14] + b7b58_sel_done(8)) == 1)
            return b7b58_sel_start(c, m, SLOT8_MOVE, E + 0xC6u, -1, 8);
    }
    b7b58_sel_leave(c, 0);
}

// The entries of the shapes' copies.
constexpr uint32_t BUTTONS_82E0 = vs::F_060B848E, BUTTONS_84A0 = vs::F_060B9138;
constexpr uint32_t SLOTS_82E0 = vs::F_060B8500, SLOT_MOVE_82E0 = vs::F_060B8002;
constexpr uint32_t SLOTS_84A0 = vs::F_060B91AA, SLOT_MOVE_84A0 = vs::F_060B8D2A;
constexpr uint32_t DEPTH = vs::F_0606D354;  // the depth-line change

}  // namespace

// ---- Type 82E0.

// 060B830E: the sequence and pad moves; the defensive move 161 registers its box.
SH2_BODY(eng_060B830E, vs::F_060B830E)
void eng_060B830E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_pad_moves(c, m, MOVES_82E0);
}
// 060B848E: the guard and button starts 176..179.
SH2_BODY(eng_060B848E, vs::F_060B848E)
void eng_060B848E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_buttons(c, m, BUTTONS_82E0);
}
// 060B8500: the move of slots 8 and 9.
SH2_BODY(eng_060B8500, vs::F_060B8500)
void eng_060B8500(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_slot_move(c, m, SLOTS_82E0, SLOT_MOVE_82E0);
}

// ---- Type 84A0.

// 060B8EC8: the basic movement (depth-line change, jump, turns, crouch, stand-up, walk, stop).
SH2_BODY(eng_060B8EC8, vs::F_060B8EC8)
void eng_060B8EC8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_basic(c, m, DEPTH, false);
}
// 060B9040: the sequence and pad moves (no slot-2 or slot-3 move, no box).
SH2_BODY(eng_060B9040, vs::F_060B9040)
void eng_060B9040(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_pad_moves(c, m, MOVES_84A0);
}
// 060B9138: the guard and button starts 176..179.
SH2_BODY(eng_060B9138, vs::F_060B9138)
void eng_060B9138(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_buttons(c, m, BUTTONS_84A0);
}
// 060B91AA: the move of slots 8 and 9.
SH2_BODY(eng_060B91AA, vs::F_060B91AA)
void eng_060B91AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_slot_move(c, m, SLOTS_84A0, SLOT_MOVE_84A0);
}

// ---- Type 89E0.

// 060BA1B6: the sequence and pad moves; a new 0x01 starts nothing.
SH2_BODY(eng_060BA1B6, vs::F_060BA1B6)
void eng_060BA1B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b7b58_sel_pad_moves(c, m, MOVES_89E0);
}
// 060BA2FC: the guard before a new 0x04.
SH2_BODY(eng_060BA2FC, vs::F_060BA2FC)
void eng_060BA2FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    buttons_89e0(c, m);
}
// 060BA35A: the sequence moves; a changed bit whose slots are not done goes on to the next test.
SH2_BODY(eng_060BA35A, vs::F_060BA35A)
void eng_060BA35A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    sequences_89e0(c, m);
}
