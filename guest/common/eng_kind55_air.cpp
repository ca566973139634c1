// Object types 55 and 57: the airborne motion routines (the leap attack, the after-image leap, the
// hovering burst) and the steered flight. Each moves the fighter by the flight step (x along the facing
// by the x speed, the y speed by the y acceleration, y by the new y speed) and ends on the ground line:
// y >= ground y (signed) puts the fighter on it.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SL = vs::SAVES_0606E520;  // R14, R13, PR, MACL
const sh2_saves &SA = vs::SAVES_06085142;  // R14, PR
const sh2_saves &SB = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL

// muls.w: the low words of both registers, signed.
void muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// x along the facing R3 by R4 (x + R4 for facing 0, x - R4 otherwise), R2 = the new x.
void step_x(sh2_ctx *c) {
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[2] = c->r[3] == 0 ? c->r[2] + c->r[4] : c->r[2] - c->r[4];
    wr32(c->r[14] + c->r[0], c->r[2]);
}

// The y speed by the y acceleration; R3 = the new speed, R0 = 140.
void step_vy(sh2_ctx *c) {
    c->r[0] = act::AHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::VHEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]) + c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
}

// y by the y speed at +R0; R2 = the speed, R3 = the new y.
void step_y(sh2_ctx *c) {
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]) + c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
}

// The ground test: R2 = the ground y, R3 = y; true on or below the line.
bool grounded(sh2_ctx *c) {
    c->r[0] = act::FLOOR;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
    c->t = (int32_t)c->r[3] >= (int32_t)c->r[2];
    return c->t;
}

// y = the ground y (R0 = 120), the frame popped, the landing with R4 = the fighter.
void land(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &s) {
    c->r[2] = rd32(c->r[14] + c->r[0]);
    wr32(c->r[14] + act::HEIGHT, c->r[2]);
    c->r[4] = c->r[14];
    pop_saves(c, s);
    GJUMP(c, img(m, vs::F_0606BDB8));
}

}  // namespace

// 060A73A4: the leap attack, R4 = the fighter (R14), R13 the request record. On the first tick of frame
// 1 two effects 48.0 x scale in front and 60.0 x scale above (actions 17 then 5, sets A then B); then the
// flight step, 0.25 of y acceleration while falling, another jump on a newly pressed 0x10 while jumps
// are left, and on the ground: actions 60 and 117 stand with the command step re-run at once (+274 = 1,
// +273 = 7), any other lands. 060A73CA takes R3 = 2 x facing (R4 = 0, R0 = 187), 060A73DE R1 = x and R3 =
// 3 x MACL (MACL = s x scale), 060A73FA the request from +12 on (R0 = 128), 060A7446 the second request's
// +46 from R3; 060A7490 y on R0 = 140 (the y speed stored), 060A74A6 the falling acceleration R1 at +R0;
// 060A74D8 the landing choice on R0 = the action's low byte (R4 the action, signed); 060A74E6 the call of
// standing through R3. TVS.BIN's copy lists thirteen more, inside the frame with R14 the fighter:
// 060A73B0 the frame and timer tests; 060A73D0, 060A73D2, 060A73EE and 060A7428 lie in the effects'
// request before its first call (the product, +4, +8 on, +55 on): each runs the request from its start
// (loads, products and the same stores again); 060A745A and 060A7460 x for facing set and for facing 0
// after the step's reads; 060A748E the y speed's sum from its reads, then y on; 060A74DC the second
// action test (R0 the action); 060A74E4 standing's call; 060A74E8, the call's slot alone, R4 = the
// fighter and R2 = 1 without the call; 060A74EC +274 = R2 and +273 = 7; 060A74F6 the byte R3 at the
// fighter + R0, then the landing.
SH2_BODY(eng_060A73A4, vs::F_060A73A4, vs::F_060A73CA, vs::F_060A73DE, vs::F_060A73FA, vs::F_060A7446,
         vs::F_060A7490, vs::F_060A74A6, vs::F_060A74D8, vs::F_060A74E6, vs::F_060A73B0, vs::F_060A73D0,
         vs::F_060A73D2, vs::F_060A73EE, vs::F_060A7428, vs::F_060A745A, vs::F_060A7460, vs::F_060A748E,
         vs::F_060A74DC, vs::F_060A74E4, vs::F_060A74E8, vs::F_060A74EC, vs::F_060A74F6)
