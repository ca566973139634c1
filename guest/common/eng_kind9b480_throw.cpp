// Fighter kind 9B480's charged throw and swinging shot burst, two motion-mode routines its motion step
// runs with R4 = the fighter. Neither moves the fighter; both hand over to the flight starter at the
// animation's end.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHARGE_STEP = 0x00020000u;  // 2.0 a charge pass, kept in the frame's stack slot

// The direction factor 2 x facing - 1 of the fighter R14 (facing read signed).
uint32_t throw_side(sh2_ctx *c) {
    return 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
}

// The drop of the stack slot and the pops of MACL, PR, R12, R13 and R14.
void throw_pops(sh2_ctx *c) {
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
}

}  // namespace

// 0609D718: the charged throw. Frame 0 is the charge: two jagged lines from behind the fighter to the
// throwing point 4.0 x scale in front of it and 48.0 above, one gauge point and +2.0 of charge (long
// +156) a pass, until a button of 0x1005 is newly pressed from tick 2 on or the gauge is below 0 (then
// the next frame). Frames 0 to 2 spawn a small effect at the throwing point on every other pass, sized by
// the charge; the first tick of frame 3 makes the thrown object, then sound 29 in the routine's place.
// The frame is R14, R13, R12, PR, MACL and a slot holding 2.0; R14 the fighter, R13 the line request
// and then the object, R12 = 0 from the frame test on.
// Inner entries: 0609D71A..0609D722 the pushes (R0 = 88 and R3 = 2.0 set on the way); 0609D72C the end
// test; 0609D770 the line request into R13; 0609D784..0609D7EC line 1 field by field (R3 the factor at
// 0609D78A, R2 the x scale too at 0609D78C, MACL their product at 0609D78E); 0609D80A and 0609D826 line 2;
// 0609D838 the spending; 0609D850 the charge; 0609D85A and 0609D86A the two end tests; 0609D880 the next
// frame; 0609D8A8..0609D8B4 the frame test (R0 the frame at 0609D8AE and 0609D8B2, 0609D8B4 the delay
// slot that clears R12); 0609D8B6..0609D912 the small effect's request (R3 the factor at 0609D8BA, R2
// the size's product at 0609D8E6 read from MACL); 0609D940 the frame read again; 0609D954 and 0609D958
// the tick test (R0 the tick at 0609D958); 0609D960 and 0609D96C the delay slots of the two allocation
// calls (R4 = 320, R7 the handler) with the call skipped; 0609D962 with R0 the record count; 0609D96E
// with R0 the run; 0609D97C the set-up from R13 = the object; 0609D99C..0609DA98 the object's fields
// (0609D9C0 with R3 the factor, 0609D9C4 and R2, 0609D9CA with MACL, 0609D9D4 with R3 the offset,
// 0609DA72 with MACL the size's product, 0609DA74 and 0609DA80 with R3 the sum); 0609DAA6, 0609DAA8 and
// 0609DAAE the epilogue into the sound (R4 = 29 set at 0609DAA8). Points inside a piece with no call
// before them in it run from the piece's entry again (the same values stored, the tests recomputed):
// 0609D830 from 0609D826 (line 2's start y and colour, its call returning at 0609D838), 0609D864 from
// 0609D85A (the first end test), 0609D926 and 0609D92C from 0609D912 (the small effect's facing, its
// call returning at 0609D940).
SH2_BODY(eng_0609D718, vs::F_0609D718, vs::F_0609D71A, vs::F_0609D71C, vs::F_0609D71E, vs::F_0609D722,
         vs::F_0609D72C, vs::F_0609D770, vs::F_0609D784, vs::F_0609D78A, vs::F_0609D78C, vs::F_0609D78E,
         vs::F_0609D7B0, vs::F_0609D7C0, vs::F_0609D7C8, vs::F_0609D7CA, vs::F_0609D7D2, vs::F_0609D7E0,
         vs::F_0609D7E8, vs::F_0609D7EC, vs::F_0609D80A, vs::F_0609D826, vs::F_0609D838, vs::F_0609D850,
         vs::F_0609D85A, vs::F_0609D86A, vs::F_0609D880, vs::F_0609D8A8, vs::F_0609D8AE, vs::F_0609D8B2,
         vs::F_0609D8B4, vs::F_0609D8B6, vs::F_0609D8BA, vs::F_0609D8BE, vs::F_0609D8D8, vs::F_0609D8E0,
         vs::F_0609D8E2, vs::F_0609D8E4, vs::F_0609D8E6, vs::F_0609D8EC, vs::F_0609D902, vs::F_0609D912,
         vs::F_0609D940, vs::F_0609D954, vs::F_0609D958, vs::F_0609D960, vs::F_0609D962, vs::F_0609D96C,
         vs::F_0609D96E, vs::F_0609D97C, vs::F_0609D99C, vs::F_0609D9BE, vs::F_0609D9C0, vs::F_0609D9C4,
         vs::F_0609D9CA, vs::F_0609D9D4, vs::F_0609D9DC, vs::F_0609D9DE, vs::F_0609D9F4, vs::F_0609D9FA,
         vs::F_0609DA0C, vs::F_0609DA54, vs::F_0609DA5C, vs::F_0609DA72, vs::F_0609DA74, vs::F_0609DA80,
         vs::F_0609DA94, vs::F_0609DA98, vs::F_0609DAA6, vs::F_0609DAA8, vs::F_0609DAAE, vs::F_0609D830,
         vs::F_0609D864, vs::F_0609D926, vs::F_0609D92C)
