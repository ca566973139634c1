// Fighter A's motion mode 29, the burst, in three phases kept in +282 and counted by +180: a 144-step
// charge (a particle drawn in from around the actor every second step, a core object every step, its size
// from a growth value in +156 that rises and falls), a 256-step burst (the display-effect ramp sent up, a
// growing hit object at the actor every step and two camera points around it, a game flag set 40 steps
// in) and a 64-step wind-down (the ramp sent back, the flag cleared 40 steps in), then standing. The actor
// does not move.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FLAGS_3 = 0x0601DD80u;  // u32 game-flag word 3; bit 0 = the burst is on
constexpr uint32_t SPREAD = 0x00C00000u;   // the particles' offsets: random % SPREAD - SPREAD / 2
constexpr uint32_t COLOUR = 0x1840u;       // R11: the colour word of everything the move spawns
constexpr uint32_t EDGE_MARGIN = 0x100000u;
constexpr uint32_t CAMERA_POINTS = 32;

constexpr uint32_t CLEARS[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                game::F_0606CDB8};
constexpr uint32_t CLEAR_AT[5] = {0, 76, 100, 120, 196};
constexpr uint32_t CLEAR_RETS[5] = {0x0609B86Eu, 0x0609B874u, 0x0609B87Au, 0x0609B880u, 0x0609B884u};
constexpr uint32_t STILL[6] = {144, 140, 136, 156, 152, 148};  // the hit object's speeds, in write order

// Points of the routine where an inner entry comes in (R14 = the actor, R11, R12 and, in phase 0, R8
// to R10 and R13 as the routine holds them).
enum point {
    P_START,
    P_EVEN,       // 0609B5C0: the even-step test
    P_DRAW_H,     // 0609B604: the particle's height draw (its X written)
    P_DRAW_Z,     // 0609B63A: its depth draw (X and height written)
    P_CORE,       // 0609B6A8: the core object
    P_GROW,       // 0609B704: the growth test
    P_SHRINK,     // 0609B744: the growth's fall by 32
    P_COUNT_0,    // 0609B782: the counter and the end of the charge
    P_TO_1,       // 0609B7B2: the change to the burst
    P_PHASE_1,    // 0609B7E2: the burst's start (the flag at 40)
    P_RAMP_UP,    // 0609B80E: the ramp up at 0
    P_SOUND_38,   // 0609B854: the sound at 0
    P_ALLOC,      // 0609B858: the hit object's allocation
    P_OBJECT,     // 0609B866: its set-up (R13 = the object)
    P_STATS,      // 0609B884: its stats (its fields written)
    P_CAMERA,     // 0609B8FE: the camera points
    P_CAMERA_2,   // 0609B91A: the second camera point
    P_GROW_1,     // 0609B92A: the burst's growth
    P_COUNT_1,    // 0609B94C: the burst's counter
    P_PHASE_2,    // 0609B998: the wind-down's start (the flag at 40)
    P_RAMP_DOWN,  // 0609B9A4: the ramp back at 0
    P_COUNT_2,    // 0609B9DC: the wind-down's counter and the standing action
    P_EXIT,       // 0609BA80: the return
};

uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)sx16(a) * (int32_t)sx16(b));
}
uint32_t centre_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE), 0x3800);
}

void burst_exit(sh2_ctx *c) {
    pop_saves(c, st081::SAVES_0609B55C);
    RTS(c);
}

// One particle offset: |random % SPREAD| through R9, R10 and R8.
#define BURST_DRAW(c, r_rand, r_mod, r_abs)                                                                  \
    do {                                                                                                     \
        GCALL(c, c->r[9], r_rand);                                                                           \
        c->r[1] = c->r[0];                                                                                   \
        c->r[0] = c->r[10];                                                                                  \
        GCALL(c, k0::F_0601B86C, r_mod);                                                                     \
        c->r[4] = c->r[0];                                                                                   \
        GCALL(c, c->r[8], r_abs);                                                                            \
    } while (0)

// The display-effect ramp toward base + `target` over `frames`.
#define BURST_RAMP(c, target, frames, r_publish, r_ramp)                                                     \
    do {                                                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);                                                                \
        c->r[4] = c->r[5] = c->r[6] = (target);                                                              \
        GCALL(c, game::F_06063760, r_publish);                                                               \
        c->r[4] = 0;                                                                                         \
        c->r[5] = (frames);                                                                                  \
        c->r[6] = k0::COLOUR_OFFSET_A;                                                                       \
        c->r[7] = k0::COLOUR_OFFSET_TARGET;                                                                  \
        GCALL(c, game::F_06063796, r_ramp);                                                                  \
    } while (0)

