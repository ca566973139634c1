// Fighter kind of 060A1424: the attacks in place that make one 320-byte object on the first tick of
// animation frame 2 (mode 35 the low blow with its sound, mode 36 the emitter at three quarters of the
// fighter's scale, mode 43 the rising object at the fighter's x) and leave to a stance at the
// animation's end. The fighter is R13 and the new object R14 throughout.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S4 = vs::SAVES_0606E520;   // R14, R13, PR, MACL
const sh2_saves &S43 = vs::SAVES_0606BDB8;  // R14, R13, PR

// The signed 16-bit product of muls.w, into MACL.
uint32_t k14_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
// The side factor 2 * facing - 1 of the fighter R13 (facing sign-extended).
uint32_t k14_side(sh2_ctx *c) {
    return rds8(c->r[13] + act::FACING) * 2u - 1u;
}
// A field of the fighter R13 copied to the object R14 at the same offset.
void k14_copy8(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
}
void k14_copy16(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
}
// MACL and PR popped (the two last pushes of S4).
void k14_pop_macl_pr(sh2_ctx *c) {
    c->macl = pop(c);
    c->pr = pop(c);
}

// Longwords of the record `base` set to `v`, in the order given.
template <typename... T> void k14_fill(uint32_t base, uint32_t v, T... offs) {
    (wr32(base + offs, v), ...);
}

}  // namespace

// 060A2506: mode 35, R4 = the fighter. At the animation's end the low stance 0606BB2E; on frame 2 at
// tick 0 an object under 0607D16C: +182 = 0x0101, +180 = 64, type 0, mode 21, box pattern 2, colour
// 0x1850, x = fighter x - side * x-scale * 0x5000, the fighter's height and depth, speeds cleared, +156 =
// 8, the facing, scale and contact bytes, the attributes; then sound 31 by a jump with the frame popped.
// No block: nothing, no sound. Inner entries (frame pushed, R13 the fighter; each reloads the fields it
// tests): 060A2516 the end test; 060A2520 the last pops (R13, R14) and the jump through R2; 060A2564 the
// frame test, 060A256C its branch on T (T = frame 2); 060A2570 the tick test and the count; 060A2580 the
// allocation (R0 the count); 060A258E the test of R14 = the run and the block set-ups, 060A25A2 the third
// set-up's call (R3 the routine, R4 = R14), 060A25AC the fifth set-up (the fourth done); 060A25C0, 060A25C6,
// 060A25D0 the object's words and bytes, 060A25D8 the colour from R3; 060A25EC the x (MACL = side *
// x-scale as found); 060A2600 the rest of the place and speeds, 060A260E from the speeds' clears (R3 = 8,
// R4 = 0); 060A2630 the copies and the attributes; 060A264A the last pops (PR, R13, R14; R4 = 31) and the
// sound. 060A265C pops R14 and runs on into mode 36's routine.
SH2_BODY(eng_060A2506, vs::F_060A2506, vs::F_060A2516, vs::F_060A2520, vs::F_060A2564, vs::F_060A256C,
         vs::F_060A2570, vs::F_060A2580, vs::F_060A258E, vs::F_060A25C0, vs::F_060A25C6, vs::F_060A25D0,
         vs::F_060A25D8, vs::F_060A25EC, vs::F_060A2600, vs::F_060A260E, vs::F_060A2630, vs::F_060A264A,
         vs::F_060A265C, vs::F_060A25A2, vs::F_060A25AC)
void eng_060A2506(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A2516) goto e516;
    if (entry == vs::F_060A2520) goto e520;
    if (entry == vs::F_060A2564) goto e564;
    if (entry == vs::F_060A256C) goto e56C;
    if (entry == vs::F_060A2570) goto e570;
    if (entry == vs::F_060A2580) goto e580;
    if (entry == vs::F_060A258E) goto e58E;
    if (entry == vs::F_060A25A2) goto e5A2;
    if (entry == vs::F_060A25AC) goto e5AC;
    if (entry == vs::F_060A25C0) goto e5C0;
    if (entry == vs::F_060A25C6) goto e5C6;
    if (entry == vs::F_060A25D0) goto e5D0;
    if (entry == vs::F_060A25D8) goto e5D8;
    if (entry == vs::F_060A25EC) goto e5EC;
    if (entry == vs::F_060A2600) goto e600;
    if (entry == vs::F_060A260E) goto e60E;
    if (entry == vs::F_060A2630) goto e630;
    if (entry == vs::F_060A264A) goto e64A;
    if (entry == vs::F_060A265C) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A265E));
        return;
    }
    push_saves(c, S4);
    c->r[13] = c->r[4];
