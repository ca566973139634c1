// Kind A's computer control: the control record's step (the actor's liveness, the pad words cleared,
// the set-up into action 12, a random target the generic input steers toward, the nearest opponent)
// and the attack decisions against that opponent by the distances, the difficulty and one-in-16 draws,
// written as the actor's simulated pad words.
//
// Decisions: R14 = the actor A, R13 = the opponent O, R12 = |dX|, R10 = |dH|, R8 = 1, R9 = 4 from the
// ground rules on, R11 = GAME.BIN's turn toward the opponent; the frame R14 to R8 and PR, then two
// longwords below it: R15 + 0 the direction toward O with the stance bit, R15 + 4 the direction alone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48, ENDED = 49;
constexpr int32_t F32 = 0x00200000, F48 = 0x00300000, F64 = 0x00400000, F80 = 0x00500000, F96 = 0x00600000,
                  F128 = 0x00800000, F160 = 0x00A00000;

enum step_entry : uint32_t {
    E_START = 0x0609DE12u,
    E_PUSH14 = 0x0609DE14u,
    E_PUSH13 = 0x0609DE18u,
    E_STEP = 0x0609DE1Au,
};
enum decide_entry : uint32_t {
    E_DECIDE = 0x0609DF14u,
    E_GROUND = 0x0609DF96u,
    E_MIDDLE = 0x0609E0E8u,
};

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_ground(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The pad words held h and pressed n, then the turn toward O (which may take them back); the exit.
#define PRESS_CALL_EXIT(c, h, n, ret)                                                                        \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (n));                                                                           \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[11], (ret));                                                                       \
        goto exit;                                                                                           \
    } while (0)
// A one-in-16 draw: true when the random number's low four bits are 0.
#define DRAW_OR_LOW(c, ret, miss)                                                                            \
    do {                                                                                                     \
        GRANDOM((c), (ret));                                                                                 \
        if (((c)->r[0] & 0xFu) != 0) goto miss;                                                              \
    } while (0)

}  // namespace

// 0609DE12: the control step, R4 = the control record (R5 = 48, the ending state). 0609DE14, 0609DE18
// and 0609DE1A: the push chain's later steps (R14 = the record from 0609DE14 on).
SH2_INNER(st091_kind_a_cpu, 0x0609DE12u, 0x0609DE14u, 0x0609DE18u, 0x0609DE1Au)
void st091_kind_a_cpu(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: c->r[5] = ENDING; [[fallthrough]];
    case E_PUSH14:
        push_saves(c, st091::SAVES_0609DE12);
        c->r[14] = c->r[4];
        break;
    case E_PUSH13: push_saves(c, st091::SAVES_0609DE12, 1); break;
    case E_STEP: push_saves(c, st091::SAVES_0609DE12, 2); break;
    }
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[4] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[5]);
        goto by_state;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto exit;
    wr16(c->r[13] + act::HELD, c->r[4]);
    wr16(c->r[13] + act::PRESSED, c->r[4]);
    wr16(c->r[13] + act::CHANGED, c->r[4]);
by_state:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto exit;
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609DE74u, c->r[13]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609DE7Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 12);
        wr8(c->r[13] + act::MOTION, 2);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto exit;
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609DEA4u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609DEAEu);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609DECCu, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609DED6u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto exit;
        c->r[4] = c->r[14];
        pop_saves(c, st091::SAVES_0609DE12);
        GJUMP(c, st091::F_0609DF14);
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDED); [[fallthrough]];
    case ENDED:
        c->r[4] = c->r[14];
        pop_saves(c, st091::SAVES_0609DE12);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
exit:
    pop_saves(c, st091::SAVES_0609DE12);
    RTS(c);
}

