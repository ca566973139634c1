// Character kind 060CC7E4: the set-up, its three starters (the dash 23, the back step 24, the answer to
// reaction 184), the reaction checks by the check flags, the motion step (always the shared one), the
// move-input check (the common sequences only), the slot moves and pad attacks, the air pad attacks, the
// slot-1/slot-11 check that no routine calls, and the reaction step.
#include "guest/common/eng.h"
#include "guest/common/eng_cc7e4_shape.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

constexpr uint32_t N = K24_NONE;
// first return point, action, mode, +272, momentum, speed clear, +278, floor, vx, vy, ay, +212, cost, facing
constexpr kinds_c4444_start S_184{0x060CC7FCu, 184, 2, 0, false, true, false, true, N, N, N, true, 0, false};
constexpr kinds_c4444_start S_23{0x060CCCB2u, 23,          20, 0, false, false, false,
                                 false,       0x00040000u, 0,  N, true,  0,     false};
constexpr kinds_c4444_start S_24{0x060CCD16u, 24,          19, 1, false, false, false,
                                 false,       0xFFFD0000u, 0,  N, false, 0,     false};

}  // namespace

// The set-up: +208 = the kind's block, the scale 1.0; R0 = 164, R2 = 0x100, R3 = the block.
SH2_BODY(eng_060CC7E4, vs::F_060CC7E4)
void eng_060CC7E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::CC7E4_PARAMS);
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 184/2, the answer to reaction 184: reset, speeds cleared, onto the ground, +212 = 0.
SH2_BODY(eng_060CC7F2, vs::F_060CC7F2)
void eng_060CC7F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_184);
}

// The reaction checks, none while a reaction is pending: by the check flags (read afresh before each
// test) 0x01 the ground-move check (its result unused), 0x02 the slot moves and pad attacks (which end
// the checks when they started one; the low byte of R0 counts), 0x08 the air pad attacks.
SH2_BODY(eng_060CC826, vs::F_060CC826)
void eng_060CC826(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CC826;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    if (rd8(c->r[14] + c->r[0]) != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CC890), img(m, 0x060CC83Eu));
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CCA32), img(m, 0x060CC84Eu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CCB7A), img(m, 0x060CC85Eu));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// The motion step: the shared one for every mode, then the asked-for second pass of the reaction checks
// (+274 exactly 1, cleared after it; also with a reaction pending, when the checks do nothing).
SH2_BODY(eng_060CC868, vs::F_060CC868)
void eng_060CC868(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CC826;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606A534), img(m, 0x060CC874u));
    c->r[0] = act::RERUN;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060CC826), img(m, 0x060CC87Eu));
        c->r[2] = 0;
        b8(c, act::RERUN, c->r[2]);
    }
    pop_saves(c, S);
    RTS(c);
}

// The move-input check: the common button sequences, by a jump through R3 with R4 as received.
SH2_BODY(eng_060CC88A, vs::F_060CC88A)
void eng_060CC88A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::F_0606DF66);
    GJUMP(c, c->r[3]);
}

namespace {

const sh2_saves &SMOV = vs::SAVES_060CCA32;

void moves_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 8;
    pop_saves(c, SMOV);
    RTS(c);
}

// A sequence move: the facing (unless negative), the starter, the done flag cleared (R13 = 0), R0 = 1.
// (`starter` and `ret` mapped.)
void moves_sequence(sh2_ctx *c, uint32_t slot, int facing, uint32_t starter, uint32_t ret) {
    if (facing >= 0) {
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], (uint32_t)facing);
    }
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    c->r[0] = done_of(slot);
    wr8(c->r[14] + c->r[0], c->r[13]);
    moves_leave(c, c->r[12]);
}

// A pad attack: the starter (R4 = the object), R0 = 1 (both addresses mapped).
void moves_attack(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    moves_leave(c, c->r[12]);
}

// The box of the standing button-4 attack toward a held direction: words +6 to +22 of the request.
constexpr uint16_t BOX_WORDS[] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};

}  // namespace

