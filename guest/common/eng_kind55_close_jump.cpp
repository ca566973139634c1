// Object types 55 and 57: the closing mode (jagged lines and sparks over the body on frame 0, a child
// on the first tick of frame 1, the task closed at the animation's end) and the jump with its effect
// bursts (the bursts on frame 0, the flight under gravity, a further jump, the landing).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SC = vs::SAVES_0606D354;  // R14, R13, R12, R11, R10, PR, MACL; then the offset word
const sh2_saves &SJ = vs::SAVES_060A33CE;  // R14, R13, R12, R11, R10, R9, PR, MACL
constexpr sh2_saves SJ_PR{14, 13, 12, 11, 10, 9, SH2_PR};  // its first seven, MACL pushed apart

uint32_t k55_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)a * (int32_t)b);
    return c->macl;
}

// The closing mode's epilogue: the offset word dropped, the frame popped.
void k55_close_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SC);
}

}  // namespace

// 060A63BE: the closing mode of fighter R4 (R14). At the animation's end the task state word +2 = 2
// (the task handler then closes the fighter). On frame 0, every tick: a line through the fighter's x
// from y - (+168 << 13) to y + (+168 << 13) in the line request, drawn jagged twice on a 1-in-16 chance
// each (colour 97 + |random % 6|); then on a 1-in-8 chance sound 30 and a spark at a random point of the
// body: offset |random & 63| - 32 (the word at R15) times the width against the facing, |random % 24|
// times the height above y, action 9 or 4 by |random & 1|, through 060791C2. On frame 1 at tick 0 a
// 320-byte child under 0607C6E2 (type 1, action 12, mode 44, colour 0x1840, at the fighter, still,
// +156 = scale * 32 / 256, +182 = 64, the facing, +174 + 1, the scale, +259, +261 = 254, the owner, the
// attributes) and sound 24 by a jump with the frame popped; no run of records: nothing more. R10 = 0,
// R11 the absolute value, R12 the random number from the line on. Inner entries (frame and offset word
// pushed): 060A63D8 the closing; 060A63FE the line's start x; 060A640A its start y (R0 = 168, R2 = +168,
// R13 the line request); 060A641E its rest (R2 = z); 060A64AC the slot of the offset's random call (R0
// stands for the number); 060A64C4 the height step from R0 = the remainder; 060A64D4 the spark's x (R2 =
// 2 x facing, R3 = the offset, R4 the step); 060A64EA its other fields (R3 = x); 060A6566 the spawn
// through R3 (R4 the request); 060A6574 the child; 060A65B4 its state block (R13 the child); 060A65E0
// its fields from y on (R0 = 128, R10 = 0). Further points of TVS.BIN's copy: 060A6412 and 060A6424 the
// line request's fields (run from the request's first store: the same values); 060A646E the second
// line's draw, then on; 060A64AC R4 = 63, then 060A64B0 the offset's mask (R0 the random number);
// 060A64FA the spark's height (from its x store, R3 = x: the same value); 060A6572 the frame-1 test;
// 060A6580 the child's allocation; 060A65AE its last two resets; 060A65FA its +156 on; 060A6646 its
// +261, owner and attributes; 060A6652 the closing jump to sound 24.
SH2_BODY(eng_060A63BE, vs::F_060A63BE, vs::F_060A63D8, vs::F_060A63FE, vs::F_060A640A, vs::F_060A641E,
         vs::F_060A64AC, vs::F_060A64C4, vs::F_060A64D4, vs::F_060A64EA, vs::F_060A6566, vs::F_060A6574,
         vs::F_060A65B4, vs::F_060A65E0, vs::F_060A6412, vs::F_060A6424, vs::F_060A646E, vs::F_060A64B0,
         vs::F_060A64FA, vs::F_060A6572, vs::F_060A6580, vs::F_060A65AE, vs::F_060A65FA, vs::F_060A6646,
         vs::F_060A6652)
