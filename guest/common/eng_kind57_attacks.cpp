// The type-57 fighter's companion objects: the attack modes of slots 252 (volley: shots fired in a
// turning fan over the nearest opponent) and 253 (strike: one strike object carried along over it). Both
// steer toward a point above the opponent, approach until close, then run an attack timer, spending the
// owner's gauge each frame, and end back in hover mode.
#include "guest/common/eng.h"
#include "guest/common/eng_kind57_companion.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060A9EC2;  // R14, R13, R12, R11, R10, PR; then three longs

uint32_t timer(const sh2_ctx *c) {
    return (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
}

// The trail request's fields after +42 and +52 (R4 = the request record): +54 = R3, the facing, the
// effect word + 1, the colour, the position x and y.
void trail_rest(sh2_ctx *c, uint32_t colour) {
    wr8(c->r[4] + 54, c->r[3]);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[4] + 50, colour);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
}

// One unit of the owner's gauge spent while it is above 0. R4 = the owner, R2 = the gauge.
bool spend_gauge(sh2_ctx *c) {
    c->r[4] = rd32(c->r[14] + obj::PARENT);
    c->r[2] = (uint32_t)rds16(c->r[4] + act::GAUGE);
    if ((int32_t)c->r[2] <= 0) return false;
    c->r[2] -= 1;
    c->r[0] = act::GAUGE;
    return true;
}

// The frame popped and hover mode's switch run in its place (R4 = the companion).
void back_to_hover(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    c->r[15] += 12;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_060A9A7A));
}

void leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A9EC2: volley mode of the companion R4 (R14); R13 the nearest opponent (none: back to hover), R12
// the absolute value, R11 = 0; the stack longs hold |dx| / |dy| / |dz|, then the aim x, the aim y and the
// distance d. The aim lies h / 2 + d / 8 above the opponent (h its parameters' height long +28); the
// companion moves and steers toward it. Approach (phase 0): within 128.0 of the opponent on all three
// axes the phase turns 1 and the timer 0, nothing more that frame. Attack (phase 1), timer t: a trail
// request on even t (scale / 2, action 11, colour 0x1840); from t = 36 every fourth t a shot of 320 bytes
// at angle (t << 4) & 1023, its speeds 24 x (sine, -cosine), with sound 0x36; one gauge unit; past 288
// back to hover, else t + 1. 060A9ECE goes on after the first four pushes (R0 = 187); 060A9F58 at the
// second length (R3 the length routine, R4 / R5 its arguments); 060A9FAE at the z step (R0 = 144, R4 /
// R5 = -2.0 / 2.0, R7 the opponent's z); 060AA0C2 at the trail's +42 (R2 = the scale, R3 = 0); 060AA14A
// at the shot's run (R0 the count, R4 / R5 the range, R13 the angle, the cosine and sine words in the
// first two longs); 060AA1C2 at its x speed (R5 = sine x 6144, R13 the shot); 060AA252 at its y speed's
// store (R0 the speed, R1 = 140, R4 = 0x100); 060AA2D4 at the timer step (R0 = 180).
// TVS.BIN's copy lists more: 060A9F66 the aim from R2 = the opponent's x and R4 = d (the aim x, then d
// kept again at the third long); 060AA050 the approach test on T (phase 0), a distance too far going on
// to the attack's phase test; 060AA098 that phase test, the timer's parity on; 060AA0B6 the trail request
// from +12 (R4 the request); 060AA168 the shot from its second reset (R13 the shot; the first returns
// there); 060AA1B2 the speeds from R0 = the sine (R4 = 1); 060AA28E the scale's store from R0 at R5 + R1
// (R1 = 164, R5 the shot) to the end.
SH2_BODY(eng_060A9EC2, vs::F_060A9EC2, vs::F_060A9ECE, vs::F_060A9F58, vs::F_060A9FAE, vs::F_060AA0C2,
         vs::F_060AA14A, vs::F_060AA1C2, vs::F_060AA252, vs::F_060AA2D4, vs::F_060A9F66, vs::F_060AA050,
         vs::F_060AA098, vs::F_060AA0B6, vs::F_060AA168, vs::F_060AA1B2, vs::F_060AA28E)
