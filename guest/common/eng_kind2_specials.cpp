// Kind B's paid specials, motion modes 32 to 36, run once per frame with actor R4: the charged beam
// (mode 32), the two projectile fans (33 and 34), the summoned beams with the aura (35) and the spinning
// shots (36). Each ends, at the animation end, in the standing action, or in the exhausted action when
// the points have gone negative. sgn = 2 x facing - 1; "in front by d" is X - sgn x X scale x d.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// sgn x the signed halfword at +off of actor a, left in MACL as the guest's multiply does.
uint32_t facing_times(sh2_ctx *c, uint32_t a, uint32_t off) {
    c->macl = (2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u) * rds16(a + off);
    return c->macl;
}

}  // namespace

// The end of the animation: standing, or the exhausted action with negative points (R4 = the actor,
// the frame already popped).
#define END_OF_SPECIAL(c)                                                                                    \
    do {                                                                                                     \
        if ((int32_t)rds16((c)->r[4] + 246) < 0) GJUMP((c), img(m, vs::F_0606D5E4));                         \
        GJUMP((c), img(m, vs::F_0606BAF8));                                                                  \
    } while (0)

// 06082DB2: mode 32, the charged beam of action 232 (the stack word holds the charge step
// (stat +268 + 1) << 13). Frame 0 charges: sound effect 46 on its first tick, a spark at a random
// point around the hand on even ticks, one point asked for and the step added every tick, until a
// press of 0x1005 after the second tick or negative points move on. Frames 0 to 2 show the glow sized
// by the charge. Frame 2 draws three arcs every tick, creates the beam on tick 16 (its link in +12),
// then moves it with the muzzle, stretches the tip +148 and offers it to the camera as a focus point,
// and counts +180 down, the last eight ticks draining the charge; below 0 the frame ends. 06083388 is
// that end: +84 = R3, then the frame's local and saves are dropped (R14 = the actor, the frame built).
SH2_BODY(eng_06082DB2, vs::F_06082DB2, vs::F_06083388)
void eng_06082DB2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06082DB2;
    if (entry == vs::F_06083388) {
        wr16(c->r[14] + 84, c->r[3]);
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], (rd8(c->r[14] + 268) + 1u) << 13);
    if (rd8(c->r[14] + 88) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        END_OF_SPECIAL(c);
    }
    if (rd8(c->r[14] + 87) == 0) {
        if (rd16(c->r[14] + 84) == 0) {
            c->r[4] = 46;
            GCALL(c, k0::F_060082B4, img(m, 0x06082DE0u));
        }
        c->r[1] = rds16(c->r[14] + 84);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06082DECu));
        if (c->r[0] == 0) {
            // Three random offsets of -0x600000 to 0x5FFFFF, in R8, R9 and R10.
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x06082DF4u), img(m, 0x06082DFCu), img(m, 0x06082E02u));
            c->r[8] = c->r[0] - 0x600000u;
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x06082E0Au), img(m, 0x06082E12u), img(m, 0x06082E18u));
            c->r[9] = c->r[0] - 0x600000u;
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x06082E20u), img(m, 0x06082E28u), img(m, 0x06082E2Eu));
            c->r[10] = c->r[0] - 0x600000u;
            c->r[13] = bss(m, vs::SPAWN_REQUEST);
            c->macl = rds16(c->r[14] + 164) * 0x3800u;
            c->r[11] = rd32(c->r[14] + 128) - c->macl;  // the hand's height
            wr32(c->r[13] + 4, rd32(c->r[14] + 124) + c->r[8]);
            wr32(c->r[13] + 8, c->r[11] + c->r[9]);
            wr32(c->r[13] + 12, rd32(c->r[14] + 132) + c->r[10]);
            wr32(c->r[13] + 24, 0);
            wr32(c->r[13] + 20, 0);
            wr32(c->r[13] + 16, 0);
            wr32(c->r[13] + 28, rd32(c->r[14] + 124));
            wr32(c->r[13] + 32, c->r[11]);
            wr32(c->r[13] + 36, rd32(c->r[14] + 132));
            wr16(c->r[13] + 42, 0x40);
            wr8(c->r[13] + 52, 17);
            wr8(c->r[13] + 54, 19);
            wr16(c->r[13] + 50, 0x1850);
            wr8(c->r[13] + 55, rd8(c->r[14] + 187));
            wr16(c->r[13] + 46, rd16(c->r[14] + 174));
            wr32(c->r[13] + 0, c->r[14]);
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x06082E98u));
        }
        c->r[4] = c->r[14];
        c->r[5] = 1;
        GCALL(c, img(m, vs::F_0606E520), img(m, 0x06082EA2u));
        wr32(c->r[14] + 156, rd32(c->r[14] + 156) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + 84) > 1 && (rd16(c->r[14] + 420) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + 246) < 0) {
            wr8(c->r[14] + 87, rd8(c->r[14] + 87) + 1u);
            wr16(c->r[14] + 84, 0xFFFF);
        }
    }
    if (rd8(c->r[14] + 87) < 3) {
        c->r[1] = rd32(c->r[14] + 156);
        c->r[0] = rds16(c->r[14] + 164);
        GCALL(c, k0::F_0601B6A0, img(m, 0x06082EDAu));
        c->r[1] = c->r[0];
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06082EE2u));
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[13] + 4, rd32(c->r[14] + 124));
        c->macl = rds16(c->r[14] + 168) * 0x3800u;
        wr32(c->r[13] + 8, rd32(c->r[14] + 128) - c->macl);
        wr32(c->r[13] + 12, rd32(c->r[14] + 132));
        wr16(c->r[13] + 42, c->r[0]);
        wr8(c->r[13] + 52, 11);
        wr8(c->r[13] + 54, 0);
        wr16(c->r[13] + 50, 0x1850);
        wr8(c->r[13] + 55, rd8(c->r[14] + 187));
        wr16(c->r[13] + 46, rd16(c->r[14] + 174) - 1u);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x06082F28u));
    }
    if (rd8(c->r[14] + 87) != 2) {
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
    }
    // The arcs at the muzzle, 0x2800 x X scale in front and 0x4400 x Y scale up, toward the tip.
    c->r[13] = bss(m, vs::LINE_REQUEST);
    c->r[12] = 2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + 187) - 1u;
    c->macl = c->r[12] * rds16(c->r[14] + 166);
    wr32(c->r[13] + 0, rd32(c->r[14] + 124) - c->macl * 0x2800u);
    c->macl = rds16(c->r[14] + 168) * 0x4400u;
    wr32(c->r[13] + 4, rd32(c->r[14] + 128) - c->macl);
    wr32(c->r[13] + 8, rd32(c->r[14] + 132));
    c->r[2] = shar(rd32(c->r[14] + 156), 18) * c->r[12] * rds16(c->r[14] + 166);
    wr32(c->r[13] + 12, rd32(c->r[13] + 0) + (c->r[2] << 8));
    wr32(c->r[13] + 16, rd32(c->r[13] + 4));
    wr32(c->r[13] + 20, rd32(c->r[14] + 132));
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x1852);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06082F9Cu));
    wr16(c->r[13] + 24, 0x1854);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06082FA8u));
    wr16(c->r[13] + 24, 0x1856);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06082FB4u));
    if (rd16(c->r[14] + 84) == 16) {
        c->r[2] = rd32(c->r[14] + 156);
        if ((int32_t)c->r[2] < 0) c->r[2] += 3;
        c->r[2] = shar(c->r[2], 18);
        if ((int32_t)c->r[2] >= 254) c->r[2] = 254;
        wr16(c->r[14] + 180, c->r[2]);
        c->r[1] = rd32(c->r[14] + 156);
        c->r[0] = 8;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06082FE2u));
        wr32(c->r[14] + 152, c->r[0]);
        c->r[13] = c->r[14];  // the actor, while R14 takes the beam
        ENG_CREATE_OBJECT(img(m, vs::F_0607F138), img(m, 0x06082FECu));
        wr32(c->r[13] + 12, c->r[14]);
        if (c->r[14] != 0) {
            wr16(c->r[14] + 160, 0x1850);
            wr8(c->r[14] + 187, rd8(c->r[13] + 187));
            wr16(c->r[14] + 174, rd16(c->r[13] + 174) + 4u);
            c->r[1] = rd32(c->r[13] + 156);
            c->r[0] = rds16(c->r[13] + 164);
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608304Cu));
            c->r[1] = c->r[0];
            c->r[0] = 256;
            GCALL(c, k0::F_0601B6A0, img(m, 0x06083054u));
            wr16(c->r[14] + 164, c->r[0]);
            wr16(c->r[14] + 180, 0x100);
            wr16(c->r[14] + 176, 0x100);
            wr8(c->r[14] + 259, rd8(c->r[13] + 259));
            wr8(c->r[14] + 261, rd8(c->r[13] + 261));
            wr32(c->r[14] + 8, c->r[13]);
            c->r[4] = c->r[13];
            c->r[5] = c->r[14];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608307Cu));
        }
        c->r[14] = c->r[13];
    }
    if ((int32_t)rds16(c->r[14] + 84) >= 16) {
        c->r[13] = rd32(c->r[14] + 12);
        if (c->r[13] != 0) {
            if (rd16(c->r[13] + 2) >= 2) wr32(c->r[14] + 12, 0);
            c->macl = facing_times(c, c->r[14], 166);
            wr32(c->r[13] + 124, rd32(c->r[14] + 124) - c->macl * 0x2800u);
            c->macl = rds16(c->r[14] + 168) * 0x4400u;
            wr32(c->r[13] + 128, rd32(c->r[14] + 128) - c->macl);
            wr32(c->r[13] + 132, rd32(c->r[14] + 132));
            if (rd16(c->r[14] + 180) == 8) wr16(c->r[13] + 180, 8);
            wr32(c->r[14] + 148, rd32(c->r[14] + 148) + 0x100000u);
            c->r[12] = bss(m, vs::CAMERA);
            c->r[1] = rd32(c->r[14] + 124);
            if (rd8(k0::STORY_EVENT) == 0 && (int32_t)rd32(c->r[12] + 408) < (int32_t)c->r[1] &&
                (int32_t)c->r[1] < (int32_t)rd32(c->r[12] + 412)) {
                c->r[2] = rd8(c->r[14] + 187) != 0 ? c->r[1] - rd32(c->r[14] + 148)
                                                   : c->r[1] + rd32(c->r[14] + 148);
                c->r[3] = rd32(c->r[12] + 412) - 0x100000u;
                if ((int32_t)c->r[2] >= (int32_t)c->r[3]) c->r[2] = c->r[3];
                c->r[3] = rd32(c->r[12] + 408) + 0x100000u;
                if ((int32_t)c->r[2] <= (int32_t)c->r[3]) c->r[2] = c->r[3];
                // The focus lists hold 32 points: a full list takes no more.
                c->r[0] = rd8(c->r[12] + 0);
                if (c->r[0] < 32) {
                    wr32(c->r[12] + 4 + 4 * c->r[0], c->r[2]);
                    wr32(c->r[12] + 132 + 4 * c->r[0], rd32(c->r[14] + 128));
                    wr32(c->r[12] + 260 + 4 * c->r[0], rd32(c->r[14] + 132));
                    wr8(c->r[12] + 0, c->r[0] + 1u);
                }
            }
        }
        if ((int32_t)rds16(c->r[14] + 180) < 8)
            wr32(c->r[14] + 156, rd32(c->r[14] + 156) - rd32(c->r[14] + 152));
        wr16(c->r[14] + 180, rd16(c->r[14] + 180) - 1u);
        if ((int32_t)rds16(c->r[14] + 180) < 0) {
            wr8(c->r[14] + 87, rd8(c->r[14] + 87) + 1u);
            wr16(c->r[14] + 84, 0xFFFF);
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The two projectile fans: the angle step S, the shot's type, animation, step selector and draw word,
// the signed or absolute horizontal speed, the homing accelerations, the lifetime +182, the flash's
// draw word, the stack words (the counter i, the saved sine or -1 when it stays in R8, the cosine, the
// shot count) and the return points' base.
struct fan_kind {
    uint32_t step;
    uint8_t type, anim, selector;
    uint16_t draw;
    bool abs_speed, homing;
    uint16_t lifetime;
    uint32_t frame;  // bytes of locals
    int sine_at;     // stack offset of the sine, or -1: kept in R8
    uint32_t cosine_at, count_at;
    uint32_t ret;
};
const fan_kind FAN_060833B8{48, 0, 70, 19, 0x0050, true, false, 0x0400, 16, 4, 8, 12, 0x060833B8u};
const fan_kind FAN_060836BC{64, 1, 7, 5, 0x0040, false, true, 0x0080, 12, -1, 4, 8, 0x060836BCu};

uint32_t fan_sine(sh2_ctx *c, const fan_kind &k) {
    return k.sine_at < 0 ? c->r[8] : (uint32_t)(int32_t)(int16_t)rd16(c->r[15] + (uint32_t)k.sine_at);
}

// R12 = the actor, R13 = the spawn request, R14 = the shot, R9 = the angle of the next shot, R11 = 0.
// Mode 34 is entered inside the loop too, with the frame, the locals and these registers in place
// (R8 = the sine): 06083760 at the allocation, 060837CA at the shot's position, speeds and
// accelerations, 06083898 at the rest of its set-up, 06083938 at the end test. TVS.BIN's mode 33 keeps
// the next shot's angle in R8 and is entered inside too: 060833F2 at the shot count from R4 (the
// signed quarter's rounding), 060834C0 at the shot's place with the actor's X in R3 and the facing's
// part of X in MACL, 06083560 at the shot's depth.
void fan(sh2_ctx *c, const sh2_reloc *m, const fan_kind &k, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06082DB2;
    if (entry == vs::F_06083760) goto allocate;
    if (entry == vs::F_060837CA) goto place;
    if (entry == vs::F_06083898) goto rest;
    if (entry == vs::F_06083938) goto end;
    if (entry == vs::F_060833F2) {
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        c->r[2] = shar(c->r[4] + 3u, 2) & 0xFFu;
        if (c->r[2] >= 7) c->r[2] = 6;
        c->r[11] = 0;
        goto count;
    }
    if (entry == vs::F_060834C0) {
        c->r[9] = c->r[8];
        wr32(c->r[14] + obj::X, c->r[3] - (c->macl << 13));
        c->r[1] = fan_sine(c, k) * c->r[4];
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0xB0u));
        wr32(c->r[14] + obj::X, rd32(c->r[14] + obj::X) + (c->r[0] << 6));
        goto height;
    }
    if (entry == vs::F_06083560) {
        c->r[9] = c->r[8];
        goto depth;
    }
    push_saves(c, S);
    c->r[15] -= k.frame;
    c->r[12] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[11] = 0;
    if (rd16(c->r[12] + act::FRAME_TIMER) != 0 || rd8(c->r[12] + act::FRAME) != 2) goto end;
    c->r[3] = rd8(c->r[12] + 268);
    c->r[2] = c->r[3] >= 28 ? 6u : c->r[3] >> 2;
count:
    wr32(c->r[15] + k.count_at, c->r[2] + 1u);
    c->r[9] = 256u - (uint32_t)((int32_t)(c->r[2] * k.step) / 2);
    wr16(c->r[15] + 0, c->r[11]);
shot:
    c->r[4] = rd8(c->r[12] + act::FACING) != 0 ? 0x400u - c->r[9] : c->r[9];
    GCALL(c, k0::F_06009764, img(m, k.ret + 0x3Cu));
    if (k.sine_at < 0)
        c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
    else
        wr16(c->r[15] + (uint32_t)k.sine_at, c->r[0]);
    GCALL(c, k0::F_06009772, img(m, k.ret + 0x50u));
    wr16(c->r[15] + k.cosine_at, c->r[0]);
allocate:
    ENG_CREATE_OBJECT(img(m, vs::F_0607C6E2), img(m, k.ret + 0x58u));
    if (c->r[14] == 0) goto next;
    wr8(c->r[14] + obj::KIND, k.type);
    wr8(c->r[14] + obj::ANIMATION, k.anim);
    wr8(c->r[14] + obj::STEP, k.selector);
    wr16(c->r[14] + obj::COLOUR, k.draw);
place:
    c->r[1] = fan_sine(c, k) * rds16(c->r[12] + act::SCALE_X);
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0xB0u));
    wr32(c->r[14] + obj::X,
         rd32(c->r[12] + act::X) - (facing_times(c, c->r[12], 166) << 13) + (c->r[0] << 6));
