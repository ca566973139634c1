// Fighter kind 8C60's motion mode 26, the change-over move: the lift on frame 1, pairs of jagged lines
// at random on frames 0 to 2, the burst on the first tick of frame 3 (a sound, the colour-offset ramp,
// one aura object) and, at the animation's end, the change into types 72 and 73. It takes the fighter in
// R4 and keeps it in R14 with R12 = 0; the inner entries take over the registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S26 = vs::SAVES_06099194;  // R14, R13, R12, R11, R10, R9, PR

// The inner entries as offsets from their routine's head (the selector compared unmapped).
uint32_t at26(uint32_t entry) {
    return entry - vs::F_06099194;
}
uint32_t at27(uint32_t entry) {
    return entry - vs::F_0609948E;
}

// The shared epilogue from the entry `from` on: PR, R9, R10, R11, R12, R13 popped, then R14 on the way
// back. Its last word entered on its own (the return's delay slot) pops R14 and runs on into mode 27.
void epilogue26(sh2_ctx *c, const sh2_reloc *m, uint32_t from) {
    switch (from) {  // the offset from the routine's head
    default: c->pr = pop(c); [[fallthrough]];
    case 0x2EC:  // 06099480
        c->r[9] = pop(c);
        [[fallthrough]];
    case 0x2EE:  // 06099482
        c->r[10] = pop(c);
        [[fallthrough]];
    case 0x2F0:  // 06099484
        c->r[11] = pop(c);
        [[fallthrough]];
    case 0x2F2:  // 06099486
        c->r[12] = pop(c);
        [[fallthrough]];
    case 0x2F4:  // 06099488
        c->r[13] = pop(c);
        [[fallthrough]];
    case 0x2F6:  // 0609948A
        c->r[14] = pop(c);
        RTS(c);
        return;
    case 0x2F8:  // 0609948C
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_0609948E));
    }
}

// One line of a pair: start word +168 x 0.375 above the fighter, end at it (32-bit wrap-around).
void line_start(sh2_ctx *c) {
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    wr32(q + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6000u);
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
}

}  // namespace

// 06099194 (R14, R13, R12, R11, R10, R9, PR pushed; R14 the fighter, R12 = 0 in every inner entry):
// mode 26. 0609919A and 060991A0 are the push sequence entered with its first three or six words
// already pushed. The change-over resumes at each of its return points (060991B4-0609923A; R13 the
// part from 06099216 on). The line part starts at 0609929A (its registers loaded there); 060992AA and
// 06099314 are the two rolls' tests (R0 = |random & 15|), 060992E6 the first pair's colour (R0 the
// random). The second line's entries 0609936C (R3 = the end depth, R0 = 4 the spread), 06099370 (its
// delay slot: the spread R0 stored, R1 = R0 for the colour, no random number) and 06099378 (R0 = 6, no
// remainder: the colour 81 + |6|) run with R9 the line routine, R10 the random, R11 the absolute value
// and R13 the line request. The burst's entries run one step each from 0609939C (T = the first tick of
// frame 3) to 0609947A (R13 the aura object, R0 the offset of the field copy); 0609947E-0609948C are
// the shared epilogue's words. 060991BC is the change-over's second ramp call from its argument loads
// on (R6 = 0 found there, so R4 = 0 as from R12); 060992C8, inside the first pair's stores once its roll
// came out 0 (no call before it in them), stores the pair's points from their start again.
SH2_BODY(eng_06099194, vs::F_06099194, vs::F_0609919A, vs::F_060991A0, vs::F_060991B4, vs::F_060991C4,
         vs::F_060991DA, vs::F_060991E4, vs::F_060991EE, vs::F_06099216, vs::F_06099232, vs::F_0609923A,
         vs::F_0609929A, vs::F_060992AA, vs::F_060992E6, vs::F_06099314, vs::F_0609936C, vs::F_06099370,
         vs::F_06099378, vs::F_0609939C, vs::F_060993A0, vs::F_060993A8, vs::F_060993AC, vs::F_060993C0,
         vs::F_060993C4, vs::F_060993CC, vs::F_060993D0, vs::F_060993D6, vs::F_06099420, vs::F_06099424,
         vs::F_06099428, vs::F_0609942A, vs::F_0609942C, vs::F_0609942E, vs::F_06099430, vs::F_06099434,
         vs::F_06099438, vs::F_0609943C, vs::F_06099440, vs::F_06099442, vs::F_06099444, vs::F_06099446,
         vs::F_06099448, vs::F_0609944C, vs::F_0609944E, vs::F_06099450, vs::F_06099454, vs::F_06099456,
         vs::F_06099458, vs::F_0609945C, vs::F_0609945E, vs::F_06099460, vs::F_06099464, vs::F_06099466,
         vs::F_06099468, vs::F_0609946A, vs::F_0609946C, vs::F_0609946E, vs::F_06099470, vs::F_06099472,
         vs::F_06099478, vs::F_0609947A, vs::F_0609947E, vs::F_06099480, vs::F_06099482, vs::F_06099484,
         vs::F_06099486, vs::F_06099488, vs::F_0609948A, vs::F_0609948C, vs::F_060991BC, vs::F_060992C8)
