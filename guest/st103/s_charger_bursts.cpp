// The charge-attack kind's effect-burst motion modes 26, 27 and 16: the actor follows its action's
// animation and at two moments of it throws up six effect objects (action 67) at random points about its
// body, then requests sound 51. Mode 26 steps once by its X speed at frame 1's first tick and bursts at
// frame 0 tick 0 and frame 1 tick 8; mode 27 moves to the depth +156 at frame 1 tick 16 and bursts
// there and at frame 0 tick 0; mode 16 bursts wide at frame 0 tick 0 (the sound as a call) and 32.0
// higher at frame 1 tick 8. The ended animation hands the actor to standing (mode 16: to action 5 while
// its stun points are negative).
//
// Frame: R14 to R8, PR, then two locals ([R15] = dy, [R15 + 4] = dx). Across a burst's calls R9 = the
// objects left, R12 = 0, R13 = the actor, R14 = the spawn request; mode 26: R8 = 67, R10 = the random
// routine, R11 = the absolute value; mode 27: R8 = 0x1880, R10 = the absolute value, R11 = the random
// routine. Mode 16: three locals ([R15] = the objects left, then the two offsets: first burst
// [R15 + 4] = dy, [R15 + 8] = dx; second burst [R15 + 4] = dx, [R15 + 8] = dy); R8 = the rise, R9 =
// 0x1880, R10 = the random routine, R11 = the absolute value.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st103::SAVES_060A5E18;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t WIDTH = 24, HEIGHT = 28;  // of the kind's actor_params: the burst box
constexpr uint32_t LOCALS = 8;
constexpr uint32_t SOUND = 51;
constexpr uint32_t UP = 0xFFFF0000u;  // the objects rise at 1.0 per frame
constexpr uint32_t LOCALS_16 = 12;
constexpr uint32_t RAISED = 0x00200000u;  // mode 16's second burst lies 32.0 higher

uint32_t box(uint32_t a, uint32_t field) {
    return rd32(rd32(a + act::PARAMS) + field);
}
uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)(v + (v >> 31)) >> 1);
}

void leave_to(sh2_ctx *c, uint32_t to) {
    c->r[15] += LOCALS;
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, to);
}
void leave_sound(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, S);
    c->r[4] = SOUND;
    GJUMP(c, k0::F_060082B4);
}

