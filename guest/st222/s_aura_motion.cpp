// The aura fighter's motion step: the burst of action 3 (the owner effect, and for type 57 four linked
// children on a circle around the actor), the rising aura near the floor, the motion modes 5 to 41
// through the overlay's mode table to their call blocks, and the second run of the checks on request.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_060A078E;
constexpr uint32_t LOCALS = 8;  // +0 s16 an angle or the cosine, +4 s16 the sine

// Registers for the whole routine: R8 the sine, R9 the cosine, R10 256, R12 0, R13 the spawn
// description, R14 the actor; R11 the child being set up (or the aura's angle).

// The points a child's set-up is entered at.
enum child_from { C_HEAD, C_ALLOC, C_SINE, C_DIVIDE_X, C_STORE_152 };

// Each child's allocation return; its other return points are counted from there.
constexpr uint32_t ALLOC_RET[4] = {0x060A0850u, 0x060A09D6u, 0x060A0B46u, 0x060A0CB8u};
constexpr uint32_t RET_COUNT = -0x0Cu, RET_BLOCK0 = 0x0Au, RET_SINE = 0x2Cu, RET_COSINE = 0x36u,
                   RET_DIV_X = 0x44u, RET_DIV_H = 0x60u;
constexpr uint32_t ACTIONS[4] = {0xFC, 0xFD, 0xFE, 0xFF};
constexpr uint16_t ANGLES[4] = {0x080, 0x180, 0x280, 0x380};

constexpr uint32_t RET_BURST = 0x060A082Eu, RET_REMAINDER = 0x060A0E5Au, RET_RANDOM_A = 0x060A0E66u,
                   RET_ABS_A = 0x060A0E70u, RET_SINE_A = 0x060A0E7Au, RET_COSINE_A = 0x060A0E84u,
                   RET_RANDOM_R = 0x060A0E8Eu, RET_UREM = 0x060A0E98u, RET_ABS_R = 0x060A0EA0u,
                   RET_QUOTIENT = 0x060A0EAAu, RET_AURA = 0x060A0F10u, RET_RERUN = 0x060A1070u;

// The call blocks by table value; each calls its routine with R4 = the actor and returns behind it.
struct block {
    int16_t value;
    uint32_t fn;
};
constexpr block BLOCKS[] = {
    {124, 0x0609E5F0u}, {134, 0x0609E2EEu}, {144, 0x0609E8B8u}, {154, 0x0609E99Au},      {164, 0x0609EA90u},
    {174, 0x0609ED22u}, {184, 0x0609EE62u}, {194, 0x0609EF64u}, {204, 0x0609F06Eu},      {214, 0x0609F1D2u},
    {224, 0x0609F2D4u}, {234, 0x0609F440u}, {244, 0x0609F574u}, {254, 0x0609F65Cu},      {264, 0x0609F760u},
    {274, 0x0609F8B0u}, {284, 0x0609FA3Eu}, {294, 0x0609FBE4u}, {304, game::F_0606943C},
};
constexpr int16_t COMMON_BLOCK = 304;

void aura(sh2_ctx *c);
void motion(sh2_ctx *c);

// The re-run of the checks when +274 is 1, the frame popped and the return.
void rerun_and_return(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_060A0724, RET_RERUN);
        wr8(c->r[14] + act::RERUN, c->r[12]);
    }
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

