// Fighter kind 8C20's motion modes 17 (the defeat sequence) and 18 and 27 (the depth jump and the
// gauge charge). Each takes the fighter in R4 and keeps it in R14; the inner entries take over the
// registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/eng_kind8c20_modes.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// The defeat sequence's flash and its end: sound `id`, the colour-offset register's copy, the offset
// `level` on the three channels and the ramp to it over `frames` frames (`ret`, already mapped, and the
// return points after it).
#define K8C20_FLASH(id, level, frames, ret)                                                                  \
    do {                                                                                                     \
        c->r[4] = (id);                                                                                      \
        GCALL(c, k0::F_060082B4, (ret));                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);                                                                \
        GCALL_ARGS(c, img(m, vs::F_06064084), (ret) + 0x12u, (level), (level), (level));                     \
        GCALL_ARGS(c, img(m, vs::F_060640BA), (ret) + 0x22u, 0u, (frames), k0::COLOUR_OFFSET_A,              \
                   k0::COLOUR_OFFSET_TARGET);                                                                \
    } while (0)

// 06094D6A: mode 17, the defeat sequence, scripted by the animation frame and its timer: sparks of
// jagged lines (frames 1-24), bursts of pieces with sound 23 every fourth tick of the counter +156
// (frames 3-24), on frame 25 the glow flag at tick 40, the flash and colour ramp at tick 0, a pattern
// child every 16 ticks and a rising effect every second tick, on frame 27 the ramp back, the flag
// cleared at tick 120 and effects over the stage every fourth tick. Every step but the last gives the
// camera the fighter's point (while the list has room) and counts +156. At the animation's end the
// task state 2, action 0, mode 1.
SH2_BODY(eng_06094D6A, vs::F_06094D6A)
void eng_06094D6A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_0606E3B4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06094D82u));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x06094D8Au));
        wr8(c->r[14] + act::ACTION, 0);
        wr8(c->r[14] + act::MOTION, 1);
        pop_saves(c, S);
        RTS(c);
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    if (rd8(c->r[14] + act::FRAME) == 1) {
        wr8(c->r[14] + act::BOX_MASK, 0);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x10000u);
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] >= 1 && c->r[0] <= 24) {
        // Two sparks, each with one chance in 16.
        for (c->r[12] = 0; c->r[12] < 2; ++c->r[12]) {
            GRANDOM(c, img(m, 0x06094DB4u));
            GABS(c, c->r[0] & 15u, img(m, 0x06094DBCu));
            if (c->r[0] != 0) continue;
            c->r[11] = bss(m, vs::LINE_REQUEST);
            wr32(c->r[11] + 0, rd32(c->r[14] + act::X));
            wr32(c->r[11] + 4,
                 rd32(c->r[14] + act::HEIGHT) - k8c20_mul16(rd16(c->r[14] + act::SCALE_Y), 0x6000));
            wr32(c->r[11] + 8, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[11] + 12, rd32(c->r[14] + act::X));
            wr32(c->r[11] + 16, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[11] + 20, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[11] + 26, 4);
            GRANDOM_MOD_ABS(c, 6u, img(m, 0x06094DEAu), img(m, 0x06094DF2u), img(m, 0x06094DFAu));
            wr16(c->r[11] + 24, c->r[0] + 81u);
            c->r[4] = c->r[11];
            GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06094E06u));
            c->r[4] = bss(m, vs::LINE_REQUEST);
            GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06094E0Eu));
        }
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] >= 3 && c->r[0] <= 24) {
        GREMAINDER(c, rd32(c->r[14] + act::MOTION_WORD), 4u, img(m, 0x06094E2Au));
        if (c->r[0] == 0) {
            c->r[4] = 23;
            GCALL(c, k0::F_060082B4, img(m, 0x06094E36u));
            GRANDOM(c, img(m, 0x06094E3Cu));
            GABS(c, c->r[0] & 63u, img(m, 0x06094E44u));
            c->r[12] = c->r[0] - 32u;
            GRANDOM_MOD_ABS(c, 96u, img(m, 0x06094E4Eu), img(m, 0x06094E56u), img(m, 0x06094E5Eu));
            c->r[11] = c->r[0];
            c->r[12] *= k8c20_side(c->r[14]);
            wr32(c->r[13] + 4,
                 rd32(c->r[14] + act::X) - (k8c20_mul16(c->r[12], rd16(c->r[14] + act::SCALE_X)) << 8));
            wr32(c->r[13] + 8,
                 rd32(c->r[14] + act::HEIGHT) - (k8c20_mul16(rd16(c->r[14] + act::SCALE_Y), c->r[11]) << 8));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
            for (uint32_t o = 24; o >= 16; o -= 4) wr32(c->r[13] + o, 0xC000);
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 52, 66);
            wr8(c->r[13] + 54, 0);
            wr16(c->r[13] + 50, 0x1840);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            for (c->r[12] = 0; c->r[12] < 3; ++c->r[12]) {
                c->r[4] = c->r[13];
                GCALL(c, img(m, vs::F_0607989C), img(m, 0x06094EC4u));
            }
        }
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] == 25) {
        if (rds16(c->r[14] + act::FRAME_TIMER) == 40) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) | 1u);
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            K8C20_FLASH(38u, 200u, 120u, img(m, 0x06094EF0u));
        }
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 16u, img(m, 0x06094F1Eu));
        if (c->r[0] == 0) {
            ENG_CREATE_RECORD(12, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                              img(m, 0x06094F30u));
            if (c->r[12] != 0) {
                const uint32_t o = c->r[12], a = c->r[14];
                wr16(o + obj::LIFE, 32);
                wr8(o + obj::KIND, 0);
                wr8(o + obj::STEP, 28);
                wr8(o + obj::BOX_PATTERN, 5);
                wr16(o + obj::COLOUR, 0x1890);
                wr32(o + obj::X, rd32(a + act::X));
                wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - k8c20_mul16(rd16(a + act::SCALE_Y), 0x3800));
                wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
                for (uint32_t k = 152; k >= 136; k -= 4) wr32(o + k, 0);
                wr32(o + obj::ADEPTH, 0x80);
                wr8(o + obj::FACING, rd8(a + act::FACING));
                wr16(o + obj::SCALE, rd16(a + act::SCALE));
            }
        }
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x06094FB2u));
        if (c->r[0] == 0) {
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
            wr32(c->r[13] + 8,
                 rd32(c->r[14] + act::HEIGHT) - k8c20_mul16(rd16(c->r[14] + act::SCALE_Y), 0x3800));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
            GRANDOM(c, img(m, 0x06094FCEu));
            GABS(c, c->r[0] & 1023u, img(m, 0x06094FD6u));
            c->r[11] = c->r[0];
            c->r[4] = c->r[11];
            GCALL(c, k0::F_06009764, img(m, 0x06094FDEu));
            c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[11];
            GCALL(c, k0::F_06009772, img(m, 0x06094FE6u));
            c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
            wr32(c->r[13] + 16, c->r[12] << 7);
            wr32(c->r[13] + 20, 0u - (c->r[0] << 7));
            for (uint32_t o = 24; o <= 36; o += 4) wr32(c->r[13] + o, 0);
            wr16(c->r[13] + 40, 32);
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE) << 1);
            wr8(c->r[13] + 52, 11);
            wr8(c->r[13] + 54, 22);
            wr16(c->r[13] + 50, 0x1890);
            wr8(c->r[13] + 55, 0);
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x0609502Au));
        }
    } else if (c->r[0] == 26) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            c->r[4] = 38;
            GCALL(c, k0::F_060082B4, img(m, 0x0609503Cu));
        }
    } else if (c->r[0] == 27) {
        if (rds16(c->r[14] + act::FRAME_TIMER) == 120)
            wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) & 0xFFFFFFFEu);
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            K8C20_FLASH(34u, 0u, 180u, img(m, 0x06095062u));
        }
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4u, img(m, 0x06095090u));
        if (c->r[0] == 0) {
            wr16(c->r[13] + 42, 32);
            GRANDOM(c, img(m, 0x0609509Cu));
            GABS(c, c->r[0] & 0x1FFFFFFu, img(m, 0x060950A4u));
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0] - 0x1000000u);
            GRANDOM_MOD_ABS(c, 0x1800000u, img(m, 0x060950B4u), img(m, 0x060950BCu), img(m, 0x060950C4u));
            wr32(c->r[13] + 8, 0u - c->r[0] - 0x400000u);
            GRANDOM(c, img(m, 0x060950D0u));
            GABS(c, c->r[0] & 0x1FFFFFFu, img(m, 0x060950D8u));
            wr32(c->r[13] + 12, c->r[0] - 0xA00000u);
            for (uint32_t o = 16; o <= 28; o += 4) wr32(c->r[13] + o, 0);
            wr32(c->r[13] + 32, 0x400);
            wr32(c->r[13] + 36, 0);
            wr16(c->r[13] + 40, 64);
            wr8(c->r[13] + 52, 17);
            wr8(c->r[13] + 54, 2);
            wr16(c->r[13] + 50, 0x1890);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, 0);
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x06095112u));
        }
    }
    // The camera's point while the fighter is on screen; the list takes no more than its 32 points.
    c->r[3] = bss(m, vs::CAMERA);
    c->r[1] = rd32(c->r[14] + act::X);
    if ((int32_t)rd32(c->r[3] + cam::EDGE_L) < (int32_t)c->r[1] &&
        (int32_t)c->r[1] < (int32_t)rd32(c->r[3] + cam::EDGE_R)) {
        c->r[2] = (uint32_t)rds8(c->r[3] + cam::COUNT);
        if ((int32_t)c->r[2] >= 0 && (int32_t)c->r[2] < 32) {
            wr32(c->r[3] + cam::POINT_X + 4 * c->r[2], c->r[1]);
            wr32(c->r[3] + cam::POINT_H + 4 * c->r[2],
                 rd32(c->r[14] + act::HEIGHT) - ((uint32_t)rd16(c->r[14] + act::SCALE) << 16));
            wr32(c->r[3] + cam::POINT_Z + 4 * c->r[2], rd32(c->r[14] + act::DEPTH));
            wr8(c->r[3] + cam::COUNT, c->r[2] + 1u);
        }
    }
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 1u);
    pop_saves(c, S);
    RTS(c);
}