void eng_060A73A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A73B0) goto tests;
    if (entry == vs::F_060A73D0 || entry == vs::F_060A73D2 || entry == vs::F_060A73EE ||
        entry == vs::F_060A7428)
        goto request;
    if (entry == vs::F_060A745A || entry == vs::F_060A7460) goto flight;
    if (entry == vs::F_060A748E) goto vy;
    if (entry == vs::F_060A74DC) goto e4DC;
    if (entry == vs::F_060A74E4) goto stand;
    if (entry == vs::F_060A74E8) {  // the call's slot alone: R4 = the fighter, then the re-run's R2
        c->r[4] = c->r[14];
        c->r[2] = 1;
        goto e4EC;
    }
    if (entry == vs::F_060A74EC) goto e4EC;
    if (entry == vs::F_060A74F6) {  // the byte R3 at the fighter + R0, then the landing
        wr8(c->r[14] + c->r[0], c->r[3]);
        goto landing;
    }
    if (entry == vs::F_060A73CA) goto e3CA;
    if (entry == vs::F_060A73DE) goto e3DE;
    if (entry == vs::F_060A73FA) goto e3FA;
    if (entry == vs::F_060A7446) goto e446;
    if (entry == vs::F_060A7490) goto e490;
    if (entry == vs::F_060A74A6) goto e4A6;
    if (entry == vs::F_060A74D8) goto e4D8;
    if (entry == vs::F_060A74E6) goto e4E6;
    push_saves(c, SL);
    c->r[14] = c->r[4];
tests:
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) != 1 || rds16(c->r[14] + act::FRAME_TIMER) != 0) goto flight;
request:  // the effects' request from its start (060A73D0 .. 060A7428: no call made yet)
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[4] = 0;
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[3] += c->r[3];
e3CA:
    c->r[3] -= 1;  // s = 2 x facing - 1
    c->r[0] = act::SCALE;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    muls(c, c->r[3], c->r[2]);
    c->r[3] = c->macl;
    c->r[2] = c->r[3];
    c->r[3] += c->r[3];
    c->r[3] += c->r[2];
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + c->r[0]);
e3DE:
    c->r[3] <<= 12;
    c->r[1] -= c->r[3];
    wr32(c->r[13] + 4, c->r[1]);
    c->r[0] = act::SCALE;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = (c->r[2] << 4) - c->r[2];
    c->r[3] <<= 10;
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]) - c->r[3];
    wr32(c->r[13] + 8, c->r[1]);
e3FA:
    c->r[0] += 4;
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[0]));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(c->r[13] + o, c->r[4]);
    c->r[0] = act::SCALE;
    wr16(c->r[13] + 42, rd16(c->r[14] + c->r[0]));
    c->r[0] = 17;
    wr8(c->r[13] + 52, c->r[0]);
    wr8(c->r[13] + 54, c->r[4]);
    c->r[3] = 0x1850;
    wr16(c->r[13] + 50, c->r[3]);
    c->r[0] = act::FACING;
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) - 1;
    wr16(c->r[13] + 46, c->r[3]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A7436u));
    c->r[0] = 5;
    wr8(c->r[13] + 52, c->r[0]);
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
e446:
    wr16(c->r[13] + 46, c->r[3]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x060A7450u));
flight:  // the step's reads; 060A745A and 060A7460 then take their facing's path
    c->r[0] = act::VX;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if (entry == vs::F_060A7460 || (entry != vs::F_060A745A && c->r[3] == 0))
        c->r[2] += c->r[4];
    else
        c->r[2] -= c->r[4];
    wr32(c->r[14] + c->r[0], c->r[2]);
vy:  // the y speed's sum from its reads (060A748E stores it)
    step_vy(c);
e490:
    step_y(c);
    if ((int32_t)c->r[2] <= 0) goto jump;
    c->r[0] = act::AHEIGHT;
    c->r[1] = 0x4000;
e4A6:
    wr32(c->r[14] + c->r[0], c->r[1]);
