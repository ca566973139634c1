// Fighter kind of 0609B480: the depth snap and the gauge charge stance, two of the motion-mode
// routines its motion step runs with R4 = the fighter.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0609CE54(sh2_ctx *c);

namespace {

// The signed 16-bit product the guest forms with muls.w.
uint32_t k9b480_mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

}  // namespace

// 0609BFF4: the depth snap, a leaf (R0, R2 and R3 only). At the animation's end it continues in the
// standing setter (which returns in its place); on frame 3 at tick 0 the depth becomes long +156.
// 0609BFF6 loads the end flag at R4 + R0, 0609BFF8 tests R0 against 1, 0609C010 is the tick test of
// frame 3, 0609C014 the copy (0609C016 with R0 = 156), 0609C01C the return.
SH2_BODY(eng_0609BFF4, vs::F_0609BFF4, vs::F_0609BFF6, vs::F_0609BFF8, vs::F_0609C010, vs::F_0609C014,
         vs::F_0609C016, vs::F_0609C01C)
void eng_0609BFF4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609BFF6) goto e_load;
    if (entry == vs::F_0609BFF8) goto e_test;
    if (entry == vs::F_0609C010) goto e_tick;
    if (entry == vs::F_0609C014) goto e_copy;
    if (entry == vs::F_0609C016) goto e_store;
    if (entry == vs::F_0609C01C) goto e_ret;
    c->r[0] = act::ANIM_END;
e_load:
    c->r[0] = rds8(c->r[4] + c->r[0]);
e_test:
    if (c->r[0] == 1) {
        c->r[3] = img(m, vs::F_0606BAF8);
        GJUMP(c, c->r[3]);
        return;
    }
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[4] + c->r[0]);
    if (c->r[2] != 3) goto e_ret;
e_tick:
    c->r[0] = act::FRAME_TIMER;
    c->r[0] = (uint32_t)rds16(c->r[4] + c->r[0]);
    if (c->r[0] != 0) goto e_ret;
e_copy:
    c->r[0] = act::MOTION_WORD;
e_store:
    c->r[3] = rd32(c->r[4] + c->r[0]);
    c->r[0] = act::DEPTH;
    wr32(c->r[4] + c->r[0], c->r[3]);
e_ret:
    RTS(c);
}

