// ST021.BIN's fighter kind D's burst modes 26, 27 and 16, written once against ST021.BIN's addresses for
// the stages that hold the kind at a shift (ST152.BIN's character C, 0x68D8 lower): the fighter plays its
// animation on the spot and twice throws up six objects of action 67 at random points about itself, then
// sound 51; mode 26 shifts it once by its X speed, mode 27 moves its depth to the action's target depth.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace stg021 {
// Mode 26 at its burst tests (R4 = the frame number, R13 = the actor, the frame and the locals pushed).
constexpr uint32_t F_060A2566 = 0x060A2566u;
}  // namespace stg021

namespace {

const sh2_saves &S = st021::SAVES_060A24DC;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t TARGET_DEPTH = act::MOTION_WORD;
constexpr uint32_t SPREAD_W = 24, SPREAD_H = 28;  // of the kind's actor_params
constexpr uint32_t LOW = 0x00200000u;             // the second burst of mode 16 lies 32.0 higher

uint32_t spread(uint32_t a, uint32_t field) {
    return rd32(rd32(a + act::PARAMS) + field);
}
uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)v / 2);
}

// The draws of one object, R13 = the actor, with the random routine in register `rnd` and the absolute
// value in `abs`; the return points from `ret`. The first offset of variant A, 4 * ((r mod W) / 3),
// into [SP + dx_at]:
#define BURST_DX(c, rnd, abs, dx_at, ret)                                                                    \
    do {                                                                                                     \
        GCALL((c), (c)->r[rnd], (ret));                                                                      \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], spread((c)->r[13], SPREAD_W), (ret) + 0x0Cu);                \
        GBINARY((c), k0::F_0601BBE0, (c)->r[0], 3, (ret) + 0x16u);                                           \
        (c)->r[4] = (c)->r[0] << 2;                                                                          \
        GCALL((c), (c)->r[abs], (ret) + 0x1Eu);                                                              \
        wr32((c)->r[15] + (dx_at), (c)->r[0]);                                                               \
    } while (0)
// the height offset |r mod H| in R0 (not stored):
#define BURST_DY(c, rnd, abs, ret)                                                                           \
    do {                                                                                                     \
        GCALL((c), (c)->r[rnd], (ret));                                                                      \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], spread((c)->r[13], SPREAD_H), (ret) + 0x0Cu);                \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), (c)->r[abs], (ret) + 0x14u);                                                              \
    } while (0)
// and the third draw, |r mod W|, whose value is not used.
#define BURST_SPARE(c, rnd, abs, ret)                                                                        \
    do {                                                                                                     \
        GCALL((c), (c)->r[rnd], (ret));                                                                      \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], spread((c)->r[13], SPREAD_W), (ret) + 0x0Cu);                \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), (c)->r[abs], (ret) + 0x14u);                                                              \
    } while (0)

// The object's position in variant A: X + dx - W / 2, the height less dy, (then) the depth.
void place_xy_a(uint32_t a, uint32_t sp) {
    wr32(Q + 4, rd32(a + act::X) + rd32(sp + 4) - half(spread(a, SPREAD_W)));
    wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(sp));
}
void place_a(uint32_t a, uint32_t sp) {
    place_xy_a(a, sp);
    wr32(Q + 12, rd32(a + act::DEPTH));
}

// The description past the object's position, +16 on (R12 = 0, `up` the vertical speed, `colour` the
// draw word); `halfscale` false: +42 is left to the caller.
void fill_rest(uint32_t a, uint32_t zero, uint32_t up, uint32_t colour, bool scale) {
    wr32(Q + 16, zero);
    wr32(Q + 20, up);
    wr32(Q + 24, zero);
    wr32(Q + 36, zero);
    wr32(Q + 32, zero);
    wr32(Q + 28, zero);
    if (scale) {
        const uint32_t s = (uint32_t)(int32_t)rds16(a + act::SCALE);
        wr16(Q + 42, s + half(s));
    }
    wr8(Q + 52, 67);
    wr8(Q + 54, zero);
    wr16(Q + 50, colour);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
}