// The slot moves and pad attacks. R14 = the object, R13 = 0, R12 = 1; [SP] = held (+418), [SP+4] =
// held AND 0xF0. Outside action 23 a done slot 2 dashes facing 0, else a done slot 3 facing 1; outside
// action 24 a done slot 4 steps back. Then the newly pressed buttons (0x0001 before 0x0004): with
// exactly one of the directions 0x80 / 0x40 the attacks 162 / 160 (160 files an attack box 184/26), with
// 0x20 held 170 / 168, else 162 / 160 without the box. R0 = 1 when a move started, else 0.
SH2_BODY(eng_060CCA32, vs::F_060CCA32)
void eng_060CCA32(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SMOV);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD));
    wr32(c->r[15] + 4, rd32(c->r[15]) & 0xF0u);
    c->r[1] = rd8(c->r[14] + act::ACTION);
    if (c->r[1] != 23) {
        if (rd8(c->r[14] + done_of(2)) == c->r[12])
            return moves_sequence(c, 2, 0, img(m, vs::F_060CCCA8), img(m, 0x060CCA62u));
        if (rd8(c->r[14] + done_of(3)) == c->r[12])
            return moves_sequence(c, 3, 1, img(m, vs::F_060CCCA8), img(m, 0x060CCA78u));
        if (c->r[1] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == c->r[12])
        return moves_sequence(c, 4, -1, img(m, vs::F_060CCD0C), img(m, 0x060CCA92u));
buttons:
    c->r[1] = rd16(c->r[14] + act::PRESSED);
    c->r[2] = c->r[1] & 0x0001u;
    c->r[3] = c->r[1] & 0x0004u;
    c->r[0] = rd32(c->r[15] + 4);
    if (c->r[0] == 0x80 || c->r[0] == 0x40) {
        if (c->r[2]) return moves_attack(c, img(m, vs::F_0606C068), img(m, 0x060CCAB2u));
        if (c->r[3]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C004), img(m, 0x060CCAC0u));
            c->r[5] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, BOX_WORDS[i]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060CCAFCu));
            return moves_leave(c, c->r[12]);
        }
    }
    if (rd32(c->r[15]) & 0x20u) {
        if (c->r[2]) return moves_attack(c, img(m, vs::F_0606C150), img(m, 0x060CCB0Eu));
        if (c->r[3]) return moves_attack(c, img(m, vs::F_0606C0CC), img(m, 0x060CCB1Cu));
    } else {
        if (c->r[2]) return moves_attack(c, img(m, vs::F_0606C068), img(m, 0x060CCB36u));
        if (c->r[3]) return moves_attack(c, img(m, vs::F_0606C004), img(m, 0x060CCB44u));
    }
    moves_leave(c, c->r[13]);
}

namespace {

void air_leave(sh2_ctx *c, uint32_t r0) {
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060CCB7A);
    c->r[0] = r0;
    RTS(c);
}

}  // namespace

// The air pad attacks (R4 stays the object; [SP] = the held word +418): the newly pressed 0x0001 gives
// action 178 either way; 0x0004 gives 177 with 0x20 held, else 176. R0 = 1 after a start, else 0.
SH2_BODY(eng_060CCB7A, vs::F_060CCB7A)
void eng_060CCB7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060CCB7A);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[0] = act::PRESSED;
    c->r[1] = rd16(c->r[4] + c->r[0]);
    uint32_t starter = 0, ret = 0;
    if (rd32(c->r[15]) & 0x20u) {
        if (c->r[1] & 0x0001u)
            starter = img(m, vs::F_0606C1F8), ret = img(m, 0x060CCBA6u);
        else if (c->r[1] & 0x0004u)
            starter = img(m, vs::F_0606C1D6), ret = img(m, 0x060CCBB4u);
    } else {
        if (c->r[1] & 0x0001u)
            starter = img(m, vs::F_0606C1F8), ret = img(m, 0x060CCBD4u);
        else if (c->r[1] & 0x0004u)
            starter = img(m, vs::F_0606C1B4), ret = img(m, 0x060CCBE2u);
    }
    if (starter == 0) return air_leave(c, 0);
    GCALL(c, starter, ret);
    air_leave(c, 1);
}

// The slot-1/slot-11 check, a chain: 060CCC10 pushes R14 and sets R14 = R4, R0 = 294; 060CCC16 pushes
// PR and tests the done flag at R14 + R0 (slot 1: action 46); 060CCC32 tests slot 11 (action 218). A
// started move clears its flag and returns R0 = 1; with neither flag the chain goes on at 060CCC4E
// (R0 = 0, PR and R14 popped).
SH2_BODY(eng_060CCC10, vs::F_060CCC10, vs::F_060CCC16, vs::F_060CCC32)
void eng_060CCC10(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060CC826;
    if (entry == vs::F_060CCC16) goto e16;
    if (entry == vs::F_060CCC32) goto e32;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = done_of(1);
e16:
    push_saves(c, S, 1);
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D656), img(m, 0x060CCC26u));
        c->r[0] = done_of(1);
        wr8(c->r[14] + c->r[0], 0);
        c->r[0] = 1;
        pop_saves(c, S);
        RTS(c);
    }
e32:
    c->r[0] = done_of(11);
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0608226C), img(m, 0x060CCC42u));
        c->r[0] = done_of(11);
        wr8(c->r[14] + c->r[0], 0);
        c->r[0] = 1;
        pop_saves(c, S);
        RTS(c);
    }
    GJUMP(c, img(m, vs::F_060CCC4E));
}

// The reaction step: a falling hit (actions 96 to 98, negative x acceleration) with the newly pressed
// 0x0004 gives action 192; then the kind's own reaction 184 or the shared dispatch, each a jump with the
// frame popped.
SH2_BODY(eng_060CCC56, vs::F_060CCC56)
void eng_060CCC56(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060CC826;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] - 96u <= 2u && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x060CCC7Au));
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, img(m, vs::F_060CC7F2));
    GJUMP(c, img(m, vs::F_0606A638));
}

// 23/20, the dash at 4.0 (y speed 0, +212 cleared).
SH2_BODY(eng_060CCCA8, vs::F_060CCCA8)
void eng_060CCCA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_23);
}

// 24/19, the back step at -3.0 (y speed 0, in the low stance +272 = 1, +212 kept).
SH2_BODY(eng_060CCD0C, vs::F_060CCD0C)
void eng_060CCD0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_24);
}