// 0609534C (and 06095364: the frame-3 step, R4 = the fighter): mode 18, the kind's own depth jump,
// no stack. On the first tick of frame 3 the depth becomes the target lane +156 at once; standing at
// the animation's end (the end wins over frame 3).
SH2_BODY(eng_0609534C, vs::F_0609534C, vs::F_06095364)
void eng_0609534C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609534C) {
        if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
        if (rd8(c->r[4] + act::FRAME) != 3) RTS(c);
    }
    if (rd16(c->r[4] + act::FRAME_TIMER) == 0) wr32(c->r[4] + act::DEPTH, rd32(c->r[4] + act::MOTION_WORD));
    RTS(c);
}

// 060953B0 with its inner entries, pieces of one effect request that each falls into the next (R9 =
// -96.0, R10 = the random routine, R11 = 192.0, R12 = the absolute value, R13 = the spawn request, R14
// = the fighter, R8 the coordinate being built): 06095494 (R0 = 128, R3 = the height size word),
// 060954A4 (R1 = y, R3 = the size word x 0x4800), 06095504 (the centre's height and depth), 06095524
// (R2 = the size, R3 = the action) and 06095534 (R3 = the look word, then the spawn): mode 27, the
// gauge charge. While 0x0004 is held and the gauge is short it grows by a 256th of its maximum (at
// least 1, unclamped); on frame 3 sound 42 at tick 0 and on every even tick an effect at a random
// point of a cube of side 192.0 about the body's centre, which it carries in the request's
// accelerations. Otherwise standing, and the chooser again at once over groups 0x07.
// With `shift` (TVS.BIN's copy, which also enters at 060953FC, the gauge step with R4 = the maximum,
// and at 060954FC, the centre's x in R3 stored and the rest) the step is the maximum shifted down by 8
// (rounded toward zero) without the division routine.
void eng_gauge_charge(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool shift) {
    const sh2_saves &S = vs::SAVES_0606E3B4;
    if (entry == vs::F_060954FC) goto centre_x;
    if (entry == vs::F_060953FC) goto step;
    if (entry == vs::F_06095534) goto look;
    if (entry == vs::F_06095524) goto size;
    if (entry == vs::F_06095504) goto centre;
    if (entry == vs::F_060954A4) goto height;
    if (entry == vs::F_06095494) goto from_height;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (!(rd16(c->r[14] + act::HELD) & 0x0004u) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) >= (int32_t)rds16(c->r[14] + act::GAUGE_MAX)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x060953CEu));
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
    }
    if (shift) {
        c->r[4] = (uint32_t)rds16(c->r[14] + act::GAUGE_MAX);
    step:
        c->r[0] = (int32_t)c->r[4] < 0 ? shar(c->r[4] + 255u, 8) : shar(c->r[4], 8);
        if ((c->r[0] & 0xFFFFu) == 0) c->r[0] = 1;
    } else {
        GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::GAUGE_MAX), 256u, img(m, 0x060953F0u));
        if (c->r[0] == 0) c->r[0] = 1;
    }
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE) + c->r[0]);
    if (rd8(c->r[14] + act::FRAME) != 3) {
        pop_saves(c, S);
        RTS(c);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 42;
        GCALL(c, k0::F_060082B4, img(m, 0x06095414u));
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x06095420u));
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[9] = 0xFFA00000u;
    c->r[10] = k0::F_06012336;
    c->r[11] = 0xC00000u;
    c->r[12] = k0::F_0601BBBC;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[8] =
        rd32(c->r[14] + act::X) - k8c20_mul16(rd16(c->r[14] + act::SCALE_X), k8c20_side(c->r[14])) * 0x800u;
    GCALL(c, c->r[10], img(m, 0x06095456u));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[11], img(m, 0x0609545Eu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x06095466u));
    wr32(c->r[13] + 4, c->r[8] + c->r[0] + c->r[9]);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
    c->r[0] = 128;