void leave(sh2_ctx *c, const sh2_reloc *, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    RTS(c);
}
void leave_sound(sh2_ctx *c, const sh2_reloc *, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    c->r[4] = 51;
    GJUMP(c, k0::F_060082B4);
}

enum from : int {
    TOP,
    BODY,
    BURST_TESTS,
    END_TEST,
    END,
    BURST_TEST,
    DY,
    HALF_SCALE,
    SCALE_SUM,
    NEGATIVE_H,
    HEIGHT_REMAINDER,
    DEPTH,
    FIRST_REST,
    X_OFFSET,
    STEP_1,
    LOW_HEIGHT
};

// Mode 26: R13 = the actor, R8 = 67, R9 = the count, R10 = the random routine, R11 = the absolute
// value, R12 = 0, R14 = the description; [SP+4] = dx, [SP] = dy. BODY enters past the end test (the frame
// and the locals pushed, R13 = the actor); BURST_TESTS at the frame tests' second half, the two burst
// tests, which read the frame and the tick again (R4 = the frame number as it came).
void mode_26(sh2_ctx *c, const sh2_reloc *m, int from) {
    bool shifted = false;  // the X shift already made (the burst tests only)
    switch (from) {
    case DY: c->r[4] = c->r[0]; goto dy;
    case BODY: goto body;
    case BURST_TESTS: shifted = true; goto body;
    case DEPTH: goto depth;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[15] += 8;
        c->r[4] = c->r[13];
        c->r[2] = game::F_0606AA00;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
    }
body : {
    const uint32_t a = c->r[13];
    const uint32_t step = rd8(a + act::FRAME), timer = rd16(a + act::FRAME_TIMER);
    if (step == 1 && timer == 0 && !shifted) {
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
    }
    if (!((step == 0 && timer == 0) || (step == 1 && timer == 8))) return leave(c, m, 8);
}
    c->r[8] = 67;
    c->r[9] = 6;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = 0;
    c->r[14] = Q;
next:
    BURST_DX(c, 10, 11, 4, img(m, 0x060A2580u));
    BURST_DY(c, 10, 11, img(m, 0x060A25A4u));
dy:
    wr32(c->r[15], c->r[0]);
    BURST_SPARE(c, 10, 11, img(m, 0x060A25C0u));
    place_xy_a(c->r[13], c->r[15]);
    c->r[3] = rd32(c->r[13] + act::DEPTH);
depth:
    wr32(Q + 12, c->r[3]);
    fill_rest(c->r[13], c->r[12], 0xFFFF0000u, 0x1880, true);
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x060A264Cu), c->r[14]);
    if (--c->r[9] != 0) goto next;
    leave_sound(c, m, 8);
}

// Mode 27: R13 = the actor, R8 = the draw word, R9 = the count, R10 = the absolute value, R11 = the
// random routine, R12 = 0, R14 = the description; [SP+4] = dx, [SP] = dy. Inside the object R0 = the
// offset of the scale, R2 = 0; then R3 = half the scale, R4 the scale. END_TEST enters past the end flag's
// comparison (T = it is 1, the frame and the locals pushed, R13 = the actor), END at the hand-over with R4 =
// the actor, BURST_TEST at the burst's frame test with R4 = the frame number.
void mode_27(sh2_ctx *c, const sh2_reloc *m, int from) {
    switch (from) {
    case END_TEST: goto end_test;
    case END: goto end;
    case BURST_TEST: goto burst_test;
    case HALF_SCALE: goto half_scale;
    case SCALE_SUM: goto scale_sum;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->t = rd8(c->r[13] + act::ANIM_END) == 1;
end_test:
    if (c->t) {
        c->r[4] = c->r[13];
    end:
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 16)
        wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + TARGET_DEPTH));
    c->r[4] = rd8(c->r[13] + act::FRAME);