e516:
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[13] + c->r[0]) != 1) goto e564;
    k14_pop_macl_pr(c);
    c->r[4] = c->r[13];
    c->r[2] = img(m, vs::F_0606BB2E);
e520:
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[2]);
    return;
e564:
    c->r[0] = act::FRAME;
    c->t = rds8(c->r[13] + c->r[0]) == 2;
e56C:
    if (!c->t) goto out;
e570:
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto out;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A257Cu));
    c->r[5] = 528;
e580:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x060A258Cu));
    c->r[14] = c->r[0];
e58E:
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A2596u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A259Eu), c->r[14] + obj::ANIM);
    c->r[3] = img(m, vs::F_0606DE32);
    c->r[4] = c->r[14];
e5A2:
    c->r[4] += obj::BOXES;
    GCALL(c, c->r[3], img(m, 0x060A25A8u));
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A25ACu), c->r[14] + obj::POS);
e5AC:
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A25B8u), c->r[14] + obj::STATE_BLOCK);
e5C0:
    wr16(c->r[14] + obj::LIFE, 0x0101);
    wr16(c->r[14] + obj::COUNTER, 0x0040);
e5C6:
    wr8(c->r[14] + obj::KIND, 0);
e5D0:
    wr8(c->r[14] + obj::STEP, 21);
    wr8(c->r[14] + obj::BOX_PATTERN, 2);
    c->r[3] = 0x1850;
e5D8:
    wr16(c->r[14] + obj::COLOUR, c->r[3]);
    k14_muls(c, k14_side(c), rd16(c->r[13] + act::SCALE_X));
e5EC:
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - c->macl * 0x5000u);
e600:
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    c->r[3] = 8;
    c->r[4] = 0;
e60E:
    k14_fill(c->r[14], c->r[4], 152u, 148u, 144u, 140u, 136u);
    wr32(c->r[14] + obj::ADEPTH, c->r[3]);
    k14_copy8(c, act::FACING);
e630:
    k14_copy16(c, act::SCALE);
    k14_copy8(c, act::BIT);
    k14_copy8(c, act::SAVED_SIDE);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A2644u));
    c->r[4] = 31;
    c->macl = pop(c);
e64A:
    pop_saves(c, S43);
    GJUMP(c, k0::F_060082B4);
    return;
out:
    pop_saves(c, S4);
    RTS(c);
}

// 060A265E: mode 36, R4 = the fighter. At the animation's end the low stance 0606BB2E; on frame 2 at
// tick 0 an emitter under 0607CB3A: type 0, action 71, mode 6, colour 0x1840, x = fighter x - side *
// scale * 0x5000, the fighter's height and depth, x speed 4.0, +92 = 6, +182 = 0x0100, scale = scale / 4
// (toward zero) * 3, +156 and the other speeds 0, the facing, +174 and the contact bytes; no attributes,
// no sound. Inner entries (frame pushed, R13 the fighter): 060A2670 MACL popped, 060A2672 the last pops
// before the stance (R4 set there); 060A26C0 the tick test on T as found (T = frame 2) and the
// allocation; 060A26E0 the test of R14 = the run; 060A26EA, 060A26F2, 060A26F8, 060A2700 the block
// set-ups from the second, third, fourth and fifth on (R14 the run); 060A2710 (R3 = 71, R4 = 0 as found)
// and 060A2716 (R3 = 71, R5 = 6) the bytes; 060A2720 the colour and MACL = side * scale; 060A2734 the
// x (MACL as found); 060A2750 the rest, its scale by the sign; 060A276A the scale of a negative word;
// 060A2780 the last clears and copies. Further points: 060A26C6 the tick test on R2 = word +84; 060A26D8
// the allocation with R0 = the count and R4, R5, R7 loaded; 060A2708 the return of the last set-up;
// 060A2738 the x's store, R1 = fighter x, R2 = R3 = side * scale, R0 = 124; 060A2768 the scale's branch
// on T (T = the word is not negative); 060A2798 the store of +174 from R2 (R0 = 174).
SH2_BODY(eng_060A265E, vs::F_060A265E, vs::F_060A2670, vs::F_060A2672, vs::F_060A26C0, vs::F_060A26C6,
         vs::F_060A26D8, vs::F_060A26E0, vs::F_060A26EA, vs::F_060A26F2, vs::F_060A26F8, vs::F_060A2700,
         vs::F_060A2708, vs::F_060A2710, vs::F_060A2716, vs::F_060A2720, vs::F_060A2734, vs::F_060A2738,
         vs::F_060A2750, vs::F_060A2768, vs::F_060A276A, vs::F_060A2780, vs::F_060A2798)