void eng_06099194(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (at26(entry) >= 0x2EA) {
        epilogue26(c, m, at26(entry));
        return;
    }
    if (entry == vs::F_06099194) {
        push_saves(c, S26);
        goto head;
    }
    if (entry == vs::F_0609919A) {
        push_saves(c, S26, 3);
        goto head;
    }
    if (entry == vs::F_060991A0) {
        push_saves(c, S26, 6);
        goto head;
    }
    if (entry == vs::F_060991B4 || entry == vs::F_060991BC) goto ramp_back;
    if (entry == vs::F_060991C4) goto child;
    if (entry == vs::F_060991DA) goto new_child;
    if (entry == vs::F_060991E4) goto release;
    if (entry == vs::F_060991EE) goto type72;
    if (entry == vs::F_06099216) goto type73;
    if (entry == vs::F_06099232) goto speeds;
    if (entry == vs::F_0609923A) goto action1;
    if (entry == vs::F_0609929A) goto lines;
    if (entry == vs::F_060992AA) goto roll1;
    if (entry == vs::F_060992C8) goto pair1;
    if (entry == vs::F_060992E6) goto colour1;
    if (entry == vs::F_06099314) goto roll2;
    if (entry == vs::F_0609936C) goto line2_end;
    if (entry == vs::F_06099370) goto line2_spread;
    if (entry == vs::F_06099378) goto line2_six;
    goto burst;
head:
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) != 1) goto running;
    // The change-over: the ramp back, the child task renewed, the fighter type 72 and its part 73.
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, img(m, vs::F_06064084), img(m, 0x060991B4u), c->r[12], c->r[12], c->r[12]);
ramp_back:
    GCALL_ARGS(c, img(m, vs::F_060640BA), img(m, 0x060991C4u), c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
child:
    c->r[4] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
    if (c->r[4] == 0) goto release;
    GCALL(c, k0::F_060093FA, img(m, 0x060991DAu));
new_child:
    GCALL_ARGS(c, img(m, vs::F_060614D2), img(m, 0x060991E4u), c->r[14], 44u);
release:
    GCALL_ARGS(c, k0::F_06005D28, img(m, 0x060991EEu), c->r[14] + 16u);
type72:
    wr8(c->r[14] + act::KIND, 72);
    wr16(c->r[14] + act::COLOUR, rd16(img(m, vs::KIND8C60_TYPE72_WORD)));
    wr16(c->r[14] + act::BASE_COLOUR, rd16(img(m, vs::KIND8C60_TYPE72_WORD)));
    wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
    wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
    wr16(c->r[14] + 2, c->r[12]);
    c->r[13] = rd32(c->r[14] + act::PART2);
    // Without a linked part nothing is released through the zero link (the release would free the slot
    // chain the bytes at the zero address name); the part's stores land in ROM as the guest's.
    if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, img(m, 0x06099216u), c->r[13] + 16u);
type73:
    wr8(c->r[13] + act::KIND, 73);
    wr16(c->r[13] + act::COLOUR, rd16(img(m, vs::KIND8C60_TYPE73_WORD)));
    wr16(c->r[13] + act::BASE_COLOUR, rd16(img(m, vs::KIND8C60_TYPE73_WORD)));
    wr16(c->r[13] + 2, c->r[12]);
    GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x06099232u), c->r[14]);
