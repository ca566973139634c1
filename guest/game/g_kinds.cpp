// GAME.BIN's character kinds: the fourth kind's parameter block and setters, the third kind's parameter
// block, action setters, motion routines and control routines and the second kind's control routines (shared
// bodies in guest/common, run under GAME.BIN's map), and the projectile fans of the third kind's mode 33 and
// the sixth kind's mode 37.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The parameter block and the fifteen action setters.
SH2_BIND(game_0608403C, eng_06085134, &game_reloc, eng::F_06085134)
SH2_BIND(game_0608404A, eng_06085142, &game_reloc, eng::F_06085142)
SH2_BIND(game_0608407C, eng_06085174, &game_reloc, eng::F_06085174)
SH2_BIND(game_060840B6, eng_060851AE, &game_reloc, eng::F_060851AE)
SH2_BIND(game_060840EA, eng_060851E2, &game_reloc, eng::F_060851E2)
SH2_BIND(game_0608411E, eng_06085216, &game_reloc, eng::F_06085216)
SH2_BIND(game_06084146, eng_0608523E, &game_reloc, eng::F_0608523E)
SH2_BIND(game_06084198, eng_06085290, &game_reloc, eng::F_06085290)
SH2_BIND(game_060841D2, eng_060852CA, &game_reloc, eng::F_060852CA)
SH2_BIND(game_0608420C, eng_06085304, &game_reloc, eng::F_06085304)
SH2_BIND(game_0608423A, eng_06085332, &game_reloc, eng::F_06085332)
SH2_BIND(game_0608426C, eng_06085364, &game_reloc, eng::F_06085364)
SH2_BIND(game_0608429E, eng_06085396, &game_reloc, eng::F_06085396)
SH2_BIND(game_0608430C, eng_06085404, &game_reloc, eng::F_06085404)
SH2_BIND(game_06084342, eng_0608543A, &game_reloc, eng::F_0608543A)
SH2_BIND(game_06084364, eng_0608545C, &game_reloc, eng::F_0608545C)

// The motion routines of modes 26, 27, 29, 30, 39 and 40.
SH2_BIND(game_06084430, eng_06085528, &game_reloc, eng::F_06085528)
SH2_BIND(game_0608451A, eng_06085612, &game_reloc, eng::F_06085612)
SH2_BIND(game_0608466C, eng_06085764, &game_reloc, eng::F_06085764)
SH2_BIND(game_06084748, eng_06085840, &game_reloc, eng::F_06085840)
SH2_BIND(game_0608439A, eng_06085492, &game_reloc, eng::F_06085492)
SH2_BIND(game_060843E4, eng_060854DC, &game_reloc, eng::F_060854DC)

// The command recognisers, the checks, the dispatchers and the reaction step.
SH2_BIND(game_06084D88, eng_06085E80, &game_reloc, eng::F_06085E80)
SH2_BIND(game_06084D8A, eng_06085E80, &game_reloc, eng::F_06085E82)
SH2_BIND(game_06084D8C, eng_06085E80, &game_reloc, eng::F_06085E84)
SH2_BIND(game_06084DCE, eng_06085EC6, &game_reloc, eng::F_06085EC6)
SH2_SAME(0x0608C66E, game_06084DCE)  // the sixth kind's check of bit 0
SH2_BIND(game_06084F7C, eng_06086074, &game_reloc, eng::F_06086074)
SH2_BIND(game_06085258, eng_06086350, &game_reloc, eng::F_06086350)
SH2_BIND(game_060851D2, eng_060862CA, &game_reloc, eng::F_060862CA)
SH2_BIND(game_06085474, eng_0608656C, &game_reloc, eng::F_0608656C)
SH2_BIND(game_0608552C, eng_06086624, &game_reloc, eng::F_06086624)
SH2_BIND(game_06085592, eng_0608668A, &game_reloc, eng::F_0608668A)
SH2_BIND(game_0608562A, eng_06086722, &game_reloc, eng::F_06086722)
SH2_BIND(game_0608562C, eng_06086722, &game_reloc, eng::F_06086724)
SH2_BIND(game_06085630, eng_06086722, &game_reloc, eng::F_06086728)

