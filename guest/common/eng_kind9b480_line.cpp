// Fighter kind 9B480's motion routine with a line to a steered point. The move's starter leaves a
// target point in the fighter's longs +136 / +140 / +144; while the animation stands on frame 2 every
// step draws a straight line from the hand point (20.0 per 1.0 of x scale in front, 124.0 per 1.0 of
// y scale above, 4.0 nearer) to the target, places a growing object at the hand on tick 0 and a
// delayed burst at the target on every even tick (sound 33 on every sixth), then moves the target
// 24.0 forward and lets the pad move it in depth between -256.0 and 1024.0. At the animation's end the
// fighter stands when on its floor, else goes on in the kind's action 52 starter. R14 holds the
// fighter, R13 the newest object, R11 = 0 and R12 = 0x10.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SL = vs::SAVES_0609CE74;  // R14, R13, R12, R11, PR, MACL

constexpr sh2_saves PAST_MACL{14, 13, 12, 11, SH2_PR};  // the frame once MACL is popped
constexpr sh2_saves LAST_TWO{14, 13};                   // the exit's last pops

constexpr uint32_t DEPTH_MIN = 0xFF000000u;  // -256.0
constexpr uint32_t DEPTH_MAX = 0x04000000u;  // 1024.0

// The signed 16-bit product the guest forms with muls.w.
uint32_t line_mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// The hand point of fighter R14: R1, R2, R3 = x, y, z; MACL as the last product leaves it.
void line_hand(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[3] = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
    c->macl = line_mul16(c->r[3], rd16(a + act::SCALE_X));
    c->r[1] = rd32(a + act::X) - c->macl * 0x1400u;
    c->macl = line_mul16(rd16(a + act::SCALE_Y), 0x7C00u);
    c->r[2] = rd32(a + act::HEIGHT) - c->macl;
    c->r[3] = rd32(a + act::DEPTH) + 0xFFFC0000u;
}

// The guest's division of a signed word by 2^k toward zero (the shifts with the correction).
uint32_t line_div_pow2(uint32_t v, int k) {
    if ((int32_t)v < 0) v += (1u << k) - 1u;
    return shar(v, k);
}

}  // namespace

