// The satellite's homing attack (its motion mode 4) on the nearest opponent: 66 frames of charging in
// place with a trail on every second frame, then 258 frames of flight toward a point above the opponent
// (steered per axis within -8.0..8.0), with a trail on every second frame, a new hit every fourth, its
// box in both box lists and one point of the owner's gauge each frame; then, or at once when no opponent
// is left, back to motion mode 0.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/satellite_steer.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12;  // the absolute differences, then the aim X and the aim height
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t BOX = game::SINGLE_BOX;
constexpr int32_t LIMIT = 0x00080000;   // 8.0
constexpr uint32_t RATE_DEPTH = 156;    // s32 the depth's steering rate
constexpr sh2_saves OUTER{10, SH2_PR};  // popped before the shared exit

// The trail's request from the satellite at `s`.
void trail_request(uint32_t s) {
    wr32(Q + 12, rd32(s + act::DEPTH));
    const int32_t sc = rds16(s + act::SCALE);
    wr16(Q + 42, (uint32_t)(sc / 2));
    wr8(Q + 52, 11);
    wr8(Q + 54, 0);
    wr8(Q + 55, rd8(s + act::FACING));
    wr16(Q + 46, rd16(s + act::DEPTH_BIAS) + 1);
    wr16(Q + 50, 0x1890);
    wr32(Q + 4, rd32(s + act::X));
    wr32(Q + 8, rd32(s + act::HEIGHT));
}

// The end of the mode: the locals, PR and R10 dropped, then the shared exit into the mode 0 set.
void end_mode(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[1] = st271::F_060A5B9E;
    c->r[15] += LOCALS;
    pop_saves(c, OUTER);
    pop_saves(c, st271::SAVES_060A6DF2);
    GJUMP(c, c->r[1]);
}

}  // namespace

// 060A6AE0: R4 = the satellite. R14 = the satellite, R12 = the opponent; the frame's saves, then three
// words. 060A6D60 (inside the frame, R14 = the satellite; R3 = the trail's height, R12 = the request):
// the flight's trail from its first store (its stores made again from the satellite's unchanged fields
// where the point lies past them; its even-count test, a call, is not made again), its spawn, then the
// hit and its boxes, the gauge and the counter.
SH2_INNER(st271_satellite_homing, 0x060A6AE0u, 0x060A6D60u)
void st271_satellite_homing(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, t = 0;
    if (e == 0x060A6D60u) goto flight_trail;
    push_saves(c, st271::SAVES_060A6AE0);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A6AF4u, c->r[14]);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) return end_mode(c);
    s = c->r[14];
    if (rd8(s + act::PHASE) == 1) goto homing;
    if (rd8(s + act::PHASE) != 0) goto leave;

    // Charging in place.
    GREMAINDER(c, rds16(s + act::MODE_TIMER), 2u, 0x060A6B12u);
    if (c->r[0] == 0) {
        trail_request(c->r[14]);
        GCALL_ARGS(c, game::F_060780CA, 0x060A6B3Eu, Q);
    }
    s = c->r[14];
    if ((int32_t)rds16(s + act::MODE_TIMER) > 64) {
        wr8(s + act::PHASE, 1);
        wr16(s + act::MODE_TIMER, 0);
    } else {
        wr16(s + act::MODE_TIMER, rd16(s + act::MODE_TIMER) + 1);
    }
    goto leave;

    // The flight: the distances, the aim above the opponent, the move, then the steering.
homing:
    GABS(c, rd32(s + act::X) - rd32(c->r[12] + act::X), 0x060A6B62u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x060A6B70u);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x060A6B7Eu);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A6B88u, rd32(c->r[15]), rd32(c->r[15] + 4));
    GABS(c, c->r[0], 0x060A6B90u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A6B9Au, c->r[0], rd32(c->r[15] + 8));
    GABS(c, c->r[0], 0x060A6BA2u);
    GDIVIDE(c, c->r[0], 8u, 0x060A6BAEu);
    t = c->r[12];
    {
        const int32_t half = (int32_t)rd32(rd32(t + act::PARAMS) + 28) / 2;
        wr32(c->r[15], rd32(t + act::X));
        wr32(c->r[15] + 4, rd32(t + act::HEIGHT) - (uint32_t)half - c->r[0]);
    }
    s = c->r[14];
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    st271_steer(s + act::VX, s + act::AX, rd32(s + act::X), rd32(c->r[15]), LIMIT);
    st271_steer(s + act::VHEIGHT, s + act::AHEIGHT, rd32(s + act::HEIGHT), rd32(c->r[15] + 4), LIMIT);
    st271_steer(s + act::VDEPTH, s + RATE_DEPTH, rd32(s + act::DEPTH), rd32(t + act::DEPTH), LIMIT);

    // The trail, the hit renewal, the hit and its box in both lists, the owner's gauge, the counter.
    GREMAINDER(c, rds16(c->r[14] + act::MODE_TIMER), 2u, 0x060A6D3Eu);
    if (c->r[0] == 0) {
    flight_trail:
        trail_request(c->r[14]);
        GCALL_ARGS(c, game::F_060780CA, 0x060A6D8Cu, Q);
    }
    GREMAINDER(c, rds16(c->r[14] + act::MODE_TIMER), 4u, 0x060A6D9Au);
    s = c->r[14];
    if (c->r[0] == 0) wr32(s + act::CONTACT, 0xFFFFFFFFu);
    wr8(s + act::ATK_REACT, 12);
    wr8(s + act::ATK_CLASS, 1);
    wr8(s + act::ATK_KNOCK, 16);
    wr8(s + act::ATK_EFFECT, 1);
    wr16(s + act::ATK_POWER, 8);
    wr16(s + act::ATK_STUN, 4);
    wr8(s + act::ATK_PAUSE, 8);
    wr8(s + act::ATK_CHIP, 1);
    wr8(s + 115, 0);
    wr8(BOX + 4, 0);
    for (uint32_t o : {6u, 8u, 10u}) wr16(BOX + o, 0);
    for (uint32_t o : {12u, 14u, 16u}) wr16(BOX + o, 8);
    GCALL_ARGS(c, game::F_0606E4F8, 0x060A6DC4u, c->r[14], BOX);
    GCALL_ARGS(c, game::F_0606E338, 0x060A6DCCu, c->r[14], BOX);
    s = c->r[14];
    t = rd32(s + 8);
    if ((int32_t)rds16(t + act::GAUGE) > 0) wr16(t + act::GAUGE, rd16(t + act::GAUGE) - 1);
    if ((int32_t)rds16(s + act::MODE_TIMER) > 256) return end_mode(c);
    wr16(s + act::MODE_TIMER, rd16(s + act::MODE_TIMER) + 1);
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A6AE0);
    RTS(c);
}

// 060A6DF2: the shared exit, with the frame popped down to R11: pops R11 to R14 and jumps to R1.
SH2_ENTRY void st271_060A6DF2(sh2_ctx *c) {
    pop_saves(c, st271::SAVES_060A6DF2);
    GJUMP(c, c->r[1]);
}
