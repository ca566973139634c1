// Fighter kind 8BA0's motion modes 27 (the straight move, into the fall), 28 (the effects on the
// spot: two effect objects at the start, two ray objects on frame 3), 30 (the steered flight), 31 (the
// half circle) and 32 to 34 (the glide, the steered high jump, the dive). Each takes the fighter in R4 and
// keeps it in R14; the inner entries take over the registers their comments name.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06092F12 (R14, PR pushed, R0 = 124) with its inner entries 06092F1A (the x step, R0 = 124), 06092F32
// (the height step and the end test, R0 = 124), 06092F4A (the action-23 test, R0 = the action) and
// 06092F68 (R3 = 16: the check bits, then the end): mode 27. The fighter moves by its speeds, facing
// non-zero backwards along x, with no ground test; at the animation's end, or in action 23 on a press of
// 0x02, it starts the fall and asks for the checks of bit 4 at once.
SH2_BODY(eng_06092F12, vs::F_06092F12, vs::F_06092F1A, vs::F_06092F32, vs::F_06092F4A, vs::F_06092F68)
void eng_06092F12(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085142;
    if (entry == vs::F_06092F68) goto bits;
    if (entry == vs::F_06092F4A) goto action23;
    if (entry == vs::F_06092F32) goto height;
    if (entry == vs::F_06092F12) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[0] = 124;
    }
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - rd32(c->r[14] + act::VX));
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if (rd8(c->r[14] + act::ANIM_END) == 1) goto fall;
    c->r[0] = rd8(c->r[14] + act::ACTION);
action23:
    if (c->r[0] != 23 || !(rd16(c->r[14] + act::PRESSED) & 0x02u)) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
fall:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606BE84), img(m, 0x06092F62u));
    c->r[0] = 274;
    wr8(c->r[14] + c->r[0], 1);
    c->r[3] = 16;
bits:
    wr8(c->r[14] + act::CHECKS, c->r[3]);
    pop_saves(c, S);
    RTS(c);
}

namespace {

const sh2_saves &S28 = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL

// The code word and place of one ray object of mode 28 in R13 (created), `ahead` and `above` the
// fighter per unit of its size factors +166 and +168.
void ray_place(sh2_ctx *c, uint32_t ahead, uint32_t above) {
    const uint32_t o = c->r[13], a = c->r[14];
    const uint32_t sign = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, rd32(a + act::X) - sign * (uint32_t)rds16(a + 166) * ahead);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + 168) * above);
}
// The ray's fields from its depth to its byte +259.
void ray_fields(sh2_ctx *c) {
    const uint32_t o = c->r[13], a = c->r[14];
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + 174, rd16(a + 174) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + 180, 16);
    wr16(o + 176, 0x0100);
    wr8(o + 259, rd8(a + 259));
}
// Its byte +261 and owner, and the attribute copy's arguments.
void ray_owner(sh2_ctx *c) {
    const uint32_t o = c->r[13], a = c->r[14];
    wr8(o + 261, rd8(a + 261));
    wr32(o + 8, a);
    c->r[4] = a;
    c->r[5] = o;
}

}  // namespace

// 06092F72 (R14, R13, R12, PR, MACL pushed) with its inner entries 06092F86 (the end: standing),
// 06092FC2 (the first tick, R12 = 0x1850), 06092FE0 (the first tick's requests from the x offset on:
// R1 = x, R5 = 0, R13 = the request, MACL = (2 x facing - 1) x scale), 06093174 (the first ray from its
// byte +261 on: R0 = 261, R13 = the ray), 060931B4 (the second ray at its state block's reset: R13 = the
// ray) and 060931F4 (the second ray from its depth on: R0 = 128, R13 = the ray): mode 28. On the first
// tick two effects 26.0 behind and 88.0 above the fighter and sound 38; on the first tick of frame 3
// two ray objects ahead and above it (one that finds no free run is left out); standing at the end.
SH2_BODY(eng_06092F72, vs::F_06092F72, vs::F_06092F86, vs::F_06092FC2, vs::F_06092FE0, vs::F_06093174,
         vs::F_060931B4, vs::F_060931F4)
void eng_06092F72(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06092F86) goto end;
    if (entry == vs::F_06092FC2) goto first;
    if (entry == vs::F_06092FE0) goto requests;
    if (entry == vs::F_06093174) goto ray1_owner;
    if (entry == vs::F_060931B4) goto ray2_state;
    if (entry == vs::F_060931F4) goto ray2_fields;
    push_saves(c, S28);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) goto end;
    if (rd8(c->r[14] + act::FRAME) == 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[12] = 0x1850;
        goto first;
    }
    goto frame3;
