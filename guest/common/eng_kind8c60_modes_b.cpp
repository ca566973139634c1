// Fighter kind 8C60's motion modes 28 (the steered dash), 30 (the dash that leaves trailing copies),
// 31 (the falling arc past its end test) and 32 (the move with three children). Each takes the fighter
// in R4; the inner entries take over the registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06099594: mode 28, no registers saved. From frame 2 to the last steering frame +156 (signed) the held
// 0x10 lowers the height speed by 0.5 while it is above -4.0, then the held 0x20 raises it by 0.5 while
// it is below 4.0, and the fighter moves by its speeds; on every call it is kept off the ground; at the
// animation's end the landing when on the ground (snapped to it), else the fall. Inner entries:
// 0609959C (R5 = the frame, R3 = 2), 060995AA (R0 = 418), 060995BA (T = the speed above -4.0),
// 060995C0 (R0 = 140, R3 = -0.5), 060995DC (R3 = 0.5), 0609962E (R0 = 128, R3 = the height speed),
// 0609963A (R0 = 128, R5 = the floor), 06099648 (R0 = the end flag), 0609964C, 0609965E (R0 = 128,
// R3 = the floor) and 06099666 (the fall).
SH2_BODY(eng_06099594, eng::F_06099594, eng::F_0609959C, eng::F_060995AA, eng::F_060995BA, eng::F_060995C0,
         eng::F_060995DC, eng::F_0609962E, eng::F_0609963A, eng::F_06099648, eng::F_0609964C, eng::F_0609965E,
         eng::F_06099666)
void eng_06099594(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == eng::F_0609959C) goto frames;
    if (entry == eng::F_060995AA) goto up;
    if (entry == eng::F_060995BA) goto up_test;
    if (entry == eng::F_060995C0) goto up_step;
    if (entry == eng::F_060995DC) goto down_step;
    if (entry == eng::F_0609962E) goto height;
    if (entry == eng::F_0609963A) goto clamp;
    if (entry == eng::F_06099648) goto end_test;
    if (entry == eng::F_0609964C) goto end;
    if (entry == eng::F_0609965E) goto land;
    if (entry == eng::F_06099666) GJUMP(c, img(m, eng::F_0606BE84));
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
    if ((int32_t)c->r[3] < (int32_t)c->r[2]) GJUMP(c, img(m, eng::F_0606BE84));
    c->r[3] = c->r[2];
land:
    wr32(a + c->r[0], c->r[3]);
    GJUMP(c, img(m, eng::F_0606BDB8));
}

// 06099670 (R14, PR pushed; 06099672 with R14 pushed): mode 30. At the animation's end standing when
// not above the floor, else the fall, nothing else on that call. Otherwise every third call (the
// counter +180 mod 3 = 0, signed) a trailing copy through the spawn request: a large object at the
// fighter's place showing its action and frame (mode 59, the display word | 0x1800, +174 - 1), made
// before the move; then the counter up and the move by the speeds, x along the facing. Inner entries:
// 06099688 (T = not above the floor: the end's pops), 060996A0 (R0 = 180), 060996C0 (R4 the request,
// R3 = z, R2 = 0, R0 = 132), 060996C2 (R4, R2 = 0, R0 = 132), 06099708 (R4, R0 = 174), 0609973C (the
// height step) and 06099748 (the pops).
SH2_BODY(eng_06099670, eng::F_06099670, eng::F_06099672, eng::F_06099688, eng::F_060996A0, eng::F_060996C0,
         eng::F_060996C2, eng::F_06099708, eng::F_0609973C, eng::F_06099748)
void eng_06099670(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = eng::SAVES_06085142;  // R14, PR
    if (entry == eng::F_06099688) goto end;
    if (entry == eng::F_060996A0) goto count;
    if (entry == eng::F_060996C0) goto depth;
    if (entry == eng::F_060996C2) goto request;
    if (entry == eng::F_06099708) goto spawn;
    if (entry == eng::F_0609973C) goto height;
    if (entry == eng::F_06099748) goto out;
    push_saves(c, S, entry == eng::F_06099672 ? 1 : 0);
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
    c->r[4] = bss(m, eng::SPAWN_REQUEST);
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
    c->r[4] = bss(m, eng::SPAWN_REQUEST);
    GCALL(c, img(m, eng::F_060793C4), img(m, 0x06099720u));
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
    if (c->t) GJUMP(c, img(m, eng::F_0606BAF8));
    GJUMP(c, img(m, eng::F_0606BE84));
}

// 0609977C: mode 31 past the end test of its head 06099770 (which is the hop's code), no registers
// saved: nothing in the landed frame 8; else the move by the x speed along the facing, the gravity, a
// contact (+284 & 7) turning the x speed to -1.0 for the calls after this one, and on falling onto the
// floor (not above it) frame 8, the timer -1 and the height snapped to the floor.
SH2_BODY(eng_0609977C, eng::F_0609977C)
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