burst_test : {
    const uint32_t step = c->r[4], timer = rd16(c->r[13] + act::FRAME_TIMER);
    if (!((step == 0 && timer == 0) || (step == 1 && timer == 16))) return leave(c, m, 8);
}
    c->r[8] = 0x1880;
    c->r[9] = 6;
    c->r[10] = k0::F_0601BBBC;
    c->r[11] = k0::F_06012336;
    c->r[12] = 0;
    c->r[14] = Q;
next:
    BURST_DX(c, 11, 10, 4, img(m, 0x060A2720u));
    BURST_DY(c, 11, 10, img(m, 0x060A2744u));
    wr32(c->r[15], c->r[0]);
    BURST_SPARE(c, 11, 10, img(m, 0x060A275Au));
    place_a(c->r[13], c->r[15]);
    c->r[0] = act::SCALE;
    c->r[2] = 0;
half_scale:
    wr32(Q + 16, c->r[12]);
    wr32(Q + 20, 0xFFFF0000u);
    wr32(Q + 24, c->r[12]);
    wr32(Q + 36, c->r[12]);
    wr32(Q + 32, c->r[12]);
    wr32(Q + 28, c->r[12]);
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[13] + c->r[0]);
    c->t = (int32_t)c->r[2] > (int32_t)c->r[4];
    c->r[3] = (uint32_t)((int32_t)(c->r[2] + c->r[4] + (c->t ? 1u : 0u)) >> 1);
scale_sum : {
    const uint32_t a = c->r[13];
    wr16(Q + 42, c->r[3] + c->r[4]);
    wr8(Q + 52, 67);
    wr8(Q + 54, c->r[12]);
    wr16(Q + 50, c->r[8]);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
}
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x060A27CEu), c->r[14]);
    if (--c->r[9] != 0) goto next;
    leave_sound(c, m, 8);
}

// Mode 16: R13 = the actor, R8 = the vertical speed, R9 = the draw word, R10 = the random routine,
// R11 = the absolute value, R12 = 0, R14 = the description; [SP] = the count left, the offsets at
// [SP+8] (dx) and [SP+4] (dy) in the first burst, [SP+4] (dx) and [SP+8] (dy) in the second.
// HEIGHT_REMAINDER enters the first burst's object at its height remainder, R1 = r2 and R0 = H / 4.
void mode_16(sh2_ctx *c, const sh2_reloc *m, int from) {
    switch (from) {
    case NEGATIVE_H: c->r[3] += 3; goto quarter;
    case HEIGHT_REMAINDER: goto height_remainder;
    case FIRST_REST: goto first_rest;
    case X_OFFSET: goto x_offset;
    case STEP_1: goto step_1;
    case LOW_HEIGHT: goto low_height;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[15] += 12;
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, (int32_t)rds16(c->r[4] + act::STUN) < 0 ? game::F_0606C528 : game::F_0606AA00);
    }
    c->r[8] = 0xFFFF0000u;
    c->r[9] = 0x1880;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[14] = Q;
    c->r[12] = 0;
    if (rd8(c->r[13] + act::FRAME) != 0 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto step_test;
    wr32(c->r[15], 6);
first:
    GCALL(c, c->r[10], img(m, 0x060A2872u));
    GBINARY(c, k0::F_0601B86C, c->r[0], spread(c->r[13], SPREAD_W), img(m, 0x060A287Eu));
    c->r[4] = c->r[0] << 1;
    // The absolute value returns where ST152.BIN's copy states it (its 0609BFF4); the next draw's return
    // point is chosen past it.
    GCALL(c, c->r[11], img(m, 0x060A28CCu));
x_offset:
    wr32(c->r[15] + 8, c->r[0]);
    GCALL(c, c->r[10], img(m, 0x060A28D2u));
    c->r[3] = spread(c->r[13], SPREAD_H);
    if ((int32_t)c->r[3] < 0) c->r[3] += 3;
quarter:
    c->r[1] = c->r[0];
    c->r[0] = (uint32_t)((int32_t)c->r[3] >> 2);
height_remainder:
    GCALL(c, k0::F_0601B86C, img(m, 0x060A28EEu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x060A28F6u));
    wr32(c->r[15] + 4, c->r[0]);
    BURST_SPARE(c, 10, 11, img(m, 0x060A28FEu));
    {
        const uint32_t a = c->r[13];
        wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + 8) - spread(a, SPREAD_W));
        wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 4));
        wr32(Q + 12, rd32(a + act::DEPTH));
    }
