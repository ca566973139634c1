// Fighter kind of 060A1424: the gauge specials (motion modes 44, 45 and 46). Each leaves to the stance
// at its animation's end and, while animation frame 2 lasts, makes 320-byte objects on a rhythm of the
// frame timer, aimed by the angle timer * 32 (of 1024) and sized by a strength from the stat byte +268:
// mode 44 rising pieces (S = 256 + 20 * stat) with effects every 20 calls in frames 0 to 2, mode 45 a
// linked companion at tick 0 and thrown ray carriers every fourth tick (T = 176 + 8 * stat), mode 46
// falling pieces (U = 256 + 16 * stat). The fighter is R13; 8 bytes of angle words lie under the saves.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S44 = vs::SAVES_060A33CE;  // R14, R13, R12, R11, R10, R9, PR, MACL; 8 bytes of locals
const sh2_saves &S45 = vs::SAVES_0607A34C;  // R14, R13, R12, R11, PR, MACL; 8 bytes of locals
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

uint32_t k14_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
uint32_t k14_mull(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = a * b;
    return c->macl;
}
uint32_t k14_exts16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}
// A field of the fighter R13 copied to the object R14 at the same offset (R0 the offset).
void k14_copy8(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
}
void k14_copy16(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
}
// The angle of the tick: (timer << 5) & 1023 (R3 = 1023, R0 = 84 loaded).
uint32_t k14_angle(sh2_ctx *c) {
    return (rds16(c->r[13] + c->r[0]) << 5) & c->r[3];
}

}  // namespace

// 060A33CE: mode 44, R4 = the fighter. R9 = S sign-extended, R10 = 256, R11 = S, R12 = 0, R13 the
// fighter, R14 the angle and then the piece. At the end the stance 0606BAF8 (jump, frame popped); in
// frames 0..2 (unsigned) the effect of action 65 (scale S + S / 2, colour 0x1880) when the counter +156 is
// a multiple of 20, the counter advanced; on frame 2 sound 34 at each tick % 64 = 0 and a piece under
// 0607C6E2 at each even tick: type 1, action 10, mode 35, colour 0x1880, x + r * (sine * x-scale / 256),
// depth - r * (y-scale * cosine / 256) with r = S / 32 * 4, rising at S * 1024, +182 = 32, the facing,
// +174, the contact bytes (+259 - 4), the attributes by a jump with the frame popped. Inner entries (the
// frame and locals pushed unless said; registers as the steps leave them): 060A33F8 (R0 the end flag,
// R10, R11 = 20 * stat); 060A348C the request from +24 on (R0 = 42, R1 = 0, R3 = S / 2, R4 the request);
// 060A34C4, 060A34C8 the frame test (R0 = the frame at the second); 060A34EE the second remainder's
// slot (R0 = 2, the call skipped); 060A34F8, 060A34FC the angle (R0 = 84, R3 = 1023 at the second);
// 060A350E the cosine (R14 the angle); 060A354C the fourth set-up (R4 = R14); 060A3558 the fifth's slot
// (R4 += R14, the call skipped); 060A3566 the bytes (R0 = 86, R3 = 10, R5 = 32); 060A358C, 060A358E the
// x (R3 = x, MACL = sine * x-scale, R4 = r); 060A360A the depth (MACL = y-scale * cosine, R3 the
// division); 060A362E..060A364A the last fields (R0 their offset, R3 the height speed, R5 = 32);
// the last pops (R11..R14) and the jump through R3 are the shared leaf 060A3678, an alias row of the
// module. Points TVS.BIN lists inside steps, at instructions not known, run their step again from its
// start (reads and stores of the same values, no call before them): 060A3478, 060A3486 and 060A3494 the
// effect request's fill, 060A357C the child's fields from the fifth set-up's return.
SH2_BODY(eng_060A33CE, vs::F_060A33CE, vs::F_060A33F8, vs::F_060A348C, vs::F_060A34C4, vs::F_060A34C8,
         vs::F_060A34EE, vs::F_060A34F8, vs::F_060A34FC, vs::F_060A350E, vs::F_060A354C, vs::F_060A3558,
         vs::F_060A3566, vs::F_060A358C, vs::F_060A358E, vs::F_060A360A, vs::F_060A362E, vs::F_060A3634,
         vs::F_060A363C, vs::F_060A363E, vs::F_060A364A, vs::F_060A3478, vs::F_060A3486, vs::F_060A3494,
         vs::F_060A357C)
