// The fourth kind's pulling burst, motion mode 29: a pulsing wind-up, then while the counter runs
// down an effect every fourth count at a random point round a spot ahead of and above the actor,
// and each frame every actor of another side inside the box ahead dragged 4.0 toward it.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQUEST = 0x060978D0u;  // GAME.BIN's effect-request record
constexpr uint32_t SPREAD = 0xC00000u, HALF_SPREAD = 0x600000u;
constexpr uint32_t BOX_X = 0x1800000u, BOX_HD = 0x800000u, PULL = 0x40000u;

// Pulse (R14 = the actor, R8 = the sine, R9 = 0x200, R10 = 0x3FF, R11 = 0x100).
#define BURST_PULSE(c, d, ret)                                                                               \
    do {                                                                                                     \
        (c)->r[4] = rds16((c)->r[14] + act::MOTION_WORD + 2) & (c)->r[10];                                   \
        GCALL((c), (c)->r[8], (ret));                                                                        \
        GDIVIDE((c), (c)->r[0], (d), (ret) + 8u);                                                            \
        wr16((c)->r[14] + act::STRETCH_X, (c)->r[0] + (c)->r[11]);                                           \
        (c)->r[4] = (rds16((c)->r[14] + act::MOTION_WORD + 2) + (c)->r[9]) & (c)->r[10];                     \
        GCALL((c), (c)->r[8], (ret) + 0x12u);                                                                \
        GDIVIDE((c), (c)->r[0], (d), (ret) + 0x1Au);                                                         \
        wr16((c)->r[14] + act::STRETCH_Y, (c)->r[0] + (c)->r[11]);                                           \
    } while (0)

uint32_t facing_sign(sh2_ctx *c) {
    return 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
}

}  // namespace

// 060A3AAC: motion mode 29 of actor R4.
// 060A3CDC: the pull over the actor table and the counter (R14 = the actor, R8 = the pull step,
// R9 = the index, R10 and R11 = the table, R12 = the absolute value, the frame pushed).
SH2_INNER(st032_burst, 0x060A3AACu, 0x060A3CDCu)
void st032_burst(sh2_ctx *c, uint32_t entry) {
    const bool in_loop = entry == 0x060A3CDCu;
    if (in_loop) goto pull_loop;
    push_saves(c, st032::SAVES_060A3AAC);
    c->r[14] = c->r[4];
    c->r[8] = k0::F_06009764, c->r[9] = 0x200, c->r[10] = 0x3FF, c->r[11] = 0x100;
    if (rd8(c->r[14] + act::ACTION) == 220) {
        BURST_PULSE(c, 256, 0x060A3ACEu);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 0x20u);
        if (rd8(c->r[14] + act::ANIM_END) == 1) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A3B02u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 221);
        }
        goto leave;
    }
    if (rd8(c->r[14] + act::ACTION) != 221) goto leave;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 4, 0x060A3B1Au);
    if (c->r[0] == 0) {
        c->r[13] = REQUEST;
        push(c,
             rd32(c->r[14] + act::X) - facing_sign(c) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x10000u);
        GRANDOM_MOD_ABS(c, SPREAD, 0x060A3B3Au, 0x060A3B42u, 0x060A3B4Au);
        wr32(c->r[13] + 4, pop(c) + c->r[0] - HALF_SPREAD);
        push(c, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x3000u);
        GRANDOM_MOD_ABS(c, SPREAD, 0x060A3B62u, 0x060A3B6Au, 0x060A3B72u);
        wr32(c->r[13] + 8, pop(c) + c->r[0] - HALF_SPREAD);
        GRANDOM_MOD_ABS(c, SPREAD, 0x060A3B7Eu, 0x060A3B86u, 0x060A3B8Eu);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - HALF_SPREAD);
        wr32(c->r[13] + 24, 0);
        wr32(c->r[13] + 20, 0);
        wr32(c->r[13] + 16, 0);
        wr32(c->r[13] + 28, rd32(c->r[14] + act::X));
        wr32(c->r[13] + 32,
             rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4400u);
        wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 40, 0x80);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 75);
        wr8(c->r[13] + 54, 20);
        wr16(c->r[13] + 50, 0x1880);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(c->r[13] + 0, c->r[14]);
        GCALL_ARGS(c, game::F_06077FFC, 0x060A3C1Eu, c->r[13]);
    }
    BURST_PULSE(c, 512, 0x060A3C22u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 0x40u);
    c->r[8] = PULL, c->r[9] = 0, c->r[10] = c->r[11] = k0::STORY_ACTORS;
    c->r[12] = k0::F_0601BBBC, c->r[2] = 32, c->r[3] = 0;
pull_loop:
    // R9 = the index, R11 = its entry of the actor table, R13 = the actor there
    for (; (int32_t)(int16_t)c->r[9] < 32; c->r[9] += 1, c->r[11] += 4) {
        c->r[13] = rd32(c->r[11]);
        if (c->r[13] == 0) continue;
        if (rd8(c->r[13] + act::SAVED_SIDE) == rd8(c->r[14] + act::SAVED_SIDE)) continue;
        if (rd8(c->r[13] + act::SAVED_SIDE) == 0xFF) continue;
        GCALL_ARGS(c, c->r[12], 0x060A3CF8u,
                   rd32(c->r[14] + act::X) - facing_sign(c) * BOX_X - rd32(c->r[13] + act::X));
        if ((int32_t)c->r[0] >= (int32_t)BOX_X) continue;
        GCALL_ARGS(c, c->r[12], 0x060A3D0Cu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
        if ((int32_t)c->r[0] >= (int32_t)BOX_HD) continue;
        GCALL_ARGS(c, c->r[12], 0x060A3D1Eu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
        if ((int32_t)c->r[0] >= (int32_t)BOX_HD) continue;
        if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X))
            wr32(c->r[13] + act::X, rd32(c->r[13] + act::X) + c->r[8]);
        else
            wr32(c->r[13] + act::X, rd32(c->r[13] + act::X) - c->r[8]);
    }
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0) {
        wr16(c->r[14] + act::MODE_TIMER, rds16(c->r[14] + act::MODE_TIMER) - 1);
        goto leave;
    }
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A3AAC);
    GJUMP(c, game::F_0606AA00);
leave:
    pop_saves(c, st032::SAVES_060A3AAC);
    RTS(c);
}

#undef BURST_PULSE
