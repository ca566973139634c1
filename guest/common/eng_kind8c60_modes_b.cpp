// Fighter kind 8C60's motion modes 28 (the steered dash), 30 (the dash that leaves trailing copies),
// 31 (the falling arc past its end test) and 32 (the move with three children). Each takes the fighter
// in R4; the inner entries take over the registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_06099AD2(sh2_ctx *c);  // R12, R13, R14 popped, then the routine at R3 (leaf.cpp)

// 06099594: mode 28, no registers saved. From frame 2 to the last steering frame +156 (signed) the held
// 0x10 lowers the height speed by 0.5 while it is above -4.0, then the held 0x20 raises it by 0.5 while
// it is below 4.0, and the fighter moves by its speeds; on every call it is kept off the ground; at the
// animation's end the landing when on the ground (snapped to it), else the fall. Inner entries:
// 0609959C (R5 = the frame, R3 = 2), 060995AA (R0 = 418), 060995BA (T = the speed above -4.0),
// 060995C0 (R0 = 140, R3 = -0.5), 060995DC (R3 = 0.5), 0609962E (R0 = 128, R3 = the height speed),
// 0609963A (R0 = 128, R5 = the floor), 06099648 (R0 = the end flag), 0609964C, 0609965E (R0 = 128,
// R3 = the floor) and 06099666 (the fall).
SH2_BODY(eng_06099594, vs::F_06099594, vs::F_0609959C, vs::F_060995AA, vs::F_060995BA, vs::F_060995C0,
         vs::F_060995DC, vs::F_0609962E, vs::F_0609963A, vs::F_06099648, vs::F_0609964C, vs::F_0609965E,
         vs::F_06099666)
void eng_06099594(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == vs::F_0609959C) goto frames;
    if (entry == vs::F_060995AA) goto up;
    if (entry == vs::F_060995BA) goto up_test;
    if (entry == vs::F_060995C0) goto up_step;
    if (entry == vs::F_060995DC) goto down_step;
    if (entry == vs::F_0609962E) goto height;
    if (entry == vs::F_0609963A) goto clamp;
    if (entry == vs::F_06099648) goto end_test;
    if (entry == vs::F_0609964C) goto end;
    if (entry == vs::F_0609965E) goto land;
    if (entry == vs::F_06099666) GJUMP(c, img(m, vs::F_0606BE84));
    c->r[0] = 87;
    c->r[5] = rd8(a + c->r[0]);
    c->r[3] = 2;
frames:
    if ((int32_t)c->r[5] < (int32_t)c->r[3]) goto floor;
    c->r[1] = rd32(a + act::MOTION_WORD);
    if ((int32_t)c->r[5] > (int32_t)c->r[1]) goto floor;
    c->r[0] = 418;
up:
    if (!(rd16(a + c->r[0]) & 0x10u)) goto down;
    c->r[0] = 140;
    c->r[2] = rd32(a + c->r[0]);
    c->r[3] = 0xFFFC0000u;
    c->t = (int32_t)c->r[2] > (int32_t)c->r[3];
up_test:
    if (!c->t) goto down;
    c->r[0] = 140;
    c->r[3] = 0xFFFF8000u;
up_step:
    wr32(a + c->r[0], rd32(a + c->r[0]) + c->r[3]);
down:
    if ((rd16(a + act::HELD) & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000) {
        c->r[0] = 140;
        c->r[2] = rd32(a + c->r[0]);
        c->r[3] = 0x8000;
        goto down_step;
    }
    goto x_step;
down_step:
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[3]);
x_step:
    c->r[5] = rd32(a + act::VX);
    c->r[6] = rd8(a + act::FACING) == 0 ? rd32(a + act::X) + c->r[5] : rd32(a + act::X) - c->r[5];
    wr32(a + act::X, c->r[6]);
    c->r[0] = 128;
    c->r[3] = rd32(a + act::VHEIGHT);
height:
    wr32(a + c->r[0], rd32(a + c->r[0]) + c->r[3]);
floor:
    c->r[0] = 128;
    c->r[5] = rd32(a + act::FLOOR);
clamp:
    if ((int32_t)rd32(a + c->r[0]) >= (int32_t)c->r[5]) wr32(a + act::HEIGHT, c->r[5]);
    c->r[0] = (uint32_t)rds8(a + act::ANIM_END);
end_test:
    if (c->r[0] != 1) RTS(c);
end:
    c->r[0] = 128;
    c->r[3] = rd32(a + act::HEIGHT);
    c->r[2] = rd32(a + act::FLOOR);
    if ((int32_t)c->r[3] < (int32_t)c->r[2]) GJUMP(c, img(m, vs::F_0606BE84));
    c->r[3] = c->r[2];
land:
    wr32(a + c->r[0], c->r[3]);
    GJUMP(c, img(m, vs::F_0606BDB8));
}