void eng_060A33CE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A3478 || entry == vs::F_060A3486 || entry == vs::F_060A3494) goto fill;
    if (entry == vs::F_060A357C) goto e55A;
    if (entry == vs::F_060A33F8) goto e3F8;
    if (entry == vs::F_060A348C) goto e48C;
    if (entry == vs::F_060A34C4) goto e4C4;
    if (entry == vs::F_060A34C8) goto e4C8;
    if (entry == vs::F_060A34EE) {
        c->r[0] = 2;
        goto e4F0;
    }
    if (entry == vs::F_060A34F8) goto e4F8;
    if (entry == vs::F_060A34FC) goto e4FC;
    if (entry == vs::F_060A350E) goto e50E;
    if (entry == vs::F_060A354C) goto e54C;
    if (entry == vs::F_060A3558) {
        c->r[4] += c->r[14];
        goto e55A;
    }
    if (entry == vs::F_060A3566) goto e566;
    if (entry == vs::F_060A358C) goto e58C;
    if (entry == vs::F_060A358E) goto e58E;
    if (entry == vs::F_060A360A) goto e60A;
    if (entry == vs::F_060A362E) goto e62E;
    if (entry == vs::F_060A3634) goto e634;
    if (entry == vs::F_060A363C) goto e63C;
    if (entry == vs::F_060A363E) goto e63E;
    if (entry == vs::F_060A364A) goto e64A;
    push_saves(c, S44);
    c->r[13] = c->r[4];
    c->r[10] = 256;
    c->r[15] -= 8;
    c->r[11] = rds8(c->r[13] + act::STATS + 2);
    c->r[0] = rds8(c->r[13] + act::ANIM_END);
    c->r[3] = c->r[11] & 0xFFu;
    c->r[11] = c->r[3] * 20u;
e3F8:
    c->r[11] += c->r[10];
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
        c->r[2] = img(m, vs::F_0606BAF8);
        c->r[15] += 8;
        pop_saves(c, S44);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[12] = 0;
    c->r[3] = rd8(c->r[13] + act::FRAME);
    c->r[2] = 3;
    c->r[9] = k14_exts16(c->r[11]);
    if (c->r[3] >= c->r[2]) goto e4C4;
    c->r[1] = rd32(c->r[13] + act::MOTION_WORD);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A341Au));
    if (c->r[0] != 0) {
        wr32(c->r[13] + act::MOTION_WORD, rd32(c->r[13] + act::MOTION_WORD) + 1);
        goto e4C4;
    }
    // the effect at the fighter
fill:
    c->r[4] = bss(m, REQ);
    wr32(c->r[4] + 4, rd32(c->r[13] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[13] + act::HEIGHT));
    c->r[1] = 0;
    wr32(c->r[4] + 12, rd32(c->r[13] + act::DEPTH));
    c->r[0] = 42;
    c->r[3] = c->r[9];
    wr32(c->r[4] + 36, c->r[12]);
    c->t = (int32_t)c->r[3] < 0;
    wr32(c->r[4] + 32, c->r[12]);
    c->r[3] += c->t;
    wr32(c->r[4] + 28, c->r[12]);
    c->r[3] = (uint32_t)((int32_t)c->r[3] >> 1);