void eng_0609D718(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609D71A) goto e71A;
    if (entry == vs::F_0609D71C) goto e71C;
    if (entry == vs::F_0609D71E) goto e71E;
    if (entry == vs::F_0609D722) goto e722;
    if (entry == vs::F_0609D72C) goto e72C;
    if (entry == vs::F_0609D770) goto e770;
    if (entry == vs::F_0609D784) goto e784;
    if (entry == vs::F_0609D78A) goto e78A;
    if (entry == vs::F_0609D78C) goto e78C;
    if (entry == vs::F_0609D78E) goto e78E;
    if (entry == vs::F_0609D7B0) goto e7B0;
    if (entry == vs::F_0609D7C0) goto e7C0;
    if (entry == vs::F_0609D7C8) goto e7C8;
    if (entry == vs::F_0609D7CA) goto e7CA;
    if (entry == vs::F_0609D7D2) goto e7D2;
    if (entry == vs::F_0609D7E0) goto e7E0;
    if (entry == vs::F_0609D7E8) goto e7E8;
    if (entry == vs::F_0609D7EC) goto e7EC;
    if (entry == vs::F_0609D80A) goto e80A;
    if (entry == vs::F_0609D826 || entry == vs::F_0609D830) goto e826;
    if (entry == vs::F_0609D838) goto e838;
    if (entry == vs::F_0609D850) goto e850;
    if (entry == vs::F_0609D85A || entry == vs::F_0609D864) goto e85A;
    if (entry == vs::F_0609D86A) goto e86A;
    if (entry == vs::F_0609D880) goto e880;
    if (entry == vs::F_0609D8A8) goto e8A8;
    if (entry == vs::F_0609D8AE) goto e8AE;
    if (entry == vs::F_0609D8B2) goto e8B2;
    if (entry == vs::F_0609D8B4) goto e8B4;
    if (entry == vs::F_0609D8B6) goto e8B6;
    if (entry == vs::F_0609D8BA) goto e8BA;
    if (entry == vs::F_0609D8BE) goto e8BE;
    if (entry == vs::F_0609D8D8) goto e8D8;
    if (entry == vs::F_0609D8E0) goto e8E0;
    if (entry == vs::F_0609D8E2) goto e8E2;
    if (entry == vs::F_0609D8E4) goto e8E4;
    if (entry == vs::F_0609D8E6) goto e8E6;
    if (entry == vs::F_0609D8EC) goto e8EC;
    if (entry == vs::F_0609D902) goto e902;
    if (entry == vs::F_0609D912 || entry == vs::F_0609D926 || entry == vs::F_0609D92C) goto e912;
    if (entry == vs::F_0609D940) goto e940;
    if (entry == vs::F_0609D954) goto e954;
    if (entry == vs::F_0609D958) goto e958;
    if (entry == vs::F_0609D960) goto e960;
    if (entry == vs::F_0609D962) goto e962;
    if (entry == vs::F_0609D96C) goto e96C;
    if (entry == vs::F_0609D96E) goto e96E;
    if (entry == vs::F_0609D97C) goto e97C;
    if (entry == vs::F_0609D99C) goto e99C;
    if (entry == vs::F_0609D9BE) goto e9BE;
    if (entry == vs::F_0609D9C0) goto e9C0;
    if (entry == vs::F_0609D9C4) goto e9C4;
    if (entry == vs::F_0609D9CA) goto e9CA;
    if (entry == vs::F_0609D9D4) goto e9D4;
    if (entry == vs::F_0609D9DC) goto e9DC;
    if (entry == vs::F_0609D9DE) goto e9DE;
    if (entry == vs::F_0609D9F4) goto e9F4;
    if (entry == vs::F_0609D9FA) goto e9FA;
    if (entry == vs::F_0609DA0C) goto eA0C;
    if (entry == vs::F_0609DA54) goto eA54;
    if (entry == vs::F_0609DA5C) goto eA5C;
    if (entry == vs::F_0609DA72) goto eA72;
    if (entry == vs::F_0609DA74) goto eA74;
    if (entry == vs::F_0609DA80) goto eA80;
    if (entry == vs::F_0609DA94) goto eA94;
    if (entry == vs::F_0609DA98) goto eA98;
    if (entry == vs::F_0609DAA6) goto eAA6;
    if (entry == vs::F_0609DAA8) goto eAA8;
    if (entry == vs::F_0609DAAE) goto eAAE;
    push(c, c->r[14]);
