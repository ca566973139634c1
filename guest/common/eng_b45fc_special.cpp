// The check on bit 1 of the check flags of fighter types B45FC, B5C40 and B6E08 (one logic, each type
// with its own targets): the common dash sequences (slots 2 and 3, not during the dash itself) and the
// back-step sequence (slot 4, not during the back step), then the button moves by the held direction
// d = +418 & 0xF0 and the newly pressed buttons 0x0001 (tested first) and 0x0004, then the crouch bit
// alone. The move 161 also enters a hit box from the box request. Type B45FC's copy is longer than the
// other two: it keeps d in a word below its frame and returns at its own call sites; B5C40's and
// B6E08's share one table of return points.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// A type's targets and the return points of its calls (canonical).
struct b45_special {
    uint32_t s160, s161, s162, s163, s170, box_fn;  // the common starters and the box entry
    uint32_t dash, back, crouch_4, low_1, low_4;    // the d = 0x20 / n & 4 target, the crouch-bit targets
    int16_t box[9];                                 // the box words +6 .. +22 after the move 161
    uint32_t ret_dash2, ret_dash3, ret_back;
    uint32_t ret_162, ret_160, ret_163, ret_161, ret_box, ret_170, ret_d20_4, ret_low_1, ret_low_4;
};

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2;
constexpr uint32_t DONE_3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE_4 = act::COMMANDS + 4 * 4 + 2;

// R14 = the fighter, R13 = d, R12 = the action, R11 = the newly pressed buttons.
void one_and_leave(sh2_ctx *c) {
    c->r[0] = 1;
    pop_saves(c, vs::SAVES_060B500A);
    RTS(c);
}

// A sequence start: the facing (unless negative), the starter, the flag cleared, R0 = 1.
void sequence(sh2_ctx *c, const sh2_reloc *m, uint32_t done, int facing, uint32_t starter, uint32_t ret) {
    if (facing >= 0) {
        c->r[0] = act::FACING;
        c->r[3] = (uint32_t)facing;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    c->r[3] = img(m, starter);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, ret));
    c->r[0] = done;
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0], c->r[3]);
    one_and_leave(c);
}

// A button move: the starter, R0 = 1.
void button(sh2_ctx *c, const sh2_reloc *m, uint32_t starter, uint32_t ret) {
    c->r[3] = img(m, starter);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, ret));
    one_and_leave(c);
}

// The move 161, then the box request (bytes +4 = 184, +5 = 26, the nine words) entered for the fighter.
void move_161_box(sh2_ctx *c, const sh2_reloc *m, const b45_special &k) {
    c->r[3] = img(m, k.s161);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, k.ret_161));
    c->r[5] = bss(m, vs::BOX_REQUEST);
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    for (int i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * (uint32_t)i, (uint16_t)k.box[i]);
    c->r[3] = img(m, k.box_fn);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, k.ret_box));
    one_and_leave(c);
}

void b45_special_check(sh2_ctx *c, const sh2_reloc *m, const b45_special &k) {
    push_saves(c, vs::SAVES_060B500A);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rd8(c->r[14] + DONE_2) == 1) return sequence(c, m, DONE_2, 0, k.dash, k.ret_dash2);
        if (rd8(c->r[14] + DONE_3) == 1) return sequence(c, m, DONE_3, 1, k.dash, k.ret_dash3);
        if (c->r[12] == 24) goto buttons;
    }
    if (rd8(c->r[14] + DONE_4) == 1) return sequence(c, m, DONE_4, -1, k.back, k.ret_back);
buttons:
    c->r[11] = rd16(c->r[14] + act::PRESSED);
    if (c->r[13] == 0) {
        if (c->r[11] & 1u) return button(c, m, k.s162, k.ret_162);
        if (c->r[11] & 4u) return button(c, m, k.s160, k.ret_160);
    } else if (c->r[13] == 0x80 || c->r[13] == 0x40) {
        if (c->r[11] & 1u) return button(c, m, k.s163, k.ret_163);
        if (c->r[11] & 4u) return move_161_box(c, m, k);
    } else if (c->r[13] == 0x20) {
        if (c->r[11] & 1u) return button(c, m, k.s170, k.ret_170);
        if (c->r[11] & 4u) return button(c, m, k.crouch_4, k.ret_d20_4);
    }
    if (rd16(c->r[14] + act::HELD) & 0x20u) {
        if (c->r[11] & 1u) return button(c, m, k.low_1, k.ret_low_1);
        if (c->r[11] & 4u) return button(c, m, k.low_4, k.ret_low_4);
    }
    c->r[0] = 0;
    pop_saves(c, vs::SAVES_060B500A);
    RTS(c);
}