// 0609DF14: the attack decisions, R4 = the control record. 0609DF96: the ground rules (R3 = A's floor,
// R2 = its height, T = both equal). 0609E0E8: from the middle range's rules on.
SH2_INNER(st091_kind_a_decide, 0x0609DF14u, 0x0609DF96u, 0x0609E0E8u)
void st091_kind_a_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_DECIDE: break;
    case E_GROUND: goto ground;
    case E_MIDDLE: goto middle;
    }
    push_saves(c, st091::SAVES_0609DF14);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609DF2Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609DF3Cu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609DF4Cu);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609DF5Cu);
    if ((int32_t)c->r[0] > 0x00100000) goto exit;
    c->r[0] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[0]);
    wr32(c->r[15] + 0, c->r[0] | 0x20u);
    c->r[8] = 1;
    c->r[11] = game::F_0606EEFE;
    c->r[3] = rd32(c->r[14] + act::FLOOR);
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->t = c->r[2] == c->r[3];
ground:
    c->r[9] = 4;
    if (!c->t || !on_ground(c->r[13])) goto height;
    if (PAD_DX_R12 > F128 && PAD_DX_R12 < F160) {
        DRAW_OR_LOW(c, 0x0609DFBAu, no_jump);
        wr16(c->r[14] + act::HELD,
             (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
        goto exit;
    }
no_jump:
    GRANDOM(c, 0x0609DFD8u);
    if (c->r[0] & 1u) {
        if (PAD_DX_R12 < F32) PRESS_CALL_EXIT(c, 0u, c->r[8], 0x0609DFF2u);
        if (PAD_DX_R12 < F48) PRESS_CALL_EXIT(c, 0u, c->r[9], 0x0609E002u);
        if (PAD_DX_R12 < F64) PRESS_CALL_EXIT(c, PAD_DIR_SP4, c->r[8], 0x0609E012u);
        if (PAD_DX_R12 < F80) PRESS_CALL_EXIT(c, PAD_DIR_SP4, c->r[9], 0x0609E022u);
        goto height;
    }
    if (PAD_DX_R12 < F32) PRESS_CALL_EXIT(c, 0x20u, c->r[8], 0x0609E036u);
    if (PAD_DX_R12 < F48) {
        const int32_t d = (int32_t)rds8(k0::DIFFICULTY);
        if (d == 2) PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[8], 0x0609E056u);
        if (d != 1) goto height;
        DRAW_OR_LOW(c, 0x0609E066u, d1_second);
        PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[8], 0x0609E076u);
    d1_second:
        DRAW_OR_LOW(c, 0x0609E084u, d1_third);
        PRESS_CALL_EXIT(c, 0x20u, c->r[9], 0x0609E094u);
    d1_third:
        DRAW_OR_LOW(c, 0x0609E0A2u, height);
        PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[9], 0x0609E0B2u);
    }
middle:
    if (PAD_DX_R12 < F64) {
        const int32_t d = (int32_t)rds8(k0::DIFFICULTY);
        if (d == 2) PRESS_CALL_EXIT(c, 0x20u, c->r[9], 0x0609E104u);
        if (d != 1) goto height;
        DRAW_OR_LOW(c, 0x0609E114u, middle_second);
        PRESS_CALL_EXIT(c, 0x20u, c->r[9], 0x0609E124u);
    middle_second:
        DRAW_OR_LOW(c, 0x0609E132u, height);
        PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[9], 0x0609E142u);
    }
    if (PAD_DX_R12 < F80) {
        const int32_t d = (int32_t)rds8(k0::DIFFICULTY);
        if (d == 2) PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[9], 0x0609E15Eu);
        if (d != 1) goto height;
        DRAW_OR_LOW(c, 0x0609E16Eu, height);
        PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[9], 0x0609E17Eu);
    }

    // The height rules: O above its ground, A higher than O, both in the air with A lower.
height:
    if (on_ground(c->r[14]) && above_ground(c->r[13])) {
        if (PAD_DX_R12 < F32 && PAD_DH_R10 < F96) PRESS_CALL_EXIT(c, PAD_DIR_SP0, c->r[8], 0x0609E1A6u);
        if (PAD_DX_R12 < F64 && PAD_DH_R10 < F128) PRESS_CALL_EXIT(c, 0u, c->r[9], 0x0609E1BCu);
        if (PAD_DX_R12 < F96 && PAD_DH_R10 > F96) PRESS_CALL_EXIT(c, 0x20u, c->r[9], 0x0609E1D2u);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < F48 && PAD_DH_R10 < F80) PRESS_CALL_EXIT(c, 0x20u, c->r[8], 0x0609E1F2u);
        if (PAD_DX_R12 < F96 && PAD_DH_R10 < F96) PRESS_CALL_EXIT(c, 0x20u, c->r[9], 0x0609E208u);
    }
    if (above_ground(c->r[14]) && above_ground(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < F48 && PAD_DH_R10 < F80) PRESS_CALL_EXIT(c, 0u, c->r[8], 0x0609E23Au);
        if (PAD_DX_R12 < F96 && PAD_DH_R10 < F96) PRESS_CALL_EXIT(c, 0u, c->r[9], 0x0609E250u);
    }
exit:
    c->r[15] += 8;
    pop_saves(c, st091::SAVES_0609DF14);
    RTS(c);
}

#undef PRESS_CALL_EXIT
#undef DRAW_OR_LOW
