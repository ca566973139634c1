// Character kind 64A0: motion mode 40, the gauge move. On animation frame 2 it charges: the colours
// cycle, one gauge point is spent per tick and the power +156 grows by a step from the power attribute,
// with the glow behind the fighter and three jagged lines across it; a new press of 0x1005 from the
// frame's third tick on, or a negative gauge, moves to frame 3. On frame 3 the power gives the release's
// length (+180) and fade step (+152) and a 320-byte child sized by the power; every tick holds the child
// at the glow point, pushes a camera point further ahead and, in the last 8 ticks, fades the power; frame
// 4 follows when the length has run out. At the animation's end the fighter flies on (action 52, mode 37).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// Mode 40's release at the child's placement (R13 the child, R14 the fighter, the frame and its word).
constexpr uint32_t F_060C7A66 = 0x060C7A66u;
}  // namespace eng

namespace {

const sh2_saves &S = vs::SAVES_060C76C8;  // R14 .. R11, PR, MACL, then the power step at [R15]

constexpr uint32_t MARGIN = 0x00100000u;  // 16.0: the camera point's distance from the screen edges

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// s x (word +166) of the fighter a, with s = 2 x facing - 1 (-1 facing +x).
uint32_t side(sh2_ctx *c, uint32_t a) {
    c->macl = ((uint32_t)rds8(a + act::FACING) * 2u - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    return c->macl;
}
// The height 128.0 above the fighter (by its height scale).
uint32_t glow_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x8000u;
}
// The glow point 8.0 behind the fighter into the three longs at p.
void glow_point(sh2_ctx *c, uint32_t a, uint32_t p) {
    wr32(p + 0, rd32(a + act::X) + side(c, a) * 0x800u);
    wr32(p + 4, glow_height(a));
    wr32(p + 8, rd32(a + act::DEPTH));
}

// The camera point, the reach ahead of the fighter a, kept 16.0 inside the screen edges, while no event
// runs (quiet) and the fighter lies between them. The point lists hold 32 points: a full list takes no
// more.
void camera_point(const sh2_reloc *m, uint32_t a, bool quiet) {
    const uint32_t cam = bss(m, vs::CAMERA);
    const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                  right = (int32_t)rd32(cam + cam::EDGE_R);
    const uint32_t n = rd8(cam + cam::COUNT);
    if (quiet && left < x && x < right && n < 32) {
        int32_t p =
            rd8(a + act::FACING) != 0 ? x - (int32_t)rd32(a + act::AX) : x + (int32_t)rd32(a + act::AX);
        if (p >= right - (int32_t)MARGIN) p = right - (int32_t)MARGIN;
        if (p <= left + (int32_t)MARGIN) p = left + (int32_t)MARGIN;
        wr32(cam + cam::POINT_X + 4 * n, (uint32_t)p);
        wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
        wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
        wr8(cam + cam::COUNT, n + 1u);
    }
}

// The fade over the last 8 ticks, the countdown, frame 4 once it has run out; then the frame goes.
void countdown(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 8)
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
    leave(c);
}

}  // namespace

// 060C76C8: R4 = the fighter in mode 40. R14 the fighter, R13 the request, the line request or the
// child, R11 = 256, R12 = 8 on the release. Inside the frame and its word: 060C78BC the lines' far point
// on (R13 the line request, R1 the fighter's depth); 060C7922 the exit; 060C79AA past the child's
// allocation (R0 the child or 0, its link stored); 060C79BA the child's set-up from its animation block
// on (R2 that block's setter, R4 = R13 the child). Past these the release reads neither R11 nor R12.
// 060C76CE: past the head's push of R14 (R14 = the fighter, R0 = 268, the attribute's offset): the rest
// of the frame, then the whole step. 060C7AA6: the camera point's test and the countdown (T = 1 when
// the event mode is 0, R5 = 16.0, R14 the fighter, the frame and its word as the release left them).
// 060C7A66: the child's placement (R13 the child, R0 = 168, R2 = the height scale << 12): from the
// child's state test on, which with the three position stores only writes the same values again (the
// link is not read again: R13 holds the child); the child's stat copy returns before it.
SH2_BODY(eng_060C76C8, vs::F_060C76C8, vs::F_060C76CE, vs::F_060C78BC, vs::F_060C7922, vs::F_060C79AA,
         vs::F_060C79BA, vs::F_060C7AA6, eng::F_060C7A66)
