// Fighter kind of 060A1424: two motion routines of the fighter R4 that make a child at the fighter's
// offset point (x - (+166 x side) x 0x2400, y - +168 x 0x3200, the fighter's depth). The launch, on
// frame 1 at tick 0: a large object of type 1, action 7, mode 5 flying at 4.0 away from the facing,
// with the owner, the contact and stat bytes, sound 29 and an effect at its place through the spawn
// request. The tether, on frame 2 at tick 0: a held child under 0607F138 at a quarter of the scale,
// kept in the fighter's +12 and placed at the offset point on every run of frame 2 until its task state
// reaches 2, when the link is dropped. Both stand at the animation's end.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t k14c_mull(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = a * b;
    return c->macl;
}

const sh2_saves &S_LAUNCH = vs::SAVES_0606E5E0;     // R14, R13, then R12, PR, MACL
const sh2_saves &S_TETHER = vs::SAVES_0606E520;     // R14, R13, PR, then MACL
const sh2_saves &S_LAUNCH_PR = vs::SAVES_0606FE9C;  // R14, R13, R12, PR: once MACL is popped
constexpr sh2_saves S_MACL{SH2_MACL};
constexpr sh2_saves S_PR_MACL{SH2_PR, SH2_MACL};
constexpr sh2_saves S_PR{SH2_PR};
constexpr sh2_saves S_R12{12};
constexpr sh2_saves S_R13{13};
constexpr sh2_saves S_R14{14};
constexpr sh2_saves S_R14_R13{14, 13};

// Fields written in a row, in the guest's order.
constexpr uint32_t OFFS_0[] = {act::MOTION_WORD, act::AHEIGHT, act::AX};
constexpr uint32_t OFFS_1[] = {36u, 32u, 28u, 24u, 20u, 16u};

}  // namespace

// 060A21DE: the launch, R13 the fighter, R14 the child, R12 = 0 from the facing's test on. The effect
// request takes the child's place, no speeds, its scale, action 16, +54 = 0, +160 | 0x1800, its facing
// and +174 (+0, +40, +44 and +48 as the last user left them); the spawner is entered by a jump with the
// frame popped. Inner entries: 060A21E4 pushes R12 on (R0 = 88); 060A21F0 the end branch on T; 060A21F6
// with MACL popped (R4 the fighter); 060A21FE with R14 alone left, R2 the standing setter; 060A2204 the
// frame's load (R0 = 87); 060A220C the way out when the frame is not 1; 060A221A, entered by nothing,
// on to 060A221C, the allocation; 060A2228 its search (R0 the count, R4 and R5 the range); 060A2230 its
// result in R0; 060A2248 the third set-up; 060A225A the fifth (R4 = 196); 060A226A..060A22B0 the fields
// (R0 the field, R1-R4 the values the steps leave: R3 = 7 and R4 = 64 at 060A226A, R0 = 187 at 060A227A,
// the facing in R3 at 060A227C, R1 the height and R3 its offset at 060A22AA); 060A22B2 the depth's store and
// the facing's test (R3 the depth); 060A22BE the speed for a non-zero facing; 060A2314..060A2348 the rest (R3
// = 0x8000 at 060A231A, R3 and R2 the bytes at 060A2342 and 060A2348); 060A2354 the sound through R2;
// 060A2360..060A2398 the request (R4 the request, R3 and R2 the values: the x in R3 at 060A2360, +160 in R2
// at 060A2390); 060A2330 the +174 store from R3; 060A23AE the last pops, R2 the spawner; 060A23B4 the plain
// exit; 060A23B6 with MACL popped.
SH2_BODY(eng_060A21DE, vs::F_060A21DE, vs::F_060A21E4, vs::F_060A21F0, vs::F_060A21F6, vs::F_060A21FE,
         vs::F_060A2204, vs::F_060A220C, vs::F_060A221A, vs::F_060A221C, vs::F_060A2228, vs::F_060A2230,
         vs::F_060A2248, vs::F_060A225A, vs::F_060A226A, vs::F_060A2276, vs::F_060A227C, vs::F_060A229C,
         vs::F_060A22A6, vs::F_060A22AE, vs::F_060A22B0, vs::F_060A22B2, vs::F_060A22BE, vs::F_060A2314,
         vs::F_060A231A, vs::F_060A2342, vs::F_060A2348, vs::F_060A2354, vs::F_060A236A, vs::F_060A237C,
         vs::F_060A238A, vs::F_060A2398, vs::F_060A23AE, vs::F_060A23B4, vs::F_060A23B6, vs::F_060A227A,
         vs::F_060A22AA, vs::F_060A2330, vs::F_060A2360, vs::F_060A2390)