// Phase 0, the charge.
void charge(sh2_ctx *c, point p) {
    switch (p) {
    case P_EVEN: goto even;
    case P_DRAW_H: goto draw_h;
    case P_DRAW_Z: goto draw_z;
    case P_CORE: goto core;
    case P_GROW: goto grow;
    case P_SHRINK: goto shrink;
    case P_COUNT_0: goto count;
    case P_TO_1: goto to_1;
    default: break;
    }
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
        c->r[4] = 0x2E;
        GCALL(c, k0::F_060082B4, 0x0609B5A4u);
    }
    c->r[13] = game::SPAWN_REQUEST;
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = k0::F_06012336;
    c->r[10] = SPREAD;
even:
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609B5CAu);
    if (c->r[0] == 0) {
        BURST_DRAW(c, 0x0609B5D2u, 0x0609B5DAu, 0x0609B5E2u);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0] - SPREAD / 2);
    draw_h:
        BURST_DRAW(c, 0x0609B60Cu, 0x0609B614u, 0x0609B61Cu);
        wr32(c->r[13] + 8, centre_height(c->r[14]) + c->r[0] - SPREAD / 2);
    draw_z:
        BURST_DRAW(c, 0x0609B642u, 0x0609B64Au, 0x0609B652u);
        {
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 12, rd32(a + act::DEPTH) + c->r[0] - SPREAD / 2);
            for (uint32_t f = 24; f >= 16; f -= 4) wr32(q + f, c->r[12]);
            wr32(q + 28, rd32(a + act::X));
            wr32(q + 32, centre_height(a));
            wr32(q + 36, rd32(a + act::DEPTH));
            wr16(q + 42, 64);
            wr8(q + 52, 17);
            wr8(q + 54, 19);
            wr16(q + 50, c->r[11]);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            wr32(q + 0, a);
            c->r[4] = q;
        }
        GCALL(c, game::F_06077FFC, 0x0609B6A8u);
    }
core : {
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, centre_height(a));
    wr32(q + 12, rd32(a + act::DEPTH));
    const uint32_t v = (uint32_t)rds16(a + act::SCALE) * rd32(a + act::MOTION_WORD);
    wr16(q + 42, shar((int32_t)v < 0 ? v + 255u : v, 8));
    wr8(q + 52, 11);
    wr8(q + 54, 0);
    wr16(q + 50, c->r[11]);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = q;
}
    GCALL(c, game::F_060780CA, 0x0609B704u);
grow:
    if (rds16(c->r[14] + act::MODE_TIMER) < 128) {
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        goto count;
    }
shrink:
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - 32);
count:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    if (rds16(c->r[14] + act::MODE_TIMER) < 144) return burst_exit(c);
to_1:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B7BAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B7C2u);
    wr8(c->r[14] + act::ACTION, 221);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
    burst_exit(c);
}

// One camera point at X `x`, the actor's height and depth; none once the lists are full.
void camera_point(uint32_t a, uint32_t x) {
    const uint32_t cam = game::CAMERA, k = rd8(cam + cam::COUNT);
    if (k >= CAMERA_POINTS) return;
    wr32(cam + cam::POINT_X + 4 * k, x);
    wr32(cam + cam::POINT_H + 4 * k, rd32(a + act::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * k, rd32(a + act::DEPTH));
    wr8(cam + cam::COUNT, k + 1);
}
// The half width of the camera points: the hit object's scale x 2^13, or, without one, the scale the
// object would have had.
uint32_t camera_width(uint32_t a, uint32_t o) {
    if (o != 0) return (uint32_t)(int32_t)rds16(o + 164) << 13;
    return (uint32_t)(int32_t)(int16_t)(rd16(a + 158) + rd16(a + act::SCALE)) << 13;
}

// The actor strictly between the screen edges.
bool on_screen(uint32_t a) {
    const int32_t x = (int32_t)rd32(a + act::X);
    return (int32_t)rd32(game::CAMERA + cam::EDGE_L) < x && x < (int32_t)rd32(game::CAMERA + cam::EDGE_R);
}

// Phase 1, the burst.
void burst(sh2_ctx *c, point p) {
    switch (p) {
    case P_RAMP_UP: goto ramp;
    case P_SOUND_38: goto sound;
    case P_ALLOC: goto alloc;
    case P_OBJECT: goto object;
    case P_STATS: goto stats;
    case P_CAMERA: goto camera;
    case P_CAMERA_2: goto camera_2;
    case P_GROW_1: goto grow;
    case P_COUNT_1: goto count;
    default: break;
    }
    if (rd16(c->r[14] + act::MODE_TIMER) == 40) wr32(FLAGS_3, rd32(FLAGS_3) | 1u);
ramp:
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) BURST_RAMP(c, 200, 120, 0x0609B830u, 0x0609B844u);
sound:
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
        c->r[4] = 38;
        GCALL(c, k0::F_060082B4, 0x0609B858u);
    }