e71A:
    c->r[0] = act::ANIM_END;
e71C:
    c->r[3] = CHARGE_STEP;
e71E:
    c->r[14] = c->r[4];
    push(c, c->r[13]);
e722:
    push(c, c->r[12]);
    push(c, c->pr);
    push(c, c->macl);
    c->r[15] -= 4;
    wr32(c->r[15], c->r[3]);
e72C:  // the end test, then the frame: 0 is the charge
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        throw_pops(c);
        GJUMP(c, img(m, vs::F_0609B7E2));
        return;
    }
    if (rds8(c->r[14] + act::FRAME) != 0) goto e8A8;
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 46;
        GCALL(c, k0::F_060082B4, img(m, 0x0609D770u));
    }
e770:  // line 1: from 60.0 x scale behind and 68.0 above to the throwing point
    c->r[13] = bss(m, vs::LINE_REQUEST);
e784:
    c->r[3] = throw_side(c);
e78A:
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
e78C:
    sh2_muls_w(c, c->r[3], c->r[2]);
e78E:
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X) + c->macl * 0x3C00u);
e7B0:
    sh2_muls_w(c, rd16(c->r[14] + act::SCALE_Y), 0x4400u);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - c->macl);
e7C0:
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
e7C8:
    sh2_muls_w(c, throw_side(c), rd16(c->r[14] + act::SCALE_X));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X) - c->macl * 0x400u);
e7CA:
    sh2_muls_w(c, rd16(c->r[14] + act::SCALE_Y), 0x3000u);
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT) - c->macl);
e7D2:
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
e7E0:
    wr16(c->r[13] + 26, 6);
e7E8:
    wr16(c->r[13] + 24, 0x1846);
e7EC:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x0609D80Au));
e80A:  // line 2: only its start and colour change
    sh2_muls_w(c, throw_side(c), rd16(c->r[14] + act::SCALE_X));
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X) - c->macl * 0x3000u);
e826:
    sh2_muls_w(c, rd16(c->r[14] + act::SCALE_Y), 0x4000u);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr16(c->r[13] + 24, 0x1844);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x0609D838u));
e838:  // a gauge point, its refusal untested
    c->r[4] = c->r[14];
    c->r[5] = 1;
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x0609D850u));
e850:
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
e85A:  // a button from tick 2 on, or the gauge below 0, ends the charge
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0)
        goto e880;
e86A:
    if ((int32_t)rds16(c->r[14] + act::GAUGE) >= 0) goto e8A8;
e880:
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
    goto out;
e8A8:  // the frame test: 0 to 2 the small effect, 3 the object
    c->r[0] = act::FRAME;
e8AE:
    c->r[0] = rd8(c->r[14] + c->r[0]);
e8B2:
    c->t = c->r[0] > 2;
    c->r[12] = 0;
    if (c->t) goto is3;
    goto e8B6;
e8B4:
    c->r[12] = 0;
e8B6:  // the small effect at the throwing point
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[3] = throw_side(c);
e8BA:
    sh2_muls_w(c, c->r[3], rd16(c->r[14] + act::SCALE_X));