height:
    c->r[1] = rds16(c->r[15] + k.cosine_at) * rds16(c->r[12] + act::SCALE_Y);
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0xD4u));
    c->macl = rds16(c->r[12] + act::SCALE_Y) * 0x4400u;
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[12] + act::HEIGHT) - c->macl - (c->r[0] << 6));
depth:
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[12] + act::DEPTH));
    if (k.abs_speed) {
        c->r[4] = fan_sine(c, k) << 4;
        GCALL(c, k0::F_0601BBBC, img(m, k.ret + 0xF0u));
        wr32(c->r[14] + obj::VX, c->r[0]);
    } else {
        wr32(c->r[14] + obj::VX, fan_sine(c, k) << 4);
    }
    wr32(c->r[14] + obj::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15] + k.cosine_at) << 4));
    wr32(c->r[14] + obj::VDEPTH, c->r[11]);
    c->r[3] = k.homing ? (rd8(c->r[12] + 268) << 9) + 0x4000u : c->r[11];
    wr32(c->r[14] + obj::ADEPTH, c->r[3]);
    wr32(c->r[14] + obj::AHEIGHT, c->r[3]);
    wr32(c->r[14] + obj::AX, c->r[3]);
rest:
    wr8(c->r[14] + obj::FACING, rd8(c->r[12] + act::FACING));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[12] + act::DEPTH_BIAS) + 1u);
    wr16(c->r[14] + obj::SCALE, rd16(c->r[12] + act::SCALE));
    wr16(c->r[14] + obj::LIFE, k.lifetime);
    wr8(c->r[14] + obj::BIT, rd8(c->r[12] + act::BIT));
    wr8(c->r[14] + obj::SAVED_SIDE, rd8(c->r[12] + act::SAVED_SIDE));
    wr32(c->r[14] + obj::PARENT, c->r[12]);
    c->r[4] = c->r[12];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, k.ret + 0x15Cu));
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, k.ret + 0x164u));
    wr32(c->r[13] + 4, rd32(c->r[14] + obj::X));
    wr32(c->r[13] + 8, rd32(c->r[14] + obj::HEIGHT));
    wr32(c->r[13] + 12, rd32(c->r[14] + obj::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(c->r[13] + off, c->r[11]);
    wr16(c->r[13] + 42, rd16(c->r[14] + obj::SCALE));
    wr8(c->r[13] + 52, 16);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, rd16(c->r[14] + obj::COLOUR) | 0x1800u);
    wr8(c->r[13] + 55, rd8(c->r[14] + obj::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, k.ret + 0x1BAu));
next:
    wr16(c->r[15] + 0, rd16(c->r[15] + 0) + 1u);
    c->r[9] += k.step;
    if ((int32_t)rds16(c->r[15] + 0) < (int32_t)rd32(c->r[15] + k.count_at)) goto shot;
end:
    c->r[4] = c->r[12];
    c->r[15] += k.frame;
    pop_saves(c, S);
    if (rd8(c->r[4] + 88) == 1) END_OF_SPECIAL(c);
    RTS(c);
}

}  // namespace