end:
    c->r[4] = c->r[14];
    pop_saves(c, S28);
    GJUMP(c, img(m, vs::F_0606BAF8));
first:
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->macl = (2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE);
    c->r[0] = 124;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[5] = 0;
requests:
    wr32(c->r[13] + 4, c->r[1] + c->macl * 0x1A00u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x5800u);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t k = 36; k >= 16; k -= 4) wr32(c->r[13] + k, c->r[5]);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE);
    wr16(c->r[13] + 42, c->r[2] + (uint32_t)((int32_t)c->r[2] / 2));
    wr8(c->r[13] + 52, 17);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, c->r[12]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + 174) - 1u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609303Au));
    wr8(c->r[13] + 52, 5);
    wr16(c->r[13] + 46, rd16(c->r[14] + 174));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x0609304Cu));
    c->r[4] = 0x26;
    GCALL(c, k0::F_060082B4, img(m, 0x06093054u));
frame3:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 3) {
        pop_saves(c, S28);
        RTS(c);
        return;
    }
    ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607E3FE),
                      img(m, 0x06093066u));
    if (c->r[13] == 0) goto ray2;
    ray_place(c, 0x2800, 0x4600);
    ray_fields(c);
ray1_owner:
    ray_owner(c);
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060930E0u));
ray2:
    GNEW_TASK_VIA(c, k0::F_060094F4, k0::F_06009478, 320u, 176u, 528u, img(m, vs::F_0607E3FE),
                  img(m, 0x060930E6u), img(m, 0x060930F0u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        pop_saves(c, S28);
        RTS(c);
        return;
    }
    ENG_RESET_BLOCKS(13, false, img(m, 0x060930FAu));
ray2_state:
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x0609311Au), c->r[13] + obj::STATE_BLOCK);
    ray_place(c, 0x2000, 0x3C00);
ray2_fields:
    ray_fields(c);
    ray_owner(c);
    pop_saves(c, S28);
    GJUMP(c, img(m, vs::F_0607052C));
}

// 06093716 (and 0609374C: R0 = 124, R6 = the new x): mode 32, the glide at constant speeds, no stack.
// At the animation's end the landing when on or below the ground (snapped to it), else the fall.
SH2_BODY(eng_06093716, vs::F_06093716, vs::F_0609374C)
void eng_06093716(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06093716) {
        if (rd8(c->r[4] + act::ANIM_END) == 1) {
            if ((int32_t)rd32(c->r[4] + act::HEIGHT) >= (int32_t)rd32(c->r[4] + act::FLOOR)) {
                wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
                GJUMP(c, img(m, vs::F_0606BDB8));
            }
            GJUMP(c, img(m, vs::F_0606BE84));
        }
        c->r[0] = 124;
        c->r[6] = rd8(c->r[4] + act::FACING) == 0 ? rd32(c->r[4] + c->r[0]) + rd32(c->r[4] + act::VX)
                                                  : rd32(c->r[4] + c->r[0]) - rd32(c->r[4] + act::VX);
    }
    wr32(c->r[4] + c->r[0], c->r[6]);
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::HEIGHT) + rd32(c->r[4] + act::VHEIGHT));
    RTS(c);
}

// 0609377C (and 0609378C: R2 = the height speed, R3 = -7.0; 060937B4: the right test, R0 = 418, on the
// x speed as it is; 060937CC: R0 = 136, R1 = the x speed as it was, R3 = 0.5; 060937F4: the ground
// test, R0 = 120): mode 33, the steered high jump, no stack. A press of 0x01 or 0x04 once the climb
// is slower than 7.0 starts the dive (action 225); the held directions steer the screen-x speed by 0.5
// inside +-4.0 (both tests on the speed as it was), then the move under gravity and the landing.
SH2_BODY(eng_0609377C, vs::F_0609377C, vs::F_0609378C, vs::F_060937B4, vs::F_060937CC, vs::F_060937F4)
void eng_0609377C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060937F4) goto ground;
    if (entry == vs::F_060937B4) {
        c->r[0] = 136;
        c->r[1] = rd32(c->r[4] + c->r[0]);
        c->r[3] = 0x8000;
        goto right;
    }
    if (entry == vs::F_060937CC) goto right;
    if (entry == vs::F_0609377C) {
        c->r[2] = rd32(c->r[4] + act::VHEIGHT);
        c->r[3] = 0xFFF90000u;
    }
    if ((rd16(c->r[4] + act::PRESSED) & 0x05u) && (int32_t)c->r[2] > (int32_t)c->r[3])
        GJUMP(c, img(m, vs::F_06092BB4));
    c->r[0] = 136;
    c->r[1] = rd32(c->r[4] + c->r[0]);
    if ((rd16(c->r[4] + act::HELD) & 0x40u) && (int32_t)c->r[1] > (int32_t)0xFFFC0000u)
        wr32(c->r[4] + c->r[0], c->r[1] + 0xFFFF8000u);
    c->r[3] = 0x8000;