jump:
    c->r[0] = act::PRESSED;
    if ((rd16(c->r[14] + c->r[0]) & 0x10u) != 0 && rd8(c->r[14] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BCCE), img(m, 0x060A74C0u));
    }
    if (!grounded(c)) {
        pop_saves(c, SL);
        RTS(c);
        return;
    }
    wr32(c->r[14] + act::HEIGHT, c->r[2]);
    c->r[0] = act::ACTION;
    c->r[4] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = c->r[4] & 0xFFu;
e4D8:
    if (c->r[0] == 60) goto stand;
e4DC:  // the second action test, on R0
    if (c->r[0] != 117) {
    landing:
        c->r[4] = c->r[14];
        pop_saves(c, SL);
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
stand:
    c->r[3] = img(m, vs::F_0606BAF8);
e4E6:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A74EAu));
    c->r[2] = 1;
e4EC:  // +274 = R2, +273 = 7
    c->r[0] = act::RERUN;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[2] = 7;
    c->r[0] = act::CHECKS;
    wr8(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, SL);
    RTS(c);
}

// 060A772C: the after-image leap, R4 = the fighter (R14). In frames 0 to 2 an after-image (the action
// and frame, colour +160 | 0x1800, 8 frames) whenever the counter +180 is a multiple of 3; the counter
// advances in every frame; then the flight step and the landing. 060A773E is the remainder test;
// 060A7762 the request's zero speeds from R2 (R4 the request, R0 = 132); 060A777C the action (R2 = 8);
// 060A7788 the frame from R2; 060A77A8 word +174 at +R0; 060A77AA +46 = R2 - 1, the owner and the
// spawn; 060A77C6 the flight step on R4 = x speed, R3 = facing; 060A77E0 its y speed on R3 = the y
// acceleration (R0 = 152); 060A7800 the landing (R0 = 120). TVS.BIN's copy lists four more: 060A7734
// the frame test on (R14 the fighter, R14 and PR pushed); 060A774C the request from its start (past the
// remainder's test); 060A7760 from z's read on (its store of +12 from a register not given, z read
// again); 060A779E from the facing's read on (+55, +46, the owner and the spawn).
SH2_BODY(eng_060A772C, vs::F_060A772C, vs::F_060A773E, vs::F_060A7762, vs::F_060A777C, vs::F_060A7788,
         vs::F_060A77A8, vs::F_060A77AA, vs::F_060A77C6, vs::F_060A77E0, vs::F_060A7800, vs::F_060A7734,
         vs::F_060A774C, vs::F_060A7760, vs::F_060A779E)
void eng_060A772C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7734) goto e734;
    if (entry == vs::F_060A774C) goto e74C;
    if (entry == vs::F_060A7760) goto e760;
    if (entry == vs::F_060A779E) goto e79E;
    if (entry == vs::F_060A773E) goto e73E;
    if (entry == vs::F_060A7762) goto e762;
    if (entry == vs::F_060A777C) goto e77C;
    if (entry == vs::F_060A7788) goto e788;
    if (entry == vs::F_060A77A8) goto e7A8;
    if (entry == vs::F_060A77AA) goto e7AA;
    if (entry == vs::F_060A77C6) goto e7C6;
    if (entry == vs::F_060A77E0) goto e7E0;
    if (entry == vs::F_060A7800) goto e800;
    push_saves(c, SA);
    c->r[14] = c->r[4];
e734:
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) > 2) goto count;
e73E:
    c->r[0] = act::MODE_TIMER;
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A7748u));
    if (c->r[0] != 0) goto count;
e74C:
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::X;
    wr32(c->r[4] + 4, rd32(c->r[14] + c->r[0]));
    c->r[0] = act::HEIGHT;
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]));
e760:
    c->r[0] = act::DEPTH;
    wr32(c->r[4] + 12, rd32(c->r[14] + c->r[0]));
    c->r[2] = 0;
e762:
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(c->r[4] + o, c->r[2]);
    c->r[0] = act::SCALE;
    wr16(c->r[4] + 42, rd16(c->r[14] + c->r[0]));
    c->r[2] = 8;
    wr16(c->r[4] + 48, c->r[2]);
