// Object types 55 and 57: the two motion routines that move the fighter along its facing by its x
// speed, the after-image slide and the dash. Both end in the same slide step: x by the x speed along the
// facing, y by the y speed, the x speed by the x acceleration, and the stop of a speed whose integer
// part is zero (0 <= speed < 1.0; a negative speed never stops). The end of the animation stands the
// fighter up.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// The dash's cut to frame 10 (R3 = 10, R13 = 0), where a stage's copy is entered as well.
constexpr uint32_t F_060A7682 = 0x060A7682u;
}  // namespace eng

namespace {

const sh2_saves &S = vs::SAVES_0606DF66;  // R14, R13, PR

}  // namespace

// 060A7510: the after-image slide, R14 the fighter, R13 = 0. At the animation's end standing by a jump,
// nothing moved. On frames 0..2, when the counter +180 is a multiple of 3 (signed remainder), an
// after-image of the fighter through the large-object spawner: its place, no speeds, the scale, +48 =
// 8, the action and frame, mode 59, the colour | 0x1800, the facing, +174 - 1, the owner. Then the
// counter + 1 and the slide step. Inner entries: 060A754A the frame test (R3 the frame, R2 = 2);
// 060A7572 the request from +12 on (R4 the record, R3 = z, R13 = 0, R0 = 132); 060A7588 from +42 on (R0 =
// 42, R2 = 8, R3 the scale); 060A759C the request from +53 on (R4 the record, R2 the frame, R3 = 59);
// 060A75C6, the call's slot alone, the owner and on without the call; 060A75C8 the counter on; 060A75E0 x =
// R2 + R4 (facing 0); 060A75E4, the branch's slot alone, x = R4 and then the facing-set path (x = R2 - R4);
// 060A75F4 y + R3 (R0 = 128); 060A7600 the x speed + R3 and the stop test (R0 = 136). TVS.BIN's copy
// lists four more: 060A7520 the end's jump from PR's pop on (R4 = R14; PR, R13, R14 pushed); 060A758C +48
// from R2 = 8 on; 060A7594 from the action's read on (the read made again); 060A760E the absolute value's
// slot alone, R4 = R4 AND R3, then the stop test on R0 as it is.
SH2_BODY(eng_060A7510, vs::F_060A7510, vs::F_060A754A, vs::F_060A7572, vs::F_060A7588, vs::F_060A759C,
         vs::F_060A75C6, vs::F_060A75C8, vs::F_060A75E0, vs::F_060A75E4, vs::F_060A75F4, vs::F_060A7600,
         vs::F_060A7520, vs::F_060A758C, vs::F_060A7594, vs::F_060A760E)
void eng_060A7510(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7520) goto e520;
    if (entry == vs::F_060A758C) goto e58C;
    if (entry == vs::F_060A7594) goto e594;
    if (entry == vs::F_060A760E) goto e60E;
    if (entry == vs::F_060A754A) goto e54A;
    if (entry == vs::F_060A7572) goto e572;
    if (entry == vs::F_060A7588) goto e588;
    if (entry == vs::F_060A759C) goto e59C;
    if (entry == vs::F_060A75C6) goto e5C6;
    if (entry == vs::F_060A75C8) goto e5C8;
    if (entry == vs::F_060A75E0) goto e5E0;
    if (entry == vs::F_060A75E4) goto e5E4;
    if (entry == vs::F_060A75F4) goto e5F4;
    if (entry == vs::F_060A7600) goto e600;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
    e520:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    c->r[0] = act::FRAME;
    c->r[2] = 2;
    c->r[3] = rd8(c->r[14] + c->r[0]);
e54A:
    c->r[13] = 0;
    if (c->r[3] > c->r[2]) goto e5C8;
    c->r[0] = act::MODE_TIMER;
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A755Cu));
    if (c->r[0] != 0) goto e5C8;
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
e572:
    wr32(c->r[4] + 12, c->r[3]);
    wr32(c->r[4] + 36, c->r[13]);
    wr32(c->r[4] + 32, c->r[13]);
    wr32(c->r[4] + 28, c->r[13]);
    wr32(c->r[4] + 24, c->r[13]);
    wr32(c->r[4] + 20, c->r[13]);
    wr32(c->r[4] + 16, c->r[13]);
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 42;
    c->r[2] = 8;
e588:
    wr16(c->r[4] + c->r[0], c->r[3]);
e58C:
    wr16(c->r[4] + 48, c->r[2]);
e594:
    c->r[0] = act::ACTION;
    wr8(c->r[4] + 52, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[14] + c->r[0]);
    c->r[3] = 59;
e59C:
    wr8(c->r[4] + 53, c->r[2]);
    wr8(c->r[4] + 54, c->r[3]);
    c->r[0] = act::COLOUR;
    wr16(c->r[4] + 50, rd16(c->r[14] + c->r[0]) | 0x1800u);
    c->r[0] = act::FACING;
    wr8(c->r[4] + 55, rd8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[4] + 46, (uint32_t)rds16(c->r[14] + c->r[0]) - 1u);
    wr32(c->r[4], c->r[14]);
    GCALL(c, img(m, vs::F_060793C4), img(m, vs::F_060A75C8));
    goto e5C8;
e5C6:
    wr32(c->r[4], c->r[14]);
e5C8:
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) + 1u);
    c->r[0] = act::FACING;
    c->r[3] = rd8(c->r[14] + c->r[0]);
    c->r[0] = act::VX;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if (c->r[3] != 0) goto minus;