right:
    if ((rd16(c->r[4] + act::HELD) & 0x80u) && (int32_t)c->r[1] < 0x40000)
        wr32(c->r[4] + c->r[0], rd32(c->r[4] + c->r[0]) + c->r[3]);
    wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) + rd32(c->r[4] + act::VX));
    wr32(c->r[4] + act::VHEIGHT, rd32(c->r[4] + act::VHEIGHT) + rd32(c->r[4] + act::AHEIGHT));
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::HEIGHT) + rd32(c->r[4] + act::VHEIGHT));
ground:
    if ((int32_t)rd32(c->r[4] + act::HEIGHT) >= (int32_t)rd32(c->r[4] + act::FLOOR)) {
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    RTS(c);
}

// 06093810 (R14, PR pushed; 06093874: the landing, R0 = 120, R4 = the effect request; 0609388C: R0 =
// 124, R3 = x, R4 = the effect request): mode 34, the dive.
// On frame 2 it moves along the facing; on reaching the ground it snaps to it, steps to the next frame
// and makes the impact effect there. Standing at the animation's end.
SH2_BODY(eng_06093810, vs::F_06093810, vs::F_06093874, vs::F_0609388C)
void eng_06093810(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085142;
    if (entry == vs::F_0609388C) goto impact;
    if (entry == vs::F_06093874) goto landing;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 2) {
        c->r[0] = 124;
        if (rd8(c->r[14] + act::FACING) == 0)
            wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + rd32(c->r[14] + act::VX));
        else
            wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - rd32(c->r[14] + act::VX));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            goto landing;
        }
    }
    goto end;
landing:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, 0);
    c->r[0] = 124;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    goto impact;
impact:
    wr32(c->r[4] + 4, c->r[3]);
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + 174));
    GCALL(c, img(m, vs::F_06079724), img(m, 0x060938B4u));
end:
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, S);
    RTS(c);
}

// 06093580 (and 0609358C: R5 = the frame; 060935B4: the down test, R0 = 418, on the height speed as it
// is; 060935CC: R0 = 140, R1 = the height speed as it was, R3 = 0.5; 060935F4: R0 = 128, R2 = the new
// height, stored, then the settling; 0609360C: T = the animation's end): mode 30, the steered flight, no
// stack. From frame 1 to the last steered frame +156 (signed) the held 0x10 and 0x20 steer the height speed
// by 0.5 inside +-4.0 (both tests on the speed as it was) and the fighter moves; the height is kept off the
// ground; at the animation's end the landing when on or below the ground, else the fall.
SH2_BODY(eng_06093580, vs::F_06093580, vs::F_0609358C, vs::F_060935B4, vs::F_060935CC, vs::F_060935F4,
         vs::F_0609360C)
void eng_06093580(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609360C) goto end;
    if (entry == vs::F_060935F4) {
        wr32(c->r[4] + c->r[0], c->r[2]);
        goto clamp;
    }
    if (entry == vs::F_060935B4) {
        c->r[0] = 140;
        c->r[1] = rd32(c->r[4] + c->r[0]);
        c->r[3] = 0x8000;
        goto down;
    }
    if (entry == vs::F_060935CC) goto down;
    if (entry == vs::F_06093580) c->r[5] = (uint32_t)rds8(c->r[4] + act::FRAME);
    if ((int32_t)c->r[5] < 1 || (int32_t)c->r[5] > (int32_t)rd32(c->r[4] + act::MOTION_WORD)) goto clamp;
    c->r[0] = 140;
    c->r[1] = rd32(c->r[4] + c->r[0]);
    if ((rd16(c->r[4] + act::HELD) & 0x10u) && (int32_t)c->r[1] > (int32_t)0xFFFC0000u)
        wr32(c->r[4] + c->r[0], c->r[1] + 0xFFFF8000u);
    c->r[3] = 0x8000;
