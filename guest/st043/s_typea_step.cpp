// Type A's motion step: the burst of action 3 (an effect object, and for kind 57 four escorts on a
// circle around the actor), the floor effect near the floor, the dispatch of the motion modes 5 to 41
// through the overlay's mode table to the call stubs, and the second run of the checks on request.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st043::SAVES_0609D2E6;
constexpr uint32_t LOCALS = 8;  // +0 s16 an angle or the cosine, +4 s16 the sine

// Registers for the whole routine: R8 the sine, R9 the cosine, R10 256, R12 0, R13 the spawn request,
// R14 the actor; R11 the escort being set up (or the floor effect's angle).

// The points an escort's set-up is entered at.
enum escort_from { E_HEAD, E_FIELDS, E_X_STORE, E_HEIGHT, E_MOTION };

// Escort k's code begins 0x170 bytes after the previous one's; its return points from its field writes.
constexpr uint32_t ESCORT_FIELDS = 0x0609D3F2u, ESCORT_SPAN = 0x170u;
constexpr uint32_t RET_COUNT = -0x30u, RET_ALLOC = -0x24u, RET_BLOCK0 = -0x1Au, RET_SINE = 0x1Cu,
                   RET_COSINE = 0x26u, RET_DIV_X = 0x3Cu, RET_DIV_H = 0x66u;
constexpr uint32_t KINDS[4] = {0xFC, 0xFD, 0xFE, 0xFF};
constexpr uint16_t ANGLES[4] = {128, 384, 640, 896};

// The return points of the other calls.
constexpr uint32_t RET_BURST = 0x0609D37Eu, RET_REMAINDER = 0x0609D984u, RET_RANDOM_A = 0x0609D990u,
                   RET_ABS_A = 0x0609D99Au, RET_SINE_F = 0x0609D9A4u, RET_COSINE_F = 0x0609D9AEu,
                   RET_RANDOM_M = 0x0609D9B8u, RET_UREM = 0x0609D9C2u, RET_ABS_M = 0x0609D9CAu,
                   RET_QUOTIENT = 0x0609D9D4u, RET_FLOOR = 0x0609DA70u, RET_RERUN = 0x0609DBCCu;

// The stubs by offset from TYPEA_STUBS; each calls its routine and returns behind its call.
struct stub {
    int16_t off;
    uint32_t fn;
};
constexpr stub STUBS[] = {
    {124, st043::F_0609B148}, {134, st043::F_0609AE46}, {144, st043::F_0609B410}, {154, st043::F_0609B4F2},
    {164, st043::F_0609B5E8}, {174, st043::F_0609B87A}, {184, st043::F_0609B9BA}, {194, st043::F_0609BABC},
    {204, st043::F_0609BBC6}, {214, st043::F_0609BD2A}, {224, st043::F_0609BE2C}, {234, st043::F_0609BF98},
    {244, st043::F_0609C0CC}, {254, st043::F_0609C1B4}, {264, st043::F_0609C2B8}, {274, st043::F_0609C408},
    {284, st043::F_0609C596}, {294, st043::F_0609C73C}, {304, game::F_0606943C},
};
constexpr int16_t COMMON_STUB = 304;

void floor_effect(sh2_ctx *c);
void dispatch(sh2_ctx *c);

