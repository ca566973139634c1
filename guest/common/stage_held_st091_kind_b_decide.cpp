// ST091.BIN's kind B's computer decisions against the nearest opponent, written once against ST091.BIN's
// addresses for the stages that hold them (ST091.BIN in place, ST092.BIN's fighter C's attack chooser
// 0x38 higher): the success roll, the far gauge move, then by the distances, the floors and draws of one
// in 16 or 32 either simulated pad words (held, newly pressed) or a command flag (a recogniser slot's
// completion byte, with a button in the changed word) that the kind's control layer reads as a player's
// input. Many outputs end with the turn toward the opponent (GAME.BIN's facing correction), which may
// take the pad words back.
//
// Frame: R14 and R13 pushed, then R12 to R8 and PR, then two longwords: R15 + 0 the direction toward O
// (first |dZ|), R15 + 4 the direction with the stance bit. R14 = the actor A, R13 = the opponent O, R12 =
// |dX|, R8 = |dH|, R11 = 1, R9 = 4, R10 = the absolute value, then the facing correction.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr int32_t F16 = 0x00100000, F32 = 0x00200000, F48 = 0x00300000, F64 = 0x00400000, F80 = 0x00500000,
                  F96 = 0x00600000, F128 = 0x00800000, F160 = 0x00A00000, F256 = 0x01000000,
                  F384 = 0x01800000, F512 = 0x02000000;

// The completion bytes of the command-recogniser slots the decisions flag.
constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_9 = act::COMMANDS + 4 * 9 + 2,
                   DONE_10 = act::COMMANDS + 4 * 10 + 2, DONE_12 = act::COMMANDS + 4 * 12 + 2,
                   DONE_13 = act::COMMANDS + 4 * 13 + 2;

constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR};

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_ground(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool gauge_above_64(uint32_t a) {
    return (int32_t)rds16(a + act::GAUGE) > 64;
}
// Slot 12 for facing 0, slot 13 otherwise.
uint32_t done_12_13(uint32_t a) {
    return rd8(a + act::FACING) == 0 ? DONE_12 : DONE_13;
}

// The pad words held h and pressed n, then the turn toward O.
#define PRESS_AND_FACE(c, h, n, ret)                                                                         \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (n));                                                                           \
        FACE_EXIT(c, ret);                                                                                   \
    } while (0)
#define FACE_EXIT(c, ret)                                                                                    \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[10], (ret));                                                                       \
        goto exit;                                                                                           \
    } while (0)
// A slot's completion byte set (R11 = 1) and the button v in the changed word.
#define FLAG_R11(c, at, v)                                                                                   \
    do {                                                                                                     \
        wr8((c)->r[14] + (at), (c)->r[11]);                                                                  \
        wr16((c)->r[14] + act::CHANGED, (v));                                                                \
    } while (0)
// A draw with the low `mask` bits zero (the masked value through the absolute value); else `miss`.
#define DRAW_OR_MASK(c, mask, ret, ret_abs, miss)                                                            \
    do {                                                                                                     \
        GRANDOM_MASK_ABS((c), (mask), (ret), (ret_abs));                                                     \
        if ((c)->r[0] != 0) goto miss;                                                                       \
    } while (0)

}  // namespace

// 060A0100: the decisions, R4 = the control record. 060A0104: from the rest of the frame's pushes on
// (R14 and R13 pushed).
SH2_BODY(stg_060A0100, st091::F_060A0100, st091::F_060A0104)
void stg_060A0100(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, SAVES, entry == st091::F_060A0104 ? 2 : 0);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x060A0118u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    c->r[10] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[10], img(m, 0x060A012Au), rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[10], img(m, 0x060A0138u), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[8] = c->r[0];
    GCALL_ARGS(c, c->r[10], img(m, 0x060A0146u), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15] + 0, c->r[0]);
    c->r[11] = 1;
    c->r[9] = 4;

    // The far gauge move, tried before the depth test.
    if (PAD_DX_R12 > F384 && gauge_above_64(c->r[14])) {
        DRAW_OR_MASK(c, 0xFu, img(m, 0x060A0168u), img(m, 0x060A0170u), near);
        FLAG_R11(c, done_12_13(c->r[14]), 0x1000u);
        goto exit;
    }
near:
    if ((int32_t)rd32(c->r[15] + 0) > F16) goto exit;
    c->r[0] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 0, c->r[0]);
    wr32(c->r[15] + 4, c->r[0] | 0x20u);
    c->r[10] = game::F_0606EEFE;
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto height;

    // The ground rules.
    if (PAD_DX_R12 > F128 && PAD_DX_R12 < F160) {
        GRANDOM(c, img(m, 0x060A01C6u));
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto exit;
        }
    }
    GRANDOM(c, img(m, 0x060A01E4u));
    if ((c->r[0] & 1u) == 0) goto even;
    if (PAD_DX_R12 < F48) {
        DRAW_OR_MASK(c, 0xFu, img(m, 0x060A01F6u), img(m, 0x060A01FEu), odd_flag);
        wr16(c->r[14] + act::HELD, rd8(c->r[14] + act::FACING) == 0 ? 0x80u : 0x40u);
        wr8(c->r[14] + DONE_10, c->r[11]);
        goto exit;
    }
