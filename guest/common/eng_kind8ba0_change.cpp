// Fighter kind 8BA0's motion modes 26 (the change: lightning on frames 0 to 2, the flash on frame 3,
// the new types 60 and 61 at the end) and 29 (the jump throwing out a ring of rising objects). Each
// takes the fighter in R4 and keeps it in R14; the inner entries take over the registers their
// comments name.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S26 = vs::SAVES_060669DA;  // R14, R13, R12, R11, R10, R9, PR
const sh2_saves &S29 = vs::SAVES_0607045C;  // R14, R13, R12, R11, PR, MACL

constexpr uint32_t TYPE60_WORD = 0x060DC23Eu;  // display words of type 60 (image data)
constexpr uint32_t TYPE61_WORD = 0x060DC242u;  // display words of type 61 (image data)

}  // namespace

void eng_kind8ba0_change(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool skip_no_part);

// 06092C18 (R14, R13, R12, R11, R10, R9, PR pushed; R12 = 0 in every inner entry) with its inner
// entries 06092C38 (the end: R2 = 0x63, R3 = the enable word, R6 = 0), 06092C50 (R0 = 258: the child),
// 06092C8C (R0 = 248, R1 = -1), 06092CA4 (R3 = 61, R13 = the part object), 06092CBC (R3 = the action
// reset), 06092CD4 (onto the ground), 06092D22 (the lift), 06092D2E (R0 = 87), 06092D3A (T = frame
// above 2), 06092D52 (the first bolt; R9 the line routine, R10 the random, R11 the absolute value, R13
// the line request), 06092D82 (R0 = 128, R3 = the height), 06092D9A (R0 = the colour roll), 06092DE2
// (the second bolt: R0 = 124, R2 = x), 06092E00 (R0 = its colour roll), 06092E1E (R2 = the frame
// timer), 06092E42 (R3 = the ramp routine, R5 = 120, R6/R7 = the ramp's records), 06092EAE (R13 = the
// effect object, from its animation block on), 06092EC6 (R4 + 120 = its position block, not reset) and
// 06092ED8 (R0 = 132), 06092EEA (R0 = 164, R2 = scale, R3 = 2 x scale): mode 26. Shared exit 06092F02
// (the seven pops, R0 as it comes).
SH2_BODY(eng_06092C18, vs::F_06092C18, vs::F_06092C38, vs::F_06092C50, vs::F_06092C8C, vs::F_06092CA4,
         vs::F_06092CBC, vs::F_06092CD4, vs::F_06092D22, vs::F_06092D2E, vs::F_06092D3A, vs::F_06092D52,
         vs::F_06092D82, vs::F_06092D9A, vs::F_06092DE2, vs::F_06092E00, vs::F_06092E1E, vs::F_06092E42,
         vs::F_06092EAE, vs::F_06092EC6, vs::F_06092ED8, vs::F_06092EEA, vs::F_06092F02)
void eng_06092C18(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kind8ba0_change(c, m, entry, false);
}

// eng_kind8ba0_change: the same routine; with `skip_no_part` a fighter without a linked part object
// (long +432 = 0) leaves the part's release and fields out and goes on to the standing action instead
// of writing through the null pointer.
void eng_kind8ba0_change(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool skip_no_part) {
    if (entry == vs::F_06092C38) goto ramp_back;
    if (entry == vs::F_06092C50) goto child;
    if (entry == vs::F_06092C8C) goto words;
    if (entry == vs::F_06092CA4) goto part;
    if (entry == vs::F_06092CBC) goto stand;
    if (entry == vs::F_06092CD4) goto ground;
    if (entry == vs::F_06092D22) goto lift;
    if (entry == vs::F_06092D2E) goto frame_test;
    if (entry == vs::F_06092D3A) goto lightning;
    if (entry == vs::F_06092D52) goto bolt1;
    if (entry == vs::F_06092D82) goto bolt1_end;
    if (entry == vs::F_06092D9A) goto bolt1_colour;
    if (entry == vs::F_06092DE2) goto bolt2_end;
    if (entry == vs::F_06092E00) goto bolt2_colour;
    if (entry == vs::F_06092E1E) goto flash_test;
    if (entry == vs::F_06092E42) goto ramp_up;
    if (entry == vs::F_06092EAE) goto effect_anim;
    if (entry == vs::F_06092EC6) goto effect_pos;
    if (entry == vs::F_06092ED8) goto effect_depth;
    if (entry == vs::F_06092EEA) goto effect_scale;
    if (entry == vs::F_06092F02) goto out;
    push_saves(c, S26);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = 0x0063;
        c->r[3] = k0::ZFX2_OFFSET_ENABLE;
        c->r[6] = 0;
        goto ramp_back;
    }
    if (rd8(c->r[14] + act::FRAME) != 1) goto frame_off;
lift:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFFFC000u);
frame_off:
    c->r[0] = 87;
frame_test:
    c->t = rd8(c->r[14] + c->r[0]) > 2;