// One escort from the point `from` on, then the next ones and the rest of the routine. `shifted`: the
// bits R3 (the vertical scale) is already shifted by when entered at the height.
void escorts(sh2_ctx *c, int k, escort_from from, int shifted = 0) {
    for (; k < 4; ++k, from = E_HEAD) {
        const uint32_t a = c->r[14];
        const uint32_t at = ESCORT_FIELDS + (uint32_t)k * ESCORT_SPAN;
        switch (from) {
        case E_HEAD: break;
        case E_FIELDS: goto fields;
        case E_X_STORE: goto x_store;
        case E_HEIGHT: goto height;
        case E_MOTION: goto motion;
        }
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, at + RET_COUNT);
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[6] = c->r[0];
        c->r[7] = st043::F_0609F820;
        GCALL(c, k0::F_06009478, at + RET_ALLOC);
        c->r[11] = c->r[0];
        if (c->r[11] == 0) continue;
        c->r[4] = c->r[11];
        GCALL(c, game::F_0606CCFC, at + RET_BLOCK0);
        c->r[4] = c->r[11] + 76;
        GCALL(c, game::F_0606CD04, at + RET_BLOCK0 + 6);
        c->r[4] = c->r[11] + 100;
        GCALL(c, game::F_0606CD3A, at + RET_BLOCK0 + 12);
        c->r[4] = c->r[11] + 120;
        GCALL(c, game::F_0606CD5C, at + RET_BLOCK0 + 18);
        c->r[4] = c->r[11] + 196;
        GCALL(c, game::F_0606CDB8, at + RET_BLOCK0 + 24);
        c->r[0] = act::PARAMS;
        c->r[2] = game::ESCORT_PARAMS + 64u * (uint32_t)k;
    fields:
        wr32(c->r[11] + c->r[0], c->r[2]);
        wr8(c->r[11] + act::ACTION, KINDS[k]);
        wr8(c->r[11] + act::MOTION, 0);
        wr16(c->r[11] + act::COLOUR, rd16(a + act::COLOUR) + 16u);
        wr16(c->r[15], ANGLES[k]);
        c->r[4] = (uint32_t)rds16(c->r[15]);
        GCALL(c, c->r[8], at + RET_SINE);
        wr16(c->r[15] + 4, c->r[0]);
        c->r[4] = (uint32_t)rds16(c->r[15]);
        GCALL(c, c->r[9], at + RET_COSINE);
        c->r[4] = c->r[0];
        c->r[1] = (uint32_t)rds16(c->r[15] + 4) * (uint32_t)rds16(a + act::SCALE_X);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, at + RET_DIV_X);
        c->r[3] = rd32(a + act::X) + (c->r[0] << 6);
    x_store:
        wr32(c->r[11] + act::X, c->r[3]);
        c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[4] * (uint32_t)rds16(a + act::SCALE_Y);
        c->r[2] = rd32(a + act::HEIGHT);
        c->r[3] = (uint32_t)rds16(a + act::SCALE_Y);
        shifted = 0;
    height:
        c->r[3] <<= 14 - shifted;
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, at + RET_DIV_H);
        wr32(c->r[11] + act::HEIGHT, c->r[2] - c->r[3] - (c->r[0] << 6));
        wr32(c->r[11] + act::DEPTH, rd32(a + act::DEPTH));
        c->r[0] = (uint32_t)rds16(c->r[15] + 4) << 3;
        c->r[1] = c->r[11] + act::VX;
        c->r[3] = 0x2000;
        c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[4] << 3;
    motion:
        wr32(c->r[1], c->r[0]);
        wr32(c->r[11] + act::VHEIGHT, 0u - c->r[4]);
        wr32(c->r[11] + act::VDEPTH, c->r[12]);
        wr32(c->r[11] + act::MOTION_WORD, c->r[3]);
        wr32(c->r[11] + act::AHEIGHT, c->r[3]);
        wr32(c->r[11] + act::AX, c->r[3]);
        wr8(c->r[11] + act::FACING, 0);
        wr16(c->r[11] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(c->r[11] + act::SCALE, rd16(a + act::SCALE));
        wr8(c->r[11] + act::BIT, rd8(a + act::BIT));
        wr8(c->r[11] + act::SLOT, rd8(a + act::SLOT));
        wr8(c->r[11] + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr8(c->r[11] + act::LEVEL, (rd8(a + act::LEVEL) >> 2) + 1u);
        wr32(c->r[11] + 8, a);
    }
    floor_effect(c);
}

// From the frame's set-up: the burst of action 3 at frame 3, tick 0.
void burst(sh2_ctx *c) {
    const uint32_t a = c->r[14], s = c->r[13];
    if (rd8(a + act::ACTION) != 3 || rd8(a + act::FRAME) != 3 || rd16(a + act::FRAME_TIMER) != 0)
        return floor_effect(c);
    wr32(s + 4, rd32(a + act::X));
    wr32(s + 8, rd32(a + act::HEIGHT));
    wr32(s + 12, rd32(a + act::DEPTH));
    wr32(s + 16, 0xFFFE0000u);
    wr32(s + 20, 0xFFFF0000u);
    for (uint32_t off : {36u, 32u, 28u, 24u}) wr32(s + off, c->r[12]);
    wr16(s + 42, rd16(a + act::SCALE));
    wr8(s + 52, 255);
    wr16(s + 50, rd16(a + act::COLOUR));
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 46, rd16(a + act::DEPTH_BIAS));
    wr16(s + 44, c->r[12]);
    wr32(s + 0, a);
    c->r[4] = s;
    GCALL(c, st043::F_0609E416, RET_BURST);
    if (rd8(c->r[14] + act::KIND) != 57) return floor_effect(c);
    escorts(c, 0, E_HEAD);
}

