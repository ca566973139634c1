// Motion routines of the spell-casting kind's casts, run once per frame with actor R4: the aura, the
// rise and the steered fall after it, the projectile fan and stream, the self heal, the summon and the
// group heal, and the three sky summons. Most act on animation frame 2 (+87) and its first tick (+84 =
// 0) and end with the animation (+88 = 1): exhausted when the gauge +246 went below 0, else standing.
// An X "in front by c" is X - (2F - 1) x scale x c for the facing F. Effects go through the shared
// spawn request record; projectiles, summoned and sky objects are 320-byte tasks in records 176 to 527.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Timer +84 of actor R13 (signed) modulo d into R0.
#define TIMER_MOD(d, ret) GREMAINDER(c, (uint32_t)rds16(c->r[13] + 84), (d), (ret))

// A 320-byte (or `size`) task in records 176 to 527 with `handler` into R14, its blocks set up (the
// state block too, `full`) when one was obtained; `none` runs when the table is full.
#define TASK_INTO_R14(size, handler, ret, full, none)                                                        \
    GNEW_TASK(c, (size), 176, 528, (handler), (ret), (ret) + 12);                                            \
    c->r[14] = c->r[0];                                                                                      \
    if (c->r[14] == 0) {                                                                                     \
        none;                                                                                                \
    }                                                                                                        \
    ENG_RESET_BLOCKS(14, (full), (ret) + 20)

// Frame popped (`locals` bytes of stack first) and return.
void leave(sh2_ctx *c, const sh2_saves &S, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    RTS(c);
}

// The end of a cast's action with actor `a`: exhausted when the gauge is below 0, else standing.
void end_cast(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, uint32_t locals, uint32_t a) {
    c->r[4] = a;
    c->r[15] += locals;
    pop_saves(c, S);
    GJUMP(c, (int32_t)rds16(a + 246) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8));
}

// The stats of actor R13 copied into the new object R14 as the routine's last act, its frame popped.
void stats_last(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, uint32_t locals) {
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[15] += locals;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
}

// (2F - 1) x the signed halfword at +off of actor a, the product in MACL.
uint32_t mirrored(sh2_ctx *c, uint32_t a, uint32_t off) {
    c->macl = (2u * rd8(a + act::FACING) - 1u) * (uint32_t)rds16(a + off);
    return c->macl;
}

// Speeds and accelerations +16 to +36 of request R.
void still(uint32_t R) {
    for (uint32_t o = 16; o <= 36; o += 4) wr32(R + o, 0);
}

// The cast flash of actor a: 14 pixels in front and 98 up at scale 1.0, priority one below the actor.
void cast_flash(sh2_ctx *c, uint32_t R, uint32_t a) {
    const uint32_t k = (uint32_t)rds16(a + act::SCALE);
    wr32(R + 4, rd32(a + act::X) - mirrored(c, a, 164) * 0xE00u);
    c->macl = k * 0x6200u;
    wr32(R + 8, rd32(a + act::HEIGHT) - c->macl);
    wr32(R + 12, rd32(a + act::DEPTH));
    still(R);
    wr16(R + 42, k);
    wr8(R + 52, 17);
    wr8(R + 54, 0);
    wr16(R + 50, 0x18A0);
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
}

// The position of object o from actor a.
void place_at(uint32_t o, uint32_t a) {
    wr32(o + obj::X, rd32(a + obj::X));
    wr32(o + obj::HEIGHT, rd32(a + obj::HEIGHT));
    wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
}

const sh2_saves &S_AURA = vs::SAVES_0608F9FA;
// The aura's push chain, in order (compared unmapped).
const uint32_t AURA_ENTRIES[] = {vs::F_0608F9FA, vs::F_0608F9FC, vs::F_0608F9FE, vs::F_0608FA00,
                                 vs::F_0608FA04, vs::F_0608FA06, vs::F_0608FA08};

}  // namespace