from_height:
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[3] = k8c20_mul16(c->r[3], 0x4800);
height:
    c->r[8] = c->r[1] - c->r[3];
    GCALL(c, c->r[10], img(m, 0x060954AAu));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[11], img(m, 0x060954B2u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060954BAu));
    wr32(c->r[13] + 8, c->r[8] + c->r[0] + c->r[9]);
    c->r[8] = rd32(c->r[14] + act::DEPTH);
    GCALL(c, c->r[10], img(m, 0x060954C6u));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[11], img(m, 0x060954CEu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060954D6u));
    wr32(c->r[13] + 12, c->r[8] + c->r[0] + c->r[9]);
    wr32(c->r[13] + 24, 0);
    wr32(c->r[13] + 20, 0);
    wr32(c->r[13] + 16, 0);
    c->r[3] =
        rd32(c->r[14] + act::X) - k8c20_mul16(rd16(c->r[14] + act::SCALE_X), k8c20_side(c->r[14])) * 0x800u;
centre_x:
    wr32(c->r[13] + 28, c->r[3]);
centre:
    wr32(c->r[13] + 32, rd32(c->r[14] + act::HEIGHT) - k8c20_mul16(rd16(c->r[14] + act::SCALE_Y), 0x4800));
    wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
    c->r[2] = 64;
    c->r[3] = 17;
size:
    wr16(c->r[13] + 42, c->r[2]);
    wr8(c->r[13] + 52, c->r[3]);
    wr8(c->r[13] + 54, 19);
    c->r[3] = 0x1850;
look:
    wr16(c->r[13] + 50, c->r[3]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[13] + 0, c->r[14]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_060790F4));
}
SH2_BODY(eng_060953B0, vs::F_060953B0, vs::F_06095494, vs::F_060954A4, vs::F_06095504, vs::F_06095524,
         vs::F_06095534)
void eng_060953B0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_gauge_charge(c, m, entry, false);
}

#undef K8C20_FLASH