void eng_060C76C8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060C7A66) goto place;
    if (entry == vs::F_060C78BC) goto lines_far;
    if (entry == vs::F_060C7922) return leave(c);
    if (entry == vs::F_060C79AA) goto child_made;
    if (entry == vs::F_060C79BA) goto child_blocks;
    if (entry == vs::F_060C7AA6) {
        camera_point(m, c->r[14], c->t != 0);
        return countdown(c);
    }
    if (entry == vs::F_060C76CE) {
        push_saves(c, S, 1);
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    c->r[15] -= 4;
    // The power step: ((attribute +268) x 0x80000 + 0x80000) / 24, every tick.
    GDIVIDE(c, ((uint32_t)rd8(c->r[14] + act::STATS + 2) << 19) + 0x80000u, 24u, img(m, 0x060C76E0u));
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060C653E));
        return;
    }
    c->r[11] = 256;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        // The charge: colour row timer % 15 of the kind's colours into entries 1040 + colour.
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 15u, img(m, 0x060C7768u));
        c->r[4] = rd32(bss(m, vs::KIND_C64A0_GRAPHICS) + 12) + (c->r[0] << 5);
        c->r[5] = ((uint32_t)rds16(c->r[14] + act::COLOUR) & 1023u) + 1040u;
        c->r[6] = 15;
        GCALL(c, img(m, vs::F_06064424), img(m, 0x060C7778u));
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060C7786u), 46u);
        GCALL_ARGS(c, img(m, vs::F_0606E520), img(m, 0x060C7790u), c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            return leave(c);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 2 && rd8(c->r[14] + act::FRAME) != 3) return leave(c);
    // The glow: effect 11 at the glow point, sized power / scale / 256.
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    glow_point(c, c->r[14], c->r[13] + 4);
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
            img(m, 0x060C7822u));
    GDIVIDE(c, c->r[0], c->r[11], img(m, 0x060C782Au));
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, (uint32_t)rds16(c->r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060C7858u), c->r[13]);
    // Three jagged lines from 88.0 behind to 64.0 ahead of the fighter.
    c->r[13] = bss(m, vs::LINE_REQUEST);
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X) + side(c, c->r[14]) * 0x5800u);
    wr32(c->r[13] + 4, glow_height(c->r[14]));
    c->r[1] = rd32(c->r[14] + act::DEPTH);
    wr32(c->r[13] + 8, c->r[1]);
lines_far:
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X) - side(c, c->r[14]) * 0x4000u);
    wr32(c->r[13] + 16, glow_height(c->r[14]));
    wr32(c->r[13] + 20, c->r[1]);
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x1842);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060C78CEu), c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060C78DAu), c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060C78E6u), c->r[13]);
    if (rd8(c->r[14] + act::FRAME) != 3) return leave(c);

    // The release.
    c->r[12] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The length: the power / 4.0 in whole ticks (toward zero), at most 254; the fade step: an eighth.
        {
            const uint32_t p = rd32(c->r[14] + act::MOTION_WORD);
            wr16(c->r[14] + act::MODE_TIMER, shar(p + ((int32_t)p < 0 ? 3u : 0u), 18));
        }
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), c->r[12], img(m, 0x060C79DEu));
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, 0x060C79EAu), img(m, 0x060C79F6u));
        wr32(c->r[14] + obj::LINK, c->r[0]);
    child_made:
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060C7A02u), c->r[13]);
            c->r[4] = c->r[13];
            c->r[2] = img(m, vs::F_0606DDFC);
        child_blocks:
            GCALL_ARGS(c, c->r[2], img(m, 0x060C7A0Au), c->r[4] + obj::ANIM);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060C7A12u), c->r[13] + obj::BOXES);
            GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060C7A1Au), c->r[13] + obj::POS);
            GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060C7A22u), c->r[13] + obj::STATE_BLOCK);
            wr16(c->r[13] + act::COLOUR, 0x1840);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, (uint32_t)rds16(c->r[14] + act::DEPTH_BIAS) + 4u);
            GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
                    img(m, 0x060C7A40u));
            GDIVIDE(c, c->r[0], 256u, img(m, 0x060C7A48u));
            wr16(c->r[13] + act::SCALE, c->r[0]);
            wr16(c->r[13] + act::MODE_TIMER, 256);
            wr16(c->r[13] + obj::HEADING, 384);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C7A58u), c->r[14], c->r[13]);
        }
    }
    c->r[13] = rd32(c->r[14] + obj::LINK);
    if (c->r[13] != 0) {
    place:;
        const uint32_t a = c->r[14], o = c->r[13];
        // A child being removed is let go; this tick still places it.
        if (rd16(o + tsk::STATE) >= 2) wr32(a + obj::LINK, 0);
        glow_point(c, a, o + act::X);
        if ((int32_t)rds16(a + act::FRAME_TIMER) >= 8) wr16(o + obj::HEADING, rd16(o + obj::HEADING) - 2u);
        if (rds16(a + act::MODE_TIMER) == 8) wr16(o + act::MODE_TIMER, 8);
        wr32(a + act::AX, rd32(a + act::AX) + 0x00100000u);
        camera_point(m, a, rd8(k0::STORY_EVENT) == 0);
    }
    countdown(c);
}