// 0609C058: the gauge charge stance. While 0x0004 is held and the gauge is below its maximum, every
// run adds the maximum / 256 (toward zero, at least 1, unclamped); on frame 3 sound 42 at tick 0 and on
// every even tick a particle at a random point within 96.0 of a centre in front of and above the
// fighter, the centre itself in the request's accelerations, the particle spawned by a jump with the
// frame popped. Otherwise standing, the re-run flag and the checks 0x07.
// Working registers of the particle: R14 the fighter, R13 the spawn request, R12 the absolute value,
// R11 = 192.0, R10 the random routine, R9 = -96.0, R8 the coordinate being built.
// Inner entries: 0609C064 and 0609C06A inside the pushes; 0609C06E the charge test; 0609C082 (R3 the
// standing setter), 0609C084 (R4 = R14) and 0609C08A (the flags) its end; 0609C0A0..0609C0CA the refill
// (0609C0A6 the sign test of R4, 0609C0A8 the correction, 0609C0AC, 0609C0B4 and 0609C0B6 the shifts by
// 4, 1 and 3, 0609C0BC the zero test, 0609C0C0 R4 = 1 when T, 0609C0C4..0609C0CA the add); 0609C0CC..
// 0609C0D4 the frame test; 0609C0DA the sound; 0609C0EC..0609C0F0 the even test (0609C0F0: R0 = 2 and
// T clear, so the exit); 0609C0F6, 0609C242 and 0609C248 the exit's pops; 0609C0FA..0609C1F8 the
// particle's steps in order. 0609C05A and 0609C05E are the push sequence with R14, and R14 to R12, pushed.
// Points inside the particle's
// last stores with no call before them run from the store's entry again (the same values stored): 0609C1C4
// from 0609C1C2, 0609C1D6 and 0609C1DA from 0609C1D4, 0609C1E4 and 0609C1E6 from 0609C1E2, 0609C1EC from
// 0609C1EA.
SH2_BODY(eng_0609C058, vs::F_0609C058, vs::F_0609C064, vs::F_0609C06A, vs::F_0609C06E, vs::F_0609C082,
         vs::F_0609C084, vs::F_0609C08A, vs::F_0609C0A0, vs::F_0609C0A6, vs::F_0609C0A8, vs::F_0609C0AC,
         vs::F_0609C0B4, vs::F_0609C0B6, vs::F_0609C0BC, vs::F_0609C0C0, vs::F_0609C0C4, vs::F_0609C0C8,
         vs::F_0609C0CA, vs::F_0609C0CC, vs::F_0609C0CE, vs::F_0609C0D2, vs::F_0609C0D4, vs::F_0609C0DA,
         vs::F_0609C0EC, vs::F_0609C0EE, vs::F_0609C0F0, vs::F_0609C0F6, vs::F_0609C0FA, vs::F_0609C0FC,
         vs::F_0609C0FE, vs::F_0609C10A, vs::F_0609C110, vs::F_0609C118, vs::F_0609C11C, vs::F_0609C120,
         vs::F_0609C12C, vs::F_0609C130, vs::F_0609C13C, vs::F_0609C13E, vs::F_0609C144, vs::F_0609C148,
         vs::F_0609C14A, vs::F_0609C14C, vs::F_0609C14E, vs::F_0609C156, vs::F_0609C158, vs::F_0609C15A,
         vs::F_0609C160, vs::F_0609C164, vs::F_0609C168, vs::F_0609C170, vs::F_0609C17E, vs::F_0609C180,
         vs::F_0609C184, vs::F_0609C186, vs::F_0609C188, vs::F_0609C18A, vs::F_0609C18E, vs::F_0609C192,
         vs::F_0609C19A, vs::F_0609C19E, vs::F_0609C1AC, vs::F_0609C1B0, vs::F_0609C1B4, vs::F_0609C1C0,
         vs::F_0609C1C2, vs::F_0609C1C6, vs::F_0609C1CA, vs::F_0609C1D2, vs::F_0609C1D4, vs::F_0609C1DC,
         vs::F_0609C1E2, vs::F_0609C1EA, vs::F_0609C1F0, vs::F_0609C1F6, vs::F_0609C1F8, vs::F_0609C242,
         vs::F_0609C248, vs::F_0609C05A, vs::F_0609C05E, vs::F_0609C1C4, vs::F_0609C1D6, vs::F_0609C1DA,
         vs::F_0609C1E4, vs::F_0609C1E6, vs::F_0609C1EC)