void eng_060A9EC2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t h;
    if (entry == vs::F_060A9F66) goto e9F66;
    if (entry == vs::F_060AA050) goto eA050;
    if (entry == vs::F_060AA098) goto eA098;
    if (entry == vs::F_060AA0B6) goto eA0B6;
    if (entry == vs::F_060AA168) goto eA168;
    if (entry == vs::F_060AA1B2) goto eA1B2;
    if (entry == vs::F_060AA28E) goto eA28E;
    if (entry == vs::F_060A9ECE) goto e9ECE;
    if (entry == vs::F_060A9F58) goto e9F58;
    if (entry == vs::F_060A9FAE) goto e9FAE;
    if (entry == vs::F_060AA0C2) goto eA0C2;
    if (entry == vs::F_060AA14A) goto eA14A;
    if (entry == vs::F_060AA1C2) goto eA1C2;
    if (entry == vs::F_060AA252) goto eA252;
    if (entry == vs::F_060AA2D4) goto eA2D4;
    for (uint32_t r = 14; r >= 11; --r) push(c, c->r[r]);
    c->r[14] = c->r[4];
    c->r[0] = act::FACING;
e9ECE:
    c->r[11] = 0;
    push_saves(c, S, 4);
    c->r[15] -= 12;
    wr8(c->r[14] + c->r[0], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060A9EDEu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        back_to_hover(c, m);
        return;
    }
    c->r[12] = k0::F_0601BBBC;
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9EF0u));
    wr32(c->r[15], c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9F00u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[0] = act::DEPTH;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9F10u));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[3] = k0::F_060115A6;
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, c->r[3], img(m, 0x060A9F1Eu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060A9F24u));
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 8);
    c->r[3] = k0::F_060115A6;
e9F58:
    GCALL(c, c->r[3], img(m, 0x060A9F5Cu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060A9F62u));
    c->r[4] = c->r[0];
    c->r[2] = rd32(c->r[13] + act::X);
e9F66:
    wr32(c->r[15] + 8, c->r[4]);
    wr32(c->r[15], c->r[2]);
    h = rd32(rd32(c->r[13] + act::PARAMS) + 28);
    wr32(c->r[15] + 4, k57::aim_height(rd32(c->r[13] + act::HEIGHT), h, c->r[4], 0));
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    c->r[0] = act::VDEPTH;
    c->r[4] = 0u - k57::LIMIT;
    c->r[5] = k57::LIMIT;
    c->r[7] = rd32(c->r[13] + act::DEPTH);
e9FAE:
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + rd32(c->r[14] + c->r[0]));
    k57::steer_axis(c, act::X, rd32(c->r[15]), act::VX, act::AX);
    k57::steer_axis(c, act::HEIGHT, rd32(c->r[15] + 4), act::VHEIGHT, act::AHEIGHT);
    k57::steer_axis(c, act::DEPTH, c->r[7], act::VDEPTH, k57::AZ);
    c->r[0] = act::PHASE;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
eA050:
    if (c->t) {
        c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
        GCALL(c, c->r[12], img(m, 0x060A9FFAu));
        if ((int32_t)c->r[0] >= 0x800000) goto eA098;
        c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
        GCALL(c, c->r[12], img(m, 0x060AA00Eu));
        if ((int32_t)c->r[0] >= 0x800000) goto eA098;
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
        GCALL(c, c->r[12], img(m, 0x060AA022u));
        if ((int32_t)c->r[0] >= 0x800000) goto eA098;
        wr8(c->r[14] + act::PHASE, 1);
        wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
        goto done;
    }