// 06099670 (R14, PR pushed; 06099672 with R14 pushed): mode 30. At the animation's end standing when
// not above the floor, else the fall, nothing else on that call. Otherwise every third call (the
// counter +180 mod 3 = 0, signed) a trailing copy through the spawn request: a large object at the
// fighter's place showing its action and frame (mode 59, the display word | 0x1800, +174 - 1), made
// before the move; then the counter up and the move by the speeds, x along the facing. Inner entries:
// 06099688 (T = not above the floor: the end's pops), 060996A0 (R0 = 180), 060996C0 (R4 the request,
// R3 = z, R2 = 0, R0 = 132), 060996C2 (R4, R2 = 0, R0 = 132), 06099708 (R4, R0 = 174), 0609973C (the
// height step) and 06099748 (the pops).
SH2_BODY(eng_06099670, vs::F_06099670, vs::F_06099672, vs::F_06099688, vs::F_060996A0, vs::F_060996C0,
         vs::F_060996C2, vs::F_06099708, vs::F_0609973C, vs::F_06099748)
void eng_06099670(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085142;  // R14, PR
    if (entry == vs::F_06099688) goto end;
    if (entry == vs::F_060996A0) goto count;
    if (entry == vs::F_060996C0) goto depth;
    if (entry == vs::F_060996C2) goto request;
    if (entry == vs::F_06099708) goto spawn;
    if (entry == vs::F_0609973C) goto height;
    if (entry == vs::F_06099748) goto out;
    push_saves(c, S, entry == vs::F_06099672 ? 1 : 0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[0] = 128;
        c->r[2] = rd32(c->r[14] + act::FLOOR);
        c->r[3] = rd32(c->r[14] + act::HEIGHT);
        c->t = (int32_t)c->r[3] >= (int32_t)c->r[2];
        goto end;
    }
    c->r[0] = 180;
count:
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060996AAu));
    if (c->r[0] != 0) goto move;
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    c->r[2] = 0;
    c->r[0] = 132;
    c->r[3] = rd32(c->r[14] + c->r[0]);
depth:
    wr32(c->r[4] + 12, c->r[3]);
request:
    for (uint32_t k = 36; k >= 16; k -= 4) wr32(c->r[4] + k, c->r[2]);
    wr16(c->r[4] + 42, rd16(c->r[14] + c->r[0] + 32u));
    wr16(c->r[4] + 48, 8);
    wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
    wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
    wr8(c->r[4] + 54, 59);
    wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    c->r[0] = 174;
spawn:
    wr16(c->r[4] + 46, (uint32_t)rds16(c->r[14] + c->r[0]) - 1u);
    wr32(c->r[4], c->r[14]);
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    GCALL(c, img(m, vs::F_060793C4), img(m, 0x06099720u));
move:
    wr16(c->r[14] + 180, rd16(c->r[14] + 180) + 1u);
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
out:
    pop_saves(c, S);
    RTS(c);
    return;
end:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->t) GJUMP(c, img(m, vs::F_0606BAF8));
    GJUMP(c, img(m, vs::F_0606BE84));
}

// 0609977C: mode 31 past the end test of its head 06099770 (which is the hop's code), no registers
// saved: nothing in the landed frame 8; else the move by the x speed along the facing, the gravity, a
// contact (+284 & 7) turning the x speed to -1.0 for the calls after this one, and on falling onto the
// floor (not above it) frame 8, the timer -1 and the height snapped to the floor.
SH2_BODY(eng_0609977C, vs::F_0609977C)
void eng_0609977C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 8) RTS(c);
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rd8(a + act::CONTACTS) & 7u) wr32(a + act::VX, 0xFFFF0000u);
    if ((int32_t)rd32(a + act::VHEIGHT) > 0 &&
        (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr8(a + act::FRAME, 8);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    }
    RTS(c);
}

namespace {

const sh2_saves &S32 = vs::SAVES_060997F2;  // R14, R13, R12, R11, R10, R9, R8, PR, MACL

// The frame of mode 32 dropped (the local word, then every save) and back to the caller.
void leave32(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S32);
    RTS(c);
}

}  // namespace

