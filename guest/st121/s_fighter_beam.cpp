// The stage fighter kind's motion mode 28, the charged beam of action 216. Frame 4 charges: a particle
// flying in toward the hand on every even sub-step, one point spent, the beam size grown by the charge
// step (from the stat +268) until a newly pressed 0x1005 button (from the third sub-step on) or negative
// points; frames 4 and 5 show the glow at the hand; frame 5 draws three jagged lines back from the hand,
// creates the beam on its first sub-step and holds it at the hand with a camera point at its tip while
// the beam's sub-steps last; standing once the animation has ended.
//
// Frame: R14 to R8, PR, MACL, then the charge step in a local word; R14 = the actor, R13 = the spawn
// description while a particle is written, R8 = the particle's height.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;    // the shared spawn description
constexpr uint32_t LINE = game::EFFECT_REQUEST;   // the jagged lines' two points
constexpr uint32_t BEAM = 12;                     // u32 the actor's beam object (0 = none)
constexpr uint32_t CHARGE_STAT = act::STATS + 2;  // u8 +268: sets the charge step
constexpr uint32_t SIZE = act::MOTION_WORD;       // s32 +156: the beam size
constexpr uint32_t SHRINK = act::AHEIGHT;         // s32 +152: the size's shrink step
constexpr uint32_t REACH = act::AX;               // s32 +148: the beam's reach
constexpr uint32_t CAMERA_POINTS = 32;            // the entries of each camera point list

uint32_t facing_sign(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}
// The hand: 32 px ahead of the actor and 48 px above it, by the scale factors.
uint32_t hand_x(uint32_t a) {
    return rd32(a + act::X) - facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * 0x2000u;
}
uint32_t hand_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
}
// 48 px above the actor by its depth scale: the particles' aim.
uint32_t aim_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - 3u * (uint32_t)rds16(a + act::SCALE) * 4096u;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st121::SAVES_0609A38C);
    RTS(c);
}

// The glow at the hand (frames 4 and 5), its size the beam size over the depth scale.
bool glow(sh2_ctx *c) {
    c->r[1] = rd32(c->r[14] + SIZE);
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL_BOOL(c, k0::F_0601B6A0, 0x0609A53Cu);
    c->r[1] = c->r[0];
    c->r[0] = 0x100;
    GCALL_BOOL(c, k0::F_0601B6A0, 0x0609A544u);
    const uint32_t a = c->r[14];
    wr32(DESC + 4, hand_x(a));
    wr32(DESC + 8, hand_height(a));
    wr32(DESC + 12, rd32(a + act::DEPTH));
    wr16(DESC + 42, c->r[0]);
    wr8(DESC + 52, 11);
    wr8(DESC + 54, 0);
    wr16(DESC + 50, 0x1840);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = DESC;
    GCALL_BOOL(c, game::F_060780CA, 0x0609A576u);
    return true;
}

}  // namespace

// `resume`: entered at the return point of the particle's third draw (R0 = the draw, R8 = the
// particle's height, R13 = the description).
// 0609A38C: motion mode 28, R4 = the actor.
// 0609A488: the return point of the particle's third draw: R0 = the draw, R8 = the particle's height,
// R13 = the spawn description, R14 = the actor, the frame and the charge step on the stack.
SH2_INNER(st121_beam, 0x0609A38Cu, 0x0609A488u)
void st121_beam(sh2_ctx *c, uint32_t entry) {
    const bool resume = entry == 0x0609A488u;
    if (resume) goto particle_depth;
    push_saves(c, st121::SAVES_0609A38C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, (uint32_t)rd8(c->r[14] + CHARGE_STAT) * 0x80000u + 0x80000u, 24u, 0x0609A3A4u);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st121::SAVES_0609A38C);
        GJUMP(c, game::F_0606AA00);
    }
    {
        const uint32_t frame = rd8(c->r[14] + act::FRAME);
        if (frame == 5) goto beam_frame;
        if (frame != 4) return leave(c);
    }

    // Frame 4: the charge.
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609A3CEu, 46u);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609A3DCu);
    if (c->r[0] != 0) goto spend;
    GRANDOM_MOD_ABS(c, 0x60u, 0x0609A3E6u, 0x0609A3EEu, 0x0609A3F4u);
    c->r[13] = DESC;
    {
        const uint32_t a = c->r[14], ahead = c->r[0] + 32u;
        wr32(DESC + 4, rd32(a + act::X) - facing_sign(a) * ahead * (uint32_t)rds16(a + act::SCALE_X) * 256u);
    }
    GRANDOM_MOD_ABS(c, 0xC00000u, 0x0609A440u, 0x0609A448u, 0x0609A44Eu);
    c->r[8] = aim_height(c->r[14]) + c->r[0] - 0x600000u;
    GRANDOM(c, 0x0609A488u);