e48C:
    wr32(c->r[4] + 24, c->r[12]);
    c->r[1] = 65;
    wr32(c->r[4] + 20, c->r[12]);
    c->r[3] += c->r[11];
    wr32(c->r[4] + 16, c->r[12]);
    wr16(c->r[4] + c->r[0], c->r[3]);
    c->r[3] = 6272;
    wr8(c->r[4] + 52, c->r[1]);
    wr8(c->r[4] + 54, c->r[12]);
    wr16(c->r[4] + 50, c->r[3]);
    c->r[1] = rd8(c->r[13] + act::FACING);
    wr8(c->r[4] + 55, c->r[1]);
    c->r[3] = rd16(c->r[13] + act::DEPTH_BIAS);
    c->r[0] = 46;
    wr16(c->r[4] + c->r[0], c->r[3]);
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A34BEu));
    wr32(c->r[13] + act::MOTION_WORD, rd32(c->r[13] + act::MOTION_WORD) + 1);
e4C4:
    c->r[0] = act::FRAME;
    c->r[0] = rds8(c->r[13] + c->r[0]);
e4C8:
    if (c->r[0] != 2) goto out;
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 64;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A34D8u));
    if (c->r[0] == 0) {
        c->r[4] = 34;
        GCALL(c, k0::F_060082B4, img(m, 0x060A34E4u));
    }
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A34F0u));
e4F0:
    if (c->r[0] != 0) goto out;
e4F8:
    c->r[3] = 1023;
    c->r[0] = act::FRAME_TIMER;
e4FC:
    c->r[14] = k14_angle(c);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x060A350Au));
    wr16(c->r[15], c->r[0]);
e50E:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x060A3514u));
    wr16(c->r[15] + 4, c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060A351Cu), img(m, 0x060A352Au));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A3534u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A353Eu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A3548u), c->r[14] + obj::BOXES);
    c->r[4] = c->r[14];
e54C:
    c->r[4] += obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A3552u));
    c->r[4] = obj::STATE_BLOCK;
    c->r[4] += c->r[14];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A355Au));
e55A:
    c->r[2] = 1;
    c->r[3] = 10;
    wr8(c->r[14] + obj::KIND, c->r[2]);
    c->r[5] = 32;
    c->r[0] = obj::ANIMATION;
e566:
    c->r[2] = 35;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[1] = c->r[9];
    wr8(c->r[14] + obj::STEP, c->r[2]);
    c->r[3] = 6272;
    wr16(c->r[14] + obj::COLOUR, c->r[3]);
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A3578u));
    c->r[1] = rds16(c->r[15]);
    c->r[4] = c->r[0] << 2;
    c->r[6] = rds16(c->r[13] + act::SCALE_X);
    k14_muls(c, c->r[1], c->r[6]);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + c->r[0]);
e58C:
    c->r[3] -= c->r[12];
e58E:
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A3594u));
    k14_mull(c, k14_exts16(c->r[4]), c->r[0]);
    c->r[3] += c->macl;
    c->r[0] = obj::X;
    c->r[1] = act::SCALE_Y;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[1] += c->r[13];
    c->r[3] = k0::F_0601B6A0;
    c->r[0] = obj::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[0] = rds16(c->r[15] + 4);
    c->r[1] = rds16(c->r[1]);
    k14_muls(c, c->r[1], c->r[0]);
e60A:
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
    GCALL(c, c->r[3], img(m, 0x060A3610u));
    c->r[4] = k14_exts16(c->r[4]);
    k14_mull(c, c->r[4], c->r[0]);
    c->r[3] = k14_exts16(c->r[11]) << 8;
    c->r[2] = rd32(c->r[13] + act::DEPTH) - c->macl;
    c->r[3] = 0u - (c->r[3] << 2);
    wr32(c->r[14] + obj::DEPTH, c->r[2]);
    c->r[0] = obj::VX;
    wr32(c->r[14] + c->r[0], c->r[12]);
e62E:
    c->r[0] = obj::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = obj::VDEPTH;