e8BE:
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - c->macl * 0x400u);
e8D8:
    sh2_muls_w(c, rd16(c->r[14] + act::SCALE_Y), 0x3000u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
e8E0:
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
e8E2:
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
e8E4:  // the size: the charge's integer part x scale / 256, toward zero
    sh2_muls_w(c, rd16(c->r[14] + act::MOTION_WORD), rd16(c->r[14] + act::SCALE));
e8E6:
    c->r[2] = c->macl;
e8EC:
    if ((int32_t)c->r[2] < 0) c->r[2] += 255;
    wr16(c->r[13] + 42, shar(c->r[2], 8));
e902:
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[12]);
    wr16(c->r[13] + 50, 0x1840);
e912:
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x0609D940u));
e940:
    c->r[0] = rd8(c->r[14] + act::FRAME);
is3:
    if (c->r[0] != 3) goto out;
e954:  // frame 3: the thrown object on its first tick
    c->r[0] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
e958:
    if (c->r[0] != 0) goto out;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D962u));
    goto e962;
e960:
    c->r[4] = 320;
e962:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609D96Eu));
    goto e96E;
e96C:
    c->r[7] = img(m, vs::F_0607C6E2);
e96E:
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto out;
e97C:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609D984u));
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609D98Cu));
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609D994u));
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609D998u));
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609D99Cu));
e99C:  // the object's fields
    wr8(c->r[13] + act::KIND, 1);
    wr8(c->r[13] + act::ACTION, 11);
    wr8(c->r[13] + act::MOTION, 8);
    wr16(c->r[13] + act::COLOUR, 0x1840);
e9BE:
    c->r[3] = throw_side(c);
e9C0:
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
e9C4:
    sh2_muls_w(c, c->r[3], c->r[2]);
e9CA:
    c->r[3] = c->macl * 0x1000u;
e9D4:
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X) - c->r[3]);
e9DC:
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
e9DE:
    wr32(c->r[13] + act::VX, 0x0001C000u);
    wr32(c->r[13] + act::VHEIGHT, 0x00080000u);
e9F4:
    wr32(c->r[13] + act::VDEPTH, c->r[12]);
    wr32(c->r[13] + act::AX, c->r[12]);
e9FA:
    wr32(c->r[13] + act::AHEIGHT, c->r[12]);
    wr32(c->r[13] + act::MOTION_WORD, c->r[12]);
eA0C:
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
eA54:
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
eA5C:
    sh2_muls_w(c, rd16(c->r[14] + act::MOTION_WORD), rd16(c->r[14] + act::SCALE));
eA72:
    c->r[3] = c->macl;
    if ((int32_t)c->r[3] >= 0) goto eA80;
eA74:
    c->r[3] += 255;
eA80:
    wr16(c->r[13] + act::SCALE, shar(c->r[3], 8));
    wr16(c->r[13] + obj::LIFE, 0x3FFF);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
eA94:
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
eA98:
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609DAA6u));
eAA6:  // the epilogue into sound 29, which returns in the routine's place
    c->r[15] += 4;
    c->macl = pop(c);
eAA8:
    c->r[4] = 29;
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
eAAE:
    c->r[14] = pop(c);
    GJUMP(c, k0::F_060082B4);
    return;
out:
    throw_pops(c);
    RTS(c);
}