particle_depth:
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609A490u);
    GABS(c, c->r[0], 0x0609A496u);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 8, c->r[8]);
        wr32(d + 12, rd32(a + act::DEPTH) + c->r[0] - 0x600000u);
        for (uint32_t o : {16u, 20u, 24u}) wr32(d + o, 0);
        wr32(d + 28, hand_x(a));
        wr32(d + 32, aim_height(a));
        wr32(d + 36, rd32(a + act::DEPTH));
        wr16(d + 42, 0x40);
        wr8(d + 52, 17);
        wr8(d + 54, 19);
        wr16(d + 50, 0x1840);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        wr32(d + 0, a);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x0609A4F0u, c->r[13]);
spend:
    GCALL_ARGS(c, game::F_0606D428, 0x0609A4FAu, c->r[14], 1u);
    {
        const uint32_t a = c->r[14];
        wr32(a + SIZE, rd32(a + SIZE) + rd32(c->r[15]));
        if (((int32_t)rds16(a + act::FRAME_TIMER) >= 2 && (rd16(a + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(a + act::GAUGE) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
            return leave(c);
        }
    }
beam_frame:
    if (!glow(c)) return;
    if (rd8(c->r[14] + act::FRAME) != 5) return leave(c);
    {
        const uint32_t a = c->r[14], hx = hand_x(a), hh = hand_height(a), z = rd32(a + act::DEPTH);
        wr32(LINE + 0, hx);
        wr32(LINE + 4, hh);
        wr32(LINE + 8, z);
        c->macl = (uint32_t)shar(rd32(a + SIZE), 18) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(LINE + 12, hx + facing_sign(a) * c->macl * 256u);
        wr32(LINE + 16, hh);
        wr32(LINE + 20, z);
        wr16(LINE + 26, 6);
    }
    wr16(LINE + 24, 0x1842);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609A5D4u, LINE);
    wr16(LINE + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609A5E0u, LINE);
    wr16(LINE + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609A5ECu, LINE);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        {
            const uint32_t a = c->r[14], size = rd32(a + SIZE);
            int32_t n = shar(size + ((int32_t)size < 0 ? 3u : 0u), 18);
            if (n >= 254) n = 254;
            wr16(a + act::MODE_TIMER, (uint32_t)n);
        }
        GDIVIDE(c, rd32(c->r[14] + SIZE), 8u, 0x0609A61Au);
        wr32(c->r[14] + SHRINK, c->r[0]);
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607E040, 0x0609A624u, 0x0609A632u);
        wr32(c->r[14] + BEAM, c->r[0]);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609A640u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609A648u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609A650u, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609A658u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609A660u, c->r[13] + 196);
            {
                const uint32_t b = c->r[13], a = c->r[14];
                wr16(b + act::COLOUR, 0x1840);
                wr8(b + act::FACING, rd8(a + act::FACING));
                wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
            }
            GDIVIDE(c, rd32(c->r[14] + SIZE), (uint32_t)rds16(c->r[14] + act::SCALE), 0x0609A682u);
            GDIVIDE(c, c->r[0], 0x100u, 0x0609A68Au);
            {
                const uint32_t b = c->r[13], a = c->r[14];
                wr16(b + act::SCALE, c->r[0]);
                wr16(b + act::MODE_TIMER, 0x100);
                wr16(b + 176, 0xFF);
                wr8(b + act::BIT, rd8(a + act::BIT));
                wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                wr32(b + 8, a);
            }
            GCALL_ARGS(c, game::F_0606F434, 0x0609A6B6u, c->r[14], c->r[13]);
        }
    }
    {
        const uint32_t a = c->r[14], b = rd32(a + BEAM);
        if (b != 0) {
            if (rd16(b + tsk::STATE) >= 2) wr32(a + BEAM, 0);
            wr32(b + act::X, hand_x(a));
            wr32(b + act::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) * 3u) * 4096u);
            wr32(b + act::DEPTH, rd32(a + act::DEPTH));
            if (rds16(a + act::MODE_TIMER) == 8) wr16(b + act::MODE_TIMER, 8);
            wr32(a + REACH, rd32(a + REACH) + 0x100000u);
            const int32_t x = (int32_t)rd32(a + act::X);
            const int32_t left = (int32_t)rd32(game::CAMERA + cam::EDGE_L);
            const int32_t right = (int32_t)rd32(game::CAMERA + cam::EDGE_R);
            if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right) {
                const uint32_t n = rd8(game::CAMERA + cam::COUNT);
                // The point lists hold 32 points: a full list takes no more (the guest appends past
                // the end).
                if (n < CAMERA_POINTS) {
                    int32_t v = rd8(a + act::FACING) == 0 ? x + (int32_t)rd32(a + REACH)
                                                          : x - (int32_t)rd32(a + REACH);
                    if (v > right - 0x100000) v = right - 0x100000;
                    if (v < left + 0x100000) v = left + 0x100000;
                    wr32(game::CAMERA + cam::POINT_X + 4 * n, (uint32_t)v);
                    wr32(game::CAMERA + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
                    wr32(game::CAMERA + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
                    wr8(game::CAMERA + cam::COUNT, n + 1);
                }
            }
        }
        if ((int32_t)rds16(a + act::MODE_TIMER) < 8) wr32(a + SIZE, rd32(a + SIZE) - rd32(a + SHRINK));
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
        if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    leave(c);
}