e634:
    wr32(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = obj::ADEPTH;
    wr32(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = obj::AHEIGHT;
e63C:
    wr32(c->r[14] + c->r[0], c->r[12]);
e63E:
    c->r[0] = obj::AX;
    wr32(c->r[14] + c->r[0], c->r[12]);
    k14_copy8(c, act::FACING);
    c->r[0] = obj::HEADING;
e64A:
    wr16(c->r[14] + c->r[0], c->r[12]);
    k14_copy16(c, act::DEPTH_BIAS);
    c->r[4] = c->r[13];
    c->r[0] = obj::SCALE;
    wr16(c->r[14] + c->r[0], c->r[11]);
    c->r[0] = obj::LIFE;
    wr16(c->r[14] + c->r[0], c->r[5]);
    c->r[5] = c->r[14];
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]) - 4);
    k14_copy8(c, act::SAVED_SIDE);
    c->r[3] = img(m, vs::F_0607052C);
    c->r[15] += 8;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
    pop_saves(c, vs::SAVES_06082E24);
    GJUMP(c, c->r[3]);
    return;
out:
    c->r[15] += 8;
    pop_saves(c, S44);
    RTS(c);
}

// 060A3696: mode 45, R4 = the fighter. R11 = T, R12 = 176, R13 the fighter, R14 the object. At the end
// the stance 0606BAF8; on frame 2 at tick 0 the companion under 0607DCD2 (owner, +84 = 64, the contact
// bytes, scale, facing and +174, the attributes; its address in the fighter's +196), then, at each tick
// % 4 = 0, a ray carrier under 0607ECE6: colour 6224, x - side * x-scale * 9216, height 0, the fighter's
// depth, speeds T * (sine * 32 / 256) and T * (cosine * 32 / 256), the facing, +174 + 1, scale T, +180 =
// 16, +176 = 0, the contact bytes, the owner and the attributes, and sound 32 by a jump with the frame
// popped. Inner entries (frame and locals pushed, registers as the steps leave them): 060A3752 the
// companion's copies (R0 = 164, R14 the companion); 060A3768 the attribute call through R3 (R5 the
// companion, R4 loaded in its slot); 060A37C6 the slot of the carrier's second set-up (R4 = R14 + 76,
// the call skipped); 060A3812 the depth and speeds (R0 = 128, R4 = 0, R5 = 256); 060A3894 the second
// division's slot (R0 = R5, the call skipped); 060A38B0, 060A38B4 the facing (R0 = 187); 060A38BC the
// last fields (R0 = 174, R2 = +174 + 1, R3 = 16, R4 = 0). Points TVS.BIN lists at instructions not known
// run their step again from its start: 060A37E0 the carrier's fifth block set-up from its argument (R14
// the carrier; before its call), 060A37E8 the carrier's fields from their start (stores of the same
// values before the first division).
SH2_BODY(eng_060A3696, vs::F_060A3696, vs::F_060A3752, vs::F_060A3768, vs::F_060A37C6, vs::F_060A3812,
         vs::F_060A3894, vs::F_060A38B0, vs::F_060A38B4, vs::F_060A38BC, vs::F_060A37E0, vs::F_060A37E8)