void eng_060A63BE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6412 || entry == vs::F_060A6424) goto e3FE;  // the same values stored again
    if (entry == vs::F_060A646E) goto e46E;
    if (entry == vs::F_060A64B0) goto e4B0;
    if (entry == vs::F_060A64FA) goto e4EA;  // the x store again (R3 = x), then the height
    if (entry == vs::F_060A6572) goto frame1;
    if (entry == vs::F_060A6580) goto e580;
    if (entry == vs::F_060A65AE) goto e5AE;
    if (entry == vs::F_060A65FA) goto e5FA;
    if (entry == vs::F_060A6646) goto e646;
    if (entry == vs::F_060A6652) goto e652;
    if (entry == vs::F_060A63D8) goto e3D8;
    if (entry == vs::F_060A63FE) goto e3FE;
    if (entry == vs::F_060A640A) goto e40A;
    if (entry == vs::F_060A641E) goto e41E;
    if (entry == vs::F_060A64AC) goto e4AE;
    if (entry == vs::F_060A64C4) goto e4C4;
    if (entry == vs::F_060A64D4) goto e4D4;
    if (entry == vs::F_060A64EA) goto e4EA;
    if (entry == vs::F_060A6566) goto e566;
    if (entry == vs::F_060A6574) goto e574;
    if (entry == vs::F_060A65B4) goto e5B4;
    if (entry == vs::F_060A65E0) goto e5E0;
    push_saves(c, SC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rd8(c->r[14] + c->r[0]) == 1) {
    e3D8:
        c->r[3] = 2;
        wr16(c->r[14] + act::STATE, c->r[3]);
        goto leave;
    }
    c->r[10] = 0;
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] == 1) goto e574;
    if (c->r[0] != 0) goto leave;
e3FE:
    c->r[13] = bss(m, vs::LINE_REQUEST);
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    c->r[0] = act::SCALE_Y;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
e40A:
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (c->r[2] << 13));
    c->r[0] = act::DEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
e41E:
    wr32(c->r[13] + 8, c->r[2]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT) + ((uint32_t)rds16(c->r[14] + act::SCALE_Y) << 13));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    // Two jagged lines, each on its own 1-in-16 chance with its own colour.
    GCALL(c, c->r[12], img(m, 0x060A6436u));
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[11], img(m, 0x060A643Eu));
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], img(m, 0x060A6446u));
        c->r[1] = c->r[0];
        c->r[0] = 6;
        GCALL(c, k0::F_0601B86C, img(m, 0x060A644Eu));
        c->r[4] = c->r[0];
        GCALL(c, c->r[11], img(m, 0x060A6456u));
        wr16(c->r[13] + 24, c->r[0] + 97);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060A6460u));
    }
e46E:
    GCALL(c, c->r[12], img(m, 0x060A6472u));
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[11], img(m, 0x060A6478u));
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], img(m, 0x060A647Eu));
        c->r[1] = c->r[0];
        c->r[0] = 6;
        GCALL(c, k0::F_0601B86C, img(m, 0x060A6484u));
        c->r[4] = c->r[0];
        GCALL(c, c->r[11], img(m, 0x060A648Au));
        wr16(c->r[13] + 24, c->r[0] + 97);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060A6490u));
    }
    // The spark on a 1-in-8 chance.
    GCALL(c, c->r[12], img(m, 0x060A6496u));
    c->r[4] = c->r[0] & 7u;
    GCALL(c, c->r[11], img(m, 0x060A649Cu));
    if (c->r[0] != 0) goto frame1;
    c->r[4] = 30;
    GCALL(c, k0::F_060082B4, img(m, 0x060A64A4u));
    GCALL(c, c->r[12], img(m, vs::F_060A64AC));
e4AE:
    c->r[4] = 63;
e4B0:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[11], img(m, 0x060A64B6u));
    wr16(c->r[15], c->r[0] - 32u);
    GCALL(c, c->r[12], img(m, 0x060A64BCu));
    c->r[1] = c->r[0];
    c->r[0] = 24;
    GCALL(c, k0::F_0601B86C, img(m, vs::F_060A64C4));
e4C4:
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x060A64C8u));
    c->r[4] = c->r[0];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)rds8(c->r[14] + c->r[0]) << 1;
    c->r[3] = (uint32_t)rds16(c->r[15]);
e4D4:
    // x - (side x offset x width) << 8, the side 2 x facing - 1.
    k55_muls(c, c->r[2] - 1u, c->r[3]);
    k55_muls(c, c->macl, (uint32_t)rds16(c->r[14] + act::SCALE_X));
    c->r[3] = rd32(c->r[14] + act::X) - (c->macl << 8);
e4EA:
    wr32(c->r[13] + 4, c->r[3]);
    k55_muls(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), c->r[4]);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (c->macl << 8));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GCALL(c, c->r[12], img(m, 0x060A650Au));
    c->r[4] = c->r[0] & 1u;
    GCALL(c, c->r[11], img(m, 0x060A6512u));
    c->r[3] = c->r[0] == 1 ? 9u : 4u;
    wr8(c->r[13] + 52, c->r[3]);
    wr8(c->r[13] + 54, c->r[10]);
    wr16(c->r[13] + 50, 0x1850);
    c->r[0] = act::FACING;
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    c->r[4] = c->r[13];
    c->r[3] = img(m, vs::F_060791C2);