// 0609CE74 (R4 the fighter). Inner entries, by step: 0609CE7C with R14 and R13 pushed; 0609CE86 and
// 0609CE88 the end flag's load and test; 0609CE90 and 0609CE94 the floor compare; 0609CE98 and 0609CE9A
// the standing tail; 0609CEA4 and 0609CEAE the two tails' last pop (R14) and jump, R4 the fighter as
// found. 0609CED4 the frame test; 0609CF0A the remainder by 6 back in R0; 0609CF12 and 0609CF14 past
// the sound (R11 = 0, R12 = 0x10, the tick test). Object A: 0609CF42 the allocation with R0 the count,
// 0609CF60 with R0 the run, 0609CF72 the second set-up call, 0609CF9C and 0609CF9E its fields, 0609CFC4
// the hand point, 0609CFCE the zeros, 0609CFD4 the facing and 0609CFDC the scale. 0609CFE4 the line's
// request; 0609D014 its call's delay slot (R4 = the line request, the call skipped). Object B: 0609D068
// and 0609D070 the size call, 0609D076 its delay slot (R4 = 320, the call skipped), 0609D078, 0609D07E
// and 0609D080 the allocation with R0 the count, 0609D088 with R0 the run, 0609D098 and 0609D09C the
// first set-up call, 0609D09E and 0609D0A6 the delay slots of the first two (R4 = R13, R4 += 76),
// 0609D0A0 and 0609D0A4 the second, 0609D0AA the third, 0609D0B0 the fourth, 0609D0BA the fifth;
// 0609D0C4 and 0609D0C6 its fields, 0609D0D0 the counter and colour, 0609D0DC the target point,
// 0609D0E2 the zeros, 0609D0E6 the facing and depth bias, 0609D0FA the scale and the copy, 0609D104
// the sound id. 0609D10C, 0609D114 and 0609D12C the target's x step, 0609D134 and 0609D148 the two pad
// bits, 0609D198, 0609D1A0 and 0609D1A2 the lower limit, 0609D1B8 and 0609D1CC the upper, 0609D1D8 the
// exit; 0609D1DC and 0609D1E2 the common exit past the MACL pop (PR, R11, R12, then R13, R14). R13 is
// the newest object and R11 = 0, R12 = 0x10 wherever the steps use them. 0609D0CA, 0609D0D2 and
// 0609D0E4, inside object B's stores of constants and zeros, run from their stores' entries 0609D0C6,
// 0609D0D0 and 0609D0E2 again (the same values stored; no call between).
SH2_BODY(eng_0609CE74, vs::F_0609CE74, vs::F_0609CE7C, vs::F_0609CE86, vs::F_0609CE88, vs::F_0609CE90,
         vs::F_0609CE94, vs::F_0609CE98, vs::F_0609CE9A, vs::F_0609CEA4, vs::F_0609CEAE, vs::F_0609CED4,
         vs::F_0609CF0A, vs::F_0609CF12, vs::F_0609CF14, vs::F_0609CF42, vs::F_0609CF60, vs::F_0609CF72,
         vs::F_0609CF9C, vs::F_0609CF9E, vs::F_0609CFC4, vs::F_0609CFCE, vs::F_0609CFD4, vs::F_0609CFDC,
         vs::F_0609CFE4, vs::F_0609D014, vs::F_0609D068, vs::F_0609D070, vs::F_0609D076, vs::F_0609D078,
         vs::F_0609D07E, vs::F_0609D080, vs::F_0609D088, vs::F_0609D098, vs::F_0609D09C, vs::F_0609D09E,
         vs::F_0609D0A0, vs::F_0609D0A4, vs::F_0609D0A6, vs::F_0609D0AA, vs::F_0609D0B0, vs::F_0609D0BA,
         vs::F_0609D0C4, vs::F_0609D0C6, vs::F_0609D0D0, vs::F_0609D0DC, vs::F_0609D0E2, vs::F_0609D0E6,
         vs::F_0609D0FA, vs::F_0609D104, vs::F_0609D10C, vs::F_0609D114, vs::F_0609D12C, vs::F_0609D134,
         vs::F_0609D148, vs::F_0609D198, vs::F_0609D1A0, vs::F_0609D1A2, vs::F_0609D1B8, vs::F_0609D1CC,
         vs::F_0609D1D8, vs::F_0609D1DC, vs::F_0609D1E2, vs::F_0609D0CA, vs::F_0609D0D2, vs::F_0609D0E4)