void eng_060A3696(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A37E0) goto set5;
    if (entry == vs::F_060A37E8) goto fields;
    if (entry == vs::F_060A3752) goto e752;
    if (entry == vs::F_060A3768) goto e768;
    if (entry == vs::F_060A37C6) {
        c->r[4] = c->r[14] + obj::ANIM;
        goto e7C8;
    }
    if (entry == vs::F_060A3812) goto e812;
    if (entry == vs::F_060A3894) {
        c->r[0] = c->r[5];
        goto e896;
    }
    if (entry == vs::F_060A38B0) goto e8B0;
    if (entry == vs::F_060A38B4) goto e8B4;
    if (entry == vs::F_060A38BC) goto e8BC;
    push_saves(c, S45);
    c->r[13] = c->r[4];
    c->r[12] = 176;
    c->r[15] -= 8;
    c->r[11] = rds8(c->r[13] + act::STATS + 2);
    c->r[0] = rds8(c->r[13] + act::ANIM_END);
    c->r[11] = ((c->r[11] & 0xFFu) << 3) + c->r[12];
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
        c->r[2] = img(m, vs::F_0606BAF8);
        c->r[15] += 8;
        pop_saves(c, S45);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[0] = rds8(c->r[13] + act::FRAME);
    if (c->r[0] != 2) goto out;
    c->r[2] = rds16(c->r[13] + act::FRAME_TIMER);
    if (c->r[2] != 0) goto thrown;
    // the companion
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A36E0u));
    c->r[4] = c->r[12];
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607DCD2);
    GCALL(c, k0::F_06009478, img(m, 0x060A36F0u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto thrown;
    ENG_RESET_BLOCKS(14, true, img(m, 0x060A36FCu));
    c->r[2] = 64;
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[0] = obj::FRAME_TIMER;
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[5] = c->r[14];
    k14_copy8(c, act::BIT);
    k14_copy8(c, act::SAVED_SIDE);
    c->r[0] = act::SCALE;
e752:
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    k14_copy8(c, act::FACING);
    k14_copy16(c, act::DEPTH_BIAS);
    c->r[0] = act::STATUS_OBJ;
    c->r[3] = img(m, vs::F_0607052C);
    wr32(c->r[13] + c->r[0], c->r[14]);
e768:
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, 0x060A376Cu));
thrown:
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A3776u));
    if (c->r[0] != 0) goto out;
    c->r[0] = act::FRAME_TIMER;
    c->r[3] = 1023;
    c->r[14] = k14_angle(c);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x060A378Au));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x060A3794u));
    wr16(c->r[15], c->r[0]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A379Cu));
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607ECE6);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009478, img(m, 0x060A37AAu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A37BCu), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A37C8u), c->r[14] + obj::ANIM);
e7C8:
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A37D2u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A37DCu), c->r[14] + obj::POS);
set5:
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A37E6u), c->r[14] + obj::STATE_BLOCK);
fields:
    c->r[2] = 6224;
    c->r[4] = 0;
    c->r[5] = 256;
    wr16(c->r[14] + obj::COLOUR, c->r[2]);
    c->r[3] = rds8(c->r[13] + act::FACING);
    c->r[2] = rds16(c->r[13] + act::SCALE_X);
    c->r[3] = c->r[3] * 2u - 1u;
    c->r[0] = act::X;
    k14_muls(c, c->r[2], c->r[3]);
    c->r[2] = c->macl;
    c->r[3] = c->r[2] * 9216u;
    c->r[1] = rd32(c->r[13] + c->r[0]) - c->r[3];
    wr32(c->r[14] + c->r[0], c->r[1]);
    c->r[0] = obj::HEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
e812:
    c->r[0] = obj::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[1] = rds16(c->r[15] + 4) << 5;
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A3830u));
    c->r[2] = k14_exts16(c->r[11]);
    k14_mull(c, c->r[2], c->r[0]);
    c->r[1] = c->r[14] + obj::VX;
    c->r[0] = c->macl;
    wr32(c->r[1], c->r[0]);
    c->r[0] = obj::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[1] = rds16(c->r[15]) << 5;
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A3896u));
e896:
    c->r[2] = k14_exts16(c->r[11]);
    k14_mull(c, c->r[2], c->r[0]);
    wr32(c->r[14] + obj::VDEPTH, c->macl);
    c->r[0] = obj::ADEPTH;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = obj::AHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = obj::AX;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = obj::FACING;
e8B0:
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + act::FACING));
e8B4:
    c->r[0] = obj::DEPTH_BIAS;
    c->r[3] = 16;
    c->r[2] = rd16(c->r[13] + act::DEPTH_BIAS) + 1;
e8BC:
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = obj::SCALE;
    wr16(c->r[14] + c->r[0], c->r[11]);
    c->r[0] = obj::COUNTER;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = obj::HEADING;
    wr16(c->r[14] + c->r[0], c->r[4]);
    k14_copy8(c, act::BIT);
    k14_copy8(c, act::SAVED_SIDE);
    c->r[5] = c->r[14];
    c->r[3] = img(m, vs::F_0607052C);
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, 0x060A38EEu));
    c->r[2] = k0::F_060082B4;
    c->r[4] = 32;
    c->r[15] += 8;
    pop_saves(c, S45);
    GJUMP(c, c->r[2]);
    return;