speeds:
    GCALL_ARGS(c, img(m, vs::F_0606D70A), img(m, 0x0609923Au), c->r[14]);
action1:
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    epilogue26(c, m, 0x2EA);
    return;
running:
    if (rd8(c->r[14] + act::FRAME) == 1) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x4000u);
    if (rd8(c->r[14] + act::FRAME) >= 3) goto frame3;
lines:
    c->r[9] = img(m, vs::F_06070ABA);
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[13] = bss(m, vs::LINE_REQUEST);
    GCALL(c, c->r[10], img(m, 0x060992A2u));
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[11], img(m, 0x060992AAu));
roll1:
    if (c->r[0] != 0) goto try2;
pair1:
    line_start(c);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    GCALL(c, c->r[10], img(m, 0x060992E6u));
colour1:
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x060992EEu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x060992F6u));
    wr16(c->r[13] + 24, c->r[0] + 81u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06099300u));
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06099306u));
try2:
    GCALL(c, c->r[10], img(m, 0x0609930Cu));
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[11], img(m, 0x06099314u));
roll2:
    if (c->r[0] != 0) goto frame3;
    line_start(c);
    c->r[3] = rd32(c->r[14] + act::DEPTH);
    c->r[0] = 4;
line2_end:
    wr32(c->r[13] + 20, c->r[3]);
    wr16(c->r[13] + 26, c->r[0]);
    GCALL(c, c->r[10], img(m, 0x06099372u));
    goto line2_colour;
line2_spread:
    wr16(c->r[13] + 26, c->r[0]);
line2_colour:
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609937Au));
    goto line2_abs;
line2_six:
    c->r[0] = 6;
line2_abs:
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x06099382u));
    wr16(c->r[13] + 24, c->r[0] + 81u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x0609938Cu));
    c->r[4] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x06099392u));
frame3:
    if (rd8(c->r[14] + act::FRAME) != 3) {
        epilogue26(c, m, 0x2EA);
        return;
    }
    c->t = rds16(c->r[14] + act::FRAME_TIMER) == 0;