e566:
    GCALL(c, c->r[3], img(m, 0x060A656Au));
frame1:
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) != 1) goto leave;
e574:
    c->r[0] = act::FRAME_TIMER;
    if (rd16(c->r[14] + c->r[0]) != 0) goto leave;
e580:
    GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060A6584u), img(m, 0x060A658Eu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto leave;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A659Cu), c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A65A4u), c->r[13] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A65ACu), c->r[13] + obj::BOXES);
e5AE:
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, vs::F_060A65B4), c->r[13] + obj::POS);
e5B4:
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A65BCu), c->r[13] + obj::STATE_BLOCK);
    wr8(c->r[13] + obj::KIND, 1);
    wr8(c->r[13] + obj::ANIMATION, 12);
    wr8(c->r[13] + act::MOTION, 44);
    wr16(c->r[13] + obj::COLOUR, 0x1840);
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
    c->r[0] = act::HEIGHT;
e5E0:
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + obj::VDEPTH, c->r[10]);
    wr32(c->r[13] + obj::VHEIGHT, c->r[10]);
    wr32(c->r[13] + obj::VX, c->r[10]);
    wr32(c->r[13] + obj::AHEIGHT, c->r[10]);
    wr32(c->r[13] + obj::AX, c->r[10]);
e5FA:
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE) << 5;
    wr32(c->r[13] + obj::ADEPTH, (uint32_t)((int32_t)c->r[3] / 256));
    wr16(c->r[13] + obj::LIFE, 64);
    c->r[0] = act::FACING;
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE));
    c->r[0] = act::BIT;
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
e646:
    wr8(c->r[13] + obj::SAVED_SIDE, 254);
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A6650u));
e652:
    k55_close_leave(c);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
    return;
leave:
    k55_close_leave(c);
    RTS(c);
}

namespace {

// The jump mode's returns: the frame popped in the leaf's order (MACL, PR, then R9 to R14 as at
// 060A6958), or up to R10 and the rest with the jump through R3 (060A694A).
void k55_jump_leave(sh2_ctx *c) {
    pop_saves(c, SJ);
    RTS(c);
}
void k55_jump_hand_over(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    c->r[3] = to;
    pop_saves(c, SJ);
    GJUMP(c, c->r[3]);
}

// A member's x: X + side x width x k (R2 = 2 x facing on entry).
uint32_t k55_member_x(sh2_ctx *c, uint32_t shift, bool plus) {
    k55_muls(c, c->r[2] - 1u, (uint32_t)rds16(c->r[14] + act::SCALE_X));
    c->r[3] = c->macl << shift;
    return plus ? rd32(c->r[14] + act::X) + c->r[3] : rd32(c->r[14] + act::X) - c->r[3];
}

}  // namespace

// 060A66C0: the jump mode of fighter R4 (R14; R13 the request record, R12 = 0, R11 the spawner
// 060790F4, R10 the sound request, R9 = 0x20000). On frame 0 with the frame timer's signed remainder by 4
// at 0 a burst: accelerations 0, the scale, action 66, +54 = 1, colour 0x1840, the facing, +174 - 1;
// actions 27, 28 and 29 then request sound 54 and spawn a pair (27: 8.0 behind and ahead, 64.0 up,
// speeds -1.0 / 1.0 and 2.0 down; 28: 68.0 up, -2.0 / -1.0; 29: 16.0 behind and at x, 68.0 up, 0 / 0.5),
// the side 2 x facing - 1 times the width. Then x along the facing, the fall (+152 = 0.25 once the speed
// is positive), a further jump 0606BCCE on a new 0x10 with jumps left, and at the ground (y >= +120) y =
// ground and actions 60 / 117 stand (0606BAF8, +274 = 1, +273 = 7), others land by a jump to 0606BDB8
// with the frame popped. Inner entries (frame pushed, registers as above): 060A66F8 the fill (R2 = 66);
// 060A6700 from the scale (R0 = 164); 060A6716 from the colour (R2); 060A6720 from the facing (R0 = 55,
// R3); 060A6742 action 27's first x (R0 = 187, R2 = 2 x facing, R4 the request); 060A6766 its y (R0 =
// 128, R2 = y, R3 = height << 10); 060A67EA action 28 from its first y (R0 = 132, R1 = y, R2 = the
// speed); 060A67FC its second member (R0 = 187); 060A6884 action 29 from R2 = R3 = the height (R0 =
// 128, R1 = y); 060A6888 with R3 = 16 x the height; 060A68D2 the fall (R0 = 140, R2 speed, R3 gravity);
// 060A68FE the jump test on R3 = +278; 060A690E the landing's y (R4 = ground); 060A6910 the test (R3 =
// y, R4 = ground). Further points of TVS.BIN's copy: 060A690A the ground test from the ground's read
// (the return of the further jump's call); 060A6934 the stores of +274 and +273 after the stand, then the
// return; 060A66D2 MACL's push and R14 = R4 (the other seven words pushed); 060A66D4 the frame test
// (R14 the fighter; R13, R12 and R9 loaded again with their values); 060A66E0 the frame timer's
// remainder; 060A6710 the fill from +54 = 1 on; 060A6792 action 27's second member (listed inside its x,
// run from the first spawn's return: nothing before the point in that member is more than a read); 060A67F4
// action 28's first spawn (R4 the request, +24 = R12 stored again); 060A67FA its second member from R0 = 187
// (the first spawn returns there); 060A6832 action 29 after its sound (the request returns there); 060A68AC
// action 29's second member from +4 = X (the first spawn returns there).
SH2_BODY(eng_060A66C0, vs::F_060A66C0, vs::F_060A66F8, vs::F_060A6700, vs::F_060A6716, vs::F_060A6720,
         vs::F_060A6742, vs::F_060A6766, vs::F_060A67EA, vs::F_060A67FC, vs::F_060A6884, vs::F_060A6888,
         vs::F_060A68D2, vs::F_060A68FE, vs::F_060A690E, vs::F_060A6910, vs::F_060A690A, vs::F_060A6934,
         vs::F_060A66D2, vs::F_060A66D4, vs::F_060A66E0, vs::F_060A6710, vs::F_060A67F4, vs::F_060A67FA,
         vs::F_060A6832, vs::F_060A68AC, vs::F_060A6792)