enum from : uint32_t {
    // 060A5E18: motion mode 26 of actor R4 (actions 23 and 24).
    START = 0x060A5E18u,
    // 060A5ED8: the dx call (R4 = the quotient, times 4 in the call's delay slot), then the height draw
    // and the third draw's remainder.
    DX_CALL = 0x060A5ED8u,
    // 060A5F08: the spent absolute value (R4 = R0 in the call's delay slot), then the object's position;
    // on with R0 = 164, R2 = 0.
    SPENT_CALL = 0x060A5F08u,
    // 060A5F3A: speeds and accelerations (R2 = 0) but the rise, 1.5 times the scale (R0 = 164), the action
    // (R8), the cleared byte (R12) and the colour word; R4 = the request, R2 = the facing.
    SPEEDS = 0x060A5F3Au,
    // 060A5F6C: the facing (R2) and the depth bias, the spawn (R4 = the request), the count: the next
    // object, or the sound as the last act.
    SPAWN = 0x060A5F6Cu,
};
enum from16 : uint32_t {
    // 060A6170: motion mode 16 of actor R4.
    M16_START = 0x060A6170u,
    // 060A6178: mode 16 past its first two saves (R13 = the actor, R0 = 88).
    M16_PUSHED = 0x060A6178u,
    // 060A61E0: the burst tests (T = frame 0, the burst registers loaded).
    M16_TESTS = 0x060A61E0u,
    // 060A621E: the first burst's second halving of the height (R0 = the draw, R3 = the first halving).
    M16_QUARTER = 0x060A621Eu,
    // 060A6258: the first burst's request from its X (R2) on; leaves R3 = the scale, R0 = 42, R2 = 67.
    M16_FIRST_REQUEST = 0x060A6258u,
    // 060A628A: the first burst's scale (R3, at R0 = 42), action (R2) and the rest, the spawn.
    M16_FIRST_REST = 0x060A628Au,
    // 060A62B0: the first burst's count from R2: the next object, or the sound call and the second test.
    M16_FIRST_COUNT = 0x060A62B0u,
    // 060A62E0: the second burst's width remainder (R1 = the draw).
    M16_SECOND_MOD = 0x060A62E0u,
    // 060A62F0: the second burst's quotient through R3 (R1 = the remainder).
    M16_SECOND_DIV = 0x060A62F0u,
    // 060A6312: the second burst's dy (R0) stored, the third draw.
    M16_SECOND_DY = 0x060A6312u,
    // 060A6320: the second burst's spent remainder through R2 (R1 = the draw, R3 = the actor's +208).
    M16_SECOND_MOD3 = 0x060A6320u,
    // 060A6376: the second burst's height (R1 = the actor's height, R3 = dy).
    M16_SECOND_HEIGHT = 0x060A6376u,
    // 060A6384: the second burst's depth (R3) and speeds to action.
    M16_SECOND_DEPTH = 0x060A6384u,
    // 060A63AA: the second burst's cleared byte, colour and facing; R4 = the request, R3 = the spawn.
    M16_SECOND_REST = 0x060A63AAu,
    // 060A63BE: the second burst's depth bias, the spawn through R3, the count.
    M16_SECOND_SPAWN = 0x060A63BEu,
};
enum from27 : uint32_t {
    // 060A5FAE: motion mode 27 of actor R4 (action 50, the depth-line change).
    M27_START = 0x060A5FAEu,
    // 060A5FBA: mode 27 past its first four saves (R13 = the actor, R0 = 88).
    M27_PUSHED = 0x060A5FBAu,
    // 060A603C: the second burst's test (R4 = the frame byte).
    M27_SECOND = 0x060A603Cu,
    // 060A606E: the quotient call's delay slot (R0 = 3), on behind the call.
    M27_DIV_SLOT = 0x060A606Eu,
    // 060A60A0: the third remainder call's delay slot (R0 = the width from R3 = the kind's parameters), on
    // behind the call.
    M27_MOD_SLOT = 0x060A60A0u,
    // 060A60D2: speeds and accelerations (R2 = 0) but the rise, the scale, the action, the cleared byte
    // (R12) and the colour word (R8); R4 = the request, R0 = 187.
    M27_SPEEDS = 0x060A60D2u,
    // 060A6104: the facing (R0 = 187) and the depth bias, the spawn (R4 = the request), the count.
    M27_SPAWN = 0x060A6104u,
};

}  // namespace

// 060A5F9E: pops R8 to R14 (PR already popped) and returns.
SH2_ENTRY void st103_060A5F9E(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A5F9E);
    RTS(c);
}

// 060A5FD2: pops R8 to R14 (PR already popped) and jumps to R2, PR kept.
SH2_ENTRY void st103_060A5FD2(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A5F9E);
    GJUMP(c, c->r[2]);
}

// 060A61C0: pops R14 and jumps to R3, PR kept.
SH2_ENTRY void st103_060A61C0(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A61C0);
    GJUMP(c, c->r[3]);
}
// 060A61B4: mode 16's standing exit, PR popped (R3 = the setter, R4 = the actor): pops R8 to R13, then
// on through 060A61C0.
SH2_ENTRY void st103_060A61B4(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A61B4);
    st103_060A61C0(c);
}

// Mode 26 from `f`: one body, entered at its labels by the inner entries.
SH2_INNER(st103_mode_26, 0x060A5E18u, 0x060A5ED8u, 0x060A5F08u, 0x060A5F3Au, 0x060A5F6Cu)
void st103_mode_26(sh2_ctx *c, uint32_t f) {
    switch (f) {
    case START: break;
    case DX_CALL: goto dx_call;
    case SPENT_CALL: goto spent_call;
    case SPEEDS: goto speeds;
    case SPAWN: goto spawn;
    }
    push_saves(c, S, 0);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
    c->r[15] -= LOCALS;
    {
        const uint32_t a = c->r[13];
        if (rd8(a + c->r[0]) == 1) return leave_to(c, game::F_0606AA00);
        if (rd8(a + act::FRAME) == 1 && rd16(a + act::FRAME_TIMER) == 0) {
            const uint32_t v = rd32(a + act::VX);
            wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
        }
        const uint32_t frame = rd8(a + act::FRAME), timer = rd16(a + act::FRAME_TIMER);
        if (!((frame == 0 && timer == 0) || (frame == 1 && timer == 8))) {
            c->r[15] += LOCALS;
            pop_saves(c, st103::SAVES_060A5E18_PR);
            st103_060A5F9E(c);
            return;
        }
    }
    c->r[8] = 67;
    c->r[9] = 6;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = 0;
    c->r[14] = Q;
next:
    GCALL(c, c->r[10], 0x060A5EC0u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x060A5ECEu);
    GBINARY(c, k0::F_0601BBE0, c->r[0], 3u, 0x060A5ED6u);
    c->r[4] = c->r[0];
dx_call:
    c->r[4] <<= 2;
    GCALL(c, c->r[11], 0x060A5EDCu);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL(c, c->r[10], 0x060A5EE2u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], HEIGHT), 0x060A5EF0u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A5EF4u);
    wr32(c->r[15], c->r[0]);
    GCALL(c, c->r[10], 0x060A5EFAu);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x060A5F08u);