out:
    c->r[15] += 8;
    pop_saves(c, S45);
    RTS(c);
}

// 060A3904: mode 46, R4 = the fighter. R11 = 256, R12 = U, R13 the fighter, R14 the angle and then the
// piece. At the end the stance 0606BAF8; on frame 2 sound 35 at each tick % 64 = 0 and, at each even
// tick, a piece under 0607C6E2: type 1, action 17, mode 22, colour 6224, x - side * x-scale * 2048,
// height - y-scale * 0x9000, the fighter's depth, speeds U * (sine * 8 / 256), 8.0 and U * (cosine * 8 /
// 256), height acceleration -0.25, the facing, +174, scale U, +182 = 64, the contact bytes (+259 - 4), the
// attributes by a jump with the frame popped. Inner entries: 060A3938 the last pops (R12..R14) and the
// jump through R2; 060A3958 the frame test (frame and locals pushed, R11, R12 as found); 060A3972 the
// sound's test on T, 060A3974 the sound; 060A398C, 060A3990 the angle (R0 = 84, R3 = 1023 at the second);
// 060A39CA the piece's set-ups from the second on (R14 the piece, R11, R12 as found);
// 060A399A the angle from its start past the tick tests (R0 = 84, R3 = 1023 loaded again,
// the sine made again: before the point the step only loads and calls the kernel's sine);
// 060A3A68 the division into R3 (R1 = cosine * 4), 060A3A6A the depth speed's division (R3 the division,
// R1 = cosine * 4); 060A3A78 its product (R0 the quotient, R1 = 144, R2 = U, R3 = -0.25, R4 = 0);
// 060A3A88 R0 + 4 (R0 = 152); 060A3A8A the last fields (R0 = 156, R4 = 0); 060A3AA4 +182 (R0 = 182, R3 =
// 64) and the rest; 060A3B18 the last pops (R12..R14) and the jump through R3.
SH2_BODY(eng_060A3904, vs::F_060A3904, vs::F_060A3938, vs::F_060A3958, vs::F_060A3972, vs::F_060A3974,
         vs::F_060A398C, vs::F_060A3990, vs::F_060A3A68, vs::F_060A3A6A, vs::F_060A3A78, vs::F_060A3A88,
         vs::F_060A3A8A, vs::F_060A3AA4, vs::F_060A3B18, vs::F_060A39CA, vs::F_060A399A)
void eng_060A3904(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A3938) goto e938;
    if (entry == vs::F_060A3958) goto e958;
    if (entry == vs::F_060A3972) goto e972;
    if (entry == vs::F_060A3974) goto e974;
    if (entry == vs::F_060A398C || entry == vs::F_060A399A) goto e98C;
    if (entry == vs::F_060A3990) goto e990;
    if (entry == vs::F_060A39CA) goto e9CA;
    if (entry == vs::F_060A3A68) goto eA68;
    if (entry == vs::F_060A3A6A) goto eA6A;
    if (entry == vs::F_060A3A78) goto eA78;
    if (entry == vs::F_060A3A88) goto eA88;
    if (entry == vs::F_060A3A8A) goto eA8A;
    if (entry == vs::F_060A3AA4) goto eAA4;
    if (entry == vs::F_060A3B18) goto eB18;
    push_saves(c, S45);
    c->r[13] = c->r[4];
    c->r[15] -= 8;
    c->r[11] = 256;
    c->r[12] = (rds8(c->r[13] + act::STATS + 2) & 0xFFu) << 4;
    c->r[0] = rds8(c->r[13] + act::ANIM_END);
    c->r[12] += c->r[11];
    if (c->r[0] == 1) {
        c->r[2] = img(m, vs::F_0606BAF8);
        c->r[4] = c->r[13];
        c->r[15] += 8;
        c->macl = pop(c);
        c->pr = pop(c);
        c->r[11] = pop(c);
    e938:
        pop_saves(c, vs::SAVES_0606D78A);
        GJUMP(c, c->r[2]);
        return;
    }