alloc:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609B85Eu);
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609B866u);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
    object:
        for (uint32_t b = 0; b < 5; ++b) {
            c->r[4] = c->r[13] + CLEAR_AT[b];
            GCALL(c, CLEARS[b], CLEAR_RETS[b]);
        }
    stats : {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + 186, 1);
        wr8(o + 86, 12);
        wr8(o + 263, 0);
        wr16(o + 160, c->r[11]);
        wr32(o + 124, rd32(a + act::X));
        wr32(o + 128, rd32(a + act::HEIGHT));
        wr32(o + 132, rd32(a + act::DEPTH));
        for (uint32_t f : STILL) wr32(o + f, c->r[12]);
        wr8(o + 187, rd8(a + act::FACING));
        wr16(o + 174, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + 164, rd16(a + 158) + rd16(a + act::SCALE));
        wr8(o + 259, rd8(a + act::BIT));
        wr8(o + 261, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
        c->r[4] = a;
        c->r[5] = o;
    }
        GCALL(c, game::F_0606F434, 0x0609B8FEu);
    }
camera:
    if (!on_screen(c->r[14])) goto grow;
    {
        const uint32_t a = c->r[14];
        int32_t x1 = (int32_t)(rd32(a + act::X) + camera_width(a, c->r[13]));
        const int32_t right = (int32_t)rd32(game::CAMERA + cam::EDGE_R);
        if (x1 >= right - (int32_t)EDGE_MARGIN) x1 = right - (int32_t)EDGE_MARGIN;
        camera_point(a, (uint32_t)x1);
    }
camera_2 : {
    const uint32_t a = c->r[14];
    int32_t x2 = (int32_t)(rd32(a + act::X) - camera_width(a, c->r[13]));
    const int32_t left = (int32_t)rd32(game::CAMERA + cam::EDGE_L);
    if (x2 <= left + (int32_t)EDGE_MARGIN) x2 = left + (int32_t)EDGE_MARGIN;
    camera_point(a, (uint32_t)x2);
}
grow:
    if ((int32_t)rd32(c->r[14] + act::MOTION_WORD) < 0x1800)
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 32);
count:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    if (rds16(c->r[14] + act::MODE_TIMER) > 255) {
        wr16(c->r[14] + act::MODE_TIMER, 0);
        wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
    }
    burst_exit(c);
}

// Phase 2, the wind-down.
void wind_down(sh2_ctx *c, point p) {
    switch (p) {
    case P_RAMP_DOWN: goto ramp;
    case P_COUNT_2: goto count;
    default: break;
    }
    if (rd16(c->r[14] + act::MODE_TIMER) == 40) wr32(FLAGS_3, rd32(FLAGS_3) & ~1u);
ramp:
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) BURST_RAMP(c, 0, 60, 0x0609B9C4u, 0x0609B9D8u);
count:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    if (rds16(c->r[14] + act::MODE_TIMER) > 63) {
        c->r[4] = c->r[14];
        pop_saves(c, st081::SAVES_0609B55C);
        GJUMP(c, game::F_0606AA00);
    }
    burst_exit(c);
}

void mode_29(sh2_ctx *c, point p) {
    if (p == P_EXIT) return burst_exit(c);
    if (p != P_START) {
        if (p <= P_TO_1) return charge(c, p);
        if (p <= P_COUNT_1) return burst(c, p);
        return wind_down(c, p);
    }
    push_saves(c, st081::SAVES_0609B55C);
    c->r[14] = c->r[4];
    c->r[11] = COLOUR;
    c->r[12] = 0;
    switch (rd8(c->r[14] + act::PHASE)) {
    case 0: return charge(c, P_START);
    case 1: return burst(c, P_START);
    case 2: return wind_down(c, P_START);
    default: burst_exit(c);
    }
}

}  // namespace