spent_call:
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A5F0Cu);
    {
        const uint32_t a = c->r[13];
        wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + 4) - half(box(a, WIDTH)));
        wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15]));
        wr32(Q + 12, rd32(a + act::DEPTH));
    }
    c->r[0] = act::SCALE;
    c->r[2] = 0;
speeds : {
    const uint32_t a = c->r[13];
    for (uint32_t k = 16; k <= 36; k += 4) wr32(Q + k, c->r[2]);
    wr32(Q + 20, UP);
    const uint32_t s = (uint32_t)(int32_t)(int16_t)rd16(a + c->r[0]);
    wr16(Q + 42, s + half(s));
    wr8(Q + 52, c->r[8]);
    wr8(Q + 54, c->r[12]);
    wr16(Q + 50, 0x1880);
    c->r[4] = Q;
    c->r[2] = (uint32_t)(int32_t)rds8(a + act::FACING);
}
spawn:
    wr8(Q + 55, c->r[2]);
    wr16(Q + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    GCALL(c, game::F_06077FFC, 0x060A5F7Eu);
    if (--c->r[9] != 0) goto next;
    leave_sound(c);
}

// Mode 27 from `f`: one body, entered at its labels by the inner entries.
SH2_INNER(st103_mode_27, 0x060A5FAEu, 0x060A5FBAu, 0x060A603Cu, 0x060A606Eu, 0x060A60A0u, 0x060A60D2u,
          0x060A6104u)
void st103_mode_27(sh2_ctx *c, uint32_t f) {
    switch (f) {
    case M27_START: break;
    case M27_PUSHED: goto pushed;
    case M27_SECOND: goto second;
    case M27_DIV_SLOT: c->r[0] = 3; goto after_div;
    case M27_MOD_SLOT: c->r[0] = rd32(c->r[3] + WIDTH); goto after_mod;
    case M27_SPEEDS: goto speeds;
    case M27_SPAWN: goto spawn;
    }
    c->r[0] = act::ANIM_END;
    push_saves(c, st103::SAVES_060A5FAE_FIRST);
    c->r[13] = c->r[4];
pushed:
    push_saves(c, S, 4);
    c->r[15] -= LOCALS;
    {
        const uint32_t a = c->r[13];
        if (rd8(a + c->r[0]) == 1) {
            c->r[15] += LOCALS;
            c->r[4] = a;
            pop_saves(c, st103::SAVES_060A5E18_PR);
            c->r[2] = game::F_0606AA00;
            st103_060A5FD2(c);
            return;
        }
        if (rd8(a + act::FRAME) == 1 && rd16(a + act::FRAME_TIMER) == 16)
            wr32(a + act::DEPTH, rd32(a + act::MOTION_WORD));
        c->r[4] = (uint32_t)(int32_t)rds8(a + act::FRAME);
        if (c->r[4] == 0 && rd16(a + act::FRAME_TIMER) == 0) goto burst;
    }
second:
    if (c->r[4] != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 16) {
        c->r[15] += LOCALS;
        pop_saves(c, st103::SAVES_060A5E18_PR);
        st103_060A5F9E(c);  // the same pops and return as 060A6136
        return;
    }
burst:
    c->r[8] = 0x1880;
    c->r[9] = 6;
    c->r[10] = k0::F_0601BBBC;
    c->r[11] = k0::F_06012336;
    c->r[12] = 0;
    c->r[14] = Q;
next:
    GCALL(c, c->r[11], 0x060A605Au);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x060A6068u);
    GBINARY(c, k0::F_0601BBE0, c->r[0], 3u, 0x060A6070u);
