// Kind 060C320C's check routines of bits 1, 2 and 3 (R4 = the fighter): the dashes and plain attacks, the
// command moves of the completed button sequences, and the attacks in the air. They decide as VS.BIN's
// type 8CE0 routines do (eng_kind8460_8be0_select.cpp) but build other frames: bit 1 saves R14, R13, R12, R11
// and PR (R13 = 0, R11 = 1) and keeps the held word +418 in a stack long; bit 2 saves R14, R13, R12 and PR
// (R13 = 0, R12 = 1) and keeps the done flags of slots 8, 12, 13 and 9 in four stack longs; bit 3 saves
// PR only and keeps +418 in a stack long. A routine that starts a move (or enters a box, or consumes a
// done flag) returns R0 = 1, else R0 = 0. H is the held word, D = H & 0xF0, P the newly pressed word
// +420, Q the changed word +422.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The attack box request: bytes +4, +5, words +6 to +22.
struct box_row {
    uint8_t b4, b5;
    int16_t w[9];
};
constexpr box_row BOX_161{184, 26, {8, -60, 0, 48, 4, 8, 32, 0, 0}};       // after the rising attack 161
constexpr box_row BOX_SLOT10{186, 26, {24, -56, 0, 24, 8, 16, 32, 0, 0}};  // slot 10 toward a direction

void fill_box(const box_row &b) {
    const uint32_t q = bss(M, vs::BOX_REQUEST);
    wr8(q + 4, b.b4);
    wr8(q + 5, b.b5);
    for (uint32_t i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, (uint16_t)b.w[i]);
}

// ---- Bits 1 and 2: R14 = the fighter, R13 = 0; `locals` stack longs below the saves.
struct frame {
    const sh2_saves &saves;
    uint32_t locals;
};
constexpr frame BIT1{tvs::SAVES_060C25E6, 1};
constexpr frame BIT2{tvs::SAVES_060C281A, 4};

void leave(sh2_ctx *c, const frame &f, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4 * f.locals;
    pop_saves(c, f.saves);
    RTS(c);
}

// The box of the fighter (R14) entered for the frame, then R0 = 1.
void enter_box(sh2_ctx *c, const frame &f, const box_row &b, uint32_t ret) {
    fill_box(b);
    c->r[4] = c->r[14];
    c->r[5] = bss(M, vs::BOX_REQUEST);
    GCALL(c, img(M, vs::F_0606F1D8), ret);
    leave(c, f, 1);
}

// Starter `to` (canonical) with R4 = the fighter; then slot `slot`'s done flag cleared (0: none) and the
// box `box` entered (null: none); R0 = 1.
void start(sh2_ctx *c, const frame &f, uint32_t to, uint32_t ret, uint32_t slot = 0,
           const box_row *box = nullptr) {
    c->r[4] = c->r[14];
    GCALL(c, img(M, to), ret);
    if (slot != 0) wr8(c->r[14] + done_of(slot), c->r[13]);
    if (box != nullptr) return enter_box(c, f, *box, ret + 8u);
    leave(c, f, 1);
}

// The entry's frame: the saves, R14 = the fighter, R13 = 0, the constant 1 in `one`, the stack longs.
void open(sh2_ctx *c, const frame &f, uint32_t one) {
    push_saves(c, f.saves);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[one] = 1;
    c->r[15] -= 4 * f.locals;
}

constexpr uint32_t E1 = 0x060C25E6u;  // bit 1
constexpr uint32_t E2 = 0x060C281Au;  // bit 2
constexpr uint32_t E3 = 0x060C276Au;  // bit 3

// Kind 060C320C's own starters, at VS.BIN's type 8CE0 addresses (the map moves them).
constexpr uint32_t DASH = vs::F_060C0ADA, BACK_HOP = vs::F_060C0B0C, RISE = vs::F_060C0B46,
                   LOW_RUSH = vs::F_060C0B8E;

}  // namespace

// 060C25E6: bit 1. Slots 2 and 3 (not in action 23) dash toward facing 0 or 1; slot 4 (not in action 24)
// hops back; then the attacks by D and P (0x0001 before 0x0004), the rising attack with its box; a held
// 0x20 (from the kept word) with any other D gives the low attacks.
SH2_ENTRY void tvs_060C25E6(sh2_ctx *c) {
    const frame &f = BIT1;
    open(c, f, 11);
    const uint32_t a = c->r[14];
    c->r[3] = (uint32_t)rds16(a + act::HELD);
    wr32(c->r[15], c->r[3]);
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + done_of(2)) == 1) {
            wr8(a + act::FACING, 0);
            return start(c, f, DASH, E1 + 0x1Eu, 2);
        }
        if (rd8(a + done_of(3)) == 1) {
            wr8(a + act::FACING, 1);
            return start(c, f, DASH, E1 + 0x36u, 3);
        }
    }
    if (action != 24 && rd8(a + done_of(4)) == 1) return start(c, f, BACK_HOP, E1 + 0x4Eu, 4);
    const uint32_t d = rd16(a + act::HELD) & 0xF0u, p = rd16(a + act::PRESSED);
    if (d == 0) {
        if (p & 0x01u) return start(c, f, vs::F_0606C068, E1 + 0x66u);
        if (p & 0x04u) return start(c, f, vs::F_0606C004, E1 + 0x76u);
    } else if (d == 0x80 || d == 0x40) {
        if (p & 0x01u) return start(c, f, vs::F_0606C09A, E1 + 0x86u);
        if (p & 0x04u) return start(c, f, RISE, E1 + 0x96u, 0, &BOX_161);
    } else if (d == 0x20) {
        if (p & 0x01u) return start(c, f, vs::F_0606C150, E1 + 0xA6u);
        if (p & 0x04u) return start(c, f, vs::F_0606C0CC, E1 + 0xB6u);
    }
    if (!(rd32(c->r[15]) & 0x20u)) return leave(c, f, 0);
    if (p & 0x01u) return start(c, f, vs::F_0606C150, E1 + 0xC6u);
    if (p & 0x04u) return start(c, f, LOW_RUSH, E1 + 0xD6u);
    leave(c, f, 0);
}