// 0608F9FA (R0 = 88), 0608F9FC (pushes R14), 0608F9FE (R13), 0608FA00 (R12, then R13 = R4), 0608FA04
// (R11), 0608FA06 (R10), 0608FA08 (PR and MACL, then the body): the aura. R13 = the actor, R14 = the
// request, R10 = the aura's sprite 0x1850, R11 = 0; sine and cosine in two stack longwords. Frame 2
// sprinkles a rising spark on even ticks at a random point of a disc; frame 4 sounds every fourth tick,
// sets the contact word every second, makes the aura object on the first and a burst every twentieth,
// the burst being the routine's last act. The animation's end stands the actor.
// eng_spell_aura: the same routine whose spark angle (random AND 0x3FF) goes through the absolute value
// routine (abs_angle) before the sine, as in the copies that make that call.
void eng_spell_aura(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool abs_angle) {
    const sh2_saves &S = S_AURA;
    int at = 0;
    while (AURA_ENTRIES[at] != entry) ++at;
    if (at == 0) c->r[0] = 88;
    push_saves(c, S, at <= 1 ? 0 : at - 1);
    if (at <= 3) c->r[13] = c->r[4];
    c->r[15] -= 8;
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    c->r[10] = 0x1850;
    c->r[11] = 0;
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[13] + 87) == 2) {
        TIMER_MOD(2, img(m, 0x0608FA2Cu));
        if (c->r[0] == 0) {
            GRANDOM(c, img(m, 0x0608FA34u));
            c->r[12] = c->r[0] & 0x3FFu;
            if (abs_angle) {
                c->r[4] = c->r[12];
                GCALL(c, k0::F_0601BBBC, img(m, 0x0608FA3Au));
                c->r[12] = c->r[0];
            }
            c->r[4] = c->r[12];
            GCALL(c, k0::F_06009764, img(m, 0x0608FA3Eu));
            wr16(c->r[15], c->r[0]);
            c->r[4] = c->r[12];
            GCALL(c, k0::F_06009772, img(m, 0x0608FA48u));
            wr16(c->r[15] + 4, c->r[0]);
            GRANDOM(c, img(m, 0x0608FA50u));
            c->r[4] = c->r[0] & 0x3Fu;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608FA5Au));
            c->r[1] = 0x4000;
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608FA62u));
            c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];  // q
            wr16(c->r[14] + 42, 0x0100);
            c->r[1] = (uint32_t)rds16(c->r[15]);
            c->r[0] = c->r[12];
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608FA74u));
            c->macl = (uint32_t)rds16(c->r[13] + 164) * c->r[0];
            wr32(c->r[14] + 4, rd32(c->r[13] + 124) + (c->macl << 8));
            wr32(c->r[14] + 8, rd32(c->r[13] + 128));
            c->r[1] = (uint32_t)rds16(c->r[15] + 4);
            c->r[0] = c->r[12];
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608FA92u));
            c->macl = (uint32_t)rds16(c->r[13] + 164) * c->r[0];
            wr32(c->r[14] + 12, rd32(c->r[13] + 132) - (c->macl << 8));
            const uint32_t R = c->r[14];
            for (uint32_t o = 16; o <= 28; o += 4) wr32(R + o, c->r[11]);
            wr32(R + 32, 0xFFFFF000u);
            wr32(R + 36, c->r[11]);
            wr16(R + 40, 64);
            wr8(R + 52, 75);
            wr8(R + 54, 2);
            wr16(R + 50, c->r[10]);
            wr8(R + 55, rd8(c->r[13] + 187));
            wr16(R + 46, c->r[11]);
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x0608FAD4u));
        }
    }
    if (rd8(c->r[13] + 87) != 4) return leave(c, S, 8);
    TIMER_MOD(4, img(m, 0x0608FAE6u));
    if (c->r[0] == 0) {
        c->r[4] = 33;
        GCALL(c, k0::F_060082B4, img(m, 0x0608FAEEu));
    }
    TIMER_MOD(2, img(m, 0x0608FAFAu));
    if (c->r[0] == 0) wr32(c->r[13] + 228, 0xFFFFFFFFu);
    if (rd16(c->r[13] + 84) == 0) {
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, img(m, 0x0608FB10u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_06078DFE);
        GCALL(c, k0::F_06009478, img(m, 0x0608FB1Cu));
        c->r[12] = c->r[0];
        if (c->r[12] != 0) {
            c->r[4] = c->r[12];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0608FB28u));
            c->r[4] = c->r[12] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0608FB30u));
            c->r[4] = c->r[12] + 100;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0608FB38u));
            c->r[4] = c->r[12] + 120;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0608FB40u));
            const uint32_t o = c->r[12], a = c->r[13];
            place_at(o, a);
            wr16(o + obj::COLOUR, c->r[10]);
            wr16(o + obj::SCALE, 4u * (uint32_t)rds16(a + obj::SCALE));
            wr8(o + obj::FACING, c->r[11]);
            wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS) - 1u);
            wr16(o + obj::COUNTER, 64);
        }
    }
    TIMER_MOD(20, img(m, 0x0608FB7Eu));
    if (c->r[0] != 0) return leave(c, S, 8);
    {
        const uint32_t R = c->r[14], a = c->r[13];
        wr32(R + 4, rd32(a + obj::X));
        wr32(R + 8, rd32(a + obj::HEIGHT));
        wr32(R + 12, rd32(a + obj::DEPTH));
        still(R);
        wr16(R + 42, 2u * (uint32_t)rds16(a + obj::SCALE));
        wr8(R + 52, 65);
        wr8(R + 54, 0);
        wr16(R + 50, c->r[10]);
        wr8(R + 55, rd8(a + obj::FACING));
        wr16(R + 46, rd16(a + obj::DEPTH_BIAS));
    }
    c->r[4] = c->r[14];
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_060790F4));
}
SH2_BODY(eng_0608F9FA, vs::F_0608F9FA, vs::F_0608F9FC, vs::F_0608F9FE, vs::F_0608FA00, vs::F_0608FA04,
         vs::F_0608FA06, vs::F_0608FA08)
void eng_0608F9FA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_spell_aura(c, m, entry, false);
}

