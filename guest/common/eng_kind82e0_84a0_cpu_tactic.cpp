// The move routines of the computer-played fighters of types B6E08 and 82E0 (one tree at two
// addresses) and 84A0 (the same tree whose even-draw tiers past 32.0 also ask the kernel's difficulty
// byte). Each takes the controller task in R4 and, after the chance test and the distances (more than
// 16.0 apart in depth: nothing), presses the type's close-range attacks by the distance across, whether
// each fighter stands on its floor and which one is higher, or hops toward the opponent.
//
// Inside: R14 = the fighter A (task +8), R13 = the opponent B (+16), R12 = |dx|, R11 = |dy|, R10 = the
// absolute value, R9 = the difficulty; the words at R15: toward B (0x80 when A.x < B.x, else 0x40) and
// toward B and down (that | 0x20).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// A copy of the tree: its head, whether the even tiers ask the difficulty, and its return points as
// offsets from the head: the chance test, the three distances, the hop draw, the parity draw, the three
// difficulty draws and the turn toward B.
struct tactic {
    uint32_t head;
    bool gated;
    uint16_t chance, abs_x, abs_y, abs_z, hop, parity, gate[3], turn;
};
const tactic T_060B7B58{vs::F_060B7B58, false, 0x14, 0x26, 0x32, 0x3E, 0x7A, 0x92, {0, 0, 0}, 0x2A8};
const tactic T_060B88C8{vs::F_060B88C8, false, 0x14, 0x26, 0x32, 0x3E, 0x7A, 0x92, {0, 0, 0}, 0x2A8};
const tactic T_060B944C{vs::F_060B944C,       true, 0x14, 0x26, 0x32, 0x3E, 0x7A, 0x92,
                        {0xEA, 0x10E, 0x132}, 0x324};

const sh2_saves &S = vs::SAVES_060B7B58;  // R14 .. R8, PR; then the two words (the same in all three)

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

// The difficulty test, T = passed: difficulty 1 draws and passes one time in 16, difficulty 2 passes
// without a draw, any other fails without one.
#define DIFFICULTY_TEST_SIGNED(ret)                                                                          \
    do {                                                                                                     \
        c->r[9] = (uint32_t)(int32_t)rds8(k0::DIFFICULTY);                                                   \
        if (c->r[9] == 1) {                                                                                  \
            GRANDOM(c, (ret));                                                                               \
            c->t = (c->r[0] & 15u) == 0;                                                                     \
        } else {                                                                                             \
            c->t = c->r[9] == 2;                                                                             \
        }                                                                                                    \
    } while (0)

// Outcomes: a press (+418 and +420, then the turn toward B, 0606FFF6), a hop (+418 = toward | 0x10
// alone, no turn), or nothing (the pad words as the controller and the movement input left them).
void tactic_tree(sh2_ctx *c, const sh2_reloc *m, const tactic &k) {
    const auto at = [&](uint32_t off) { return img(m, k.head + off); };
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), at(k.chance));
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    // The distances: x, height, depth.
    c->r[10] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[10], at(k.abs_x));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[10], at(k.abs_y));
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[10], at(k.abs_z));
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    c->r[2] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[2]);
    wr32(c->r[15] + 4, c->r[2] | 0x20u);

    // 1: both standing (A tested first): the hop one time in 16 between 128.0 and 160.0, then the bands
    // of the parity draw.
    if (!standing(c->r[14]) || !standing(c->r[13])) goto step2;
    if (PAD_DX_R12 > 0x800000 && PAD_UDX_R12 < 0xA00000u) {
        GRANDOM(c, at(k.hop));
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, PAD_DIR_SP0 | 0x10u);
            return leave(c);
        }
    }
    GRANDOM(c, at(k.parity));
    if ((c->r[0] & 1u) != 0) {
        if (PAD_DX_R12 < 0x200000) GPAD_PRESS_R1R2(c, 0, 1, press);
        if (PAD_UDX_R12 < 0x300000u) GPAD_PRESS_R1R2(c, 0, 4, press);
        if (PAD_UDX_R12 < 0x400000u) GPAD_PRESS_R1R2(c, PAD_DIR_SP0, 1, press);
        if (PAD_UDX_R12 < 0x500000u) GPAD_PRESS_R1R2(c, PAD_DIR_SP0, 4, press);
        goto step2;
    }
    if (PAD_DX_R12 < 0x200000) GPAD_PRESS_R1R2(c, 0x20, 1, press);
    if (!k.gated) {
        if (PAD_UDX_R12 < 0x300000u) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 1, press);
        if (PAD_UDX_R12 < 0x400000u) GPAD_PRESS_R1R2(c, 0x20, 4, press);
        if (PAD_UDX_R12 < 0x500000u) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 4, press);
        goto step2;
    }
    // The three tiers of the gated even draw: each failed difficulty test goes on to the next tier.
    if (PAD_UDX_R12 < 0x300000u) {
        DIFFICULTY_TEST_SIGNED(at(k.gate[0]));
        if (c->t) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 1, press);
        goto tier64;
    }
    if (PAD_DX_R12 < 0x400000) goto tier64;
    if (PAD_DX_R12 < 0x500000) goto tier80;
    goto step2;
tier64:
    DIFFICULTY_TEST_SIGNED(at(k.gate[1]));
    if (c->t) GPAD_PRESS_R1R2(c, 0x20, 4, press);
tier80:
    DIFFICULTY_TEST_SIGNED(at(k.gate[2]));
    if (c->t) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 4, press);

    // 2: A standing, B in the air.
step2:
    if (!standing(c->r[14]) || !airborne(c->r[13])) goto step3;
    if (PAD_DX_R12 < 0x200000) {
        if (PAD_DY_R11 < 0x600000) GPAD_PRESS_R1R2(c, PAD_DIR_SP4, 1, press);
        if (PAD_DY_R11 < 0x800000) GPAD_PRESS_R1R2(c, 0, 4, press);
    } else if (PAD_UDX_R12 < 0x400000u) {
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
    GCALL(c, img(m, vs::F_0606FFF6), at(k.turn));
    leave(c);
}

}  // namespace

// 060B7B58: type B6E08's move routine (its controller 060B76B2 calls it in the running states).
SH2_BODY(eng_060B7B58, vs::F_060B7B58)
void eng_060B7B58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_tree(c, m, T_060B7B58);
}

// 060B88C8: type 82E0's move routine, 060B7B58's tree at another address.
SH2_BODY(eng_060B88C8, vs::F_060B88C8)
void eng_060B88C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_tree(c, m, T_060B88C8);
}

// 060B944C: type 84A0's move routine: the tree with the difficulty tiers of the even draw.
SH2_BODY(eng_060B944C, vs::F_060B944C)
void eng_060B944C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    tactic_tree(c, m, T_060B944C);
}

#undef DIFFICULTY_TEST_SIGNED