// 060833B8 and 060836BC: modes 33 and 34, the projectile fans of action 228. At the first tick of
// frame 2, min(stat +268 >> 2, 6) + 1 shots spread by S = 48 or 64 steps about the horizontal in front
// (each angle mirrored, 1024 - a, for facing 1), each 0x2000 x X scale in front moved along its
// direction, with sound effect 29 and a flash at its start; a shot that finds no free run is left out
// with its flash. Mode 33's shots shrink (step 19) with the absolute horizontal speed; mode 34's home
// (step 5) with the signed one and the accelerations (stat << 9) + 0x4000.
SH2_BODY(eng_060833B8, vs::F_060833B8, vs::F_060833F2, vs::F_060834C0, vs::F_06083560)
void eng_060833B8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    fan(c, m, FAN_060833B8, entry);
}
SH2_BODY(eng_060836BC, vs::F_060836BC, vs::F_06083760, vs::F_060837CA, vs::F_06083898, vs::F_06083938)
void eng_060836BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    fan(c, m, FAN_060836BC, entry);
}

namespace {

const uint32_t SUMMON_CHAIN[] = {vs::F_060839BC, vs::F_060839C2, vs::F_060839C4, vs::F_060839C6,
                                 vs::F_060839C8, vs::F_060839CA, vs::F_060839CC, vs::F_060839CE};

}  // namespace