// 0608FC8C: the rise. At the animation's end the actor is launched into the steered fall (action 220,
// mode 34: 2.0 forwards, 4.0 upwards, gravity 0x2000); until then it climbs 6 pixels a frame and on
// even ticks leaves a spark on a spiral of radius +166 that turns an eighth per spark (mirrored for
// facing 1), with sound effect 40. R14 = the actor, R13 = the request, R12 = 0, R10 and R11 = s and c.
SH2_BODY(eng_0608FC8C, vs::F_0608FC8C)
void eng_0608FC8C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = S_AURA;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr32(c->r[14] + act::CARRY, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608FCA8u));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608FCB0u));
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 220);
        wr8(a + act::MOTION, 34);
        wr8(a + act::CROUCH, c->r[12]);
        wr16(a + act::MODE_TIMER, c->r[12]);
        wr32(a + act::VX, 0x20000u);
        wr32(a + act::VHEIGHT, 0xFFFC0000u);
        wr32(a + act::AHEIGHT, 0x2000u);
        return leave(c, S, 0);
    }
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x60000u);
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608FCE6u));
    if (c->r[0] != 0) return leave(c, S, 0);
    c->r[4] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    if (rd8(c->r[14] + act::FACING) != 0) c->r[4] = 1024u - c->r[4];
    c->r[11] = c->r[4];
    GCALL(c, k0::F_06009764, img(m, 0x0608FCFEu));
    c->r[10] = (uint32_t)(int32_t)(int16_t)c->r[0];  // s
    c->r[4] = c->r[11];
    GCALL(c, k0::F_06009772, img(m, 0x0608FD08u));
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];  // c
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_X) * c->r[10];
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608FD1Au));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + (c->r[0] << 4));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - ((uint32_t)rds16(c->r[14] + act::SCALE) << 14));
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * c->r[11];
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608FD3Au));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) - (c->r[0] << 4));
    c->r[4] = c->r[10] << 3;
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608FD48u));
    {
        const uint32_t R = c->r[13], a = c->r[14];
        wr32(R + 16, c->r[0]);
        wr32(R + 20, c->r[12]);
        wr32(R + 24, 0u - (c->r[11] << 3));
        for (uint32_t o = 28; o <= 36; o += 4) wr32(R + o, c->r[12]);
        wr16(R + 42, 2u * (uint32_t)rds16(a + act::SCALE));
        wr8(R + 52, 22);
        wr8(R + 54, 1);
        wr16(R + 50, 0x1890);
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS) + 1u);
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0608FD86u));
    c->r[4] = 40;
    GCALL(c, k0::F_060082B4, img(m, 0x0608FD8Eu));
    wr16(c->r[14] + act::MODE_TIMER, (rd16(c->r[14] + act::MODE_TIMER) + 128u) & 0x3FFu);
    leave(c, S, 0);
}

// 0608FE4C (a leaf): the steered fall. The held direction against the facing brakes by 0.5 down to
// -4.0, the one along it speeds up by 0.5 up to 4.0 (both when both are held); X moves along the
// facing, gravity acts, and reaching the floor lands the actor.
SH2_BODY(eng_0608FE4C, vs::F_0608FE4C)
void eng_0608FE4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    c->r[2] = rd16(a + 418);
    c->r[3] = rd8(a + obj::FACING);
    if ((((c->r[2] & 0x40u) && c->r[3] == 0) || ((c->r[2] & 0x80u) && c->r[3] == 1)) &&
        (int32_t)rd32(a + obj::VX) > -0x40000)
        wr32(a + obj::VX, rd32(a + obj::VX) - 0x8000u);
    if ((((c->r[2] & 0x80u) && c->r[3] == 0) || ((c->r[2] & 0x40u) && c->r[3] == 1)) &&
        (int32_t)rd32(a + obj::VX) < 0x40000)
        wr32(a + obj::VX, rd32(a + obj::VX) + 0x8000u);
    c->r[1] = rd32(a + obj::VX);
    wr32(a + obj::X, c->r[3] == 0 ? rd32(a + obj::X) + c->r[1] : rd32(a + obj::X) - c->r[1]);
    wr32(a + obj::VHEIGHT, rd32(a + obj::VHEIGHT) + rd32(a + obj::AHEIGHT));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    if ((int32_t)rd32(a + obj::HEIGHT) >= (int32_t)rd32(a + obj::FLOOR)) GJUMP(c, img(m, vs::F_0606BDB8));
    RTS(c);
}

namespace {
const sh2_saves &S_FAN = vs::SAVES_0608FF1C;
}  // namespace