void eng_060A21DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A21E4) {
        push_saves(c, S_LAUNCH, 2);
        goto e1E8;
    }
    if (entry == vs::F_060A21F0) goto e1F0;
    if (entry == vs::F_060A21F6) goto e1F6;
    if (entry == vs::F_060A21FE) goto e1FE;
    if (entry == vs::F_060A2204) goto e204;
    if (entry == vs::F_060A220C) goto exit;
    if (entry == vs::F_060A221A) goto e21C;
    if (entry == vs::F_060A221C) goto e21C;
    if (entry == vs::F_060A2228) goto e228;
    if (entry == vs::F_060A2230) goto e230;
    if (entry == vs::F_060A2248) goto e248;
    if (entry == vs::F_060A225A) goto e25A;
    if (entry == vs::F_060A226A) goto e26A;
    if (entry == vs::F_060A2276) goto e276;
    if (entry == vs::F_060A227C) goto e27C;
    if (entry == vs::F_060A229C) goto e29C;
    if (entry == vs::F_060A22A6) goto e2A6;
    if (entry == vs::F_060A22AE) goto e2AE;
    if (entry == vs::F_060A22B0) goto e2B0;
    if (entry == vs::F_060A22B2) goto e2B2;
    if (entry == vs::F_060A22BE) goto e2BE;
    if (entry == vs::F_060A2314) goto e314;
    if (entry == vs::F_060A231A) goto e31A;
    if (entry == vs::F_060A2342) goto e342;
    if (entry == vs::F_060A2348) goto e348;
    if (entry == vs::F_060A2354) goto e354;
    if (entry == vs::F_060A236A) goto e36A;
    if (entry == vs::F_060A237C) goto e37C;
    if (entry == vs::F_060A238A) goto e38A;
    if (entry == vs::F_060A2398) goto e398;
    if (entry == vs::F_060A23AE) goto e3AE;
    if (entry == vs::F_060A23B4) goto exit;
    if (entry == vs::F_060A23B6) goto e3B6;
    if (entry == vs::F_060A227A) goto e27A;
    if (entry == vs::F_060A22AA) goto e2AA;
    if (entry == vs::F_060A2330) goto e330;
    if (entry == vs::F_060A2360) goto e360;
    if (entry == vs::F_060A2390) goto e390;
    c->r[0] = act::ANIM_END;
    push_saves(c, S_LAUNCH);
e1E8:
    c->r[13] = c->r[4];
    c->t = rds8(c->r[13] + c->r[0]) == 1;
e1F0:
    if (c->t) {
        c->r[4] = c->r[13];
        pop_saves(c, S_MACL);
    e1F6:
        pop_saves(c, S_PR);
        c->r[2] = img(m, vs::F_0606BAF8);
        pop_saves(c, S_R12);
        pop_saves(c, S_R13);
    e1FE:
        pop_saves(c, S_R14);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[0] = act::FRAME;
e204:
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
    if (c->r[0] != 1) goto exit;
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
    if (c->r[2] != 0) goto exit;
e21C:
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
    GCALL(c, c->r[3], img(m, 0x060A2222u));
    c->r[4] = 176;
    c->r[5] = 528;
e228:
    c->r[7] = img(m, vs::F_0607C6E2);
    c->r[2] = k0::F_06009478;
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, 0x060A2230u));
e230:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto exit;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A223Cu));
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A2248u));
e248:
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A2250u));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A2258u));
    c->r[4] = 196;
e25A:
    c->r[4] += c->r[14];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A225Eu));
    c->r[0] = act::KIND;
    c->r[2] = 1;
    c->r[3] = 7;
    c->r[4] = 64;
    wr8(c->r[14] + c->r[0], c->r[2]);
e26A:
    c->r[0] = act::ACTION;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 5;
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::COLOUR;
e276:
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::FACING;
e27A:
    c->r[3] = (uint32_t)rds8(c->r[13] + c->r[0]);