// 060839BC (R14 = R4 and R0 = 268 at the first entry, then a push chain to the body at 060839CE):
// mode 35, the summoned beams of action 229. The stack halfword holds the scale bonus (stat << 4);
// R8 = 0xB0, R9 the record count routine, R10 = 320, R11 the allocator, R12 = 0x210. At the first
// tick of frame 3 the upright rotating beam (lifetime 16) rises 0x800 x X scale in front with sound
// effect 32, and, whether or not it was created, the actor gets the status aura of kind 9 (timer 56,
// linked in the actor's +196); at the first tick of frame 5 the level beam (lifetime 32) lies 0x2800
// x X scale in front.
// 06083C64: the closing piece of the level beam, which a copy of the routine reaches by a plain jump:
// R14 = R4 the actor, R13 = R5 the beam, R0 = 174, R3 = the actor's +174 (sign-extended) and the frame
// (the stack halfword, then the saves) as found. It writes the beam's remaining fields, pops the frame
// and ends in the attribute copy.
static void summon_close(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S) {
    wr16(c->r[13] + c->r[0], c->r[3] + 1u);
    wr16(c->r[13] + 164, rd16(c->r[14] + 164) + rd16(c->r[15]));
    wr16(c->r[13] + 180, 0x20);
    wr16(c->r[13] + 176, 0x100);
    wr8(c->r[13] + 259, rd8(c->r[14] + 259));
    wr8(c->r[13] + 261, rd8(c->r[14] + 261));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
}

