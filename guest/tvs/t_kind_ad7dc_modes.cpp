// Fighter kind 060AD7DC's two special moves, on the fighter in R4 (kept in R14), at TVS.BIN's call sites.
//
// Mode 26 (action 71): on frames 1 to 33 two passes per motion step, each with one chance in 16, of a
// line of effect pieces drawn twice from 0.1875 x the height factor above the fighter down to it; on the
// first tick of frame 34 sound 38, the moving point's 120-frame rise to its base + 255 and the ground
// effect (212 bytes, handler 060791D6) at the fighter's ground height; at the end of the animation the
// change into type 64: the moving point back to its base, the slot's child task renewed as a type-38
// child, the display chain released, the new type's graphics words, the linked record freed, and
// action 71 in motion mode 2.
//
// Mode 27 (action 163): on every motion step of frames 0 to 2 an effect object (action 251 + frame); on
// the first tick of frame 3 the type-3 object (320 bytes, handler 0607CABA, action 254, mode 51)
// 0.15625 x the width factor ahead and 0.234375 x the height factor up, flying at 8.0; standing at the
// end of the animation.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;

constexpr uint16_t ZFX2_SHADOW = 0x0063;  // the zfx2 shadow word before each move of the moving point

// Mode 26's effect-piece pass: its seven return points.
struct pass_rets {
    uint32_t random, abs, random2, rem, abs2, draw1, draw2;
};
constexpr pass_rets PASS1{0x060AD9A2, 0x060AD9A8, 0x060AD9E8, 0x060AD9F0, 0x060AD9F4, 0x060AD9FC, 0x060ADA02};
constexpr pass_rets PASS2{0x060ADA06, 0x060ADA0C, 0x060ADA4C, 0x060ADA54, 0x060ADA58, 0x060ADA60, 0x060ADA66};

// One pass (R9 = |R4|, R10 = the line drawing, R11 = random, R13 = the line record): false when a callee
// did not come back.
bool piece_pass(sh2_ctx *c, const pass_rets &r) {
    GCALL_BOOL(c, c->r[11], r.random);
    c->r[4] = c->r[0] & 0x000Fu;
    GCALL_BOOL(c, c->r[9], r.abs);
    if (c->r[0] != 0) return true;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    c->macl = (uint32_t)(rds16(a + act::SCALE_Y) * 0x3000);
    wr32(q + 4, rd32(a + act::HEIGHT) - c->macl);
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
    GCALL_BOOL(c, c->r[11], r.random2);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, r.rem);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[9], r.abs2);
    wr16(q + 24, c->r[0] + 81u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[10], r.draw1);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[10], r.draw2);
    return true;
}

// The moving point: target = base + `v` in all three channels, then the 120-frame move to it.
#define MOVE_POINT(c, v, ret_target, ret_move)                                                               \
    do {                                                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, ZFX2_SHADOW);                                                           \
        GCALL_ARGS((c), img(M, vs::F_06064084), (ret_target), (v), (v), (v));                                \
        GCALL_ARGS((c), img(M, vs::F_060640BA), (ret_move), 0, 120, k0::COLOUR_OFFSET_A,                     \
                   k0::COLOUR_OFFSET_TARGET);                                                                \
    } while (0)

}  // namespace

