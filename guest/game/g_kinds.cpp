// GAME.BIN's character kinds (their shared bodies are held through bodies.inc): the check of bit 0 of the
// fourth and sixth kinds, the projectile fans of the third kind's mode 33 and the sixth kind's mode 37,
// and the routines of the kinds that GAME.BIN holds on its own.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The check of bit 0 of the sixth kind is the third kind's, that of the fourth kind the second kind's.
SH2_SAME(0x0608C66E, game_06084DCE)
SH2_SAME(0x060888A2, game_06082EA2)

namespace {

// The projectile fans of the third kind's mode 33 and the sixth kind's mode 37: on the first frame of
// `step` n + 1 projectiles (n = stat +268 >> shift, at most 6) from angle 256 - 32n in steps of 64, each
// a 320-byte object (handler 0607B5EA) placed `front` ahead and `up` above plus 64 x its angle's
// offset, with the actor's stats, sound effect 29 and a spawn flash; a full task table skips that
// projectile only. The cosine is taken of the angle mirrored by the facing (1024 - angle for facing
// 1), the sine of the angle itself or (`mirror_sine`) mirrored too; the accelerations are `accel`, or
// 0x4000 + 512 x stat where it is 0. At the animation end the actor stands, or takes the timed action
// 9 when its points have gone negative.
// Stack words: +0 the sine, +4 the pass count, +8 the number of passes. R9 holds the angle, R11 the
// cosine, R12 the actor, R13 the projectile, R14 the spawn request.
struct fan_kind {
    uint8_t step, shift;
    bool mirror_sine;
    uint32_t front, up, accel;
    uint32_t ret[14];  // return points: sine, cosine, records, allocation, five resets, two divisions,
                       // stats, sound, flash
};
const fan_kind FAN_06084A8C{2,
                            3,
                            false,
                            0x4800,
                            0x3800,
                            0,
                            {0x06084AD4u, 0x06084AE6u, 0x06084AF0u, 0x06084AFEu, 0x06084B0Au, 0x06084B12u,
                             0x06084B1Au, 0x06084B22u, 0x06084B2Au, 0x06084B62u, 0x06084B84u, 0x06084C2Eu,
                             0x06084C36u, 0x06084C8Au}};
const fan_kind FAN_0608BA14{3,
                            2,
                            true,
                            0x2C00,
                            0x4200,
                            0x5000,
                            {0x0608BAA2u, 0x0608BAAAu, 0x0608BAB2u, 0x0608BABEu, 0x0608BACEu, 0x0608BAD6u,
                             0x0608BADEu, 0x0608BAE6u, 0x0608BAEEu, 0x0608BB30u, 0x0608BB64u, 0x0608BC26u,
                             0x0608BC2Cu, 0x0608BC80u}};

uint32_t mirrored(sh2_ctx *c, uint32_t angle) {
    return rd8(c->r[12] + 187) == 0 ? angle : 0x400u - angle;
}

void fan(sh2_ctx *c, const fan_kind &k) {
    push_saves(c, game::SAVES_06084A8C);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[14] = game::SPAWN_REQUEST;
    if (rd16(c->r[12] + 84) != 0 || rd8(c->r[12] + 87) != k.step) goto done;
    c->r[3] = rd8(c->r[12] + 268) >> k.shift;
    c->r[2] = c->r[3] > 6 ? 6u : c->r[3];
    wr32(c->r[15] + 8, c->r[2] + 1);
    c->r[9] = 256u - 32u * c->r[2];
    wr32(c->r[15] + 4, 0);
pass:
    c->r[4] = k.mirror_sine ? mirrored(c, c->r[9]) : c->r[9];
    GCALL(c, k0::F_06009764, k.ret[0]);
    wr32(c->r[15] + 0, c->r[0]);
    c->r[4] = mirrored(c, c->r[9]);
    GCALL(c, k0::F_06009772, k.ret[1]);
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];  // the cosine
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, k.ret[2]);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, k.ret[3]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto next;
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, k.ret[4]);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, k.ret[5]);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, k.ret[6]);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, k.ret[7]);
    c->r[4] = c->r[13] + 196;
    GCALL(c, game::F_0606CDB8, k.ret[8]);
    wr8(c->r[13] + 186, 1);
    wr8(c->r[13] + 86, 7);
    wr8(c->r[13] + 263, 5);
    wr16(c->r[13] + 160, 64);
    c->r[10] = 2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[12] + 187) - 1u;
    c->r[10] *= rds16(c->r[12] + 166);                         // s(F) x width
    c->r[8] = (uint32_t)(int32_t)(int16_t)rd32(c->r[15] + 0);  // the sine
    c->r[1] = c->r[8] * rds16(c->r[12] + 166);
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, k.ret[9]);
    wr32(c->r[13] + 124, rd32(c->r[12] + 124) - c->r[10] * k.front + c->r[0] * 64u);
    c->r[1] = rds16(c->r[12] + 168) * c->r[11];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, k.ret[10]);
    c->macl = rds16(c->r[12] + 168) * k.up;
    wr32(c->r[13] + 128, rd32(c->r[12] + 128) - c->macl - c->r[0] * 64u);
    wr32(c->r[13] + 132, rd32(c->r[12] + 132));
    c->r[8] = (uint32_t)(int32_t)(int16_t)rd32(c->r[15] + 0);
    wr32(c->r[13] + 136, c->r[8] << 4);
    wr32(c->r[13] + 140, 0u - (c->r[11] << 4));
    wr32(c->r[13] + 144, 0);
    c->r[3] = k.accel ? k.accel : (rd8(c->r[12] + 268) << 9) + 0x4000u;
    wr32(c->r[13] + 156, c->r[3]);
    wr32(c->r[13] + 152, c->r[3]);
    wr32(c->r[13] + 148, c->r[3]);
    wr8(c->r[13] + 187, rd8(c->r[12] + 187));
    wr16(c->r[13] + 174, rd16(c->r[12] + 174) + 1u);
    wr16(c->r[13] + 164, rd16(c->r[12] + 164));
    wr16(c->r[13] + 182, 128);
    wr8(c->r[13] + 259, rd8(c->r[12] + 259));
    wr8(c->r[13] + 261, rd8(c->r[12] + 261));
    wr32(c->r[13] + 8, c->r[12]);
    c->r[4] = c->r[12];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, k.ret[11]);
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, k.ret[12]);
    wr32(c->r[14] + 4, rd32(c->r[13] + 124));
    wr32(c->r[14] + 8, rd32(c->r[13] + 128));
    wr32(c->r[14] + 12, rd32(c->r[13] + 132));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[14] + off, 0);
    wr16(c->r[14] + 42, rd16(c->r[13] + 164));
    wr8(c->r[14] + 52, 16);
    wr8(c->r[14] + 54, 0);
    wr16(c->r[14] + 50, rd16(c->r[13] + 160) | 0x1800u);
    wr8(c->r[14] + 55, rd8(c->r[13] + 187));
    wr16(c->r[14] + 46, rd16(c->r[13] + 174));
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, k.ret[13]);
next:
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
    c->r[9] += 64;
    if ((int32_t)rd32(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 8)) goto pass;