SH2_BODY(eng_060839BC, vs::F_060839BC, vs::F_060839C2, vs::F_060839C4, vs::F_060839C6, vs::F_060839C8,
         vs::F_060839CA, vs::F_060839CC, vs::F_060839CE, vs::F_06083C64)
void eng_060839BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06082DB2;
    if (entry == vs::F_06083C64) return summon_close(c, m, S);
    int at = 0;
    while (SUMMON_CHAIN[at] != entry) ++at;
    push_saves(c, S, at);
    if (at == 0) {
        c->r[14] = c->r[4];
        c->r[0] = 268;
    }
    c->r[15] -= 4;
    wr16(c->r[15], rd8(c->r[14] + c->r[0]) << 4);
    c->r[8] = 0xB0;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 320;
    c->r[11] = k0::F_06009478;
    c->r[12] = 0x210;
    if (rd8(c->r[14] + 88) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        END_OF_SPECIAL(c);
    }
    if (rd16(c->r[14] + 84) == 0 && rd8(c->r[14] + 87) == 3) {
        ENG_CREATE_RECORD(13, c->r[9], c->r[10], c->r[8], c->r[12], c->r[11], img(m, vs::F_0607E3FE),
                          img(m, 0x06083A04u));
        if (c->r[13] != 0) {
            wr16(c->r[13] + 160, 0x1850);
            wr32(c->r[13] + 124, rd32(c->r[14] + 124) - (facing_times(c, c->r[14], 166) << 11));
            c->macl = rds16(c->r[14] + 168) * 0x7000u;
            wr32(c->r[13] + 128, rd32(c->r[14] + 128) - c->macl);
            wr32(c->r[13] + 132, rd32(c->r[14] + 132));
            wr8(c->r[13] + 187, rd8(c->r[14] + 187));
            wr16(c->r[13] + 174, rd16(c->r[14] + 174) + 1u);
            wr16(c->r[13] + 164, rd16(c->r[14] + 164) + rd16(c->r[15]));
            wr16(c->r[13] + 180, 0x10);
            wr16(c->r[13] + 176, 0);
            wr8(c->r[13] + 259, rd8(c->r[14] + 259));
            wr8(c->r[13] + 261, rd8(c->r[14] + 261));
            wr32(c->r[13] + 8, c->r[14]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x06083AA2u));
            c->r[4] = 32;
            GCALL(c, k0::F_060082B4, img(m, 0x06083AAAu));
        }
        ENG_CREATE_RECORD(13, c->r[9], c->r[10], c->r[8], c->r[12], c->r[11], img(m, vs::F_0607DCD2),
                          img(m, 0x06083AB0u));
        if (c->r[13] != 0) {
            wr32(c->r[13] + 8, c->r[14]);
            wr16(c->r[13] + 84, 0x38);
            wr8(c->r[13] + 259, rd8(c->r[14] + 259));
            wr8(c->r[13] + 261, rd8(c->r[14] + 261));
            wr16(c->r[13] + 164, rd16(c->r[14] + 164));
            wr8(c->r[13] + 187, rd8(c->r[14] + 187));
            wr16(c->r[13] + 174, rd16(c->r[14] + 174));
            wr32(c->r[14] + 196, c->r[13]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x06083B1Au));
        }
    }
    if (rd16(c->r[14] + 84) == 0 && rd8(c->r[14] + 87) == 5) {
        ENG_CREATE_RECORD(13, c->r[9], c->r[10], c->r[8], c->r[12], c->r[11], img(m, vs::F_0607E3FE),
                          img(m, 0x06083B2Cu));
        if (c->r[13] != 0) {
            wr16(c->r[13] + 160, 0x1850);
            wr32(c->r[13] + 124, rd32(c->r[14] + 124) - facing_times(c, c->r[14], 166) * 0x2800u);
            c->macl = rds16(c->r[14] + 168) * 0x4400u;
            wr32(c->r[13] + 128, rd32(c->r[14] + 128) - c->macl);
            wr32(c->r[13] + 132, rd32(c->r[14] + 132));
            wr8(c->r[13] + 187, rd8(c->r[14] + 187));
            c->r[0] = 174;
            c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
            return summon_close(c, m, S);
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 06083CBA: mode 36, the spinning shots of action 230 (R13 = the actor, R12 the shots' scale K =
// (stat +268 << 4) + 0x100, R11 = 0x100; the stack halfwords hold the sine and cosine). Through
// frame 3 sound effect 35 every 64 ticks and, on every even tick, a shot of step 22 with lifetime 64
// from 0x800 x X scale in front and 0x9000 x Y scale up, at the angle tick x 32 with the horizontal
// and depth speeds K x (8 x sine / 256) and K x (8 x cosine / 256), rising 8.0 and slowed by 0.25.
SH2_BODY(eng_06083CBA, vs::F_06083CBA)
void eng_06083CBA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06083CBA;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[11] = 0x100;
    c->r[12] = (rd8(c->r[13] + 268) << 4) + c->r[11];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, S);
        END_OF_SPECIAL(c);
    }
    if (rd8(c->r[13] + act::FRAME) != 3) goto end;
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 64;
    GCALL(c, k0::F_0601B7A4, img(m, 0x06083CF2u));
    if (c->r[0] == 0) {
        c->r[4] = 35;
        GCALL(c, k0::F_060082B4, img(m, 0x06083CFCu));
    }
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x06083D08u));
    if (c->r[0] != 0) goto end;
    c->r[4] = (rds16(c->r[13] + act::FRAME_TIMER) << 5) & 1023u;
    GCALL(c, k0::F_06009764, img(m, 0x06083D18u));
    wr16(c->r[15] + 0, c->r[0]);
    GCALL(c, k0::F_06009772, img(m, 0x06083D28u));
    wr16(c->r[15] + 4, c->r[0]);
    ENG_CREATE_OBJECT(img(m, vs::F_0607C6E2), img(m, 0x06083D30u));
    if (c->r[14] == 0) goto end;
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + 86, 17);
    wr8(c->r[14] + 263, 22);
    wr16(c->r[14] + 160, 0x1850);
    wr32(c->r[14] + 124, rd32(c->r[13] + act::X) - (facing_times(c, c->r[13], 166) << 11));
    c->macl = rds16(c->r[13] + act::SCALE_Y) * 0x9000u;
    wr32(c->r[14] + 128, rd32(c->r[13] + act::HEIGHT) - c->macl);
    wr32(c->r[14] + 132, rd32(c->r[13] + act::DEPTH));
    c->r[1] = (uint32_t)rds16(c->r[15] + 0) << 3;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06083DA8u));
    c->macl = (uint32_t)(int32_t)(int16_t)c->r[12] * c->r[0];
    wr32(c->r[14] + 136, c->macl);
    wr32(c->r[14] + 140, 0x80000);
    c->r[1] = (uint32_t)rds16(c->r[15] + 4) << 3;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06083DBEu));
    c->macl = (uint32_t)(int32_t)(int16_t)c->r[12] * c->r[0];
    wr32(c->r[14] + 144, c->macl);
    wr32(c->r[14] + 148, 0);
    wr32(c->r[14] + 152, 0xFFFFC000u);
    wr32(c->r[14] + 156, 0);
    wr8(c->r[14] + 187, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + 176, 0);
    wr16(c->r[14] + 174, rd16(c->r[13] + act::DEPTH_BIAS));
    wr16(c->r[14] + 164, c->r[12]);
    wr16(c->r[14] + 182, 0x40);
    wr8(c->r[14] + 259, rd8(c->r[13] + act::BIT) - 4u);
    wr8(c->r[14] + 261, rd8(c->r[13] + act::SAVED_SIDE));
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
end:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
#undef END_OF_SPECIAL
