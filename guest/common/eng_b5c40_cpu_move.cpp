// Fighter type B5C40 played by the computer: the move routine its controller calls in the running
// states. After the chance test and the distances (more than 16.0 apart in depth: nothing) it presses
// the type's close-range attacks by the distance across, whether each fighter stands on its floor and
// which one is higher, or hops toward the opponent; it never marks a button sequence, and the tiers
// of the even draw ask the kernel's difficulty byte themselves.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060B6AD0;  // R14 .. R8, PR; then the words toward and toward + 0x20

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

bool standing(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// R14 = A (the fighter), R13 = B (the nearest opponent), R12 = |dx|, R11 = |dy|, R10 = the absolute
// value, R9 = the difficulty; the words at R15: toward B (0x80 when A.x < B.x, else 0x40) and toward
// B and down (that | 0x20).
// The difficulty test, T = passed: difficulty 1 draws and passes one time in 16, difficulty 2 passes
// without a draw, any other fails without one.
#define DIFFICULTY_TEST(ret)                                                                                 \
    do {                                                                                                     \
        c->r[9] = rd8(k0::DIFFICULTY);                                                                       \
        if (c->r[9] == 1) {                                                                                  \
            GRANDOM(c, (ret));                                                                               \
            c->t = (c->r[0] & 15u) == 0;                                                                     \
        } else {                                                                                             \
            c->t = c->r[9] == 2;                                                                             \
        }                                                                                                    \
    } while (0)

// 060B6AD0. Outcomes: a press (+418 and +420, then the turn toward B), a hop (+418 = toward | 0x10
// alone), or nothing (the pad words as the controller and the movement input left them).
SH2_BODY(eng_060B6AD0, vs::F_060B6AD0)
void eng_060B6AD0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x060B6AE4u));
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    // The distances: x, height, depth.
    c->r[10] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[10], img(m, 0x060B6AF6u));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[10], img(m, 0x060B6B02u));
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[10], img(m, 0x060B6B0Eu));
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    c->r[2] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[2]);
    wr32(c->r[15] + 4, c->r[2] | 0x20u);

    // 1: both standing (A tested first).
    if (!standing(c->r[14]) || !standing(c->r[13])) goto step2;
    if (PAD_DX_R12 > 0x800000 && PAD_DX_R12 < 0xA00000) {
        GRANDOM(c, img(m, 0x060B6B4Au));
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, PAD_DIR_SP0 | 0x10u);
            return leave(c);
        }
    }
    GRANDOM(c, img(m, 0x060B6B62u));
    if ((c->r[0] & 1u) != 0) {
        if (PAD_DX_R12 < 0x200000) GPAD_PRESS_R1R2(c, 0, 1, press);
        if (PAD_DX_R12 < 0x300000) GPAD_PRESS_R1R2(c, 0, 4, press);
        if (PAD_DX_R12 < 0x400000) GPAD_PRESS_R1R2(c, PAD_DIR_SP0, 1, press);
        if (PAD_DX_R12 < 0x500000) GPAD_PRESS_R1R2(c, PAD_DIR_SP0, 4, press);
        goto step2;
    }
    if (PAD_DX_R12 < 0x200000) GPAD_PRESS_R1R2(c, 0x20, 1, press);
    // The three tiers of the even draw: each failed difficulty test goes on to the next tier.
    if (PAD_DX_R12 < 0x300000) {
        DIFFICULTY_TEST(img(m, 0x060B6BBAu));
        if (c->t) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 1, press);
        goto tier64;
    }
    if (PAD_DX_R12 < 0x400000) goto tier64;
    if (PAD_DX_R12 < 0x500000) goto tier80;
    goto step2;
tier64:
    DIFFICULTY_TEST(img(m, 0x060B6BDEu));
    if (c->t) GPAD_PRESS_R1R2(c, 0x20, 4, press);
tier80:
    DIFFICULTY_TEST(img(m, 0x060B6C02u));
    if (c->t) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 4, press);

    // 2: A standing, B in the air.
step2:
    if (!standing(c->r[14]) || !airborne(c->r[13])) goto step3;
    if (PAD_DX_R12 < 0x200000) {
        if (PAD_DY_R11 < 0x600000) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 1, press);
        if (PAD_DY_R11 < 0x800000) GPAD_PRESS_R1R2(c, 0, 4, press);
    } else if (PAD_DX_R12 < 0x400000) {
        if (PAD_DY_R11 < 0x800000) GPAD_PRESS_R1R2(c, 0, 4, press);
    }
    if (PAD_DX_R12 < 0x600000 && PAD_DY_R11 > 0x600000) GPAD_PRESS_R1R2(c, 0x20, 4, press);

    // 3: A higher than B.
step3:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < 0x300000 && PAD_DY_R11 < 0x500000) GPAD_PRESS_R1R2(c, 0x20, 1, press);
        if (PAD_DX_R12 < 0x600000 && PAD_DY_R11 < 0x600000) GPAD_PRESS_R1R2(c, 0x20, 4, press);
    }

    // 4: both in the air, A lower than B.
    if (!airborne(c->r[14]) || !airborne(c->r[13]) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[13] + act::HEIGHT))
        return leave(c);
    if (PAD_DX_R12 < 0x300000 && PAD_DY_R11 < 0x500000) GPAD_PRESS_R1R2(c, 0, 1, press);
    if (PAD_DX_R12 < 0x600000 && PAD_DY_R11 < 0x600000) GPAD_PRESS_R1R2(c, 0, 4, press);
    return leave(c);

press:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0606FFF6), img(m, 0x060B6DF4u));
    leave(c);
}

#undef DIFFICULTY_TEST
