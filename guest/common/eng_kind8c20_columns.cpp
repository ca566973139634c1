// Fighter kind 8C20's motion modes 28 (the line columns ahead of the body) and 29 (the growing effect
// point and its held child). Each takes the fighter in R4 and keeps it in R14; the inner entries take
// over the registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/eng_kind8c20_modes.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0608562A(sh2_ctx *c);

namespace {

// The end's pops before the shared tail, which pops R14.
constexpr sh2_saves COLUMNS_BUT_R14{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

}  // namespace

// 060955A4 with its inner entries, pieces that each falls into the next: 060955C4 (the end: standing, by
// the shared tail that pops R14 and jumps to R2), 06095634 (the target's height and lane, its x chosen),
// 06095694 and 060956C4 (the first and the second line of a pair), 060956B4 and 060956E4 (each line's
// colour and drawing; R4 = the offset of the line's end), 06095774 (the child's allocation), 06095784 (R13
// = the child: its blocks and position), 060957C4 (its depth, R8 = 0) and 060957D4 (its fields and the
// stats copy). In the column R8 = 0, R9 = the line count, R10 = 32.0, R11 = the colour word, R12 = the
// offset, R13 = the line request. Mode 28: on frames 3 to 6 a target point up to 384.0 ahead in one of
// three depth lanes (tick 0), a column of sixteen upright lines above it every tick with the half-length
// +152 growing on ticks 0-7 and shrinking from tick 17, and a child 512.0 above the point at tick 16.
SH2_BODY(eng_060955A4, vs::F_060955A4, vs::F_060955C4, vs::F_06095634, vs::F_06095694, vs::F_060956B4,
         vs::F_060956C4, vs::F_060956E4, vs::F_06095774, vs::F_06095784, vs::F_060957C4, vs::F_060957D4)
void eng_060955A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0606E3B4;
    if (entry == vs::F_060957D4) goto child_rest;
    if (entry == vs::F_060957C4) goto child_depth;
    if (entry == vs::F_06095784) goto child_blocks;
    if (entry == vs::F_06095774) goto child;
    if (entry == vs::F_060956E4) goto second_end;
    if (entry == vs::F_060956C4) goto second;
    if (entry == vs::F_060956B4) goto first_draw;
    if (entry == vs::F_06095694) goto first_end;
    if (entry == vs::F_06095634) goto target_height;
    if (entry == vs::F_060955C4) goto end;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) goto end;
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] < 3 || c->r[0] > 6) {
        pop_saves(c, S);
        RTS(c);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto column;
    GRANDOM_MOD_ABS(c, 0x1800000u, img(m, 0x060955F6u), img(m, 0x060955FEu), img(m, 0x06095606u));
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::X) - k8c20_side(c->r[14]) * c->r[0]);
target_height:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::HEIGHT));
    GRANDOM_MOD_ABS(c, 3u, img(m, 0x06095640u), img(m, 0x06095648u), img(m, 0x06095650u));
    wr32(c->r[14] + act::VDEPTH, c->r[0] * 0x600000u);
column:
    c->r[8] = 0;
    c->r[9] = 0;
    c->r[10] = 0x200000;
    c->r[11] = 0x1854;
    c->r[12] = 0;
    c->r[13] = bss(m, vs::LINE_REQUEST);
    do {
        wr32(c->r[13] + 0, rd32(c->r[14] + act::VX));
        wr32(c->r[13] + 4, rd32(c->r[14] + act::VHEIGHT) - c->r[12] + rd32(c->r[14] + act::AHEIGHT));
        c->r[4] = c->r[12];
    first_end:
        wr32(c->r[13] + 8, rd32(c->r[14] + act::VDEPTH));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::VX));
        wr32(c->r[13] + 16, rd32(c->r[14] + act::VHEIGHT) - c->r[4] - rd32(c->r[14] + act::AHEIGHT));
        wr32(c->r[13] + 20, rd32(c->r[14] + act::VDEPTH));
    first_draw:
        wr16(c->r[13] + 24, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070E98), img(m, 0x060956BCu));
        c->r[12] += c->r[10];
    second:
        wr32(c->r[13] + 4, rd32(c->r[14] + act::VHEIGHT) - c->r[12] + rd32(c->r[14] + act::AHEIGHT));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::VDEPTH));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::VX));
        c->r[4] = c->r[12];
    second_end:
        wr32(c->r[13] + 16, rd32(c->r[14] + act::VHEIGHT) - c->r[4] - rd32(c->r[14] + act::AHEIGHT));
        wr32(c->r[13] + 20, rd32(c->r[14] + act::VDEPTH));
        wr16(c->r[13] + 24, c->r[11]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070E98), img(m, 0x060956FAu));
        c->r[12] += c->r[10];
        c->r[9] += 2;
    } while ((int32_t)c->r[9] < 16);
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) < 8)
        wr32(c->r[14] + act::AHEIGHT, rd32(c->r[14] + act::AHEIGHT) + 0x20000u);
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 16)
        wr32(c->r[14] + act::AHEIGHT, rd32(c->r[14] + act::AHEIGHT) - 0x10000u);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 16) {
        pop_saves(c, S);
        RTS(c);
    }