void eng_0609C058(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0606E3B4;
    if (entry == vs::F_0609C05A || entry == vs::F_0609C05E || entry == vs::F_0609C064) {
        push_saves(c, S, entry == vs::F_0609C05A ? 1 : entry == vs::F_0609C05E ? 3 : 6);
        goto e06A;
    }
    if (entry == vs::F_0609C06A) goto e06A;
    if (entry == vs::F_0609C06E) goto e06E;
    if (entry == vs::F_0609C082) goto e082;
    if (entry == vs::F_0609C084) goto e084;
    if (entry == vs::F_0609C08A) goto e08A;
    if (entry == vs::F_0609C0A0) goto e0A0;
    if (entry == vs::F_0609C0A6) goto e0A6;
    if (entry == vs::F_0609C0A8) goto e0A8;
    if (entry == vs::F_0609C0AC) goto e0AC;
    if (entry == vs::F_0609C0B4) goto e0B4;
    if (entry == vs::F_0609C0B6) goto e0B6;
    if (entry == vs::F_0609C0BC) goto e0BC;
    if (entry == vs::F_0609C0C0) goto e0C0;
    if (entry == vs::F_0609C0C4) goto e0C4;
    if (entry == vs::F_0609C0C8) goto e0C8;
    if (entry == vs::F_0609C0CA) goto e0CA;
    if (entry == vs::F_0609C0CC) goto e0CC;
    if (entry == vs::F_0609C0CE) goto e0CE;
    if (entry == vs::F_0609C0D2) goto e0D2;
    if (entry == vs::F_0609C0D4) goto e0D4;
    if (entry == vs::F_0609C0DA) goto e0DA;
    if (entry == vs::F_0609C0EC) goto e0EC;
    if (entry == vs::F_0609C0EE) goto e0EE;
    if (entry == vs::F_0609C0F0) goto e0F0;
    if (entry == vs::F_0609C0F6) goto e0F6;
    if (entry == vs::F_0609C0FA) goto e0FA;
    if (entry == vs::F_0609C0FC) goto e0FC;
    if (entry == vs::F_0609C0FE) goto e0FE;
    if (entry == vs::F_0609C10A) goto e10A;
    if (entry == vs::F_0609C110) goto e110;
    if (entry == vs::F_0609C118) goto e118;
    if (entry == vs::F_0609C11C) goto e11C;
    if (entry == vs::F_0609C120) goto e120;
    if (entry == vs::F_0609C12C) goto e12C;
    if (entry == vs::F_0609C130) goto e130;
    if (entry == vs::F_0609C13C) goto e13C;
    if (entry == vs::F_0609C13E) goto e13E;
    if (entry == vs::F_0609C144) goto e144;
    if (entry == vs::F_0609C148) goto e148;
    if (entry == vs::F_0609C14A) goto e14A;
    if (entry == vs::F_0609C14C) goto e14C;
    if (entry == vs::F_0609C14E) goto e14E;
    if (entry == vs::F_0609C156) goto e156;
    if (entry == vs::F_0609C158) goto e158;
    if (entry == vs::F_0609C15A) goto e15A;
    if (entry == vs::F_0609C160) goto e160;
    if (entry == vs::F_0609C164) goto e164;
    if (entry == vs::F_0609C168) goto e168;
    if (entry == vs::F_0609C170) goto e170;
    if (entry == vs::F_0609C17E) goto e17E;
    if (entry == vs::F_0609C180) goto e180;
    if (entry == vs::F_0609C184) goto e184;
    if (entry == vs::F_0609C186) goto e186;
    if (entry == vs::F_0609C188) goto e188;
    if (entry == vs::F_0609C18A) goto e18A;
    if (entry == vs::F_0609C18E) goto e18E;
    if (entry == vs::F_0609C192) goto e192;
    if (entry == vs::F_0609C19A) goto e19A;
    if (entry == vs::F_0609C19E) goto e19E;
    if (entry == vs::F_0609C1AC) goto e1AC;
    if (entry == vs::F_0609C1B0) goto e1B0;
    if (entry == vs::F_0609C1B4) goto e1B4;
    if (entry == vs::F_0609C1C0) goto e1C0;
    if (entry == vs::F_0609C1C2 || entry == vs::F_0609C1C4) goto e1C2;
    if (entry == vs::F_0609C1C6) goto e1C6;
    if (entry == vs::F_0609C1CA) goto e1CA;
    if (entry == vs::F_0609C1D2) goto e1D2;
    if (entry == vs::F_0609C1D4 || entry == vs::F_0609C1D6 || entry == vs::F_0609C1DA) goto e1D4;
    if (entry == vs::F_0609C1DC) goto e1DC;
    if (entry == vs::F_0609C1E2 || entry == vs::F_0609C1E4 || entry == vs::F_0609C1E6) goto e1E2;
    if (entry == vs::F_0609C1EA || entry == vs::F_0609C1EC) goto e1EA;
    if (entry == vs::F_0609C1F0) goto e1F0;
    if (entry == vs::F_0609C1F6) goto e1F6;
    if (entry == vs::F_0609C1F8) goto e1F8;
    if (entry == vs::F_0609C242) goto e242;
    if (entry == vs::F_0609C248) goto e248;
    push_saves(c, S);
e06A:
    c->r[14] = c->r[4];
e06E:  // the charge test
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (!(c->r[3] & 0x0004u)) goto e082;
    c->r[0] = act::GAUGE_MAX;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = act::GAUGE;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) goto e0A0;
e082:  // the end: standing, the re-run flag and the checks
    c->r[3] = img(m, vs::F_0606BAF8);
e084:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609C08Au));
e08A:
    wr8(c->r[14] + act::RERUN, 1);
    wr8(c->r[14] + act::CHECKS, 7);
    pop_saves(c, S);
    RTS(c);
    return;
e0A0:  // the refill: the maximum / 256 toward zero, at least 1
    c->r[0] = act::GAUGE_MAX;
    c->r[4] = (uint32_t)rds16(c->r[14] + c->r[0]);
e0A6:
    if ((int32_t)c->r[4] >= 0) goto e0AC;
e0A8:
    c->r[3] = 255;
    c->r[4] += c->r[3];
e0AC:
    c->r[4] = shar(c->r[4], 4);
e0B4:
    c->r[4] = shar(c->r[4], 1);
e0B6:
    c->r[4] = shar(c->r[4], 3);
e0BC:
    c->r[0] = c->r[4] & 0xFFFFu;
    c->t = c->r[0] == 0;
e0C0:
    if (c->t) c->r[4] = 1;
e0C4:
    c->r[0] = act::GAUGE;
    c->r[3] = rd16(c->r[14] + c->r[0]);