void eng_060A66C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A690A) goto ground;
    if (entry == vs::F_060A6934) goto e934;
    if (entry == vs::F_060A66F8) goto e6F8;
    if (entry == vs::F_060A6700) goto e700;
    if (entry == vs::F_060A6716) goto e716;
    if (entry == vs::F_060A6720) goto e720;
    if (entry == vs::F_060A6742) goto e742;
    if (entry == vs::F_060A6766) goto e766;
    if (entry == vs::F_060A67EA) goto e7EA;
    if (entry == vs::F_060A67FC) goto e7FC;
    if (entry == vs::F_060A6884) goto e884;
    if (entry == vs::F_060A6888) goto e888;
    if (entry == vs::F_060A68D2) goto e8D2;
    if (entry == vs::F_060A68FE) goto e8FE;
    if (entry == vs::F_060A690E) goto e90E;
    if (entry == vs::F_060A6910) goto e910;
    if (entry == vs::F_060A66D2) goto e6D2;
    if (entry == vs::F_060A6792) goto e792;
    if (entry == vs::F_060A66D4) goto e6D4;
    if (entry == vs::F_060A66E0) goto e6E0;
    if (entry == vs::F_060A6710) goto e710;
    if (entry == vs::F_060A67F4) goto e7F4;
    if (entry == vs::F_060A67FA) goto e7FA;
    if (entry == vs::F_060A6832) goto e832;
    if (entry == vs::F_060A68AC) goto e8AC;
    push_saves(c, SJ_PR);
e6D2:
    push(c, c->macl);
    c->r[14] = c->r[4];
e6D4:
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    c->r[9] = 0x20000;
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) != 0) goto move;
e6E0:
    c->r[0] = act::FRAME_TIMER;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + c->r[0]), 4, img(m, 0x060A66EEu));
    if (c->r[0] != 0) goto move;
    c->r[2] = 66;
e6F8:
    wr32(c->r[13] + 36, c->r[12]);
    wr32(c->r[13] + 32, c->r[12]);
    wr32(c->r[13] + 28, c->r[12]);
    c->r[0] = act::SCALE;
e700:
    wr16(c->r[13] + 42, rd16(c->r[14] + c->r[0]));
    c->r[10] = k0::F_060082B4;
    c->r[11] = img(m, vs::F_060790F4);
    wr8(c->r[13] + 52, c->r[2]);
e710:
    wr8(c->r[13] + 54, 1);
    c->r[2] = 0x1840;
e716:
    wr16(c->r[13] + 50, c->r[2]);
    c->r[3] = rd8(c->r[14] + act::FACING);
    c->r[0] = 55;
e720:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[0] = act::ACTION;
    if (rd8(c->r[14] + c->r[0]) != 27) goto test28;
    c->r[4] = 54;
    GCALL(c, c->r[10], img(m, 0x060A6738u));
    c->r[4] = c->r[13];
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)rds8(c->r[14] + c->r[0]) << 1;
e742:
    wr32(c->r[4] + 4, k55_member_x(c, 11, true));
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) << 10;
    c->r[0] = act::HEIGHT;
