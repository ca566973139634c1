// The move-selection routines of character types 8360 and 8760 (run by bits 0 to 3 of byte +273), each
// on actor R4 kept in R14, with H = the held pad word +418, N = the newly pressed word +420, C = the
// changed word +422 and D = H & 0xF0. The first test that matches starts one move: the basic moves of
// bit 0 by a tail jump to their setter; the others call the start (the facing written first where
// a mirrored pair of sequence slots gives it), clear the done flag of the slot used after the start
// returned, and return R0 = 1; with no match R0 = 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void finish(sh2_ctx *c, const sh2_saves &s, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, s);
    RTS(c);
}

// What a start leaves after it returns: nothing, a long of the actor, or a box of the actor.
enum sel_after : uint8_t { AFTER_NONE, AFTER_LONG, AFTER_BOX };

struct sel_move {
    uint32_t to = 0;   // canonical start (0: no move)
    uint32_t ret = 0;  // canonical return point
    int8_t facing = -1;
    uint8_t slot = 0;  // the slot whose done flag is cleared (0: none)
    sel_after after = AFTER_NONE;
    uint16_t off = 0;  // AFTER_LONG: the long written
    uint32_t value = 0;
    uint32_t box_ret = 0;  // AFTER_BOX: the box call's return point
};

// A box request's bytes +4, +5 and words +6 to +22.
struct sel_box {
    uint8_t b4, b5;
    int16_t w[9];
};
constexpr sel_box BOX_8760_1{184, 26, {8, -32, 0, 32, 8, 8, 32, 0, 0}};

// The move `v` of actor R14, then what follows it (`box` the box it enters), R0 = 1 and the frame `s`
// popped.
void start(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &s, const sel_move &v,
           const sel_box &box = BOX_8760_1) {
    if (v.facing >= 0) {
        c->r[0] = act::FACING;
        c->r[2] = (uint32_t)v.facing;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    c->r[3] = img(m, v.to);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, v.ret));
    if (v.slot != 0) {
        c->r[0] = done(v.slot);
        c->r[2] = 0;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    if (v.after == AFTER_LONG) {
        c->r[2] = v.value;
        c->r[0] = v.off;
        wr32(c->r[14] + c->r[0], c->r[2]);
    } else if (v.after == AFTER_BOX) {
        const sel_box &b = box;
        c->r[5] = bss(m, vs::BOX_REQUEST);
        wr8(c->r[5] + 4, b.b4);
        wr8(c->r[5] + 5, b.b5);
        for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)b.w[i]);
        c->r[3] = img(m, vs::F_0606F1D8);
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, v.box_ret));
    }
    finish(c, s, 1);
}

bool is_done(const sh2_ctx *c, uint32_t slot) {
    return rd8(c->r[14] + done(slot)) == 1;
}

// The pad moves of a bit-1 routine: by D (0; 0x80 or 0x40; 0x20) N & 0x01 before the second button (N &
// 0x04, or H & 0x04 where `held_4`), else with H & 0x20 the last pair. The moves in the order P1 to P8.
struct sel_pad {
    sel_move p[8];
    bool held_4;  // P2 and P4 test the held word
};

// R13 = H. Returns with the routine ended (a move started or R0 = 0); `box` is the box a move enters.
void pad_moves(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &s, const sel_pad &t,
               const sel_box &box = BOX_8760_1) {
    c->r[0] = act::PRESSED;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    c->r[6] = c->r[13] & 0xF0u;
    int row = -1;
    if (c->r[6] == 0)
        row = 0;
    else if (c->r[6] == 0x80u || c->r[6] == 0x40u)
        row = 1;
    else if (c->r[6] == 0x20u)
        row = 2;
    if (row >= 0) {
        const sel_move &one = t.p[2 * row], &four = t.p[2 * row + 1];
        const uint32_t second = t.held_4 && row < 2 ? c->r[13] : c->r[5];
        if ((c->r[5] & 0x01u) && one.to) return start(c, m, s, one, box);
        if ((second & 0x04u) && four.to) return start(c, m, s, four, box);
    }
    if (c->r[13] & 0x20u) {
        if (c->r[5] & 0x01u) return start(c, m, s, t.p[6], box);
        if (c->r[5] & 0x04u) return start(c, m, s, t.p[7], box);
    }
    finish(c, s, 0);
}

// A tail jump of actor R14 with R14 popped.
void tail(sh2_ctx *c, uint32_t target) {
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06085EC6);
    GJUMP(c, target);
}

