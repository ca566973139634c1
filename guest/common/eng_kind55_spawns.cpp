// Object types 55 and 57: the motion routines that keep the fighter in place and create objects on the
// first tick of chosen animation frames: the child pair (two one-shot animation objects on frames 4, 6,
// 8 and 10), the effect pair in front (frame 1), the launched object (frame 4), the twin spawn (two
// one-shot animation objects on frames 2, 4, 6 and 8) and the effect pair farther in front (frame 1).
// The first two stand the fighter up at the animation's end, the other three put it into the low stance.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S4 = vs::SAVES_0606E520;      // R14, R13, PR, MACL
const sh2_saves &S3 = vs::SAVES_0606DF66;      // R14, R13, PR: once MACL is popped
const sh2_saves &S_REGS = vs::SAVES_0609C27E;  // R14, R13: once PR is popped too
constexpr sh2_saves S_PR_MACL{SH2_PR, SH2_MACL};
constexpr sh2_saves S_MACL{SH2_MACL};

// The request record's zero speeds and accelerations, in the guest's order, from R`r` at base R`b`.
void zero_speeds(sh2_ctx *c, int b, uint32_t v) {
    static constexpr uint32_t OFFS[] = {36u, 32u, 28u, 24u, 20u, 16u};
    for (uint32_t off : OFFS) wr32(c->r[b] + off, v);
}

// MACL = side x the word at +off of the fighter `f` (muls.w), side = 2 x facing - 1 (facing signed).
void side_times(sh2_ctx *c, uint32_t f, uint32_t off) {
    const int32_t side = (int32_t)rds8(f + act::FACING) * 2 - 1;
    c->macl = (uint32_t)(side * (int32_t)rds16(f + off));
}

// The word at +off of the fighter `f` times k (muls.w), in MACL.
uint32_t word_times(sh2_ctx *c, uint32_t f, uint32_t off, uint32_t k) {
    c->macl = (uint32_t)((int32_t)rds16(f + off) * (int32_t)(int16_t)k);
    return c->macl;
}

}  // namespace

// 060A6DF2: the child pair, R14 the fighter, R13 the request record. At the animation's end standing,
// by a jump with the frame popped. Otherwise the request's common fields on every call (+12 z, zero
// speeds, +42 the scale, +52 = 254, +50 = (+162 + 16) | 0x1800, +55 facing, +46 = +174, +0 the owner);
// on frames 4, 6, 8, 10 at tick 0 two one-shot animation objects, 24.0 / 48.0 forward and 60.0 / 62.0
// up at scale 1.0 (+166 and +168), the second by a jump. Inner entries: 060A6E06 the end (MACL popped);
// 060A6E6A +46 on (R0 = 55); 060A6E86 frames 8 and 10 (R4 the frame); 060A6E92 the timer test;
// 060A6E96 the tick test on R3 (the tick, signed); 060A6EBC the children (R1 = x, R2 = side x +166 x
// 6144); 060A6F1C the pops and the jump; 060A6F26, the jump's slot alone, pops R14 and then the whole
// frame. TVS.BIN's copy lists five more, inside the frame with R14 the fighter and R13 the request:
// 060A6E3E (request +32 on) and 060A6E5E (+50 on) run the common fields from +12, stores of the values
// already there; 060A6E80 (frame 6) and 060A6E8A (frames 8 and 10) run the frame tests from the frame's
// read, tests only; 060A6EC4 the first child from its y on (+4 stored).
SH2_BODY(eng_060A6DF2, vs::F_060A6DF2, vs::F_060A6E06, vs::F_060A6E6A, vs::F_060A6E86, vs::F_060A6E92,
         vs::F_060A6E96, vs::F_060A6EBC, vs::F_060A6F1C, vs::F_060A6F26, vs::F_060A6E3E, vs::F_060A6E5E,
         vs::F_060A6E80, vs::F_060A6E8A, vs::F_060A6EC4)
