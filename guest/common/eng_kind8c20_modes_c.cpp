// Fighter kind 8C20's motion modes 30 (the shots in four rotating directions) and 31 (the beam to a
// steerable target point).
#include "guest/common/eng.h"
#include "guest/common/eng_kind8c20_modes.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06095B48 (R13 = the fighter throughout) with its inner entries, each continuing the one before:
// 06095B64 (R0 = the frame: the frame-5 test), 06095B68 (the end test, also reached at 06095B74),
// 06095B6C (the even-tick test), 06095B72 (R1 = the timer, R3 = the remainder routine), 06095B84 to
// 06095B98 (the angle built in R14 from the counter: R14 <<= 4; R14 = -(R14 << 2); R0 += 7 and R1 =
// the facing; R14 += R3 (384) with R2 = 1024 when the facing is not 0, at 06095B94 always; R14 = R2 -
// R14), 06095B9C (R14 = the angle: the shot) and 06095BA0 (the sine's return: R0 = the sine). Mode
// 30: on every even tick of frames 2 and 5 a shot along angle 384 - 64w (1024 minus it for facing 1)
// from a point ahead of the body, w = the counter +180, which then steps on modulo 4 whether or not a
// run was free; each shot gets sound 22 and an effect at its start. Standing at the animation's end.
SH2_BODY(eng_06095B48, vs::F_06095B48, vs::F_06095B64, vs::F_06095B68, vs::F_06095B6C, vs::F_06095B72,
         vs::F_06095B84, vs::F_06095B88, vs::F_06095B8C, vs::F_06095B90, vs::F_06095B94, vs::F_06095B98,
         vs::F_06095B9C, vs::F_06095BA0)