// The sequence and button moves, by their return points.
constexpr sel_move MV_060BC236{vs::F_060BA9FA, 0x060BC236u, 0, 2};
constexpr sel_move MV_060BC252{vs::F_060BA9FA, 0x060BC252u, 1, 3};
constexpr sel_move MV_060BC272{vs::F_060BAA28, 0x060BC272u, -1, 4};
constexpr sel_move MV_060BC3BA{vs::F_060BABBC, 0x060BC3BAu, -1, 8};
constexpr sel_move MV_060BC3DA{vs::F_060BAC80, 0x060BC3DAu, -1, 9};
constexpr sel_move MV_060BC3EA{vs::F_060BAC2C, 0x060BC3EAu, -1, 9};
constexpr sel_move MV_060BC3FA{vs::F_060BABF2, 0x060BC3FAu, -1, 9};
constexpr sel_move MV_060BDCF0{vs::F_0606BFD0, 0x060BDCF0u};
constexpr sel_move MV_060BDD0A{vs::F_0606C1F8, 0x060BDD0Au};
constexpr sel_move MV_060BDD1A{vs::F_060BC9E0, 0x060BDD1Au};
constexpr sel_move MV_060BDDA2{vs::F_060BCA02, 0x060BDDA2u, 0, 16};
constexpr sel_move MV_060BDDBE{vs::F_060BCA02, 0x060BDDBEu, 1, 17};

}  // namespace

// ---- Type 8360.

// 060BC0B6, bit 0: the basic moves. R5 = H, R6 = the action, R7 = the facing (signed), R1 = D, R2 =
// byte +272 (signed). The depth-line change is the type's own start of action 50.
SH2_BODY(eng_060BC0B6, vs::F_060BC0B6)
void eng_060BC0B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085EC6);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] & 0xA800u) return tail(c, img(m, vs::F_060BAA56));
    c->r[6] = rd8(c->r[14] + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return tail(c, img(m, vs::F_0606BC46));
    c->r[7] = (uint32_t)rds8(c->r[14] + act::FACING);
    c->r[1] = c->r[5] & 0xF0u;
    // The turns, standing (not while in action 17) and crouched (not while in action 19).
    for (uint32_t stance = 0; stance < 2; ++stance) {
        c->r[2] = (uint32_t)rds8(c->r[14] + act::CROUCH);
        if (c->r[6] == (stance == 0 ? 17u : 19u) || c->r[2] != stance) continue;
        const uint32_t to = stance == 0 ? img(m, vs::F_0606BBA4) : img(m, vs::F_0606BBEC);
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            return tail(c, to);
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            return tail(c, to);
        }
    }
    c->r[2] = (uint32_t)rds8(c->r[14] + act::CROUCH);
    if (c->r[6] != 20) {
        if (c->r[2] == 0 && (c->r[5] & 0x20u)) return tail(c, img(m, vs::F_0606BB54));
        if (c->r[6] == 21) goto stop;
    }
    if (c->r[2] == 1 && !(c->r[5] & 0x20u)) return tail(c, img(m, vs::F_0606BB7C));
    if ((c->r[6] == 16 || c->r[6] == 1) && c->r[2] == 0 &&
        ((c->r[7] == 1 && c->r[1] == 0x40u) || (c->r[7] == 0 && c->r[1] == 0x80u)))
        return tail(c, img(m, vs::F_0606BC14));
stop:
    if (c->r[6] == 22 && c->r[1] == 0) return tail(c, img(m, vs::F_0606BAF8));
    pop_saves(c, vs::SAVES_06085EC6);
    RTS(c);
}

namespace {

// Type 8360's bit-1 moves: the ground attack 216 keeps in +152 whether a direction was held, the 168
// attack in +148 whether 0x20 came with another direction.
const sel_pad PAD_8360{{
                           {vs::F_0606C068, 0x060BC2A0u},
                           {vs::F_060BAB28, 0x060BC2B2u, -1, 0, AFTER_LONG, act::AHEIGHT, 0},
                           {vs::F_0606C068, 0x060BC2D0u},
                           {vs::F_060BAB28, 0x060BC2E2u, -1, 0, AFTER_LONG, act::AHEIGHT, 1},
                           {vs::F_0606C150, 0x060BC300u},
                           {vs::F_060BAB94, 0x060BC312u, -1, 0, AFTER_LONG, act::AX, 0},
                           {vs::F_0606C150, 0x060BC334u},
                           {vs::F_060BAB94, 0x060BC346u, -1, 0, AFTER_LONG, act::AX, 1},
                       },
                       true};

}  // namespace