void eng_060A6DF2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6E3E || entry == vs::F_060A6E5E) goto fields;
    if (entry == vs::F_060A6E80 || entry == vs::F_060A6E8A) goto frames;
    if (entry == vs::F_060A6EC4) goto eC4;
    if (entry == vs::F_060A6E06) goto standing;
    if (entry == vs::F_060A6E6A) goto e6A;
    if (entry == vs::F_060A6E86) goto e86;
    if (entry == vs::F_060A6E92) goto e92;
    if (entry == vs::F_060A6E96) goto e96;
    if (entry == vs::F_060A6EBC) goto eBC;
    if (entry == vs::F_060A6F1C) goto e1C;
    if (entry == vs::F_060A6F26) {
        c->r[14] = pop(c);
        goto leave;
    }
    push_saves(c, S4);
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        pop_saves(c, S_MACL);
        goto standing;
    }
fields:  // the common fields from +12 (060A6E3E and 060A6E5E re-store +12 on: the same values)
    c->r[0] = act::DEPTH;
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[0]));
    c->r[2] = 0;
    zero_speeds(c, 13, c->r[2]);
    c->r[0] = act::SCALE;
    wr16(c->r[13] + 42, rd16(c->r[14] + c->r[0]));
    c->r[3] = 254;
    wr8(c->r[13] + 52, c->r[3]);
    c->r[0] = act::BASE_COLOUR;
    c->r[3] = (rd16(c->r[14] + c->r[0]) + 16u) | 0x1800u;
    wr16(c->r[13] + 50, c->r[3]);
    c->r[0] = act::FACING;
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    c->r[0] = 55;
e6A:
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[13] + 46, rd16(c->r[14] + c->r[0]));
    wr32(c->r[13], c->r[14]);
frames:  // the frame tests from the frame's read (060A6E80, 060A6E8A: tests only, no store yet)
    c->r[0] = act::FRAME;
    c->r[4] = rd8(c->r[14] + c->r[0]);
    c->r[0] = c->r[4];
    if (c->r[4] == 4 || c->r[4] == 6) goto e92;
e86:
    c->r[0] = c->r[4];
    if (c->r[0] != 8 && c->r[0] != 10) goto leave;
e92:
    c->r[0] = act::FRAME_TIMER;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
e96:
    if (c->r[3] != 0) goto leave;
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    side_times(c, c->r[14], act::SCALE_X);
    c->r[2] = c->macl * 6144u;
    c->r[4] = c->r[13];
eBC:
    wr32(c->r[13] + 4, c->r[1] - c->r[2]);
eC4:  // the first child's y, +44 and its call, then the second child
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]) - word_times(c, c->r[14], act::SCALE_Y, 0x3C00);
    wr32(c->r[13] + 8, c->r[1]);
    c->r[0] = 255;
    wr16(c->r[13] + 44, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060A998E), img(m, 0x060A6EE4u));
    side_times(c, c->r[14], act::SCALE_X);
    c->r[2] = c->macl * 0x3000u;
    c->r[0] = act::X;
    wr32(c->r[13] + 4, rd32(c->r[14] + c->r[0]) - c->r[2]);
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]) - word_times(c, c->r[14], act::SCALE_Y, 0x3E00);
    wr32(c->r[13] + 8, c->r[1]);
    c->r[0] = 255;
    wr16(c->r[13] + 44, c->r[0]);
    c->r[4] = c->r[13];
e1C:
    pop_saves(c, S4);
    GJUMP(c, img(m, vs::F_060A998E));
    return;
standing:
    c->r[4] = c->r[14];
    pop_saves(c, S3);
    GJUMP(c, img(m, vs::F_0606BAF8));
    return;
leave:
    pop_saves(c, S4);
    RTS(c);
}

