// Kind A's motion mode 37, the fan of action 228: on the first tick of frame 3 n + 1 pieces (n = the power
// byte +268 >> 2, at most 6) from angle 256 - 32n in steps of 64, the angle mirrored by the facing; each a
// run of three task records looked for from record 11 (handler 0607CABA), placed 0x2C00 x width ahead
// and 0x4200 x height above the fighter plus 64 x its angle's offset, with speed 16 along the angle, the
// accelerations 0x4000 + 512 x +268, the fighter's stats, sound effect 29 and an effect at the piece. A
// full task table skips that piece only. At the animation end the fighter stands, or takes action 9
// when its gauge has gone negative.
// Registers: R12 the fighter, R13 the effect request, R14 the piece, R9 the angle, R8 the cosine, R10 =
// 256 (the divisor), R11 = 0. Stack: word +0 the sine, word +4 the piece counter, long +8 the count.
// The routine is entered at its start, at its end test, at the allocation call's delay slot and at the
// two halves of a piece's set-up; the earlier pieces run on into the later ones through their slots.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIRST_RECORD = 11, END_RECORD = 528;

// Return points of the routine's calls.
constexpr uint32_t RET_SINE = 0x0608CF72u, RET_COSINE = 0x0608CF7Au, RET_RECORDS = 0x0608CF82u,
                   RET_ALLOC = 0x0608CF8Eu, RET_CLEAR0 = 0x0608CF9Eu, RET_CLEAR1 = 0x0608CFA6u,
                   RET_CLEAR2 = 0x0608CFAEu, RET_CLEAR3 = 0x0608CFB6u, RET_CLEAR4 = 0x0608CFBEu,
                   RET_DIV_X = 0x0608D000u, RET_DIV_Y = 0x0608D034u, RET_STATS = 0x0608D0F6u,
                   RET_SOUND = 0x0608D0FCu, RET_EFFECT = 0x0608D150u;

void after_alloc(sh2_ctx *c);

// The end test: the frame popped; at the animation end on into standing, or action 9 below 0 gauge.
void end_test(sh2_ctx *c) {
    c->r[4] = c->r[12];
    c->r[15] += 12;
    pop_saves(c, tvs::SAVES_0608CEE4);
    if (rds8(c->r[4] + 88) == 1) {
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(&tvs_reloc, vs::F_0606D5E4));
        GJUMP(c, img(&tvs_reloc, vs::F_0606BAF8));
    }
    RTS(c);
}

// One piece from its angle on: the sine and cosine, the piece's run of records.
void piece(sh2_ctx *c) {
    c->r[4] = rd8(c->r[12] + 187) == 0 ? c->r[9] : 0x400u - c->r[9];
    GCALL(c, k0::F_06009764, RET_SINE);
    wr16(c->r[15] + 0, (uint16_t)c->r[0]);
    c->r[4] = rd8(c->r[12] + 187) == 0 ? c->r[9] : 0x400u - c->r[9];
    GCALL(c, k0::F_06009772, RET_COSINE);
    c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, RET_RECORDS);
    c->r[4] = FIRST_RECORD;
    c->r[5] = END_RECORD;
    c->r[7] = img(&tvs_reloc, vs::F_0607C6E2);
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, RET_ALLOC);
    after_alloc(c);
}

// The piece counter and the angle advanced; the next piece or the end test.
void next(sh2_ctx *c) {
    wr16(c->r[15] + 4, (uint16_t)(rd16(c->r[15] + 4) + 1u));
    c->r[9] += 64;
    if ((int32_t)rds16(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 8)) {
        piece(c);
        return;
    }
    end_test(c);
}

// After the allocation (R0 = the piece or 0): the piece cleared, its kind, position and speeds set, on
// into the second half of the set-up.
void after_alloc(sh2_ctx *c) {
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        next(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(&tvs_reloc, vs::F_0606DDF4), RET_CLEAR0);
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(&tvs_reloc, vs::F_0606DDFC), RET_CLEAR1);
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(&tvs_reloc, vs::F_0606DE32), RET_CLEAR2);
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(&tvs_reloc, vs::F_0606DE54), RET_CLEAR3);
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(&tvs_reloc, vs::F_0606DEB0), RET_CLEAR4);
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + 86, 7);
    wr8(c->r[14] + 263, 5);
    wr16(c->r[14] + 160, 0x0040);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[15] + 0) * rds16(c->r[12] + 166);  // sine x width
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, RET_DIV_X);
    c->r[2] = (2u * (uint32_t)(int32_t)rds8(c->r[12] + 187) - 1u) * rds16(c->r[12] + 166);
    c->macl = c->r[2] * 0x2C00u;
    wr32(c->r[14] + 124, rd32(c->r[12] + 124) - c->macl + c->r[0] * 64u);
    c->r[1] = c->r[8] * rds16(c->r[12] + 168);  // cosine x height
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, RET_DIV_Y);
    c->macl = rds16(c->r[12] + 168) * 0x4200u;
    wr32(c->r[14] + 128, rd32(c->r[12] + 128) - c->macl - c->r[0] * 64u);
    wr32(c->r[14] + 132, rd32(c->r[12] + 132));
    wr32(c->r[14] + 136, (uint32_t)(int32_t)rds16(c->r[15] + 0) << 4);
    wr32(c->r[14] + 140, 0u - (c->r[8] << 4));
    wr32(c->r[14] + 144, c->r[11]);
    c->r[3] = (rd8(c->r[12] + 268) << 9) + 0x4000u;
    wr32(c->r[14] + 156, c->r[3]);
    c->r[0] = 152;
    GJUMP(c, tvs::F_0608D0C0);
}

}  // namespace

