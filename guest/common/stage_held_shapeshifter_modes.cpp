// The shapeshifter's motion modes, written once against ST281.BIN's addresses for the stages that hold
// them at a shift (ST291.BIN 0x4B8 higher, ST242.BIN 0x764C higher): 26 the transformation, 27 the
// straight flight that a press breaks off, 31 the half circle about a centre, 33 the steerable jump (or the
// dive it hands over to), 34 the dive that raises a landing effect. Frames (modes 27, 31, 34): R14, then PR
// (mode 31 a word below); R14 = the actor. Return points not known from the code are chosen inside the
// routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_shapeshifter.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = stg281::SAVES_0609A2C2;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
// X moved by the X speed along the facing (0: larger X).
uint32_t stepped_x(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    return rds8(a + act::FACING) == 0 ? x + v : x - v;
}
void rise(uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The signed 16-bit product the guest forms with muls.w.
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// The display-effect values toward their base plus `add` on each channel, ramped over 120 frames.
bool colour_ramp(sh2_ctx *c, uint32_t add, uint32_t ret) {
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    c->r[4] = c->r[5] = c->r[6] = add;
    GCALL_BOOL(c, stg::F_06063760, ret);
    c->r[4] = 0;
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL_BOOL(c, stg::F_06063796, ret + 0x10u);
    return true;
}

// A sparkle draw (R14 the actor, R13 the effect request, R11 the table routine, R10 the random routine,
// R9 the emitter): 1 in 16, the request filled and emitted twice; return points from ret.
bool sparkle(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, c->r[10], ret);
    c->r[4] = c->r[0] & 0xFu;
    GCALL_BOOL(c, c->r[11], ret + 0x06u);
    if (c->r[0] != 0) return true;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    wr32(q + 4, rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE_Y), 0x6000));
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
    GCALL_BOOL(c, c->r[10], ret + 0x2Au);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x32u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[11], ret + 0x38u);
    wr16(q + 24, c->r[0] + 81u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[9], ret + 0x42u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[9], ret + 0x48u);
    return true;
}

// s = 2 x facing - 1.
uint32_t side(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}

// Mode 28's object cleared (R13 the object) and +160 = R12; then R0 = 124, R1 = X, R2 = R3 = s x +166.
bool clear_object(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, stg::F_0606CCFC, ret);
    c->r[4] = c->r[13] + 76u;
    GCALL_BOOL(c, stg::F_0606CD04, ret + 0x08u);
    c->r[4] = c->r[13] + 100u;
    GCALL_BOOL(c, stg::F_0606CD3A, ret + 0x10u);
    c->r[4] = c->r[13] + 120u;
    GCALL_BOOL(c, stg::F_0606CD5C, ret + 0x18u);
    c->r[4] = c->r[13] + 196u;
    GCALL_BOOL(c, stg::F_0606CDB8, ret + 0x20u);
    wr16(c->r[13] + act::COLOUR, c->r[12]);
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + act::X);
    c->r[3] = c->r[2] = mul16(side(c->r[14]), rd16(c->r[14] + act::SCALE_X));
    return true;
}

// Mode 28's object fields from R1 = X and R3 = s x +166: in front by kx, above by ky, the actor's look
// and the owner; R4 = the actor, R5 = the object for the stats' copy.
void object_fields(sh2_ctx *c, uint32_t kx, uint32_t ky) {
    const uint32_t a = c->r[14], b = c->r[13];
    wr32(b + act::X, c->r[1] - mul16(c->r[3], kx));
    wr32(b + act::HEIGHT, rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE_Y), ky));
    wr32(b + act::DEPTH, rd32(a + act::DEPTH));
    wr8(b + act::FACING, rd8(a + act::FACING));
    wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(b + act::SCALE, rd16(a + act::SCALE));
    wr16(b + act::MODE_TIMER, 16);
    wr16(b + 176, 256);  // the object's +176
    wr8(b + act::BIT, rd8(a + act::BIT));
    wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(b + 8, a);
    c->r[4] = a;
    c->r[5] = b;
}

}  // namespace

