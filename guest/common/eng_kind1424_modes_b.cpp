// Fighter kind of 060A1424: three motion routines of the fighter R4. The gauge refill (a 256th of the
// maximum per run, at least 1, never past the maximum; on frame 0 at tick 0 the display child asked for
// through the spawn request; at the animation's end standing with the re-run flag and the check flags
// 7), and the two releases of owner-linked objects on frame 2: one ray under 0607E3FE at tick 0, or a
// ray at tick 0 and a ray carrier under 0607ECE6 flying at 8.0 at tick 16. The children stand at x -
// (+166 x side) x 0x3000 on height 0, carry +174 + 1, the scale, the contact bytes, the owner and the
// stat bytes, and each is followed by sound 32.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_060A1F7E(sh2_ctx *c);  // MACL, PR, R13 and R14 popped (leaf.cpp)

namespace {

uint32_t k14b_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
uint32_t k14b_mull(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = a * b;
    return c->macl;
}

const sh2_saves &S_REFILL = vs::SAVES_0606BAF8;     // R14, PR
const sh2_saves &S_RAY = vs::SAVES_0606E520;        // R14, R13, PR, MACL (pushed after R0 = 88)
const sh2_saves &S_RAYS = vs::SAVES_0606E5E0;       // R14, then R13, R12, PR, MACL
const sh2_saves &S_RAY_PR = vs::SAVES_0606DF66;     // R14, R13, PR: once MACL is popped
const sh2_saves &S_RAYS_PR = vs::SAVES_0606FE9C;    // R14, R13, R12, PR: once MACL is popped
const sh2_saves &S_RAYS_REGS = vs::SAVES_0606D78A;  // R14, R13, R12: once PR is popped too
constexpr sh2_saves S_MACL{SH2_MACL};
constexpr sh2_saves S_PR{SH2_PR};
constexpr sh2_saves S_R14{14};

// Fields written in a row, in the guest's order.
constexpr uint32_t OFFS_0[] = {36u, 32u, 28u, 24u, 20u, 16u};
constexpr uint32_t OFFS_1[] = {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH};

}  // namespace

// 060A1DA4: the gauge refill, R14 the fighter. The refill runs on every call, the end test after it;
// on frame 0 at tick 0 the spawn request from the fighter (its place, no speeds, the scale, action
// 255, (+160 + 16) | 0x1800, the facing, angle 0, +174 - 1; +0, +40, +48 and +54 as the last user
// left them) and a jump into the display child's spawner with the frame popped. Inner entries:
// 060A1DD4 the gauge's store (R4 the sum, R0 = 246); 060A1DE8 the end test; 060A1DF2 the standing
// setter's call through R2; 060A1E0A the frame test (R0 = 87); 060A1E12 the tick's load (R0 = 84);
// 060A1E16 its test on T; 060A1E50 the +50 word (R2 = 0x1800, R3 = +160, R0 = 50, R4 the request);
// 060A1E54 its store; 060A1E56 the facing, angle and +46 (R4 the request, R5 = 0). 060A1DAA lies past
// the two pushes (R14, then PR) in the step's computation, at an instruction not known: it runs again
// from R14 = R4 (reads and arithmetic only, before the gauge's store).
SH2_BODY(eng_060A1DA4, vs::F_060A1DA4, vs::F_060A1DAA, vs::F_060A1DD4, vs::F_060A1DE8, vs::F_060A1DF2,
         vs::F_060A1E0A, vs::F_060A1E12, vs::F_060A1E16, vs::F_060A1E50, vs::F_060A1E54, vs::F_060A1E56)
void eng_060A1DA4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1DAA) goto step;
    if (entry == vs::F_060A1DD4) goto eDD4;
    if (entry == vs::F_060A1DE8) goto eDE8;
    if (entry == vs::F_060A1DF2) goto eDF2;
    if (entry == vs::F_060A1E0A) goto eE0A;
    if (entry == vs::F_060A1E12) goto eE12;
    if (entry == vs::F_060A1E16) goto eE16;
    if (entry == vs::F_060A1E50) goto eE50;
    if (entry == vs::F_060A1E54) goto eE54;
    if (entry == vs::F_060A1E56) goto eE56;
    push_saves(c, S_REFILL);
step:
    c->r[14] = c->r[4];
    c->r[0] = act::GAUGE_MAX;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] < 0) {
        c->r[3] = 255;
        c->r[2] += c->r[3];
    }
    c->r[2] = shar(c->r[2], 8);
    c->r[4] = c->r[2];
    if (c->r[4] == 0) c->r[4] = 1;
    c->r[0] = act::GAUGE;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[4] += c->r[3];