e766:
    wr32(c->r[13] + 8, c->r[2] - (c->r[3] << 4));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 16, 0xFFFF0000u);
    wr32(c->r[13] + 20, c->r[9]);
    wr32(c->r[13] + 24, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x060A6780u));
e792:  // the second member from the first spawn's return: its reads of the facing, the width and x (and
       // the +4 store, should the point lie past it) give the same values again
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FACING) << 1;
    wr32(c->r[13] + 4, k55_member_x(c, 11, false));
    wr32(c->r[13] + 16, 0x10000);
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x060A67A0u));
test28:
    c->r[0] = act::ACTION;
    if (rd8(c->r[14] + c->r[0]) != 28) goto test29;
    c->r[4] = 54;
    GCALL(c, c->r[10], img(m, 0x060A67B8u));
    c->r[4] = c->r[13];
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FACING) << 1;
    wr32(c->r[4] + 4, k55_member_x(c, 11, true));
    k55_muls(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x4400);
    c->r[1] = rd32(c->r[14] + act::HEIGHT) - c->macl;
    c->r[2] = 0xFFFE0000u;
    c->r[0] = act::DEPTH;
e7EA:
    wr32(c->r[4] + 8, c->r[1]);
    wr32(c->r[4] + 12, rd32(c->r[14] + c->r[0]));
    wr32(c->r[4] + 16, c->r[2]);
    wr32(c->r[4] + 20, c->r[9]);
e7F4:
    wr32(c->r[4] + 24, c->r[12]);
    GCALL(c, c->r[11], img(m, vs::F_060A67FA));
e7FA:
    c->r[0] = act::FACING;
e7FC:
    c->r[2] = (uint32_t)rds8(c->r[14] + c->r[0]) << 1;
    wr32(c->r[13] + 4, k55_member_x(c, 11, false));
    wr32(c->r[13] + 16, 0xFFFF0000u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x060A6818u));
test29:
    c->r[0] = act::ACTION;
    if (rd8(c->r[14] + c->r[0]) != 29) goto move;
    c->r[4] = 54;
    GCALL(c, c->r[10], img(m, vs::F_060A6832));
e832:
    c->r[4] = c->r[13];
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FACING) << 1;
    wr32(c->r[4] + 4, k55_member_x(c, 12, true));
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
    c->r[3] = c->r[2];
e884:
    c->r[3] <<= 4;
e888:
    wr32(c->r[4] + 8, c->r[1] - ((c->r[2] + c->r[3]) << 10));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[4] + 16, c->r[12]);
    wr32(c->r[4] + 20, c->r[9]);
    wr32(c->r[4] + 24, c->r[12]);
    GCALL(c, c->r[11], img(m, vs::F_060A68AC));
e8AC:
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, 0x8000);
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x060A68BAu));
move:
    c->r[3] = rd32(c->r[14] + act::VX);
    c->r[0] = act::FACING;
    if (rd8(c->r[14] + c->r[0]) != 0) c->r[3] = (uint32_t) - (int32_t)c->r[3];
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + c->r[3]);
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd32(c->r[14] + act::AHEIGHT);
e8D2:
    c->r[2] += c->r[3];
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + c->r[2]);
    if ((int32_t)c->r[2] > 0) wr32(c->r[14] + act::AHEIGHT, 0x4000);
    c->r[0] = act::PRESSED;
    if ((rd16(c->r[14] + c->r[0]) & 0x10u) == 0) goto ground;
    c->r[3] = rd8(c->r[14] + act::AIR_JUMPS);
e8FE:
    if (c->r[3] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BCCE), img(m, vs::F_060A690A));
    }
ground:
    c->r[4] = rd32(c->r[14] + act::FLOOR);
    c->r[0] = act::HEIGHT;
e90E:
    c->r[3] = rd32(c->r[14] + c->r[0]);
e910:
    if ((int32_t)c->r[3] < (int32_t)c->r[4]) {
        k55_jump_leave(c);
        return;
    }
    wr32(c->r[14] + act::HEIGHT, c->r[4]);
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] != 60 && c->r[0] != 117) {
        k55_jump_hand_over(c, img(m, vs::F_0606BDB8));
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606BAF8), img(m, vs::F_060A6934));
e934:
    wr8(c->r[14] + act::RERUN, 1);
    wr8(c->r[14] + act::CHECKS, 7);
    k55_jump_leave(c);
}
