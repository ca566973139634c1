// Fighter kind 8C20's motion modes 36 (the shots along a sweeping angle), 37 and 38 (the pad-steered free
// movement and the lift into it), 39 (the strike in one of three depth lanes) and 40 (the dash that
// leaves afterimages). Each takes the fighter in R4 and keeps it in R14, the object it makes in R13.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S1 = vs::SAVES_06085142;  // R14, PR
const sh2_saves &S2 = vs::SAVES_0606C6AC;  // R14, R13, PR, MACL
const sh2_saves &S3 = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL

uint32_t along(uint32_t a, uint32_t k) {
    return (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X) * k;
}

// One pad row of the free movement: while `bit` is held the speed at `off` steps by 0.375 (up or down)
// when it is inside the limit before the step, and the facing is set when `facing` is 0 or 1.
void steer(uint32_t a, uint32_t off, uint16_t bit, bool up, int32_t limit, int facing) {
    if (!(rd16(a + act::HELD) & bit)) return;
    const int32_t v = (int32_t)rd32(a + off);
    if (up ? v >= limit : v <= -limit) return;
    wr32(a + off, (uint32_t)v + (up ? 0x6000u : 0xFFFFA000u));
    if (facing >= 0) wr8(a + act::FACING, (uint32_t)facing);
}
// An axis with none of `bits` held: the speed 0.375 toward zero, a result in [0, 1.0) becoming 0.
void decay(uint32_t a, uint32_t off, uint16_t bits) {
    if (rd16(a + act::HELD) & bits) return;
    uint32_t v = rd32(a + off);
    v += (int32_t)v > 0 ? 0xFFFFA000u : 0x6000u;
    if ((v >> 16) == 0) v = 0;
    wr32(a + off, v);
}

// Mode 39's depth of lane n: 0, 96.0 or 192.0; false for any other lane (the depth left unwritten).
bool lane_depth(uint32_t lane, uint32_t *z) {
    if (lane == 0)
        *z = 0;
    else if (lane == 1)
        *z = 0x600000u;
    else if (lane == 2)
        *z = 0xC00000u;
    else
        return false;
    return true;
}

// Mode 39's place of both objects: 192.0 ahead at the owner's height, in the lane's depth.
void lane_place(uint32_t o, uint32_t a) {
    wr32(o + obj::X, rd32(a + act::X) - ((uint32_t)rds8(a + act::FACING) * 0x1800000u - 0xC00000u));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    uint32_t z;
    if (lane_depth(rd32(a + act::AX), &z)) wr32(o + obj::DEPTH, z);
}

}  // namespace

