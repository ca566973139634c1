// The first stage kind's projectile fan (motion mode 33): in animation frame 2 at its first tick, one to
// seven projectiles in a fan 64 steps apart about the line ahead (mirrored by the facing), each with its
// sound and launch spark; at the animation's end the actor stands, or recovers with its gauge below 0.
//
// Frame: R14 to R8, PR and MACL pushed, then 12 bytes: +0 the current sine, +4 the projectiles handled,
// +8 their number. Registers in the fan: R8 = the current cosine, R9 = the angle, R10 = 256, R11 = 0,
// R12 = the actor, R13 = the spawn request, R14 = the projectile.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12, L_SINE = 0, L_DONE = 4, L_COUNT = 8;
constexpr uint32_t ANIM_END = 88, GAUGE = 246, STAT = 268, WORD_160 = 160, WORD_182 = 182, OWNER = 8;
constexpr uint32_t FIRST = 0xB0u, END = 0x210u;  // the task records the projectiles take

// The angle mirrored by the actor's facing.
uint32_t mirrored(const sh2_ctx *c) {
    return rd8(c->r[12] + act::FACING) != 0 ? 1024u - c->r[9] : c->r[9];
}

enum entry_point : uint32_t {
    E_FAN = 0x0609B09Cu,
    E_SET_UP = 0x0609B0E4u,
    E_HEAD = 0x0609B138u,
};

}  // namespace

// 0609B09C: the fan, R4 = the actor.
// 0609B0E4: the fan's set-up, R4 = the stat byte >> 3, R5 = 6, T = the stat 56 or more (R4 = R5 then).
// 0609B138: the loop head, R0 = the angle's cosine, R4 = 320 and R2 = the record count's routine.
SH2_INNER(st111_fan, 0x0609B09Cu, 0x0609B0E4u, 0x0609B138u)
void st111_fan(sh2_ctx *c, uint32_t e) {
    int32_t d = 0, h = 0;
    switch (e) {
    case E_FAN: break;
    case E_SET_UP: goto set_up;
    case E_HEAD: goto head;
    }
    push_saves(c, st111::SAVES_0609B09C);
    c->r[15] -= LOCALS;
    c->r[12] = c->r[4];
    if (rd16(c->r[12] + act::FRAME_TIMER) != 0 || rd8(c->r[12] + act::FRAME) != 2) goto end_test;
    c->r[4] = rd8(c->r[12] + STAT) >> 3;
    c->r[5] = 6;
    c->t = rd8(c->r[12] + STAT) >= 56;
set_up:
    if (c->t) c->r[4] = c->r[5];
    wr32(c->r[15] + L_COUNT, c->r[4] + 1);
    wr16(c->r[15] + L_DONE, 0);
    c->r[9] = 256 - 32 * c->r[4];
    c->r[10] = 256;
    c->r[11] = 0;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[4] = mirrored(c);
    GCALL(c, k0::F_06009764, 0x0609B11Au);
    wr16(c->r[15] + L_SINE, c->r[0]);
    c->r[4] = mirrored(c);
    GCALL(c, k0::F_06009772, 0x0609B12Eu);
    c->r[4] = 320;
    c->r[2] = k0::F_060094F4;

    // One projectile a pass, then the next angle's sine and cosine.
head:
    c->r[8] = c->r[0];
    GCALL(c, c->r[2], 0x0609B13Cu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609B14Cu, FIRST, END, c->r[0], game::F_0607B5EA);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto next;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x0609B156u);
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609B15Eu);
    c->r[4] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609B166u);
    c->r[4] = c->r[14] + act::POS;
    GCALL(c, game::F_0606CD5C, 0x0609B16Eu);
    c->r[4] = c->r[14] + 196;
    GCALL(c, game::F_0606CDB8, 0x0609B176u);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 7);
    wr8(c->r[14] + act::MOTION, 5);
    wr16(c->r[14] + WORD_160, 64);
    // The launch point ahead of the actor by its size words, the sine and cosine terms by 256ths.
    c->r[1] = (uint32_t)((int32_t)(int16_t)rd16(c->r[15] + L_SINE) * (int32_t)rds16(c->r[12] + act::SCALE_X));
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, 0x0609B1A2u);
    d = (2 * (int32_t)rds8(c->r[12] + act::FACING) - 1) * (int32_t)rds16(c->r[12] + act::SCALE_X);
    wr32(c->r[14] + act::X, rd32(c->r[12] + act::X) - (uint32_t)(0x4800 * d) + 64 * c->r[0]);
    h = (int32_t)rds16(c->r[12] + act::SCALE_Y);
    c->r[1] = (uint32_t)(h * (int32_t)(int16_t)c->r[8]);
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, 0x0609B1C2u);
    h = (int32_t)rds16(c->r[12] + act::SCALE_Y);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[12] + act::HEIGHT) - (uint32_t)(0x3800 * h) - 64 * c->r[0]);
    wr32(c->r[14] + act::DEPTH, rd32(c->r[12] + act::DEPTH));
    wr32(c->r[14] + act::VX, 16 * (uint32_t)(int32_t)(int16_t)rd16(c->r[15] + L_SINE));
    wr32(c->r[14] + 140, 0u - 16 * (uint32_t)(int32_t)(int16_t)c->r[8]);
    wr32(c->r[14] + 144, c->r[11]);
    for (uint32_t o : {148u, 152u, 156u}) wr32(c->r[14] + o, 0x4000u + 512 * rd8(c->r[12] + STAT));
    wr8(c->r[14] + act::FACING, rd8(c->r[12] + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[12] + act::DEPTH_BIAS) + 1);
    wr16(c->r[14] + act::SCALE, rd16(c->r[12] + act::SCALE));
    wr16(c->r[14] + WORD_182, 128);
    wr8(c->r[14] + act::BIT, rd8(c->r[12] + act::BIT));
    wr8(c->r[14] + 261, rd8(c->r[12] + 261));
    wr32(c->r[14] + OWNER, c->r[12]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B22Au, c->r[12], c->r[14]);
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, 0x0609B232u);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[13] + o, c->r[11]);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[13] + 52, 16);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, rd16(c->r[14] + WORD_160) | 0x1800u);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, 0x0609B27Au);
next:
    wr16(c->r[15] + L_DONE, rd16(c->r[15] + L_DONE) + 1);
    c->r[9] += 64;
    if ((int32_t)(int16_t)rd16(c->r[15] + L_DONE) >= (int32_t)rd32(c->r[15] + L_COUNT)) goto end_test;
    c->r[4] = mirrored(c);
    GCALL(c, k0::F_06009764, 0x0609B29Cu);
    wr16(c->r[15] + L_SINE, c->r[0]);
    c->r[4] = mirrored(c);
    GCALL(c, k0::F_06009772, 0x0609B2ACu);
    c->r[4] = 320;
    c->r[2] = k0::F_060094F4;
    goto head;

    // The animation's end: standing, or the recovery with the gauge below 0.
end_test:
    c->r[15] += LOCALS;
    if (rd8(c->r[12] + ANIM_END) != 1) {
        pop_saves(c, st111::SAVES_0609B09C);
        RTS(c);
        return;
    }
    c->r[4] = c->r[12];
    c->r[3] = (int32_t)rds16(c->r[4] + GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
    pop_saves(c, st111::SAVES_0609B09C);
    GJUMP(c, c->r[3]);
}