// 0608FF1C: the projectile fan. On the first tick of frame 2, n + 1 projectiles (n = stat +268 >> 3,
// at most 6) at angles 256 - 32n + 64i, mirrored for facing 1, each from its launch point on the
// ellipse of radii +166 and +168, with its speeds and homing steps from the stat, its stats from the
// caster, sound effect 29 and a flash; a full table skips that one. R12 = the caster, R14 = the
// projectile, R13 = the request, R9 = the angle, R8 = s; the stack holds the counter word, c and the
// count. Its inner entry 0608FF78 takes over the fan with the frame in place, the counter word 0, R2 =
// 0, R3 = 4n, R4 = n, R10 = 256, R11 = 0, R13 = the request: the first angle R10 - (R2 + 16 x R3) / 2.
// eng_spell_fan: the same routine; with owner_bytes each projectile takes the caster's bytes +259 and
// +261 (else +241 and +243) and its flash the projectile's own priority +174 (else the caster's).
void eng_spell_fan(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool owner_bytes) {
    const sh2_saves &S = S_FAN;
    if (entry == vs::F_0608FF78) goto fan;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    if (rd16(c->r[12] + 84) != 0 || rd8(c->r[12] + 87) != 2) goto end;
    c->r[2] = rd8(c->r[12] + 268);
    c->r[4] = c->r[2] > 55 ? 6 : c->r[2] >> 3;
    wr32(c->r[15] + 8, c->r[4] + 1);
    c->r[2] = 0;
    c->r[3] = 4u * c->r[4];
    c->r[10] = 256;
    c->r[11] = 0;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    wr16(c->r[15], 0);
fan:
    c->r[9] = c->r[10] - (uint32_t)((int32_t)(c->r[2] + 16u * c->r[3]) / 2);
    for (; rd16(c->r[15]) < rd32(c->r[15] + 8); wr16(c->r[15], rd16(c->r[15]) + 1u), c->r[9] += 64) {
        c->r[10] = rd8(c->r[12] + 187) != 0 ? 1024u - c->r[9] : c->r[9];
        c->r[4] = c->r[10];
        GCALL(c, k0::F_06009764, img(m, 0x0608FF9Au));
        c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
        c->r[4] = c->r[10];
        GCALL(c, k0::F_06009772, img(m, 0x0608FFA4u));
        wr32(c->r[15] + 4, (uint32_t)(int32_t)(int16_t)c->r[0]);
        TASK_INTO_R14(320, img(m, vs::F_0607C6E2), img(m, 0x0608FFB0u), true, continue);
        wr8(c->r[14] + 186, 1);
        wr8(c->r[14] + 86, 7);
        wr8(c->r[14] + 263, 5);
        wr16(c->r[14] + 160, 0x40);
        c->macl = (uint32_t)rds16(c->r[12] + 166) * c->r[8];
        c->r[1] = c->macl;
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06090002u));
        wr32(c->r[14] + 124, rd32(c->r[12] + 124) - (mirrored(c, c->r[12], 166) << 14) + (c->r[0] << 6));
        c->macl = (uint32_t)rds16(c->r[12] + 168) * rd32(c->r[15] + 4);
        c->r[1] = c->macl;
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06090024u));
        c->macl = (uint32_t)rds16(c->r[12] + 168) * 0x3400u;
        wr32(c->r[14] + 128, rd32(c->r[12] + 128) - c->macl - (c->r[0] << 6));
        {
            const uint32_t o = c->r[14], a = c->r[12];
            wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
            wr32(o + obj::VX, c->r[8] << 4);
            wr32(o + obj::VHEIGHT, 0u - (rd32(c->r[15] + 4) << 4));
            wr32(o + obj::VDEPTH, 0);
            c->r[3] = 0x4000u + 512u * rd8(a + 268);
            wr32(o + obj::AX, c->r[3]);
            wr32(o + obj::AHEIGHT, c->r[3]);
            wr32(o + obj::ADEPTH, c->r[3]);
            wr8(o + obj::FACING, rd8(a + obj::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS) + 1u);
            wr16(o + obj::SCALE, rd16(a + obj::SCALE));
            wr16(o + obj::LIFE, 128);
            if (owner_bytes) {
                wr8(o + obj::BIT, rd8(a + obj::BIT));
                wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
            } else {
                wr8(o + 241, rd8(a + 241));
                wr8(o + 243, rd8(a + 243));
            }
            wr32(o + obj::PARENT, a);
        }
        c->r[4] = c->r[12];
        c->r[5] = c->r[14];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x060900A0u));
        c->r[4] = 29;
        GCALL(c, k0::F_060082B4, img(m, 0x060900A8u));
        {
            const uint32_t R = c->r[13], o = c->r[14];
            wr32(R + 4, rd32(o + obj::X));
            wr32(R + 8, rd32(o + obj::HEIGHT));
            wr32(R + 12, rd32(o + obj::DEPTH));
            still(R);
            wr16(R + 42, rd16(o + obj::SCALE));
            wr8(R + 52, 16);
            wr8(R + 54, 0);
            wr16(R + 50, rd16(o + obj::COLOUR) | 0x1800u);
            wr8(R + 55, rd8(c->r[12] + 187));
            wr16(R + 46, rd16((owner_bytes ? o : c->r[12]) + 174));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060900E6u));
    }
end:
    if (rds8(c->r[12] + 88) == 1) return end_cast(c, m, S, 12, c->r[12]);
    leave(c, S, 12);
}
SH2_BODY(eng_0608FF1C, vs::F_0608FF1C, vs::F_0608FF78)
void eng_0608FF1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_spell_fan(c, m, entry, false);
}