void eng_0609CE74(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609CE7C) {
        push_saves(c, SL, 2);
        goto pushed;
    }
    if (entry == vs::F_0609CE86 || entry == vs::F_0609CE88) goto end_test;
    if (entry == vs::F_0609CE90 || entry == vs::F_0609CE94) goto floor_test;
    if (entry == vs::F_0609CE98 || entry == vs::F_0609CE9A) goto stand;
    if (entry == vs::F_0609CEA4) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    if (entry == vs::F_0609CEAE) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_0609B7E2));
        return;
    }
    if (entry == vs::F_0609CED4) goto frame_test;
    if (entry == vs::F_0609CF0A) goto sound_test;
    if (entry == vs::F_0609CF12 || entry == vs::F_0609CF14) goto consts;
    if (entry == vs::F_0609CF42) goto a_alloc;
    if (entry == vs::F_0609CF60) goto a_found;
    if (entry == vs::F_0609CF72) goto a_anim;
    if (entry == vs::F_0609CF9C || entry == vs::F_0609CF9E) goto a_fields;
    if (entry == vs::F_0609CFC4) goto a_hand;
    if (entry == vs::F_0609CFCE) goto a_zeros;
    if (entry == vs::F_0609CFD4) goto a_facing;
    if (entry == vs::F_0609CFDC) goto a_scale;
    if (entry == vs::F_0609CFE4) goto line;
    if (entry == vs::F_0609D014) {
        c->r[4] = bss(m, vs::LINE_REQUEST);
        goto drawn;
    }
    if (entry == vs::F_0609D068 || entry == vs::F_0609D070) goto burst_size;
    if (entry == vs::F_0609D076) {
        c->r[4] = 320;
        goto burst_run;
    }
    if (entry == vs::F_0609D078 || entry == vs::F_0609D07E || entry == vs::F_0609D080) goto burst_run;
    if (entry == vs::F_0609D088) goto burst_found;
    if (entry == vs::F_0609D098 || entry == vs::F_0609D09C) goto burst_setup;
    if (entry == vs::F_0609D09E) {
        c->r[4] = c->r[13];
        goto burst_anim;
    }
    if (entry == vs::F_0609D0A0 || entry == vs::F_0609D0A4) goto burst_anim;
    if (entry == vs::F_0609D0A6) {
        c->r[4] += 76u;
        goto burst_boxes;
    }
    if (entry == vs::F_0609D0AA) goto burst_boxes;
    if (entry == vs::F_0609D0B0) goto burst_pos;
    if (entry == vs::F_0609D0BA) goto burst_state;
    if (entry == vs::F_0609D0C4 || entry == vs::F_0609D0C6 || entry == vs::F_0609D0CA) goto burst_fields;
    if (entry == vs::F_0609D0D0 || entry == vs::F_0609D0D2) goto burst_counter;
    if (entry == vs::F_0609D0DC) goto burst_point;
    if (entry == vs::F_0609D0E2 || entry == vs::F_0609D0E4) goto burst_zeros;
    if (entry == vs::F_0609D0E6) goto burst_facing;
    if (entry == vs::F_0609D0FA) goto burst_scale;
    if (entry == vs::F_0609D104) goto burst_sound;
    if (entry == vs::F_0609D10C || entry == vs::F_0609D114 || entry == vs::F_0609D12C) goto step;
    if (entry == vs::F_0609D134) goto pad_down;
    if (entry == vs::F_0609D148) goto pad_up;
    if (entry == vs::F_0609D198 || entry == vs::F_0609D1A0 || entry == vs::F_0609D1A2) goto limit_min;
    if (entry == vs::F_0609D1B8 || entry == vs::F_0609D1CC) goto limit_max;
    if (entry == vs::F_0609D1D8) goto leave;
    if (entry == vs::F_0609D1DC) {
        pop_saves(c, PAST_MACL);
        RTS(c);
        return;
    }
    if (entry == vs::F_0609D1E2) {
        pop_saves(c, LAST_TWO);
        RTS(c);
        return;
    }
    push_saves(c, SL);
pushed:
    c->r[14] = c->r[4];
end_test:
    if (rds8(c->r[14] + act::ANIM_END) != 1) goto frame_test;
floor_test:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) {
        c->r[4] = c->r[14];
        pop_saves(c, SL);
        GJUMP(c, img(m, vs::F_0609B7E2));
        return;
    }
stand:
    c->r[4] = c->r[14];
    pop_saves(c, SL);
    GJUMP(c, img(m, vs::F_0606BAF8));
    return;
frame_test:
    if (rd8(c->r[14] + act::FRAME) != 2) goto leave;
    // Sound 33 on every sixth tick (the remainder keeps the timer's sign).
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 6;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609CF0Au));
sound_test:
    if (c->r[0] == 0) {
        c->r[4] = 33;
        GCALL(c, k0::F_060082B4, img(m, 0x0609CF12u));
    }
consts:
    c->r[11] = 0;
    c->r[12] = 0x10;
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0) goto line;
    // The growing object at the hand.
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609CF42u));
a_alloc:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x0609CF60u));
a_found:
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto line;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609CF72u));
a_anim:
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609CF7Cu));
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609CF86u));
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609CF90u));
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609CF9Cu));
a_fields:
    wr16(c->r[13] + obj::LIFE, c->r[12]);
    wr8(c->r[13] + obj::KIND, c->r[11]);
    wr8(c->r[13] + obj::STEP, 28);
    wr8(c->r[13] + obj::BOX_PATTERN, 4);
    wr16(c->r[13] + obj::COLOUR, 0x1850);