e5E0:
    c->r[4] += c->r[2];
    wr32(c->r[14] + c->r[0], c->r[4]);
    goto height;
e5E4:
    wr32(c->r[14] + c->r[0], c->r[4]);
minus:
    c->r[2] -= c->r[4];
    wr32(c->r[14] + c->r[0], c->r[2]);
height:
    c->r[0] = act::VHEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
e5F4:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[3]);
    c->r[0] = act::AX;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::VX;
e600:
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[3];
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = c->r[2] & 0xFFFF0000u;
    GCALL(c, k0::F_0601BBBC, img(m, 0x060A7610u));
    goto stop;
e60E:
    c->r[4] &= c->r[3];
stop:
    if (c->r[0] == 0) {
        c->r[0] = act::VX;
        wr32(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = act::AX;
        wr32(c->r[14] + c->r[0], c->r[13]);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A7644: the dash, R14 the fighter, R13 = 0. Frames 0..8 at 4.0, frame 9 at 16.0 (the acceleration
// 0 each time); contact bit 0x08 in frame 9 cuts it to frame 10 at tick 0; the first tick of frame 10
// brakes from 8.0 at -0.25. Then the slide step, and at the animation's end standing by a jump (the
// fighter moved in that call too). Inner entries: 060A766C frame 9 on T; 060A767C the cut on R0 = the
// contact byte; 060A7682 the cut's stores (R3 = 10); 060A769E the braking speed from R3; 060A76A4 the braking
// acceleration from R2; 060A76AC the slide step (R4 = x); 060A76AE the same from R0 = 136; 060A76BC, the
// branch's slot alone, R4 + R5 and then the facing-set path; 060A76BE x = R4 - R5 (R0 = 124); 060A76C4 y on
// (R0 = 140). TVS.BIN's copy lists three more, inside the frame with R14 the fighter and R13 = 0:
// 060A7654 the steady stage from the frame's read (a read only); 060A7664 frame 9 from its read; 060A76F0
// the end test.
SH2_BODY(eng_060A7644, vs::F_060A7644, vs::F_060A766C, vs::F_060A767C, eng::F_060A7682, vs::F_060A769E,
         vs::F_060A76A4, vs::F_060A76AC, vs::F_060A76AE, vs::F_060A76BC, vs::F_060A76BE, vs::F_060A76C4,
         vs::F_060A7654, vs::F_060A7664, vs::F_060A76F0)
void eng_060A7644(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7654) goto e654;
    if (entry == vs::F_060A7664) goto e664;
    if (entry == vs::F_060A76F0) goto e6F0;
    if (entry == vs::F_060A766C) goto e66C;
    if (entry == vs::F_060A767C) goto e67C;
    if (entry == eng::F_060A7682) goto e682;
    if (entry == vs::F_060A769E) goto e69E;
    if (entry == vs::F_060A76A4) goto e6A4;
    if (entry == vs::F_060A76AC) goto e6AC;
    if (entry == vs::F_060A76AE) goto e6AE;
    if (entry == vs::F_060A76BC) goto e6BC;
    if (entry == vs::F_060A76BE) goto e6BE;
    if (entry == vs::F_060A76C4) goto e6C4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
e654:  // the bound and the frame read again: a read only
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) < 9) {
        c->r[3] = 0x40000;
        c->r[0] = act::VX;
        wr32(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::AX;
        wr32(c->r[14] + c->r[0], c->r[13]);
    }
e664:  // frame 9 from the frame's read
    c->r[0] = act::FRAME;
    c->t = rd8(c->r[14] + c->r[0]) == 9;
e66C:
    if (c->t) {
        c->r[3] = 0x100000;
        c->r[0] = act::VX;
        wr32(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::AX;
        wr32(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = act::CONTACTS;
        c->r[0] = rd8(c->r[14] + c->r[0]);
        goto e67C;
    }
    goto frame10;
e67C:
    if ((c->r[0] & 0x08u) != 0) {
        c->r[3] = 10;
    e682:
        c->r[0] = act::FRAME;
        wr8(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::FRAME_TIMER;
        wr16(c->r[14] + c->r[0], c->r[13]);
    }
frame10:
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    if (rd8(c->r[14] + act::FRAME) != 10 || rds16(c->r[14] + act::FRAME_TIMER) != 0) goto e6AC;
    c->r[3] = 0x80000;
e69E:
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 0xFFFFC000u;
e6A4:
    wr32(c->r[14] + act::AX, c->r[2]);
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]);
e6AC:
    c->r[0] = act::VX;
e6AE:
    c->r[5] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[3] = rd8(c->r[14] + c->r[0]);
    c->r[0] = act::X;
    if (c->r[3] != 0) goto e6BE;
    c->r[4] += c->r[5];
    goto store;
e6BC:
    c->r[4] += c->r[5];
e6BE:
    c->r[4] -= c->r[5];
store:
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::VHEIGHT;
e6C4:
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[3]);
    c->r[0] = act::AX;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[3];
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = c->r[2] & 0xFFFF0000u;
    GCALL(c, k0::F_0601BBBC, img(m, 0x060A76DAu));
    if (c->r[0] == 0) {
        c->r[0] = act::VX;
        wr32(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = act::AX;
        wr32(c->r[14] + c->r[0], c->r[13]);
    }
e6F0:  // the end test
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
