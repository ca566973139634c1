// The conjurer's step (motion mode 26), depth-plane change (27) and rise (16): each plays its move and
// surrounds it with bursts of six rising effect objects at random points of the conjurer's box, then
// the sound effect 51. Frame: R14 to R8 and PR pushed, two words below them for the burst's offsets;
// while a burst runs R13 = the actor, R14 = the spawn request, R9 = the objects left.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t LOCALS = 8;  // +0 the X offset, +4 the height offset
constexpr uint32_t TARGET_DEPTH = 156, STAND_CHECK = 250;

enum member { STANDARD, WIDE, HIGH };

// A return point of the k-th call after `from`.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

void leave(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st121::SAVES_0609E0E8);
    RTS(c);
}
void leave_to(sh2_ctx *c, uint32_t setter) {
    c->r[4] = c->r[13];
    c->r[15] += LOCALS;
    pop_saves(c, st121::SAVES_0609E0E8);
    GJUMP(c, setter);
}

// Six rising objects, then the sound 51 (as a tail call when `tail`); only as the last statement.
void burst(sh2_ctx *c, member m, uint32_t from, bool tail) {
    c->r[14] = DESC, c->r[12] = 0, c->r[8] = 0x1880, c->r[10] = k0::F_0601BBBC, c->r[11] = k0::F_06012336;
    for (c->r[9] = 6; c->r[9] != 0; c->r[9] -= 1) {
        GCALL(c, c->r[11], at(from, 0));
        GBINARY(c, k0::F_0601B86C, c->r[0], rd32(rd32(c->r[13] + act::PARAMS) + 24), at(from, 1));
        if (m == WIDE) {
            c->r[4] = 2 * c->r[0];
        } else {
            GBINARY(c, k0::F_0601BBE0, c->r[0], 3u, at(from, 2));
            c->r[4] = 4 * c->r[0];
        }
        GCALL(c, c->r[10], at(from, 3));
        wr32(c->r[15] + 0, c->r[0]);
        GCALL(c, c->r[11], at(from, 4));
        {
            const int32_t h = (int32_t)rd32(rd32(c->r[13] + act::PARAMS) + 28);
            GBINARY(c, k0::F_0601B86C, c->r[0], (uint32_t)(m == WIDE ? h / 4 : h), at(from, 5));
        }
        c->r[4] = c->r[0];
        GCALL(c, c->r[10], at(from, 6));
        wr32(c->r[15] + 4, c->r[0]);
        GCALL(c, c->r[11], at(from, 7));
        GBINARY(c, k0::F_0601B86C, c->r[0], rd32(rd32(c->r[13] + act::PARAMS) + 24), at(from, 8));
        {
            const uint32_t a = c->r[13], w = rd32(rd32(a + act::PARAMS) + 24);
            const uint32_t half_w = (uint32_t)((int32_t)w / 2), s = (uint32_t)rds16(a + act::SCALE);
            wr32(c->r[14] + 4, rd32(a + act::X) + rd32(c->r[15] + 0) - (m == WIDE ? w : half_w));
            wr32(c->r[14] + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 4) - (m == HIGH ? 0x00200000u : 0));
            wr32(c->r[14] + 12, rd32(a + act::DEPTH));
            wr32(c->r[14] + 16, c->r[12]);
            wr32(c->r[14] + 20, 0xFFFF0000u);
            wr32(c->r[14] + 24, c->r[12]);
            wr32(c->r[14] + 36, c->r[12]);
            wr32(c->r[14] + 32, c->r[12]);
            wr32(c->r[14] + 28, c->r[12]);
            wr16(c->r[14] + 42, s + (uint32_t)((int32_t)s / 2));
            wr8(c->r[14] + 52, 67);
            wr8(c->r[14] + 54, c->r[12]);
            wr16(c->r[14] + 50, c->r[8]);
            wr8(c->r[14] + 55, rd8(a + act::FACING));
            wr16(c->r[14] + 46, rd16(a + act::DEPTH_BIAS));
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_06077FFC, at(from, 9));
    }
    c->r[4] = 51;
    if (tail) {
        c->r[15] += LOCALS;
        pop_saves(c, st121::SAVES_0609E0E8);
        GJUMP(c, k0::F_060082B4);
    }
    GCALL(c, k0::F_060082B4, at(from, 10));
    leave(c);
}

void open_frame(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609E0E8);
    c->r[15] -= LOCALS;
    c->r[13] = c->r[4];
}
bool at_tick(const sh2_ctx *c, uint32_t frame, int32_t tick) {
    return rd8(c->r[13] + act::FRAME) == frame && (int32_t)rds16(c->r[13] + act::FRAME_TIMER) == tick;
}

}  // namespace

// 0609E0E8: motion mode 26, the step: the whole distance +136 at frame 1's first tick, a burst at frame 0
// tick 0 and at frame 1 tick 8; standing once the animation ends.
SH2_ENTRY void st121_0609E0E8(sh2_ctx *c) {
    open_frame(c);
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, game::F_0606AA00);
    if (at_tick(c, 1, 0)) {
        const uint32_t a = c->r[13];
        wr32(a + act::X, rds8(a + act::FACING) == 0 ? rd32(a + act::X) + rd32(a + act::VX)
                                                    : rd32(a + act::X) - rd32(a + act::VX));
    }
    if (at_tick(c, 0, 0) || at_tick(c, 1, 8)) return burst(c, STANDARD, 0x0609E120u, true);
    leave(c);
}

// 0609E27E: motion mode 27, the depth-plane change: the depth to the target at frame 1 tick 16, a burst
// at frame 0 tick 0 and (at the new depth) at frame 1 tick 16; standing once the animation ends.
SH2_ENTRY void st121_0609E27E(sh2_ctx *c) {
    open_frame(c);
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, game::F_0606AA00);
    if (at_tick(c, 1, 16)) wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + TARGET_DEPTH));
    if (at_tick(c, 0, 0) || at_tick(c, 1, 16)) return burst(c, STANDARD, 0x0609E2B6u, true);
    leave(c);
}

// 0609E440: motion mode 16, the rise: a wide burst at frame 0 tick 0, a high one at frame 1 tick 8; at
// the animation end action 5 while +250 is negative, else standing.
SH2_ENTRY void st121_0609E440(sh2_ctx *c) {
    open_frame(c);
    if (rds8(c->r[13] + act::ANIM_END) == 1)
        return leave_to(c, (int32_t)rds16(c->r[13] + STAND_CHECK) < 0 ? game::F_0606C528 : game::F_0606AA00);
    if (at_tick(c, 0, 0)) return burst(c, WIDE, 0x0609E478u, false);
    if (at_tick(c, 1, 8)) return burst(c, HIGH, 0x0609E5A0u, true);
    leave(c);
}

// 0609EF50: the travelling blast's end: R12, R13 and R14 popped, then the return.
SH2_SAME(0x0609EF50, demo_0606285C)