// 060A6F32: the effect pair, R13 the fighter, R14 the request record. At the animation's end standing,
// by a jump with the frame popped. On frame 1 at tick 0 two effects at one point 56.0 forward and 68.0
// up at scale 1.0 (both offsets by the scale +164): action 17 with +174 - 1 through the plain spawner,
// then action 5 with +174 through the second spawner by a jump. Inner entries: 060A6F3C MACL pushed on
// (R0 = 88, three words pushed); 060A6F70 the frame test (R0 the frame); 060A6FA4 the request from +8 on
// (R3 the scale, signed, R4 = 0, R0 = 164); 060A6FC4 the zero speeds from R4; 060A6FCE +42 from +R0,
// +52 from R1, +54 from R4, +50; 060A6FE2 +55, +46 and the effects. TVS.BIN's copy lists four more:
// 060A6F6E the frame and timer tests from the frame's read; 060A6F7E the request from its start (R14
// set); 060A6FC6 from +28 on (R0 = 164, R1 = 17, R4 = 0, as at 060A6FC4); 060A7006 the second effect's
// +46 and its jump.
SH2_BODY(eng_060A6F32, vs::F_060A6F32, vs::F_060A6F3C, vs::F_060A6F70, vs::F_060A6FA4, vs::F_060A6FC4,
         vs::F_060A6FCE, vs::F_060A6FE2, vs::F_060A6F6E, vs::F_060A6F7E, vs::F_060A6FC6, vs::F_060A7006)
void eng_060A6F32(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6F6E) goto e6E;
    if (entry == vs::F_060A6F7E) goto e7E;
    if (entry == vs::F_060A6FC6) goto eC6;
    if (entry == vs::F_060A7006) goto e006;
    if (entry == vs::F_060A6F3C) goto e3C;
    if (entry == vs::F_060A6F70) goto e70;
    if (entry == vs::F_060A6FA4) goto eA4;
    if (entry == vs::F_060A6FC4) goto eC4;
    if (entry == vs::F_060A6FCE) goto eCE;
    if (entry == vs::F_060A6FE2) goto eE2;
    push_saves(c, S3);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
e3C:
    push_saves(c, S4, 3);
    if (rds8(c->r[13] + c->r[0]) == 1) {
        pop_saves(c, S_MACL);
        c->r[4] = c->r[13];
        pop_saves(c, S3);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
e6E:
    c->r[0] = act::FRAME;
    c->r[0] = rd8(c->r[13] + c->r[0]);
e70:
    if (c->r[0] != 1) goto leave;
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto leave;
e7E:
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    side_times(c, c->r[13], act::SCALE);
    c->r[0] = act::X;
    wr32(c->r[14] + 4, rd32(c->r[13] + c->r[0]) - c->macl * 0x3800u);
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[4] = 0;
eA4:
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[3] * 0x4400);
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + 8, rd32(c->r[13] + c->r[0]) - c->macl);
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + 12, rd32(c->r[13] + c->r[0]));
    wr32(c->r[14] + 36, c->r[4]);
    c->r[0] = act::SCALE;
    c->r[1] = 17;
eC4:
    wr32(c->r[14] + 32, c->r[4]);
eC6:
    wr32(c->r[14] + 28, c->r[4]);
    wr32(c->r[14] + 24, c->r[4]);
    wr32(c->r[14] + 20, c->r[4]);
    wr32(c->r[14] + 16, c->r[4]);
eCE:
    wr16(c->r[14] + 42, rd16(c->r[13] + c->r[0]));
    wr8(c->r[14] + 52, c->r[1]);
    wr8(c->r[14] + 54, c->r[4]);
    c->r[3] = 0x1850;
    wr16(c->r[14] + 50, c->r[3]);
eE2:
    c->r[0] = act::FACING;
    wr8(c->r[14] + 55, rd8(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]) - 1u;
    wr16(c->r[14] + 46, c->r[3]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A6FF4u));
    c->r[3] = 5;
    wr8(c->r[14] + 52, c->r[3]);