// Return points at the same distances from each copy's start (B5C40 and B6E08).
constexpr b45_special special_of(uint32_t at, uint32_t dash, uint32_t back, uint32_t crouch_4, uint32_t low_1,
                                 uint32_t low_4, const int16_t (&box)[9]) {
    return {vs::F_0606C004, vs::F_0606C036,
            vs::F_0606C068, vs::F_0606C09A,
            vs::F_0606C150, vs::F_0606F1D8,
            dash,           back,
            crouch_4,       low_1,
            low_4,          {box[0], box[1], box[2], box[3], box[4], box[5], box[6], box[7], box[8]},
            at + 0x2Au,     at + 0x42u,
            at + 0x62u,     at + 0x8Cu,
            at + 0x9Cu,     at + 0xB8u,
            at + 0xC8u,     at + 0x11Cu,
            at + 0x136u,    at + 0x146u,
            at + 0x166u,    at + 0x176u};
}

constexpr int16_t BOX_B5C40[9] = {8, -30, 0, 32, 4, 8, 0, 0, 0};

constexpr b45_special B5C40 = special_of(vs::F_060B6184, vs::F_060B5C4E, vs::F_060B5C84, vs::F_060B5DA8,
                                         vs::F_060B5DE0, vs::F_060B5E18, BOX_B5C40);
constexpr b45_special B6E08 = special_of(vs::F_060B7308, vs::F_060B6E16, vs::F_060B6E4C, vs::F_060B6EEC,
                                         vs::F_060B6F5C, vs::F_060B6F94, BOX_B5C40);

// ---- Type B45FC's own form: R13 = 0 (the cleared flag), R11 = 1 (R0 after a start), d in the word
// below the frame and then in R12, R7 = the newly pressed buttons, R5 / R4 = their bits 0x0001 / 0x0004.

void b45fc_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060B500A);
    RTS(c);
}
// A sequence start: the facing (2: kept), the starter, then the slot's flag cleared.
void b45fc_sequence(sh2_ctx *c, const sh2_reloc *m, uint32_t done, uint32_t facing, uint32_t starter,
                    uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, img(m, starter), img(m, ret));
    wr8(c->r[14] + done, c->r[13]);
    b45fc_leave(c, c->r[11]);
}
void b45fc_button(sh2_ctx *c, const sh2_reloc *m, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, img(m, starter), img(m, ret));
    b45fc_leave(c, c->r[11]);
}
// The move 161, then its box (bytes +4 = 184, +5 = 26, the nine words) entered for the fighter.
void b45fc_161(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606C036), img(m, 0x060B50ECu));
    static constexpr int16_t BOX[9] = {8, -8, 0, 24, 8, 24, 32, 0, 0};
    c->r[5] = bss(m, vs::BOX_REQUEST);
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)BOX[i]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060B5120u));
    b45fc_leave(c, c->r[11]);
}

}  // namespace

SH2_BODY(eng_060B500A, vs::F_060B500A)
void eng_060B500A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060B500A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + DONE_2) == c->r[11]) return b45fc_sequence(c, m, DONE_2, 0, vs::F_060B460A, 0x060B5042u);
        if (rd8(a + DONE_3) == c->r[11]) return b45fc_sequence(c, m, DONE_3, 1, vs::F_060B460A, 0x060B505Au);
    }
    if (action != 24 && rd8(a + DONE_4) == c->r[11])
        return b45fc_sequence(c, m, DONE_4, 2, vs::F_060B463C, 0x060B508Eu);
    c->r[12] = rd16(c->r[15]);
    c->r[7] = rd16(a + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = c->r[7] & 0x0004u;
    if (c->r[12] == 0) {
        if (c->r[5]) return b45fc_button(c, m, vs::F_0606C068, 0x060B50B6u);
        if (c->r[4]) return b45fc_button(c, m, vs::F_0606C004, 0x060B50C4u);
    } else if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5]) return b45fc_button(c, m, vs::F_0606C09A, 0x060B50DEu);
        if (c->r[4]) return b45fc_161(c, m);
    } else if (c->r[12] == 0x20u) {
        if (c->r[5]) return b45fc_button(c, m, vs::F_0606C150, 0x060B5134u);
        if (c->r[4]) return b45fc_button(c, m, vs::F_0606C0CC, 0x060B5142u);
    }
    if (rd16(a + act::HELD) & 0x0020u) {
        if (c->r[5]) return b45fc_button(c, m, vs::F_0606C150, 0x060B5180u);
        if (c->r[4]) return b45fc_button(c, m, vs::F_0606C0CC, 0x060B518Eu);
    }
    b45fc_leave(c, 0);
}

SH2_BODY(eng_060B6184, vs::F_060B6184)
void eng_060B6184(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b45_special_check(c, m, B5C40);
}
SH2_BODY(eng_060B7308, vs::F_060B7308)
void eng_060B7308(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b45_special_check(c, m, B6E08);
}