e0C8:
    c->r[3] += c->r[4];
e0CA:
    wr16(c->r[14] + c->r[0], c->r[3]);
e0CC:  // the frame test
    c->r[0] = act::FRAME;
e0CE:
    c->r[0] = rd8(c->r[14] + c->r[0]);
e0D2:
    c->t = c->r[0] == 3;
e0D4:
    if (!c->t) goto e0F6;
    c->r[0] = act::FRAME_TIMER;
    c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if (c->r[0] != 0) goto e0EC;
e0DA:
    c->r[4] = 42;
    GCALL(c, k0::F_060082B4, img(m, 0x0609C0ECu));
e0EC:  // the even test
    c->r[0] = act::FRAME_TIMER;
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
e0EE:
    c->r[3] = k0::F_0601B7A4;
    c->r[0] = 2;
    GCALL(c, c->r[3], img(m, 0x0609C0F6u));
    c->t = c->r[0] == 0;
    if (c->t) goto e0FA;
    goto e0F6;
e0F0:
    c->r[0] = 2;
    c->t = 0;
e0F6:  // the exit: MACL, PR, R8, R9, R10, then R11..R13, then R14
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
e242:
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
e248:
    c->r[14] = pop(c);
    RTS(c);
    return;
e0FA:  // the particle
    c->r[9] = 0xFFA00000u;
e0FC:
    c->r[10] = k0::F_06012336;
e0FE:
    c->r[11] = 0x00C00000u;
    c->r[12] = k0::F_0601BBBC;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
e10A:
    c->r[3] = 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
e110:
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->macl = k9b480_mul16(c->r[3], c->r[2]);
e118:
    c->r[3] = c->macl << 11;
e11C:
    c->r[8] = rd32(c->r[14] + act::X) - c->r[3];
e120:
    GCALL(c, c->r[10], img(m, 0x0609C12Cu));
e12C:
    c->r[1] = c->r[0];
e130:
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B86C, img(m, 0x0609C13Cu));
e13C:
    c->r[4] = c->r[0];
e13E:
    GCALL(c, c->r[12], img(m, 0x0609C144u));
e144:
    c->r[8] += c->r[0];
e148:
    c->r[8] += c->r[9];
e14A:
    wr32(c->r[13] + 4, c->r[8]);
e14C:
    c->r[0] = act::HEIGHT;
e14E:
    c->r[8] = rd32(c->r[14] + c->r[0]);
    c->macl = k9b480_mul16(rd16(c->r[14] + act::SCALE_Y), 0x4800);
    c->r[8] -= c->macl;
    GCALL(c, c->r[10], img(m, 0x0609C156u));
e156:
    c->r[1] = c->r[0];
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B86C, img(m, 0x0609C15Au));
    goto e15A;
e158:  // the delay slot of the remainder's call
    c->r[0] = c->r[11];
e15A:
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x0609C160u));
e160:
    c->r[8] += c->r[0];
    c->r[8] += c->r[9];
    GCALL(c, c->r[10], img(m, 0x0609C164u));
e164:
    wr32(c->r[13] + 8, c->r[8]);
    c->r[1] = c->r[0];
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B86C, img(m, 0x0609C168u));
e168:
    c->r[4] = c->r[0];
    c->r[8] = rd32(c->r[14] + act::DEPTH);
    GCALL(c, c->r[12], img(m, 0x0609C170u));
e170:
    c->r[8] += c->r[0];
    c->r[8] += c->r[9];
    wr32(c->r[13] + 12, c->r[8]);
e17E:
    c->r[3] = 0;
    wr32(c->r[13] + 24, c->r[3]);
e180:
    wr32(c->r[13] + 20, c->r[3]);
e184:
    wr32(c->r[13] + 16, c->r[3]);
e186:  // the centre
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
e188:
    c->r[3] = 2u * c->r[3] - 1u;
e18A:
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
e18E:
    c->macl = k9b480_mul16(c->r[3], c->r[2]);
e192:
    c->r[3] = c->macl << 11;
e19A:
    wr32(c->r[13] + 28, rd32(c->r[14] + act::X) - c->r[3]);
e19E:
    c->macl = k9b480_mul16(rd16(c->r[14] + act::SCALE_Y), 0x4800);
    c->r[3] = c->macl;
e1AC:
    wr32(c->r[13] + 32, rd32(c->r[14] + act::HEIGHT) - c->r[3]);
e1B0:
    wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
e1B4:  // the look
    wr16(c->r[13] + 42, 64);