// Within 64.0 above the floor, from action 16 on, with the points not negative and every fourth tick:
// an effect object at a random angle and a random distance (0x4000 over a remainder of 80) around.
void floor_effect(sh2_ctx *c) {
    uint32_t a = c->r[14];
    if ((int32_t)rd32(a + act::HEIGHT) <= (int32_t)(rd32(a + act::FLOOR) + 0xFFC00000u)) return dispatch(c);
    if (rd8(a + act::ACTION) < 16) return dispatch(c);
    if ((int32_t)rds16(a + act::POINTS) < 0) return dispatch(c);
    c->r[1] = (uint32_t)rds16(a + act::TICKS);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, RET_REMAINDER);
    if (c->r[0] != 0) return dispatch(c);
    GCALL(c, k0::F_06012336, RET_RANDOM_A);
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, k0::F_0601BBBC, RET_ABS_A);
    c->r[11] = c->r[0];
    c->r[4] = c->r[11];
    GCALL(c, c->r[8], RET_SINE_F);
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[11];
    GCALL(c, c->r[9], RET_COSINE_F);
    wr16(c->r[15], c->r[0]);
    GCALL(c, k0::F_06012336, RET_RANDOM_M);
    c->r[1] = c->r[0];
    c->r[0] = 80;
    GCALL(c, k0::F_0601B86C, RET_UREM);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, RET_ABS_M);
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, RET_QUOTIENT);
    {
        a = c->r[14];
        const uint32_t s = c->r[13];
        const int32_t q = (int16_t)c->r[0];
        const int32_t sn = rds16(c->r[15] + 4), cs = rds16(c->r[15]);
        const uint32_t sq = q ? (uint32_t)(sn / q) : 0, cq = q ? (uint32_t)(cs / q) : 0;
        const uint32_t scale = (uint32_t)rds16(a + act::SCALE);
        wr16(s + 42, c->r[10]);
        wr32(s + 4, rd32(a + act::X) + ((scale * sq) << 8));
        wr32(s + 8, rd32(a + act::HEIGHT));
        wr32(s + 12, rd32(a + act::DEPTH) - ((scale * cq) << 8));
        for (uint32_t off : {16u, 20u, 24u, 28u}) wr32(s + off, c->r[12]);
        wr32(s + 32, 0xFFFFF000u);
        wr32(s + 36, c->r[12]);
        wr16(s + 40, 64);
        wr8(s + 52, 75);
        wr8(s + 54, 2);
        wr16(s + 50, 0x1850);
        wr8(s + 55, rd8(a + act::FACING));
        wr16(s + 46, c->r[12]);
        c->r[4] = s;
    }
    GCALL(c, game::F_06077FFC, RET_FLOOR);
    dispatch(c);
}

// The motion mode's stub (GAME.BIN's common step outside 5-41), then the re-run and the end.
void dispatch(sh2_ctx *c) {
    const uint32_t m = rd8(c->r[14] + act::MOTION);
    int16_t off = COMMON_STUB;
    if (m - 5u < 37u) off = rds16(st043::TYPEA_MODES + 2u * (m - 5u));
    uint32_t fn = 0;
    for (const stub &s : STUBS)
        if (s.off == off) fn = s.fn;
    const uint32_t at = st043::TYPEA_STUBS + (uint32_t)(int32_t)off;
    if (fn == 0) {
        GJUMP(c, at);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, at + 6);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_0609D27C, RET_RERUN);
        wr8(c->r[14] + act::RERUN, c->r[12]);
    }
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

// From 0609D2FA: MACL pushed, the locals, the registers held.
void frame(sh2_ctx *c) {
    push_saves(c, S, 8);
    c->r[15] -= LOCALS;
    c->r[8] = k0::F_06009764;
    c->r[9] = k0::F_06009772;
    c->r[10] = 256;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 0;
    burst(c);
}

}  // namespace

// 0609D2E6: the motion step of type A actor R4.
SH2_ENTRY void st043_0609D2E6(sh2_ctx *c) {
    c->r[0] = act::ACTION;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    for (uint8_t r : {13, 12, 11, 10, 9, 8}) push(c, c->r[r]);
    push(c, c->pr);
    frame(c);
}
// 0609D2FA: the same past the pushes of R14 to PR (R14 = the actor).
SH2_ENTRY void st043_0609D2FA(sh2_ctx *c) {
    frame(c);
}
// 0609D4C8: escort 1's speeds on (R0 = its X speed, R1 = its +136, R3 = 0x2000, R4 = the cosine x 8,
// R11 = the escort, the frame and the held registers).
SH2_ENTRY void st043_0609D4C8(sh2_ctx *c) {
    escorts(c, 0, E_MOTION);
}
// 0609D5C0: escort 2's height (R1 = the cosine x the vertical scale, R2 = the actor's height, R3 = the
// vertical scale shifted left by 10, R4 = the cosine, R11 = the escort).
SH2_ENTRY void st043_0609D5C0(sh2_ctx *c) {
    escorts(c, 1, E_HEIGHT, 10);
}
// 0609D6D2: escort 3's field writes (R0 = 208, R2 = its parameter block, R11 = the escort).
SH2_ENTRY void st043_0609D6D2(sh2_ctx *c) {
    escorts(c, 2, E_FIELDS);
}
// 0609D718: escort 3's X store (R3 = its X, R4 = the cosine, R11 = the escort).
SH2_ENTRY void st043_0609D718(sh2_ctx *c) {
    escorts(c, 2, E_X_STORE);
}
// 0609D8A0: escort 4's height (as 0609D5C0, R3 shifted left by 8), then the floor effect and the
// dispatch.
SH2_ENTRY void st043_0609D8A0(sh2_ctx *c) {
    escorts(c, 3, E_HEIGHT, 8);
}
