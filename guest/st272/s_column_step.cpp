// The column fighter's behaviour step, once per frame: the burst on the first tick of frame 3 of action
// 3 (an object from the spawn request and, for type 57, four satellites on a ring), a ground particle
// every fourth tick near the floor, the motion routine of its motion mode (the mode table's stubs,
// else GAME.BIN's motion step), and the checks once more on request. One guest routine with several
// entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = the spawn request, R12 = 0, R10 = 0x100, R8 / R9 = the
// kernel's sine / cosine, R11 = the satellite being set up. Two stack words: the angle (or the
// particle's cosine) in the halfword at R15, the sine in the halfword at R15 + 4.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 8;

// The four satellites: parameter block, variant, angle; the return points of their calls (the
// allocation's two, the five block clears, sine, cosine and the two divisions), in address order.
struct satellite {
    uint32_t params, variant, angle, ret;
};
constexpr satellite SATELLITES[4] = {
    {0x06093D4Cu, 0xFC, 0x080, 0x0609CAE0u},
    {0x06093D8Cu, 0xFD, 0x180, 0x0609CC60u},  // the cosine call at 0609CCB0
    {0x06093DCCu, 0xFE, 0x280, 0x0609CDC2u},  // the first block clear at 0609CDD6
    {0x06093E0Cu, 0xFF, 0x380, 0x0609CF00u},
};
// The offsets of the calls after the allocation from a satellite's return base.
constexpr uint32_t R_COUNT = 0x00, R_ALLOC = 0x0C, R_CLEAR = 0x18, R_SINE = 0x48, R_COSINE = 0x54,
                   R_DIV_X = 0x60, R_DIV_H = 0x6C;

// The motion stubs' routines, by stub (offset 0x7C + 10k from the stubs' base).
constexpr uint32_t STUB_BASE = 0x0609D1B2u;
constexpr uint32_t STUBS[19] = {
    st272::F_0609A874, st272::F_0609A572, st272::F_0609AB3C, st272::F_0609AC1E, st272::F_0609AD14,
    st272::F_0609AFA6, st272::F_0609B0E6, st272::F_0609B1E8, st272::F_0609B2F2, st272::F_0609B456,
    st272::F_0609B558, st272::F_0609B6C4, st272::F_0609B7F8, st272::F_0609B8E0, st272::F_0609B9E4,
    st272::F_0609BB34, st272::F_0609BCC2, st272::F_0609BE68, game::F_0606943C,
};
constexpr uint32_t STUB_AC1E = 0x0609D24Cu;

// The object clears of a new satellite, in order: its record, then the blocks at +76, +100, +120, +196.
constexpr uint32_t CLEARS[5][2] = {{game::F_0606CCFC, 0},
                                   {game::F_0606CD04, 76},
                                   {game::F_0606CD3A, 100},
                                   {game::F_0606CD5C, 120},
                                   {game::F_0606CDB8, 196}};

enum entry_point : uint32_t {
    E_START = 0x0609CA12u,
    E_COSINE_2 = 0x0609CCB0u,
    E_CLEAR_3 = 0x0609CDD6u,
    E_HEIGHT_3 = 0x0609CE74u,
    E_STUB_AC1E = 0x0609D24Cu,
};

}  // namespace