e006:
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[14] + 46, rd16(c->r[13] + c->r[0]));
    c->r[4] = c->r[14];
    pop_saves(c, S4);
    GJUMP(c, img(m, vs::F_060791C2));
    return;
leave:
    pop_saves(c, S4);
    RTS(c);
}

namespace {

// The low-stance end of the three standing modes: MACL and PR popped, R4 = the fighter, R2 = the setter,
// then R13 and R14 popped and the jump through R2 (the shared tail 060A712E).
void low_stance(sh2_ctx *c, const sh2_reloc *m, uint32_t fighter) {
    pop_saves(c, S_PR_MACL);
    c->r[4] = fighter;
    c->r[2] = img(m, vs::F_0606BB2E);
    pop_saves(c, S_REGS);
    GJUMP(c, c->r[2]);
}

}  // namespace

// 060A7034: the launch, R13 the fighter, R14 the launched object. On frame 4 at tick 0 a 320-byte task
// under 0607CD30 in the slots 176..527: its blocks reset, type 0, action 66 in mode 0, colour 0x1850,
// 56.0 forward at scale 1.0 (+164), at 8.0 along the fighter's facing, +92 = 3, life 64, twice the
// fighter's scale, no other speed, the fighter's +174, contact bytes and stat bytes. Then, in the same
// call too, the end test: the low stance by a jump at the animation's end. A failed allocation goes
// straight to the end test. Inner entries: 060A7042 the frame test (R3 the timer); 060A7074 the resets
// from the animation block's (R4 the object, R2 the routine); 060A70BA x from R1 - MACL x R3 on (R4 =
// 0); 060A70DC +92 from R1, +182 from R2 on; 060A70F4 +148, +144, +140 from R4; 060A70FE the facing;
// 060A7100 its store (R0 = 187); 060A7108 +174 from R1 on. TVS.BIN's copy lists four more, inside the
// frame with R13 the fighter and R14 the object: 060A706E the return of the first set-up call, the
// second call's set-up on; 060A70B8 (x and y) and 060A70CE (z on) run the object's fields from their
// start, stores of the values already there and no call; 060A710E the contact and stat bytes from their
// reads, the copy and the end test.
SH2_BODY(eng_060A7034, vs::F_060A7034, vs::F_060A7042, vs::F_060A7074, vs::F_060A70BA, vs::F_060A70DC,
         vs::F_060A70F4, vs::F_060A70FE, vs::F_060A7100, vs::F_060A7108, vs::F_060A706E, vs::F_060A70B8,
         vs::F_060A70CE, vs::F_060A710E)
void eng_060A7034(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A706E) goto e06E;
    if (entry == vs::F_060A70B8 || entry == vs::F_060A70CE) goto fields;
    if (entry == vs::F_060A710E) goto e10E;
    if (entry == vs::F_060A7042) goto e42;
    if (entry == vs::F_060A7074) goto e74;
    if (entry == vs::F_060A70BA) goto eBA;
    if (entry == vs::F_060A70DC) goto eDC;
    if (entry == vs::F_060A70F4) goto eF4;
    if (entry == vs::F_060A70FE) goto eFE;
    if (entry == vs::F_060A7100) goto e100;
    if (entry == vs::F_060A7108) goto e108;
    push_saves(c, S4);
    c->r[13] = c->r[4];
    c->r[0] = act::FRAME_TIMER;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
e42:
    if (c->r[3] != 0) goto end;
    c->r[0] = act::FRAME;
    if (rd8(c->r[13] + c->r[0]) != 4) goto end;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A7052u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607CD30);
    GCALL(c, k0::F_06009478, img(m, 0x060A7062u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto end;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, vs::F_060A706E));
e06E:  // the second set-up call: R2 the routine, R4 = the object + 76
    c->r[2] = img(m, vs::F_0606DDFC);
    c->r[4] = c->r[14];