namespace {
const sh2_saves &S_STREAM = vs::SAVES_06090950;
}  // namespace

// 06090950: the stream. L = 256 + 24 x stat +268 (a stack longword). The slot-1 command cuts frame 2
// short (frame 3, tick 0); every even tick of frame 2 emits a projectile at the caster, its scale the
// caster's x L / 128, its stats copied last by a tail jump. R13 = the caster, R14 = the projectile.
// Its inner entries: 0609095C (R14, R13, R12, PR pushed; R13 = the caster, R0 = 268) and 060909BE (the
// frame in place, R13 = the caster, R0 = 87: the stream step after the end test).
SH2_BODY(eng_06090950, vs::F_06090950, vs::F_0609095C, vs::F_060909BE)
void eng_06090950(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = S_STREAM;
    if (entry == vs::F_060909BE) goto step;
    if (entry == vs::F_06090950) {
        push_saves(c, S, 0);
        c->r[13] = c->r[4];
        c->r[0] = 268;
    } else {
        push_saves(c, S, 4);
    }
    c->r[15] -= 4;
    wr32(c->r[15], 256u + 24u * rd8(c->r[13] + c->r[0]));
    if (rds8(c->r[13] + 88) == 1) return end_cast(c, m, S, 4, c->r[13]);
    c->r[0] = 87;
step:
    if (rd8(c->r[13] + c->r[0]) == 2 && rds8(c->r[13] + 294) == 1) {
        wr8(c->r[13] + 294, 0);
        wr8(c->r[13] + 87, 3);
        wr16(c->r[13] + 84, 0);
    }
    TIMER_MOD(2, img(m, 0x060909D0u));
    if (c->r[0] != 0 || rd8(c->r[13] + 87) != 2) return leave(c, S, 4);
    TASK_INTO_R14(320, img(m, vs::F_0607C6E2), img(m, 0x060909E4u), true, return leave(c, S, 4));
    {
        const uint32_t o = c->r[14], a = c->r[13];
        wr8(o + obj::KIND, 1);
        wr8(o + obj::ANIMATION, 20);
        wr8(o + obj::STEP, 0);
        wr16(o + obj::COLOUR, 0x1870);
        place_at(o, a);
        for (uint32_t off = 136; off <= 156; off += 4) wr32(o + off, 0);
        wr8(o + obj::FACING, rd8(a + obj::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS) - 1u);
        c->macl = 2u * (uint32_t)rds16(a + obj::SCALE) * rd32(c->r[15]);
        wr16(o + obj::SCALE, (uint32_t)((int32_t)c->macl / 256));
        wr8(o + obj::BIT, rd8(a + obj::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    stats_last(c, m, S, 4);
}

// 06090214: the self heal. On the first tick of frame 2: the cast flash, six sparks from its point
// with random speeds by the scale, sound effect 40, and the points raised by +244 x stat +268 / 128,
// not beyond +244. R13 = the caster, R14 = the request; a stack word counts the sparks. Its inner
// entries: 06090382 (the frame in place, R0 = the current spark's x speed: that spark's store and the
// rest of the sparks) and 0609043A (the frame in place, R0 = 242, R1 = the points, R3 = the amount
// halved with its rounding, (m + 127 when m < 0) >> 1: the points' update and the return).
SH2_BODY(eng_06090214, vs::F_06090214, vs::F_06090382, vs::F_0609043A)
void eng_06090214(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = S_FAN;
    if (entry == vs::F_06090382) goto x_speed;
    if (entry == vs::F_0609043A) goto points;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    if (rds8(c->r[13] + 88) == 1) return end_cast(c, m, S, 4, c->r[13]);
    if (rd16(c->r[13] + 84) != 0 || rd8(c->r[13] + 87) != 2) return leave(c, S, 4);
    cast_flash(c, c->r[14], c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060902B6u));
    wr8(c->r[14] + 52, 22);
    wr8(c->r[14] + 54, 1);
    wr16(c->r[14] + 46, rd16(c->r[13] + 174) + 1u);
    wr16(c->r[15], 0);
    while (rd16(c->r[15]) < 6) {
        GRANDOM(c, img(m, 0x060902D2u));
        c->r[1] = c->r[0];
        c->r[0] = 384;
        GCALL(c, k0::F_0601B86C, img(m, 0x060902DCu));
        c->macl = (c->r[0] - 192u) * (uint32_t)rds16(c->r[13] + 164);
        c->r[0] = c->macl;
    x_speed:
        wr32(c->r[14] + 16, c->r[0]);
        GRANDOM(c, img(m, 0x060902ECu));
        c->macl = (c->r[0] & 0xFFu) * (uint32_t)rds16(c->r[13] + 164);
        wr32(c->r[14] + 20, 0u - c->macl);
        wr32(c->r[14] + 32, (uint32_t)rds16(c->r[13] + 164) << 4);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x06090306u));
        wr16(c->r[15], rd16(c->r[15]) + 1u);
    }
    c->r[4] = 40;
    GCALL(c, k0::F_060082B4, img(m, 0x06090430u));
    c->macl = (uint32_t)rds16(c->r[13] + 244) * rd8(c->r[13] + 268);
    c->r[1] = (uint32_t)rds16(c->r[13] + obj::POINTS);
    c->r[3] = shar(c->macl + ((int32_t)c->macl < 0 ? 127u : 0u), 1);
    c->r[0] = obj::POINTS;
points:
    c->r[3] = shar(c->r[3], 6);
    wr16(c->r[13] + c->r[0], c->r[1] + c->r[3]);
    if ((int32_t)rds16(c->r[13] + 244) < (int32_t)rds16(c->r[13] + obj::POINTS))
        wr16(c->r[13] + obj::POINTS, rd16(c->r[13] + 244));
    leave(c, S, 4);
}