first_rest:
    fill_rest(c->r[13], c->r[12], c->r[8], c->r[9], true);
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x060A2960u), c->r[14]);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (rd32(c->r[15]) != 0) goto first;
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A2976u), 51u);
step_test:
    if (rd8(c->r[13] + act::FRAME) != 1) return leave(c, m, 12);
step_1:
    if (rd16(c->r[13] + act::FRAME_TIMER) != 8) return leave(c, m, 12);
    wr32(c->r[15], 6);
second:
    BURST_DX(c, 10, 11, 4, img(m, 0x060A29A2u));
    BURST_DY(c, 10, 11, img(m, 0x060A29C8u));
    wr32(c->r[15] + 8, c->r[0]);
    BURST_SPARE(c, 10, 11, img(m, 0x060A29E4u));
    wr32(Q + 4, rd32(c->r[13] + act::X) + rd32(c->r[15] + 4) - half(spread(c->r[13], SPREAD_W)));
    c->r[0] = act::HEIGHT;
low_height : {
    const uint32_t a = c->r[13];
    wr32(Q + 8, rd32(a + c->r[0]) - rd32(c->r[15] + 8) - LOW);
    wr32(Q + 12, rd32(a + act::DEPTH));
    fill_rest(a, c->r[12], c->r[8], c->r[9], true);
}
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x060A2AA4u), c->r[14]);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (rd32(c->r[15]) != 0) goto second;
    leave_sound(c, m, 12);
}

}  // namespace

// 060A24DC: motion mode 26 of actor R4 (actions 23 and 24).
static void entry_060A24DC(sh2_ctx *c, const sh2_reloc *m) {
    mode_26(c, m, TOP);
}
static void entry_060A2510(sh2_ctx *c, const sh2_reloc *m) {
    mode_26(c, m, BODY);
}
// 060A25FC: mode 26's burst from an object's depth store (R3 = the actor's depth, R13 = the actor, R12 = 0,
// R8 to R11 and the count R9 as in the loop).
static void entry_060A25FC(sh2_ctx *c, const sh2_reloc *m) {
    mode_26(c, m, DEPTH);
}
static void entry_060A25B6(sh2_ctx *c, const sh2_reloc *m) {
    mode_26(c, m, DY);
}
// 060A2506: pops R11 to R14 and jumps to R2 (PR kept).
static void entry_060A2506(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, st021::SAVES_060A2506);
    GJUMP(c, c->r[2]);
}

// 060A2672: motion mode 27 of actor R4 (action 50).
static void entry_060A2672(sh2_ctx *c, const sh2_reloc *m) {
    mode_27(c, m, TOP);
}
// 060A268C: mode 27 past its end flag's comparison.
static void entry_060A268C(sh2_ctx *c, const sh2_reloc *m) {
    mode_27(c, m, END_TEST);
}
// 060A2690: mode 27's hand-over to standing, R4 = the actor.
static void entry_060A2690(sh2_ctx *c, const sh2_reloc *m) {
    mode_27(c, m, END);
}
// 060A26F4: mode 27's burst test, R4 = the frame number.
static void entry_060A26F4(sh2_ctx *c, const sh2_reloc *m) {
    mode_27(c, m, BURST_TEST);
}
static void entry_060A2798(sh2_ctx *c, const sh2_reloc *m) {
    mode_27(c, m, HALF_SCALE);
}
static void entry_060A27B0(sh2_ctx *c, const sh2_reloc *m) {
    mode_27(c, m, SCALE_SUM);
}

