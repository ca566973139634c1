// The charger kind's burst modes 26, 27 and 16: the actor plays its action's animation and at fixed
// frames throws up six particles (action 67) at random points about its body, then sound 51. Mode 26
// steps the actor once by its X speed, mode 27 moves it once to the target depth line, mode 16 bursts
// wide at its first frame and raised at its second. The ended animation hands the actor to standing
// (mode 16: to action 5 while its stun points are negative).
//
// Modes 26 and 27: R14 to R8, PR, two locals; R13 = the actor, R9 = the particles left, R10 = the
// random routine, R11 = the absolute value, R14 = the spawn request; [R15] = dy, [R15+4] = dx.
// Mode 16: R14 to R8, PR, three locals; R13 = the actor, R8 = -1.0 (the particles' height speed),
// R9 = 0x1880, R10 = the random routine, R11 = the absolute value, R12 = 0, R14 = the spawn request;
// [R15] = the particles left, [R15+4] = dy, [R15+8] = dx.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st072::SAVES_0609D6C4;
constexpr sh2_saves FIRST_FIVE{14, 13, 12, 11, 10};  // mode 26's saves before 0609D6D2
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t WIDTH = 24, HEIGHT = 28;  // of the kind's actor_params: the burst box
constexpr uint32_t PARTICLES = 6;
constexpr uint32_t UP = 0xFFFF0000u;      // the particles rise at 1.0 per frame
constexpr uint32_t COLOUR = 0x1880;       // the particles' colour word
constexpr uint32_t RAISED = 0x00200000u;  // mode 16's second burst lies 32.0 higher
constexpr uint32_t SOUND = 51;

uint32_t box(uint32_t a, uint32_t field) {
    return rd32(rd32(a + act::PARAMS) + field);
}
uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)(v + (v >> 31)) >> 1);
}
uint32_t quarter(uint32_t v) {
    return (uint32_t)((int32_t)(v + ((int32_t)v < 0 ? 3u : 0u)) >> 2);
}

// The request past the particle's position: speeds 0 but the rise `up`, 1.5 times the actor's scale,
// the action, the colour word, facing and depth bias.
void fill_rest(uint32_t a, uint32_t up = UP, uint32_t colour = COLOUR) {
    wr32(Q + 16, 0);
    wr32(Q + 20, up);
    wr32(Q + 24, 0);
    wr32(Q + 28, 0);
    wr32(Q + 32, 0);
    wr32(Q + 36, 0);
    const uint32_t s = (uint32_t)(int32_t)rds16(a + act::SCALE);
    wr16(Q + 42, s + half(s));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
    wr16(Q + 50, colour);
    wr8(Q + 52, 67);
    wr8(Q + 54, 0);
    wr8(Q + 55, rd8(a + act::FACING));
}

void leave(sh2_ctx *c, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    RTS(c);
}
void leave_sound(sh2_ctx *c, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    c->r[4] = SOUND;
    GJUMP(c, k0::F_060082B4);
}
void leave_to(sh2_ctx *c, uint32_t locals, uint32_t setter) {
    c->r[15] += locals;
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, setter);
}

// Return points of one burst's calls, from the first draw to the spawn.
struct burst_rets {
    uint32_t random1, mod1, div1, abs1, random2, mod2, abs2, random3, mod3, abs3, spawn;
};
constexpr burst_rets at(uint32_t base) {
    return {base,        base + 0x0C, base + 0x16, base + 0x1E, base + 0x26, base + 0x32,
            base + 0x3A, base + 0x42, base + 0x4E, base + 0x56, base + 0xBC};
}
constexpr burst_rets MODE_26 = at(0x0609D73Cu), MODE_27 = at(0x0609D8D2u), RAISED_16 = at(0x0609DB8Cu);

