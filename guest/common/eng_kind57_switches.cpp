// The type-57 fighter's companion objects: the mode switches (back to hover, and the attack mode of each
// slot 252 to 255), the two hit reactions that launch a companion into knock-back mode 5, and hover
// mode itself, which drifts after a point above the owner and now and then starts the slot's attack.
#include "guest/common/eng.h"
#include "guest/common/eng_kind57_companion.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// The odd knock-back's last stores (R0 = 263, R2 = 5, R13 = 0, the frame pushed), where a stage's copy is
// entered as well.
constexpr uint32_t F_060A9CC4 = 0x060A9CC4u;
}  // namespace eng

namespace {

const sh2_saves &S = vs::SAVES_06085142;   // R14, PR
const sh2_saves &SR = vs::SAVES_060A9BA2;  // R14, R13, PR, MACL
const sh2_saves &SH = vs::SAVES_060A9CF4;  // R14, R13, R12, PR; then three longs

// The switches' stores from the mode on: R0 = 263, R3 = the mode, R2 = the acceleration of all three
// axes (+156, +152, +148 in that order), R4 = 0 for +272 and, unless the switch keeps it, the attack
// phase +282. Then PR and R14 popped and the return.
void switch_stores(sh2_ctx *c, bool keep_phase) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[1] = c->r[14] + act::COLOUR;
    for (int k = 0; k < 3; ++k) {
        c->r[1] -= 4;
        wr32(c->r[1], c->r[2]);
    }
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    if (!keep_phase) {
        c->r[0] += 10;
        wr8(c->r[14] + c->r[0], c->r[4]);
    }
    pop_saves(c, S);
    RTS(c);
}

// A switch from its head at `at` (mapped): R14, PR pushed; the speeds and accelerations cleared (R14 = R4 in
// the call's slot); the attack timer +180 and the carried speed +212 cleared; R2 = `accel`, R3 = `mode`.
// `from_212` enters with those loaded and R0 = 212; `store_212` enters there before the +212 store.
void mode_switch(sh2_ctx *c, const sh2_reloc *m, uint32_t at, uint32_t mode, uint32_t accel, bool keep_phase,
                 bool from_212, bool store_212 = false) {
    if (store_212) wr32(c->r[14] + c->r[0], c->r[4]);
    if (!from_212) {
        push_saves(c, S);
        c->r[3] = img(m, vs::F_0606D70A);
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], at + 0x0Au);
        c->r[4] = 0;
        c->r[0] = act::MODE_TIMER;
        wr16(c->r[14] + c->r[0], c->r[4]);
        c->r[0] += 32;
        wr32(c->r[14] + c->r[0], c->r[4]);
        c->r[2] = accel;
        c->r[3] = mode;
    }
    c->r[0] += 51;
    switch_stores(c, keep_phase);
}

}  // namespace

// 060A9A7A: the companion R4 back in hover mode 0: stopped, timer and carried speed 0, steering
// accelerations 0x2000, +272 cleared; the attack phase +282 kept. 060A9A78 is the slot of the return
// before it (R14 popped) run alone.
SH2_BODY(eng_060A9A7A, vs::F_060A9A7A, vs::F_060A9A78)
void eng_060A9A7A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A9A78) c->r[14] = pop(c);
    mode_switch(c, m, img(m, vs::F_060A9A7A), 0, 0x2000, true, false);
}

// 060A9AAA: the companion R4 into volley mode 1 (slot 252): as the hover switch, the phase cleared too.
SH2_BODY(eng_060A9AAA, vs::F_060A9AAA)
void eng_060A9AAA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    mode_switch(c, m, img(m, vs::F_060A9AAA), 1, 0x2000, false, false);
}

// 060A9AE0: the companion R4 into strike mode 2 (slot 253). 060A9AF6 (TVS.BIN's) goes on from the +212
// store with R0 = 212, R2 = 0x2000, R3 = 2, R4 = 0 (R14, PR pushed).
SH2_BODY(eng_060A9AE0, vs::F_060A9AE0, vs::F_060A9AF6)
void eng_060A9AE0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const bool inner = entry == vs::F_060A9AF6;
    mode_switch(c, m, img(m, vs::F_060A9AE0), 2, 0x2000, false, inner, inner);
}