burst:
    // One step per inner entry, each running on into the next.
    switch (at26(entry)) {
    default:
        if (!c->t) break;
        c->r[3] = k0::F_060082B4;
        [[fallthrough]];
    case 0x20C:  // 060993A0
        c->r[4] = 38;
        GCALL(c, c->r[3], img(m, 0x060993A4u));
        c->r[2] = 0x0063;
        c->r[3] = k0::ZFX2_OFFSET_ENABLE;
        [[fallthrough]];
    case 0x214:  // 060993A8
        c->r[13] = 255;
        wr16(c->r[3], c->r[2]);
        [[fallthrough]];
    case 0x218:  // 060993AC
        GCALL_ARGS(c, img(m, vs::F_06064084), img(m, 0x060993B6u), c->r[13], c->r[13], c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_060640BA), img(m, 0x060993C0u), c->r[12], 120u, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        [[fallthrough]];
    case 0x22C:  // 060993C0
        c->r[4] = 212;
        [[fallthrough]];
    case 0x230:  // 060993C4
        GCALL(c, k0::F_060094F4, img(m, 0x060993C8u));
        c->r[5] = 528;
        [[fallthrough]];
    case 0x238:  // 060993CC
        c->r[4] = 176;
        c->r[7] = img(m, vs::F_06078DFE);
        [[fallthrough]];
    case 0x23C:  // 060993D0
        c->r[6] = c->r[0];
        GCALL(c, k0::F_06009478, img(m, 0x060993D6u));
        [[fallthrough]];
    case 0x242:  // 060993D6
        c->r[13] = c->r[0];
        [[fallthrough]];
    case 0x28C:  // 06099420
        if (c->r[13] == 0) break;
        [[fallthrough]];
    case 0x290:  // 06099424
        c->r[3] = img(m, vs::F_0606DDF4);
        [[fallthrough]];
    case 0x294:  // 06099428
        c->r[4] = c->r[13];
        GCALL(c, c->r[3], img(m, 0x0609942Cu));
        goto anim;
    case 0x296:  // 0609942A
        c->r[4] = c->r[13];
        [[fallthrough]];
    case 0x298:  // 0609942C
    anim:
        c->r[2] = img(m, vs::F_0606DDFC);
        [[fallthrough]];
    case 0x29A:  // 0609942E
        c->r[4] = c->r[13];
        [[fallthrough]];
    case 0x29C:  // 06099430
        c->r[4] += obj::ANIM;
        GCALL(c, c->r[2], img(m, 0x06099434u));
        [[fallthrough]];
    case 0x2A0:  // 06099434
        c->r[3] = img(m, vs::F_0606DE32);
        c->r[4] = c->r[13];
        [[fallthrough]];
    case 0x2A4:  // 06099438
        c->r[4] += obj::BOXES;
        GCALL(c, c->r[3], img(m, 0x0609943Cu));
        [[fallthrough]];
    case 0x2A8:  // 0609943C
        c->r[2] = img(m, vs::F_0606DE54);
        c->r[4] = c->r[13];
        [[fallthrough]];
    case 0x2AC:  // 06099440
        c->r[4] += obj::POS;
        GCALL(c, c->r[2], img(m, 0x06099444u));
        goto fields;
    case 0x2AE:  // 06099442
        c->r[4] += obj::POS;
        [[fallthrough]];
    case 0x2B0:  // 06099444
    fields:
        c->r[0] = 124;
        [[fallthrough]];
    case 0x2B2:  // 06099446
        c->r[3] = rd32(c->r[14] + c->r[0]);
        [[fallthrough]];
    case 0x2B4:  // 06099448
        wr32(c->r[13] + c->r[0], c->r[3]);
        c->r[0] = 120;
        [[fallthrough]];
    case 0x2B8:  // 0609944C
        c->r[2] = rd32(c->r[14] + c->r[0]);
        [[fallthrough]];
    case 0x2BA:  // 0609944E
        c->r[0] += 8;
        [[fallthrough]];
    case 0x2BC:  // 06099450
        wr32(c->r[13] + c->r[0], c->r[2]);
        c->r[0] += 4;
        [[fallthrough]];
    case 0x2C0:  // 06099454
        c->r[2] = 0x1850;
        [[fallthrough]];
    case 0x2C2:  // 06099456
        c->r[3] = rd32(c->r[14] + c->r[0]);
        [[fallthrough]];
    case 0x2C4:  // 06099458
        wr32(c->r[13] + c->r[0], c->r[3]);
        c->r[0] += 28;
        [[fallthrough]];
    case 0x2C8:  // 0609945C
        wr16(c->r[13] + c->r[0], c->r[2]);
        [[fallthrough]];
    case 0x2CA:  // 0609945E
        c->r[0] += 4;
        [[fallthrough]];
    case 0x2CC:  // 06099460
        c->r[2] = c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
        [[fallthrough]];
    case 0x2D0:  // 06099464
        c->r[3] += c->r[3];
        [[fallthrough]];
    case 0x2D2:  // 06099466
        c->r[2] <<= 2;
        [[fallthrough]];
    case 0x2D4:  // 06099468
        c->r[3] += c->r[2];
        [[fallthrough]];
    case 0x2D6:  // 0609946A
        wr16(c->r[13] + c->r[0], c->r[3]);
        [[fallthrough]];
    case 0x2D8:  // 0609946C
        c->r[2] = 272;
        [[fallthrough]];
    case 0x2DA:  // 0609946E
        c->r[0] += 23;
        [[fallthrough]];
    case 0x2DC:  // 06099470
        wr8(c->r[13] + c->r[0], c->r[12]);
        [[fallthrough]];
    case 0x2DE:  // 06099472
        c->r[0] -= 13;
        c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) - 1u;
        [[fallthrough]];
    case 0x2E4:  // 06099478
        wr16(c->r[13] + c->r[0], c->r[3]);
        [[fallthrough]];
    case 0x2E6:  // 0609947A
        wr16(c->r[13] + c->r[0] + 6u, c->r[2]);
        c->r[0] += 6;
    }
    epilogue26(c, m, 0x2EA);
}