e1C0:
    wr8(c->r[13] + 52, 17);
e1C2:
    wr8(c->r[13] + 54, 19);
e1C6:
    wr16(c->r[13] + 50, 6224);
e1CA:
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
e1D2:
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
e1D4:
    wr32(c->r[13] + 0, c->r[14]);
e1DC:
    c->r[4] = c->r[13];
e1E2:
    c->r[3] = img(m, vs::F_060790F4);
e1EA:
e1F0:  // the frame popped, then the spawner in its place
    c->macl = pop(c);
    c->pr = pop(c);
e1F6:
    c->r[8] = pop(c);
e1F8:
    c->r[9] = pop(c);
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, img(m, vs::F_060790F4));
}

// 0609CCB0: the paired bursts. At the animation's end standing (by a jump, the frame popped); on the
// first tick of frame 2 and of frame 5 a pair of effects 84.0 x scale in front of the fighter, 36.0 or
// 32.0 x scale above it: type 0 with action 17 and word +174 - 1, then type 1 with action 5 and word
// +174; frame 5's second spawner is entered by a jump with the frame popped. R13 the fighter, R14 the
// spawn request, R12 = 0. Inner entries: 0609CCB6 and 0609CCB8 inside the pushes; 0609CCC0 the end
// test; 0609CD0E and 0609CD10 the working registers and the frame 2 test; 0609CD3C..0609CDA4 frame
// 2's pair (0609CD3C the x, 0609CD4C its product, 0609CD50 its store, 0609CD5C the y, 0609CD60..
// 0609CD74 the depth and the zeros, 0609CD88 the look, 0609CD94 and 0609CD9C the second effect's
// fields, 0609CDA4 its spawn); 0609CDA8 the frame read again; 0609CDB6 and 0609CDBE the frame 5 test;
// 0609CDCA..0609CE46 frame 5's pair the same way (0609CE1A the second effect's fields, 0609CE38 R4,
// 0609CE40 and 0609CE46 the pops and the jump); 0609CE54 the common exit, the leaf vs_0609CE54. 0609CD96
// (inside the second effect's fields, from 0609CD94) and 0609CDB4 (inside the frame read again, from
// 0609CDA8) run their store or read again: no call lies between.
namespace {

// The request's x (84.0 x scale in front) and y (the factor x scale above).
void k9b480_pair_x(sh2_ctx *c) {
    c->r[3] = 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
    c->r[2] = (uint32_t)rds16(c->r[13] + act::SCALE);
}

}  // namespace

SH2_BODY(eng_0609CCB0, vs::F_0609CCB0, vs::F_0609CCB6, vs::F_0609CCB8, vs::F_0609CCC0, vs::F_0609CD0E,
         vs::F_0609CD10, vs::F_0609CD3C, vs::F_0609CD4C, vs::F_0609CD50, vs::F_0609CD5C, vs::F_0609CD60,
         vs::F_0609CD62, vs::F_0609CD64, vs::F_0609CD68, vs::F_0609CD6C, vs::F_0609CD70, vs::F_0609CD74,
         vs::F_0609CD88, vs::F_0609CD94, vs::F_0609CD9C, vs::F_0609CDA4, vs::F_0609CDA8, vs::F_0609CDB6,
         vs::F_0609CDBE, vs::F_0609CDCA, vs::F_0609CDD0, vs::F_0609CDE8, vs::F_0609CDEC, vs::F_0609CE00,
         vs::F_0609CE0C, vs::F_0609CE1A, vs::F_0609CE38, vs::F_0609CE40, vs::F_0609CE46, vs::F_0609CD96,
         vs::F_0609CDB4)