// One particle of the standard (raised = false) or raised burst of modes 26, 27 and 16: dx =
// |((r1 mod w) div 3) * 4| at [R15 + dx_at], dy = |r2 mod h| at [R15 + dy_at], the third draw spent.
// The count in R9 (at_stack false) or at [R15].
void standard(sh2_ctx *c, const burst_rets &r, uint32_t dx_at, uint32_t dy_at, bool raised, bool at_stack) {
next:
    GCALL(c, c->r[10], r.random1);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), r.mod1);
    GBINARY(c, k0::F_0601BBE0, c->r[0], 3, r.div1);
    c->r[4] = c->r[0] << 2;
    GCALL(c, c->r[11], r.abs1);
    wr32(c->r[15] + dx_at, c->r[0]);
    GCALL(c, c->r[10], r.random2);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], HEIGHT), r.mod2);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], r.abs2);
    wr32(c->r[15] + dy_at, c->r[0]);
    GCALL(c, c->r[10], r.random3);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), r.mod3);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], r.abs3);
    {
        const uint32_t a = c->r[13];
        wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + dx_at) - half(box(a, WIDTH)));
        wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + dy_at) - (raised ? RAISED : 0u));
        wr32(Q + 12, rd32(a + act::DEPTH));
        if (at_stack) {
            fill_rest(a, c->r[8], c->r[9]);  // mode 16 keeps the rise and the colour in R8 and R9
        } else {
            fill_rest(a);
        }
    }
    GCALL_ARGS(c, game::F_06077FFC, r.spawn, c->r[14]);
    if (at_stack) {
        wr32(c->r[15], rd32(c->r[15]) - 1u);
        if (rd32(c->r[15]) != 0) goto next;
    } else if (--c->r[9] != 0) {
        goto next;
    }
}

// The registers of a burst of modes 26 and 27.
void burst_regs(sh2_ctx *c) {
    c->r[9] = PARTICLES;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[14] = Q;
}

enum from : uint32_t {
    // 0609D6C4: motion mode 26 of actor R4 (actions 23 and 24).
    TOP = 0x0609D6C4u,
    // 0609D6D2: mode 26 past its first five saves (R13 = the actor, R0 = 88, R14 to R10 pushed).
    SAVED_FIVE = 0x0609D6D2u,
    // 0609D718: mode 26's step toward smaller X (R13 = the actor, R0 = 124, R4 = the speed +136; the
    // frame and its two locals pushed), then the burst test.
    BACKWARD = 0x0609D718u,
};

}  // namespace

// Mode 26: the end hands over to standing; frame 1 tick 0 steps X by +136 along the facing; bursts
// at frame 0 tick 0 and frame 1 tick 8.
SH2_INNER(st072_mode_26, 0x0609D6C4u, 0x0609D6D2u, 0x0609D718u)
void st072_mode_26(sh2_ctx *c, uint32_t f) {
    switch (f) {
    case TOP: break;
    case SAVED_FIVE: goto saved_five;
    case BACKWARD: goto backward;
    }
    push_saves(c, FIRST_FIVE);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
saved_five:
    push_saves(c, S, 5);
    c->r[15] -= 8;
    if (rd8(c->r[13] + c->r[0]) == 1) return leave_to(c, 8, game::F_0606AA00);
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        c->r[0] = act::X;
        c->r[4] = rd32(c->r[13] + act::VX);
        if (rd8(c->r[13] + act::FACING) == 0) {
            wr32(c->r[13] + c->r[0], rd32(c->r[13] + c->r[0]) + c->r[4]);
        } else {
        backward:
            wr32(c->r[13] + c->r[0], rd32(c->r[13] + c->r[0]) - c->r[4]);
        }
    }
    {
        const uint32_t frame = rd8(c->r[13] + act::FRAME), timer = rd16(c->r[13] + act::FRAME_TIMER);
        if (!((frame == 0 && timer == 0) || (frame == 1 && timer == 8))) return leave(c, 8);
    }
    burst_regs(c);
    standard(c, MODE_26, 4, 0, false, false);
    leave_sound(c, 8);
}