e958:
    c->r[0] = rds8(c->r[13] + act::FRAME);
    if (c->r[0] != 2) goto out;
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 64;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A396Cu));
    c->t = c->r[0] == 0;
e972:
    if (!c->t) goto even;
e974:
    c->r[4] = 35;
    GCALL(c, k0::F_060082B4, img(m, 0x060A397Au));
even:
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A3986u));
    if (c->r[0] != 0) goto out;
e98C:
    c->r[3] = 1023;
    c->r[0] = act::FRAME_TIMER;
e990:
    c->r[14] = k14_angle(c);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x060A399Au));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x060A39A4u));
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060A39ACu), img(m, 0x060A39BAu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A39C4u), c->r[14]);
e9CA:
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A39D0u), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A39D8u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A39E0u), c->r[14] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A39E8u), c->r[14] + obj::STATE_BLOCK);
    c->r[2] = 1;
    c->r[3] = 17;
    wr8(c->r[14] + obj::KIND, c->r[2]);
    wr8(c->r[14] + obj::ANIMATION, c->r[3]);
    c->r[2] = 22;
    wr8(c->r[14] + obj::STEP, c->r[2]);
    c->r[3] = 6224;
    wr16(c->r[14] + obj::COLOUR, c->r[3]);
    c->r[2] = rds8(c->r[13] + act::FACING);
    c->r[3] = rds16(c->r[13] + act::SCALE_X);
    c->r[2] = c->r[2] * 2u - 1u;
    c->r[0] = act::X;
    k14_muls(c, c->r[3], c->r[2]);
    c->r[2] = c->macl << 11;
    c->r[3] = rd32(c->r[13] + c->r[0]) - c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = rds16(c->r[13] + act::SCALE_Y);
    c->r[2] = c->r[3] * 0x9000u;
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]) - c->r[2];
    wr32(c->r[14] + c->r[0], c->r[1]);
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[1] = rds16(c->r[15] + 4) << 3;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A3A46u));
    c->r[2] = k14_exts16(c->r[12]);
    k14_mull(c, c->r[2], c->r[0]);
    c->r[1] = c->r[14] + obj::VX;
    c->r[0] = c->macl;
    c->r[3] = 0x00080000u;
    wr32(c->r[1], c->r[0]);
    c->r[0] = obj::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[1] = rds16(c->r[15]) << 2;
eA68:
    c->r[3] = k0::F_0601B6A0;
eA6A:
    c->r[1] <<= 1;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], img(m, 0x060A3A70u));
    c->r[1] = obj::VDEPTH;
    c->r[3] = 0xFFFFC000u;
    c->r[4] = 0;
    c->r[2] = c->r[12];
eA78:
    k14_mull(c, c->r[2], c->r[0]);
    c->r[1] += c->r[14];
    c->r[0] = c->macl;
    wr32(c->r[1], c->r[0]);
    c->r[0] = obj::AX;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = obj::AHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[3]);
eA88:
    c->r[0] += 4;
eA8A:
    wr32(c->r[14] + c->r[0], c->r[4]);
    k14_copy8(c, act::FACING);
    c->r[0] = obj::HEADING;
    wr16(c->r[14] + c->r[0], c->r[4]);
    k14_copy16(c, act::DEPTH_BIAS);
    c->r[0] = obj::SCALE;
    c->r[3] = 64;
    wr16(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = obj::LIFE;
eAA4:
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]) - 4);
    k14_copy8(c, act::SAVED_SIDE);
    c->r[3] = img(m, vs::F_0607052C);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[15] += 8;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[11] = pop(c);
eB18:
    pop_saves(c, vs::SAVES_0606D78A);
    GJUMP(c, c->r[3]);
    return;
out:
    c->r[15] += 8;
    pop_saves(c, S45);
    RTS(c);
}