// 06099FC8 (canonical): mode 26, R4 = the actor. At the animation's end: the display effect back, a
// new stage sub-task 36 in place of the slot's (none when it has none), the actor kind 60 and its linked
// part kind 61 with their display words and pattern slots released, both set up anew (+2 = 0), the actor
// standing in action 1 on the floor. Otherwise: the rise on frame 1, two sparkle draws before frame 3,
// and on frame 3's first tick sound 38, the flash and a 212-byte glow object at the feet. 06099FD0: past
// the first two pushes (R14, R13), R14 = the actor, R0 = 88.
SH2_BODY(stg_06099FC8, stg281::F_06099FC8, stg281::F_06099FD0)
void stg_06099FC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &F = stg281::SAVES_06099FC8;
    if (entry == stg281::F_06099FD0) {
        push_saves(c, F, 2);
    } else {
        c->r[0] = act::ANIM_END;  // set between the pushes of R14 and R13, which it does not touch
        push_saves(c, F);
        c->r[14] = c->r[4];
    }
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + c->r[0]) == 1) {
        if (!colour_ramp(c, 0, img(m, 0x06099FE2u))) return;
        const uint32_t t = rd32(k0::STORY_SUBTASKS + 4u * rd8(a + act::SLOT));
        if (t != 0) {
            GCALL_ARGS(c, k0::F_060093FA, img(m, 0x0609A00Au), t);
            GCALL_ARGS(c, stg::F_06061C5E, img(m, 0x0609A012u), a, 36u);
        }
        GCALL_ARGS(c, k0::F_06005D28, img(m, 0x0609A01Cu), a + act::DRAW);
        wr8(a + act::KIND, 60);
        const uint32_t h = rd16(stg281::KIND60_DISPLAY);
        wr16(a + act::COLOUR, h);
        wr16(a + act::BASE_COLOUR, h);
        wr16(a + act::GAUGE_MAX, 0xFFFF);
        wr16(a + act::POINTS_MAX, 0xFFFF);
        wr16(a + act::STATE, 0);
        // The linked part is taken without a test in the guest; a missing one (0) is skipped here.
        const uint32_t p = rd32(a + act::PART2);
        if (p != 0) {
            GCALL_ARGS(c, k0::F_06005D28, img(m, 0x0609A048u), p + act::DRAW);
            wr8(p + act::KIND, 61);
            const uint32_t hp = rd16(stg281::KIND61_DISPLAY);
            wr16(p + act::COLOUR, hp);
            wr16(p + act::BASE_COLOUR, hp);
            wr16(p + act::STATE, 0);
        }
        GCALL_ARGS(c, stg::F_0606C5F0, img(m, 0x0609A06Cu), a);
        GCALL_ARGS(c, stg::F_0606C612, img(m, 0x0609A072u), a);
        wr8(a + act::ACTION, 1);
        wr8(a + act::MOTION, 1);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    } else {
        if (rd8(a + act::FRAME) == 1) wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) - 0x4000u);
        if (rd8(a + act::FRAME) < 3) {
            c->r[9] = stg::F_0606F9C2;
            c->r[10] = k0::F_06012336;
            c->r[11] = k0::F_0601BBBC;
            c->r[13] = stg::EFFECT_REQUEST;
            if (!sparkle(c, img(m, 0x0609A0C0u)) || !sparkle(c, img(m, 0x0609A140u))) return;
        }
        if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0) {
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A1CAu), 38u);
            if (!colour_ramp(c, 255, img(m, 0x0609A1D8u))) return;
            GNEW_TASK(c, 212u, 176u, 528u, stg::F_06077D06, img(m, 0x0609A1FEu), img(m, 0x0609A20Cu));
            c->r[13] = c->r[0];
            const uint32_t b = c->r[13];
            if (b != 0) {
                GCALL_ARGS(c, stg::F_0606CCFC, img(m, 0x0609A218u), b);
                GCALL_ARGS(c, stg::F_0606CD04, img(m, 0x0609A220u), b + 76u);
                GCALL_ARGS(c, stg::F_0606CD3A, img(m, 0x0609A228u), b + 100u);
                GCALL_ARGS(c, stg::F_0606CD5C, img(m, 0x0609A230u), b + 120u);
                wr32(b + act::X, rd32(a + act::X));
                wr32(b + act::HEIGHT, rd32(a + act::FLOOR));
                wr32(b + act::DEPTH, rd32(a + act::DEPTH));
                wr16(b + act::COLOUR, 0x1850);
                wr16(b + act::SCALE, rd16(a + act::SCALE) * 6u);
                wr8(b + act::FACING, 0);
                wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
                wr16(b + act::MODE_TIMER, 272);
            }
        }
    }
    pop_saves(c, F);
    RTS(c);
}