e27C:
    c->r[3] = c->r[3] * 2u - 1u;
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[3] * (int32_t)(int16_t)c->r[2]);
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[13] + c->r[0]) - k14c_mull(c, c->macl, 0x2400);
    wr32(c->r[14] + c->r[0], c->r[1]);
e29C:
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = 0x3200;
    c->r[0] = act::HEIGHT;
    k14c_mull(c, c->r[3], c->r[2]);
e2A6:
    c->r[1] = rd32(c->r[13] + c->r[0]);
    c->r[3] = c->macl;
e2AA:
    c->r[1] -= c->r[3];
    wr32(c->r[14] + c->r[0], c->r[1]);
e2AE:
    c->r[0] = act::DEPTH;
e2B0:
    c->r[3] = rd32(c->r[13] + c->r[0]);
e2B2:
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[13] + c->r[0]);
    c->t = c->r[1] == 0;
    c->r[12] = 0;
    if (c->r[1] == 0) {
        c->r[3] = 0x40000;
        c->r[0] = act::VX;
        wr32(c->r[14] + c->r[0], c->r[3]);
        c->r[5] = c->r[14];
        c->r[0] = act::VDEPTH;
        wr32(c->r[14] + c->r[0], c->r[12]);
        goto e314;
    }
e2BE:
    c->r[0] = act::VX;
    c->r[1] = 0xFFFC0000u;
    wr32(c->r[14] + c->r[0], c->r[1]);
    c->r[5] = c->r[14];
    c->r[0] = act::VDEPTH;
    wr32(c->r[14] + c->r[0], c->r[12]);
e314:
    c->r[3] = 0x8000;
    c->r[0] = act::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[12]);
e31A:
    for (uint32_t off : OFFS_0) {
        c->r[0] = off;
        wr32(c->r[14] + c->r[0], c->r[3]);
    }
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], (uint32_t)rds8(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
e330:
    c->r[3] += 1;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SCALE;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    c->r[0] = 182;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::BIT;
    c->r[3] = rd8(c->r[13] + c->r[0]);
e342:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::SAVED_SIDE;
    c->r[2] = rd8(c->r[13] + c->r[0]);
e348:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + 8, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A2352u));
    c->r[2] = k0::F_060082B4;
e354:
    c->r[4] = 29;
    GCALL(c, c->r[2], img(m, 0x060A235Au));
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
e360:
    wr32(c->r[4] + 4, c->r[3]);
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
e36A:
    c->r[2] = 16;
    wr32(c->r[4] + 12, c->r[3]);
    c->r[0] = act::SCALE;
    for (uint32_t off : OFFS_1) wr32(c->r[4] + off, c->r[12]);