down:
    if ((rd16(c->r[4] + act::HELD) & 0x20u) && (int32_t)c->r[1] < 0x40000)
        wr32(c->r[4] + c->r[0], rd32(c->r[4] + c->r[0]) + c->r[3]);
    if (rd8(c->r[4] + act::FACING) == 0)
        wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) + rd32(c->r[4] + act::VX));
    else
        wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) - rd32(c->r[4] + act::VX));
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::HEIGHT) + rd32(c->r[4] + act::VHEIGHT));
clamp:
    if ((int32_t)rd32(c->r[4] + act::HEIGHT) >= (int32_t)rd32(c->r[4] + act::FLOOR))
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
    c->t = rd8(c->r[4] + act::ANIM_END) == 1;
end:
    if (!c->t) {
        RTS(c);
        return;
    }
    if ((int32_t)rd32(c->r[4] + act::HEIGHT) >= (int32_t)rd32(c->r[4] + act::FLOOR)) {
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    GJUMP(c, img(m, vs::F_0606BE84));
}

// 06093632 (R14, PR pushed and a 4-byte local, the sine) with its inner entries 06093634 (the pushes
// on, R0 = 88), 0609364C (R4 = the ground, T = on or below it), 0609368C (R0 = 87, R3 = 4), 060936B4
// (after the sine: R0 = the sine, the frame pushed), 060936CC (R1 = the centre x, R2 = 4 x sine, R3 =
// sine, R4 = cosine), 060936F4 (R3 = the angle step, added, then the exit) and 0609370C (R0 = 132, R2 =
// the depth to return to): mode 31, the half
// circle of radius 80.0 about (+136, +144) through frames 0 to 3, the facing reversed on the first tick
// of frame 2; back on the depth line +156 on frame 4; at the animation's end the landing or the fall.
SH2_BODY(eng_06093632, vs::F_06093632, vs::F_06093634, vs::F_0609364C, vs::F_0609368C, vs::F_060936B4,
         vs::F_060936CC, vs::F_060936F4, vs::F_0609370C)
void eng_06093632(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06085142;
    if (entry == vs::F_0609370C) goto depth;
    if (entry == vs::F_060936F4) goto step;
    if (entry == vs::F_060936B4) goto after_sine;
    if (entry == vs::F_060936CC) goto circle;
    if (entry == vs::F_0609368C) goto frames;
    if (entry == vs::F_0609364C) goto land;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = rd32(c->r[14] + act::FLOOR);
        c->t = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)c->r[4];
        goto land;
    }
    c->r[0] = 87;
    c->r[3] = 4;
frames:
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[1] == c->r[3]) {
        c->r[0] = 132;
        c->r[2] = rd32(c->r[14] + act::MOTION_WORD);
        goto depth;
    }
    if ((int32_t)c->r[1] >= 5) goto out;
    if (c->r[1] == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
        wr8(c->r[14] + act::FACING, 1u - rd8(c->r[14] + act::FACING));
    c->r[4] = (uint32_t)rds16(c->r[14] + 180);
    GCALL(c, k0::F_06009764, img(m, 0x060936A4u));
after_sine:
    wr16(c->r[15], c->r[0]);
    c->r[4] = (uint32_t)rds16(c->r[14] + 180);
    GCALL(c, k0::F_06009772, img(m, 0x060936B0u));
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[3] = (uint32_t)rds16(c->r[15]);
    c->r[2] = c->r[3] * 4u;
    c->r[1] = rd32(c->r[14] + act::VX);
circle:
    wr32(c->r[14] + act::X, c->r[1] + c->r[2] * 80u);
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + 144) + c->r[4] * 320u);
    wr16(c->r[14] + 180, rd16(c->r[14] + 180) + rd16(c->r[14] + 154));
    goto out;
step:
    wr16(c->r[14] + 180, rd16(c->r[14] + 180) + c->r[3]);
    goto out;
depth:
    wr32(c->r[14] + c->r[0], c->r[2]);
out:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
    return;
land:
    if (c->t) wr32(c->r[14] + act::HEIGHT, c->r[4]);
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, S);
    if (c->t) GJUMP(c, img(m, vs::F_0606BDB8));
    GJUMP(c, img(m, vs::F_0606BE84));
}