// 060A9B16: the companion R4 into mode 3 (slot 254). 060A9B2E goes on from R0 = 212 with R2 = 0x2000,
// R3 = 3, R4 = 0 (R14, PR pushed).
SH2_BODY(eng_060A9B16, vs::F_060A9B16, vs::F_060A9B2E)
void eng_060A9B16(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    mode_switch(c, m, img(m, vs::F_060A9B16), 3, 0x2000, false, entry == vs::F_060A9B2E);
}

// 060A9B86: the slot-255 switch (mode 4, accelerations 0x8000) from its mode store: R0 = 263, R2 =
// 0x8000, R3 = 4, R4 = 0, R14 the companion, R14 and PR pushed. Hover mode runs its head in place.
// 060A9B9A is its last store, +282 from R0 = 282.
// 060A9B80 (TVS.BIN's) is three instructions before: from R0 = 180, +212 = R4 first. 060A9B6C (TVS.BIN's)
// is the head itself, the companion in R4, as the other switches' heads; the speed clear returns at
// 060A9B76, five instructions before 060A9B80.
SH2_BODY(eng_060A9B86, vs::F_060A9B86, vs::F_060A9B9A, vs::F_060A9B80, vs::F_060A9B6C)
void eng_060A9B86(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A9B6C) {
        mode_switch(c, m, img(m, vs::F_060A9B6C), 4, 0x8000, false, false);
        return;
    }
    if (entry == vs::F_060A9B80) {
        c->r[0] += 32;
        wr32(c->r[14] + c->r[0], c->r[4]);
        c->r[0] += 51;
    }
    if (entry == vs::F_060A9B9A) {
        wr8(c->r[14] + c->r[0], c->r[4]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    switch_stores(c, false);
}

// 060A9BA2: hit reaction of an even code: the companion R4 stopped, its timer and carried speed
// cleared, the weight's accelerations set; with f = ((strength << 16) / 6) / 256 (each time afresh) the
// x speed -(f x (+148 / 64)) and the y speed -(f x (+152 / 64)); knock-back mode 5, +272 cleared. Every
// division through the kernel's, R4 = 0x100, R5 = 6, R6 = 64 its divisors, R13 = 0. 060A9BEC is the
// return from +148 / 64 (R0) with f in R2. 060A9BD6 (TVS.BIN's) is the first division's return, the
// quotient in R0: the second from there, the division's address taken again for it (R3 is not among
// the registers the point is entered with).
SH2_BODY(eng_060A9BA2, vs::F_060A9BA2, vs::F_060A9BEC, vs::F_060A9BD6)
void eng_060A9BA2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A9BEC) goto x_speed;
    if (entry == vs::F_060A9BD6) goto second;
    push_saves(c, SR);
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A9BB0u));
    c->r[13] = 0;
    wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
    wr32(c->r[14] + act::CARRY, c->r[13]);
    c->r[3] = img(m, vs::F_0606C5AC);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A9BC0u));
    c->r[3] = k0::F_0601B6A0;
    c->r[4] = 0x100;
    c->r[5] = 6;
    c->r[6] = 64;
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], img(m, vs::F_060A9BD6));
second:
    c->r[1] = c->r[0];
    c->r[3] = k0::F_0601B6A0;
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A9BDEu));
    c->r[2] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AX);
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], img(m, vs::F_060A9BEC));
x_speed:
    c->macl = c->r[2] * c->r[0];
    wr32(c->r[14] + act::VX, 0u - c->macl);
    c->r[3] = k0::F_0601B6A0;
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], img(m, 0x060A9C00u));
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A9C08u));
    c->r[2] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AHEIGHT);
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], img(m, 0x060A9C16u));
    c->macl = c->r[2] * c->r[0];
    wr32(c->r[14] + act::VHEIGHT, 0u - c->macl);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, c->r[13]);
    pop_saves(c, SR);
    RTS(c);
}

// 060A9C38: hit reaction of an odd code: the mirror of the even one, the x speed +(f x (+148 / 64)) and
// the x acceleration negated. 060A9C36 is the slot of the return before it (R14 popped) run alone;
// 060A9C58 the return from the weight's accelerations (R6 = 64 set in the call's slot); 060A9C78 the x
// speed from R1 = 148 with f in R2; 060A9CA8 the y speed from R1 = R14 + 152 (R3 the division); 060A9CC4
// the last stores, the mode from R0 = 263 and R2 = 5, +272 from R13.
SH2_BODY(eng_060A9C38, vs::F_060A9C38, vs::F_060A9C36, vs::F_060A9C58, vs::F_060A9C78, vs::F_060A9CA8,
         eng::F_060A9CC4)