e37C:
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 42;
    wr16(c->r[4] + c->r[0], c->r[3]);
    c->r[0] = 52;
    c->r[3] = 0x1800;
    wr8(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = 54;
e38A:
    wr8(c->r[4] + c->r[0], c->r[12]);
    c->r[0] = act::COLOUR;
    c->r[2] = rd16(c->r[14] + c->r[0]);
e390:
    c->r[2] |= c->r[3];
    c->r[0] = 50;
    wr16(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
e398:
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = 55;
    wr8(c->r[4] + c->r[0], c->r[1]);
    c->r[0] = act::DEPTH_BIAS;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 46;
    wr16(c->r[4] + c->r[0], c->r[2]);
    pop_saves(c, S_MACL);
    c->r[2] = img(m, vs::F_060790F4);
    pop_saves(c, S_PR);
    pop_saves(c, S_R12);
e3AE:
    pop_saves(c, S_R14_R13);
    GJUMP(c, c->r[2]);
    return;
exit:
    pop_saves(c, S_MACL);
e3B6:
    pop_saves(c, S_LAUNCH_PR);
    RTS(c);
}

// 060A23C0: the tether, R14 the fighter, R13 the new child, R4 the held one in the holding step. The
// link +12 is written on the release (also 0 when no records were free); the holding step runs on
// every call in frame 2, the release's included, reads the held run's task state zero-extended and
// drops the link at 2 or more, placing the child that call still. Inner entries: 060A23CA pushes MACL
// on (R0 = 88, R14 the fighter); 060A23D2 the jump's pops (full frame); 060A23DC with R14 alone left,
// R2 the standing setter; 060A2412 the tick test (R2 the tick); 060A2414 its branch on T; 060A2430 the
// branch on T for the new run (R13 the run); 060A2444 the third set-up through R3 (R4 the child);
// 060A244C the fourth through R2 (R4 the child), 060A2450 the fifth (R13 the child); 060A2458..060A249A
// the fields (R0 the field, R2 and R3 the values the steps leave: 060A2460 from the facing's copy,
// 060A246E from the scale's load, the scale being halved at 060A2476 and 060A247C, R5 the child from
// 060A247C, 060A2494 from the +261 copy); 060A24A0 the holding step; 060A24A8 its branch on T; 060A24B6 and
// 060A24B8 the state test (R0 the state word, R3 = 2, R4 the held child); 060A24C2..060A24F8 the placing (R0
// the field, R1 and R3 the values the steps leave, R2 = 0x3200 from 060A24DC; 060A24D2 the x from MACL = side
// * x-scale, 060A24D8 from R2 = that product and R3 = 4 times it); 060A24FC the exit; 060A2500 its last two
// pops; 060A2504, the return's delay slot alone, pops R14 and runs on into the next routine.
// 060A240C, inside the frame 2 test before the tick test (no call, no store there), runs that test
// from its start again: the frame and the tick read afresh.
SH2_BODY(eng_060A23C0, vs::F_060A23C0, vs::F_060A23CA, vs::F_060A23D2, vs::F_060A23DC, vs::F_060A2412,
         vs::F_060A2414, vs::F_060A2430, vs::F_060A2444, vs::F_060A244C, vs::F_060A2458, vs::F_060A245E,
         vs::F_060A2476, vs::F_060A247C, vs::F_060A2480, vs::F_060A2492, vs::F_060A249A, vs::F_060A24A0,
         vs::F_060A24A8, vs::F_060A24B6, vs::F_060A24B8, vs::F_060A24C2, vs::F_060A24DC, vs::F_060A24E2,
         vs::F_060A24F0, vs::F_060A24F8, vs::F_060A24FC, vs::F_060A2500, vs::F_060A2504, vs::F_060A2450,
         vs::F_060A2460, vs::F_060A246E, vs::F_060A2494, vs::F_060A24D2, vs::F_060A24D8, vs::F_060A240C)
void eng_060A23C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A23CA) {
        push_saves(c, S_TETHER, 3);
        goto e3CC;
    }
    if (entry == vs::F_060A23D2) goto e3D2;
    if (entry == vs::F_060A23DC) goto e3DC;
    if (entry == vs::F_060A240C) goto frame2;
    if (entry == vs::F_060A2412) goto e412;
    if (entry == vs::F_060A2414) goto e414;
    if (entry == vs::F_060A2430) goto e430;
    if (entry == vs::F_060A2444) goto e444;
    if (entry == vs::F_060A244C) goto e44C;
    if (entry == vs::F_060A2458) goto e458;
    if (entry == vs::F_060A245E) goto e45E;
    if (entry == vs::F_060A2476) goto e476;
    if (entry == vs::F_060A247C) goto e47C;
    if (entry == vs::F_060A2480) goto e480;
    if (entry == vs::F_060A2492) goto e492;
    if (entry == vs::F_060A249A) goto e49A;
    if (entry == vs::F_060A24A0) goto e4A0;
    if (entry == vs::F_060A24A8) goto e4A8;
    if (entry == vs::F_060A24B6) goto e4B6;
    if (entry == vs::F_060A24B8) goto e4B8;
    if (entry == vs::F_060A24C2) goto e4C2;
    if (entry == vs::F_060A24DC) goto e4DC;
    if (entry == vs::F_060A24E2) goto e4E2;
    if (entry == vs::F_060A24F0) goto e4F0;
    if (entry == vs::F_060A24F8) goto e4F8;
    if (entry == vs::F_060A24FC) goto e4FC;
    if (entry == vs::F_060A2500) goto e500;
    if (entry == vs::F_060A2450) goto e450;
    if (entry == vs::F_060A2460) goto e460;
    if (entry == vs::F_060A246E) goto e46E;
    if (entry == vs::F_060A2494) goto e494;
    if (entry == vs::F_060A24D2) goto e4D2;
    if (entry == vs::F_060A24D8) {
        c->r[3] = c->r[3] * 2u + c->r[2];
        goto e4DC;
    }
    if (entry == vs::F_060A2504) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A2506));
        return;
    }
    push_saves(c, S_TETHER);  // R14, R13, PR, then (R0 = 88, R14 the fighter) MACL
    c->r[0] = act::ANIM_END;
    c->r[14] = c->r[4];