e77C:
    c->r[0] = act::ACTION;
    wr8(c->r[4] + 52, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[14] + c->r[0]);
e788:
    wr8(c->r[4] + 53, c->r[2]);
    c->r[2] = 59;
    wr8(c->r[4] + 54, c->r[2]);
    c->r[0] = act::COLOUR;
    c->r[2] = rd16(c->r[14] + c->r[0]) | 0x1800u;
    wr16(c->r[4] + 50, c->r[2]);
e79E:
    c->r[0] = act::FACING;
    wr8(c->r[4] + 55, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
e7A8:
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
e7AA:
    c->r[2] -= 1;
    wr16(c->r[4] + 46, c->r[2]);
    wr32(c->r[4] + 0, c->r[14]);
    GCALL(c, img(m, vs::F_060793C4), img(m, 0x060A77B8u));
count:
    c->r[0] = act::MODE_TIMER;
    c->r[2] = rd16(c->r[14] + c->r[0]) + 1;
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::VX;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
e7C6:
    step_x(c);
    c->r[0] = act::AHEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]);
e7E0:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[3];
    wr32(c->r[14] + c->r[0], c->r[2]);
    step_y(c);
    if (!grounded(c)) {
        pop_saves(c, SA);
        RTS(c);
        return;
    }
    c->r[0] = act::FLOOR;
e800:
    land(c, m, SA);
}

// 060A7830: the hovering burst, R4 = the fighter, a push chain (060A7832 pushes R13 with R0 = 87 and
// takes R14 = R4, 060A7838 pushes R12, PR and MACL). In frame 0 the fighter stays: on even ticks sound
// effect 54 and an effect (action 66, set A) 48.0 x height scale above it with a random backward x speed
// and a random y speed, the spawn taking the routine's return; from frame 1 on the flight step and the
// landing. 060A783E is the frame test at +R0; 060A7866 the request from +8 on (R0 = 168, R12 = 0);
// 060A78B4 the y speed R0 and the zero speeds (R1 = request + 42, R3 = 66); 060A78BC +28; 060A78C0 R0 =
// 2 x scale from R0 = 164; 060A78C4 the scale R0 at R1 and the action R3; 060A78CE +54 from R1, the
// colour from R3 and the facing; 060A78E2 +46 on R4 = the request; 060A78F8 the flight step, 060A78FC
// from R4 = x. The effect's jump goes through R3 = the spawner, the tail shared with 06099AD2. TVS.BIN's
// copy lists six more: 060A785A the request from the sound call's return (R13 and R12 = 0 set again);
// 060A7862 from x's read (R13 the request, R12 = 0); 060A7874 from +168's read (the product made
// again); 060A78B8 from +36 on (R1, R3, R12 as at 060A78B4); 060A7938 the landing (R0 = 120 set);
// 060A7950 the pops of R12, R13, R14 and the return (PR and MACL already popped).
SH2_BODY(eng_060A7830, vs::F_060A7830, vs::F_060A7832, vs::F_060A7838, vs::F_060A783E, vs::F_060A7866,
         vs::F_060A78B4, vs::F_060A78BC, vs::F_060A78C0, vs::F_060A78C4, vs::F_060A78CE, vs::F_060A78E2,
         vs::F_060A78F8, vs::F_060A78FC, vs::F_060A785A, vs::F_060A7862, vs::F_060A7874, vs::F_060A78B8,
         vs::F_060A7938, vs::F_060A7950)
void eng_060A7830(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7950) {
        pop_saves(c, vs::SAVES_0606D78A);
        RTS(c);
        return;
    }
    if (entry == vs::F_060A785A) goto e85A;
    if (entry == vs::F_060A7862) goto e862;
    if (entry == vs::F_060A7874) goto e874;
    if (entry == vs::F_060A78B8) goto e8B8;
    if (entry == vs::F_060A7938) goto e938;
    if (entry == vs::F_060A783E) goto e83E;
    if (entry == vs::F_060A7866) goto e866;
    if (entry == vs::F_060A78B4) goto e8B4;
    if (entry == vs::F_060A78BC) goto e8BC;
    if (entry == vs::F_060A78C0) goto e8C0;
    if (entry == vs::F_060A78C4) goto e8C4;
    if (entry == vs::F_060A78CE) goto e8CE;
    if (entry == vs::F_060A78E2) goto e8E2;
    if (entry == vs::F_060A78F8) goto e8F8;
    if (entry == vs::F_060A78FC) goto e8FC;
    if (entry == vs::F_060A7830) push(c, c->r[14]);
    if (entry != vs::F_060A7838) {
        c->r[0] = act::FRAME;
        push(c, c->r[13]);
        c->r[14] = c->r[4];
    }
    push_saves(c, SB, 2);