void eng_060A9C38(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060A9CC4) goto stores;
    if (entry == vs::F_060A9C58) goto factor;
    if (entry == vs::F_060A9C78) goto x_speed;
    if (entry == vs::F_060A9CA8) goto y_speed;
    if (entry == vs::F_060A9C36) c->r[14] = pop(c);
    push_saves(c, SR);
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A9C46u));
    c->r[13] = 0;
    wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
    wr32(c->r[14] + act::CARRY, c->r[13]);
    c->r[3] = img(m, vs::F_0606C5AC);
    c->r[4] = c->r[14];
    c->r[6] = 64;
    GCALL(c, c->r[3], img(m, vs::F_060A9C58));
factor:
    c->r[3] = k0::F_0601B6A0;
    c->r[5] = 6;
    c->r[4] = 0x100;
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], img(m, 0x060A9C6Cu));
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A9C74u));
    c->r[2] = c->r[0];
    c->r[1] = act::AX;
x_speed:
    c->r[0] = c->r[1];
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[0] = c->r[6];
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], img(m, 0x060A9C84u));
    c->macl = c->r[2] * c->r[0];
    wr32(c->r[14] + act::VX, c->macl);
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], img(m, 0x060A9C94u));
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A9C9Cu));
    c->r[2] = c->r[0];
    c->r[1] = c->r[14] + act::AHEIGHT;
y_speed:
    c->r[1] = rd32(c->r[1]);
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], img(m, 0x060A9CB0u));
    c->macl = c->r[2] * c->r[0];
    wr32(c->r[14] + act::VHEIGHT, 0u - c->macl);
    wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
    c->r[0] = act::MOTION;
    c->r[2] = 5;
stores:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[13]);
    pop_saves(c, SR);
    RTS(c);
}

// 060A9CF4: hover mode of the companion R4 (R14), R13 its owner, R12 the absolute value; the stack longs
// +0 / +4 / +8 hold |dx| / |dy| / |dz|, then the owner's x, the hover y and the distance d = |length(
// |length(|dx|, |dy|)|, |dz|)|. The hover point lies above the owner by h / 2 + d / 8 + 64.0 (h the
// owner's height long +28 of its parameters); the companion moves by its speeds and steers toward it.
// Unless the hold byte is set, one roll in 768 with the owner's gauge above 0 starts the slot's attack:
// 252 to 254 by a call, 255 by running the slot-255 switch in place after this routine's frame is
// popped, so that its return is the caller's. 060A9D2C goes on at the lengths (R0 = |dz|), 060A9D48 at
// the distance's absolute value (R0), 060A9D4E with R4 = d, 060A9D58 with R0 = 208, R2 = 0 and the owner's
// x kept, 060A9E6A at the switch on T (the gauge test). TVS.BIN's copy lists three more: 060A9D72 the
// aim y from R1 = the owner's y - h / 2, R2 = -64.0 and R4 = d >> 1 (d / 8 the two shifts left), then
// the move and the steering; 060A9DEA the raised y speed's store (R0 = 140, R4; R5 / R6 = 2.0 / -2.0
// and R7 the owner's z for the z axis); 060A9E7A the volley switch's return, slot 253 to 255 read anew.
SH2_BODY(eng_060A9CF4, vs::F_060A9CF4, vs::F_060A9D2C, vs::F_060A9D48, vs::F_060A9D4E, vs::F_060A9D58,
         vs::F_060A9E6A, vs::F_060A9D72, vs::F_060A9DEA, vs::F_060A9E7A)
