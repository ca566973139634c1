// The airborne burst move of the stage's own kind: gravity and the landing, a pair of particles every
// fourth tick of frame 0 in the pattern of the jump action, and a further jump on a new 0x10 while
// jumps are left.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// A jump action's particle pair: the first one's X offset shift (of (2 x facing - 1) x width), its
// height factor (0: the height << 14), its X speed; the second one's X offset shift (0: at pos_x) and
// X speed.
struct pair_pattern {
    uint32_t action, shift, height_factor, vx, second_shift, second_vx;
};
constexpr pair_pattern PATTERNS[] = {
    {27, 11, 0, 0xFFFF0000u, 11, 0x00010000u},
    {28, 11, 0x4400, 0xFFFE0000u, 11, 0xFFFF0000u},
    {29, 12, 0x4400, 0, 0, 0x00008000u},
};

}  // namespace

// 0609A4FC: R4 = the actor; R14 = the actor, R13 = the spawn request.
SH2_ENTRY void st301_0609A4FC(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609A4FC);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609A512u);
        if (c->r[0] == 0) {
            wr32(c->r[13] + 28, 0);
            wr32(c->r[13] + 32, 0);
            wr32(c->r[13] + 36, 0);
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 52, 66);
            wr8(c->r[13] + 54, 1);
            wr16(c->r[13] + 50, 0x1840);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
            const uint32_t a = rd8(c->r[14] + act::ACTION);
            for (unsigned i = 0; i < 3; ++i) {
                const pair_pattern &p = PATTERNS[i];
                if (a != p.action) continue;
                const uint32_t ret = 0x0609A562u + 0x60u * i;  // each pattern's code in turn
                GCALL_ARGS(c, k0::F_060082B4, ret, 54u);
                const uint32_t side = (uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                                 (int32_t)rds16(c->r[14] + act::SCALE_X));
                const uint32_t x = rd32(c->r[14] + act::X);
                const int32_t hs = rds16(c->r[14] + act::SCALE_Y);
                wr32(c->r[13] + 4, x + (side << p.shift));
                wr32(c->r[13] + 8,
                     rd32(c->r[14] + act::HEIGHT) -
                         (p.height_factor ? (uint32_t)(hs * (int32_t)p.height_factor) : (uint32_t)hs << 14));
                wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
                wr32(c->r[13] + 16, p.vx);
                wr32(c->r[13] + 20, 0x00020000u);
                wr32(c->r[13] + 24, 0);
                GCALL_ARGS(c, game::F_06077FFC, ret + 0x2Cu, c->r[13]);
                {
                    const uint32_t s2 = (uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                                   (int32_t)rds16(c->r[14] + act::SCALE_X));
                    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - (p.second_shift ? s2 << p.second_shift : 0));
                }
                wr32(c->r[13] + 16, p.second_vx);
                GCALL_ARGS(c, game::F_06077FFC, ret + 0x44u, c->r[13]);
                break;
            }
        }
    }
    // The motion: X along the facing, gravity, and the stronger pull once falling.
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > 0) wr32(c->r[14] + act::AHEIGHT, 0x4000);
    if ((rd16(c->r[14] + act::PRESSED) & 0x10u) && rd8(c->r[14] + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x0609A6F4u, c->r[14]);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a == 60 || a == 117) {
            GCALL_ARGS(c, game::F_0606AA00, 0x0609A71Au, c->r[14]);
            wr8(c->r[14] + act::RERUN, 1);
            wr8(c->r[14] + act::CHECKS, 7);
        } else {
            c->r[4] = c->r[14];
            pop_saves(c, st301::SAVES_0609A4FC);
            GJUMP(c, game::F_0606ACC0);
            return;
        }
    }
    pop_saves(c, st301::SAVES_0609A4FC);
    RTS(c);
}