e83E:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] != 0) goto e8F8;
    c->r[0] = act::FRAME_TIMER;
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A784Cu));
    if (c->r[0] != 0) {
        pop_saves(c, SB);
        RTS(c);
        return;
    }
    c->r[4] = 54;
    GCALL(c, k0::F_060082B4, img(m, 0x060A7858u));
e85A:
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
e862:
    c->r[0] = act::X;
    wr32(c->r[13] + 4, rd32(c->r[14] + c->r[0]));
e874:
    c->r[0] = act::SCALE_Y;
e866:
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = 0x3000;
    muls(c, c->r[2], c->r[3]);
    c->r[3] = c->macl;
    c->r[0] = act::HEIGHT;
    wr32(c->r[13] + 8, rd32(c->r[14] + c->r[0]) - c->r[3]);
    c->r[0] = act::DEPTH;
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[0]));
    GCALL(c, k0::F_06012336, img(m, 0x060A787Eu));
    c->r[0] &= 0x3FFu;
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    muls(c, c->r[0], c->r[2]);
    c->r[3] = 0u - c->macl;
    wr32(c->r[13] + 16, c->r[3]);
    GCALL(c, k0::F_06012336, img(m, 0x060A7896u));
    c->r[0] = (c->r[0] & 0x7FFu) - 1024u;
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
    muls(c, c->r[0], c->r[2]);
    c->r[0] = c->macl;
    c->r[1] = c->r[13] + 42;
    c->r[3] = 66;
e8B4:
    wr32(c->r[13] + 20, c->r[0]);
    wr32(c->r[13] + 24, c->r[12]);
e8B8:
    wr32(c->r[13] + 36, c->r[12]);
    wr32(c->r[13] + 32, c->r[12]);
e8BC:
    wr32(c->r[13] + 28, c->r[12]);
    c->r[0] = act::SCALE;
e8C0:
    c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]) << 1;
e8C4:
    wr16(c->r[1], c->r[0]);
    wr8(c->r[1] + 10, c->r[3]);
    c->r[1] = 1;
    c->r[3] = 0x1840;
e8CE:
    wr8(c->r[13] + 54, c->r[1]);
    wr16(c->r[13] + 50, c->r[3]);
    c->r[0] = act::FACING;
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    c->r[4] = c->r[13];
e8E2:
    wr16(c->r[4] + 46, (uint32_t)rds16(c->r[14] + c->r[0]) - 1);
    c->r[3] = img(m, vs::F_060790F4);
    pop_saves(c, SB);
    GJUMP(c, c->r[3]);
e8F8:
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]);
e8FC:
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[4] = c->r[3] == 0 ? c->r[4] + c->r[2] : c->r[4] - c->r[2];
    wr32(c->r[14] + act::X, c->r[4]);
    step_vy(c);
    step_y(c);
    if (!grounded(c)) {
        pop_saves(c, SB);
        RTS(c);
        return;
    }
e938:
    c->r[0] = act::FLOOR;
    land(c, m, SB);
}

