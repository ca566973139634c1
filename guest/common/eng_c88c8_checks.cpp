// Kinds 060C88C8 and 060C9CF0: the three move checks that the reaction checks select by the check
// flags. The move check (0x02) turns the common sequences of slots 2 to 4 into the dash and the back
// step and the newly pressed attack buttons into the standing, forward and low attacks; the air-button
// check (0x08) gives the air attacks; the special-move check (0x04) starts the kinds' own moves from
// the completed sequences of slots 8 to 13 with a button of the changed pad word. Each returns R0 = 1
// when it started a move, else 0.
#include "guest/common/eng.h"
#include "guest/common/eng_c88c8.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The move check's frame with its word local (the held direction bits).
void c88_moves_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060C930C);
    RTS(c);
}

// The move check's registers of 1 and 0: R13 and R11 in VS.BIN's holders, R11 and R13 in the form
// TVS.BIN's copies state.
struct c88_ones {
    int one, zero;
};

// A started move: R0 = 1 and the frame popped.
void c88_moves_started(sh2_ctx *c, c88_ones k) {
    c88_moves_leave(c, c->r[k.one]);
}

// The dash of a completed slot 2 or 3: the facing, the starter, the done flag cleared (`ret` mapped).
void c88_dash(sh2_ctx *c, const sh2_reloc *m, c88_ones k, uint32_t slot, uint32_t facing, uint32_t ret) {
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], facing);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060C88D6), ret);
    wr8(c->r[14] + done_of(slot), c->r[k.zero]);
    c88_moves_started(c, k);
}

// One starter of the button tests (R4 = the object; both addresses mapped), then R0 = 1.
void c88_move(sh2_ctx *c, c88_ones k, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    c88_moves_started(c, k);
}

// The box of the forward low attack: words +6 to +22 of the request.
constexpr uint16_t BOX_WORDS[] = {16, 0xFFE8u, 0, 16, 24, 8, 48, 0xFFF0u, 0};

}  // namespace

// The move check. R14 = the object, R12 = the newly pressed word (+420), 1 and 0 in R13 and R11
// (`one_in_r11`: in R11 and R13); the local word holds G = held (+418) AND 0x00F0.
void eng_c88_moves(sh2_ctx *c, const sh2_reloc *m, bool one_in_r11) {
    const c88_ones k = one_in_r11 ? c88_ones{11, 13} : c88_ones{13, 11};
    push_saves(c, vs::SAVES_060C930C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = one_in_r11 ? 0 : 1;
    c->r[11] = one_in_r11 ? 1 : 0;
    wr16(c->r[15], (uint32_t)rds16(c->r[14] + act::HELD) & 0x00F0u);
    c->r[1] = rd8(c->r[14] + act::ACTION);
    if (c->r[1] != 23) {
        if (rd8(c->r[14] + done_of(2)) == c->r[k.one]) return c88_dash(c, m, k, 2, 0, img(m, 0x060C934Au));
        if (rd8(c->r[14] + done_of(3)) == c->r[k.one]) return c88_dash(c, m, k, 3, 1, img(m, 0x060C9360u));
        if (c->r[1] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == c->r[k.one]) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C8908), img(m, 0x060C937Au));
        wr8(c->r[14] + done_of(4), c->r[k.zero]);
        return c88_moves_started(c, k);
    }
buttons:
    c->r[12] = rd16(c->r[14] + act::PRESSED);
    c->r[2] = rd16(c->r[15]);
    if (c->r[2] == 0) {
        if (c->r[12] & 0x0001u) return c88_move(c, k, img(m, vs::F_0606C068), img(m, 0x060C93A0u));
        if (c->r[12] & 0x0004u) return c88_move(c, k, img(m, vs::F_0606C004), img(m, 0x060C93AEu));
    } else if (c->r[2] == 0x80 || c->r[2] == 0x40) {
        if (c->r[12] & 0x0001u) return c88_move(c, k, img(m, vs::F_0606C09A), img(m, 0x060C93CAu));
        if (c->r[12] & 0x0004u) {
            // The forward low attack files its box after the starter: a 184/28 box 16 ahead of the
            // object.
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C036), img(m, 0x060C93D8u));
            c->r[5] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 28);
            for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, BOX_WORDS[i]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060C9414u));
            return c88_moves_started(c, k);
        }
    } else if (c->r[2] == 0x20) {
        if (c->r[12] & 0x0001u) return c88_move(c, k, img(m, vs::F_0606C150), img(m, 0x060C9426u));
        if (c->r[12] & 0x0004u) return c88_move(c, k, img(m, vs::F_060C896A), img(m, 0x060C9434u));
    }
    // Any other direction set (0x80 or 0x40 together with 0x20, say): the low attacks while 0x20 is held.
    if (!(rds16(c->r[14] + act::HELD) & 0x0020u)) return c88_moves_leave(c, c->r[k.zero]);
    if (c->r[12] & 0x0001u) return c88_move(c, k, img(m, vs::F_0606C150), img(m, 0x060C9450u));
    if (c->r[12] & 0x0004u) return c88_move(c, k, img(m, vs::F_060C896A), img(m, 0x060C945Eu));
    c88_moves_leave(c, c->r[k.zero]);
}