lightning:
    if (c->t) goto flash_timer;
    c->r[9] = img(m, vs::F_06070ABA);
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[13] = bss(m, vs::LINE_REQUEST);
    GCALL(c, c->r[10], img(m, 0x06092D40u));
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[11], img(m, 0x06092D48u));
    if (c->r[0] != 0) goto roll2;
bolt1:
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    c->r[0] = 128;
    c->r[3] = rd32(c->r[14] + c->r[0]);
bolt1_end:
    wr32(c->r[13] + 16, c->r[3]);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    GCALL(c, c->r[10], img(m, 0x06092D96u));
bolt1_colour:
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x06092DA2u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x06092DAAu));
    wr16(c->r[13] + 24, c->r[0] + 81u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06092DB4u));
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06092DBAu));
roll2:
    GCALL(c, c->r[10], img(m, 0x06092DC0u));
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[11], img(m, 0x06092DC8u));
    if (c->r[0] != 0) goto flash_timer;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    c->r[0] = 124;
    c->r[2] = rd32(c->r[14] + c->r[0]);
bolt2_end:
    wr32(c->r[13] + 12, c->r[2]);
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    GCALL(c, c->r[10], img(m, 0x06092DFCu));
bolt2_colour:
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x06092E08u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x06092E10u));
    wr16(c->r[13] + 24, c->r[0] + 81u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06092E16u));
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06092E1Cu));
flash_timer:
    c->r[2] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
flash_test:
    if (rd8(c->r[14] + act::FRAME) != 3 || c->r[2] != 0) goto out;
    c->r[4] = 0x26;
    GCALL(c, k0::F_060082B4, img(m, 0x06092E2Au));
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, img(m, vs::F_06064084), img(m, 0x06092E36u), 255u, 255u, 255u);
    c->r[3] = img(m, vs::F_060640BA);
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
ramp_up:
    c->r[4] = c->r[12];
    GCALL(c, c->r[3], img(m, 0x06092E46u));
    GNEW_TASK_VIA(c, k0::F_060094F4, k0::F_06009478, 212u, 176u, 528u, img(m, vs::F_06078DFE),
                  img(m, 0x06092E50u), img(m, 0x06092E5Au));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x06092EA8u), c->r[13]);
effect_anim:
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x06092EB6u), c->r[13] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x06092EBEu), c->r[13] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x06092EC8u), c->r[13] + obj::POS);
    goto effect_fields;
effect_pos:
    c->r[4] += 120;
effect_fields:
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[0] = 132;
effect_depth:
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    wr16(c->r[13] + obj::COLOUR, 0x1850);
    c->r[0] = 164;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = c->r[2] * 2u;
effect_scale:
    wr16(c->r[13] + c->r[0], c->r[3] * 2u + c->r[3]);
    wr8(c->r[13] + obj::FACING, 0);
    wr16(c->r[13] + 174, rd16(c->r[14] + 174) - 1u);
    wr16(c->r[13] + 180, 0x0110);
    goto out;
ramp_back:
    wr16(c->r[3], c->r[2]);
    GCALL_ARGS(c, img(m, vs::F_06064084), img(m, 0x06092C40u), c->r[6], c->r[6], c->r[6]);
    GCALL_ARGS(c, img(m, vs::F_060640BA), img(m, 0x06092C4Cu), c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[0] = 258;
child:
    c->r[4] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + c->r[0]));
    if (c->r[4] != 0) {
        GCALL(c, k0::F_060093FA, img(m, 0x06092C64u));
        GCALL_ARGS(c, img(m, vs::F_060614D2), img(m, 0x06092C6Eu), c->r[14], 36u);
    }
    GCALL_ARGS(c, k0::F_06005D28, img(m, 0x06092C76u), c->r[14] + 16u);
    wr8(c->r[14] + act::KIND, 60);
    wr16(c->r[14] + act::COLOUR, rd16(img(m, TYPE60_WORD)));
    wr16(c->r[14] + act::BASE_COLOUR, rd16(img(m, TYPE60_WORD)));
    c->r[0] = 248;
    c->r[1] = 0xFFFFFFFFu;
words:
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + act::POINTS_MAX, c->r[1]);
    wr16(c->r[14] + 2, c->r[12]);
    c->r[13] = rd32(c->r[14] + 432);
    if (skip_no_part && c->r[13] == 0) {
        c->r[3] = img(m, vs::F_0606D6E8);
        goto stand;
    }
    // Without a linked part nothing is released through the zero link (the release would free the slot
    // chain the bytes at the zero address name); the part's stores land in ROM as the guest's.
    if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, img(m, 0x06092CA0u), c->r[13] + 16u);
    c->r[3] = 61;
part:
    wr8(c->r[13] + act::KIND, c->r[3]);
    wr16(c->r[13] + act::COLOUR, rd16(img(m, TYPE61_WORD)));
    wr16(c->r[13] + act::BASE_COLOUR, rd16(img(m, TYPE61_WORD)));
    wr16(c->r[13] + 2, c->r[12]);
    c->r[3] = img(m, vs::F_0606D6E8);
