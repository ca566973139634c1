// The second stage kind's motion mode 17, the burst: random effects and debris pieces around the actor
// in its first animation frame, one larger object with a sound at the start of the second, and the
// actor leaves once the animation ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t E = game::EFFECT_REQUEST;
const sh2_saves &S = st013::SAVES_0609C224;

// Leaves the routine: the local, then the saved frame.
void burst_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// One chance of an effect (step 2): a draw, and on (r & 15) == 0 a kind drawn from six and the request.
#define BURST_CHANCE(c, ret_draw, ret_kind, ret_mod, ret_effect)                                             \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (ret_draw));                                                                  \
        if (((c)->r[0] & 0x0Fu) == 0) {                                                                      \
            GCALL((c), (c)->r[12], (ret_kind));                                                              \
            (c)->r[1] = (c)->r[0];                                                                           \
            (c)->r[0] = 6;                                                                                   \
            GCALL((c), k0::F_0601B86C, (ret_mod));                                                           \
            wr16(E + 24, 81u + (c)->r[0]);                                                                   \
            (c)->r[4] = E;                                                                                   \
            GCALL((c), game::F_0606F9C2, (ret_effect));                                                      \
        }                                                                                                    \
    } while (0)

}  // namespace

// 0609C224: motion mode 17 of actor R4. R14 = the actor, R13 = the description (later the new object),
// R10 = 0; the random routine in R12 and the absolute value in R11 while the effects are drawn; a word
// local holds the piece's random offset.
// 0609C3CC: the piece from the write of D+50 = R3 on.
// 0609C430: the object's fourth block set-up, the routine in R2 for R4 = the object.
SH2_INNER(st013_burst, st013::F_0609C224, st013::F_0609C3CC, st013::F_0609C430)
void st013_burst(sh2_ctx *c, uint32_t entry) {
    if (entry == st013::F_0609C3CC) goto piece_tail;
    if (entry == st013::F_0609C430) goto fourth_block;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[10] = 0;
    c->r[13] = D;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        burst_return(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 0) goto object;
    {
        const uint32_t a = c->r[14], h = (uint32_t)rds16(a + act::SCALE_Y);
        wr32(E + 0, rd32(a + act::X));
        wr32(E + 4, rd32(a + act::HEIGHT) - (h << 13));
        wr32(E + 8, rd32(a + act::DEPTH));
        wr32(E + 12, rd32(a + act::X));
        wr32(E + 16, rd32(a + act::HEIGHT) + (h << 13));
        wr32(E + 20, rd32(a + act::DEPTH));
        wr16(E + 26, 4);
    }
    c->r[12] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    BURST_CHANCE(c, 0x0609C29Au, 0x0609C2A4u, 0x0609C2AEu, 0x0609C2BAu);
    BURST_CHANCE(c, 0x0609C2C4u, 0x0609C2CEu, 0x0609C2D8u, 0x0609C2E4u);
    GCALL(c, c->r[12], 0x0609C2EEu);
    if ((c->r[0] & 0x07u) != 0) goto object;
    // The debris piece with its sound.
    c->r[4] = 0x1E;
    GCALL(c, k0::F_060082B4, 0x0609C2FCu);
    GCALL(c, c->r[12], 0x0609C304u);
    wr16(c->r[15], (c->r[0] & 0x3Fu) - 32u);
    GCALL(c, c->r[12], 0x0609C30Eu);
    c->r[1] = c->r[0];
    c->r[0] = 24;
    GCALL(c, k0::F_0601B86C, 0x0609C318u);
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
    GCALL(c, c->r[12], 0x0609C3B6u);
    wr8(D + 52, (c->r[0] & 1u) ? 9 : 4);
    wr8(D + 54, c->r[10]);
    c->r[3] = 0x1850;
piece_tail:
    wr16(c->r[13] + 50, c->r[3]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609C3E4u);
object:
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        burst_return(c);
        return;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609C3FAu);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609C408u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        burst_return(c);
        return;
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609C416u);
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609C41Eu);
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609C426u);
    c->r[4] = c->r[13];
    c->r[2] = game::F_0606CD5C;
fourth_block:
    c->r[4] += obj::POS;
    GCALL(c, c->r[2], 0x0609C434u);
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, game::F_0606CDB8, 0x0609C43Cu);
    {
        const uint32_t n = c->r[13], a = c->r[14];
        wr8(n + obj::KIND, 1);
        wr8(n + obj::ANIMATION, 0x0C);
        wr8(n + obj::STEP, 0x2C);
        wr16(n + obj::COLOUR, 0x1840);
        wr32(n + obj::X, rd32(a + act::X));
        wr32(n + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(n + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(n + obj::VDEPTH, c->r[10]);
        wr32(n + obj::VHEIGHT, c->r[10]);
        wr32(n + obj::VX, c->r[10]);
        wr32(n + obj::AHEIGHT, c->r[10]);
        wr32(n + obj::AX, c->r[10]);
    }
    c->r[1] = (uint32_t)rds16(c->r[14] + act::SCALE) << 4;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609C47Au);
    {
        const uint32_t n = c->r[13], a = c->r[14];
        wr32(n + obj::ADEPTH, c->r[0]);
        wr16(n + obj::LIFE, 64);
        wr8(n + obj::FACING, rd8(a + act::FACING));
        wr16(n + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(n + obj::SCALE, rd16(a + act::SCALE));
        wr8(n + obj::BIT, rd8(a + act::BIT));
        wr8(n + obj::SAVED_SIDE, 0xFE);
        wr32(n + obj::PARENT, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, 0x0609C4B4u);
    c->r[4] = 0x18;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

#undef BURST_CHANCE
