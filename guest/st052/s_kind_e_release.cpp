// Kind E's charged release, motion mode 29 (action 160 after a charge with choice 0): at the first tick
// of animation frame 1 a lead object and six debris thrown up in front of the actor, then sound 40; at
// tick 16 of frame 1 a missile task placed ahead by the power +148 the charge left, then sound 32;
// standing at the animation's end.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 060A30C8: pops R12, R13 and R14 and returns.
SH2_SAME(0x060A30C8, demo_0606285C)

namespace {

const sh2_saves &S = st052::SAVES_060A2DFA;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t POWER = act::AX;

// What the two releases' missiles differ in.
struct release {
    uint32_t colour;
    uint16_t life;
    bool speed;  // the missile moves at 4.0 from the start
};
constexpr release MODE_29{0x1850, 64, false}, MODE_30{0x1840, 32, true};

// The lead object in front of and above actor a, draw word `colour`.
void lead_fill(uint32_t a, uint32_t colour) {
    const int32_t s = rds16(a + act::SCALE), d = 2 * (int32_t)rds8(a + act::FACING) - 1;
    wr32(Q + 4, rd32(a + act::X) - (uint32_t)(s * d) * 0x3E00u);
    wr32(Q + 8, rd32(a + act::HEIGHT) - (uint32_t)s * 0x4600u);
    wr32(Q + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(Q + off, 0);
    wr16(Q + 42, (uint32_t)s);
    wr8(Q + 52, 17);
    wr8(Q + 54, 0);
    wr16(Q + 50, colour);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
}

// The debris past the lead object: their action, their flag and their depth bias.
void debris_fill(uint32_t a) {
    wr8(Q + 52, 22);
    wr8(Q + 54, 1);
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS) + 1u);
}

// The missile b of actor a once its blocks are cleared, placed ahead by the power.
void missile_fields(uint32_t a, uint32_t b, const release &v) {
    wr16(b + act::COLOUR, v.colour);
    const int32_t d = 2 * (int32_t)rds8(a + act::FACING) - 1;
    const uint32_t ahead =
        (uint32_t)((int32_t)rd32(a + POWER) * d) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
    wr32(b + act::X, rd32(a + act::X) - (ahead << 8));
    wr32(b + act::HEIGHT, 0);
    wr32(b + act::DEPTH, rd32(a + act::DEPTH));
    if (v.speed) {
        wr32(b + act::VX, 0x00040000u);
        for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            wr32(b + off, 0);
    }
    wr8(b + act::FACING, rd8(a + act::FACING));
    wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(b + act::SCALE, rd16(a + act::SCALE));
    wr16(b + act::MODE_TIMER, v.life);
    wr16(b + 176, 0);
    wr8(b + act::BIT, rd8(a + act::BIT));
    wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(b + 8, a);
}

// One debris past its horizontal draw: R0 = (random mod 384) - 192, R3 = the scale's offset. False when
// a callee ended elsewhere.
bool debris_rest(sh2_ctx *c, uint32_t ret) {
    const uint32_t s = (uint32_t)(int32_t)rds16(c->r[14] + c->r[3]);
    wr32(Q + 16, s * c->r[0]);
    GCALL_BOOL(c, c->r[12], ret);
    const uint32_t t = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE);
    wr32(Q + 20, 0u - t * (c->r[0] & c->r[9]));
    wr32(Q + 32, t << 4);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, c->r[8], ret + 0x12u);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    return true;
}

// The missile test (frame 1, tick 16) and the missile; otherwise the routine's plain end.
void missile(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 16) {
        c->r[15] += 4;
        pop_saves(c, st052::SAVES_060A2FDE);
        GJUMP(c, st052::F_060A30C8);
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607D306, 0x060A2FD0u, 0x060A2FDCu);
    if (c->r[0] == 0) {
        c->r[15] += 4;
        pop_saves(c, st052::SAVES_060A2FDE);
        GJUMP(c, st052::F_060A30C8);
    }
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A2FE8u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A2FF0u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A2FF8u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3000u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A3008u, c->r[13] + act::STATUS_OBJ);
    missile_fields(c->r[14], c->r[13], MODE_29);
    GCALL_ARGS(c, game::F_0606F434, 0x060A3070u, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, S);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

// The debris loop from a group's first debris past its horizontal draw; then sound 40 and the missile
// test.
void debris_loop(sh2_ctx *c, bool inside) {
    do {
        if (!inside) {
            GCALL(c, c->r[12], 0x060A2F32u);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], 0x060A2F3Au);
            c->r[0] += c->r[11];
            c->r[3] = act::SCALE;
        }
        inside = false;
        if (!debris_rest(c, 0x060A2F4Cu)) return;
        for (uint32_t k = 1; k < 3; ++k) {
            const uint32_t at = 0x060A2F60u + 0x28u * (k - 1);
            GCALL(c, c->r[12], at);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], at + 0x8u);
            c->r[0] += c->r[11];
            c->r[3] = act::SCALE;
            if (!debris_rest(c, at + 0x0Cu)) return;
        }
    } while (rd32(c->r[15]) != 0);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A2FBAu, 40u);
    missile(c);
}

}  // namespace