done:
    c->r[4] = c->r[12];
    if (rds8(c->r[12] + 88) == 1) {
        c->r[15] += 12;
        pop_saves(c, game::SAVES_06084A8C);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, game::F_0606C4EC);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[15] += 12;
    pop_saves(c, game::SAVES_06084A8C);
    RTS(c);
}

}  // namespace

// 06084A8C: the third kind's mode 33, the paid fan of action 226 (step 2, n = stat / 8, the sine of the
// plain angle); 0608BA14: the sixth kind's mode 37, the volley of action 228 (step 3, n = stat / 4, both
// of the mirrored angle, fixed accelerations 0x5000).
SH2_ENTRY void game_06084A8C(sh2_ctx *c) {
    fan(c, FAN_06084A8C);
}
SH2_ENTRY void game_0608BA14(sh2_ctx *c) {
    fan(c, FAN_0608BA14);
}

// 060885C6: mode 41: the radial burst of action 222. T = the stat byte +268 read signed x 8 + 176 (R11;
// a stat of 128 or more makes it negative and turns the bursts inward). In step 2: on its first frame
// the linked companion (handler 0607CBDA) held in +196; every fourth frame a ground-level object
// (handler 0607DBEE) moving along the angle timer x 32, and sound effect 32. Stack words: +0 the sine,
// +4 the cosine.
SH2_ENTRY void game_060885C6(sh2_ctx *c) {
    const sh2_saves &S = game::SAVES_060885C6;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 176;
    c->r[11] = (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + 268) * 8u + 176u;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 8;
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, game::F_0606C4EC);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) goto done;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, 0x060885F6u);
        c->r[6] = c->r[0];
        c->r[4] = c->r[12];
        c->r[5] = 528;
        c->r[7] = game::F_0607CBDA;
        GCALL(c, k0::F_06009478, 0x06088604u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606CCFC, 0x06088610u);
            c->r[4] = c->r[13] + 76;
            GCALL(c, game::F_0606CD04, 0x06088618u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, game::F_0606CD3A, 0x06088620u);
            c->r[4] = c->r[13] + 120;
            GCALL(c, game::F_0606CD5C, 0x06088628u);
            c->r[4] = c->r[13] + 196;
            GCALL(c, game::F_0606CDB8, 0x06088630u);
            wr32(c->r[13] + 8, c->r[14]);
            wr16(c->r[13] + 84, 160);
            wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
            wr16(c->r[13] + 164, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, game::F_0606F434, 0x06088660u);
        }
    }
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0608866Cu);
    if (c->r[0] != 0) goto done;
    c->r[13] = (rd16(c->r[14] + act::FRAME_TIMER) * 32u) & 1023u;
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009764, 0x0608867Au);
    wr16(c->r[15] + 0, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009772, 0x06088684u);
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0608868Eu);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607DBEE;
    GCALL(c, k0::F_06009478, 0x0608869Cu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x060886A8u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, 0x060886B0u);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, 0x060886B8u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, 0x060886C0u);
    c->r[4] = c->r[13] + 196;
    GCALL(c, game::F_0606CDB8, 0x060886C8u);
    wr16(c->r[13] + 160, 0x1850);
    wr32(c->r[13] + 124, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 128, 0);
    wr32(c->r[13] + 132, rd32(c->r[14] + act::DEPTH));
    c->r[5] = 256;
    c->r[1] = rds16(c->r[15] + 0) * 32u;
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, 0x060886E6u);
    c->macl = c->r[11] * c->r[0];
    wr32(c->r[13] + 136, c->macl);
    wr32(c->r[13] + 140, 0);
    c->r[1] = rds16(c->r[15] + 4) * 32u;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x060886FEu);
    c->macl = c->r[11] * c->r[0];
    wr32(c->r[13] + 144, c->macl);
    wr32(c->r[13] + 156, 0);
    wr32(c->r[13] + 152, 0);
    wr32(c->r[13] + 148, 0);
    wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr16(c->r[13] + 164, c->r[11]);
    wr16(c->r[13] + 180, 16);
    wr16(c->r[13] + 176, 0);
    wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, 0x0608873Eu);
    c->r[4] = 32;
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