eDD4:
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = act::GAUGE_MAX;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[3] > (int32_t)c->r[2]) {
        c->r[0] = act::GAUGE;
        wr16(c->r[14] + c->r[0], c->r[2]);
    }
eDE8:
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[2] = img(m, vs::F_0606BAF8);
    eDF2:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x060A1DF6u));
        c->r[0] = act::RERUN;
        c->r[2] = 7;
        c->r[3] = 1;
        wr8(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::CHECKS;
        wr8(c->r[14] + c->r[0], c->r[2]);
        pop_saves(c, S_REFILL);
        RTS(c);
        return;
    }
    c->r[0] = act::FRAME;
eE0A:
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[3] != 0) goto done;
    c->r[0] = act::FRAME_TIMER;
eE12:
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->t = c->r[2] == 0;
eE16:
    if (!c->t) goto done;
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[5] = 0;
    c->r[0] = act::X;
    wr32(c->r[4] + 4, rd32(c->r[14] + c->r[0]));
    c->r[0] = act::HEIGHT;
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH;
    wr32(c->r[4] + 12, rd32(c->r[14] + c->r[0]));
    c->r[2] = 255;
    c->r[0] = act::SCALE;
    for (uint32_t off : OFFS_0) wr32(c->r[4] + off, c->r[5]);
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 42;
    wr16(c->r[4] + c->r[0], c->r[3]);
    c->r[0] = 52;
    wr8(c->r[4] + c->r[0], c->r[2]);
    c->r[2] = 0x1800;
    c->r[0] = act::COLOUR;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 50;
eE50:
    c->r[3] = (c->r[3] + 16) | c->r[2];
eE54:
    wr16(c->r[4] + c->r[0], c->r[3]);
eE56:
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = 55;
    wr8(c->r[4] + c->r[0], c->r[1]);
    c->r[0] = 44;
    wr16(c->r[4] + c->r[0], c->r[5]);
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) - 1u;
    c->r[0] = 46;
    wr16(c->r[4] + c->r[0], c->r[3]);
    pop_saves(c, S_PR);
    c->r[3] = img(m, vs::F_060A5DE8);
    pop_saves(c, S_R14);
    GJUMP(c, c->r[3]);
    return;
done:
    pop_saves(c, S_REFILL);
    RTS(c);
}

// 060A1E7A: the single ray, R13 the fighter, R14 the ray. At the animation's end the standing setter by
// a jump; on frame 2 at tick 0 a ray (+160 = 0x1860, +180 = 32, +176 = 0) and sound 32 by a jump with
// the frame popped. Inner entries: 060A1E7C the pushes (R0 = 88); 060A1EBA the frame test (R0 the frame
// byte); 060A1EEA the second set-up through R2 (R4 the ray); 060A1EF0 the third (R4 the ray);
// 060A1EF6 the last two; 060A1F08..060A1F54 the fields (R4 = 0 from 060A1EF6, R0 the field, R3 the
// value the steps leave: +174 at 060A1F46, 32 at 060A1F54); 060A1F6A the owner and the stat bytes' copy
// through R3 (R5 the ray); 060A1F70, the copy's return point, the frame popped from MACL and the sound's
// jump; 060A1F7C, the jump's delay slot alone, pops R14 and goes on to 060A1F7E, the plain exit.
SH2_BODY(eng_060A1E7A, vs::F_060A1E7A, vs::F_060A1E7C, vs::F_060A1EBA, vs::F_060A1EEA, vs::F_060A1EF0,
         vs::F_060A1EF6, vs::F_060A1F08, vs::F_060A1F38, vs::F_060A1F46, vs::F_060A1F54, vs::F_060A1F6A,
         vs::F_060A1F70, vs::F_060A1F7C)
void eng_060A1E7A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1E7C) goto eE7C;
    if (entry == vs::F_060A1EBA) goto eEBA;
    if (entry == vs::F_060A1EEA) goto eEEA;
    if (entry == vs::F_060A1EF0) goto eEF0;
    if (entry == vs::F_060A1EF6) goto eEF6;
    if (entry == vs::F_060A1F08) goto eF08;
    if (entry == vs::F_060A1F38) goto eF38;
    if (entry == vs::F_060A1F46) goto eF46;
    if (entry == vs::F_060A1F54) goto eF54;
    if (entry == vs::F_060A1F6A) goto eF6A;
    if (entry == vs::F_060A1F70) goto eF70;
    if (entry == vs::F_060A1F7C) {
        c->r[14] = pop(c);
        goto eF7E;
    }
    c->r[0] = act::ANIM_END;