eA098:  // the phase read again: only phase 1 attacks (a phase-0 approach still too far returns here)
    c->r[0] = rd8(c->r[14] + act::PHASE);
    if (c->r[0] != 1) goto done;
    GREMAINDER(c, timer(c), 2, img(m, 0x060AA0A6u));
    if (c->r[0] == 0) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
    eA0B6:
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE);
        c->r[3] = c->r[11];
    eA0C2:
        wr16(c->r[4] + 42, (uint32_t)((int32_t)c->r[2] / 2));
        wr8(c->r[4] + 52, 11);
        trail_rest(c, 0x1840);
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x060AA0F4u));
    }
    GREMAINDER(c, timer(c), 4, img(m, 0x060AA100u));
    if (c->r[0] != 0 || (int32_t)timer(c) <= 32) goto gauge;
    c->r[13] = (timer(c) << 4) & 1023u;
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009764, img(m, 0x060AA11Au));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009772, img(m, 0x060AA126u));
    wr16(c->r[15], c->r[0]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060AA132u));
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
eA14A:
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x060AA152u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto gauge;
    c->r[4] = 0x36;
    GCALL(c, k0::F_060082B4, img(m, 0x060AA15Eu));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, vs::F_060AA168));
eA168:
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060AA170u));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060AA178u));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060AA180u));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060AA188u));
    c->r[4] = 1;
    wr8(c->r[13] + act::KIND, c->r[4]);
    wr8(c->r[13] + act::ACTION, c->r[4]);
    wr8(c->r[13] + act::MOTION, 10);
    wr16(c->r[13] + act::COLOUR, 0x1840);
    for (uint32_t k = 0; k < 3; ++k) wr32(c->r[13] + act::X + 4 * k, rd32(c->r[14] + act::X + 4 * k));
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[15] + 4);
eA1B2:
    c->r[5] = c->r[0] * 6144u;
    c->r[0] = act::FACING;
eA1C2:
    c->r[1] = c->r[5];
    c->r[4] = 0x100;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AA1CCu));
    wr32(c->r[13] + act::VX, c->r[0]);
    c->r[1] = 0u - (uint32_t)(int32_t)rds16(c->r[15]) * 6144u;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AA24Eu));
    c->r[1] = act::VHEIGHT;
eA252:
    wr32(c->r[13] + c->r[1], c->r[0]);
    wr32(c->r[13] + act::VDEPTH, c->r[11]);
    wr32(c->r[13] + k57::AZ, c->r[11]);
    wr32(c->r[13] + act::AHEIGHT, c->r[11]);
    wr32(c->r[13] + act::AX, c->r[11]);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 384u;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AA28Au));
    c->r[1] = act::SCALE;
    c->r[5] = c->r[13];
eA28E:
    wr16(c->r[5] + c->r[1], c->r[0]);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060AA2AEu));
gauge:
    if (spend_gauge(c)) wr16(c->r[4] + c->r[0], c->r[2]);
    if ((int32_t)timer(c) > 288) {
        back_to_hover(c, m);
        return;
    }
    c->r[0] = act::MODE_TIMER;
eA2D4:
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) + 1);
done:
    leave(c);
}

// 060AA2EA: strike mode of the companion R4 (R14), in the frame and with the registers of volley mode;
// the aim lies a further 96.0 higher (h / 2 + d / 8 + 96.0 above the opponent). Approach: within 64.0 of
// the opponent in x and in depth (height not tested) the phase turns 1 and the timer 0. Attack, timer t:
// a trail request on even t (colour 0x1850); at t = 32 the strike object (320 bytes, its link kept at
// +12, 0 when no run was free); from t = 32 the linked object is placed on the companion, and the link
// dropped once its task state reaches 2; one gauge unit; past 96 back to hover, else t + 1. 060AA33E goes
// on with R13 the opponent; 060AA3EC at the x steering on T (x >= aim x; R4 the x speed, R10 = +148, R5 /
// R6 = 2.0 / -2.0, R7 the opponent's z); 060AA428 at the y speed's store (R4); 060AA470 at the z speed's
// (R0 = 144, R4); 060AA48E at the depth half of the approach (R0 = 132, R2 the opponent's z); 060AA4EC at
// the trail's +52 (R0 = 52, R3 = 11, R4 the request); 060AA540 with R13 the new object or 0; 060AA58A at
// its fields from +164 (R0 = 164, R2 = 64, R3 = 512, R5 = R13); 060AA5E6 at the gauge's store (R0 = 246,
// R2 the new value, R4 the owner).
// TVS.BIN's copy lists four more: 060AA2F2 after the pushes of R14 and R13 (R14 the companion, R0 =
// 187); 060AA304 the nearest opponent's call's slot (R0 the opponent; R4 = R14 there, rewritten before
// it is read), the call returning two bytes on; 060AA436 the z steering from R0 = 132 (R4 the z speed,
// R10 its step, R5 / R6 = 2.0 / -2.0, R7 the opponent's z); 060AA4BE the exit of a phase other than 1.
SH2_BODY(eng_060AA2EA, vs::F_060AA2EA, vs::F_060AA33E, vs::F_060AA3EC, vs::F_060AA428, vs::F_060AA470,
         vs::F_060AA48E, vs::F_060AA4EC, vs::F_060AA540, vs::F_060AA58A, vs::F_060AA5E6, vs::F_060AA2F2,
         vs::F_060AA304, vs::F_060AA436, vs::F_060AA4BE)
