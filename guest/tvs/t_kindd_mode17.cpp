// Fighter kind D's motion mode 17 (action 114), the burst sequence scripted by the animation frame and
// its timer, with TVS.BIN's points inside it. R4 = the fighter, kept in R14. The routine pushes R14 to
// R8, PR and MACL and one local word (a 16-bit temporary at +0), and keeps R12 = 1, R11 = 0, R9 = the
// random routine and R10 = the absolute value; R8 and R13 hold the callee and the record in use: the
// line drawer and the line request for the lightning, the sound routine and the effect request from
// the bursts on. Frames 1-24: two chances in 16 of a jagged line twice over the fighter (frame 1 also
// lifts it by 1.0 each tick); frames 3-24, on every fourth tick of the counter +156: sound 23 and three
// pieces around the fighter. Frame 25: the flag bit at tick 40, sound 38 and the ramp to base + 200 at
// tick 0, a falling child every 16 ticks and a radial piece every second. Frame 26: sound 38 at tick 0.
// Frame 27: the flag bit cleared at tick 120, sound 34 and the ramp back at tick 0, a particle over the
// stage every fourth tick. Every tick then offers the camera a point above the fighter and counts
// +156; at the animation's end the task state 2, action 0, mode 1.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S17 = vs::SAVES_0606E3B4;  // R14 .. R8, PR, MACL
constexpr uint32_t REQ = tvs::EFFECT_REQUEST;
constexpr uint32_t CAMERA_POINTS = 32;  // entries of each camera point list

void end17(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S17);
    RTS(c);
}
uint32_t frame(sh2_ctx *c) {
    return rd8(c->r[14] + act::FRAME);
}
uint32_t ticks(sh2_ctx *c) {
    return (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER);
}
// A height above the fighter: y - s16 height scale * k.
uint32_t above(sh2_ctx *c, uint32_t k) {
    return rd32(c->r[14] + act::HEIGHT) - (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y) * k;
}