e74:
    c->r[4] += 76;
    GCALL(c, c->r[2], img(m, 0x060A7078u));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A7080u));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A7088u));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A7090u));
fields:  // the object's fields from their start (060A70B8, 060A70CE: the same values again)
    c->r[4] = 0;
    c->r[0] = act::KIND;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[3] = 66;
    c->r[0] = act::ACTION;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[3] = 0x1850;
    c->r[0] = act::COLOUR;
    wr16(c->r[14] + c->r[0], c->r[3]);
    side_times(c, c->r[13], act::SCALE);
    c->r[3] = 0x3800;
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[13] + c->r[0]);
eBA:
    c->r[2] = c->macl;
    c->macl = c->r[2] * c->r[3];
    wr32(c->r[14] + c->r[0], c->r[1] - c->macl);
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[3] = 0x80000;
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::FRAME_LEN;
    c->r[1] = 3;
    c->r[2] = 64;
eDC:
    wr8(c->r[14] + c->r[0], c->r[1]);
    c->r[0] = obj::LIFE;
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[3] += c->r[3];
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::AHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::AX;
eF4:
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::VDEPTH;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
eFE:
    c->r[0] = act::FACING;
e100:
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[1] = (uint32_t)rds16(c->r[13] + c->r[0]);
e108:
    wr16(c->r[14] + c->r[0], c->r[1]);
e10E:  // the contact and stat bytes from their reads, the copy, the end test
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    c->r[0] = act::SAVED_SIDE;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A7124u));
end:
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[13] + c->r[0]) == 1) {
        low_stance(c, m, c->r[13]);
        return;
    }
    pop_saves(c, S4);
    RTS(c);
}

// 060A713E: the twin spawn, R14 the fighter, R13 the request record. At the animation's end the low
// stance by a jump (the request untouched). Otherwise the request's common fields on every call (+12 z,
// zero speeds, +42 the scale, +52 = 254, +50 = (+162 + 16) | 0x1800, +55 facing, +46 = +174, +0 the
// owner); on frames 2, 4, 6, 8 at tick 0 two one-shot animation objects 24.0 up at scale 1.0 (+168),
// one 4.0 behind and one 24.0 in front (+166), the second by a jump. Inner entries: 060A71B2 +42 from
// +R0 on; 060A71EC frame 4 (R0 the frame); 060A71F0 frame 4 on T; 060A71F4 frames 6 and 8; 060A7216 the
// first x (MACL = side x +166); 060A7236 its y (R3 the offset, R0 = 128); 060A7242 its call; 060A7258
// the second x from MACL (R0 = 124); 060A7262 from R1 = x, R2 = 3 x MACL on. In TVS.BIN's copy 060A7252,
// 060A7254 and 060A7260 lie in the second object's request before its call: each runs that request from
// its start (loads and products only, no call yet). It lists six more, inside the frame with R14 the
// fighter and R13 the request: 060A71C4 +50 on; 060A71EE the frame-4 test, run from the frame's read
// (tests only); 060A7208, 060A720C, 060A721C and 060A7228 lie in the first object's request before its
// call (the facing, the product, x, y): each runs that request from its start (loads, products and the
// same x again).
SH2_BODY(eng_060A713E, vs::F_060A713E, vs::F_060A71B2, vs::F_060A71EC, vs::F_060A71F0, vs::F_060A71F4,
         vs::F_060A7216, vs::F_060A7236, vs::F_060A7242, vs::F_060A7258, vs::F_060A7262, vs::F_060A7252,
         vs::F_060A7254, vs::F_060A7260, vs::F_060A71C4, vs::F_060A71EE, vs::F_060A7208, vs::F_060A720C,
         vs::F_060A721C, vs::F_060A7228)