// 0609B55C: motion mode 29 of actor R4, by its phase +282 (other phases do nothing). R14 = the actor,
// R11 = 0x1840, R12 = 0; in the charge R13 = the description record, R8 = the absolute value, R9 = the
// random routine, R10 = 0x00C00000; in the burst R13 = the new hit object.
SH2_ENTRY void st081_0609B55C(sh2_ctx *c) {
    mode_29(c, P_START);
}
// The inner entries take the whole frame pushed and the registers above as the routine holds them there.
// 0609B5C0: the charge's even-step test, then the rest of the step.
SH2_ENTRY void st081_0609B5C0(sh2_ctx *c) {
    mode_29(c, P_EVEN);
}
// 0609B604: the particle's height offset draw (its X written), then the rest.
SH2_ENTRY void st081_0609B604(sh2_ctx *c) {
    mode_29(c, P_DRAW_H);
}
// 0609B63A: the particle's depth offset draw (its X and height written), its other fields and spawn.
SH2_ENTRY void st081_0609B63A(sh2_ctx *c) {
    mode_29(c, P_DRAW_Z);
}
// 0609B6A8: the core object of the charge, then the growth and the counter.
SH2_ENTRY void st081_0609B6A8(sh2_ctx *c) {
    mode_29(c, P_CORE);
}
// 0609B704: the charge's growth (+4 below step 128, else -32), then the counter.
SH2_ENTRY void st081_0609B704(sh2_ctx *c) {
    mode_29(c, P_GROW);
}
// 0609B744: the growth's fall by 32, then the counter.
SH2_ENTRY void st081_0609B744(sh2_ctx *c) {
    mode_29(c, P_SHRINK);
}
// 0609B782: the charge's counter; at 144 the change to the burst.
SH2_ENTRY void st081_0609B782(sh2_ctx *c) {
    mode_29(c, P_COUNT_0);
}
// 0609B7B2: the change to the burst: the reset, the clearing, action 221, the counter 0, the next phase.
SH2_ENTRY void st081_0609B7B2(sh2_ctx *c) {
    mode_29(c, P_TO_1);
}
// 0609B7E2: the burst's step from its start (the flag at step 40).
SH2_ENTRY void st081_0609B7E2(sh2_ctx *c) {
    mode_29(c, P_PHASE_1);
}
// 0609B80E: the burst's ramp up at step 0, then the rest.
SH2_ENTRY void st081_0609B80E(sh2_ctx *c) {
    mode_29(c, P_RAMP_UP);
}
// 0609B854: the burst's sound 38 at step 0, then the rest.
SH2_ENTRY void st081_0609B854(sh2_ctx *c) {
    mode_29(c, P_SOUND_38);
}
// 0609B858: the hit object's allocation, then the rest.
SH2_ENTRY void st081_0609B858(sh2_ctx *c) {
    mode_29(c, P_ALLOC);
}
// 0609B866: the set-up of the hit object R13 (non-zero), then the rest.
SH2_ENTRY void st081_0609B866(sh2_ctx *c) {
    mode_29(c, P_OBJECT);
}
// 0609B884: the hit object R13's fields (its blocks cleared) and its stats, then the rest.
SH2_ENTRY void st081_0609B884(sh2_ctx *c) {
    mode_29(c, P_STATS);
}
// 0609B8FE: the two camera points (R13 = the hit object or 0), then the rest.
SH2_ENTRY void st081_0609B8FE(sh2_ctx *c) {
    mode_29(c, P_CAMERA);
}
// 0609B91A: the second camera point (the first stored), then the rest.
SH2_ENTRY void st081_0609B91A(sh2_ctx *c) {
    mode_29(c, P_CAMERA_2);
}
// 0609B92A: the burst's growth (+32 up to 0x1800), then the counter.
SH2_ENTRY void st081_0609B92A(sh2_ctx *c) {
    mode_29(c, P_GROW_1);
}
// 0609B94C: the burst's counter; past 255 the next phase.
SH2_ENTRY void st081_0609B94C(sh2_ctx *c) {
    mode_29(c, P_COUNT_1);
}
// 0609B998: the wind-down's step from its start (the flag cleared at step 40).
SH2_ENTRY void st081_0609B998(sh2_ctx *c) {
    mode_29(c, P_PHASE_2);
}
// 0609B9A4: the wind-down's ramp back at step 0, then the counter.
SH2_ENTRY void st081_0609B9A4(sh2_ctx *c) {
    mode_29(c, P_RAMP_DOWN);
}
// 0609B9DC: the wind-down's counter; past 63 standing (a tail jump).
SH2_ENTRY void st081_0609B9DC(sh2_ctx *c) {
    mode_29(c, P_COUNT_2);
}
// 0609BA80: the return: the frame popped.
SH2_ENTRY void st081_0609BA80(sh2_ctx *c) {
    mode_29(c, P_EXIT);
}

#undef BURST_DRAW
#undef BURST_RAMP