namespace {

// Mode 27: as mode 26, the step being the move to the depth line +156 at frame 1 tick 16, where the
// second burst follows at the new depth.
void mode_27(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, 8, game::F_0606AA00);
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 16)
        wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + act::MOTION_WORD));
    {
        const uint32_t frame = rd8(c->r[13] + act::FRAME), timer = rd16(c->r[13] + act::FRAME_TIMER);
        if (!((frame == 0 && timer == 0) || (frame == 1 && timer == 16))) return leave(c, 8);
    }
    burst_regs(c);
    standard(c, MODE_27, 4, 0, false, false);
    leave_sound(c, 8);
}

enum from16 : uint32_t {
    // 0609DA1C: motion mode 16 of actor R4 (action 107).
    M16_TOP = 0x0609DA1Cu,
    // 0609DAD0: inside a wide-burst particle, the remainder of the second draw (R1 = the draw, R0 = h / 4;
    // R8 to R14 as set for the burst; the count at [R15], dx at [R15 + 8]).
    M16_DY_MOD = 0x0609DAD0u,
    // 0609DAF0: the same past the third draw's remainder (R0 = it, dy at [R15 + 4]): R4 = R0, the
    // absolute value left out (its result is not used), then the particle's spawn.
    M16_SPARE_ABS = 0x0609DAF0u,
};

}  // namespace

// Mode 16: the end hands over to action 5 (stun points negative) or standing; frame 0 tick 0 bursts
// wide (dx = |(r1 mod w) * 2|, dy = |r2 mod (h / 4)|, between X - w and X + w) with the sound as a
// call, frame 1 tick 8 raised with the sound as the last act.
SH2_INNER(st072_mode_16, 0x0609DA1Cu, 0x0609DAD0u, 0x0609DAF0u)
void st072_mode_16(sh2_ctx *c, uint32_t f) {
    switch (f) {
    case M16_TOP: break;
    case M16_DY_MOD: goto dy_mod;
    case M16_SPARE_ABS: c->r[4] = c->r[0]; goto spare_abs;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1)
        return leave_to(c, 12,
                        (int32_t)rds16(c->r[13] + act::STUN) < 0 ? game::F_0606C528 : game::F_0606AA00);
    c->r[8] = UP;
    c->r[9] = COLOUR;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = 0;
    c->r[14] = Q;
    if (rd8(c->r[13] + act::FRAME) != 0 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto second;
    wr32(c->r[15], PARTICLES);
wide:
    GCALL(c, c->r[10], 0x0609DAA2u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x0609DAAEu);
    c->r[4] = c->r[0] << 1;
    GCALL(c, c->r[11], 0x0609DAB6u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL(c, c->r[10], 0x0609DABCu);
    c->r[1] = c->r[0];
    c->r[0] = quarter(box(c->r[13], HEIGHT));
dy_mod:
    GCALL(c, k0::F_0601B86C, 0x0609DAD6u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x0609DADAu);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL(c, c->r[10], 0x0609DAE0u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x0609DAECu);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x0609DAF2u);
spare_abs : {
    const uint32_t a = c->r[13];
    wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + 8) - box(a, WIDTH));
    wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 4));
    wr32(Q + 12, rd32(a + act::DEPTH));
    fill_rest(a, c->r[8], c->r[9]);
}
    GCALL_ARGS(c, game::F_06077FFC, 0x0609DB5Au, c->r[14]);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (rd32(c->r[15]) != 0) goto wide;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609DB6Eu, SOUND);
second:
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 8) return leave(c, 12);
    wr32(c->r[15], PARTICLES);
    standard(c, RAISED_16, 8, 4, true, true);
    leave_sound(c, 12);
}

// 0609D85A: motion mode 27 of actor R4 (action 50).
SH2_ENTRY void st072_0609D85A(sh2_ctx *c) {
    mode_27(c);
}