eE7C:
    push_saves(c, S_RAY);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + c->r[0]) == 1) {
        pop_saves(c, S_MACL);
        c->r[4] = c->r[13];
        c->r[2] = img(m, vs::F_0606BAF8);
        pop_saves(c, S_RAY_PR);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
eEBA:
    if (c->r[0] != 2) goto eF7E;
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto eF7E;
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
    GCALL(c, c->r[3], img(m, 0x060A1ECCu));
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607E3FE);
    c->r[2] = k0::F_06009478;
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, 0x060A1EDAu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto eF7E;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A1EE4u));
    c->r[4] = c->r[14];
    c->r[2] = img(m, vs::F_0606DDFC);
eEEA:
    c->r[4] += 76;
    GCALL(c, c->r[2], img(m, 0x060A1EEEu));
    c->r[4] = c->r[14];
eEF0:
    c->r[4] += 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A1EF6u));
eEF6:
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A1EFEu));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A1F06u));
    c->r[4] = 0;
eF08:
    c->r[2] = 0x1860;
    c->r[0] = act::COLOUR;
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[13] + c->r[0]);
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[3] = c->r[3] * 2u - 1u;
    c->r[0] = act::X;
    k14b_muls(c, c->r[2], c->r[3]);
    c->r[1] = rd32(c->r[13] + c->r[0]) - k14b_mull(c, c->macl, 0x3000);
    wr32(c->r[14] + c->r[0], c->r[1]);
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::DEPTH;
eF38:
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], (uint32_t)rds8(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
eF46:
    wr16(c->r[14] + c->r[0], c->r[3] + 1);
    c->r[5] = c->r[14];
    c->r[0] = act::SCALE;
    c->r[3] = 32;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
eF54:
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = 176;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    c->r[0] = act::SAVED_SIDE;
    c->r[3] = img(m, vs::F_0607052C);
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
eF6A:
    wr32(c->r[14] + 8, c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, vs::F_060A1F70));
eF70:
    pop_saves(c, S_MACL);
    c->r[4] = 32;
    c->r[2] = k0::F_060082B4;
    pop_saves(c, S_RAY_PR);
    GJUMP(c, c->r[2]);
    return;
eF7E:
    vs_060A1F7E(c);
}

// 060A1F88: the ray and the ray carrier, R14 the fighter, R13 the child, R12 = 0 from the frame test
// on. At the animation's end the standing setter by a jump; on frame 2 at tick 0 a ray (+180 = 16) and
// sound 32; on frame 2 at tick 16 a carrier under 0607ECE6 flying at 8.0 (+180 = 48) and sound 32 by a
// jump with the frame popped. A missing ray does not keep the carrier from being tried. Inner entries:
// 060A1F8C pushes R13 on (R0 = 88); 060A1F9C the jump's pops from MACL; 060A1FEA the frame test (R0
// the frame byte); 060A1FEC R12 = 0 and the rest of the test on T; 060A1FFC the allocation through R3
// (R4 = 320); 060A2014..060A2034 the ray's set-ups (R3 or R2 the routine, R4 the child or 196 where
// the steps leave it); 060A2048..060A2090 the ray's fields (R0 the field, R1-R3 the values the steps
// leave; 060A2088 from the +176 store with R0 = 180, 060A2096 from the +261 copy with R0 = 261, R3 the
// attribute copy); 060A20AE the carrier's test on T (R0 the frame byte's test done); 060A20C2 its allocation
// (R4 = 320), 060A20C8 its return (R0 the count) with the search's loads; 060A20D0 its search through R3 (R0
// the count); 060A20F6, the fourth set-up's delay slot alone, on into the fifth, 060A20FA the fifth with R4 =
// 196; 060A2104..060A2192 the carrier's fields (060A212E from the height store, R0 = 128, R2 = 8.0); 060A21C4
// the pops before the sound (R4 = 32); 060A21C6 with MACL popped; 060A21CA with PR popped too, R2 the sound
// service.
SH2_BODY(eng_060A1F88, vs::F_060A1F88, vs::F_060A1F8C, vs::F_060A1F9C, vs::F_060A1FEA, vs::F_060A1FEC,
         vs::F_060A1FFC, vs::F_060A2014, vs::F_060A2020, vs::F_060A2028, vs::F_060A202C, vs::F_060A2034,
         vs::F_060A2048, vs::F_060A205E, vs::F_060A2062, vs::F_060A2066, vs::F_060A2076, vs::F_060A2086,
         vs::F_060A208C, vs::F_060A2090, vs::F_060A20AE, vs::F_060A20C2, vs::F_060A20D0, vs::F_060A20F6,
         vs::F_060A2104, vs::F_060A2108, vs::F_060A210E, vs::F_060A2114, vs::F_060A2192, vs::F_060A21C4,
         vs::F_060A21C6, vs::F_060A21CA, vs::F_060A2088, vs::F_060A2096, vs::F_060A20FA, vs::F_060A212E,
         vs::F_060A20C8)