// 06096AD8: mode 36, with the sine and cosine of the shot's angle as two stack words. On ticks 0, 4, 8, ..
// of frame 4 (signed remainder) a shot at angle 384 + sine(phase) / 128 (mirrored for facing 1) from the
// point 0x2400 size-units ahead and 0x2000 above (mode 10 of the large-object handler, speed 24 x the
// sine and cosine, 1.5 times the owner's scale), sound 54 with it; the phase +180 advances by 32 on every
// attempt, also without a free run. At the animation's end free movement.
// eng_kind8c20_sweep: the same routine; swapped keeps the fighter in R13 and the angle, then the shot,
// in R14, as in the copies that use them so.
void eng_kind8c20_sweep(sh2_ctx *c, const sh2_reloc *m, bool swapped) {
    const int fr = swapped ? 13 : 14, ob = swapped ? 14 : 13;
    push_saves(c, S2);
    c->r[15] -= 4;
    c->r[fr] = c->r[4];
    if (rd8(c->r[fr] + act::FRAME) != 4) goto end;
    GREMAINDER(c, (uint32_t)rds16(c->r[fr] + act::FRAME_TIMER), 4u, img(m, 0x06096AF4u));
    if (c->r[0] != 0) goto end;
    c->r[4] = rd16(c->r[fr] + act::MODE_TIMER) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x06096B04u));
    GDIVIDE(c, (uint32_t)(int32_t)(int16_t)c->r[0], 128u, img(m, 0x06096B10u));
    c->r[ob] = 384u + c->r[0];
    if (rd8(c->r[fr] + act::FACING) != 0) c->r[ob] = 1024u - c->r[ob];
    c->r[4] = c->r[ob];
    GCALL(c, k0::F_06009764, img(m, 0x06096B28u));
    wr16(c->r[15], c->r[0]);
    c->r[4] = c->r[ob];
    GCALL(c, k0::F_06009772, img(m, 0x06096B34u));
    wr16(c->r[15] + 2, c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x06096B40u), img(m, 0x06096B4Au));
    c->r[ob] = c->r[0];
    if (c->r[ob] == 0) goto phase;
    c->r[4] = 54;
    GCALL(c, k0::F_060082B4, img(m, 0x06096B56u));
    ENG_RESET_BLOCKS(ob, true, img(m, 0x06096B60u));
    {
        const uint32_t o = c->r[ob], a = c->r[fr];
        wr8(o + obj::KIND, 1);
        wr8(o + obj::ANIMATION, 1);
        wr8(o + obj::STEP, 10);
        wr16(o + obj::COLOUR, 0x1840);
        wr32(o + obj::X, rd32(a + act::X) - along(a, 0x2400));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x2000u);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    }
    c->r[1] = (uint32_t)rds16(c->r[15]) * 6144u;
    if (rd8(c->r[fr] + act::FACING) != 0) c->r[1] = 0u - c->r[1];
    GDIVIDE(c, c->r[1], 256u, img(m, 0x06096BC0u));
    wr32(c->r[ob] + obj::VX, c->r[0]);
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + 2) * 0xFFFFE800u, 256u, img(m, 0x06096BD0u));
    wr32(c->r[ob] + obj::VHEIGHT, c->r[0]);
    for (uint32_t k = obj::VDEPTH; k <= obj::ADEPTH; k += 4) wr32(c->r[ob] + k, 0);
    wr8(c->r[ob] + obj::FACING, rd8(c->r[fr] + act::FACING));
    wr16(c->r[ob] + obj::DEPTH_BIAS, rd16(c->r[fr] + act::DEPTH_BIAS));
    GDIVIDE(c, (uint32_t)rds16(c->r[fr] + act::SCALE) * 384u, 256u, img(m, 0x06096C10u));
    wr16(c->r[ob] + obj::SCALE, c->r[0]);
    wr8(c->r[ob] + obj::BIT, rd8(c->r[fr] + act::BIT));
    wr8(c->r[ob] + obj::SAVED_SIDE, rd8(c->r[fr] + act::SAVED_SIDE));
    c->r[4] = c->r[fr];
    c->r[5] = c->r[ob];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x06096C40u));
phase:
    wr16(c->r[fr] + act::MODE_TIMER, rd16(c->r[fr] + act::MODE_TIMER) + 32u);
end:
    c->r[15] += 4;
    if (rd8(c->r[fr] + act::ANIM_END) == 1) {
        c->r[4] = c->r[fr];
        pop_saves(c, S2);
        GJUMP(c, img(m, vs::F_06094B36));
    }
    pop_saves(c, S2);
    RTS(c);
}

SH2_BODY(eng_06096AD8, vs::F_06096AD8)
void eng_06096AD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_kind8c20_sweep(c, m, false);
}