e3CC:
    if (rds8(c->r[14] + c->r[0]) == 1) {
    e3D2:
        c->r[4] = c->r[14];
        pop_saves(c, S_PR_MACL);
        c->r[2] = img(m, vs::F_0606BAF8);
        pop_saves(c, S_R13);
    e3DC:
        pop_saves(c, S_R14);
        GJUMP(c, c->r[2]);
        return;
    }
frame2:
    c->r[0] = act::FRAME;
    if (rds8(c->r[14] + c->r[0]) != 2) goto e4A0;
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
e412:
    c->t = c->r[2] == 0;
e414:
    if (!c->t) goto e4A0;
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
    GCALL(c, c->r[3], img(m, 0x060A241Au));
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607F138);
    c->r[2] = k0::F_06009478;
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, 0x060A2428u));
    c->r[13] = c->r[0];
    wr32(c->r[14] + 12, c->r[13]);
    c->t = c->r[13] == 0;
e430:
    if (c->t) goto e4A0;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A2436u));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A243Eu));
    c->r[3] = img(m, vs::F_0606DE32);
    c->r[4] = c->r[13];
e444:
    c->r[4] += 100;
    GCALL(c, c->r[3], img(m, 0x060A2448u));
    c->r[2] = img(m, vs::F_0606DE54);
    c->r[4] = c->r[13];
e44C:
    c->r[4] += 120;
    GCALL(c, c->r[2], img(m, 0x060A2450u));
e450:
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A2458u));
e458:
    c->r[2] = 0x1870;
    c->r[0] = act::COLOUR;
    wr16(c->r[13] + c->r[0], c->r[2]);
e45E:
    c->r[0] = act::FACING;
e460:
    wr8(c->r[13] + c->r[0], (uint32_t)rds8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]) - 4u);
    c->r[0] = act::SCALE;
e46E:
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[3] < 0) c->r[3] += 3;
e476:
    c->r[3] = shar(c->r[3], 1);
    c->r[0] = act::SCALE;
    c->r[2] = 16;
e47C:
    c->r[3] = shar(c->r[3], 1);
    c->r[5] = c->r[13];
e480:
    wr16(c->r[13] + c->r[0], c->r[3]);
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[13] + c->r[0], c->r[2]);
    c->r[3] = 288;
    c->r[0] = 176;
    wr16(c->r[13] + c->r[0], c->r[3]);
    c->r[0] = act::BIT;
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
e492:
    c->r[0] = act::SAVED_SIDE;
e494:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr32(c->r[13] + 8, c->r[14]);
e49A:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A24A0u));
e4A0:  // the holding step
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 2;
e4A8:
    if (!c->t || rd32(c->r[14] + 12) == 0) goto e4FC;
    c->r[4] = rd32(c->r[14] + 12);
    c->r[3] = 2;
    c->r[0] = rd16(c->r[4] + 2);
e4B6:
    c->r[0] &= 0xFFFFu;
e4B8:
    if ((int32_t)c->r[0] >= (int32_t)c->r[3]) {
        c->r[1] = 0;
        wr32(c->r[14] + 12, c->r[1]);
    }
    c->r[0] = act::FACING;
e4C2:
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]) * 2u - 1u;
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[3] * (int32_t)(int16_t)c->r[2]);
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + c->r[0]);
e4D2:
    c->r[2] = c->macl;
    c->r[3] = c->macl * 9u;
e4DC:
    c->r[2] = 0x3200;
    c->r[3] <<= 10;
e4E2:
    wr32(c->r[4] + c->r[0], c->r[1] - c->r[3]);
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    k14c_mull(c, c->r[3], c->r[2]);
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]);
e4F0:
    c->r[3] = c->macl;
    wr32(c->r[4] + c->r[0], c->r[1] - c->r[3]);
    c->r[0] = act::DEPTH;
e4F8:
    wr32(c->r[4] + c->r[0], rd32(c->r[14] + c->r[0]));
e4FC:
    pop_saves(c, S_PR_MACL);
e500:
    pop_saves(c, S_R14_R13);
    RTS(c);
}