// 0608CEE4: mode 37 of fighter R4.
SH2_ENTRY void tvs_0608CEE4(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_0608CEE4);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    if (rd16(c->r[12] + 84) != 0) {
        end_test(c);
        return;
    }
    if (rd8(c->r[12] + 87) != 3) GJUMP(c, tvs::F_0608CF10);
    c->r[2] = rd8(c->r[12] + 268) >> 2;
    if (c->r[2] > 6) c->r[2] = 6;
    wr32(c->r[15] + 8, c->r[2] + 1);
    wr16(c->r[15] + 4, 0);
    c->r[9] = 256u - (uint32_t)((int32_t)(64u * c->r[2]) / 2);
    c->r[10] = 256;
    c->r[13] = tvs::EFFECT_REQUEST;
    c->r[11] = 0;
    piece(c);
}

// 0608CF10: mode 37's end test (R12 = the fighter, the frame and the locals pushed).
SH2_ENTRY void tvs_0608CF10(sh2_ctx *c) {
    end_test(c);
}

// 0608CF8C: mode 37 at the allocation call's delay slot: R6 = R0, then on as if the allocation had
// returned R0 (the piece or 0).
SH2_ENTRY void tvs_0608CF8C(sh2_ctx *c) {
    c->r[6] = c->r[0];
    after_alloc(c);
}

// 0608D0C0: the second half of a piece's set-up (R14 = the piece, R3 = the acceleration, R0 = 152): the
// other two accelerations, the fighter's facing, order, scale and stats, sound effect 29, the effect
// request's position; on into the effect.
SH2_ENTRY void tvs_0608D0C0(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + 148, c->r[3]);
    wr8(c->r[14] + 187, rd8(c->r[12] + 187));
    wr16(c->r[14] + 174, (uint16_t)(rd16(c->r[12] + 174) + 1u));
    wr16(c->r[14] + 164, rd16(c->r[12] + 164));
    wr16(c->r[14] + 182, 128);
    wr8(c->r[14] + 259, rd8(c->r[12] + 259));
    wr8(c->r[14] + 261, rd8(c->r[12] + 261));
    wr32(c->r[14] + 8, c->r[12]);
    c->r[4] = c->r[12];
    c->r[5] = c->r[14];
    GCALL(c, img(&tvs_reloc, vs::F_0607052C), RET_STATS);
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, RET_SOUND);
    wr32(c->r[13] + 4, rd32(c->r[14] + 124));
    wr32(c->r[13] + 8, rd32(c->r[14] + 128));
    wr32(c->r[13] + 12, rd32(c->r[14] + 132));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[13] + off, c->r[11]);
    c->r[3] = rd16(c->r[14] + 164);
    c->r[2] = 16;
    c->r[0] = 42;
    GJUMP(c, tvs::F_0608D122);
}

// 0608D122: the piece's effect (R14 = the piece, R3 = its scale, R2 = 16, R0 = 42) and the loop end.
SH2_ENTRY void tvs_0608D122(sh2_ctx *c) {
    wr16(c->r[13] + c->r[0], (uint16_t)c->r[3]);
    wr8(c->r[13] + 52, (uint8_t)c->r[2]);
    wr8(c->r[13] + 54, (uint8_t)c->r[11]);
    wr16(c->r[13] + 50, (uint16_t)(rd16(c->r[14] + 160) | 0x1800u));
    wr8(c->r[13] + 55, rd8(c->r[14] + 187));
    wr16(c->r[13] + 46, rd16(c->r[14] + 174));
    c->r[4] = c->r[13];
    GCALL(c, img(&tvs_reloc, vs::F_060790F4), RET_EFFECT);
    next(c);
}
