// Kind E's motion mode 28, the charged move: the charge step from the stat byte; in frame 4 the charge
// sound, a particle drawn in toward the fighter on even ticks, a point spent and the charge grown each
// tick until a release button or the points run out; in frames 4 and 5 the hand's glow; in frame 5
// the effect lines from the hand, the beam task (its countdown and decay from the charge), the
// camera's lead and point, and the countdown that moves the animation on.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POINT_COUNT = 0;     // u8 of the camera record: the points entered this frame
constexpr uint32_t POINT_X = 4;         // s32 x 32
constexpr uint32_t POINT_HEIGHT = 132;  // s32 x 32
constexpr uint32_t POINT_DEPTH = 260;   // s32 x 32
constexpr uint32_t POINT_MAX = 32;
constexpr uint32_t BEAM = 12;  // u32 of the fighter: its beam task while it follows it

uint32_t facing_sign(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
// The hand: 32.0 ahead and 48.0 above at unit scale.
uint32_t hand_x(uint32_t a) {
    return rd32(a + act::X) - facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * 0x2000u;
}
uint32_t hand_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
}

void charge_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_060A04B0);
    RTS(c);
}
// The animation's next frame from its first tick, then the exit.
void next_frame(sh2_ctx *c) {
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
    charge_return(c);
}

// The camera's point toward the beam's reach, kept 16.0 inside the screen's edges. The lists hold 32
// points: a full list takes none.
void camera_point(uint32_t a) {
    const uint32_t cam = game::CAMERA, n = rd8(cam + POINT_COUNT);
    if (n >= POINT_MAX) return;
    const uint32_t x = rd32(a + act::X), lead = rd32(a + act::AX);
    int32_t px = (int32_t)(rd8(a + act::FACING) == 0 ? x + lead : x - lead);
    const int32_t hi = (int32_t)(rd32(cam + cam::EDGE_R) - 0x00100000u);
    const int32_t lo = (int32_t)(rd32(cam + cam::EDGE_L) + 0x00100000u);
    if (px >= hi) px = hi;
    if (px <= lo) px = lo;
    wr32(cam + POINT_X + 4 * n, (uint32_t)px);
    wr32(cam + POINT_HEIGHT + 4 * n, rd32(a + act::HEIGHT));
    wr32(cam + POINT_DEPTH + 4 * n, rd32(a + act::DEPTH));
    wr8(cam + POINT_COUNT, n + 1);
}

}  // namespace

// 060A04B0: motion mode 28, R4 = the fighter (R14; the charge step in the stack word).
// 060A075C: frame 5, R13 = the description, R12 = 0, R11 = 0x1840, R9 = 256.
SH2_INNER(st12vs_kind_e_charge, 0x060A04B0u, 0x060A075Cu)
void st12vs_kind_e_charge(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A075Cu) goto release;
    push_saves(c, st12vs::SAVES_060A04B0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, rd8(c->r[14] + act::STATS + 2) * 0x80000u + 0x80000u, 24u, 0x060A04CEu);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st12vs::SAVES_060A04B0);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4) {
        if (rds16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A04FEu, 46u);
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x060A050Au);
        if (c->r[0] == 0) {
            const uint32_t a = c->r[14], d = c->r[13];
            GRANDOM_MOD(c, 96u, 0x060A0512u, 0x060A051Au);
            wr32(d + 4, rd32(a + act::X) -
                            ((facing_sign(a) * (c->r[0] + 32u) * (uint32_t)rds16(a + act::SCALE_X)) << 8));
            GRANDOM_MOD(c, 0x00C00000u, 0x060A053Cu, 0x060A0544u);
            wr32(d + 8,
                 rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * 0x3000u + c->r[0] - 0x00600000u);
            GRANDOM_MOD(c, 0x00C00000u, 0x060A0566u, 0x060A056Eu);
            wr32(d + 12, rd32(a + act::DEPTH) + c->r[0] - 0x00600000u);
            wr32(d + 16, c->r[12]);
            wr32(d + 20, c->r[12]);
            wr32(d + 24, c->r[12]);
            wr32(d + 28, hand_x(a));
            wr32(d + 32, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * 0x3000u);
            wr32(d + 36, rd32(a + act::DEPTH));
            wr16(d + 42, 64);
            wr8(d + 52, 17);
            wr8(d + 54, 19);
            wr16(d + 50, c->r[11]);
            wr8(d + 55, rd8(a + act::FACING));
            wr16(d + 46, rd16(a + act::DEPTH_BIAS));
            wr32(d + 0, a);
            GCALL_ARGS(c, game::F_06077FFC, 0x060A05BEu, d);
        }
        GCALL_ARGS(c, game::F_0606D428, 0x060A05C8u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 && (rd16(c->r[14] + act::PRESSED) & 0x1005u))
            return next_frame(c);
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) return next_frame(c);
    }
    c->r[9] = 256;
    if (rd8(c->r[14] + act::FRAME) != 4 && rd8(c->r[14] + act::FRAME) != 5) return charge_return(c);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 4, hand_x(a));
        wr32(d + 8, hand_height(a));
        wr32(d + 12, rd32(a + act::DEPTH));
        GDIVIDE(c, rd32(a + act::MOTION_WORD), (uint32_t)rds16(a + act::SCALE), 0x060A0642u);
        GDIVIDE(c, c->r[0], c->r[9], 0x060A064Au);
        wr16(d + 42, c->r[0]);
        wr8(d + 52, 11);
        wr8(d + 54, c->r[12]);
        wr16(d + 50, c->r[11]);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, game::F_060780CA, 0x060A0676u, d);
    }
    if (rd8(c->r[14] + act::FRAME) != 5) return charge_return(c);