// 060C281A: bit 2. Slot 1 first (action 46); slot 10 turns the fighter to a held 0x80 or 0x40 and enters
// its box, or with any other D starts 227; then by Q (0x0001, 0x0004, 0x1000) the first done slot of 8, 12
// (facing 0), 13 (facing 1) and 9 (not with 0x1000) starts its move, its flag cleared; a gauge start that
// is refused still counts.
SH2_ENTRY void tvs_060C281A(sh2_ctx *c) {
    struct cell {
        uint32_t slot, local;
        uint8_t facing;  // 2: kept
        uint32_t to;
    };
    static constexpr uint32_t QBITS[3] = {0x0001u, 0x0004u, 0x1000u};
    static constexpr cell ROWS[3][4] = {
        {{8, 0, 2, vs::F_060C0C76},
         {12, 1, 0, vs::F_060C0D4A},
         {13, 2, 1, vs::F_060C0D4A},
         {9, 3, 2, vs::F_060C0DF4}},
        {{8, 0, 2, vs::F_060C0CBC},
         {12, 1, 0, vs::F_060C0D02},
         {13, 2, 1, vs::F_060C0D02},
         {9, 3, 2, vs::F_060C0E2E}},
        {{8, 0, 2, vs::F_060C0E68}, {12, 1, 0, vs::F_060C0EA4}, {13, 2, 1, vs::F_060C0EA4}, {0, 0, 2, 0}},
    };
    const frame &f = BIT2;
    open(c, f, 12);
    const uint32_t a = c->r[14];
    if (rd8(a + done_of(1)) == 1) return start(c, f, vs::F_0606D656, E2 + 0x1Cu, 1);
    if (rd8(a + done_of(10)) == 1) {
        const uint32_t d = rd16(a + act::HELD) & 0xF0u;
        if (d == 0x80 || d == 0x40) {
            wr8(a + done_of(10), c->r[13]);
            wr8(a + act::FACING, d == 0x80 ? 0 : 1);
            return enter_box(c, f, BOX_SLOT10, d == 0x80 ? E2 + 0x3Au : E2 + 0x5Au);
        }
        return start(c, f, vs::F_060C0DC0, E2 + 0x76u, 10);
    }
    const uint32_t q = rd16(a + act::CHANGED);
    for (uint32_t i = 0; i < 4; ++i) wr32(c->r[15] + 4 * i, (uint32_t)rds8(a + done_of(ROWS[0][i].slot)));
    for (uint32_t b = 0; b < 3; ++b) {
        if (!(q & QBITS[b])) continue;
        for (uint32_t i = 0; i < 4; ++i) {
            const cell &k = ROWS[b][i];
            if (k.slot == 0 || rd32(c->r[15] + 4 * k.local) != 1) continue;
            if (k.facing != 2) wr8(a + act::FACING, k.facing);
            return start(c, f, k.to, E2 + 0x90u + 0x14u * (4 * b + i), k.slot);
        }
    }
    leave(c, f, 0);
}

// 060C276A: bit 3 (PR saved only, R4 the fighter throughout). A held 0x02 raises the guard (action 60);
// otherwise P 0x0001 gives action 178 and P 0x0004 action 177 with a held 0x20 (from the kept word), 176
// without it.
SH2_ENTRY void tvs_060C276A(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C276A);
    c->r[15] -= 4;
    const uint32_t a = c->r[4];
    wr32(c->r[15], (uint32_t)rds16(a + act::HELD));
    const uint32_t h = rd32(c->r[15]), p = rd16(a + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (h & 0x02u) {
        to = vs::F_0606BFD0, ret = E3 + 0x18u;
    } else if (h & 0x20u) {
        if (p & 0x01u)
            to = vs::F_0606C1F8, ret = E3 + 0x30u;
        else if (p & 0x04u)
            to = vs::F_0606C1D6, ret = E3 + 0x40u;
    } else {
        if (p & 0x01u)
            to = vs::F_0606C1F8, ret = E3 + 0x5Au;
        else if (p & 0x04u)
            to = vs::F_0606C1B4, ret = E3 + 0x6Au;
    }
    if (to != 0) {
        c->r[4] = a;
        GCALL(c, img(M, to), ret);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060C276A);
    RTS(c);
}