void eng_060A265E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A2670) goto e670;
    if (entry == vs::F_060A2672) goto e672;
    if (entry == vs::F_060A26C0) goto e6C0;
    if (entry == vs::F_060A26C6) goto e6C6;
    if (entry == vs::F_060A26D8) goto e6D8;
    if (entry == vs::F_060A26E0) goto e6E0;
    if (entry == vs::F_060A26EA) goto e6EA;
    if (entry == vs::F_060A26F2) goto e6F2;
    if (entry == vs::F_060A26F8) goto e6F8;
    if (entry == vs::F_060A2700) goto e700;
    if (entry == vs::F_060A2708) goto e708;
    if (entry == vs::F_060A2710) goto e710;
    if (entry == vs::F_060A2716) goto e716;
    if (entry == vs::F_060A2720) goto e720;
    if (entry == vs::F_060A2734) goto e734;
    if (entry == vs::F_060A2738) goto e738;
    if (entry == vs::F_060A2750) goto e750;
    if (entry == vs::F_060A2768) goto e768;
    if (entry == vs::F_060A276A) goto e76A;
    if (entry == vs::F_060A2780) goto e780;
    if (entry == vs::F_060A2798) goto e798;
    push_saves(c, S4);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[13] + c->r[0]) == 1) goto e670;
    c->r[0] = act::FRAME;
    c->t = rds8(c->r[13] + c->r[0]) == 2;
    goto e6C0;
e670:
    c->macl = pop(c);
e672:
    c->r[4] = c->r[13];
    pop_saves(c, S43);
    GJUMP(c, img(m, vs::F_0606BB2E));
    return;
e6C0:
    if (!c->t) goto out;
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = rds16(c->r[13] + c->r[0]);
e6C6:
    if (c->r[2] != 0) goto out;
    c->r[4] = 320u;
    GCALL(c, k0::F_060094F4, img(m, 0x060A26D2u));
    c->r[4] = 176u;
    c->r[5] = 528u;
    c->r[7] = img(m, vs::F_0607CB3A);
e6D8:
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, 0x060A26DEu));
    c->r[14] = c->r[0];
e6E0:
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A26EAu), c->r[14]);
e6EA:
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A26F2u), c->r[14] + obj::ANIM);
e6F2:
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A26F6u), c->r[14] + obj::BOXES);
e6F8:
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A26FEu), c->r[14] + obj::POS);
e700:
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A2708u), c->r[14] + obj::STATE_BLOCK);
e708:
    c->r[3] = 71;
    c->r[4] = 0;
e710:
    wr8(c->r[14] + obj::KIND, c->r[4]);
    c->r[5] = 6;
e716:
    wr8(c->r[14] + obj::ANIMATION, c->r[3]);
    wr8(c->r[14] + obj::STEP, c->r[5]);
e720:
    wr16(c->r[14] + obj::COLOUR, 0x1840);
    k14_muls(c, k14_side(c), rd16(c->r[13] + act::SCALE));
    c->r[1] = rd32(c->r[13] + act::X);
e734:
    c->r[2] = c->macl;
    c->r[3] = c->r[2];
    c->r[0] = obj::X;
e738:
    wr32(c->r[14] + c->r[0], c->r[1] - ((c->r[2] << 14) + (c->r[3] << 12)));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT));
e750:
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + obj::VX, 0x00040000u);
    wr8(c->r[14] + obj::FRAME_LEN, 6);
    wr16(c->r[14] + obj::LIFE, 0x0100);
    c->r[2] = rds16(c->r[13] + act::SCALE);
    c->t = (int32_t)c->r[2] >= 0;