a_hand:
    line_hand(c);
    wr32(c->r[13] + obj::X, c->r[1]);
    wr32(c->r[13] + obj::HEIGHT, c->r[2]);
    wr32(c->r[13] + obj::DEPTH, c->r[3]);
a_zeros:
    wr32(c->r[13] + obj::AHEIGHT, c->r[11]);
    wr32(c->r[13] + obj::AX, c->r[11]);
    wr32(c->r[13] + obj::VDEPTH, c->r[11]);
    wr32(c->r[13] + obj::VHEIGHT, c->r[11]);
    wr32(c->r[13] + obj::VX, c->r[11]);
    wr32(c->r[13] + obj::ADEPTH, c->r[12]);
a_facing:
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
a_scale:
    wr16(c->r[13] + obj::SCALE, line_div_pow2((uint32_t)rds16(c->r[14] + act::SCALE), 3));
line:
    // The line from the hand to the target.
    line_hand(c);
    c->r[4] = bss(m, vs::LINE_REQUEST);
    wr32(c->r[4] + 0, c->r[1]);
    wr32(c->r[4] + 4, c->r[2]);
    wr32(c->r[4] + 8, c->r[3]);
    wr32(c->r[4] + 12, rd32(c->r[14] + act::VX));
    wr32(c->r[4] + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[4] + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(c->r[4] + 24, 0x1858);
    GCALL(c, img(m, vs::F_06070E98), img(m, 0x0609D016u));
drawn:
    // The burst at the target on every even tick.
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609D05Cu));
    if (c->r[0] != 0) goto step;
burst_size:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D078u));
burst_run:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609D088u));
burst_found:
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto step;
burst_setup:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609D0A0u));
burst_anim:
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609D0A8u));
burst_boxes:
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609D0B0u));
burst_pos:
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609D0BAu));
burst_state:
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609D0C4u));
burst_fields:
    wr8(c->r[13] + obj::KIND, c->r[11]);
    wr8(c->r[13] + obj::ANIMATION, 71);
    wr8(c->r[13] + obj::STEP, 6);
burst_counter:
    wr16(c->r[13] + obj::COUNTER, 32);
    wr16(c->r[13] + obj::COLOUR, 0x1840);
burst_point:
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::VX));
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::VDEPTH));
burst_zeros:
    wr32(c->r[13] + obj::ADEPTH, c->r[11]);
    wr32(c->r[13] + obj::AHEIGHT, c->r[11]);
    wr32(c->r[13] + obj::AX, c->r[11]);
    wr32(c->r[13] + obj::VDEPTH, c->r[11]);
    wr32(c->r[13] + obj::VHEIGHT, c->r[11]);
    wr32(c->r[13] + obj::VX, c->r[11]);
burst_facing:
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
burst_scale:
    c->r[3] = line_div_pow2((uint32_t)rds16(c->r[14] + act::SCALE), 2);
    c->macl = c->r[3] * 3u;
    wr16(c->r[13] + obj::SCALE, c->macl);
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609D104u));
burst_sound:
    wr32(c->r[13] + obj::AHEIGHT, 23);
step:
    // The target 24.0 (0x00180000) forward, then in depth by the pad within its limits.
    c->r[3] = rds8(c->r[14] + act::FACING) == 0 ? 0x00180000u : 0xFFE80000u;
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + c->r[3]);
pad_down:
    c->r[2] = rd16(c->r[14] + act::HELD);
    if (c->r[2] & 0x0010u) wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + 0x00180000u);
pad_up:
    c->r[2] = rd16(c->r[14] + act::HELD);
    if (c->r[2] & 0x0020u) wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + 0xFFE80000u);
limit_min:
    if ((int32_t)rd32(c->r[14] + act::VDEPTH) < (int32_t)DEPTH_MIN) wr32(c->r[14] + act::VDEPTH, DEPTH_MIN);
limit_max:
    if ((int32_t)rd32(c->r[14] + act::VDEPTH) > (int32_t)DEPTH_MAX) wr32(c->r[14] + act::VDEPTH, DEPTH_MAX);
leave:
    pop_saves(c, SL);
    RTS(c);
}