stand:
    GCALL_ARGS(c, c->r[3], img(m, 0x06092CC0u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606D70A), img(m, 0x06092CC8u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + 263, 1);
    wr8(c->r[14] + 272, c->r[12]);
ground:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
out:
    pop_saves(c, S26);
    RTS(c);
}

// 06093278 (R14, R13, R12, R11, PR, MACL pushed, then the sine and cosine as two 16-bit locals; R11 =
// the ring parameter +156) with its plain exit 0609354C (the locals released, the pushes popped): mode
// 29. From frame 3 on, until the landing, every other tick of a timed frame places a ring object at the
// fighter's feet, the angle stepping a sixteenth of a turn, and every 64 ticks plays sound 34; the jump
// arc runs on every such tick; on a held frame at the ground the landing (frame + 1, the landing
// effect); standing at the animation's end.
SH2_BODY(eng_06093278, vs::F_06093278, vs::F_0609354C)
void eng_06093278(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609354C) goto out;
    push_saves(c, S29);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[11] = rd32(c->r[14] + act::MOTION_WORD);
    if (rd8(c->r[14] + 282) != 0 || rd8(c->r[14] + act::FRAME) <= 2) goto end_test;
    if (rd8(c->r[14] + act::FRAME_LEN) != 0xFF) {
        c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
        c->r[0] = 64;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06093298u));
        if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060932A4u), 0x22u);
        c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x060932B0u));
        if (c->r[0] == 0) {
            c->r[12] = ((uint32_t)rds16(c->r[14] + act::MODE_TIMER) * 32u) & 1023u;
            GCALL_ARGS(c, k0::F_06009764, img(m, 0x060932C0u), c->r[12]);
            wr16(c->r[15], c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, img(m, 0x060932CAu), c->r[12]);
            wr16(c->r[15] + 2, c->r[0]);
            ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                              img(m, 0x060932D4u));
            if (c->r[13] != 0) {
                const uint32_t o = c->r[13], a = c->r[14];
                const uint32_t p = (uint32_t)(int32_t)(int16_t)c->r[11];
                wr8(o + obj::KIND, 1);
                wr8(o + act::ACTION, 10);
                wr8(o + 263, 35);
                wr16(o + obj::COLOUR, 0x1880);
                c->r[1] = p;
                c->r[0] = 32;
                GCALL(c, k0::F_0601B6A0, img(m, 0x06093338u));
                c->r[12] = c->r[0] * 4u;
                c->r[1] = (uint32_t)rds16(c->r[15]) * (uint32_t)rds16(a + act::SCALE_X);
                c->r[0] = 256;
                GCALL(c, k0::F_0601B6A0, img(m, 0x0609334Au));
                wr32(o + obj::X, rd32(a + act::X) + c->r[12] * c->r[0]);
                wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
                c->r[1] = (uint32_t)rds16(c->r[15] + 2) * (uint32_t)rds16(a + act::SCALE_Y);
                c->r[0] = 256;
                GCALL(c, k0::F_0601B6A0, img(m, 0x06093362u));
                wr32(o + obj::DEPTH, rd32(a + act::DEPTH) - c->r[12] * c->r[0]);
                wr32(o + act::VX, 0);
                wr32(o + act::VHEIGHT, 0u - (p << 10));
                wr32(o + act::VDEPTH, 0);
                wr32(o + act::AX, 0);
                wr32(o + act::AHEIGHT, 0);
                wr32(o + act::MOTION_WORD, 0);
                wr8(o + obj::FACING, rd8(a + act::FACING));
                wr16(o + 176, 0);
                wr16(o + 174, rd16(a + 174));
                wr16(o + obj::SCALE, p);
                wr16(o + 182, 32);
                wr8(o + 259, rd8(a + 259) - 4u);
                wr8(o + 261, rd8(a + 261));
                GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060933B4u), a, o);
            }
        }
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
    }
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) >= 0) {
        wr32(c->r[14] + act::AHEIGHT, 0x3000);
    } else {
        if ((int32_t)rd32(c->r[14] + act::VX) > 0)
            wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
        else
            wr32(c->r[14] + act::VX, 0);
        if (rd8(c->r[14] + act::FACING) == 0)
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        else
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    }
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR) &&
        rd8(c->r[14] + act::FRAME_LEN) == 0xFF) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0);
        wr8(c->r[14] + 282, rd8(c->r[14] + 282) + 1u);
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[4] + 46, rd16(c->r[14] + 174));
        c->r[15] += 8;
        pop_saves(c, S29);
        GJUMP(c, img(m, vs::F_06079724));
    }
end_test:
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 8;
        pop_saves(c, S29);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
out:
    c->r[15] += 8;
    pop_saves(c, S29);
    RTS(c);
}