// The second kind's checks, dispatchers and reaction step.
SH2_BIND(game_06082EA2, eng_06085EC6, &game_reloc, eng::F_06083F9A)
SH2_SAME(0x060888A2, game_06082EA2)  // the fourth kind's check of bit 0
SH2_BIND(game_06083062, eng_0608415A, &game_reloc, eng::F_0608415A)
SH2_BIND(game_0608336A, eng_06084462, &game_reloc, eng::F_06084462)
SH2_BIND(game_0608336C, eng_06084462, &game_reloc, eng::F_06084464)
SH2_BIND(game_06083372, eng_06084462, &game_reloc, eng::F_0608446A)
SH2_BIND(game_06083374, eng_06084462, &game_reloc, eng::F_0608446C)
SH2_BIND(game_060832B8, eng_060843B0, &game_reloc, eng::F_060843B0)
SH2_BIND(game_06083690, eng_06084788, &game_reloc, eng::F_06084788)
SH2_BIND(game_06083760, eng_06084858, &game_reloc, eng::F_06084858)
SH2_BIND(game_06083766, eng_06084858, &game_reloc, eng::F_0608485E)
SH2_BIND(game_060837CA, eng_060848C2, &game_reloc, eng::F_060848C2)
SH2_BIND(game_060837CC, eng_060848C2, &game_reloc, eng::F_060848C4)
SH2_BIND(game_06083898, eng_06084990, &game_reloc, eng::F_06084990)

// The fourth kind's parameter block and action setters.
SH2_BIND(game_06085E10, eng_06086F08, &game_reloc, eng::F_06086F08)
SH2_BIND(game_06085E1E, eng_06086F16, &game_reloc, eng::F_06086F16)
SH2_BIND(game_06085E50, eng_06086F48, &game_reloc, eng::F_06086F48)
SH2_BIND(game_06085E7E, eng_06086F76, &game_reloc, eng::F_06086F76)
SH2_BIND(game_06085EA6, eng_06086F9E, &game_reloc, eng::F_06086F9E)
SH2_BIND(game_06085EDA, eng_06086FD2, &game_reloc, eng::F_06086FD2)
SH2_BIND(game_06085F0C, eng_06087004, &game_reloc, eng::F_06087004)
SH2_BIND(game_06085F6C, eng_06087064, &game_reloc, eng::F_06087064)
SH2_BIND(game_06085F9E, eng_06087096, &game_reloc, eng::F_06087096)
SH2_BIND(game_06085FD0, eng_060870C8, &game_reloc, eng::F_060870C8)
SH2_BIND(game_06085FF2, eng_060870EA, &game_reloc, eng::F_060870EA)
SH2_BIND(game_0608601A, eng_06087112, &game_reloc, eng::F_06087112)
SH2_BIND(game_06086060, eng_06087158, &game_reloc, eng::F_06087158)
SH2_BIND(game_060860DC, eng_060871D4, &game_reloc, eng::F_060871D4)
SH2_BIND(game_06086104, eng_060871FC, &game_reloc, eng::F_060871FC)
SH2_BIND(game_0608614C, eng_06087244, &game_reloc, eng::F_06087244)
SH2_BIND(game_06086194, eng_0608728C, &game_reloc, eng::F_0608728C)
SH2_BIND(game_060861D4, eng_060872CC, &game_reloc, eng::F_060872CC)
SH2_BIND(game_06086240, eng_06087338, &game_reloc, eng::F_06087338)
SH2_BIND(game_06086280, eng_06087378, &game_reloc, eng::F_06087378)
SH2_BIND(game_060862C0, eng_060873B8, &game_reloc, eng::F_060873B8)
SH2_BIND(game_060862FA, eng_060873F2, &game_reloc, eng::F_060873F2)