// 06090472: the summon. On the first tick of frame 2: the cast flash, then a 320-byte companion at the
// caster (mode 53, +156 = L / 32 with L = 256 + 24 x stat +268 in a stack longword), its stats copied
// last by a tail jump; a full table spawns nothing more. R13 = the caster, R14 = the object, R12 = the
// request.
SH2_BODY(eng_06090472, vs::F_06090472, vs::F_06090584, vs::F_060905E6)
void eng_06090472(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = S_STREAM;
    if (entry == vs::F_06090584) goto allocated;
    if (entry == vs::F_060905E6) goto speeds;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[15] -= 4;
    wr32(c->r[15], 256u + 24u * rd8(c->r[13] + 268));
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    if (rds8(c->r[13] + 88) == 1) return end_cast(c, m, S, 4, c->r[13]);
    if (rd16(c->r[13] + 84) != 0 || rd8(c->r[13] + 87) != 2) return leave(c, S, 4);
    cast_flash(c, c->r[12], c->r[13]);
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609051Au));
    GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607D16C), img(m, 0x06090520u), img(m, 0x0609052Cu));
    c->r[14] = c->r[0];
    c->t = c->r[14] == 0;
allocated:
    if (c->t) return leave(c, S, 4);
    ENG_RESET_BLOCKS(14, true, img(m, 0x06090534u));
    wr16(c->r[14] + obj::LIFE, 321);
    wr16(c->r[14] + obj::COUNTER, 64);
    wr8(c->r[14] + obj::KIND, 0);
    wr8(c->r[14] + obj::STEP, 53);
    wr8(c->r[14] + obj::BOX_PATTERN, 2);
    wr16(c->r[14] + obj::COLOUR, 0x18A0);
    place_at(c->r[14], c->r[13]);
    c->r[0] = obj::DEPTH;
speeds:
    for (uint32_t off = 152; off >= 136; off -= 4) wr32(c->r[14] + off, 0);
    wr32(c->r[14] + obj::ADEPTH, (uint32_t)((int32_t)rd32(c->r[15]) >> 5));
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + obj::FACING));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + obj::SCALE));
    wr8(c->r[14] + obj::BIT, rd8(c->r[13] + obj::BIT));
    wr8(c->r[14] + obj::SAVED_SIDE, 0xFB);
    stats_last(c, m, S, 4);
}

