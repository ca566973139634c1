// Kind E's puff modes: the teleport step (26), the plane hop (27) and its own version of mode 16. Each
// plays its animation on the spot and at fixed ticks throws up six rising puffs (object action 67) at
// random points over the actor's body, then asks for sound 51; mode 26 jumps the actor once by its X
// speed, mode 27 sets its depth to the hop's target, mode 16 ends in action 5 or standing.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_060A2580;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t SPREAD_W = 24, SPREAD_H = 28;  // of the kind's actor_params: width and height

uint32_t spread(uint32_t a, uint32_t field) {
    return rd32(rd32(a + act::PARAMS) + field);
}
uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)v / 2);
}

// R0 = |(random mod m) transformed|: the random routine in register `rnd`, the absolute value in `abs`;
// the return points from `ret` on. `thirds`: the remainder divided by 3 and shifted left by 2.
#define PUFF_DRAW(c, rnd, abs, m, shift, thirds, ret)                                                        \
    do {                                                                                                     \
        GCALL((c), (c)->r[rnd], (ret));                                                                      \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], (m), (ret) + 0x0Cu);                                         \
        if (thirds) GBINARY((c), k0::F_0601BBE0, (c)->r[0], 3, (ret) + 0x16u);                               \
        (c)->r[4] = (c)->r[0] << (shift);                                                                    \
        GCALL((c), (c)->r[abs], (ret) + 0x1Eu);                                                              \
    } while (0)

// The description past the position: still but rising at `up`, 1.5 times the actor's scale, object
// action 67, draw word `colour`.
void puff_rest(uint32_t a, uint32_t up, uint32_t colour) {
    wr32(Q + 16, 0);
    wr32(Q + 20, up);
    wr32(Q + 24, 0);
    wr32(Q + 36, 0);
    wr32(Q + 32, 0);
    wr32(Q + 28, 0);
    const uint32_t s = (uint32_t)(int32_t)rds16(a + act::SCALE);
    wr16(Q + 42, s + half(s));
    wr8(Q + 52, 67);
    wr8(Q + 54, 0);
    wr16(Q + 50, colour);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
}

// The common puff of modes 26 and 27: X + A - W / 2 ([SP + 4] = A), the height less B ([SP]).
void puff_place(uint32_t a, uint32_t sp) {
    wr32(Q + 4, rd32(a + act::X) + rd32(sp + 4) - half(spread(a, SPREAD_W)));
    wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(sp));
    wr32(Q + 12, rd32(a + act::DEPTH));
}

void leave(sh2_ctx *c, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    RTS(c);
}
void leave_sound(sh2_ctx *c, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    c->r[4] = 51;
    GJUMP(c, k0::F_060082B4);
}
void leave_to(sh2_ctx *c, uint32_t locals, uint32_t to) {
    c->r[15] += locals;
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, to);
}

}  // namespace

// Mode 26: R8 = 67, R9 = the puffs left, R10 = the random routine, R11 = the absolute value, R12 = 0,
// R13 = the actor, R14 = the description.
// 060A2580: motion mode 26 (actions 23 and 24); 060A25B6 past its end test, 060A265E at a puff's third
// draw.
SH2_INNER(st052_kind_e_puffs_mode_26, 0x060A2580u, 0x060A25B6u, 0x060A265Eu)
void st052_kind_e_puffs_mode_26(sh2_ctx *c, uint32_t from) {
    if (from == 0x060A265Eu) goto third;
    if (from != 0x060A25B6u) {
        push_saves(c, S);
        c->r[13] = c->r[4];
        c->r[15] -= 8;
        if (rd8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, 8, game::F_0606AA00);
    }
    {
        const uint32_t a = c->r[13];
        const uint32_t step = rd8(a + act::FRAME), timer = rd16(a + act::FRAME_TIMER);
        if (step == 1 && timer == 0) {
            const uint32_t v = rd32(a + act::VX);
            wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
        }
        if (!((step == 0 && timer == 0) || (step == 1 && timer == 8))) return leave(c, 8);
    }
    c->r[8] = 67;
    c->r[9] = 6;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = 0;
    c->r[14] = Q;
next:
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_W), 2, true, 0x060A25F0u);
    wr32(c->r[15] + 4, c->r[0]);
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_H), 0, false, 0x060A2630u);
    wr32(c->r[15], c->r[0]);
third:
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_W), 0, false, 0x060A2660u);
    puff_place(c->r[13], c->r[15]);
    puff_rest(c->r[13], 0xFFFF0000u, 0x1880);
    GCALL_ARGS(c, game::F_06077FFC, 0x060A26F0u, c->r[14]);
    if (--c->r[9] != 0) goto next;
    leave_sound(c, 8);
}

// Mode 27: R8 = the draw word, R9 = the puffs left, R10 = the absolute value, R11 = the random routine,
// R12 = 0, R13 = the actor, R14 = the description.
// 060A2716: motion mode 27 (action 50); 060A2798 at its frame-0 test (R4 = the frame), 060A27B0 at its
// frame-1 burst (T = tick 16).
SH2_INNER(st052_kind_e_puffs_mode_27, 0x060A2716u, 0x060A2798u, 0x060A27B0u)
void st052_kind_e_puffs_mode_27(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case 0x060A2798u: goto frame_0;
    case 0x060A27B0u: goto frame_1;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[15] -= 8;
    if (rd8(c->r[13] + act::ANIM_END) == 1) return leave_to(c, 8, game::F_0606AA00);
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 16)
        wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + act::MOTION_WORD));
    c->r[0] = act::FRAME;
    c->r[4] = rd8(c->r[13] + act::FRAME);