// 0609CA12: R4 = the actor: pushes R14 to R8, PR and MACL, the registers above, two stack words.
// 0609CCB0: satellite 2's cosine call (R4 = its angle, its sine in the stack word), then on.
// 0609CDD6: satellite 3's first block clear (R3 = GAME.BIN's record clear, R11 = the satellite), then on.
// 0609CE74: satellite 3 past its height (R2 = the height, R4 = the cosine, R1 = 0x88, the X speed's
// offset), then on.
// 0609D24C: the motion stub of mode routine 0609AC1E, then the checks on request and the return.
SH2_INNER(st272_column_step, 0x0609CA12u, 0x0609CCB0u, 0x0609CDD6u, 0x0609CE74u, 0x0609D24Cu)
void st272_column_step(sh2_ctx *c, uint32_t e) {
    uint32_t k = 0, n = 0, a = 0, s = 0, v = 0, ret = 0, fn = 0;
    int16_t off = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_COSINE_2: k = 1; goto cosine;
    case E_CLEAR_3: k = 2; goto clear;
    case E_HEIGHT_3: k = 2; goto height;
    case E_STUB_AC1E:
        fn = st272::F_0609AC1E;
        ret = STUB_AC1E + 6;
        goto stub;
    }
    push_saves(c, st272::SAVES_0609CA12);
    c->r[14] = c->r[4];
    c->r[8] = k0::F_06009764;
    c->r[9] = k0::F_06009772;
    c->r[10] = 0x100;
    c->r[12] = 0;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[15] -= LOCALS;

    // The burst.
    a = c->r[14];
    if (rd8(a + act::ACTION) != 3 || rd8(a + act::FRAME) != 3 || rd16(a + act::FRAME_TIMER) != 0)
        goto particle;
    wr32(c->r[13] + 0, a);
    wr32(c->r[13] + 4, rd32(a + act::X));
    wr32(c->r[13] + 8, rd32(a + act::HEIGHT));
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
    wr32(c->r[13] + 16, 0xFFFE0000u);
    wr32(c->r[13] + 20, 0xFFFF0000u);
    for (uint32_t o = 24; o <= 36; o += 4) wr32(c->r[13] + o, 0);
    wr16(c->r[13] + 42, rd16(a + act::SCALE));
    wr16(c->r[13] + 44, 0);
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS));
    wr16(c->r[13] + 50, rd16(a + act::COLOUR));
    wr8(c->r[13] + 52, 0xFF);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    GCALL_ARGS(c, st272::F_0609DB42, 0x0609CAA8u, c->r[13]);
    if (rd8(c->r[14] + act::KIND) != 57) goto particle;

    // The satellites, each where a run of blocks is free.
    for (k = 0; k < 4; ++k) {
        ret = SATELLITES[k].ret;
        GCALL_ARGS(c, k0::F_060094F4, ret + R_COUNT, 320u);
        GCALL_ARGS(c, k0::F_06009478, ret + R_ALLOC, 0xB0u, 0x210u, c->r[0], st272::F_0609EF4C);
        if (c->r[0] == 0) continue;
        c->r[11] = c->r[0];
        c->r[3] = game::F_0606CCFC;
    clear:
        ret = SATELLITES[k].ret;
        for (n = 0; n < 5; ++n) GCALL_ARGS(c, CLEARS[n][0], ret + R_CLEAR + 8 * n, c->r[11] + CLEARS[n][1]);
        a = c->r[14];
        wr32(c->r[11] + act::PARAMS, SATELLITES[k].params);
        wr8(c->r[11] + act::ACTION, SATELLITES[k].variant);
        wr8(c->r[11] + act::MOTION, c->r[12]);
        wr16(c->r[11] + act::COLOUR, rd16(a + act::COLOUR) + 16);
        wr16(c->r[15], SATELLITES[k].angle);
        GCALL_ARGS(c, c->r[8], ret + R_SINE, SATELLITES[k].angle);
        wr16(c->r[15] + 4, c->r[0]);
        c->r[4] = rds16(c->r[15]);
    cosine:
        ret = SATELLITES[k].ret;
        GCALL(c, c->r[9], ret + R_COSINE);
        a = c->r[14];
        s = rds16(c->r[15] + 4);
        v = sx16(c->r[0]);  // the cosine
        c->r[1] = s * rds16(a + act::SCALE_X);
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, ret + R_DIV_X);
        wr32(c->r[11] + act::X, rd32(a + act::X) + (c->r[0] << 6));
        c->r[1] = v * rds16(a + act::SCALE_Y);
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, ret + R_DIV_H);
        c->r[2] = rd32(a + act::HEIGHT) - (rds16(a + act::SCALE_Y) << 14) - (c->r[0] << 6);
        c->r[4] = v;
        c->r[1] = act::VX;
    height:
        // R2 = the height, R4 = the cosine, R1 = the X speed's offset.
        a = c->r[14];
        s = rds16(c->r[15] + 4);
        v = sx16(c->r[4]);
        wr32(c->r[11] + act::HEIGHT, c->r[2]);
        wr32(c->r[11] + act::DEPTH, rd32(a + act::DEPTH));
        wr32(c->r[11] + c->r[1], s << 3);
        wr32(c->r[11] + act::VHEIGHT, 0u - (v << 3));
        wr32(c->r[11] + act::VDEPTH, 0);
        for (uint32_t o : {act::AX, act::AX + 4, act::AX + 8}) wr32(c->r[11] + o, 0x2000);
        wr8(c->r[11] + act::FACING, 0);
        wr16(c->r[11] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(c->r[11] + act::SCALE, rd16(a + act::SCALE));
        for (uint32_t o : {act::SLOT, act::BIT, act::SAVED_SIDE}) wr8(c->r[11] + o, rd8(a + o));
        wr8(c->r[11] + act::LEVEL, (rd8(a + act::LEVEL) >> 2) + 1);
        wr32(c->r[11] + 8, a);
    }

    // The ground particle: near the floor, in an action of 16 or more, points not negative, every
    // fourth tick; at a random angle and distance on the X-depth plane.