void eng_060A1F88(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A1F8C) {
        push_saves(c, S_RAYS, 1);
        goto eF90;
    }
    if (entry == vs::F_060A1F9C) goto eF9C;
    if (entry == vs::F_060A1FEA) goto eFEA;
    if (entry == vs::F_060A1FEC) goto eFEC;
    if (entry == vs::F_060A1FFC) goto eFFC;
    if (entry == vs::F_060A2014) goto e014;
    if (entry == vs::F_060A2020) goto e020;
    if (entry == vs::F_060A2028) goto e028;
    if (entry == vs::F_060A202C) goto e02C;
    if (entry == vs::F_060A2034) goto e034;
    if (entry == vs::F_060A2048) goto e048;
    if (entry == vs::F_060A205E) goto e05E;
    if (entry == vs::F_060A2062) goto e062;
    if (entry == vs::F_060A2066) goto e066;
    if (entry == vs::F_060A2076) goto e076;
    if (entry == vs::F_060A2086) goto e086;
    if (entry == vs::F_060A208C) goto e08C;
    if (entry == vs::F_060A2090) goto e090;
    if (entry == vs::F_060A20AE) goto e0AE;
    if (entry == vs::F_060A20C2) goto e0C2;
    if (entry == vs::F_060A20D0) goto e0D0;
    if (entry == vs::F_060A20F6) goto e0F6;
    if (entry == vs::F_060A2104) goto e104;
    if (entry == vs::F_060A2108) goto e108;
    if (entry == vs::F_060A210E) goto e10E;
    if (entry == vs::F_060A2114) goto e114;
    if (entry == vs::F_060A2192) goto e192;
    if (entry == vs::F_060A21C4) goto e1C4;
    if (entry == vs::F_060A21C6) goto e1C6;
    if (entry == vs::F_060A21CA) goto e1CA;
    if (entry == vs::F_060A2088) goto e088;
    if (entry == vs::F_060A2096) goto e096;
    if (entry == vs::F_060A20FA) goto e0FA;
    if (entry == vs::F_060A212E) goto e12E;
    if (entry == vs::F_060A20C8) goto e0C8;
    push_saves(c, S_RAYS);  // R14, then (R0 = 88) R13, R12, PR, MACL
    c->r[0] = act::ANIM_END;
eF90:
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + c->r[0]) == 1) {
    eF9C:
        pop_saves(c, S_MACL);
        c->r[4] = c->r[14];
        c->r[2] = img(m, vs::F_0606BAF8);
        pop_saves(c, S_RAYS_PR);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
eFEA:
    c->t = c->r[0] == 2;
eFEC:
    c->r[12] = 0;
    if (!c->t) goto carrier_test;
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[14] + c->r[0]) != 0) goto carrier_test;
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
eFFC:
    GCALL(c, c->r[3], img(m, 0x060A2000u));
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607E3FE);
    c->r[2] = k0::F_06009478;
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, 0x060A200Eu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto carrier_test;
    c->r[3] = img(m, vs::F_0606DDF4);
e014:
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, 0x060A2018u));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A2020u));
e020:
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A2028u));
e028:
    c->r[2] = img(m, vs::F_0606DE54);
    c->r[4] = c->r[13];
e02C:
    c->r[4] += 120;
    GCALL(c, c->r[2], img(m, 0x060A2030u));
    c->r[3] = img(m, vs::F_0606DEB0);
    c->r[4] = 196;
e034:
    c->r[4] += c->r[13];
    GCALL(c, c->r[3], img(m, 0x060A2038u));
    c->r[2] = 0x1860;
    c->r[0] = act::COLOUR;
    wr16(c->r[13] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] *= 2u;