frame_0:
    if (c->r[4] == 0) {
        if (rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c, 8);
        goto burst;
    }
    if (c->r[4] != 1) return leave(c, 8);
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[13] + act::FRAME_TIMER);
    c->t = c->r[0] == 16;
frame_1:
    if (!c->t) return leave(c, 8);
burst:
    c->r[8] = 0x1880;
    c->r[9] = 6;
    c->r[10] = k0::F_0601BBBC;
    c->r[11] = k0::F_06012336;
    c->r[12] = 0;
    c->r[14] = Q;
next:
    PUFF_DRAW(c, 11, 10, spread(c->r[13], SPREAD_W), 2, true, 0x060A27E0u);
    wr32(c->r[15] + 4, c->r[0]);
    PUFF_DRAW(c, 11, 10, spread(c->r[13], SPREAD_H), 0, false, 0x060A2810u);
    wr32(c->r[15], c->r[0]);
    PUFF_DRAW(c, 11, 10, spread(c->r[13], SPREAD_W), 0, false, 0x060A2840u);
    puff_place(c->r[13], c->r[15]);
    puff_rest(c->r[13], 0xFFFF0000u, c->r[8]);
    c->r[2] = 67;
    GCALL_ARGS(c, game::F_06077FFC, 0x060A28B0u, c->r[14]);
    if (--c->r[9] != 0) goto next;
    leave_sound(c, 8);
}

// Mode 16: R8 = the rise, R9 = the draw word, R10 = the random routine, R11 = the absolute value, R12 =
// 0, R13 = the actor, R14 = the description; [SP] = the puffs left, [SP + 4] and [SP + 8] the offsets.
// 060A28D8: motion mode 16 (action 107); 060A28DE past its first two pushes (R0 = the end flag's
// offset), 060A298E at the remainder of a first-burst puff's second draw (R3 = the remainder routine),
// 060A2A36 at the frame-1 test of the second burst (R0 = the tick).
SH2_INNER(st052_kind_e_puffs_mode_16, 0x060A28D8u, 0x060A28DEu, 0x060A298Eu, 0x060A2A36u)
void st052_kind_e_puffs_mode_16(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case 0x060A298Eu: goto second_mod;
    case 0x060A2A36u: goto burst_2;
    case 0x060A28DEu: push_saves(c, S, 2); break;
    default:
        push(c, c->r[14]);
        c->r[0] = act::ANIM_END;
        push(c, c->r[13]);
        push_saves(c, S, 2);
        break;
    }
    c->r[13] = c->r[4];
    c->r[15] -= 12;
    if (rd8(c->r[13] + c->r[0]) == 1)
        return leave_to(c, 12,
                        (int32_t)rds16(c->r[13] + act::STUN) < 0 ? game::F_0606C528 : game::F_0606AA00);
    c->r[8] = 0xFFFF0000u;
    c->r[9] = 0x1880;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = 0;
    c->r[14] = Q;
    if (rd8(c->r[13] + act::FRAME) != 0 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto frame_1;
    wr32(c->r[15], 6);
first:
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_W), 1, false, 0x060A2940u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL(c, c->r[10], 0x060A2980u);
    c->r[1] = c->r[0];
    c->r[0] = (uint32_t)((int32_t)spread(c->r[13], SPREAD_H) / 4);
    c->r[3] = k0::F_0601B86C;
second_mod:
    GCALL(c, c->r[3], 0x060A2992u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A299Au);
    wr32(c->r[15] + 4, c->r[0]);
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_W), 0, false, 0x060A29A0u);
    {
        const uint32_t a = c->r[13];
        wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + 8) - spread(a, SPREAD_W));
        wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 4));
        wr32(Q + 12, rd32(a + act::DEPTH));
        puff_rest(a, c->r[8], c->r[9]);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x060A2A10u, c->r[14]);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (rd32(c->r[15]) != 0) goto first;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A2A28u, 51u);
frame_1:
    if (rd8(c->r[13] + act::FRAME) != 1) return leave(c, 12);
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[13] + act::FRAME_TIMER);
burst_2:
    if (c->r[0] != 8) return leave(c, 12);
    wr32(c->r[15], 6);
second:
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_W), 2, true, 0x060A2A50u);
    wr32(c->r[15] + 4, c->r[0]);
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_H), 0, false, 0x060A2A80u);
    wr32(c->r[15] + 8, c->r[0]);
    PUFF_DRAW(c, 10, 11, spread(c->r[13], SPREAD_W), 0, false, 0x060A2AB0u);
    {
        const uint32_t a = c->r[13];
        wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + 4) - half(spread(a, SPREAD_W)));
        wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 8) - 0x00200000u);
        wr32(Q + 12, rd32(a + act::DEPTH));
        puff_rest(a, c->r[8], c->r[9]);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x060A2B40u, c->r[14]);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (rd32(c->r[15]) != 0) goto second;
    leave_sound(c, 12);
}

#undef PUFF_DRAW
