// The conjurer's step (motion mode 26), depth-plane change (27) and rise (16): each plays its move and
// surrounds it with bursts of six rising effect objects at random points of the conjurer's box, then
// the sound effect 51. Frame: R14 to R8 and PR pushed, two words below them for the burst's offsets;
// while a burst runs R13 = the actor, R14 = the spawn request, R9 = the objects left.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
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

// The burst's call return points where the routine is entered inside its loop (mode 27): the third
// draw's reduction and the spawn lie past those entries.
struct burst_points {
    uint32_t ret[11];
};
constexpr burst_points MODE27_POINTS{{0x0609E304u, 0x0609E310u, 0x0609E31Au, 0x0609E324u, 0x0609E32Au,
                                      0x0609E33Au, 0x0609E344u, 0x0609E366u, 0x0609E374u, 0x0609E3E4u,
                                      0x0609E3F2u}};

// The burst's entries inside its loop (mode 27), each in the routine's frame with R13 = the actor,
// R14 = the spawn request, R12 = 0, R8 = 0x1880, R9 = the objects left, R10 and R11 the absolute
// value and the random number, the first two draws' offsets in the frame's words: at the third draw's
// reduction by the width (R1 = the draw, R2 = the remainder, R3 = the actor's parameters), and past the
// request's position (R0 = 164, the scale's offset).
enum burst_entry : uint32_t {
    E_BURST_HEAD = 0,
    E_REDUCE = 0x0609E36Eu,
    E_PAST_POSITION = 0x0609E3AEu,
};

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

// Six rising objects, then the sound 51 (as a tail call when `tail`); only as the last statement. The
// return points follow `from`, or come from `points`; `e` enters the loop at one of its points.
void burst(sh2_ctx *c, member m, uint32_t from, bool tail, const burst_points *points = nullptr,
           burst_entry e = E_BURST_HEAD) {
    const auto pt = [&](uint32_t k) { return points ? points->ret[k] : at(from, k); };
    if (e == E_REDUCE) goto reduce;
    if (e == E_PAST_POSITION) goto past_position;
    c->r[14] = DESC, c->r[12] = 0, c->r[8] = 0x1880, c->r[10] = k0::F_0601BBBC, c->r[11] = k0::F_06012336;
    for (c->r[9] = 6; c->r[9] != 0; c->r[9] -= 1) {
        GCALL(c, c->r[11], pt(0));
        GBINARY(c, k0::F_0601B86C, c->r[0], rd32(rd32(c->r[13] + act::PARAMS) + 24), pt(1));
        if (m == WIDE) {
            c->r[4] = 2 * c->r[0];
        } else {
            GBINARY(c, k0::F_0601BBE0, c->r[0], 3u, pt(2));
            c->r[4] = 4 * c->r[0];
        }
        GCALL(c, c->r[10], pt(3));
        wr32(c->r[15] + 0, c->r[0]);
        GCALL(c, c->r[11], pt(4));
        {
            const int32_t h = (int32_t)rd32(rd32(c->r[13] + act::PARAMS) + 28);
            GBINARY(c, k0::F_0601B86C, c->r[0], (uint32_t)(m == WIDE ? h / 4 : h), pt(5));
        }
        c->r[4] = c->r[0];
        GCALL(c, c->r[10], pt(6));
        wr32(c->r[15] + 4, c->r[0]);
        GCALL(c, c->r[11], pt(7));
        // The third draw, reduced by the width through R2 (the result is not used).
        c->r[1] = c->r[0];
        c->r[2] = k0::F_0601B86C;
        c->r[3] = rd32(c->r[13] + act::PARAMS);
    reduce:
        c->r[0] = rd32(c->r[3] + 24);
        GCALL(c, c->r[2], pt(8));
        {
            const uint32_t a = c->r[13], w = rd32(rd32(a + act::PARAMS) + 24);
            const uint32_t half_w = (uint32_t)((int32_t)w / 2);
            wr32(c->r[14] + 4, rd32(a + act::X) + rd32(c->r[15] + 0) - (m == WIDE ? w : half_w));
            wr32(c->r[14] + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 4) - (m == HIGH ? 0x00200000u : 0));
            wr32(c->r[14] + 12, rd32(a + act::DEPTH));
        }
        c->r[0] = act::SCALE;
    past_position : {
        const uint32_t a = c->r[13], s = (uint32_t)rds16(a + c->r[0]);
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
        GCALL(c, game::F_06077FFC, pt(9));
    }
    c->r[4] = 51;
    if (tail) {
        c->r[15] += LOCALS;
        pop_saves(c, st121::SAVES_0609E0E8);
        GJUMP(c, k0::F_060082B4);
    }
    GCALL(c, k0::F_060082B4, pt(10));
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
// 0609E36E and 0609E3AE: inside the burst's loop (above). Neither is entered from elsewhere; each
// takes the point of the object's steps whose registers it is given, the third draw's reduction and
// the request's fields after its position.
SH2_INNER(st121_mode_27, 0x0609E27Eu, 0x0609E36Eu, 0x0609E3AEu)
void st121_mode_27(sh2_ctx *c, uint32_t e) {
    if (e == E_REDUCE || e == E_PAST_POSITION)
        return burst(c, STANDARD, 0, true, &MODE27_POINTS, (burst_entry)e);
    open_frame(c);
    if (rds8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, game::F_0606AA00);
    if (at_tick(c, 1, 16)) wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + TARGET_DEPTH));
    if (at_tick(c, 0, 0) || at_tick(c, 1, 16)) return burst(c, STANDARD, 0, true, &MODE27_POINTS);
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