// Child k from the point `from` on, then the next ones and the rest of the routine.
void children(sh2_ctx *c, int k, child_from from) {
    for (; k < 4; ++k, from = C_HEAD) {
        const uint32_t a = c->r[14];
        const uint32_t at = ALLOC_RET[k];
        switch (from) {
        case C_HEAD: break;
        case C_ALLOC: goto alloc;
        case C_SINE: goto sine;
        case C_DIVIDE_X: goto divide_x;
        case C_STORE_152: goto store_152;
        }
        c->r[4] = 320;
    alloc:
        GCALL(c, k0::F_060094F4, at + RET_COUNT);
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[6] = c->r[0];
        c->r[7] = st222::F_060A2CC8;
        GCALL(c, k0::F_06009478, at);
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
        wr32(c->r[11] + act::PARAMS, game::ESCORT_PARAMS + 64u * (uint32_t)k);
        wr8(c->r[11] + act::ACTION, ACTIONS[k]);
        wr8(c->r[11] + act::MOTION, 0);
        wr16(c->r[11] + act::COLOUR, (uint32_t)rds16(a + act::COLOUR) + 16u);
        wr16(c->r[15], ANGLES[k]);
        c->r[4] = (uint32_t)rds16(c->r[15]);
    sine:
        GCALL(c, c->r[8], at + RET_SINE);
        wr16(c->r[15] + 4, c->r[0]);
        c->r[4] = (uint32_t)rds16(c->r[15]);
        GCALL(c, c->r[9], at + RET_COSINE);
        c->r[4] = c->r[0];
        c->r[2] = k0::F_0601B6A0;
    divide_x:
        c->r[1] = (uint32_t)rds16(c->r[15] + 4) * (uint32_t)rds16(a + act::SCALE_X);
        c->r[0] = c->r[10];
        GCALL(c, c->r[2], at + RET_DIV_X);
        wr32(c->r[11] + act::X, rd32(a + act::X) + (c->r[0] << 6));
        c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[4] * (uint32_t)rds16(a + act::SCALE_Y);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, at + RET_DIV_H);
        wr32(c->r[11] + act::HEIGHT,
             rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 14) - (c->r[0] << 6));
        wr32(c->r[11] + act::DEPTH, rd32(a + act::DEPTH));
        wr32(c->r[11] + act::VX, (uint32_t)rds16(c->r[15] + 4) << 3);
        wr32(c->r[11] + act::VHEIGHT, 0u - ((uint32_t)(int32_t)(int16_t)c->r[4] << 3));
        wr32(c->r[11] + act::VDEPTH, c->r[12]);
        wr32(c->r[11] + act::MOTION_WORD, 0x2000u);
    store_152:
        wr32(c->r[11] + act::AHEIGHT, 0x2000u);
        wr32(c->r[11] + act::AX, 0x2000u);
        wr8(c->r[11] + act::FACING, 0);
        wr16(c->r[11] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(c->r[11] + act::SCALE, rd16(a + act::SCALE));
        wr8(c->r[11] + act::BIT, rd8(a + act::BIT));
        wr8(c->r[11] + act::SLOT, rd8(a + act::SLOT));
        wr8(c->r[11] + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr8(c->r[11] + act::LEVEL, (rd8(a + act::LEVEL) >> 2) + 1u);
        wr32(c->r[11] + 8, a);
    }
    aura(c);
}

// Action 3 at frame 3, timer 0: the owner effect, and for type 57 the four children.
void burst(sh2_ctx *c) {
    const uint32_t a = c->r[14], s = c->r[13];
    if (rd8(a + act::ACTION) != 3 || rd8(a + act::FRAME) != 3 || rd16(a + act::FRAME_TIMER) != 0)
        return aura(c);
    wr32(s + 4, rd32(a + act::X));
    wr32(s + 8, rd32(a + act::HEIGHT));
    wr32(s + 12, rd32(a + act::DEPTH));
    wr32(s + 16, 0xFFFE0000u);
    wr32(s + 20, 0xFFFF0000u);
    for (uint32_t off : {36u, 32u, 28u, 24u}) wr32(s + off, c->r[12]);
    wr16(s + 42, rd16(a + act::SCALE));
    wr8(s + 52, 0xFF);
    wr16(s + 50, rd16(a + act::COLOUR));
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 46, rd16(a + act::DEPTH_BIAS));
    wr16(s + 44, c->r[12]);
    wr32(s + 0, a);
    c->r[4] = s;
    GCALL(c, st222::F_060A18BE, RET_BURST);
    if (rd8(c->r[14] + act::KIND) != 57) return aura(c);
    children(c, 0, C_HEAD);
}