// 0609DAD0: the swinging shot burst. On frame 4, every pass whose tick is a multiple of 4 (the signed
// remainder, so -1, -2 and -3 are not) fires a projectile at the angle 384 + sine(phase) / 128 (toward
// zero), mirrored to 1024 - that for facing 1, with speeds of 24 x its sine and -24 x its cosine; each
// attempt moves the phase word +180 on by 32, a projectile made or not. At the animation's end, tested
// last, the flight starter. The frame is R14, R13, PR, MACL and 8 bytes: the angle's cosine at +0 and
// its sine at +4. R13 the fighter, R14 the angle and then the projectile.
// Inner entries: 0609DAE0 the frame test of R0; 0609DAE6 and 0609DAF8 the end flag read on the ways
// out; 0609DAE8 the remainder by 4 of the tick; 0609DAF2 its delay slot (R0 = 4, the call skipped);
// 0609DB04 the phase's sine; 0609DB18 the angle from R0 = that sine; 0609DB28 its mirror of R14;
// 0609DB30 the angle's sine, 0609DB34 stored from R0; 0609DB38 the cosine, 0609DB42 stored from R0;
// 0609DB44 the record count; 0609DB4C the allocation with R0 the count; 0609DB54 with R0 the run;
// 0609DB56 the delay slot of its test (R4 = 54) running on into the sound; 0609DB68..0609DB6E the
// second set-up call (R4 = R14 at 0609DB68, + 76 at 0609DB6A, as found at 0609DB6C and 0609DB6E);
// 0609DB78 the fourth; 0609DB88..0609DBCA the kind, look and position (R3 the factor at 0609DBAA and
// MACL the product at 0609DBB0); 0609DBE4 the x speed's division, 0609DC5E stored from R0; 0609DC6E
// and 0609DC78 the y speed's dividend and division, 0609DC7C stored from R0; 0609DC84..0609DC8E the
// zeros, the facing and the depth bias; 0609DCAA the scale from R0 and byte +259; 0609DCBE byte +261;
// 0609DCC4 the phase step; 0609DCD8 the end test; 0609DCEA the exit.
SH2_BODY(eng_0609DAD0, vs::F_0609DAD0, vs::F_0609DAE0, vs::F_0609DAE6, vs::F_0609DAE8, vs::F_0609DAF2,
         vs::F_0609DAF8, vs::F_0609DB04, vs::F_0609DB18, vs::F_0609DB28, vs::F_0609DB30, vs::F_0609DB34,
         vs::F_0609DB38, vs::F_0609DB42, vs::F_0609DB44, vs::F_0609DB4C, vs::F_0609DB54, vs::F_0609DB56,
         vs::F_0609DB68, vs::F_0609DB6A, vs::F_0609DB6C, vs::F_0609DB6E, vs::F_0609DB78, vs::F_0609DB88,
         vs::F_0609DBA6, vs::F_0609DBAA, vs::F_0609DBB0, vs::F_0609DBCA, vs::F_0609DBE4, vs::F_0609DC5E,
         vs::F_0609DC6E, vs::F_0609DC78, vs::F_0609DC7C, vs::F_0609DC84, vs::F_0609DC8C, vs::F_0609DC8E,
         vs::F_0609DCAA, vs::F_0609DCBE, vs::F_0609DCC4, vs::F_0609DCD8, vs::F_0609DCEA)
void eng_0609DAD0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0609D1E8;  // R14, R13, PR, MACL
    // The selector is compared unmapped.
    if (entry == vs::F_0609DAE0) goto eAE0;
    if (entry == vs::F_0609DAE6) goto eAE6;
    if (entry == vs::F_0609DAE8) goto eAE8;
    if (entry == vs::F_0609DAF2) goto eAF2;
    if (entry == vs::F_0609DAF8) goto eAF8;
    if (entry == vs::F_0609DB04) goto eB04;
    if (entry == vs::F_0609DB18) goto eB18;
    if (entry == vs::F_0609DB28) goto eB28;
    if (entry == vs::F_0609DB30) goto eB30;
    if (entry == vs::F_0609DB34) goto eB34;
    if (entry == vs::F_0609DB38) goto eB38;
    if (entry == vs::F_0609DB42) goto eB42;
    if (entry == vs::F_0609DB44) goto eB44;
    if (entry == vs::F_0609DB4C) goto eB4C;
    if (entry == vs::F_0609DB54) goto eB54;
    if (entry == vs::F_0609DB56) goto eB56;
    if (entry == vs::F_0609DB68) goto eB68;
    if (entry == vs::F_0609DB6A) goto eB6A;
    if (entry == vs::F_0609DB6C) goto eB6C;
    if (entry == vs::F_0609DB6E) goto eB6E;
    if (entry == vs::F_0609DB78) goto eB78;
    if (entry == vs::F_0609DB88) goto eB88;
    if (entry == vs::F_0609DBA6) goto eBA6;
    if (entry == vs::F_0609DBAA) goto eBAA;
    if (entry == vs::F_0609DBB0) goto eBB0;
    if (entry == vs::F_0609DBCA) goto eBCA;
    if (entry == vs::F_0609DBE4) goto eBE4;
    if (entry == vs::F_0609DC5E) goto eC5E;
    if (entry == vs::F_0609DC6E) goto eC6E;
    if (entry == vs::F_0609DC78) goto eC78;
    if (entry == vs::F_0609DC7C) goto eC7C;
    if (entry == vs::F_0609DC84) goto eC84;
    if (entry == vs::F_0609DC8C) goto eC8C;
    if (entry == vs::F_0609DC8E) goto eC8E;
    if (entry == vs::F_0609DCAA) goto eCAA;
    if (entry == vs::F_0609DCBE) goto eCBE;
    if (entry == vs::F_0609DCC4) goto eCC4;
    if (entry == vs::F_0609DCD8) goto eCD8;
    if (entry == vs::F_0609DCEA) goto eCEA;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[0] = rd8(c->r[13] + act::FRAME);