void eng_060AA2EA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t h;
    if (entry == vs::F_060AA2F2) goto eA2F2;
    if (entry == vs::F_060AA304) {
        c->r[4] = c->r[14];
        goto eA306;
    }
    if (entry == vs::F_060AA436) goto eA436;
    if (entry == vs::F_060AA4BE) goto eA4BE;
    if (entry == vs::F_060AA33E) goto eA33E;
    if (entry == vs::F_060AA3EC) goto eA3EC;
    if (entry == vs::F_060AA428) goto eA428;
    if (entry == vs::F_060AA470) goto eA470;
    if (entry == vs::F_060AA48E) goto eA48E;
    if (entry == vs::F_060AA4EC) goto eA4EC;
    if (entry == vs::F_060AA540) goto eA540;
    if (entry == vs::F_060AA58A) goto eA58A;
    if (entry == vs::F_060AA5E6) goto eA5E6;
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    c->r[0] = act::FACING;
eA2F2:
    push_saves(c, S, 2);
    c->r[15] -= 12;
    c->r[11] = 0;
    wr8(c->r[14] + c->r[0], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060AA306u));
eA306:
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        back_to_hover(c, m);
        return;
    }
    c->r[12] = k0::F_0601BBBC;
eA33E:
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060AA34Au));
    wr32(c->r[15], c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060AA358u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[0] = act::DEPTH;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060AA366u));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[3] = k0::F_060115A6;
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, c->r[3], img(m, 0x060AA374u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060AA37Au));
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 8);
    c->r[3] = k0::F_060115A6;
    GCALL(c, c->r[3], img(m, 0x060AA386u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060AA38Cu));
    wr32(c->r[15] + 8, c->r[0]);
    wr32(c->r[15], rd32(c->r[13] + act::X));
    h = rd32(rd32(c->r[13] + act::PARAMS) + 28);
    wr32(c->r[15] + 4, k57::aim_height(rd32(c->r[13] + act::HEIGHT), h, c->r[0], 0x600000u));
    k57::integrate(c);
    c->r[3] = rd32(c->r[14] + act::X);
    c->r[2] = rd32(c->r[15]);
    c->t = (int32_t)c->r[3] >= (int32_t)c->r[2];
    c->r[4] = rd32(c->r[14] + act::VX);
    c->r[10] = rd32(c->r[14] + act::AX);
    c->r[5] = k57::LIMIT;
    c->r[6] = 0u - k57::LIMIT;
    c->r[7] = rd32(c->r[13] + act::DEPTH);