e048:
    c->r[3] -= 1u;
    c->r[0] = act::X;
    k14b_muls(c, c->r[3], c->r[2]);
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[2] = c->macl;
    c->r[3] = k14b_mull(c, c->macl, 0x3000);
e05E:
    c->r[1] -= c->r[3];
    wr32(c->r[13] + c->r[0], c->r[1]);
e062:
    c->r[0] = act::HEIGHT;
    wr32(c->r[13] + c->r[0], c->r[12]);
e066:
    c->r[0] = act::DEPTH;
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    c->r[0] = act::FACING;
    wr8(c->r[13] + c->r[0], (uint32_t)rds8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
e076:
    wr16(c->r[13] + c->r[0], c->r[3] + 1);
    c->r[5] = c->r[13];
    c->r[0] = act::SCALE;
    c->r[3] = 16;
    wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]));
    c->r[0] = act::MODE_TIMER;
e086:
    wr16(c->r[13] + c->r[0], c->r[3]);
e088:
    c->r[0] = 176;
    wr16(c->r[13] + c->r[0], c->r[12]);
e08C:
    c->r[0] = act::BIT;
    c->r[3] = rd8(c->r[14] + c->r[0]);
e090:
    wr8(c->r[13] + c->r[0], c->r[3]);
    c->r[0] = act::SAVED_SIDE;
    c->r[3] = img(m, vs::F_0607052C);
e096:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A20A2u));
    c->r[2] = k0::F_060082B4;
    c->r[4] = 32;
    GCALL(c, c->r[2], img(m, 0x060A20A8u));
carrier_test:
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 2;
e0AE:
    if (!c->t) goto done;
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[14] + c->r[0]) != 16) goto done;
    c->r[4] = 320;
e0C2:
    c->r[2] = k0::F_060094F4;
    GCALL(c, c->r[2], img(m, 0x060A20C8u));
e0C8:
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607ECE6);
    c->r[3] = k0::F_06009478;
    c->r[4] = 176;
e0D0:
    c->r[6] = c->r[0];
    GCALL(c, c->r[3], img(m, 0x060A20D4u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A20DEu));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A20E6u));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A20EEu));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A20F8u));
e0F6:
    c->r[4] = 196;
e0FA:
    c->r[4] += c->r[13];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A2100u));
    c->r[2] = 0x1860;
    c->r[0] = act::COLOUR;
e104:
    wr16(c->r[13] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
e108:
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
e10E:
    c->r[3] = c->r[3] * 2u - 1u;
    c->r[0] = act::X;
e114:
    k14b_muls(c, c->r[2], c->r[3]);
    c->r[2] = 0x80000;
    c->r[1] = rd32(c->r[14] + c->r[0]) - k14b_mull(c, c->macl, 0x3000);
    wr32(c->r[13] + c->r[0], c->r[1]);
    c->r[0] = act::HEIGHT;
e12E:
    wr32(c->r[13] + c->r[0], c->r[12]);
    c->r[0] = act::DEPTH;
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    c->r[0] = act::VX;
    wr32(c->r[13] + c->r[0], c->r[2]);
    for (uint32_t off : OFFS_1) {
        c->r[0] = off;
        wr32(c->r[13] + c->r[0], c->r[12]);
    }
    c->r[5] = c->r[13];
    c->r[0] = act::VHEIGHT;
    wr32(c->r[13] + c->r[0], c->r[12]);
    c->r[0] = act::FACING;
e192:
    wr8(c->r[13] + c->r[0], (uint32_t)rds8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]) + 1);
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[2] = 48;
    wr16(c->r[13] + c->r[0], c->r[3]);
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[13] + c->r[0], c->r[2]);
    c->r[0] = 176;
    wr16(c->r[13] + c->r[0], c->r[12]);
    c->r[0] = act::BIT;
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    c->r[3] = img(m, vs::F_0607052C);
    c->r[0] = act::SAVED_SIDE;
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A21C2u));
    c->r[4] = 32;
e1C4:
    pop_saves(c, S_MACL);
e1C6:
    pop_saves(c, S_PR);
    c->r[2] = k0::F_060082B4;
e1CA:
    pop_saves(c, S_RAYS_REGS);
    GJUMP(c, c->r[2]);
    return;
done:
    pop_saves(c, S_RAYS);
    RTS(c);
}