child:
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607CFBE), img(m, 0x0609577Au), img(m, 0x06095780u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        pop_saves(c, S);
        RTS(c);
    }
child_blocks:
    ENG_RESET_BLOCKS(13, true, img(m, 0x0609578Cu));
    wr16(c->r[13] + obj::COLOUR, 0x1870);
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::VX));
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::VHEIGHT) - 0x2000000u);
child_depth:
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::VDEPTH));
    wr32(c->r[13] + obj::ADEPTH, c->r[8]);
child_rest:
    for (uint32_t o = 152; o >= 136; o -= 4) wr32(c->r[13] + o, c->r[8]);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr16(c->r[13] + obj::SCALE, 0x180);
    wr16(c->r[13] + obj::COUNTER, 128);
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
end:
    c->r[4] = c->r[14];
    pop_saves(c, COLUMNS_BUT_R14);
    c->r[2] = img(m, vs::F_0606BAF8);
    vs_0608562A(c);
}

namespace {

// Mode 29's emission point E: 12.0 ahead of the fighter R14 and 72.0 above its feet at size 1.0.
uint32_t point_x(const sh2_ctx *c) {
    return rd32(c->r[14] + act::X) -
           k8c20_mul16(rd16(c->r[14] + act::SCALE_X), k8c20_side(c->r[14])) * 0xC00u;
}
uint32_t point_y(const sh2_ctx *c) {
    return rd32(c->r[14] + act::HEIGHT) - k8c20_mul16(rd16(c->r[14] + act::SCALE_Y), 0x4800);
}

}  // namespace

// 0609583C (and 060958D4: the frame-4 child steps, R11 = 256, R14 the fighter): mode 29. On frames 3
// and 4 every tick an effect and three jagged upright lines at the point E, sized by the counter L =
// +156, which grows by 8 on the first 16 ticks of frame 3 (after the drawing); sound 46 at frame 3,
// tick 0; at frame 4, tick 0 a child kept in +12 (0 when no run is free), held at E through frame 4
// and let go (the link cleared) once its state reaches 2, after one last placement.
// eng_kind8c20_orb: the same routine whose child state test is signed (a state word of 0x8000 or more
// counts as below 2), as in the copies that compare it so.
void eng_kind8c20_orb(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool signed_state) {
    const sh2_saves &S = vs::SAVES_0607045C;
    if (entry == vs::F_060958D4) goto child;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[11] = 256;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 46;
        GCALL(c, k0::F_060082B4, img(m, 0x06095860u));
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] != 3 && c->r[0] != 4) goto child;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[13] + 4, point_x(c));
    wr32(c->r[13] + 8, point_y(c));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD) * (uint32_t)rds16(c->r[14] + act::SCALE), c->r[11],
            img(m, 0x06095894u));
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1890);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x060958B2u));
    GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y) * rd32(c->r[14] + act::MOTION_WORD), c->r[11],
            img(m, 0x060958BEu));
    c->r[12] = c->r[0] << 13;
    c->r[13] = bss(m, vs::LINE_REQUEST);
    c->r[3] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[13] + 0, rd32(c->r[3] + 4));
    wr32(c->r[13] + 4, rd32(c->r[3] + 8) - c->r[12]);
    wr32(c->r[13] + 8, rd32(c->r[3] + 12));
    wr32(c->r[13] + 12, rd32(c->r[3] + 4));
    wr32(c->r[13] + 16, rd32(c->r[3] + 8) + c->r[12]);
    wr32(c->r[13] + 20, rd32(c->r[3] + 12));
    wr16(c->r[13] + 26, 6);
    for (c->r[12] = 0x1892; c->r[12] <= 0x1896; c->r[12] += 2) {
        wr16(c->r[13] + 24, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06095900u));
    }
    if (rd8(c->r[14] + act::FRAME) == 3 && (int32_t)rds16(c->r[14] + act::FRAME_TIMER) < 16)
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 8u);
child:
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, 0x0609592Au), img(m, 0x06095930u));
        wr32(c->r[14] + obj::LINK, c->r[0]);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x0609593Au));
            wr16(c->r[13] + obj::COLOUR, 0x1890);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
            wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE) << 1);
            wr16(c->r[13] + obj::COUNTER, 64);
            wr16(c->r[13] + obj::HEADING, 256);
            wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x060959A4u));
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 4 && rd32(c->r[14] + obj::LINK) != 0) {
        c->r[13] = rd32(c->r[14] + obj::LINK);
        const uint32_t state = rd16(c->r[13] + obj::STATE);
        if (signed_state ? (int16_t)state >= 2 : state >= 2) wr32(c->r[14] + obj::LINK, 0);
        wr32(c->r[13] + obj::X, point_x(c));
        wr32(c->r[13] + obj::HEIGHT, point_y(c));
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    }
    pop_saves(c, S);
    RTS(c);
}
SH2_BODY(eng_0609583C, vs::F_0609583C, vs::F_060958D4)
void eng_0609583C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kind8c20_orb(c, m, entry, false);
}
