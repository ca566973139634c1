// ST013.BIN's second kind's motion mode 17, the break-up, written once against ST013.BIN's addresses for
// the stages that hold the kind at a shift (ST272.BIN's beam-charging fighter, 0x4AD4 higher; ST271.BIN's
// kind 3BCC, 0x1D7C higher): sparks along a vertical segment through the
// actor and now and then a burst (a sound and an effect object near it) on every tick of animation frame
// 0, one remnant object with a second sound on the first tick of frame 1, and the actor retired once the
// animation ends. Every random test passes its masked draw, and every remainder, through the kernel's
// absolute value before it is tested or used.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t E = game::EFFECT_REQUEST;
const sh2_saves &S = st013::SAVES_0609C224;

void break_up_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// R0 = |R4| through the routine in R11.
#define ABS_OF(c, v, ret)                                                                                    \
    do {                                                                                                     \
        (c)->r[4] = (v);                                                                                     \
        GCALL((c), (c)->r[11], (ret));                                                                       \
    } while (0)

// One spark test: a draw masked by 15; at 0 a kind drawn from six and the effect between the points.
#define SPARK_TEST(c, ret)                                                                                   \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (ret));                                                                       \
        ABS_OF((c), (c)->r[0] & 0x0Fu, (ret) + 6u);                                                          \
        if ((c)->r[0] == 0) {                                                                                \
            GCALL((c), (c)->r[12], (ret) + 12u);                                                             \
            (c)->r[1] = (c)->r[0];                                                                           \
            (c)->r[0] = 6;                                                                                   \
            GCALL((c), k0::F_0601B86C, (ret) + 18u);                                                         \
            ABS_OF((c), (c)->r[0], (ret) + 24u);                                                             \
            wr16(E + 24, 81u + (c)->r[0]);                                                                   \
            (c)->r[4] = E;                                                                                   \
            GCALL((c), game::F_0606F9C2, (ret) + 30u);                                                       \
        }                                                                                                    \
    } while (0)

}  // namespace

namespace stg013 {
// The burst past its one-in-eight test (the frame, R10 = 0, R11 = the absolute value, R12 = the random
// routine, R14 = the actor).
constexpr uint32_t F_0609C36C = 0x0609C36Cu;
}  // namespace stg013

// 0609C224: motion mode 17 of actor R4: pushes R14 to R10, R14 = the actor, R0 = 88. 0609C232 (R14 = the
// actor, R0 = 88): pushes PR and MACL, reserves the local halfword (the burst's horizontal offset) and
// does all the work with R10 = 0, R11 = the absolute value and R12 = the random routine. 0609C36C: the
// burst from its sound on, with those registers and the frame: reached only when the one-in-eight test has
// passed, its calls returning past the point (as ST013.BIN's own entries put the burst's +50 at 0609C3CC
// and the remnant's fourth block at 0609C430); then the frame-1 test, which fails on frame 0.
SH2_BODY(stg_0609C224, st013::F_0609C224, st013::F_0609C232, stg013::F_0609C36C)
void stg_0609C224(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg013::F_0609C36C) goto burst;
    if (entry != st013::F_0609C232) {
        for (int r = 14; r >= 10; --r) push(c, c->r[r]);  // the frame's first five saves
        c->r[14] = c->r[4];
        c->r[0] = act::ANIM_END;
    }
    push_saves(c, S, 5);
    c->r[15] -= 4;
    c->r[10] = 0;
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        break_up_return(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14], b = (uint32_t)rds16(a + act::SCALE_Y);
            wr32(E + 0, rd32(a + act::X));
            wr32(E + 4, rd32(a + act::HEIGHT) - (b << 13));
            wr32(E + 8, rd32(a + act::DEPTH));
            wr32(E + 12, rd32(a + act::X));
            wr32(E + 16, rd32(a + act::HEIGHT) + (b << 13));
            wr32(E + 20, rd32(a + act::DEPTH));
            wr16(E + 26, 4);
        }
        SPARK_TEST(c, img(m, 0x0609C286u));
        SPARK_TEST(c, img(m, 0x0609C2B0u));
        GCALL(c, c->r[12], img(m, 0x0609C2DAu));
        ABS_OF(c, c->r[0] & 0x07u, img(m, 0x0609C2E0u));
        if (c->r[0] == 0) {
            // The burst: its sound, its offsets and its effect object.
        burst:
            c->r[4] = 0x1E;
            GCALL(c, k0::F_060082B4, img(m, 0x0609C374u));
            GCALL(c, c->r[12], img(m, 0x0609C37Au));
            wr16(c->r[15], (c->r[0] & 0x3Fu) - 32u);
            GCALL(c, c->r[12], img(m, 0x0609C384u));
            c->r[1] = c->r[0];
            c->r[0] = 24;
            GCALL(c, k0::F_0601B86C, img(m, 0x0609C38Eu));
            ABS_OF(c, c->r[0], img(m, 0x0609C394u));
            {
                const uint32_t a = c->r[14];
                const uint32_t s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
                c->macl = s * (uint32_t)rds16(c->r[15]) * (uint32_t)rds16(a + act::SCALE_X);
                wr32(D + 4, rd32(a + act::X) - (c->macl << 8));
                c->macl = c->r[0] * (uint32_t)rds16(a + act::SCALE_Y);
                wr32(D + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
                wr32(D + 12, rd32(a + act::DEPTH));
                wr16(D + 42, rd16(a + act::SCALE));
            }
            GCALL(c, c->r[12], img(m, 0x0609C3B4u));
            ABS_OF(c, c->r[0] & 1u, img(m, 0x0609C3BAu));
            wr8(D + 52, c->r[0] == 1 ? 9 : 4);
            wr8(D + 54, c->r[10]);
            wr16(D + 50, 0x1850);
            wr8(D + 55, rd8(c->r[14] + act::FACING));
            wr16(D + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
            c->r[4] = D;
            GCALL(c, game::F_060780CA, img(m, 0x0609C3E6u));
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        break_up_return(c);
        return;
    }
    // The remnant.
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609C3F8u));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, img(m, 0x0609C406u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        break_up_return(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609C414u), c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609C41Cu), c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609C426u), c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609C434u), c->r[13] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609C43Cu), c->r[13] + obj::STATE_BLOCK);
    {
        const uint32_t n = c->r[13], a = c->r[14];
        wr8(n + obj::KIND, 1);
        wr8(n + obj::ANIMATION, 12);
        wr8(n + obj::STEP, 44);
        wr16(n + obj::COLOUR, 0x1840);
        wr32(n + obj::X, rd32(a + act::X));
        wr32(n + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(n + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(n + obj::VDEPTH, c->r[10]);
        wr32(n + obj::VHEIGHT, c->r[10]);
        wr32(n + obj::VX, c->r[10]);
        wr32(n + obj::AHEIGHT, c->r[10]);
        wr32(n + obj::AX, c->r[10]);
        wr32(n + obj::ADEPTH, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 16) / 256));
        wr16(n + obj::LIFE, 0x40);
        wr8(n + obj::FACING, rd8(a + act::FACING));
        wr16(n + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(n + obj::SCALE, rd16(a + act::SCALE));
        wr8(n + obj::BIT, rd8(a + act::BIT));
        wr8(n + obj::SAVED_SIDE, 0xFE);
        wr32(n + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609C4A6u), c->r[14], c->r[13]);
    c->r[4] = 0x18;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

#undef ABS_OF
#undef SPARK_TEST