// 0609A322 (canonical): mode 28, R4 = the actor (R14; R13 the request or the object, R12 = 0x1850):
// standing at the animation's end; on frame 0's first tick two effects behind it and sound 38; on frame
// 3's first tick two 320-byte objects in front of it. 0609A3A8: the effects' request past its X (R13 =
// the request, R5 = 0, R0 = 128, R2 = the height, MACL = the scale x 0x5800). 0609A488: the first
// object's fields after its clears (R0 = 124, R1 = X, R2 = R3 = s x +166). The frame pushed at both.
SH2_BODY(stg_0609A322, stg281::F_0609A322, stg281::F_0609A3A8, stg281::F_0609A488)
void stg_0609A322(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &F = stg281::SAVES_0609A322;
    uint32_t *r = c->r;
    const uint32_t q = stg::SPAWN_REQUEST;
    if (entry == stg281::F_0609A488) goto first;
    if (entry == stg281::F_0609A3A8) goto request;
    push_saves(c, F);
    r[14] = r[4];
    r[12] = 0x1850;
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, F);
        GJUMP(c, stg::F_0606AA00);
    }
    if (rds8(r[14] + act::FRAME) == 0 && rd16(r[14] + act::FRAME_TIMER) == 0) {
        r[13] = q;
        wr32(q + 4, rd32(r[14] + act::X) + mul16(mul16(side(r[14]), rd16(r[14] + act::SCALE)), 0x1A00));
        c->macl = mul16(rd16(r[14] + act::SCALE), 0x5800);
        r[2] = rd32(r[14] + act::HEIGHT);
        r[5] = 0;
        r[0] = act::HEIGHT;
    request:
        wr32(r[13] + 8, r[2] - c->macl);
        wr32(r[13] + 12, rd32(r[14] + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(r[13] + o, r[5]);
        {
            const uint32_t v = sx16(rd16(r[14] + act::SCALE));
            wr16(r[13] + 42, v + (uint32_t)((int32_t)v / 2));
        }
        wr8(r[13] + 52, 17);
        wr8(r[13] + 54, 0);
        wr16(r[13] + 50, r[12]);
        wr8(r[13] + 55, rd8(r[14] + act::FACING));
        wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, stg281::F_06077FFC, img(m, 0x0609A3CEu), r[13]);
        wr8(r[13] + 52, 5);
        wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, stg::F_060780CA, img(m, 0x0609A3DCu), r[13]);
        GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A3E2u), 38u);
    }
    if (rd16(r[14] + act::FRAME_TIMER) != 0 || rd8(r[14] + act::FRAME) != 3) {
        pop_saves(c, F);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 320u, 176u, 528u, stg281::F_0607D306, img(m, 0x0609A43Cu), img(m, 0x0609A44Au));
    r[13] = r[0];
    if (r[13] != 0) {
        r[4] = r[13];
        if (!clear_object(c, img(m, 0x0609A454u))) return;
    first:
        object_fields(c, 0x2800, 0x4600);
        GCALL(c, stg::F_0606F434, img(m, 0x0609A4DAu));
    }
    GNEW_TASK(c, 320u, 176u, 528u, stg281::F_0607D306, img(m, 0x0609A4F0u), img(m, 0x0609A4FEu));
    r[13] = r[0];
    if (r[13] == 0) {
        pop_saves(c, F);
        RTS(c);
        return;
    }
    r[4] = r[13];
    if (!clear_object(c, img(m, 0x0609A508u))) return;
    object_fields(c, 0x2000, 0x3C00);
    pop_saves(c, F);
    GJUMP(c, stg::F_0606F434);
}