// 06096D18: mode 37, the free movement. While the event byte is set only 0x20 counts as held. The held
// directions steer the three speeds by 0.375 (x inside +-8.0 and setting the facing, height and depth
// inside +-6.0, each limit tested before the step); an axis with nothing held decays. The fighter moves
// (x not mirrored), the height stays below -384.0 and the depth in -256.0..1024.0; on the floor it lands.
// Action 52 turns into 54 at an x speed of 4.0 or more and back below it, each through the action reset;
// a new press of 0x01 starts the sweep (mode 36), of 0x04 the charge (mode 35).
SH2_BODY(eng_06096D18, vs::F_06096D18)
void eng_06096D18(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S1);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rds8(k0::STORY_EVENT) != 0) wr16(a + act::HELD, 0x0020);
    steer(a, act::VX, 0x40, false, 0x80000, 1);
    steer(a, act::VX, 0x80, true, 0x80000, 0);
    steer(a, act::VHEIGHT, 0x10, false, 0x60000, -1);
    steer(a, act::VHEIGHT, 0x20, true, 0x60000, -1);
    steer(a, act::VDEPTH, 0x8000, false, 0x60000, -1);
    steer(a, act::VDEPTH, 0x0800, true, 0x60000, -1);
    decay(a, act::VX, 0xC0);
    decay(a, act::VHEIGHT, 0x30);
    decay(a, act::VDEPTH, 0x8800);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)0xFE800000u) wr32(a + act::HEIGHT, 0xFE800000u);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)0xFF000000u) wr32(a + act::DEPTH, 0xFF000000u);
    if ((int32_t)rd32(a + act::DEPTH) > 0x04000000) wr32(a + act::DEPTH, 0x04000000u);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        c->r[4] = a;
        pop_saves(c, S1);
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    GABS(c, rd32(a + act::VX), img(m, 0x06096EB0u));
    if ((int32_t)c->r[0] >= 0x40000) {
        if (rd8(c->r[14] + act::ACTION) == 52) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06096ED0u));
            wr8(c->r[14] + act::ACTION, 54);
        }
    } else if (rd8(c->r[14] + act::ACTION) == 54) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06096EF0u));
        wr8(c->r[14] + act::ACTION, 52);
    }
    c->r[4] = c->r[14];
    if (rd16(c->r[14] + act::PRESSED) & 0x01u) {
        pop_saves(c, S1);
        GJUMP(c, img(m, vs::F_06094A98));
    }
    if (rd16(c->r[14] + act::PRESSED) & 0x04u) {
        pop_saves(c, S1);
        GJUMP(c, img(m, vs::F_06094A58));
    }
    pop_saves(c, S1);
    RTS(c);
}

// 06096F9E: mode 38, the lift, no stack: on frame 2 back by 4.0 and up by 6.0 a call; at the animation's
// end free movement.
SH2_BODY(eng_06096F9E, vs::F_06096F9E)
void eng_06096F9E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (rd8(c->r[4] + act::FRAME) == 2) {
        c->r[1] = rd8(c->r[4] + act::FACING) != 0 ? 0x80000u : 0u;
        wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) + c->r[1] - 0x40000u);
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::HEIGHT) - 0x60000u);
    }
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_06094B36));
    RTS(c);
}

// 06096FDE: mode 39. On the first tick of frame 21, 192.0 ahead at the owner's height and in the depth of
// the lane in +148: an object of the owner's look in action 217 (mode 0 of the large-object handler,
// linked), then a lasting area object (mode 21 of the pattern handler, 192 frames, growing by 8 for 60,
// not linked) with sound 31 (neither without a free run). At the animation's end standing.
// eng_kind8c20_far_pair: the same routine; swapped keeps the fighter in R13 and the new objects in R14,
// as in the copies that use them so.
void eng_kind8c20_far_pair(sh2_ctx *c, const sh2_reloc *m, bool swapped) {
    const int fr = swapped ? 13 : 14, ob = swapped ? 14 : 13;
    push_saves(c, S3);
    c->r[fr] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[fr] + act::ANIM_END) == 1) {
        c->r[4] = c->r[fr];
        pop_saves(c, S3);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[fr] + act::FRAME) != 21 || rd16(c->r[fr] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S3);
        RTS(c);
        return;
    }
    ENG_CREATE_RECORD(ob, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                      img(m, 0x06097010u));
    if (c->r[ob] != 0) {
        const uint32_t o = c->r[ob], a = c->r[fr];
        wr8(o + obj::KIND, 3);
        wr8(o + obj::ANIMATION, 217);
        wr8(o + obj::STEP, c->r[12]);
        wr16(o + obj::COLOUR, rd16(a + act::COLOUR));
        lane_place(o, a);
        for (uint32_t k = obj::VX; k <= obj::ADEPTH; k += 4) wr32(o + k, c->r[12]);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
        c->r[4] = a;
        c->r[5] = o;
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x060970D0u));
    }
    ENG_CREATE_RECORD(ob, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                      img(m, 0x060970E0u));
    if (c->r[ob] == 0) {
        pop_saves(c, S3);
        RTS(c);
        return;
    }
    {
        const uint32_t o = c->r[ob], a = c->r[fr];
        wr16(o + obj::LIFE, 192);
        wr16(o + obj::COUNTER, 60);
        wr8(o + obj::KIND, c->r[12]);
        wr8(o + obj::STEP, 21);
        wr8(o + obj::BOX_PATTERN, 2);
        wr16(o + obj::COLOUR, 0x1850);
        lane_place(o, a);
        for (uint32_t k = obj::VX; k <= obj::AHEIGHT; k += 4) wr32(o + k, c->r[12]);
        wr32(o + obj::ADEPTH, 8);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        c->r[4] = a;
        c->r[5] = o;
    }
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060971C0u));
    c->r[4] = 31;
    pop_saves(c, S3);
    GJUMP(c, k0::F_060082B4);
}