particle:
    a = c->r[14];
    if ((int32_t)rd32(a + act::HEIGHT) <= (int32_t)(rd32(a + act::FLOOR) - 0x00400000u) ||
        rd8(a + act::ACTION) < 16 || (int32_t)rds16(a + act::POINTS) < 0)
        goto motion;
    c->r[1] = rds16(a + act::TICKS);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609CFE8u);
    if (c->r[0] != 0) goto motion;
    GCALL(c, k0::F_06012336, 0x0609CFF0u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609CFF8u, c->r[0] & 0x3FFu);
    n = c->r[0];
    GCALL_ARGS(c, c->r[8], 0x0609D000u, n);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[9], 0x0609D008u, n);
    wr16(c->r[15], c->r[0]);
    GCALL(c, k0::F_06012336, 0x0609D010u);
    c->r[1] = c->r[0];
    c->r[0] = 80;
    GCALL(c, k0::F_0601B86C, 0x0609D018u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D020u, c->r[0]);
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, 0x0609D028u);
    n = sx16(c->r[0]);  // q16
    a = c->r[14];
    wr16(c->r[13] + 42, c->r[10]);
    c->r[1] = rds16(c->r[15] + 4);
    c->r[0] = n;
    GCALL(c, k0::F_0601B6A0, 0x0609D034u);
    wr32(c->r[13] + 4, rd32(a + act::X) + ((rds16(a + act::SCALE) * c->r[0]) << 8));
    wr32(c->r[13] + 8, rd32(a + act::HEIGHT));
    c->r[1] = rds16(c->r[15]);
    c->r[0] = n;
    GCALL(c, k0::F_0601B6A0, 0x0609D044u);
    wr32(c->r[13] + 12, rd32(a + act::DEPTH) - ((rds16(a + act::SCALE) * c->r[0]) << 8));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[13] + o, o == 32 ? 0xFFFFF000u : 0);
    wr16(c->r[13] + 40, 0x0040);
    wr16(c->r[13] + 46, 0);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 52, 75);
    wr8(c->r[13] + 54, 2);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609D0A0u, c->r[13]);

    // The motion mode's routine.
motion:
    c->r[0] = rd8(c->r[14] + act::MOTION) - 5;
    if (c->r[0] >= 37) {
        GCALL_ARGS(c, game::F_0606943C, 0x0609D1A8u, c->r[14]);
        goto tail;
    }
    off = (int16_t)rds16(st272::MOTION_CASES + 2 * c->r[0]);
    v = (uint32_t)(int32_t)off;
    if (v < 0x7C || v > 0x130 || (v - 0x7C) % 10 != 0) GJUMP(c, STUB_BASE + v);
    fn = STUBS[(v - 0x7C) / 10];
    ret = STUB_BASE + v + 6;
stub:
    GCALL_ARGS(c, fn, ret, c->r[14]);

    // The checks once more when asked.
tail:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st272::F_0609C9A8, 0x0609D2F0u, c->r[14]);
        wr8(c->r[14] + act::RERUN, c->r[12]);
    }
    c->r[15] += LOCALS;
    pop_saves(c, st272::SAVES_0609CA12);
    RTS(c);
}
