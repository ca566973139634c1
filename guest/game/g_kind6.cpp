// GAME.BIN's own routines of the sixth character kind (the other modules' twins differ).
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0608BA14: mode 37, the volley of action 228. On the first frame of step 3 it fires n + 1 projectiles
// (n = stat +268 / 4, at most 6) from angle 256 - 32n in steps of 64, every angle mirrored by the
// facing (1024 - angle for facing 1) for both its sine and its cosine. Each projectile is a 320-byte
// object (handler 0607B5EA) starting 44.0 in front and 66.0 up at its angle's offset, with fixed
// accelerations 0x5000, the actor's stats, sound effect 29 and a spawn flash; a full task table skips
// that projectile only. At the animation end the actor stands, or takes the timed action 9 when its
// points have gone negative.
// Stack words: +0 the sine, +4 the pass count, +8 the number of passes. R8 holds the cosine, R9 the
// angle, R10 256, R11 0, R12 the actor, R13 the spawn request, R14 the projectile.
SH2_ENTRY void game_0608BA14(sh2_ctx *c) {
    const sh2_saves &S = game::SAVES_0608BA14;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[13] = game::SPAWN_REQUEST;
    c->r[11] = 0;
    c->r[10] = 256;
    if (rd16(c->r[12] + 84) != 0 || rd8(c->r[12] + 87) != 3) goto done;
    c->r[3] = rd8(c->r[12] + 268) >> 2;
    if (c->r[3] > 6) c->r[3] = 6;
    wr32(c->r[15] + 8, c->r[3] + 1);
    c->r[9] = 256u - 32u * c->r[3];
    wr32(c->r[15] + 4, 0);
pass:
    c->r[4] = rd8(c->r[12] + 187) == 0 ? c->r[9] : 0x400u - c->r[9];
    GCALL(c, k0::F_06009764, 0x0608BAA2u);
    wr16(c->r[15] + 0, c->r[0]);
    c->r[4] = rd8(c->r[12] + 187) == 0 ? c->r[9] : 0x400u - c->r[9];
    GCALL(c, k0::F_06009772, 0x0608BAAAu);
    c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0608BAB2u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0608BABEu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto next;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x0608BACEu);
    c->r[4] = c->r[14] + 76;
    GCALL(c, game::F_0606CD04, 0x0608BAD6u);
    c->r[4] = c->r[14] + 100;
    GCALL(c, game::F_0606CD3A, 0x0608BADEu);
    c->r[4] = c->r[14] + 120;
    GCALL(c, game::F_0606CD5C, 0x0608BAE6u);
    c->r[4] = c->r[14] + 196;
    GCALL(c, game::F_0606CDB8, 0x0608BAEEu);
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + 86, 7);
    wr8(c->r[14] + 263, 5);
    wr16(c->r[14] + 160, 0x40);
    c->r[1] = rds16(c->r[15] + 0) * rds16(c->r[12] + 166);
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, 0x0608BB30u);
    c->r[2] = 2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[12] + 187) - 1u;
    c->macl = c->r[2] * rds16(c->r[12] + 166);
    wr32(c->r[14] + 124, rd32(c->r[12] + 124) - c->macl * 0x2C00u + c->r[0] * 64u);
    c->r[1] = c->r[8] * rds16(c->r[12] + 168);
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, 0x0608BB64u);
    c->macl = rds16(c->r[12] + 168) * 0x4200u;
    wr32(c->r[14] + 128, rd32(c->r[12] + 128) - c->macl - c->r[0] * 64u);
    wr32(c->r[14] + 132, rd32(c->r[12] + 132));
    wr32(c->r[14] + 136, rds16(c->r[15] + 0) << 4);
    wr32(c->r[14] + 140, 0u - (c->r[8] << 4));
    wr32(c->r[14] + 144, c->r[11]);
    c->r[3] = 0x5000;
    wr32(c->r[14] + 156, c->r[3]);
    wr32(c->r[14] + 152, c->r[3]);
    wr32(c->r[14] + 148, c->r[3]);
    wr8(c->r[14] + 187, rd8(c->r[12] + 187));
    wr16(c->r[14] + 174, rd16(c->r[12] + 174) + 1u);
    wr16(c->r[14] + 164, rd16(c->r[12] + 164));
    wr16(c->r[14] + 182, 0x80);
    wr8(c->r[14] + 259, rd8(c->r[12] + 259));
    wr8(c->r[14] + 261, rd8(c->r[12] + 261));
    wr32(c->r[14] + 8, c->r[12]);
    c->r[4] = c->r[12];
    c->r[5] = c->r[14];
    GCALL(c, game::F_0606F434, 0x0608BC26u);
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, 0x0608BC2Cu);
    wr32(c->r[13] + 4, rd32(c->r[14] + 124));
    wr32(c->r[13] + 8, rd32(c->r[14] + 128));
    wr32(c->r[13] + 12, rd32(c->r[14] + 132));
    for (uint32_t k = 36; k >= 16; k -= 4) wr32(c->r[13] + k, c->r[11]);
    wr16(c->r[13] + 42, rd16(c->r[14] + 164));
    wr8(c->r[13] + 52, 16);
    wr8(c->r[13] + 54, c->r[11]);
    wr16(c->r[13] + 50, rd16(c->r[14] + 160) | 0x1800u);
    wr8(c->r[13] + 55, rd8(c->r[14] + 187));
    wr16(c->r[13] + 46, rd16(c->r[14] + 174));
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, 0x0608BC80u);
next:
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
    c->r[9] += 64;
    if ((int32_t)rd32(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 8)) goto pass;
done:
    c->r[4] = c->r[12];
    c->r[15] += 12;
    if (rds8(c->r[12] + 88) == 1) {
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, game::F_0606C4EC);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, S);
    RTS(c);
}