eAE0:  // frame 4 only
    if (c->r[0] == 4) goto eAE8;
eAE6:
    c->r[0] = (uint32_t)rds8(c->r[13] + act::ANIM_END);
    goto end_test;
eAE8:  // every fourth tick, by the signed remainder
    c->r[1] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609DAF4u));
    goto shot_test;
eAF2:
    c->r[0] = 4;
shot_test:
    if (c->r[0] == 0) goto eB04;
eAF8:
    c->r[0] = (uint32_t)rds8(c->r[13] + act::ANIM_END);
    goto end_test;
eB04:  // the angle: 384 + the phase's sine / 128, toward zero
    c->r[4] = rd16(c->r[13] + act::MODE_TIMER) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x0609DB18u));
eB18:
    if ((int32_t)c->r[0] < 0) c->r[0] += 127;
    c->r[14] = 384u + shar(c->r[0], 7);
    if (rd8(c->r[13] + act::FACING) == 0) goto eB30;
eB28:
    c->r[14] = 1024u - c->r[14];
eB30:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x0609DB34u));
eB34:
    wr16(c->r[15] + 4, c->r[0]);
eB38:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x0609DB42u));
eB42:
    wr16(c->r[15] + 0, c->r[0]);
eB44:  // the projectile
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609DB4Cu));
eB4C:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609DB54u));
eB54:
    c->r[14] = c->r[0];
    c->r[4] = 54;
    if (c->r[14] == 0) goto eCC4;
    goto sound;
eB56:
    c->r[4] = 54;
sound:
    GCALL(c, k0::F_060082B4, img(m, 0x0609DB5Eu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609DB68u));
eB68:
    c->r[4] = c->r[14];
eB6A:
    c->r[4] += obj::ANIM;
eB6C:
eB6E:
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609DB70u));
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609DB78u));
eB78:
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609DB80u));
    c->r[4] = c->r[14] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609DB88u));
eB88:  // the projectile's fields
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 10);
    wr16(c->r[14] + act::COLOUR, 0x1840);
eBA6:  // 36.0 x scale in front, 32.0 x scale above
    c->r[3] = 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
eBAA:
    sh2_muls_w(c, c->r[3], rd16(c->r[13] + act::SCALE_X));
eBB0:
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - c->macl * 0x2400u);
    sh2_muls_w(c, rd16(c->r[13] + act::SCALE_Y), 0x2000u);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) - c->macl);
eBCA:
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
eBE4:  // the speeds: the sine and the cosine x 6144 / 256
    sh2_muls_w(c, rd16(c->r[15] + 4), 6144);
    c->r[1] = c->macl;
    if (rd8(c->r[13] + act::FACING) != 0) c->r[1] = 0u - c->r[1];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609DC5Eu));
eC5E:
    wr32(c->r[14] + act::VX, c->r[0]);
eC6E:
    sh2_muls_w(c, rd16(c->r[15] + 0), 6144);
    c->r[1] = 0u - c->macl;
eC78:
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609DC7Cu));
eC7C:
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    c->r[0] = 0;
    wr32(c->r[14] + act::VDEPTH, c->r[0]);
eC84:
    wr32(c->r[14] + act::MOTION_WORD, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AX, c->r[0]);
eC8C:
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
eC8E:
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS));
    sh2_muls_w(c, rd16(c->r[13] + act::SCALE), 384);
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609DCAAu));
eCAA:
    wr16(c->r[14] + act::SCALE, c->r[0]);
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
eCBE:
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609DCC4u));
eCC4:  // the phase moves on, a projectile made or not
    wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[13] + act::MODE_TIMER) + 32u);
eCD8:
    c->r[0] = (uint32_t)rds8(c->r[13] + act::ANIM_END);
end_test:
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0609B7E2));
        return;
    }
eCEA:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