after_div:
    c->r[4] = c->r[0] << 2;
    GCALL(c, c->r[10], 0x060A6076u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL(c, c->r[11], 0x060A607Cu);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], HEIGHT), 0x060A608Au);
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x060A608Eu);
    wr32(c->r[15], c->r[0]);
    GCALL(c, c->r[11], 0x060A6094u);
    c->r[1] = c->r[0];
    c->r[3] = rd32(c->r[13] + act::PARAMS);
    c->r[0] = rd32(c->r[3] + WIDTH);
    GCALL(c, k0::F_0601B86C, 0x060A60A2u);
after_mod:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x060A60A6u);
    {
        const uint32_t a = c->r[13];
        wr32(Q + 4, rd32(a + act::X) + rd32(c->r[15] + 4) - half(box(a, WIDTH)));
        wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15]));
        wr32(Q + 12, rd32(a + act::DEPTH));
    }
    c->r[0] = act::DEPTH;
    c->r[2] = 0;
speeds : {
    const uint32_t a = c->r[13];
    for (uint32_t k = 16; k <= 36; k += 4) wr32(Q + k, c->r[2]);
    wr32(Q + 20, UP);
    const uint32_t s = (uint32_t)(int32_t)rds16(a + act::SCALE);
    wr16(Q + 42, s + half(s));
    wr8(Q + 52, 67);
    wr8(Q + 54, c->r[12]);
    wr16(Q + 50, c->r[8]);
    c->r[4] = Q;
    c->r[0] = act::FACING;
}
spawn:
    wr8(Q + 55, rd8(c->r[13] + c->r[0]));
    wr16(Q + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    GCALL(c, game::F_06077FFC, 0x060A6116u);
    if (--c->r[9] != 0) goto next;
    leave_sound(c);
}

// Mode 16 from `f`: one body, entered at its labels by the inner entries.
SH2_INNER(st103_mode_16, 0x060A6170u, 0x060A6178u, 0x060A61E0u, 0x060A621Eu, 0x060A6258u, 0x060A628Au,
          0x060A62B0u, 0x060A62E0u, 0x060A62F0u, 0x060A6312u, 0x060A6320u, 0x060A6376u, 0x060A6384u,
          0x060A63AAu, 0x060A63BEu)
void st103_mode_16(sh2_ctx *c, uint32_t f) {
    switch (f) {
    case M16_START: break;
    case M16_PUSHED: goto pushed;
    case M16_TESTS: goto tests;
    case M16_QUARTER: goto quarter;
    case M16_FIRST_REQUEST: goto first_request;
    case M16_FIRST_REST: goto first_rest;
    case M16_FIRST_COUNT: goto first_count;
    case M16_SECOND_MOD: goto second_mod;
    case M16_SECOND_DIV: goto second_div;
    case M16_SECOND_DY: goto second_dy;
    case M16_SECOND_MOD3: goto second_mod3;
    case M16_SECOND_HEIGHT: goto second_height;
    case M16_SECOND_DEPTH: goto second_depth;
    case M16_SECOND_REST: goto second_rest;
    case M16_SECOND_SPAWN: goto second_spawn;
    }
    push_saves(c, st103::SAVES_060A6170_FIRST);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
pushed:
    push_saves(c, S, 2);
    c->r[15] -= LOCALS_16;
    {
        const uint32_t a = c->r[13];
        if (rd8(a + c->r[0]) == 1) {
            c->r[15] += LOCALS_16;
            c->r[4] = a;
            if ((int32_t)rds16(a + act::STUN) < 0) {
                pop_saves(c, S);
                GJUMP(c, game::F_0606C528);
            }
            c->r[3] = game::F_0606AA00;
            pop_saves(c, st103::SAVES_060A5E18_PR);
            st103_060A61B4(c);
            return;
        }
        c->r[8] = UP;
        c->r[9] = 0x1880;
        c->r[10] = k0::F_06012336;
        c->r[11] = k0::F_0601BBBC;
        c->r[14] = Q;
        c->r[2] = (uint32_t)(int32_t)rds8(a + act::FRAME);
        c->t = c->r[2] == 0;
    }
tests:
    c->r[12] = 0;
    if (!(c->t && rd16(c->r[13] + act::FRAME_TIMER) == 0)) goto second_test;
    wr32(c->r[15], 6);
first_next:
    GCALL(c, c->r[10], 0x060A61F4u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x060A6202u);
    c->r[4] = c->r[0] << 1;
    GCALL(c, c->r[11], 0x060A6208u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL(c, c->r[10], 0x060A620Eu);
    c->r[3] = half(box(c->r[13], HEIGHT));
quarter:
    c->r[3] = half(c->r[3]);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[3], 0x060A622Au);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A622Eu);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL(c, c->r[10], 0x060A6234u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], WIDTH), 0x060A6242u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A6246u);
    c->r[2] = rd32(c->r[13] + act::X) + rd32(c->r[15] + 8) - box(c->r[13], WIDTH);