void eng_0609CCB0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06097930;
    if (entry == vs::F_0609CCB6) {
        push_saves(c, S, 3);
        goto eCBA;
    }
    if (entry == vs::F_0609CCB8) {
        push_saves(c, S, 4);
        goto eCBA;
    }
    if (entry == vs::F_0609CCC0) goto eCC0;
    if (entry == vs::F_0609CD0E) goto eD0E;
    if (entry == vs::F_0609CD10) goto eD10;
    if (entry == vs::F_0609CD3C) goto eD3C;
    if (entry == vs::F_0609CD4C) goto eD4C;
    if (entry == vs::F_0609CD50) goto eD50;
    if (entry == vs::F_0609CD5C) goto eD5C;
    if (entry == vs::F_0609CD60) goto eD60;
    if (entry == vs::F_0609CD62) goto eD62;
    if (entry == vs::F_0609CD64) goto eD64;
    if (entry == vs::F_0609CD68) goto eD68;
    if (entry == vs::F_0609CD6C) goto eD6C;
    if (entry == vs::F_0609CD70) goto eD70;
    if (entry == vs::F_0609CD74) goto eD74;
    if (entry == vs::F_0609CD88) goto eD88;
    if (entry == vs::F_0609CD94 || entry == vs::F_0609CD96) goto eD94;
    if (entry == vs::F_0609CD9C) goto eD9C;
    if (entry == vs::F_0609CDA4) goto eDA4;
    if (entry == vs::F_0609CDA8 || entry == vs::F_0609CDB4) goto eDA8;
    if (entry == vs::F_0609CDB6) goto eDB6;
    if (entry == vs::F_0609CDBE) goto eDBE;
    if (entry == vs::F_0609CDCA) goto eDCA;
    if (entry == vs::F_0609CDD0) goto eDD0;
    if (entry == vs::F_0609CDE8) goto eDE8;
    if (entry == vs::F_0609CDEC) goto eDEC;
    if (entry == vs::F_0609CE00) goto eE00;
    if (entry == vs::F_0609CE0C) goto eE0C;
    if (entry == vs::F_0609CE1A) goto eE1A;
    if (entry == vs::F_0609CE38) goto eE38;
    if (entry == vs::F_0609CE40) goto eE40;
    if (entry == vs::F_0609CE46) goto eE46;
    push_saves(c, S);
eCBA:
    c->r[13] = c->r[4];
eCC0:  // the end test
    c->r[0] = act::ANIM_END;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
eD0E:
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
eD10:
    c->r[12] = 0;
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[13] + c->r[0]);
    if (c->r[2] != 2 || rds16(c->r[13] + act::FRAME_TIMER) != 0) goto eDB6;
eD3C:  // frame 2's pair
    k9b480_pair_x(c);
eD4C:
    c->macl = k9b480_mul16(c->r[3], c->r[2]) * 0x5400u;
eD50:
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) - c->macl);
eD5C:
    c->macl = (uint32_t)rds16(c->r[13] + act::SCALE) * 0x2400u;
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT) - c->macl);
eD60:
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
eD62:
    wr32(c->r[14] + 36, c->r[12]);
eD64:
    wr32(c->r[14] + 32, c->r[12]);
eD68:
    wr32(c->r[14] + 28, c->r[12]);
eD6C:
    wr32(c->r[14] + 24, c->r[12]);
eD70:
    wr32(c->r[14] + 20, c->r[12]);
eD74:
    wr32(c->r[14] + 16, c->r[12]);
eD88:
    wr16(c->r[14] + 42, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + 52, 17);
    wr8(c->r[14] + 54, c->r[12]);
    wr16(c->r[14] + 50, 0x1850);
    wr8(c->r[14] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609CD94u));
eD94:
    wr8(c->r[14] + 52, 5);
eD9C:
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
eDA4:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x0609CDA8u));
eDA8:
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[13] + c->r[0]);
eDB6:  // the frame 5 test
    if (c->r[2] != 5) goto eE54;
eDBE:
    c->r[0] = act::FRAME_TIMER;
    c->r[0] = (uint32_t)rds16(c->r[13] + c->r[0]);
    if (c->r[0] != 0) goto eE54;
eDCA:  // frame 5's pair
    k9b480_pair_x(c);
    c->macl = k9b480_mul16(c->r[3], c->r[2]) * 0x5400u;
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) - c->macl);
eDD0:
    c->macl = (uint32_t)rds16(c->r[13] + act::SCALE) * 0x2000u;
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT) - c->macl);
eDE8:
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + 36, c->r[12]);
    wr32(c->r[14] + 32, c->r[12]);
eDEC:
    wr32(c->r[14] + 28, c->r[12]);
    wr32(c->r[14] + 24, c->r[12]);
    wr32(c->r[14] + 20, c->r[12]);
    wr32(c->r[14] + 16, c->r[12]);
eE00:
    wr16(c->r[14] + 42, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + 52, 17);
    wr8(c->r[14] + 54, c->r[12]);
    wr16(c->r[14] + 50, 0x1850);
eE0C:
    wr8(c->r[14] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609CE1Au));
eE1A:
    wr8(c->r[14] + 52, 5);
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
eE38:
    c->r[4] = c->r[14];
eE40:
eE46:
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_060791C2));
    return;
eE54:  // the common exit, a leaf of its own
    vs_0609CE54(c);
}