eA3EC:
    if (c->t ? (int32_t)c->r[4] > (int32_t)c->r[6] : (int32_t)c->r[4] < (int32_t)c->r[5]) {
        c->r[4] = c->t ? c->r[4] - c->r[10] : c->r[4] + c->r[10];
        wr32(c->r[14] + act::VX, c->r[4]);
    }
    c->t = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[15] + 4);
    c->r[4] = rd32(c->r[14] + act::VHEIGHT);
    c->r[10] = rd32(c->r[14] + act::AHEIGHT);
    if (!(c->t ? (int32_t)c->r[4] > (int32_t)c->r[6] : (int32_t)c->r[4] < (int32_t)c->r[5])) goto z_axis;
    c->r[4] = c->t ? c->r[4] - c->r[10] : c->r[4] + c->r[10];
eA428:
    wr32(c->r[14] + act::VHEIGHT, c->r[4]);
z_axis:
    c->r[4] = rd32(c->r[14] + act::VDEPTH);
    c->r[10] = rd32(c->r[14] + k57::AZ);
    c->r[0] = act::DEPTH;
eA436:
    c->t = (int32_t)rd32(c->r[14] + c->r[0]) >= (int32_t)c->r[7];
    if (!(c->t ? (int32_t)c->r[4] > (int32_t)c->r[6] : (int32_t)c->r[4] < (int32_t)c->r[5])) goto approach;
    c->r[4] = c->t ? c->r[4] - c->r[10] : c->r[4] + c->r[10];
    c->r[0] = act::VDEPTH;
eA470:
    wr32(c->r[14] + c->r[0], c->r[4]);
approach:
    c->r[0] = act::PHASE;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 0) {
        c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
        GCALL(c, c->r[12], img(m, 0x060AA486u));
        if ((int32_t)c->r[0] >= 0x400000) goto done;
        c->r[2] = rd32(c->r[13] + act::DEPTH);
        c->r[0] = act::DEPTH;
    eA48E:
        c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[2];
        GCALL(c, c->r[12], img(m, 0x060AA496u));
        if ((int32_t)c->r[0] >= 0x400000) goto done;
        wr8(c->r[14] + act::PHASE, 1);
        wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
        goto done;
    }
    if (c->r[0] != 1) {
    eA4BE:
        leave(c);
        return;
    }
    GREMAINDER(c, timer(c), 2, img(m, 0x060AA4C6u));
    if (c->r[0] == 0) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[4] + 42, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 2));
        c->r[0] = 52;
        c->r[3] = 11;
    eA4EC:
        wr8(c->r[4] + c->r[0], c->r[3]);
        c->r[3] = c->r[11];
        trail_rest(c, 0x1850);
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x060AA518u));
    }
    if (timer(c) == 32) {
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, img(m, vs::F_0607F138), img(m, 0x060AA52Cu), img(m, 0x060AA53Cu));
        c->r[13] = c->r[0];
    eA540:
        wr32(c->r[14] + obj::LINK, c->r[13]);
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060AA54Cu));
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060AA554u));
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060AA55Cu));
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060AA564u));
            c->r[4] = c->r[13] + 196;
            GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060AA56Cu));
            wr16(c->r[13] + act::COLOUR, 0x1850);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
            c->r[0] = act::SCALE;
            c->r[2] = 64;
            c->r[3] = 512;
            c->r[5] = c->r[13];
        eA58A:
            wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]));
            wr16(c->r[13] + act::MODE_TIMER, c->r[2]);
            wr16(c->r[13] + obj::HEADING, c->r[3]);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x060AA5BAu));
        }
    }
    if ((int32_t)timer(c) >= 32 && (c->r[13] = rd32(c->r[14] + obj::LINK)) != 0) {
        if (rd16(c->r[13] + obj::STATE) >= 2) wr32(c->r[14] + obj::LINK, c->r[11]);
        for (uint32_t k = 0; k < 3; ++k) wr32(c->r[13] + act::X + 4 * k, rd32(c->r[14] + act::X + 4 * k));
    }
    if (spend_gauge(c)) {
    eA5E6:
        wr16(c->r[4] + c->r[0], c->r[2]);
    }
    if ((int32_t)timer(c) > 96) {
        back_to_hover(c, m);
        return;
    }
    wr16(c->r[14] + act::MODE_TIMER, timer(c) + 1);
done:
    leave(c);
}