e768:
    if (!c->t) goto e76A;
    wr16(c->r[14] + obj::SCALE, (uint32_t)((int32_t)c->r[2] >> 2) * 3u);
    goto e77C;
e76A:
    c->r[2] = rds16(c->r[13] + act::SCALE);
    wr16(c->r[14] + obj::SCALE, (uint32_t)((int32_t)(c->r[2] + 3) >> 2) * 3u);
e77C:
    wr32(c->r[14] + obj::ADEPTH, 0);
e780:
    k14_fill(c->r[14], 0, 152u, 148u, 144u, 140u);
    k14_copy8(c, act::FACING);
    c->r[0] = act::DEPTH_BIAS;
    c->r[2] = rds16(c->r[13] + c->r[0]);
e798:
    wr16(c->r[14] + c->r[0], c->r[2]);
    k14_copy8(c, act::BIT);
    k14_copy8(c, act::SAVED_SIDE);
out:
    pop_saves(c, S4);
    RTS(c);
}

// 060A32D4: mode 43, R4 = the fighter. At the animation's end the stance 0606BAF8; on frame 2 at tick 0
// an object under 0607D16C: +182 = 32, type 0, mode 28, box pattern 3, colour 0x1850, at the
// fighter's x and depth and y-scale << 14 above it, speeds cleared, +156 = 32, the facing and scale; no
// attributes, no sound. Inner entries: 060A32D6 the second push (R14 pushed); 060A32E8 the last pops
// (R13, R14) before the stance (R4 set); 060A3342 R4 = the run and R2 the animation block's clearer,
// 060A3346 its call through R2 on R4 + 76 (R2, R4 as found), 060A334A the last three set-ups and the
// first bytes; 060A3376 the place; 060A33AC the rest; 060A33C6 the common exit.
SH2_BODY(eng_060A32D4, vs::F_060A32D4, vs::F_060A32D6, vs::F_060A32E8, vs::F_060A3342, vs::F_060A3346,
         vs::F_060A334A, vs::F_060A3376, vs::F_060A33AC, vs::F_060A33C6)
void eng_060A32D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A32D6) {
        push_saves(c, S43, 1);
        goto e2D8;
    }
    if (entry == vs::F_060A32E8) goto e2E8;
    if (entry == vs::F_060A3342) goto e342;
    if (entry == vs::F_060A3346) goto e346;
    if (entry == vs::F_060A334A) goto e34A;
    if (entry == vs::F_060A3376) goto e376;
    if (entry == vs::F_060A33AC) goto e3AC;
    if (entry == vs::F_060A33C6) goto e3C6;
    push_saves(c, S43);
e2D8:
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->pr = pop(c);
        c->r[4] = c->r[13];
        goto e2E8;
    }
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 2) goto e3C6;
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto e3C6;
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607D16C), img(m, 0x060A3320u), img(m, 0x060A332Cu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto e3C6;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A3342u), c->r[14]);
e342:
    c->r[4] = c->r[14];
    c->r[2] = img(m, vs::F_0606DDFC);
e346:
    c->r[4] += obj::ANIM;
    GCALL(c, c->r[2], img(m, 0x060A334Au));
e34A:
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A3354u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A335Eu), c->r[14] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A3368u), c->r[14] + obj::STATE_BLOCK);
    c->r[4] = 0;
    c->r[5] = 32;
    wr16(c->r[14] + obj::LIFE, c->r[5]);
    wr8(c->r[14] + obj::KIND, c->r[4]);
    wr8(c->r[14] + obj::STEP, 28);
e376:
    wr8(c->r[14] + obj::BOX_PATTERN, 3);
    wr16(c->r[14] + obj::COLOUR, 0x1850);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) - (rds16(c->r[13] + act::SCALE_Y) << 14));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + 152, 0);
    wr32(c->r[14] + 148, 0);
e3AC:
    k14_fill(c->r[14], 0, 144u, 140u, 136u);
    wr32(c->r[14] + obj::ADEPTH, 32);
    k14_copy8(c, act::FACING);
    k14_copy16(c, act::SCALE);
e3C6:
    pop_saves(c, S43);
    RTS(c);
    return;
e2E8:
    pop_saves(c, vs::SAVES_0609C27E);
    GJUMP(c, img(m, vs::F_0606BAF8));
}