void eng_060A713E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A71C4) goto e1C4;
    if (entry == vs::F_060A71EE) goto frames;
    if (entry == vs::F_060A7208 || entry == vs::F_060A720C || entry == vs::F_060A721C ||
        entry == vs::F_060A7228)
        goto first;
    if (entry == vs::F_060A7252 || entry == vs::F_060A7254 || entry == vs::F_060A7260) goto second;
    if (entry == vs::F_060A71B2) goto eB2;
    if (entry == vs::F_060A71EC) goto eEC;
    if (entry == vs::F_060A71F0) goto eF0;
    if (entry == vs::F_060A71F4) goto eF4;
    if (entry == vs::F_060A7216) goto e216;
    if (entry == vs::F_060A7236) goto e236;
    if (entry == vs::F_060A7242) goto e242;
    if (entry == vs::F_060A7258) goto e258;
    if (entry == vs::F_060A7262) goto e262;
    push_saves(c, S4);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        low_stance(c, m, c->r[14]);
        return;
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::DEPTH;
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[0]));
    c->r[2] = 0;
    zero_speeds(c, 13, c->r[2]);
    c->r[0] = act::SCALE;
eB2:
    wr16(c->r[13] + 42, rd16(c->r[14] + c->r[0]));
    c->r[3] = 254;
    wr8(c->r[13] + 52, c->r[3]);
e1C4:  // +50 from +162, +55, +46, the owner, then the frame tests
    c->r[0] = act::BASE_COLOUR;
    c->r[3] = (rd16(c->r[14] + c->r[0]) + 16u) | 0x1800u;
    wr16(c->r[13] + 50, c->r[3]);
    c->r[0] = act::FACING;
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[13] + 46, rd16(c->r[14] + c->r[0]));
    wr32(c->r[13], c->r[14]);
frames:  // the frame tests from the frame's read (060A71EE: tests only)
    c->r[0] = act::FRAME;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[0];
    if (c->r[0] == 2) goto timer;
eEC:
    c->t = c->r[0] == 4;
eF0:
    if (c->t) goto timer;
eF4:
    c->r[0] = c->r[4];
    if (c->r[0] != 6 && c->r[0] != 8) goto leave;
timer:
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[14] + c->r[0]) != 0) goto leave;
first:  // the first object's request from its start (060A7208 .. 060A7228: no call made yet)
    side_times(c, c->r[14], act::SCALE_X);
    c->r[4] = c->r[13];
e216:
    c->r[0] = act::X;
    wr32(c->r[13] + 4, rd32(c->r[14] + c->r[0]) + (c->macl << 10));
    c->r[3] = word_times(c, c->r[14], act::SCALE_Y, 0x1800);
    c->r[0] = act::HEIGHT;
e236:
    wr32(c->r[13] + 8, rd32(c->r[14] + c->r[0]) - c->r[3]);
    c->r[0] = 255;
    wr16(c->r[13] + 44, c->r[0]);
    c->r[4] = c->r[13];
e242:
    GCALL(c, img(m, vs::F_060A998E), img(m, 0x060A7248u));
second:
    side_times(c, c->r[14], act::SCALE_X);
    c->r[0] = act::X;
e258:
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[2] = c->macl * 3u;
e262:
    wr32(c->r[13] + 4, c->r[1] - (c->r[2] << 11));
    c->r[3] = word_times(c, c->r[14], act::SCALE_Y, 0x1800);
    c->r[0] = act::HEIGHT;
    wr32(c->r[13] + 8, rd32(c->r[14] + c->r[0]) - c->r[3]);
    c->r[0] = 255;
    wr16(c->r[13] + 44, c->r[0]);
    c->r[4] = c->r[13];
    pop_saves(c, S4);
    GJUMP(c, img(m, vs::F_060A998E));
    return;
leave:
    pop_saves(c, S4);
    RTS(c);
}

