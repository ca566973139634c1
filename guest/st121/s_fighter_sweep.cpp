// The stage fighter kind's motion mode 26, the sprite sweep: on the first sub-step of the animation
// frames 1 to 8, two or four rotated sprites ahead of the actor, further and higher as the animation
// goes on; standing once the animation has ended.
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// One sprite: its frames (lo..hi), its offsets ahead and up as the code's multipliers of the scale
// factors (pixels times 256), its angle and the spawn's return point.
struct sweep_sprite {
    uint8_t lo, hi;
    int32_t ahead, up;
    uint16_t angle;
    uint32_t ret;
};
constexpr sweep_sprite SPRITES[] = {
    {1, 1, 0, 5120, 0x180, 0x06099DA2u},
    {1, 1, 0x2800, 5120, 0x180, 0x06099DC2u},
    {1, 1, 5120, 0, 0, 0x06099DE0u},
    {1, 1, 0x4000, 0, 0, 0x06099DFEu},
    {2, 2, 0, 5120, 0x180, 0x06099EA8u},
    {2, 2, 0x2800, 5120, 0x180, 0x06099ECCu},
    {2, 2, 0x2000, 0, 0, 0x06099EEAu},
    {2, 2, 0x5000, 0, 0, 0x06099F08u},
    {3, 3, 0x1000, 0x1800, 0x140, 0x06099F2Au},
    {3, 3, 0x3800, 0x1800, 0x140, 0x06099F4Au},
    {3, 3, 0x4800, 0, 0, 0x06099F68u},
    {3, 3, 0x7000, 0, 0, 0x06099F86u},
    {4, 4, 0x1000, 0x1800, 0x140, 0x06099FA8u},
    {4, 4, 0x3800, 0x1800, 0x140, 0x06099FC8u},
    {4, 4, 0x6000, 0, 0, 0x06099FE6u},
    {4, 4, 0x9000, 0, 0, 0x0609A004u},
    {5, 6, 5120, 0x2C00, 0x100, 0x0609A02Au},
    {5, 6, 0x3C00, 0x2C00, 0x100, 0x0609A04Au},
    {7, 8, 5120, 0x3C00, 0xC0, 0x0609A070u},
    {7, 8, 0x3C00, 0x3C00, 0xC0, 0},  // the last: a tail call
};

}  // namespace

// 06099CF4: R4 = the actor (R14), R13 the spawn description. 06099EC8: frame 2's second spawn call
// (the call itself, R4 = R13 in its slot), the description filled for it, in the routine's frame; the
// sprites after it and the rest of the routine follow.
SH2_INNER(st121_sweep, 0x06099CF4u, 0x06099EC8u)
void st121_sweep(sh2_ctx *c, uint32_t e) {
    size_t first = 0;
    bool at_call = false;
    if (e == 0x06099EC8u) {
        first = 5;
        at_call = true;
    } else {
        push_saves(c, st121::SAVES_06099CF4);
        c->r[14] = c->r[4];
        if (rd8(c->r[14] + act::ANIM_END) == 1) {
            pop_saves(c, st121::SAVES_06099CF4);
            GJUMP(c, game::F_0606AA00);
        }
        c->r[13] = game::SPAWN_REQUEST;
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[13] + off, 0);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 0xFF);
        wr16(c->r[13] + 50, rd16(c->r[14] + act::BASE_COLOUR) | 0x1800u);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    }
    if (at_call || rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        const uint32_t frame = rd8(c->r[14] + act::FRAME);
        for (size_t i = first; i < std::size(SPRITES); ++i) {
            const sweep_sprite &s = SPRITES[i];
            if (!at_call) {
                if (frame < s.lo || frame > s.hi) continue;
                c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_X) * s.ahead);
                c->r[0] = rd8(c->r[14] + act::FACING) ? 0u - c->macl : c->macl;
                wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0]);
                c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * s.up);
                wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
                wr16(c->r[13] + 44, s.angle);
            }
            at_call = false;
            c->r[4] = c->r[13];
            if (s.ret == 0) {
                pop_saves(c, st121::SAVES_06099CF4);
                GJUMP(c, st121::F_0609B51C);
            }
            GCALL(c, st121::F_0609B51C, s.ret);
        }
    }
    pop_saves(c, st121::SAVES_06099CF4);
    RTS(c);
}
