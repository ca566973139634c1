// The projectile fans of the character kinds' paid moves (eng_fans.h).
#include "guest/common/eng_fans.h"

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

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
uint32_t mirrored(sh2_ctx *c, uint32_t angle) {
    return rd8(c->r[12] + 187) == 0 ? angle : 0x400u - angle;
}

}  // namespace

void eng_fan(sh2_ctx *c, const sh2_reloc *m, const eng_fan_kind &k) {
    push_saves(c, vs::SAVES_06085B84);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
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
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, k.ret[3]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto next;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), k.ret[4]);
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), k.ret[5]);
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), k.ret[6]);
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), k.ret[7]);
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), k.ret[8]);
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
    GCALL(c, img(m, vs::F_0607052C), k.ret[11]);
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
    GCALL(c, img(m, vs::F_060790F4), k.ret[13]);
next:
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
    c->r[9] += 64;
    if ((int32_t)rd32(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 8)) goto pass;
done:
    c->r[4] = c->r[12];
    if (rds8(c->r[12] + 88) == 1) {
        c->r[15] += 12;
        pop_saves(c, vs::SAVES_06085B84);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_06085B84);
    RTS(c);
}