first_request : {
    const uint32_t a = c->r[13];
    wr32(Q + 4, c->r[2]);
    wr32(Q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + 4));
    wr32(Q + 12, rd32(a + act::DEPTH));
    for (uint32_t k = 16; k <= 36; k += 4) wr32(Q + k, c->r[12]);
    wr32(Q + 20, c->r[8]);
    const uint32_t s = (uint32_t)(int32_t)rds16(a + act::SCALE);
    c->r[3] = s + half(s);
    c->r[0] = 42;
    c->r[2] = 67;
    c->r[4] = Q;
}
first_rest:
    wr16(Q + c->r[0], c->r[3]);
    wr8(Q + 52, c->r[2]);
    wr8(Q + 54, c->r[12]);
    wr16(Q + 50, c->r[9]);
    wr8(Q + 55, rd8(c->r[13] + act::FACING));
    wr16(Q + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    GCALL(c, game::F_06077FFC, 0x060A62ACu);
    c->r[2] = rd32(c->r[15]) - 1u;
first_count:
    wr32(c->r[15], c->r[2]);
    if (c->r[2] != 0) goto first_next;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A62BCu, SOUND);
second_test:
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 8) {
        c->r[15] += LOCALS_16;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    wr32(c->r[15], 6);
second_next:
    GCALL(c, c->r[10], 0x060A62DEu);
    c->r[1] = c->r[0];
second_mod:
    c->r[0] = box(c->r[13], WIDTH);
    GCALL(c, k0::F_0601B86C, 0x060A62ECu);
    c->r[1] = c->r[0];
    c->r[3] = k0::F_0601BBE0;
second_div:
    c->r[0] = 3;
    GCALL(c, c->r[3], 0x060A62F4u);
    c->r[4] = c->r[0] << 2;
    GCALL(c, c->r[11], 0x060A62FAu);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL(c, c->r[10], 0x060A6300u);
    GBINARY(c, k0::F_0601B86C, c->r[0], box(c->r[13], HEIGHT), 0x060A630Eu);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A6312u);
second_dy:
    wr32(c->r[15] + 8, c->r[0]);
    GCALL(c, c->r[10], 0x060A6318u);
    c->r[1] = c->r[0];
    c->r[2] = k0::F_0601B86C;
    c->r[3] = c->r[13] + act::PARAMS;
second_mod3:
    c->r[0] = rd32(rd32(c->r[3]) + WIDTH);
    GCALL(c, c->r[2], 0x060A6326u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x060A632Au);
    wr32(Q + 4, rd32(c->r[13] + act::X) + rd32(c->r[15] + 4) - half(box(c->r[13], WIDTH)));
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]);
    c->r[3] = rd32(c->r[15] + 8);
second_height:
    wr32(Q + 8, c->r[1] - c->r[3] - RAISED);
    c->r[3] = rd32(c->r[13] + act::DEPTH);
second_depth : {
    const uint32_t a = c->r[13];
    wr32(Q + 12, c->r[3]);
    for (uint32_t k = 16; k <= 36; k += 4) wr32(Q + k, c->r[12]);
    wr32(Q + 20, c->r[8]);
    const uint32_t s = (uint32_t)(int32_t)rds16(a + act::SCALE);
    wr16(Q + 42, s + half(s));
    wr8(Q + 52, 67);
}
second_rest:
    wr8(Q + 54, c->r[12]);
    wr16(Q + 50, c->r[9]);
    c->r[0] = act::FACING;
    wr8(Q + 55, rd8(c->r[13] + c->r[0]));
    c->r[4] = Q;
    c->r[3] = game::F_06077FFC;
    c->r[0] = 55;
second_spawn:
    wr16(Q + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    GCALL(c, c->r[3], 0x060A63C8u);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (rd32(c->r[15]) != 0) goto second_next;
    c->r[15] += LOCALS_16;
    pop_saves(c, S);
    c->r[4] = SOUND;
    GJUMP(c, k0::F_060082B4);
}

// 060A6136: the same pops and return as 060A5F9E.
SH2_SAME(0x060A6136, st103_060A5F9E)