void eng_06095B48(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0607045C;
    if (entry == vs::F_06095BA0) goto sine;
    if (entry == vs::F_06095B9C) goto shot;
    if (entry == vs::F_06095B98) goto mirror;
    if (entry == vs::F_06095B94) goto always;
    if (entry == vs::F_06095B90) goto add;
    if (entry == vs::F_06095B8C) goto facing;
    if (entry == vs::F_06095B88) goto times64;
    if (entry == vs::F_06095B84) goto times16;
    if (entry == vs::F_06095B72) goto remainder;
    if (entry == vs::F_06095B6C) goto even;
    if (entry == vs::F_06095B68) goto end;
    if (entry == vs::F_06095B64) goto frame5;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[0] = c->r[4] = rd8(c->r[13] + act::FRAME);
    if (c->r[0] == 2) goto even;
frame5:
    if (c->r[0] == 5) goto even;
end:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
even:
    c->r[3] = k0::F_0601B7A4;
    c->r[0] = 84;
    c->r[1] = (uint32_t)rds16(c->r[13] + c->r[0]);
remainder:
    c->r[0] = 2;
    GCALL(c, c->r[3], img(m, 0x06095B78u));
    if (c->r[0] != 0) goto end;
    c->r[0] = 180;
    c->r[14] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[3] = 384;
times16:
    c->r[14] <<= 4;
times64:
    c->r[14] = 0u - (c->r[14] << 2);
facing:
    c->r[0] += 7;
    c->r[1] = (uint32_t)rds8(c->r[13] + c->r[0]);
add:
    c->r[14] += c->r[3];
    if (c->r[1] == 0) goto shot;
    c->r[2] = 1024;
    goto mirror;
always:
    c->r[14] += c->r[3];
    c->r[2] = 1024;
mirror:
    c->r[14] = c->r[2] - c->r[14];
shot:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, vs::F_06095BA0));
sine:
    c->r[4] = c->r[14];
    c->r[12] = c->r[0];
    GCALL(c, k0::F_06009772, img(m, 0x06095BA8u));
    c->r[11] = c->r[0];
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x06095BB6u), img(m, 0x06095BC0u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto counter;
    ENG_RESET_BLOCKS(14, true, img(m, 0x06095BCAu));
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::ANIMATION, 11);
    wr8(c->r[14] + obj::STEP, 4);
    wr16(c->r[14] + obj::COLOUR, 0x1840);
    if (rd8(c->r[13] + act::FRAME) == 2) {
        GDIVIDE(c, k8c20_mul16(c->r[12], rd16(c->r[13] + act::SCALE_X)), 256u, img(m, 0x06095C0Au));
        wr32(c->r[14] + obj::X,
             rd32(c->r[13] + act::X) -
                 k8c20_mul16(rd16(c->r[13] + act::SCALE_X), k8c20_side(c->r[13])) * 0x5400u + (c->r[0] << 6));
        GDIVIDE(c, k8c20_mul16(c->r[11], rd16(c->r[13] + act::SCALE_Y)), 256u, img(m, 0x06095C32u));
        wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) -
                                         k8c20_mul16(rd16(c->r[13] + act::SCALE_Y), 0x2400) - (c->r[0] << 6));
    }
    if (rd8(c->r[13] + act::FRAME) == 5) {
        GDIVIDE(c, k8c20_mul16(c->r[12], rd16(c->r[13] + act::SCALE_X)), 256u, img(m, 0x06095C5Au));
        wr32(c->r[14] + obj::X,
             rd32(c->r[13] + act::X) -
                 k8c20_mul16(rd16(c->r[13] + act::SCALE_X), k8c20_side(c->r[13])) * 0x5000u + (c->r[0] << 6));
        GDIVIDE(c, k8c20_mul16(c->r[11], rd16(c->r[13] + act::SCALE_Y)), 256u, img(m, 0x06095C82u));
        wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) -
                                         k8c20_mul16(rd16(c->r[13] + act::SCALE_Y), 0x2000) - (c->r[0] << 6));
    }
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    GABS(c, c->r[12] << 5, img(m, 0x06095C9Eu));
    wr32(c->r[14] + obj::VX, c->r[0]);
    wr32(c->r[14] + obj::VHEIGHT, 0u - (c->r[11] << 5));
    wr32(c->r[14] + obj::VDEPTH, 0);
    wr32(c->r[14] + obj::ADEPTH, 0);
    wr32(c->r[14] + obj::AHEIGHT, 0);
    wr32(c->r[14] + obj::AX, 0);
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
    GDIVIDE(c, (uint32_t)rds16(c->r[13] + act::SCALE), 3u, img(m, 0x06095CC6u));
    wr16(c->r[14] + obj::SCALE, c->r[0]);
    wr16(c->r[14] + obj::LIFE, 16);
    wr8(c->r[14] + obj::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + obj::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x06095CEAu));
    c->r[4] = 22;
    GCALL(c, k0::F_060082B4, img(m, 0x06095CF2u));
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[12] + 4, rd32(c->r[14] + obj::X));
    wr32(c->r[12] + 8, rd32(c->r[14] + obj::HEIGHT));
    wr32(c->r[12] + 12, rd32(c->r[14] + obj::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[12] + o, 0);
    GDIVIDE(c, (uint32_t)rds16(c->r[13] + act::SCALE), 2u, img(m, 0x06095D1Eu));
    wr16(c->r[12] + 42, c->r[0]);
    wr8(c->r[12] + 52, 16);
    wr8(c->r[12] + 54, 0);
    wr16(c->r[12] + 50, rd16(c->r[14] + obj::COLOUR) | 0x1800u);
    wr8(c->r[12] + 55, rd8(c->r[14] + obj::FACING));
    wr16(c->r[12] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x06095D42u));
counter:
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::MODE_TIMER) + 1u, 4u, img(m, 0x06095D50u));
    wr16(c->r[13] + act::MODE_TIMER, c->r[0]);
    goto end;
}

namespace {

// Mode 31's emission point E ahead of and above the fighter R14, 4.0 nearer in depth.
void beam_point(const sh2_ctx *c, uint32_t p) {
    const uint32_t a = c->r[14];
    wr32(p + 0, rd32(a + act::X) - k8c20_mul16(k8c20_side(a), rd16(a + act::SCALE_X)) * 0x1400u);
    wr32(p + 4, rd32(a + act::HEIGHT) - k8c20_mul16(rd16(a + act::SCALE_Y), 0x7C00));
    wr32(p + 8, rd32(a + act::DEPTH) - 0x40000u);
}

}  // namespace