// 060BC20A, bit 1: the dashes of slots 2 and 3 (not while dashing, action 23) and the back hop of slot
// 4 (not in action 24), then the pad moves. R13 = H, R12 = 1.
SH2_BODY(eng_060BC20A, vs::F_060BC20A)
void eng_060BC20A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BC20A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[0] = act::HELD;
    c->r[13] = rd16(c->r[14] + c->r[0]);
    c->r[6] = rd8(c->r[14] + act::ACTION);
    if (c->r[6] != 23) {
        if (is_done(c, 2)) return start(c, m, S, MV_060BC236);
        if (is_done(c, 3)) return start(c, m, S, MV_060BC252);
    }
    if (c->r[6] != 24 && is_done(c, 4)) return start(c, m, S, MV_060BC272);
    pad_moves(c, m, S, PAD_8360);
}

// 060BC396, bit 2: the sequence of slot 8 with no direction held, then slot 9's by the changed button
// (0x04, 0x01, 0x02: the three variants of 217). R13 = C, R12 = 1.
SH2_BODY(eng_060BC396, vs::F_060BC396)
void eng_060BC396(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BC20A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[0] = act::HELD;
    c->r[6] = rd16(c->r[14] + c->r[0]) & 0xF0u;
    if (is_done(c, 8) && c->r[6] == 0) return start(c, m, S, MV_060BC3BA);
    if (is_done(c, 9)) {
        c->r[0] = act::CHANGED;
        c->r[13] = rd16(c->r[14] + c->r[0]);
        if (c->r[13] & 0x04u) return start(c, m, S, MV_060BC3DA);
        if (c->r[13] & 0x01u) return start(c, m, S, MV_060BC3EA);
        if (c->r[13] & 0x02u) return start(c, m, S, MV_060BC3FA);
    }
    finish(c, S, 0);
}

// ---- Type 8760.

namespace {

// Type 8760's bit-1 moves: the forward press's 161 enters its box, the same start with 0x20 held does
// not.
const sel_pad PAD_8760{{
                           {vs::F_0606C068, 0x060BDBE2u},
                           {vs::F_0606C004, 0x060BDBF2u},
                           {vs::F_0606C068, 0x060BDC0Au},
                           {vs::F_060BC9AE, 0x060BDC1Au, -1, 0, AFTER_BOX, 0, 0, 0x060BDC68u},
                           {vs::F_0606C150, 0x060BDC80u},
                           {vs::F_0606C004, 0x060BDC90u},
                           {vs::F_0606C150, 0x060BDCA8u},
                           {vs::F_060BC9AE, 0x060BDCB8u},
                       },
                       false};

}  // namespace

// Type 8760's bit-1 routine with the words +6 to +22 of the box that the forward press's 161 enters
// (TVS.BIN's copy of the routine enters a box of its own).
void eng_8760_pad_moves(sh2_ctx *c, const sh2_reloc *m, const int16_t (&box)[9]) {
    const sh2_saves &S = vs::SAVES_060BDBBA;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[13] = rd16(c->r[14] + c->r[0]);
    sel_box b{BOX_8760_1.b4, BOX_8760_1.b5, {}};
    for (int i = 0; i < 9; ++i) b.w[i] = box[i];
    pad_moves(c, m, S, PAD_8760, b);
}

// 060BDBBA, bit 1: the pad moves only (no sequence slot, the action not read). R13 = H.
SH2_BODY(eng_060BDBBA, vs::F_060BDBBA)
void eng_060BDBBA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8760_pad_moves(c, m, BOX_8760_1.w);
}

// 060BDCD6, bit 3: held 0x02 the guard (action 60), else N & 0x01 action 178, N & 0x04 the type's 176.
// R13 = H.
SH2_BODY(eng_060BDCD6, vs::F_060BDCD6)
void eng_060BDCD6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BDBBA;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[13] = rd16(c->r[14] + c->r[0]);
    if (c->r[13] & 0x02u) return start(c, m, S, MV_060BDCF0);
    c->r[0] = act::PRESSED;
    c->r[5] = rd16(c->r[14] + c->r[0]);
    if (c->r[5] & 0x01u) return start(c, m, S, MV_060BDD0A);
    if (c->r[5] & 0x04u) return start(c, m, S, MV_060BDD1A);
    finish(c, S, 0);
}

// 060BDD82, bit 2: with C & 0x1000 the gauge leap 216 of slot 16 (facing 0) or slot 17 (facing 1).
// R13 = C, R12 = 1.
SH2_BODY(eng_060BDD82, vs::F_060BDD82)
void eng_060BDD82(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BC20A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[0] = act::CHANGED;
    c->r[13] = rd16(c->r[14] + c->r[0]);
    if (c->r[13] & 0x1000u) {
        if (is_done(c, 16)) return start(c, m, S, MV_060BDDA2);
        if (is_done(c, 17)) return start(c, m, S, MV_060BDDBE);
    }
    finish(c, S, 0);
}