// 060AD89C: mode 26 (R14 the fighter, R12 = 0; R13 the child task, the linked record, the line record or
// the ground effect; R9 to R11 the absolute value, the line drawing and the random number).
SH2_ENTRY void tvs_060AD89C(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_060AD4C4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        MOVE_POINT(c, 0, 0x060AD8C6u, 0x060AD8D2u);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(a + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x060AD8E8u, c->r[13]);
            GCALL_ARGS(c, img(M, vs::F_060614D2), 0x060AD8F0u, a, 38);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x060AD8F8u, a + act::DRAW);
        wr8(a + act::KIND, 64);
        c->r[1] = (uint32_t)rds16(img(M, vs::AD404_TURN_COLOUR));
        wr16(a + act::COLOUR, c->r[1]);
        wr16(a + act::BASE_COLOUR, c->r[1]);
        wr16(a + act::GAUGE_MAX, 0xFFFFu);
        wr16(a + act::POINTS_MAX, 0xFFFFu);
        wr16(a + act::STATE, c->r[12]);
        c->r[13] = rd32(a + act::PART2);
        // Without a linked record nothing is released or freed through the zero address.
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_06005D28, 0x060AD926u, c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x060AD92Cu, c->r[13]);
        }
        wr32(a + act::PART2, c->r[12]);
        GCALL_ARGS(c, img(M, vs::F_0606D6E8), 0x060AD936u, a);
        GCALL_ARGS(c, img(M, vs::F_0606D70A), 0x060AD93Cu, a);
        wr8(a + act::ACTION, 71);
        wr8(a + act::MOTION, 2);
        wr8(a + act::CROUCH, c->r[12]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[0] = rd8(a + act::FRAME);
    c->r[3] = 1;
    c->r[1] = 33;
    if (c->r[0] >= c->r[3] && c->r[0] <= c->r[1]) {
        c->r[9] = k0::F_0601BBBC;
        c->r[10] = img(M, vs::F_06070ABA);
        c->r[11] = k0::F_06012336;
        c->r[13] = bss(M, vs::LINE_REQUEST);
        if (!piece_pass(c, PASS1)) return;
        if (!piece_pass(c, PASS2)) return;
    }
    if (rd8(a + act::FRAME) == 34 && rd16(a + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060ADA7Eu, 38);
        MOVE_POINT(c, 255, 0x060ADA90u, 0x060ADA9Cu);
        GNEW_TASK(c, 212, 176, 528, img(M, vs::F_06078DFE), 0x060ADAA4u, 0x060ADAB0u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13];
            GCALL_ARGS(c, img(M, vs::F_0606DDF4), 0x060ADABCu, o);
            GCALL_ARGS(c, img(M, vs::F_0606DDFC), 0x060ADAC4u, o + obj::ANIM);
            GCALL_ARGS(c, img(M, vs::F_0606DE32), 0x060ADB1Au, o + obj::BOXES);
            GCALL_ARGS(c, img(M, vs::F_0606DE54), 0x060ADB22u, o + obj::POS);
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr16(o + obj::COLOUR, 0x1850);
            wr16(o + obj::SCALE, (uint32_t)rds16(a + act::SCALE) << 2);
            wr8(o + obj::FACING, c->r[12]);
            wr16(o + obj::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) - 1u);
            wr16(o + obj::COUNTER, 0x100);
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 060ADB66: mode 27 (R14 the fighter; R13 the effect request, then the type-3 object).
SH2_ENTRY void tvs_060ADB66(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_060AD78E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, img(M, vs::F_0606BAF8));
        return;
    }
    c->r[2] = 2;
    c->r[12] = 0;
    c->r[0] = rd8(a + act::FRAME);
    if (c->r[0] <= c->r[2]) {
        // The effect object: the fields named, the rest of the request as its last user left it.
        c->r[13] = bss(M, vs::SPAWN_REQUEST);
        const uint32_t q = c->r[13];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, c->r[0] + 251u);
        wr8(q + 54, 0);
        wr16(q + 50, rd16(a + act::COLOUR));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, (uint32_t)rds16(a + act::DEPTH_BIAS) + 1u);
        wr32(q + 0, a);
        GCALL_ARGS(c, img(M, vs::F_060792C8), 0x060ADBFAu, q);
    } else if (c->r[0] == 3 && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, img(M, vs::F_0607C6E2), 0x060ADC14u, 0x060ADC20u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13];
            GCALL_ARGS(c, img(M, vs::F_0606DDF4), 0x060ADC2Cu, o);
            GCALL_ARGS(c, img(M, vs::F_0606DDFC), 0x060ADC34u, o + obj::ANIM);
            GCALL_ARGS(c, img(M, vs::F_0606DE32), 0x060ADC3Cu, o + obj::BOXES);
            GCALL_ARGS(c, img(M, vs::F_0606DE54), 0x060ADC44u, o + obj::POS);
            GCALL_ARGS(c, img(M, vs::F_0606DEB0), 0x060ADC4Cu, o + obj::STATE_BLOCK);
            wr8(o + obj::KIND, 3);
            wr8(o + obj::ANIMATION, 254);
            wr8(o + obj::STEP, 51);
            wr16(o + obj::COLOUR, 0x0040);
            // d = 2 x facing - 1 (the facing read signed): w x 0.15625 ahead, h x 0.234375 up.
            c->r[2] = ((uint32_t)rds8(a + act::FACING) << 1) - 1u;
            c->macl = (uint32_t)(rds16(a + act::SCALE_X) * (int32_t)c->r[2]);
            wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2800u);
            c->macl = (uint32_t)(rds16(a + act::SCALE_Y) * 0x3C00);
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VX, 0x00080000u);
            wr32(o + obj::VDEPTH, c->r[12]);
            wr32(o + obj::VHEIGHT, c->r[12]);
            wr32(o + obj::ADEPTH, c->r[12]);
            wr32(o + obj::AHEIGHT, c->r[12]);
            wr32(o + obj::AX, c->r[12]);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) + 1u);
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr16(o + obj::LIFE, 32);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            // The attribute bytes, by a jump with the frame popped.
            c->r[4] = a;
            c->r[5] = o;
            pop_saves(c, S);
            GJUMP(c, img(M, vs::F_0607052C));
            return;
        }
    }
    pop_saves(c, S);
    RTS(c);
}

#undef MOVE_POINT