// Entries: 06095364 (the burst's code word on: R0 = 50, R3 = 0x1840, R4 = R13 = the effect request),
// 06095384 (the third piece: the second's return point), 06095394 (frame 25's test: T = frame 25),
// 06095504 (the radial piece's height: R0 = 128, R3 = the height scale), 06095524 (the sine's return
// point: R0 = the sine, R12 = the angle), 06095534 (its speeds: R2 = the sine, R4 = the cosine, R3 =
// 32), 06095564 (its bytes: R3 = 11), 06095574 (its code word and spawn: R0 = 50, R3 = 0x1890, R4 = the
// request), 060955C4 (frame 27's tick 0 test: T = tick 0), 060955D4 (its ramp: R4 = R5 = R6 = the
// offsets), 06095694 (the particle's last fields: R0 = 54, R1 = 2), 060956B4 (the camera point: R0 =
// 408, R4 = the camera record, R5 = x), 060956C4 (its append: R3 = R4 = the camera record), 060956E4
// (its height and depth: R1 = the scale, R3 = the height list's entry, R4 = the camera record).
void mode17(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x06095364u: goto burst_code;
    case 0x06095384u: goto third_piece;
    case 0x06095394u: goto frame25_test;
    case 0x06095504u: goto radial_height;
    case 0x06095524u: goto radial_sine;
    case 0x06095534u: goto radial_speeds;
    case 0x06095564u: goto radial_bytes;
    case 0x06095574u: goto radial_code;
    case 0x060955C4u: goto frame27_tick0;
    case 0x060955D4u: goto frame27_ramp;
    case 0x06095694u: goto particle_last;
    case 0x060956B4u: goto camera;
    case 0x060956C4u: goto camera_append;
    case 0x060956E4u: goto camera_height;
    default: break;
    }
    push_saves(c, S17);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[11] = 0;
    c->r[9] = k0::F_06012336;
    c->r[10] = k0::F_0601BBBC;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606DAC0, 0x0609516Eu);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606DAE2, 0x06095176u);
        wr8(c->r[14] + act::ACTION, c->r[11]);
        wr8(c->r[14] + act::MOTION, c->r[12]);
        return end17(c);
    }
    if (frame(c) == 1) {
        wr8(c->r[14] + act::BOX_MASK, c->r[11]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x10000u);
    }
    c->r[8] = tvs::F_06070E92;
    c->r[13] = tvs::LINE_REQUEST;
    if (frame(c) >= 1 && frame(c) <= 24) {
        GCALL(c, c->r[9], 0x060951A0u);
        c->r[4] = c->r[0] & 15u;
        GCALL(c, c->r[10], 0x060951A8u);
        if (c->r[0] == 0) {
            wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
            wr32(c->r[13] + 4, above(c, 0x6000));
            wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
            wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 26, 4);
            GCALL(c, c->r[9], 0x060951D2u);
            c->r[1] = c->r[0];
            c->r[0] = 6;
            GCALL(c, k0::F_0601B86C, 0x060951DAu);
            c->r[4] = c->r[0];
            GCALL(c, c->r[10], 0x060951E0u);
            wr16(c->r[13] + 24, c->r[0] + 81u);
            c->r[4] = c->r[13];
            GCALL(c, c->r[8], 0x060951E8u);
            c->r[4] = c->r[13];
            GCALL(c, c->r[8], 0x060951EEu);
        }
        GCALL(c, c->r[9], 0x060951F6u);
        c->r[4] = c->r[0] & 15u;
        GCALL(c, c->r[10], 0x060951FEu);
        if (c->r[0] == 0) {
            wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
            wr32(c->r[13] + 4, above(c, 0x6000));
            wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
            wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 26, 4);
            GCALL(c, c->r[9], 0x06095228u);
            c->r[1] = c->r[0];
            c->r[0] = 6;
            GCALL(c, k0::F_0601B86C, 0x06095230u);
            c->r[4] = c->r[0];
            GCALL(c, c->r[10], 0x06095236u);
            wr16(c->r[13] + 24, c->r[0] + 81u);
            c->r[4] = c->r[13];
            GCALL(c, c->r[8], 0x0609523Eu);
            c->r[4] = c->r[13];
            GCALL(c, c->r[8], 0x06095244u);
        }
    }
    c->r[8] = k0::F_060082B4;
    c->r[13] = REQ;
    if (frame(c) >= 3 && frame(c) <= 24) {
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, 0x06095260u);
        if (c->r[0] == 0) {
            c->r[4] = 23;
            GCALL(c, c->r[8], 0x06095268u);
            GCALL(c, c->r[9], 0x0609526Eu);
            c->r[4] = c->r[0] & 63u;
            GCALL(c, c->r[10], 0x06095276u);
            wr16(c->r[15], c->r[0] - 32u);
            GCALL(c, c->r[9], 0x0609527Eu);
            c->r[1] = c->r[0];
            c->r[0] = 96;
            GCALL(c, k0::F_0601B86C, 0x06095286u);
            c->r[4] = c->r[0];
            GCALL(c, c->r[10], 0x0609528Cu);
            {
                const uint32_t s = 2u * (uint32_t)(int32_t)rds8(c->r[14] + act::FACING) - 1u;
                const uint32_t ox = s * (uint32_t)(int32_t)rds16(c->r[15]);
                c->macl = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X) * ox;
                wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - (c->macl << 8));
                c->macl = c->r[0] * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y);
                wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (c->macl << 8));
            }
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[13] + 16, 0xC000);
            wr32(c->r[13] + 20, 0xC000);
            wr32(c->r[13] + 24, 0xC000);
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 52, 66);
            wr8(c->r[13] + 54, c->r[11]);
            c->r[0] = 50;
            c->r[3] = 0x1840;
            c->r[4] = c->r[13];
        burst_code:
            wr16(c->r[4] + c->r[0], c->r[3]);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[4] = c->r[13];
            GCALL(c, tvs::F_06079C74, 0x0609537Cu);
            c->r[4] = c->r[13];
            GCALL(c, tvs::F_06079C74, 0x06095384u);
        third_piece:
            c->r[4] = c->r[13];
            GCALL(c, tvs::F_06079C74, 0x0609538Cu);
        }
    }
    c->t = frame(c) == 25;