// 060C930C: the move check in VS.BIN's form (R13 = 1, R11 = 0).
SH2_BODY(eng_060C930C, vs::F_060C930C)
void eng_060C930C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_c88_moves(c, m, false);
}

namespace {

void c88_air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060C947E);
    c->r[0] = r0;
    RTS(c);
}

}  // namespace

// 060C947E: the air buttons (R4 stays the object, R14 unsaved; the local word is the held word +418):
// with 0x0020 held the newly pressed 0x0001 gives action 179, else 0x0001 gives 178; 0x0004 gives 176
// either way.
SH2_BODY(eng_060C947E, vs::F_060C947E)
void eng_060C947E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060C947E);
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)rds16(c->r[4] + act::HELD));
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[0] = act::PRESSED;
    c->r[1] = rd16(c->r[4] + c->r[0]);
    uint32_t starter = 0, ret = 0;
    if (rd32(c->r[15]) & 0x20u) {
        if (c->r[1] & c->r[7])
            starter = img(m, vs::F_0606C21A);
        else if (c->r[1] & c->r[6])
            starter = img(m, vs::F_0606C1B4);
        ret = img(m, 0x060C94CAu);
    } else {
        if (c->r[1] & c->r[7])
            starter = img(m, vs::F_0606C1F8);
        else if (c->r[1] & c->r[6])
            starter = img(m, vs::F_0606C1B4);
        ret = img(m, 0x060C9502u);
    }
    if (starter == 0) return c88_air_leave(c, 0);
    GCALL(c, starter, ret);
    c88_air_leave(c, 1);
}

namespace {

// One slot of the special-move check: the facing written before the start (-1: none), the starters of
// b1 (changed 0x0001) and b4 (0x0004) and their return points; slot 9 starts without a button.
struct c88_slot {
    uint32_t slot;
    int facing;
    uint32_t on1, ret1, on4, ret4;
    bool any;
};

constexpr c88_slot SLOTS[] = {
    {8, -1, vs::F_060C89D4, 0x060C953Eu, vs::F_060C89A2, 0x060C9550u, false},
    {9, -1, vs::F_060C8B14, 0x060C9564u, vs::F_060C8B14, 0x060C9564u, true},
    {10, 0, vs::F_060C8A6C, 0x060C9580u, vs::F_060C8A34, 0x060C9596u, false},
    {11, 1, vs::F_060C8A6C, 0x060C95B0u, vs::F_060C8A34, 0x060C95C6u, false},
    {12, 0, vs::F_060C8ADC, 0x060C95F6u, vs::F_060C8AA4, 0x060C95E0u, false},
    {13, 1, vs::F_060C8ADC, 0x060C9626u, vs::F_060C8AA4, 0x060C9610u, false},
};

// The start of a slot's move: facing, starter (R4 = the object), the done flag cleared (R13 = 0),
// R0 = 1 (R12); both addresses mapped.
void c88_special(sh2_ctx *c, const c88_slot &s, uint32_t starter, uint32_t ret) {
    if (s.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)s.facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(s.slot), c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, vs::SAVES_060C9514);
    RTS(c);
}

}  // namespace

// 060C9514: the special-move check. R14 = the object, R13 = 0, R12 = 1; the first done slot of 8 to 13
// (in that order) whose button is in the changed word (+422; 0x0001 before 0x0004) starts its move;
// slot 9 needs no button and is taken even when its starter refuses for lack of gauge.
SH2_BODY(eng_060C9514, vs::F_060C9514)
void eng_060C9514(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060C9514);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[1] = rd16(c->r[14] + act::CHANGED);
    for (const c88_slot &s : SLOTS) {
        if (rd8(c->r[14] + done_of(s.slot)) != c->r[12]) continue;
        if (s.any || (c->r[1] & 0x0001u)) return c88_special(c, s, img(m, s.on1), img(m, s.ret1));
        if (c->r[1] & 0x0004u) return c88_special(c, s, img(m, s.on4), img(m, s.ret4));
    }
    c->r[0] = c->r[13];
    pop_saves(c, vs::SAVES_060C9514);
    RTS(c);
}