// 06095E80: mode 31, the beam. The speed longs +136 to +144 hold the target point. On frame 2: sound
// 33 every sixth tick; at tick 0 a growing flash object at the emission point; every tick the beam's
// straight line to the target; every even tick a delayed burst object at the target (it waits 32
// frames, then plays action 71 with sound 23); the target moves 1.5 along the facing and, by the held
// 0x10 and 0x20, 1.5 in depth within -256.0 to 1024.0. At the animation's end the free movement when
// above the floor, else standing.
// eng_kind8c20_beam: the same routine in the form of the copies that also save R11 and keep R11 = 0 and
// R12 = 0x10 while it runs (wide_saves).
void eng_kind8c20_beam(sh2_ctx *c, const sh2_reloc *m, bool wide_saves) {
    const sh2_saves &S = wide_saves ? vs::SAVES_0607045C : vs::SAVES_0606E5E0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (wide_saves) {
        c->r[11] = 0;
        c->r[12] = 0x10;
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        if ((int32_t)rd32(c->r[4] + act::HEIGHT) < (int32_t)rd32(c->r[4] + act::FLOOR))
            GJUMP(c, img(m, vs::F_06094B36));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) != 2) {
        pop_saves(c, S);
        RTS(c);
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 6u, img(m, 0x06095EB2u));
    if (c->r[0] == 0) {
        c->r[4] = 33;
        GCALL(c, k0::F_060082B4, img(m, 0x06095EBEu));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                          img(m, 0x06095ED2u));
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13];
            wr16(o + obj::LIFE, 16);
            wr8(o + obj::KIND, 0);
            wr8(o + obj::STEP, 28);
            wr8(o + obj::BOX_PATTERN, 4);
            wr16(o + obj::COLOUR, 0x1850);
            beam_point(c, o + obj::X);
            for (uint32_t k = 136; k <= 152; k += 4) wr32(o + k, 0);
            wr32(o + obj::ADEPTH, 16);
            wr8(o + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 8));
        }
    }
    c->r[13] = bss(m, vs::LINE_REQUEST);
    beam_point(c, c->r[13]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::VX));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(c->r[13] + 24, 0x1858);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070E98), img(m, 0x06095F6Au));
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x06095F76u));
    if (c->r[0] == 0) {
        ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                          img(m, 0x06095F84u));
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13], a = c->r[14];
            wr8(o + obj::KIND, 0);
            wr8(o + obj::ANIMATION, 71);
            wr8(o + obj::STEP, 6);
            wr16(o + obj::COUNTER, 32);
            wr16(o + obj::COLOUR, 0x1840);
            wr32(o + obj::X, rd32(a + act::VX));
            wr32(o + obj::HEIGHT, rd32(a + act::VHEIGHT));
            wr32(o + obj::DEPTH, rd32(a + act::VDEPTH));
            for (uint32_t k = 136; k <= 156; k += 4) wr32(o + k, 0);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 4 * 3));
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609602Au));
            wr32(c->r[13] + obj::AHEIGHT, 23);
        }
    }
    wr32(c->r[14] + act::VX,
         rd32(c->r[14] + act::VX) + (rd8(c->r[14] + act::FACING) == 0 ? 0x180000u : 0xFFE80000u));
    if (rd16(c->r[14] + act::HELD) & 0x10u)
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + 0x180000u);
    if (rd16(c->r[14] + act::HELD) & 0x20u)
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) - 0x180000u);
    if ((int32_t)rd32(c->r[14] + act::VDEPTH) < (int32_t)0xFF000000u)
        wr32(c->r[14] + act::VDEPTH, 0xFF000000u);
    if ((int32_t)rd32(c->r[14] + act::VDEPTH) > 0x04000000) wr32(c->r[14] + act::VDEPTH, 0x04000000u);
    pop_saves(c, S);
    RTS(c);
}
SH2_BODY(eng_06095E80, vs::F_06095E80)
void eng_06095E80(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_kind8c20_beam(c, m, false);
}