// The fourth kind's motion routines of modes 26 to 40 (41 is GAME.BIN's own, below).
SH2_BIND(game_06086334, eng_0608742C, &game_reloc, eng::F_0608742C)
SH2_BIND(game_060863D0, eng_060874C8, &game_reloc, eng::F_060874C8)
SH2_BIND(game_0608646A, eng_06087562, &game_reloc, eng::F_06087562)
SH2_BIND(game_0608646C, eng_06087562, &game_reloc, eng::F_06087564)
SH2_BIND(game_0608646E, eng_06087562, &game_reloc, eng::F_06087566)
SH2_BIND(game_06086470, eng_06087562, &game_reloc, eng::F_06087568)
SH2_BIND(game_06086556, eng_0608764E, &game_reloc, eng::F_0608764E)
SH2_BIND(game_06086558, eng_0608764E, &game_reloc, eng::F_06087650)
SH2_BIND(game_0608655A, eng_0608764E, &game_reloc, eng::F_06087652)
SH2_BIND(game_0608655C, eng_0608764E, &game_reloc, eng::F_06087654)
SH2_BIND(game_06086646, eng_0608773E, &game_reloc, eng::F_0608773E)
SH2_BIND(game_06086648, eng_0608773E, &game_reloc, eng::F_06087740)
SH2_BIND(game_0608664A, eng_0608773E, &game_reloc, eng::F_06087742)
SH2_BIND(game_060866DA, eng_060877D2, &game_reloc, eng::F_060877D2)
SH2_BIND(game_060866DC, eng_060877D2, &game_reloc, eng::F_060877D4)
SH2_BIND(game_060866E0, eng_060877D2, &game_reloc, eng::F_060877D8)
SH2_BIND(game_060867B6, eng_060878AE, &game_reloc, eng::F_060878AE)
SH2_BIND(game_0608684C, eng_06087944, &game_reloc, eng::F_06087944)
SH2_BIND(game_06086954, eng_06087A4C, &game_reloc, eng::F_06087A4C)
SH2_BIND(game_06086ABA, eng_06087BB2, &game_reloc, eng::F_06087BB2)
SH2_BIND(game_06086B86, eng_06087C7E, &game_reloc, eng::F_06087C7E)
SH2_BIND(game_060871AC, eng_060882A4, &game_reloc, eng::F_060882A4)
SH2_BIND(game_060874A0, eng_06088598, &game_reloc, eng::F_06088598)
SH2_BIND(game_06087E56, eng_06088F4E, &game_reloc, eng::F_06088F4E)
SH2_BIND(game_060882F4, eng_060893EC, &game_reloc, eng::F_060893EC)

// The fourth kind's checks, dispatchers, command recognisers and reaction step.
SH2_BIND(game_06088CB6, eng_06089DAE, &game_reloc, eng::F_06089DAE)
SH2_BIND(game_0608911C, eng_0608A214, &game_reloc, eng::F_0608A214)
SH2_BIND(game_06089122, eng_0608A214, &game_reloc, eng::F_0608A21A)
SH2_BIND(game_06089186, eng_0608A27E, &game_reloc, eng::F_0608A27E)
SH2_BIND(game_06089188, eng_0608A27E, &game_reloc, eng::F_0608A280)
SH2_BIND(game_0608883C, eng_06089934, &game_reloc, eng::F_06089934)
SH2_BIND(game_06088A5A, eng_06089B52, &game_reloc, eng::F_06089B52)
SH2_BIND(game_06088D66, eng_06089E5E, &game_reloc, eng::F_06089E5E)
SH2_BIND(game_06088D68, eng_06089E5E, &game_reloc, eng::F_06089E60)
SH2_BIND(game_06088D6E, eng_06089E5E, &game_reloc, eng::F_06089E66)
SH2_BIND(game_06088D70, eng_06089E5E, &game_reloc, eng::F_06089E68)
SH2_BIND(game_06089080, eng_0608A178, &game_reloc, eng::F_0608A178)
SH2_BIND(game_060892C0, eng_0608A3B8, &game_reloc, eng::F_0608A3B8)
SH2_BIND(game_060892C4, eng_0608A3B8, &game_reloc, eng::F_0608A3BC)

// The fifth kind's parameter block and action setters (the setter of action 217 is GAME.BIN's own, below).
SH2_BIND(game_060898B8, eng_0608A9B0, &game_reloc, eng::F_0608A9B0)
SH2_BIND(game_060898C6, eng_0608A9BE, &game_reloc, eng::F_0608A9BE)
SH2_BIND(game_060898F8, eng_0608A9F0, &game_reloc, eng::F_0608A9F0)
SH2_BIND(game_06089932, eng_0608AA2A, &game_reloc, eng::F_0608AA2A)
SH2_BIND(game_06089966, eng_0608AA5E, &game_reloc, eng::F_0608AA5E)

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

// 06089998 (R14 pushed, then the body 0608999A pushes PR): the fifth kind's action 217 in mode 27, the
// flight: the homing counter +182 = 64, rising 6.0, steering accelerations of 0.5, and sound effect 119.
static void flight_setter(sh2_ctx *c, int pushed) {
    push_saves(c, game::SAVES_06089998, pushed);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060899A4u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060899AAu);
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + 182, 64);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    wr32(c->r[14] + act::MOTION_WORD, 0x8000);
    wr32(c->r[14] + act::AHEIGHT, 0x8000);
    c->r[0] = 148;
    wr32(c->r[14] + c->r[0], 0x8000);
    c->r[4] = 119;
    pop_saves(c, game::SAVES_06089998);
    GJUMP(c, k0::F_060082B4);
}
SH2_ENTRY void game_06089998(sh2_ctx *c) {
    flight_setter(c, 0);
}
SH2_ENTRY void game_0608999A(sh2_ctx *c) {
    flight_setter(c, 1);
}