// 060A2834: motion mode 16 of actor R4 (action 107).
static void entry_060A2834(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, TOP);
}
static void entry_060A28DE(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, NEGATIVE_H);
}
// 060A28E8: mode 16's first burst at an object's height remainder.
static void entry_060A28E8(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, HEIGHT_REMAINDER);
}
// 060A28CC: mode 16's first burst at the return of its X offset's absolute value (R0 = the offset, the
// frame and the count pushed, R8 to R14 as the mode sets them): the offset kept, then the height draw.
static void entry_060A28CC(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, X_OFFSET);
}
// 060A2930: mode 16's first burst past an object's depth store: the rest of its description (R12 = 0, R8 =
// the vertical speed, R9 = the draw word, R13 = the actor), its spawn and the burst's count on [SP].
static void entry_060A2930(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, FIRST_REST);
}
static void entry_060A298E(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, STEP_1);
}
static void entry_060A2A36(sh2_ctx *c, const sh2_reloc *m) {
    mode_16(c, m, LOW_HEIGHT);
}

// 060A2566: mode 26 at its frame tests' second half, the burst tests (a stage's table places it there;
// the burst's draws return past it).
static void entry_060A2566(sh2_ctx *c, const sh2_reloc *m) {
    mode_26(c, m, BURST_TESTS);
}

// The entries (canonical): 060A24DC, 060A2510, 060A2566, 060A25B6, 060A25FC, 060A2506, 060A2672, 060A268C,
// 060A2690, 060A26F4, 060A2798, 060A27B0, 060A2834, 060A28CC, 060A28DE, 060A28E8, 060A2930, 060A298E,
// 060A2A36.
SH2_BODY(stg_060A24DC, st021::F_060A24DC, st021::F_060A2510, stg021::F_060A2566, st021::F_060A25B6,
         st021::F_060A25FC, st021::F_060A2506, st021::F_060A2672, st021::F_060A268C, st021::F_060A2690,
         st021::F_060A26F4, st021::F_060A2798, st021::F_060A27B0, st021::F_060A2834, st021::F_060A28CC,
         st021::F_060A28DE, st021::F_060A28E8, st021::F_060A2930, st021::F_060A298E, st021::F_060A2A36)
void stg_060A24DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st021::F_060A2510) return entry_060A2510(c, m);
    if (entry == stg021::F_060A2566) return entry_060A2566(c, m);
    if (entry == st021::F_060A2690) return entry_060A2690(c, m);
    if (entry == st021::F_060A26F4) return entry_060A26F4(c, m);
    if (entry == st021::F_060A28E8) return entry_060A28E8(c, m);
    if (entry == st021::F_060A2930) return entry_060A2930(c, m);
    if (entry == st021::F_060A28CC) return entry_060A28CC(c, m);
    if (entry == st021::F_060A25FC) return entry_060A25FC(c, m);
    if (entry == st021::F_060A25B6) return entry_060A25B6(c, m);
    if (entry == st021::F_060A2506) return entry_060A2506(c, m);
    if (entry == st021::F_060A2672) return entry_060A2672(c, m);
    if (entry == st021::F_060A268C) return entry_060A268C(c, m);
    if (entry == st021::F_060A2798) return entry_060A2798(c, m);
    if (entry == st021::F_060A27B0) return entry_060A27B0(c, m);
    if (entry == st021::F_060A2834) return entry_060A2834(c, m);
    if (entry == st021::F_060A28DE) return entry_060A28DE(c, m);
    if (entry == st021::F_060A298E) return entry_060A298E(c, m);
    if (entry == st021::F_060A2A36) return entry_060A2A36(c, m);
    entry_060A24DC(c, m);
}

#undef BURST_DX
#undef BURST_DY
#undef BURST_SPARE