// 060997F2 (R14, R13, R12, R11, R10, R9, R8, PR, MACL pushed and the local word W = 16 x the attribute
// byte +268 at R15; 060997F8 with R14, R13 and R12 already pushed; in every inner entry R14 the fighter,
// R8 = 176, R9 the record count, R10 = 320, R11 the allocator, R12 = 528, R13 the child): mode 32. On the
// first tick of frame 1 a rotating ray A (0x1850, 1/4 of the size ahead of the fighter per facing, 0x6A/0x100
// of its height above, angle 0, 16 ticks) with sound 32 when it was made, and the companion B the fighter
// keeps in +196 (timer 54); on the first tick of frame 4 a second ray C (1.0 of the size behind, 0x4C/0x100
// of the height above, angle 256, 32 ticks), the attribute copy into it as the tail jump. A and C are W
// larger than the fighter. At the animation's end the action-9 state while the gauge is negative, else
// standing. Inner entries: 06099890 (the frame-4 test), 060998A2 (R0 = A or 0), 060998AA (R13 = A, R3 the
// first clear), 060998D6 (R0 = 187), 06099900 (R0 = 128, R1 = the fighter's y, R2 = the height offset),
// 0609990E (R0 = 187, R1 = the facing), 0609992A (R0 = 180, R2 = 0, R3 = 16, R5 = A), 06099942 (the
// attribute copy's delay slot: its call not made), 06099974 (R13 = B, three clears made), 06099996
// (R0 = 261, R5 = B), 06099A26 (R13 = C, T = no C), 06099A68 (R0 = 124, R2 = the fighter's x, R3 = the
// signed size), 06099A8A (R0 = 132, R3 = z), 06099A8E, 06099A90 (R0 = 187, R5 = C), 06099A98 (R0 = 187,
// R2 = 256, R4 the fighter, R5 = C) and the pops 06099ACA (R9 on; R3 the tail), 06099ACE (R11 on) and
// 06099AD2 (R12 on, R3 the tail). Points inside a run of a ray's field stores (no call, every value
// read from the fighter, the local word W or a constant) run that run from its entry again with the
// registers that entry is given: 06099928 A's facing, +174 and scale from 0609990E; 0609993C A's last
// fields from 0609992A (before the attribute copy's delay slot 06099942); 06099AA6 and 06099AAE C's
// last fields from 06099A98 (before the local word is dropped).
SH2_BODY(eng_060997F2, vs::F_060997F2, vs::F_060997F8, vs::F_06099890, vs::F_060998A2, vs::F_060998AA,
         vs::F_060998D6, vs::F_06099900, vs::F_0609990E, vs::F_0609992A, vs::F_06099942, vs::F_06099974,
         vs::F_06099996, vs::F_06099A26, vs::F_06099A68, vs::F_06099A8A, vs::F_06099A8E, vs::F_06099A90,
         vs::F_06099A98, vs::F_06099ACA, vs::F_06099ACE, vs::F_06099928, vs::F_0609993C, vs::F_06099AA6,
         vs::F_06099AAE)
void eng_060997F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06099890) goto frame4;
    if (entry == vs::F_060998A2) goto a_made;
    if (entry == vs::F_060998AA) goto a_setup;
    if (entry == vs::F_060998D6) goto a_x;
    if (entry == vs::F_06099900) goto a_y;
    if (entry == vs::F_0609990E) goto a_facing;
    if (entry == vs::F_06099928) {
        c->r[0] = 187;
        c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
        goto a_facing;
    }
    if (entry == vs::F_0609992A) goto a_rest;
    if (entry == vs::F_0609993C) {
        c->r[0] = 180;
        c->r[2] = 0;
        c->r[3] = 16;
        c->r[5] = c->r[13];
        goto a_rest;
    }
    if (entry == vs::F_06099942) goto a_sound_slot;
    if (entry == vs::F_06099974) goto b_setup;
    if (entry == vs::F_06099996) goto b_rest;
    if (entry == vs::F_06099A26) goto c_made;
    if (entry == vs::F_06099A68) goto c_x;
    if (entry == vs::F_06099A8A) goto c_z;
    if (entry == vs::F_06099A8E) goto c_r5;
    if (entry == vs::F_06099A90) goto c_facing;
    if (entry == vs::F_06099A98) goto c_rest;
    if (entry == vs::F_06099AA6 || entry == vs::F_06099AAE) {
        c->r[0] = 187;
        c->r[2] = 256;
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        goto c_rest;
    }
    if (entry == vs::F_06099ACA) goto pop_r9;
    if (entry == vs::F_06099ACE) goto pop_r11;
    push_saves(c, S32, entry == vs::F_060997F8 ? 3 : 0);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    wr16(c->r[15], rd8(c->r[14] + 268) * 16u);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[0] = (uint32_t)rds16(c->r[14] + act::GAUGE);
        c->r[15] += 4;
        pop_saves(c, S32);
        if ((int32_t)c->r[0] < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    c->r[8] = 176;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 320;
    c->r[11] = k0::F_06009478;
    c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 1) goto frame4;
    // Ray A.
    c->r[4] = c->r[10];
    GCALL(c, c->r[9], img(m, 0x0609989Au));
    GCALL_ARGS(c, c->r[11], img(m, 0x060998A2u), c->r[8], c->r[12], c->r[0], img(m, vs::F_0607E3FE));