odd_flag:
    if (PAD_DX_R12 < F128) {
        DRAW_OR_MASK(c, 0x1Fu, img(m, 0x060A0222u), img(m, 0x060A022Au), odd_press);
        wr8(c->r[14] + DONE_10, c->r[11]);
        FACE_EXIT(c, img(m, 0x060A023Cu));
    }
odd_press:
    if (PAD_DX_R12 < F32) PRESS_AND_FACE(c, PAD_DIR_SP0, c->r[9], img(m, 0x060A0254u));
    if (PAD_DX_R12 < F48) PRESS_AND_FACE(c, 0u, c->r[11], img(m, 0x060A0266u));
    if (PAD_DX_R12 < F64) PRESS_AND_FACE(c, PAD_DIR_SP0, c->r[11], img(m, 0x060A0278u));
    if (PAD_DX_R12 < F80) PRESS_AND_FACE(c, PAD_DIR_SP0, c->r[9], img(m, 0x060A028Au));
    if (PAD_DX_R12 < F128) {
        DRAW_OR_MASK(c, 0x1Fu, img(m, 0x060A0298u), img(m, 0x060A02A0u), odd_far);
        FLAG_R11(c, DONE_9, c->r[11]);
        goto exit;
    }
odd_far:
    if (PAD_DX_R12 < F256) {
        DRAW_OR_MASK(c, 0x1Fu, img(m, 0x060A02BCu), img(m, 0x060A02C4u), odd_gauge);
        FLAG_R11(c, DONE_9, c->r[9]);
        goto exit;
    }
odd_gauge:
    if (PAD_DX_R12 < F512 && gauge_above_64(c->r[14])) {
        DRAW_OR_MASK(c, 0xFu, img(m, 0x060A02E8u), img(m, 0x060A02F0u), height);
        FLAG_R11(c, DONE_8, 0x1000u);
        FACE_EXIT(c, img(m, 0x060A0304u));
    }
    goto height;
even:
    if (PAD_DX_R12 < F48) {
        DRAW_OR_MASK(c, 0xFu, img(m, 0x060A031Au), img(m, 0x060A0322u), even_press);
        FLAG_R11(c, done_12_13(c->r[14]), c->r[9]);
        goto exit;
    even_press:
        if (PAD_DX_R12 < F32) PRESS_AND_FACE(c, 0u, c->r[9], img(m, 0x060A0350u));
        PRESS_AND_FACE(c, PAD_DIR_SP4, c->r[11], img(m, 0x060A035Eu));
    }
    if (PAD_DX_R12 < F80) PRESS_AND_FACE(c, 0x20u, c->r[9], img(m, 0x060A0374u));
    if (PAD_DX_R12 < F128) {
        FLAG_R11(c, done_12_13(c->r[14]), c->r[11]);
        goto exit;
    }
    if (PAD_DX_R12 < F160) PRESS_AND_FACE(c, PAD_DIR_SP4, c->r[9], img(m, 0x060A03A0u));

    // The height rules: O above its ground, A higher than O, both in the air with A lower.
height:
    if (on_ground(c->r[14]) && above_ground(c->r[13])) {
        if (PAD_DX_R12 < F32 && PAD_DH_R8 < F96) PRESS_AND_FACE(c, 0u, c->r[9], img(m, 0x060A03D6u));
        if (PAD_DX_R12 < F64 && PAD_DH_R8 < F96) {
            FLAG_R11(c, DONE_8, c->r[11]);
            FACE_EXIT(c, img(m, 0x060A03F4u));
        }
        if (PAD_DX_R12 < F96 && PAD_DH_R8 > F96) {
            FLAG_R11(c, DONE_8, c->r[9]);
            FACE_EXIT(c, img(m, 0x060A0414u));
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < F48 && PAD_DH_R8 < F80) PRESS_AND_FACE(c, 0u, c->r[11], img(m, 0x060A0436u));
        if (PAD_DX_R12 < F80 && PAD_DH_R8 < F96) PRESS_AND_FACE(c, 0x20u, c->r[9], img(m, 0x060A044Cu));
        goto exit;
    }
    if (above_ground(c->r[14]) && above_ground(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < F48 && PAD_DH_R8 < F80) PRESS_AND_FACE(c, 0u, c->r[11], img(m, 0x060A047Eu));
        if (PAD_DX_R12 < F80 && PAD_DH_R8 < F96) PRESS_AND_FACE(c, 0u, c->r[9], img(m, 0x060A0494u));
    }
exit:
    c->r[15] += 8;
    pop_saves(c, SAVES);
    RTS(c);
}

#undef PRESS_AND_FACE
#undef FACE_EXIT
#undef FLAG_R11
#undef DRAW_OR_MASK