frame25_test:
    if (!c->t) goto frame26;
    if ((int32_t)ticks(c) == 40) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) | c->r[12]);
    if (ticks(c) == 0) {
        c->r[4] = 38;
        GCALL(c, c->r[8], 0x060953B4u);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, tvs::F_0606445C, 0x060953C8u, 200, 200, 200);
        GCALL_ARGS(c, tvs::F_06064492, 0x060953D8u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    }
    c->r[1] = ticks(c);
    c->r[0] = 16;
    GCALL(c, k0::F_0601B7A4, 0x060953E6u);
    if (c->r[0] == 0) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, 0x060953F2u);
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = tvs::F_0607D544;
        GCALL(c, k0::F_06009478, 0x060953FEu);
        c->r[12] = c->r[0];
        if (c->r[12] != 0) {
            GCALL_ARGS(c, tvs::F_0606E1CC, 0x06095408u, c->r[12]);
            GCALL_ARGS(c, tvs::F_0606E1D4, 0x06095410u, c->r[12] + 76);
            GCALL_ARGS(c, tvs::F_0606E20A, 0x06095418u, c->r[12] + 100);
            GCALL_ARGS(c, tvs::F_0606E22C, 0x06095420u, c->r[12] + 120);
            GCALL_ARGS(c, tvs::F_0606E288, 0x06095428u, c->r[12] + 196);
            const uint32_t o = c->r[12], a = c->r[14];
            wr16(o + obj::LIFE, 32);
            wr8(o + obj::KIND, 0);
            wr8(o + obj::STEP, 28);
            wr8(o + obj::BOX_PATTERN, 5);
            wr16(o + obj::COLOUR, 0x1890);
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, above(c, 0x3800));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t k = 136; k <= 152; k += 4) wr32(o + k, c->r[11]);
            wr32(o + obj::ADEPTH, 128);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
        }
    }
    c->r[1] = ticks(c);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609549Au);
    if (c->r[0] != 0) goto frame26;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    c->r[0] = act::HEIGHT;
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y);
radial_height:
    c->macl = c->r[3] * 0x3800u;
    wr32(c->r[13] + 8, rd32(c->r[14] + c->r[0]) - c->macl);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GCALL(c, c->r[9], 0x06095512u);
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, c->r[10], 0x0609551Au);
    c->r[12] = c->r[0];
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, 0x06095524u);
radial_sine:
    c->r[4] = c->r[0];
    wr16(c->r[15], c->r[0]);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, 0x0609552Eu);
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[15]);
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[3] = 32;
radial_speeds:
    wr32(c->r[13] + 16, c->r[2] << 7);
    wr32(c->r[13] + 20, 0u - (c->r[4] << 7));
    for (uint32_t k = 24; k <= 36; k += 4) wr32(c->r[13] + k, c->r[11]);
    wr16(c->r[13] + 40, c->r[3]);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE) << 1);
    c->r[3] = 11;
radial_bytes:
    wr8(c->r[13] + 52, c->r[3]);
    wr8(c->r[13] + 54, 22);
    c->r[0] = 50;
    c->r[3] = 0x1890;
    c->r[4] = c->r[13];
radial_code:
    wr16(c->r[4] + c->r[0], c->r[3]);
    wr8(c->r[13] + 55, c->r[11]);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0607959A, 0x06095586u);
frame26:
    if (frame(c) == 26 && ticks(c) == 0) {
        c->r[4] = 38;
        GCALL(c, c->r[8], 0x06095598u);
    }
    if (frame(c) != 27) goto camera_start;
    if ((int32_t)ticks(c) == 120) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) & 0xFFFFFFFEu);
    c->t = ticks(c) == 0;
frame27_tick0:
    if (c->t) {
        c->r[4] = 34;
        GCALL(c, c->r[8], 0x060955CCu);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        c->r[4] = c->r[11];
        c->r[5] = c->r[11];
        c->r[6] = c->r[11];
    frame27_ramp:
        GCALL(c, tvs::F_0606445C, 0x060955DAu);
        GCALL_ARGS(c, tvs::F_06064492, 0x060955EAu, 0, 180, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    }
    c->r[1] = ticks(c);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x060955F8u);
    if (c->r[0] != 0) goto camera_start;
    wr16(c->r[13] + 42, 32);
    GCALL(c, c->r[9], 0x06095604u);
    c->r[4] = c->r[0] & 0x1FFFFFFu;
    GCALL(c, c->r[10], 0x0609560Cu);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0] - 0x1000000u);
    GCALL(c, c->r[9], 0x06095618u);
    c->r[1] = c->r[0];
    c->r[0] = 0x1800000;
    GCALL(c, k0::F_0601B86C, 0x06095620u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x06095626u);
    wr32(c->r[13] + 8, 0u - c->r[0] - 0x400000u);
    GCALL(c, c->r[9], 0x06095632u);
    c->r[4] = c->r[0] & 0x1FFFFFFu;
    GCALL(c, c->r[10], 0x0609563Au);
    wr32(c->r[13] + 12, c->r[0] - 0xA00000u);
    for (uint32_t k = 16; k <= 28; k += 4) wr32(c->r[13] + k, c->r[11]);
    wr32(c->r[13] + 32, 0x400);
    wr32(c->r[13] + 36, c->r[11]);
    wr16(c->r[13] + 40, 64);
    wr8(c->r[13] + 52, 17);
    c->r[0] = 54;
    c->r[1] = 2;