// 060906AC: the group heal. On the first tick of frame 2 the cast flash, then every actor of the table
// that takes part (side byte +262 not 255, and not down with negative points in actions 96 to 159),
// the caster too, gains +244 x stat +268 / 64 as its response to class 11 turns it, held within 0 and
// +244. On every even tick of frame 2 a sparkle falls somewhere around the camera, then sound effect 40
// as the last act. R12 = the caster, R14 = the request, R11 = 0, R13 = the entry, R10 = the target.
// Its inner entries (the pushes made, R11, R12, R14 as above): 0609075A (the flash's position and its
// still fields +28 to +36 written: the rest of the flash, then the table) and 06090812 (R10 = the
// first target to restore, R13 its entry: the restores from it on, then the sparkle).
SH2_BODY(eng_060906AC, vs::F_060906AC, vs::F_0609075A, vs::F_06090812)
void eng_060906AC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = S_FAN;
    if (entry == vs::F_06090812) goto restore;
    if (entry == vs::F_0609075A) {
        const uint32_t R = c->r[14], a = c->r[12];
        for (uint32_t o = 16; o <= 24; o += 4) wr32(R + o, 0);
        wr16(R + 42, rd16(a + act::SCALE));
        wr8(R + 52, 17);
        wr8(R + 54, 0);
        wr16(R + 50, 0x18A0);
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        goto flashed;
    }
    push_saves(c, S);
    c->r[12] = c->r[4];
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    c->r[11] = 0;
    if (rds8(c->r[12] + 88) == 1) return end_cast(c, m, S, 0, c->r[12]);
    if (rd16(c->r[12] + 84) == 0 && rd8(c->r[12] + 87) == 2) {
        cast_flash(c, c->r[14], c->r[12]);
    flashed:
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x06090750u));
        for (c->r[13] = 0; c->r[13] < 32; ++c->r[13]) {
            c->r[10] = rd32(k0::STORY_ACTORS + 4 * c->r[13]);
            if (c->r[10] == 0 || rd8(c->r[10] + act::SIDE) == 255) continue;
            c->r[2] = rd8(c->r[10] + act::ACTION);
            if ((int32_t)rds16(c->r[10] + act::POINTS) < 0 && c->r[2] >= 96 && c->r[2] <= 159) continue;
        restore:
            c->macl = (uint32_t)rds16(c->r[10] + act::POINTS_MAX) * rd8(c->r[12] + 268);
            c->r[4] = 11;
            c->r[5] = c->r[10];
            c->r[6] = (uint32_t)((int32_t)c->macl / 64);
            GCALL(c, img(m, vs::F_06071098), img(m, 0x06090848u));
            const uint32_t t = c->r[10];
            wr16(t + 242, rd16(t + 242) + c->r[0]);
            if ((int32_t)rds16(t + 244) < (int32_t)rds16(t + 242)) wr16(t + 242, rd16(t + 244));
            if ((int32_t)rds16(t + 242) < 0) wr16(t + 242, c->r[11]);
        }
    }
    c->r[1] = (uint32_t)rds16(c->r[12] + 84);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609089Au));
    if (c->r[0] != 0 || rd8(c->r[12] + 87) != 2) return leave(c, S, 0);
    GRANDOM(c, img(m, 0x060908A8u));
    c->r[4] = c->r[0] & 0x1FFFFFFu;
    GCALL(c, k0::F_0601BBBC, img(m, 0x060908B2u));
    wr32(c->r[14] + 4, rd32(bss(m, vs::CAMERA) + cam::X) + c->r[0] - 0x1000000u);
    GRANDOM(c, img(m, 0x060908C0u));
    c->r[4] = c->r[0] & 0x1FFFFFFu;
    GCALL(c, k0::F_0601BBBC, img(m, 0x060908CAu));
    wr32(c->r[14] + 8, 0u - c->r[0]);
    GRANDOM(c, img(m, 0x060908D6u));
    c->r[4] = c->r[0] & 0xFFFFFFu;
    GCALL(c, k0::F_0601BBBC, img(m, 0x060908E0u));
    {
        const uint32_t R = c->r[14], a = c->r[12];
        wr32(R + 12, c->r[0] - 0x200000u);
        for (uint32_t o = 16; o <= 28; o += 4) wr32(R + o, c->r[11]);
        wr32(R + 32, 0x1000);
        wr32(R + 36, c->r[11]);
        wr16(R + 42, 2u * (uint32_t)rds16(a + obj::SCALE));
        wr8(R + 52, 22);
        wr8(R + 54, 1);
        wr16(R + 50, 0x18A0);
        wr8(R + 55, rd8(a + obj::FACING));
        wr16(R + 46, rd16(a + obj::DEPTH_BIAS));
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x06090938u));
    c->r[4] = 40;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

namespace {

const sh2_saves &S_SKY = vs::SAVES_06090B1C;
const sh2_saves &S_SKY_ONE = vs::SAVES_06090EC8;

// Modes 40 and 41: the shower of sky objects around the camera on the lanes 0, 96 and 192 pixels deep,
// one attempt per even tick of frame 2 while +180 is below the limit (stat +268 >> shift, plus base).
struct sky_mode {
    uint32_t entries[3];  // the first sets R3 = 0 and R0 = 268 (mode 40), then R14, R13 and PR pushed
    bool sets_regs;
    uint8_t shift, base;
    uint8_t action, mode;
    bool from_above;  // height -512 pixels and a falling acceleration 0x4000; else the caster's height
    uint32_t ret;
};
const sky_mode SKY_40{
    {vs::F_06090B1C, vs::F_06090B22, vs::F_06090B24}, true, 1, 4, 253, 1, true, 0x06090B24u};
const sky_mode SKY_41{
    {vs::F_06090CF4, vs::F_06090CF6, vs::F_06090CF8}, false, 2, 3, 254, 2, false, 0x06090CF8u};

// R13 = the caster, R14 = the limit, then the object.
void sky_shower(sh2_ctx *c, const sh2_reloc *m, const sky_mode &k, uint32_t entry) {
    const sh2_saves &S = S_SKY;
    int at = 0;
    while (k.entries[at] != entry) ++at;
    if (at == 0 && k.sets_regs) {
        c->r[3] = 0;
        c->r[0] = 268;
    }
    push_saves(c, S, at);
    c->r[13] = c->r[4];
    c->r[14] = ((k.sets_regs ? rd8(c->r[13] + c->r[0]) : rd8(c->r[13] + 268)) >> k.shift) + k.base;
    if (rds8(c->r[13] + 88) == 1) return end_cast(c, m, S, 0, c->r[13]);
    TIMER_MOD(2, img(m, k.ret + 0x1A));
    if (c->r[0] != 0 || rd8(c->r[13] + 87) != 2 || (int32_t)rds16(c->r[13] + 180) >= (int32_t)c->r[14])
        return leave(c, S, 0);
    TASK_INTO_R14(320, img(m, vs::F_0609254A), img(m, k.ret + 0x30), true, goto counted);
    wr8(c->r[14] + 86, k.action);
    wr8(c->r[14] + 263, k.mode);
    wr16(c->r[14] + 160, rd16(c->r[13] + 162) + 32u);
    GRANDOM(c, img(m, k.ret + 0x8A));
    c->r[4] = c->r[0] & 0x1FFFFFFu;
    GCALL(c, k0::F_0601BBBC, img(m, k.ret + 0x94));
    wr32(c->r[14] + 124, rd32(bss(m, vs::CAMERA) + cam::X) + c->r[0] - 0x1000000u);
    wr32(c->r[14] + 128, k.from_above ? 0xFE000000u : rd32(c->r[13] + 128));
    GRANDOM(c, img(m, k.ret + 0xAA));
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, img(m, k.ret + 0xB2));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, k.ret + 0xB8));
    {
        const uint32_t o = c->r[14], a = c->r[13];
        wr32(o + obj::DEPTH, c->r[0] == 1 ? 0x600000u : c->r[0] == 2 ? 0xC00000u : 0);
        for (uint32_t off = 136; off <= 156; off += 4) wr32(o + off, 0);
        if (k.from_above) wr32(o + obj::AHEIGHT, 0x4000);
        wr8(o + obj::FACING, rd8(a + obj::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS));
        wr16(o + obj::SCALE, rd16(a + obj::SCALE));
        wr8(o + obj::BIT, rd8(a + obj::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, k.ret + 0x11C));
counted:
    wr16(c->r[13] + 180, rd16(c->r[13] + 180) + 1u);
    leave(c, S, 0);
}

}  // namespace