release : {
    const uint32_t a = c->r[14], q = game::EFFECT_REQUEST, hx = hand_x(a);
    wr32(q + 0, hx);
    wr32(q + 4, hand_height(a));
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, hx + shar(rd32(a + act::MOTION_WORD), 18) * facing_sign(a) *
                          (uint32_t)rds16(a + act::SCALE_X) * 256u);
    wr32(q + 16, hand_height(a));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 6);
    wr16(q + 24, 0x1842);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A07AAu, q);
    wr16(q + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A07B6u, q);
    wr16(q + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A07C2u, q);
}
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        const uint32_t a = c->r[14];
        const int32_t charge = (int32_t)rd32(a + act::MOTION_WORD);
        int32_t count = (int32_t)shar((uint32_t)(charge / 4), 16);
        if (count >= 254) count = 254;
        wr16(a + act::MODE_TIMER, (uint32_t)count);
        wr32(a + act::AHEIGHT, (uint32_t)(charge / 8));
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607E040, 0x060A07F4u, 0x060A0802u);
        wr32(c->r[14] + BEAM, c->r[0]);
        if (c->r[0] != 0) {
            const uint32_t b = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A0810u, b);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A081Au, b + 76u);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A0824u, b + 100u);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A082Eu, b + 120u);
            GCALL_ARGS(c, game::F_0606CDB8, 0x060A0838u, b + 196u);
            wr16(b + act::COLOUR, c->r[11]);
            wr8(b + act::FACING, rd8(a + act::FACING));
            wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
            GDIVIDE(c, rd32(a + act::MOTION_WORD), (uint32_t)rds16(a + act::SCALE), 0x060A0858u);
            GDIVIDE(c, c->r[0], c->r[9], 0x060A0860u);
            wr16(b + act::SCALE, c->r[0]);
            wr16(b + act::MODE_TIMER, 256);
            wr16(b + 176, 255);
            wr8(b + act::BIT, rd8(a + act::BIT));
            wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(b + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x060A0890u, a, b);
        }
    }
    {
        const uint32_t a = c->r[14], b = rd32(a + BEAM);
        if (b != 0) {
            if (rd16(b + tsk::STATE) >= 2) wr32(a + BEAM, 0);
            wr32(b + act::X, hand_x(a));
            wr32(b + act::HEIGHT, hand_height(a));
            wr32(b + act::DEPTH, rd32(a + act::DEPTH));
            if (rds16(a + act::MODE_TIMER) == 8) wr16(b + act::MODE_TIMER, 8);
        }
        wr32(a + act::AX, rd32(a + act::AX) + 0x00100000u);
        const int32_t x = (int32_t)rd32(a + act::X);
        if (rd8(k0::STORY_EVENT) == 0 && (int32_t)rd32(game::CAMERA + cam::EDGE_L) < x &&
            x < (int32_t)rd32(game::CAMERA + cam::EDGE_R))
            camera_point(a);
        if ((int32_t)rds16(a + act::MODE_TIMER) < 8)
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
        if ((int32_t)rds16(a + act::MODE_TIMER) < 0) return next_frame(c);
    }
    charge_return(c);
}