// 060A7980: the steered flight, R4 = the fighter (R14), R13 = 0. In frame 3 every run plays sound
// effect 54 and leaves a trail (action 66, the scatter spawner) 8.0 x scale ahead and 48.0 x scale up
// from the position before the move; held 0x10 takes 0.5 off the y speed while it is above -4.0, held
// 0x20 adds 0.5 while it is below 4.0 (each bound tested before its step); the fighter moves by its
// speeds, and a contact (+284 & 7) steps the animation to the next frame. In every frame the ground rule:
// on or below the line the fighter is put on it; at the animation's end it lands there, else it falls.
// 060A799E is the sound and the request; 060A79E6 the request from +20 on (R0 = 168, R2 = 1.0, R4 the
// request); 060A7A06 its facing and +46 (R0 = 187) and the spawn; 060A7A0C its +46 on (R0 = 55, the
// facing stored); 060A7A1C the steering; 060A7A2C the
// upward step (R2 = y speed, R3 = -4.0); 060A7A3C the downward step at +R0 (418), the move and the
// contact; 060A7AC8 y = R4 (the ground); 060A7AD8 the fall or the landing against R2 = the ground;
// 060A7AE4 the landing on R4 (MACL and PR popped, R3 = the landing), which runs on into the tail kind
// 9B480's motion shares (R13 and R14 popped and on through R3; its own entry is that tail's alias). The
// fall pops MACL and PR and runs on into the same kind of tail at 060A7AFE with R3 = the fall.
// TVS.BIN's copy lists thirteen more. Run from the named step's start, the part before each point run
// again (reads, tests and stores of the same values): 060A7994 the ground rule of other frames;
// 060A79C6 and 060A79DE the request from its height (the +8 value in a register not given); 060A79F4 from
// the scale's read; 060A7A14 from +174's read (+46 and the spawn); 060A7A2E the upward bound's test
// (R2, R3 as at 060A7A2C); 060A7A34 and 060A7A38 the steering from its start (nothing stored yet);
// 060A7A44 the downward step from its held test (R0 = 418 set); 060A7AA0 the y move on; 060A7AE0 and
// 060A7AE6 the landing from the ground's read. And 060A7AFA, the fall's PR pop, R3 and the tail.
SH2_BODY(eng_060A7980, vs::F_060A7980, vs::F_060A799E, vs::F_060A79E6, vs::F_060A7A06, vs::F_060A7A0C,
         vs::F_060A7A1C, vs::F_060A7A2C, vs::F_060A7A3C, vs::F_060A7AC8, vs::F_060A7AD8, vs::F_060A7AE4,
         vs::F_060A7994, vs::F_060A79C6, vs::F_060A79DE, vs::F_060A79F4, vs::F_060A7A14, vs::F_060A7A2E,
         vs::F_060A7A34, vs::F_060A7A38, vs::F_060A7A44, vs::F_060A7AA0, vs::F_060A7AE0, vs::F_060A7AE6,
         vs::F_060A7AFA)
void eng_060A7980(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7994) goto ground;
    if (entry == vs::F_060A79C6 || entry == vs::F_060A79DE) goto e9C6;
    if (entry == vs::F_060A79F4) goto e9F4;
    if (entry == vs::F_060A7A14) goto eA0C;
    if (entry == vs::F_060A7A2E) goto eA2C;
    if (entry == vs::F_060A7A34 || entry == vs::F_060A7A38) goto eA1C;
    if (entry == vs::F_060A7A44) {
        c->r[0] = act::HELD;
        goto eA3C;
    }
    if (entry == vs::F_060A7AA0) goto eAA0;
    if (entry == vs::F_060A7AE0 || entry == vs::F_060A7AE6) goto eAE0;
    if (entry == vs::F_060A7AFA) goto eAFA;
    if (entry == vs::F_060A799E) goto e99E;
    if (entry == vs::F_060A79E6) goto e9E6;
    if (entry == vs::F_060A7A06) goto eA06;
    if (entry == vs::F_060A7A0C) goto eA0C;
    if (entry == vs::F_060A7A1C) goto eA1C;
    if (entry == vs::F_060A7A2C) goto eA2C;
    if (entry == vs::F_060A7A3C) goto eA3C;
    if (entry == vs::F_060A7AC8) goto eAC8;
    if (entry == vs::F_060A7AD8) goto eAD8;
    if (entry == vs::F_060A7AE4) goto eAE4;
    push_saves(c, SL);
    c->r[14] = c->r[4];
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) != 3) goto ground;
    c->r[13] = 0;