// 06090B1C (R3 = 0, R0 = 268, pushes R14), 06090B22 (R13), 06090B24 (PR, then the body): mode 40, the
// rain of sky objects from 512 pixels above, up to stat +268 / 2 + 4 of them.
SH2_BODY(eng_06090B1C, vs::F_06090B1C, vs::F_06090B22, vs::F_06090B24)
void eng_06090B1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    sky_shower(c, m, SKY_40, entry);
}
// 06090CF4 (pushes R14), 06090CF6 (R13), 06090CF8 (PR, then the body): mode 41, the scatter of sky
// objects at the caster's height, up to stat +268 / 4 + 3 of them.
SH2_BODY(eng_06090CF4, vs::F_06090CF4, vs::F_06090CF6, vs::F_06090CF8)
void eng_06090CF4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    sky_shower(c, m, SKY_41, entry);
}

// 06090EC8 (R1 = 256, R2 = 88, pushes R14), 06090ECE (R13), 06090ED0 (PR and MACL, then the body): mode
// 42, one large sky object 64 pixels (scaled) in front of the caster, falling from 512 pixels above,
// on the first tick of frame 2; its scale is the caster's x L / 256 with L = R2 x stat +268 + R1 (a
// stack longword), its stats copied last by a tail jump.
SH2_BODY(eng_06090EC8, vs::F_06090EC8, vs::F_06090ECE, vs::F_06090ED0)
void eng_06090EC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = S_SKY_ONE;
    int at = entry == vs::F_06090ED0 ? 2 : entry == vs::F_06090ECE ? 1 : 0;
    if (at == 0) {
        c->r[1] = 256;
        c->r[2] = 88;
    }
    push_saves(c, S, at);
    c->r[13] = c->r[4];
    c->r[15] -= 4;
    wr32(c->r[15], c->r[2] * rd8(c->r[13] + 268) + c->r[1]);
    if (rds8(c->r[13] + 88) == 1) return end_cast(c, m, S, 4, c->r[13]);
    if (rd16(c->r[13] + 84) != 0 || rd8(c->r[13] + 87) != 2) return leave(c, S, 4);
    TASK_INTO_R14(320, img(m, vs::F_0609254A), img(m, 0x06090EFEu), true, return leave(c, S, 4));
    {
        const uint32_t o = c->r[14], a = c->r[13];
        wr8(o + obj::ANIMATION, 255);
        wr8(o + obj::STEP, 3);
        wr16(o + obj::COLOUR, rd16(a + obj::BASE_COLOUR) + 32u);
        wr32(o + obj::X, rd32(a + obj::X) - (mirrored(c, a, 164) << 14));
        wr32(o + obj::HEIGHT, 0xFE000000u);
        wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
        for (uint32_t off = 136; off <= 156; off += 4) wr32(o + off, 0);
        wr32(o + obj::AHEIGHT, 0x4000);
        wr8(o + obj::FACING, rd8(a + obj::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS));
        c->macl = (uint32_t)rds16(a + obj::SCALE) * rd32(c->r[15]);
        wr16(o + obj::SCALE, (uint32_t)((int32_t)c->macl / 256));
        wr8(o + obj::BIT, rd8(a + obj::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    stats_last(c, m, S, 4);
}

#undef TIMER_MOD
#undef TASK_INTO_R14