// 0609948E: mode 27, the jump with the landing burst; no registers saved, R4 the fighter throughout.
// Frames 0-4 it stands; from frame 5 on, while it rises, the x speed runs down by the x acceleration
// only while it is above 0 (else it is 0) and moves it along the facing; once the height speed is 0 or
// more the gravity becomes 0.1875 and x stays. On the ground (y not above the floor) on a frame whose
// length byte +92 is 255 it lands: y = floor, the next frame, the landed count +282 up, the landing
// effect from the spawn request (no end test on that call). Else standing at the animation's end.
// Every inner entry is one step of the listing (T, R0-R6 as that step takes them).
SH2_BODY(eng_0609948E, vs::F_0609948E, vs::F_06099490, vs::F_06099492, vs::F_06099494, vs::F_06099498,
         vs::F_0609949C, vs::F_0609949E, vs::F_060994A0, vs::F_060994A2, vs::F_060994A4, vs::F_060994A8,
         vs::F_060994AA, vs::F_060994AC, vs::F_060994B0, vs::F_060994B2, vs::F_060994B4, vs::F_060994B8,
         vs::F_060994BA, vs::F_060994BC, vs::F_060994BE, vs::F_060994C0, vs::F_060994C6, vs::F_060994C8,
         vs::F_060994CA, vs::F_060994CE, vs::F_060994D0, vs::F_060994D2, vs::F_060994D4, vs::F_060994DC,
         vs::F_06099502, vs::F_06099508, vs::F_0609950A, vs::F_0609950C, vs::F_06099514, vs::F_06099524,
         vs::F_06099528, vs::F_0609952A, vs::F_0609952C, vs::F_06099534, vs::F_06099536, vs::F_06099538,
         vs::F_06099552, vs::F_06099554, vs::F_0609956A, vs::F_06099572, vs::F_06099578)