e99E:
    c->r[4] = 54;
    GCALL(c, k0::F_060082B4, img(m, 0x060A79A4u));
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    // +4: x + s x word +166 x 8.0, s = 1 - 2 x facing
    c->r[0] = act::FACING;
    c->r[3] = 1u - ((uint32_t)rds8(c->r[14] + c->r[0]) << 1);
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    muls(c, c->r[3], c->r[2]);
    c->r[3] = c->macl << 11;
    c->r[0] = act::X;
    wr32(c->r[4] + 4, rd32(c->r[14] + c->r[0]) + c->r[3]);
e9C6:
    c->r[0] = act::DEPTH;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::SCALE_Y;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = 0x3000;
    muls(c, c->r[2], c->r[3]);
    c->r[3] = rd32(c->r[14] + act::HEIGHT) - c->macl;
    wr32(c->r[4] + 8, c->r[3]);
    wr32(c->r[4] + 12, c->r[1]);
    c->r[2] = 0x10000;
    wr32(c->r[4] + 24, c->r[2]);
e9E6:
    wr32(c->r[4] + 20, c->r[2]);
    wr32(c->r[4] + 16, c->r[2]);
e9F4:
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) << 1;
    wr16(c->r[4] + 42, c->r[3]);
    c->r[3] = 66;
    wr8(c->r[4] + 52, c->r[3]);
    wr8(c->r[4] + 54, c->r[13]);
    c->r[3] = 0x1840;
    wr16(c->r[4] + 50, c->r[3]);
    c->r[0] = act::FACING;
eA06:
    c->r[3] = rd8(c->r[14] + c->r[0]);
    c->r[0] = 55;
    wr8(c->r[4] + c->r[0], c->r[3]);
eA0C:
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) - 1;
    wr16(c->r[4] + 46, c->r[3]);
    GCALL(c, img(m, vs::F_0607989C), img(m, 0x060A7A1Cu));
eA1C:
    c->r[0] = act::HELD;
    if ((rd16(c->r[14] + c->r[0]) & 0x10u) != 0) {
        c->r[0] = act::VHEIGHT;
        c->r[2] = rd32(c->r[14] + c->r[0]);
        c->r[3] = 0xFFFC0000u;
    eA2C:
        if ((int32_t)c->r[2] > (int32_t)c->r[3]) wr32(c->r[14] + act::VHEIGHT, c->r[2] - 0x8000u);
    }
    c->r[0] = act::HELD;
eA3C:
    if ((rd16(c->r[14] + c->r[0]) & 0x20u) != 0) {
        c->r[0] = act::VHEIGHT;
        c->r[2] = rd32(c->r[14] + c->r[0]);
        c->r[3] = 0x00040000u;
        if ((int32_t)c->r[2] < (int32_t)c->r[3]) wr32(c->r[14] + c->r[0], c->r[2] + 0x8000u);
    }
    c->r[0] = act::VX;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    step_x(c);
eAA0:
    c->r[0] = act::VHEIGHT;
    step_y(c);
    c->r[0] = act::CONTACTS;
    if ((rd8(c->r[14] + c->r[0]) & 0x07u) != 0) {
        c->r[0] = act::FRAME_TIMER;
        wr16(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = act::FRAME;
        wr8(c->r[14] + c->r[0], rd8(c->r[14] + c->r[0]) + 1);
    }
ground:
    c->r[0] = act::FLOOR;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)c->r[4]) {
    eAC8:
        wr32(c->r[14] + act::HEIGHT, c->r[4]);
    }
    c->r[0] = act::ANIM_END;
    if (rd8(c->r[14] + c->r[0]) != 1) {
        pop_saves(c, SL);
        RTS(c);
        return;
    }
    c->r[0] = act::FLOOR;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eAD8:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)c->r[2]) {
        c->r[4] = c->r[14];
        c->macl = pop(c);
    eAFA:
        c->pr = pop(c);
        c->r[3] = img(m, vs::F_0606BE84);
        c->r[13] = pop(c);
        c->r[14] = pop(c);
        GJUMP(c, c->r[3]);
    }
eAE0:
    c->r[0] = act::FLOOR;
    c->r[4] = c->r[14];
eAE4:
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + c->r[0]));
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[3] = img(m, vs::F_0606BDB8);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