SH2_BODY(eng_06096FDE, vs::F_06096FDE)
void eng_06096FDE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_kind8c20_far_pair(c, m, false);
}

// 06097290: mode 40, the dash. On frame 2: an afterimage of the current action and frame on ticks 0, 3,
// 6, .. (signed remainder; mode 59 of the large-object handler, 8 frames), the held 0x10 and 0x20 bend the
// height speed by 0.5 inside +-4.0 (each tested before its step), the move (x backwards for facing 1),
// and a contact in bits 0-2 of +284 moves on to the next frame (timer 0). Every call the height is kept off
// the floor; at the animation's end the fall above the floor, else the landing. TVS.BIN's copy also enters
// at 06097324 (R14 = the fighter, R14 and PR pushed, T = 1 when 0x10 is not held: the steering on) and at
// 06097328 (the same with 0x10 held, R3 = the up limit -4.0).
SH2_BODY(eng_06097290, vs::F_06097290, vs::F_06097324, vs::F_06097328)
void eng_06097290(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06097324) {
        if (c->t) goto down;
        c->r[3] = 0xFFFC0000u;
        goto up;
    }
    if (entry == vs::F_06097328) goto up;
    push_saves(c, S1);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 2) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 3u, img(m, 0x060972A8u));
        if (c->r[0] == 0) {
            const uint32_t q = bss(m, vs::SPAWN_REQUEST), a = c->r[14];
            wr32(q + 0, a);
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            for (uint32_t k = 16; k <= 36; k += 4) wr32(q + k, 0);
            wr16(q + 42, rd16(a + act::SCALE));
            wr16(q + 48, 8);
            wr8(q + 52, rd8(a + act::ACTION));
            wr8(q + 53, rd8(a + act::FRAME));
            wr8(q + 54, 59);
            wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
            c->r[4] = q;
            GCALL(c, img(m, vs::F_060793C4), img(m, 0x06097320u));
        }
        c->t = (rd16(c->r[14] + act::HELD) & 0x10u) == 0;
        if (c->t) goto down;
        c->r[3] = 0xFFFC0000u;
    up:
        // R3 = the up limit
        if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > (int32_t)c->r[3])
            wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) - 0x8000u);
    down:
        if ((rd16(c->r[14] + act::HELD) & 0x20u) && (int32_t)rd32(c->r[14] + act::VHEIGHT) < 0x40000)
            wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + 0x8000u);
        if (rd8(c->r[14] + act::FACING) == 0)
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        else
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if (rd8(c->r[14] + act::CONTACTS) & 0x07u) {
            wr16(c->r[14] + act::FRAME_TIMER, 0);
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S1);
        if ((int32_t)rd32(c->r[4] + act::HEIGHT) < (int32_t)rd32(c->r[4] + act::FLOOR))
            GJUMP(c, img(m, vs::F_0606BE84));
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    pop_saves(c, S1);
    RTS(c);
}