// Less than 64.0 above the floor, from action 16 on, with the points not negative and every fourth
// tick: a particle at a random angle and a random distance (0x4000 over a remainder of 80) around.
void aura(sh2_ctx *c) {
    uint32_t a = c->r[14];
    if ((int32_t)rd32(a + act::HEIGHT) <= (int32_t)(rd32(a + act::FLOOR) - 0x00400000u)) return motion(c);
    if (rd8(a + act::ACTION) < 16) return motion(c);
    if ((int32_t)rds16(a + act::POINTS) < 0) return motion(c);
    c->r[1] = (uint32_t)rds16(a + act::TICKS);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, RET_REMAINDER);
    if (c->r[0] != 0) return motion(c);
    GCALL(c, k0::F_06012336, RET_RANDOM_A);
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, k0::F_0601BBBC, RET_ABS_A);
    c->r[11] = c->r[0];
    c->r[4] = c->r[11];
    GCALL(c, c->r[8], RET_SINE_A);
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[11];
    GCALL(c, c->r[9], RET_COSINE_A);
    wr16(c->r[15], c->r[0]);
    GCALL(c, k0::F_06012336, RET_RANDOM_R);
    c->r[1] = c->r[0];
    c->r[0] = 80;
    GCALL(c, k0::F_0601B86C, RET_UREM);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, RET_ABS_R);
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, RET_QUOTIENT);
    {
        a = c->r[14];
        const uint32_t s = c->r[13];
        const int32_t d = (int16_t)c->r[0];
        const int32_t sn = rds16(c->r[15] + 4), cs = rds16(c->r[15]);
        // The kernel's division returns 0 for a zero divisor.
        const uint32_t sq = d ? (uint32_t)(sn / d) : 0, cq = d ? (uint32_t)(cs / d) : 0;
        const uint32_t scale = (uint32_t)rds16(a + act::SCALE);
        wr16(s + 42, c->r[10]);
        wr32(s + 4, rd32(a + act::X) + ((scale * sq) << 8));
        wr32(s + 8, rd32(a + act::HEIGHT));
        wr32(s + 12, rd32(a + act::DEPTH) - ((scale * cq) << 8));
        for (uint32_t off : {16u, 20u, 24u, 28u}) wr32(s + off, c->r[12]);
        wr32(s + 32, 0xFFFFF000u);
        wr32(s + 36, c->r[12]);
        wr16(s + 40, 0x40);
        wr8(s + 52, 0x4B);
        wr8(s + 54, 2);
        wr16(s + 50, 0x1850);
        wr8(s + 55, rd8(a + act::FACING));
        wr16(s + 46, c->r[12]);
        c->r[4] = s;
    }
    GCALL(c, game::F_06077FFC, RET_AURA);
    motion(c);
}

// The motion mode's call block (GAME.BIN's common step outside 5-41), then the re-run and the end.
void motion(sh2_ctx *c) {
    const uint32_t m = rd8(c->r[14] + act::MOTION);
    int16_t v = COMMON_BLOCK;
    if (m - 5u < 37u) v = rds16(st222::AURA_MODES + 2u * (m - 5u));
    uint32_t fn = 0;
    for (const block &b : BLOCKS)
        if (b.value == v) fn = b.fn;
    const uint32_t at = st222::AURA_BASE + (uint32_t)(int32_t)v;
    if (fn == 0) {
        GJUMP(c, at);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, at + 6);
    rerun_and_return(c);
}

}  // namespace

// 060A078E: the aura fighter's motion step, R4 = the actor.
// 060A0B34: the third child's allocation, R4 = 320 (R11 free, the frame and the held registers).
// 060A0C18: the third child's store of +152, R11 = the child: 0x2000 there and in +148 as the routine
// writes them (the register the value is stored from is not named; no other path reaches the point).
// 060A0D06: the fourth child's sine call, R4 = its angle, R11 = the child.
// 060A0D16: the fourth child past its cosine, R4 = the cosine, R2 = the kernel's signed division.
// 060A0FF0: the call block of table value 194; 060A1056: the call of value 294's block, R3 = its routine.
SH2_INNER(st222_aura_motion, st222::F_060A078E, 0x060A0B34u, 0x060A0C18u, 0x060A0D06u, 0x060A0D16u,
          0x060A0FF0u, 0x060A1056u)
void st222_aura_motion(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x060A0B34u: return children(c, 2, C_ALLOC);
    case 0x060A0C18u: return children(c, 2, C_STORE_152);
    case 0x060A0D06u: return children(c, 3, C_SINE);
    case 0x060A0D16u: return children(c, 3, C_DIVIDE_X);
    case 0x060A0FF0u:
        c->r[4] = c->r[14];
        GCALL(c, 0x0609EF64u, 0x060A0FF6u);
        return rerun_and_return(c);
    case 0x060A1056u:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060A105Au);
        return rerun_and_return(c);
    default: break;
    }
    c->r[0] = act::ACTION;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    for (uint8_t r : {13, 12, 11, 10, 9, 8}) push(c, c->r[r]);
    push(c, c->pr);
    push(c, c->macl);
    c->r[8] = k0::F_06009764;
    c->r[9] = k0::F_06009772;
    c->r[15] -= LOCALS;
    c->r[10] = 256;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 0;
    burst(c);
}