void eng_060A9CF4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t h;
    if (entry == vs::F_060A9D72) goto e9D72;
    if (entry == vs::F_060A9DEA) goto e9DEA;
    if (entry == vs::F_060A9E7A) goto e9E7A;
    if (entry == vs::F_060A9D2C) goto e9D2C;
    if (entry == vs::F_060A9D48) goto e9D48;
    if (entry == vs::F_060A9D4E) goto e9D4E;
    if (entry == vs::F_060A9D58) goto e9D58;
    if (entry == vs::F_060A9E6A) goto e9E6A;
    push_saves(c, SH);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[0] = act::FACING;
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[13] = rd32(c->r[14] + obj::PARENT);
    c->r[12] = k0::F_0601BBBC;
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9D14u));
    wr32(c->r[15], c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9D20u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[0] = act::DEPTH;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[12], img(m, vs::F_060A9D2C));
e9D2C:
    wr32(c->r[15] + 8, c->r[0]);
    c->r[3] = k0::F_060115A6;
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, c->r[3], img(m, 0x060A9D36u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060A9D3Cu));
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 8);
    c->r[3] = k0::F_060115A6;
    GCALL(c, c->r[3], img(m, vs::F_060A9D48));
e9D48:
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060A9D4Cu));
    c->r[4] = c->r[0];
e9D4E:
    wr32(c->r[15], rd32(c->r[13] + act::X));
    c->r[0] = act::PARAMS;
    c->r[2] = 0;
e9D58:
    wr32(c->r[15] + 8, c->r[4]);
    h = rd32(rd32(c->r[13] + c->r[0]) + 28);
    c->r[1] = rd32(c->r[13] + act::HEIGHT) - (uint32_t)((int32_t)h / 2);
    c->r[2] = 0xFFC00000u;
    c->r[4] = (uint32_t)((int32_t)c->r[4] >> 1);
e9D72:
    // aim y = the owner's y - h / 2 - d / 8 - 64.0 (d, an absolute value, shifted right three times)
    wr32(c->r[15] + 4, c->r[1] - (uint32_t)((int32_t)c->r[4] >> 2) + c->r[2]);
    k57::integrate(c);
    c->r[5] = k57::LIMIT;
    c->r[6] = 0u - k57::LIMIT;
    c->r[7] = rd32(c->r[13] + act::DEPTH);
    k57::steer_axis(c, act::X, rd32(c->r[15]), act::VX, act::AX);
    c->r[4] = rd32(c->r[14] + act::VHEIGHT);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[15] + 4)) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) {
            c->r[4] += rd32(c->r[14] + act::AHEIGHT);
            c->r[0] = act::VHEIGHT;
        e9DEA:
            wr32(c->r[14] + c->r[0], c->r[4]);
        }
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        c->r[4] -= rd32(c->r[14] + act::AHEIGHT);
        wr32(c->r[14] + act::VHEIGHT, c->r[4]);
    }
    c->r[4] = rd32(c->r[14] + act::VDEPTH);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < (int32_t)c->r[7]) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) {
            c->r[4] += rd32(c->r[14] + k57::AZ);
            wr32(c->r[14] + act::VDEPTH, c->r[4]);
        }
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        c->r[4] -= rd32(c->r[14] + k57::AZ);
        wr32(c->r[14] + act::VDEPTH, c->r[4]);
    }
    if (rds8(k0::STORY_EVENT) != 0) goto leave;
    GRANDOM_MOD_ABS(c, 768, img(m, 0x060A9E4Au), img(m, 0x060A9E54u), img(m, 0x060A9E5Au));
    if (c->r[0] != 0) goto leave;
    c->t = (int32_t)rds16(c->r[13] + act::GAUGE) > 0;
e9E6A:
    if (!c->t) goto leave;
    // The slot is read afresh before each test; the switches leave it, so at most one matches.
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    if (c->r[0] == 252) GCALL(c, img(m, vs::F_060A9AAA), img(m, vs::F_060A9E7A));
e9E7A:
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->r[4] = c->r[14];
    if (c->r[0] == 253) {
        GCALL(c, img(m, vs::F_060A9AE0), img(m, 0x060A9E88u));
    } else if (c->r[0] == 254) {
        GCALL(c, img(m, vs::F_060A9B16), img(m, 0x060A9E94u));
    } else if (c->r[0] == 255) {
        c->r[15] += 12;
        pop_saves(c, SH);
        mode_switch(c, m, img(m, vs::F_060A9B6C), 4, 0x8000, false, false);
        return;
    }
leave:
    c->r[15] += 12;
    pop_saves(c, SH);
    RTS(c);
}