// 0609A2C2 (canonical): mode 27, R4 = the actor: the step along the facing, the height by its speed; at
// the animation's end, or in action 23 at a new press of 0x0002, the fall with the checks run again for
// check bit 0x10 alone. 0609A2F2: the end test, R0 = the end flag (sign-extended); 0609A2FC: the
// break-off test, R0 = the action (sign-extended); R14 = the actor, the frame pushed at both.
SH2_BODY(stg_0609A2C2, stg281::F_0609A2C2, stg281::F_0609A2F2, stg281::F_0609A2FC)
void stg_0609A2C2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == stg281::F_0609A2F2) goto end_test;  // the selector is compared unmapped
    if (entry == stg281::F_0609A2FC) goto break_test;
    push_saves(c, S);
    r[14] = r[4];
    wr32(r[14] + act::X, stepped_x(r[14]));
    rise(r[14]);
    r[0] = (uint32_t)(int32_t)rds8(r[14] + act::ANIM_END);
end_test:
    if (r[0] == 1) goto fall;
    r[0] = (uint32_t)(int32_t)rds8(r[14] + act::ACTION);
break_test:
    if (r[0] != 23 || !(rd16(r[14] + act::PRESSED) & 0x0002u)) return leave(c);
fall:
    r[4] = r[14];
    GCALL(c, stg::F_0606AD8C, img(m, 0x0609A310u));
    wr8(r[14] + act::RERUN, 1);
    wr8(r[14] + act::CHECKS, 0x10);
    leave(c);
}

// 0609A9E2 (canonical): mode 31, R4 = the actor (the sine kept in a halfword of the stack): at the
// animation's end the fall above the floor, else the landing on it; before frame 4 X and depth on the
// circle of radius 320 x sine, cosine about (+136, +144), the facing turned on frame 2's first tick, the
// angle +180 stepped by +154; on frame 4 the depth back to +156.
SH2_BODY(stg_0609A9E2, stg281::F_0609A9E2)
void stg_0609A9E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        r[15] += 4;
        pop_saves(c, S);
        if (sx(rd32(r[4] + act::HEIGHT)) < sx(rd32(r[4] + act::FLOOR))) GJUMP(c, stg::F_0606AD8C);
        wr32(r[4] + act::HEIGHT, rd32(r[4] + act::FLOOR));
        GJUMP(c, stg::F_0606ACC0);
    }
    if (rd8(r[14] + act::FRAME) < 4) {
        if (rd8(r[14] + act::FRAME) == 2 && rd16(r[14] + act::FRAME_TIMER) == 0)
            wr8(r[14] + act::FACING, 1u - rd8(r[14] + act::FACING));
        r[4] = (uint32_t)(int32_t)rds16(r[14] + act::MODE_TIMER);
        GCALL(c, k0::F_06009764, img(m, 0x0609AA2Au));
        wr16(r[15], r[0]);
        r[4] = (uint32_t)(int32_t)rds16(r[14] + act::MODE_TIMER);
        GCALL(c, k0::F_06009772, img(m, 0x0609AA36u));
        wr32(r[14] + act::X, rd32(r[14] + act::VX) + 320u * (uint32_t)(int32_t)rds16(r[15]));
        wr32(r[14] + act::DEPTH, rd32(r[14] + act::VDEPTH) + 320u * (uint32_t)(int32_t)(int16_t)r[0]);
        wr16(r[14] + act::MODE_TIMER, rd16(r[14] + act::MODE_TIMER) + rd16(r[14] + act::AHEIGHT + 2));
    }
    if (rd8(r[14] + act::FRAME) == 4) wr32(r[14] + act::DEPTH, rd32(r[14] + act::MOTION_WORD));
    r[15] += 4;
    leave(c);
}

