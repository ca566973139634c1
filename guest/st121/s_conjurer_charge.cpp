// The conjurer's charge (motion mode 28): while the attack button stays held and the animation stays on
// frame 0 a glow, an orbiting spark and a cross of effects grow at the hand; on release the charge
// becomes the blast distance and the release action by the variant. Frame: R14 to R9 and PR pushed, two
// words below them (the sine, the cosine); while charging R14 = the actor, R13 = the spawn request,
// R12 = 256, R10/R11 = the charge point, R9 = the spark's angle.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, FX = game::EFFECT_REQUEST;
constexpr uint32_t LOCALS = 8;  // +0 the sine, +4 the cosine
constexpr uint32_t DISTANCE = 148, VARIANT = 152, CHARGE = 156;

// The return points of the charge's calls, in order: the glow's scale and spawn, the angle's draw and
// absolute value, the sine and cosine, the spark's scale (0609E818, the charging frame's second half, is
// its return point), the spark's two offsets and spawn, the four effects.
constexpr uint32_t RETS[14] = {0x0609E74Au, 0x0609E78Au, 0x0609E792u, 0x0609E79Cu, 0x0609E7A6u,
                               0x0609E7B0u, 0x0609E818u, 0x0609E826u, 0x0609E83Au, 0x0609E862u,
                               0x0609E89Au, 0x0609E8A2u, 0x0609E8D2u, 0x0609E8DAu};
constexpr uint32_t at(uint32_t k) {
    return RETS[k];
}

void leave(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st121::SAVES_0609E6CE);
    RTS(c);
}

// The effect pair along one axis: the points `a` and `b`, twice (the kinds 0x18A2 and 0x18A4).
#define FX_PAIR(c, ax, ay, bx, by, k)                                                                        \
    do {                                                                                                     \
        wr32(FX + 0, (ax)), wr32(FX + 4, (ay)), wr32(FX + 8, rd32((c)->r[14] + act::DEPTH));                 \
        wr32(FX + 12, (bx)), wr32(FX + 16, (by)), wr32(FX + 20, rd32((c)->r[14] + act::DEPTH));              \
        wr16(FX + 26, 4);                                                                                    \
        wr16(FX + 24, 0x18A2);                                                                               \
        GCALL_ARGS((c), game::F_0606F9C2, at(k), FX);                                                        \
        wr16(FX + 24, 0x18A4);                                                                               \
        GCALL_ARGS((c), game::F_0606F9C2, at((k) + 1), FX);                                                  \
    } while (0)

}  // namespace

// 0609E6CE: motion mode 28, the charge. 0609E818: the charging frame's second half, at the spark scale's
// return (R0 = it, R5 = the cosine, the sine in the frame's first word, R9 = the angle, R10/R11 = the
// charge point, R12 = 256, R13 = the spawn request, R14 = the actor).
SH2_INNER(st121_charge, 0x0609E6CEu, 0x0609E818u)
void st121_charge(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609E818u) goto second_half;
    push_saves(c, st121::SAVES_0609E6CE);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    if (!(rds8(c->r[14] + act::ANIM_END) != 1 && (rd16(c->r[14] + act::HELD) & 0x04))) {
        const uint32_t a = c->r[14];
        wr32(a + DISTANCE, rd32(a + CHARGE) + 64);
        const uint32_t v = rd32(a + VARIANT);
        if (v == 0 || v == 1) {
            c->r[4] = a;
            c->r[15] += LOCALS;
            pop_saves(c, st121::SAVES_0609E6CE);
            GJUMP(c, v == 0 ? 0x0609DF7Cu : 0x0609DF9Eu);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 0) return leave(c);
    {
        const uint32_t a = c->r[14];
        const int32_t f = rds8(a + act::FACING), s = rds16(a + act::SCALE);
        c->r[10] = rd32(a + act::X) - (uint32_t)(2 * f - 1) * (uint32_t)s * 0x2600u;
        c->r[11] = rd32(a + act::HEIGHT) - (uint32_t)s * 0x2800u;
    }
    c->r[12] = 256, c->r[13] = DESC;
    GBINARY(c, k0::F_0601B6A0, rd32(c->r[14] + CHARGE) * (uint32_t)rds16(c->r[14] + act::SCALE), c->r[12],
            at(0));
    wr32(c->r[13] + 4, c->r[10]);
    wr32(c->r[13] + 8, c->r[11]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr16(c->r[13] + 50, 0x18A0);
    wr8(c->r[13] + 54, 0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, at(1), c->r[13]);

    GCALL(c, k0::F_06012336, at(2));
    GCALL_ARGS(c, k0::F_0601BBBC, at(3), c->r[0] & 0x3FFu);
    c->r[9] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, at(4), c->r[9]);
    wr32(c->r[15] + 0, (uint32_t)(int16_t)c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, at(5), c->r[9]);
    c->r[5] = (uint32_t)(int16_t)c->r[0];  // the cosine, kept over the spark's scale (the division keeps R5)
    wr32(c->r[15] + 4, c->r[5]);
    GBINARY(c, k0::F_0601B6A0, rd32(c->r[14] + CHARGE) * (uint32_t)rds16(c->r[14] + act::SCALE), c->r[12],
            at(6));
second_half:
    wr16(c->r[13] + 42, c->r[0]);
    GBINARY(c, k0::F_0601B6A0, rd32(c->r[15] + 0), 512u, at(7));
    wr32(c->r[13] + 4, c->r[10] + (uint32_t)rds16(c->r[13] + 42) * c->r[0] * 256u);
    GBINARY(c, k0::F_0601B6A0, c->r[5], 512u, at(8));
    wr32(c->r[13] + 8, c->r[11] - (uint32_t)rds16(c->r[13] + 42) * c->r[0] * 256u);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x18A0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, at(9), c->r[13]);

    FX_PAIR(c, c->r[10] + ((uint32_t)rds16(c->r[13] + 42) << 12), c->r[11],
            c->r[10] - ((uint32_t)rds16(c->r[13] + 42) << 12), c->r[11], 10);
    FX_PAIR(c, c->r[10], c->r[11] - ((uint32_t)rds16(c->r[13] + 42) << 12), c->r[10],
            c->r[11] + ((uint32_t)rds16(c->r[13] + 42) << 12), 12);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 2);
    leave(c);
}

#undef FX_PAIR