particle_last:
    wr8(c->r[13] + c->r[0], c->r[1]);
    wr16(c->r[13] + 50, 0x1890);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, c->r[11]);
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_060794CC, 0x060956AEu);
camera_start:
    c->r[4] = tvs::CAMERA;
    c->r[5] = rd32(c->r[14] + act::X);
    c->r[0] = cam::EDGE_L;
camera:
    if ((int32_t)rd32(c->r[4] + c->r[0]) >= (int32_t)c->r[5]) goto count;
    if ((int32_t)c->r[5] >= (int32_t)rd32(c->r[4] + cam::EDGE_R)) goto count;
    c->r[3] = c->r[4];
camera_append:
    // A full list takes no more points.
    if (rd8(c->r[3] + cam::COUNT) >= CAMERA_POINTS) goto count;
    wr32(c->r[3] + cam::POINT_X + 4u * rd8(c->r[3] + cam::COUNT), rd32(c->r[14] + act::X));
    c->r[0] = act::SCALE;
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]);
    c->r[2] = c->r[4] + cam::POINT_H;
    c->r[3] = c->r[2] + 4u * rd8(c->r[4] + cam::COUNT);
camera_height:
    wr32(c->r[3], rd32(c->r[14] + act::HEIGHT) - (c->r[1] << 16));
    wr32(c->r[3] + (cam::POINT_Z - cam::POINT_H), rd32(c->r[14] + act::DEPTH));
    wr8(c->r[4] + cam::COUNT, rd8(c->r[4] + cam::COUNT) + 1u);
count:
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 1u);
    end17(c);
}

}  // namespace

SH2_ENTRY void tvs_06095142(sh2_ctx *c) {
    mode17(c, 0x06095142u);
}
SH2_ENTRY void tvs_06095364(sh2_ctx *c) {
    mode17(c, 0x06095364u);
}
SH2_ENTRY void tvs_06095384(sh2_ctx *c) {
    mode17(c, 0x06095384u);
}
SH2_ENTRY void tvs_06095394(sh2_ctx *c) {
    mode17(c, 0x06095394u);
}
SH2_ENTRY void tvs_06095504(sh2_ctx *c) {
    mode17(c, 0x06095504u);
}
SH2_ENTRY void tvs_06095524(sh2_ctx *c) {
    mode17(c, 0x06095524u);
}
SH2_ENTRY void tvs_06095534(sh2_ctx *c) {
    mode17(c, 0x06095534u);
}
SH2_ENTRY void tvs_06095564(sh2_ctx *c) {
    mode17(c, 0x06095564u);
}
SH2_ENTRY void tvs_06095574(sh2_ctx *c) {
    mode17(c, 0x06095574u);
}
SH2_ENTRY void tvs_060955C4(sh2_ctx *c) {
    mode17(c, 0x060955C4u);
}
SH2_ENTRY void tvs_060955D4(sh2_ctx *c) {
    mode17(c, 0x060955D4u);
}
SH2_ENTRY void tvs_06095694(sh2_ctx *c) {
    mode17(c, 0x06095694u);
}
SH2_ENTRY void tvs_060956B4(sh2_ctx *c) {
    mode17(c, 0x060956B4u);
}
SH2_ENTRY void tvs_060956C4(sh2_ctx *c) {
    mode17(c, 0x060956C4u);
}
SH2_ENTRY void tvs_060956E4(sh2_ctx *c) {
    mode17(c, 0x060956E4u);
}