void eng_0609948E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (at27(entry)) {
    default: c->r[0] = 282; [[fallthrough]];
    case 0x002:  // 06099490
        c->r[3] = (uint32_t)rds8(a + c->r[0]);
        [[fallthrough]];
    case 0x004:  // 06099492
        c->t = c->r[3] == 0;
        [[fallthrough]];
    case 0x006:  // 06099494
        if (!c->t) goto end;
        c->r[0] = 87;
        [[fallthrough]];
    case 0x00A:  // 06099498
        c->r[2] = (uint32_t)rds8(a + c->r[0]);
        c->r[3] = 4;
        [[fallthrough]];
    case 0x00E:  // 0609949C
        c->r[2] &= 0xFFu;
        [[fallthrough]];
    case 0x010:  // 0609949E
        c->t = (int32_t)c->r[3] < (int32_t)c->r[2];
        [[fallthrough]];
    case 0x012:  // 060994A0
        if (!c->t) goto end;
        [[fallthrough]];
    case 0x014:  // 060994A2
        c->r[0] = 140;
        [[fallthrough]];
    case 0x016:  // 060994A4
        c->r[3] = rd32(a + c->r[0]);
        c->t = (int32_t)c->r[3] >= 0;
        [[fallthrough]];
    case 0x01A:  // 060994A8
        c->r[5] = 0;
        if (c->t) {
            c->r[2] = 0x3000;
            goto gravity;
        }
        [[fallthrough]];
    case 0x01C:  // 060994AA
        c->r[5] = 0;
        [[fallthrough]];
    case 0x01E:  // 060994AC
        c->r[0] = 136;
        c->r[6] = rd32(a + act::VX);
        [[fallthrough]];
    case 0x022:  // 060994B0
        c->t = (int32_t)c->r[6] > 0;
        [[fallthrough]];
    case 0x024:  // 060994B2
        if (!c->t) goto stop;
        [[fallthrough]];
    case 0x026:  // 060994B4
        c->r[0] = 148;
        c->r[2] = rd32(a + act::AX);
        [[fallthrough]];
    case 0x02A:  // 060994B8
        c->r[6] += c->r[2];
        [[fallthrough]];
    case 0x02C:  // 060994BA
        c->r[0] -= 12;
        [[fallthrough]];
    case 0x02E:  // 060994BC
        wr32(a + c->r[0], c->r[6]);
        c->r[0] = 124;
        goto move;
    case 0x030:  // 060994BE
        wr32(a + c->r[0], c->r[6]);
        [[fallthrough]];
    case 0x032:  // 060994C0
    stop:
        wr32(a + act::VX, c->r[5]);
        c->r[0] = 124;
        [[fallthrough]];
    case 0x038:  // 060994C6
    move:
        c->r[6] = rd32(a + c->r[0]);
        [[fallthrough]];
    case 0x03A:  // 060994C8
        c->r[0] += 63;
        [[fallthrough]];
    case 0x03C:  // 060994CA
        c->r[3] = (uint32_t)rds8(a + c->r[0]);
        c->t = c->r[3] == 0;
        [[fallthrough]];
    case 0x040:  // 060994CE
        if (!c->t) {
            c->r[0] = 136;
            c->r[2] = rd32(a + act::VX);
            goto back;
        }
        [[fallthrough]];
    case 0x042:  // 060994D0
        c->r[0] = 136;
        [[fallthrough]];
    case 0x044:  // 060994D2
        c->r[2] = rd32(a + c->r[0]);
        [[fallthrough]];
    case 0x046:  // 060994D4
        c->r[6] += c->r[2];
        wr32(a + act::X, c->r[6]);
        c->r[0] = 152;
        goto fall;
    case 0x04E:  // 060994DC
    back:
        c->r[6] -= c->r[2];
        wr32(a + act::X, c->r[6]);
        c->r[0] = 152;
        goto fall;
    case 0x074:  // 06099502
    gravity:
        wr32(a + act::AHEIGHT, c->r[2]);
        c->r[0] = 152;
        [[fallthrough]];
    case 0x07A:  // 06099508
    fall:
        c->r[3] = rd32(a + c->r[0]);
        [[fallthrough]];
    case 0x07C:  // 0609950A
        c->r[0] -= 12;
        [[fallthrough]];
    case 0x07E:  // 0609950C
        c->r[1] = rd32(a + c->r[0]) + c->r[3];
        wr32(a + c->r[0], c->r[1]);
        c->r[3] = rd32(a + c->r[0]);
        [[fallthrough]];
    case 0x086:  // 06099514
        c->r[0] -= 12;
        c->r[2] = rd32(a + c->r[0]) + c->r[3];
        wr32(a + c->r[0], c->r[2]);
        c->r[3] = rd32(a + act::FLOOR);
        c->r[0] = 128;
        c->r[1] = rd32(a + act::HEIGHT);
        [[fallthrough]];
    case 0x096:  // 06099524
        if ((int32_t)c->r[1] < (int32_t)c->r[3]) goto end;
        [[fallthrough]];
    case 0x09A:  // 06099528
        c->r[2] = 255;
        [[fallthrough]];
    case 0x09C:  // 0609952A
        c->r[0] = 92;
        [[fallthrough]];
    case 0x09E:  // 0609952C
        c->r[3] = rd8(a + c->r[0]);
        if (c->r[3] != c->r[2]) goto end;
        [[fallthrough]];
    case 0x0A6:  // 06099534
        c->r[0] = 120;
        [[fallthrough]];
    case 0x0A8:  // 06099536
        c->r[1] = rd32(a + c->r[0]);
        [[fallthrough]];
    case 0x0AA:  // 06099538
        wr32(a + c->r[0] + 8u, c->r[1]);
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, c->r[5]);
        c->r[3] = (rd8(a + act::PHASE) + 1u) & 0xFFu;
        wr8(a + act::PHASE, c->r[3]);
        c->r[5] = bss(m, vs::SPAWN_REQUEST);
        [[fallthrough]];
    case 0x0C4:  // 06099552
        c->r[0] = 124;
        [[fallthrough]];
    case 0x0C6:  // 06099554
        wr32(c->r[5] + 4, rd32(a + c->r[0]));
        wr32(c->r[5] + 8, rd32(a + c->r[0] + 4u));
        wr32(c->r[5] + 12, rd32(a + c->r[0] + 8u));
        wr16(c->r[5] + 42, rd16(a + c->r[0] + 40u));
        [[fallthrough]];
    case 0x0DC:  // 0609956A
        c->r[0] = 55;
        c->r[2] = (uint32_t)rds8(a + act::FACING);
        [[fallthrough]];
    case 0x0E4:  // 06099572
        wr8(c->r[5] + c->r[0], c->r[2]);
        c->r[0] += 119;
        c->r[3] = (uint32_t)rds16(a + c->r[0]);
        [[fallthrough]];
    case 0x0EA:  // 06099578
        wr16(c->r[5] + 46, c->r[3]);
        c->r[4] = c->r[5];
        GJUMP(c, img(m, vs::F_06079724));
    }
end:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}