// 0609AB2C (canonical): mode 33, R4 = the actor (no frame): at a new press of 0x0001 or 0x0004 once the
// climb is slower than 7.0 the dive's starter; else the X speed steered by the held 0x0040 (smaller)
// and 0x0080 (larger) within -4.0 .. 4.0 in steps of 0.5, X by it unmirrored, the height under
// gravity, the landing on reaching the floor. 0609AB30: the dive test, R0 = the pressed word
// (sign-extended); 0609AB86: the X step, R3 = the X speed, R0 = 124; 0609AB92: the vertical step,
// R3 = the vertical acceleration, R0 = 140.
SH2_BODY(stg_0609AB2C, stg281::F_0609AB2C, stg281::F_0609AB30, stg281::F_0609AB86, stg281::F_0609AB92)
void stg_0609AB2C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    const uint32_t a = r[4];
    if (entry == stg281::F_0609AB86) goto x_step;
    if (entry == stg281::F_0609AB92) goto vertical;
    if (entry != stg281::F_0609AB30) r[0] = (uint32_t)(int32_t)rds16(a + act::PRESSED);
    if ((r[0] & 0x0005u) && sx(rd32(a + act::VHEIGHT)) > -0x70000) GJUMP(c, img(m, stg281::F_06099F64));
    if ((rd16(a + act::HELD) & 0x0040u) && sx(rd32(a + act::VX)) > -0x40000)
        wr32(a + act::VX, rd32(a + act::VX) - 0x8000u);
    if ((rd16(a + act::HELD) & 0x0080u) && sx(rd32(a + act::VX)) < 0x40000)
        wr32(a + act::VX, rd32(a + act::VX) + 0x8000u);
    r[3] = rd32(a + act::VX);
    r[0] = act::X;
x_step:
    wr32(a + r[0], rd32(a + r[0]) + r[3]);
    r[0] = act::VHEIGHT;
    r[3] = rd32(a + act::AHEIGHT);
vertical:
    wr32(a + r[0], rd32(a + r[0]) + r[3]);
    rise(a);
    if (sx(rd32(a + act::HEIGHT)) >= sx(rd32(a + act::FLOOR))) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, stg::F_0606ACC0);
    }
    RTS(c);
}

// 0609ABC0 (canonical): mode 34, R4 = the actor: on frame 2 the dive along the facing at its vertical
// speed (no gravity); on reaching the floor the next frame at once and the landing effect; at the
// animation's end standing. R14 = the actor, the frame pushed at the inner entries: 0609AC06, the new X
// in R4 stored at R14 + R0 (R0 = 124); 0609AC2C, the landing on the floor, R4 = the request, R2 = 0;
// 0609AC66, the end test (the landing effect's return).
SH2_BODY(stg_0609ABC0, stg281::F_0609ABC0, stg281::F_0609AC06, stg281::F_0609AC2C, stg281::F_0609AC66)
void stg_0609ABC0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == stg281::F_0609AC66) goto end_test;
    if (entry == stg281::F_0609AC06) goto store_x;
    if (entry == stg281::F_0609AC2C) goto landing;
    push_saves(c, S);
    r[14] = r[4];
    if (rds8(r[14] + act::FRAME) == 2) {
        r[4] = stepped_x(r[14]);
        r[0] = act::X;
    store_x:
        wr32(r[14] + r[0], r[4]);
        rise(r[14]);
        if (sx(rd32(r[14] + act::HEIGHT)) >= sx(rd32(r[14] + act::FLOOR))) {
            wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
            r[4] = stg::SPAWN_REQUEST;
            r[2] = 0;
        landing:
            wr8(r[14] + act::FRAME, rd8(r[14] + act::FRAME) + 1u);
            wr16(r[14] + act::FRAME_TIMER, r[2]);
            wr32(r[4] + 4, rd32(r[14] + act::X));
            wr32(r[4] + 8, rd32(r[14] + act::HEIGHT));
            wr32(r[4] + 12, rd32(r[14] + act::DEPTH));
            wr16(r[4] + 42, rd16(r[14] + act::SCALE));
            wr8(r[4] + 55, rd8(r[14] + act::FACING));
            wr16(r[4] + 46, rd16(r[14] + act::DEPTH_BIAS));
            GCALL(c, stg::F_0607862C, img(m, stg281::F_0609AC66));
        }
    }
end_test:
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, stg::F_0606AA00);
    }
    leave(c);
}