// 060A2DFA: motion mode 29, R4 = the actor.
SH2_ENTRY void st052_060A2DFA(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) return missile(c);
    c->r[13] = Q;
    c->r[8] = game::F_06077FFC;
    lead_fill(a, 0x1850);
    GCALL_ARGS(c, c->r[8], 0x060A2EF8u, c->r[13]);
    c->r[9] = 255;
    c->r[10] = 384;
    c->r[11] = 0xFFFFFF40u;
    c->r[12] = k0::F_06012336;
    debris_fill(c->r[14]);
    wr32(c->r[15], 6);
    debris_loop(c, false);
}
// 060A2F40: inside the debris loop, a debris past its horizontal draw.
SH2_ENTRY void st052_060A2F40(sh2_ctx *c) {
    debris_loop(c, true);
}
// 060A2FBA: the missile test (also where sound 40 returns to).
SH2_ENTRY void st052_060A2FBA(sh2_ctx *c) {
    missile(c);
}

namespace {

// Mode 30's missile test and missile (frame 1, tick 16); otherwise the frame popped and a return.
void missile_30(sh2_ctx *c, bool cleared) {
    if (cleared) goto blocks;
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 16) {
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607DBEE, 0x060A3300u, 0x060A330Cu);
    if (c->r[0] == 0) {
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A331Au, c->r[13]);
blocks:
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3322u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A332Au, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3332u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A333Au, c->r[13] + act::STATUS_OBJ);
    missile_fields(c->r[14], c->r[13], MODE_30);
    GCALL_ARGS(c, game::F_0606F434, 0x060A33A6u, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_060A33B8);
    c->r[2] = k0::F_060082B4;
    c->r[4] = 32;
    GJUMP(c, st052::F_060A33CE);
}

}  // namespace

// 060A30D0: motion mode 30, R4 = the actor.
SH2_ENTRY void st052_060A30D0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0)
        return missile_30(c, false);
    c->r[13] = Q;
    c->r[8] = game::F_06077FFC;
    lead_fill(c->r[14], 0x1840);
    GCALL_ARGS(c, c->r[8], 0x060A31C8u, c->r[13]);
    debris_fill(c->r[14]);
    wr32(c->r[15], 6);
    c->r[9] = 255;
    c->r[10] = 384;
    c->r[11] = 0xFFFFFF40u;
    c->r[12] = k0::F_06012336;
    GCALL(c, c->r[12], 0x060A31F4u);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], 0x060A31FCu);
    wr32(Q + 16, (c->r[0] + c->r[11]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
    GCALL(c, c->r[12], 0x060A3208u);
    wr32(Q + 20, 0u - (c->r[0] & c->r[9]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
    c->r[0] = act::SCALE;
    c->r[4] = c->r[13];
    GJUMP(c, st052::F_060A3224);
}
// 060A3224: the head of mode 30's debris loop.
// Mode 30's debris loop from a debris's spawn (R0 = the scale's offset), three debris between the tests
// of the count; then sound 40 and the missile test.
SH2_ENTRY void st052_060A3224(sh2_ctx *c) {
    for (;;) {
        for (uint32_t k = 0; k < 3; ++k) {
            wr32(Q + 32, (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) << 4);
            GCALL_ARGS(c, c->r[8], 0x060A3230u + 0x30u * k, c->r[13]);
            wr32(c->r[15], rd32(c->r[15]) - 1u);
            if (k == 2 && rd32(c->r[15]) == 0) break;
            const uint32_t at = 0x060A3238u + 0x30u * k;
            GCALL(c, c->r[12], at);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], at + 0x8u);
            wr32(Q + 16, (c->r[0] + c->r[11]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
            GCALL(c, c->r[12], at + 0x14u);
            wr32(Q + 20, 0u - (c->r[0] & c->r[9]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
        }
        if (rd32(c->r[15]) == 0) break;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x060A32E6u, 40u);
    missile_30(c, false);
}
// 060A3318: the delay slot of the call that clears the missile's first block: on past that call.
SH2_ENTRY void st052_060A3318(sh2_ctx *c) {
    missile_30(c, true);
}
// 060A33CE: pops R10 to R14 and jumps to R2, PR kept.
SH2_ENTRY void st052_060A33CE(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A33CE);
    GJUMP(c, c->r[2]);
}