a_made:
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto b_alloc;
    c->r[3] = img(m, vs::F_0606DDF4);
a_setup:
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, 0x060998B0u));
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060998B8u), c->r[13] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060998C0u), c->r[13] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060998C8u), c->r[13] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060998D0u), c->r[13] + 196u);
    wr16(c->r[13] + obj::COLOUR, 0x1850);
    c->r[0] = 187;
a_x:
    c->r[3] = 2u * (uint32_t)rds8(c->r[14] + c->r[0]) - 1u;
    sh2_muls_w(c, c->r[3], rd16(c->r[14] + act::SCALE_X));
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X) + c->macl * 0x800u);
    c->r[0] = 128;
    c->r[1] = rd32(c->r[14] + act::HEIGHT);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6A00u;
a_y:
    wr32(c->r[13] + c->r[0], c->r[1] - c->r[2]);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    c->r[0] = 187;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
a_facing:
    wr8(c->r[13] + c->r[0], c->r[1]);
    wr16(c->r[13] + 174, rd16(c->r[14] + 174) + 1u);
    wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE) + rd16(c->r[15]));
    c->r[0] = 180;
    c->r[2] = 0;
    c->r[3] = 16;
    c->r[5] = c->r[13];
a_rest:
    wr16(c->r[13] + c->r[0], c->r[3]);
    wr16(c->r[13] + 176, c->r[2]);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060082B4;
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x06099944u));
    goto a_sound;
a_sound_slot:
    c->r[2] = k0::F_060082B4;
a_sound:
    c->r[4] = 32;
    GCALL(c, c->r[2], img(m, 0x0609994Cu));
b_alloc:
    // Companion B.
    c->r[4] = c->r[10];
    GCALL(c, c->r[9], img(m, 0x06099956u));
    GCALL_ARGS(c, c->r[11], img(m, 0x06099962u), c->r[8], c->r[12], c->r[0], img(m, vs::F_0607DCD2));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto frame4;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x0609996Au), c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x06099970u), c->r[13] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x06099974u), c->r[13] + obj::BOXES);
b_setup:
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x0609997Cu), c->r[13] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x06099984u), c->r[13] + 196u);
    wr32(c->r[13] + 8, c->r[14]);
    wr16(c->r[13] + obj::FRAME_TIMER, 54);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    c->r[0] = 261;
    c->r[5] = c->r[13];
b_rest:
    wr8(c->r[5] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr16(c->r[5] + obj::SCALE, rd16(c->r[14] + act::SCALE));
    wr8(c->r[5] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[5] + 174, rd16(c->r[14] + 174));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[5]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060999B4u));
frame4:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) {
        leave32(c);
        return;
    }
    // Ray C.
    c->r[4] = c->r[10];
    GCALL(c, c->r[9], img(m, 0x06099A16u));
    GCALL_ARGS(c, c->r[11], img(m, 0x06099A22u), c->r[8], c->r[12], c->r[0], img(m, vs::F_0607E3FE));
    c->r[13] = c->r[0];
    c->t = c->r[13] == 0;
c_made:
    if (c->t) {
        leave32(c);
        return;
    }
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x06099A34u), c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x06099A3Cu), c->r[13] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x06099A44u), c->r[13] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x06099A4Cu), c->r[13] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x06099A54u), c->r[13] + 196u);
    wr16(c->r[13] + obj::COLOUR, 0x1850);
    c->r[0] = 124;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    sh2_muls_w(c, 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u, rd16(c->r[14] + act::SCALE_X));
    c->r[3] = c->macl;
c_x:
    wr32(c->r[13] + c->r[0], c->r[2] - c->r[3] * 0x2000u);
    wr32(c->r[13] + obj::HEIGHT,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4C00u);
    c->r[0] = 132;
    c->r[3] = rd32(c->r[14] + c->r[0]);
c_z:
    wr32(c->r[13] + c->r[0], c->r[3]);
c_r5:
    c->r[5] = c->r[13];
    c->r[0] = 187;
c_facing:
    wr8(c->r[5] + c->r[0], rd8(c->r[14] + c->r[0]));
    c->r[4] = c->r[14];
    c->r[2] = 256;
c_rest:
    wr16(c->r[5] + 174, rd16(c->r[14] + 174) + 1u);
    wr16(c->r[5] + obj::SCALE, rd16(c->r[14] + act::SCALE) + rd16(c->r[15]));
    wr16(c->r[5] + 180, 32);
    wr16(c->r[5] + 176, c->r[2]);
    wr8(c->r[5] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[5] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[5] + 8, c->r[14]);
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
pop_r9:
    c->r[9] = pop(c);
    c->r[10] = pop(c);
pop_r11:
    c->r[11] = pop(c);
    c->r[3] = img(m, vs::F_0607052C);
    vs_06099AD2(c);
}
