// Fighter type AD404: motion modes 26 and 27, neither of which moves the fighter.
//
// Mode 26 (action 71): on frames 1 to 33 two chances in 16 per run of a jagged line striking the fighter
// from 0.1875 x its height scale above it; on the first tick of frame 34 sound 38, the colour offset's
// 120-frame ramp to its base + 255 and the large aura object (212 bytes, handler 06078DFE); at the end of
// the animation the turn into type 64: the ramp back to the base, the slot's sub-task renewed, the
// display chain released, the new type's colour words, the linked part record freed, and action 71 in
// motion mode 2.
//
// Mode 27 (action 163): on every run of frames 0 to 2 a copy of the fighter (effect object of type 3,
// animation 251 + frame); on the first tick of frame 3 the thrown object (320 bytes, handler 0607C6E2,
// type 3, action 254, mode 51) 0.15625 x the width ahead and 0.234375 x the height up, flying at 8.0;
// standing at the end of the animation.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t ad404_mul(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)a * (int32_t)b);
    return c->macl;
}

}  // namespace

// 060AD4C4: mode 26 of fighter R4 (R14; R12 = 0, R11 the strike count, R13 the sub-task, the part record
// or the aura object; R10 / R9 the line record and the kernel's random number).
SH2_BODY(eng_060AD4C4, vs::F_060AD4C4)
void eng_060AD4C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060AD4C4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        // The turn: the colour offset ramps back to its base over 120 frames.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);
        GCALL_ARGS(c, img(m, vs::F_06064084), img(m, 0x060AD4EEu), 0, 0, 0);
        GCALL_ARGS(c, img(m, vs::F_060640BA), img(m, 0x060AD4FAu), 0, 120, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, img(m, 0x060AD510u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_060614D2), img(m, 0x060AD518u), c->r[14], 38);
        }
        GCALL_ARGS(c, k0::F_06005D28, img(m, 0x060AD520u), c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 64);
        c->r[1] = (uint32_t)rds16(img(m, vs::AD404_TURN_COLOUR));
        wr16(c->r[14] + act::COLOUR, c->r[1]);
        wr16(c->r[14] + act::BASE_COLOUR, c->r[1]);
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFFu);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFFu);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + act::PART2);
        // A fighter without its part record: nothing is released through the zero address.
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_06005D28, img(m, 0x060AD54Eu), c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, img(m, 0x060AD554u), c->r[13]);
        }
        wr32(c->r[14] + act::PART2, c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060AD55Eu), c->r[14]);
        GCALL_ARGS(c, img(m, vs::F_0606D70A), img(m, 0x060AD564u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] >= 1 && c->r[0] <= 33) {
        // Two strikes, each with one chance in 16: from h x 0.1875 above the fighter down to it.
        c->r[10] = bss(m, vs::LINE_REQUEST);
        c->r[9] = k0::F_06012336;
        for (c->r[11] = 0; c->r[11] < 2; c->r[11] += 1) {
            GCALL(c, c->r[9], img(m, 0x060AD58Eu));
            if ((c->r[0] & 15u) != 0) continue;
            wr32(c->r[10] + 0, rd32(c->r[14] + act::X));
            ad404_mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x3000);
            wr32(c->r[10] + 4, rd32(c->r[14] + act::HEIGHT) - c->macl);
            wr32(c->r[10] + 8, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[10] + 12, rd32(c->r[14] + act::X));
            wr32(c->r[10] + 16, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[10] + 20, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[10] + 26, 4);
            GCALL(c, c->r[9], img(m, 0x060AD5D6u));
            GBINARY(c, k0::F_0601B86C, c->r[0], 6, img(m, 0x060AD5DEu));
            wr16(c->r[10] + 24, c->r[0] + 81u);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060AD5F2u), c->r[10]);
        }
    } else if (c->r[0] == 34 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060AD6A6u), 38);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);
        GCALL_ARGS(c, img(m, vs::F_06064084), img(m, 0x060AD6B8u), 255, 255, 255);
        GCALL_ARGS(c, img(m, vs::F_060640BA), img(m, 0x060AD6C4u), 0, 120, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        GNEW_TASK(c, 212, 176, 528, img(m, vs::F_06078DFE), img(m, 0x060AD6CCu), img(m, 0x060AD6D8u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060AD6E4u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060AD6ECu), c->r[13] + obj::ANIM);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060AD742u), c->r[13] + obj::BOXES);
            GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060AD74Au), c->r[13] + obj::POS);
            wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
            wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + obj::COLOUR, 0x1850);
            wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE) << 2);
            wr8(c->r[13] + obj::FACING, c->r[12]);
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
            wr16(c->r[13] + obj::COUNTER, 0x100);
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 060AD78E: mode 27 of fighter R4 (R14; R13 the request record, then the thrown object).
SH2_BODY(eng_060AD78E, vs::F_060AD78E)
void eng_060AD78E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060AD78E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] <= 2) {
        // A copy of the fighter: every field named, the rest of the request as its last user left it.
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, c->r[0] + 251u);
        wr8(c->r[13] + 54, 0);
        wr16(c->r[13] + 50, rd16(c->r[14] + act::COLOUR));
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr32(c->r[13] + 0, c->r[14]);
        GCALL_ARGS(c, img(m, vs::F_060792C8), img(m, 0x060AD822u), c->r[13]);
    } else if (c->r[0] == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060AD83Cu), img(m, 0x060AD848u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060AD854u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060AD85Cu), c->r[13] + obj::ANIM);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060AD864u), c->r[13] + obj::BOXES);
            GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060AD86Cu), c->r[13] + obj::POS);
            GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060AD874u), c->r[13] + obj::STATE_BLOCK);
            const uint32_t a = c->r[14], o = c->r[13];
            wr8(o + obj::KIND, 3);
            wr8(o + obj::ANIMATION, 254);
            wr8(o + obj::STEP, 51);
            wr16(o + obj::COLOUR, 64);
            // s = 2 x facing - 1 (the facing read signed): w x 0.15625 ahead, h x 0.234375 up.
            c->r[2] = ((uint32_t)rds8(a + act::FACING) << 1) - 1u;
            ad404_mul(c, c->r[2], (uint32_t)rds16(a + act::SCALE_X));
            wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2800u);
            ad404_mul(c, (uint32_t)rds16(a + act::SCALE_Y), 0x3C00);
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VX, 0x00080000u);
            c->r[12] = 0;
            wr32(o + obj::VDEPTH, c->r[12]);
            wr32(o + obj::VHEIGHT, c->r[12]);
            wr32(o + obj::ADEPTH, c->r[12]);
            wr32(o + obj::AHEIGHT, c->r[12]);
            wr32(o + obj::AX, c->r[12]);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr16(o + obj::LIFE, 32);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            // The attribute bytes, by a jump with the frame popped.
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0607052C));
            return;
        }
    }
    pop_saves(c, S);
    RTS(c);
}