// 060A72A2: the effect pair in front, R13 the fighter, R14 the request record. At the animation's end
// the low stance by a jump. On frame 1 at tick 0 two effects at one point 72.0 forward and 48.0 up at
// scale 1.0 (+164): action 17 with +174 - 1 through the plain spawner, then action 5 with +174 through
// the second spawner by a jump. The owner, +40, +44 and +48 stay as the record held them. Inner entries:
// 060A72AA past the pushes (R0 = 88, the fighter still in R4, so R13 taken from it); 060A7324 y from
// R1 - R3 x 4 on (R3 = scale x 0xC00); 060A733E the last zero speeds (R0 = 164, R2 = 17, R4 = 0);
// 060A7346 +42 from R3 at +R0 on; 060A7356 +55, +46 and the effects. TVS.BIN's copy lists five more:
// 060A72A4 the routine from its pushes (its start only loads R0 = 88 before them); 060A72E4 and
// 060A72E6 the timer's read and test (the test run from the read); 060A72EC the request from its start
// (R14 set); 060A734A from +52 on (R2 = 17, R4 = 0, as at 060A7346).
SH2_BODY(eng_060A72A2, vs::F_060A72A2, vs::F_060A72AA, vs::F_060A7324, vs::F_060A733E, vs::F_060A7346,
         vs::F_060A7356, vs::F_060A72A4, vs::F_060A72E4, vs::F_060A72E6, vs::F_060A72EC, vs::F_060A734A)
void eng_060A72A2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A72E4 || entry == vs::F_060A72E6) goto e2E4;
    if (entry == vs::F_060A72EC) goto e2EC;
    if (entry == vs::F_060A734A) goto e34A;
    if (entry == vs::F_060A72AA) goto e2AA;
    if (entry == vs::F_060A7324) goto e324;
    if (entry == vs::F_060A733E) goto e33E;
    if (entry == vs::F_060A7346) goto e346;
    if (entry == vs::F_060A7356) goto e356;
    push_saves(c, S4);
    c->r[0] = act::ANIM_END;
e2AA:
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + c->r[0]) == 1) {
        low_stance(c, m, c->r[13]);
        return;
    }
    c->r[0] = act::FRAME;
    if (rd8(c->r[13] + c->r[0]) != 1) goto leave;
e2E4:
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto leave;
e2EC:
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    side_times(c, c->r[13], act::SCALE);
    c->r[0] = act::X;
    wr32(c->r[14] + 4, rd32(c->r[13] + c->r[0]) - c->macl * 0x4800u);
    c->r[3] = word_times(c, c->r[13], act::SCALE, 0xC00);
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]);
e324:
    c->r[3] <<= 2;
    wr32(c->r[14] + 8, c->r[1] - c->r[3]);
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + 12, rd32(c->r[13] + c->r[0]));
    c->r[4] = 0;
    wr32(c->r[14] + 36, c->r[4]);
    wr32(c->r[14] + 32, c->r[4]);
    wr32(c->r[14] + 28, c->r[4]);
    wr32(c->r[14] + 24, c->r[4]);
    c->r[0] = act::SCALE;
    c->r[2] = 17;
e33E:
    wr32(c->r[14] + 20, c->r[4]);
    wr32(c->r[14] + 16, c->r[4]);
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[0] = 42;
e346:
    wr16(c->r[14] + c->r[0], c->r[3]);
e34A:
    wr8(c->r[14] + 52, c->r[2]);
    wr8(c->r[14] + 54, c->r[4]);
    c->r[3] = 0x1850;
    c->r[0] = 50;
    wr16(c->r[14] + c->r[0], c->r[3]);
e356:
    c->r[0] = act::FACING;
    wr8(c->r[14] + 55, rd8(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]) - 1u;
    wr16(c->r[14] + 46, c->r[3]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A7368u));
    c->r[3] = 5;
    wr8(c->r[14] + 52, c->r[3]);
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[14] + 46, rd16(c->r[13] + c->r[0]));
    c->r[4] = c->r[14];
    pop_saves(c, S4);
    GJUMP(c, img(m, vs::F_060791C2));
    return;
leave:
    pop_saves(c, S4);
    RTS(c);
}
