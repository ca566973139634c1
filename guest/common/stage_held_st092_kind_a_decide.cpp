// ST092.BIN's kind A's computer decisions (its fighter A's attack chooser), written once against ST092.BIN's
// addresses for the stages that hold them (ST092.BIN in place, ST162.BIN's kind A 0xB68 lower): against
// the nearest opponent (the control record's R4): the success roll,
// then by the distances, the floors and draws either simulated pad words (held, newly pressed, then the
// turn toward the opponent) or a command request (a recogniser slot's completion byte with its button in
// the changed word) that kind A's special-move decisions start.
//
// Frame: R14 to R8 and PR pushed, then one longword: the direction toward the opponent. R14 = the actor,
// R13 = the opponent, R12 = |dX|, R8 = |dH|, R9 = 4, R10 = the facing correction, R11 = 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

void st092_0609BB1C(sh2_ctx *c);  // the held word 0x0090, then the frame dropped (stage_st092.cpp)

namespace {

constexpr int32_t F16 = 0x00100000, F48 = 0x00300000, F64 = 0x00400000, F80 = 0x00500000, F96 = 0x00600000,
                  F128 = 0x00800000, F160 = 0x00A00000, F256 = 0x01000000, F512 = 0x02000000;
constexpr uint32_t SLOT8 = act::COMMANDS + 4 * 8 + 2, SLOT10 = act::COMMANDS + 4 * 10 + 2,
                   SLOT14 = act::COMMANDS + 4 * 14 + 2, SLOT15 = act::COMMANDS + 4 * 15 + 2;

constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR};

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The pad words held h and pressed n, then the turn toward the opponent, the exit.
#define PRESS_TURN_EXIT(c, h, n, ret)                                                                        \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (n));                                                                           \
        GCALL_ARGS((c), (c)->r[10], (ret), (c)->r[14], (c)->r[13]);                                          \
        goto exit;                                                                                           \
    } while (0)
// A command request: the completion byte at `at` = 1 (R11), the changed word b; the exit.
#define REQUEST(c, at, b)                                                                                    \
    do {                                                                                                     \
        wr8((c)->r[14] + (at), (c)->r[11]);                                                                  \
        wr16((c)->r[14] + act::CHANGED, (b));                                                                \
        goto exit;                                                                                           \
    } while (0)
// A one-in-16 draw (the low four bits through the absolute value); `miss` unless they are 0.
#define CHANCE_OR(c, ret, ret_abs, miss)                                                                     \
    do {                                                                                                     \
        GRANDOM_MASK_ABS((c), 0xFu, (ret), (ret_abs));                                                       \
        if ((c)->r[0] != 0) goto miss;                                                                       \
    } while (0)

}  // namespace

// 0609BA60: the decisions, R4 = the control record. 0609BBA6: the charged request from slot 14 (R11 = 1).
// 0609BCA0: the second button's request from slot 15 (R9 = 4, R11 = 1). 0609BD7C: the rules with the
// actor higher, then those with both in the air (the frame's registers all set). Their presses share the
// turn tail at 0609BDB4 (no room for five calls of their own before it), so each returns at that tail's
// return point 0609BDBA.
SH2_BODY(stg_0609BA60, st092::F_0609BA60, st092::F_0609BBA6, st092::F_0609BCA0, st092::F_0609BD7C)
void stg_0609BA60(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st092::F_0609BBA6) goto charged_14;
    if (entry == st092::F_0609BCA0) goto shot_15;
    if (entry == st092::F_0609BD7C) goto higher;
    push_saves(c, SAVES);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609BA76u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609BA88u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609BA98u));
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609BAA8u));
    if ((int32_t)c->r[0] > F16) goto exit;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto under;

    // The floor rules: the jump toward the opponent, the charge's release, the charged request, then by
    // the distance and a parity draw.
    if (PAD_DX_R12 > F128 && PAD_DX_R12 < F160) {
        CHANCE_OR(c, img(m, 0x0609BADEu), img(m, 0x0609BAE6u), charging);
        // Toward greater X the jump is the tail at 0609BB1C (held word 0x0090, the frame dropped).
        if (PAD_DIR_SP0 == 0x80u) {
            st092_0609BB1C(c);
            return;
        }
        wr16(c->r[14] + act::HELD, PAD_DIR_SP0 | 0x10u);
        goto exit;
    }
charging:
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (PAD_DX_R12 < F128) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto exit;
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, img(m, 0x0609BB1Eu), img(m, 0x0609BB26u));
    if (c->r[0] == 0) {
        if (rd8(c->r[14] + act::FACING) == 0) goto charged_14;
        REQUEST(c, SLOT15, 0x1000u);
    }
    GRANDOM(c, img(m, 0x0609BB46u));
    if (c->r[0] & 1u) {
        if (PAD_DX_R12 < F48) PRESS_TURN_EXIT(c, PAD_DIR_SP0, c->r[9], img(m, 0x0609BB5Cu));
        if (PAD_DX_R12 < F64) PRESS_TURN_EXIT(c, 0u, c->r[11], img(m, 0x0609BB6Cu));
        if (PAD_DX_R12 < F80) PRESS_TURN_EXIT(c, 0u, c->r[9], img(m, 0x0609BB7Cu));
        if (PAD_DX_R12 < F96) PRESS_TURN_EXIT(c, PAD_DIR_SP0, c->r[11], img(m, 0x0609BB8Cu));
        if (PAD_DX_R12 < F128) PRESS_TURN_EXIT(c, PAD_DIR_SP0, c->r[9], img(m, 0x0609BB9Cu));
        if (PAD_DX_R12 < F256) {
            CHANCE_OR(c, img(m, 0x0609BBC2u), img(m, 0x0609BBCAu), odd_far);
            REQUEST(c, rd8(c->r[14] + act::FACING) == 0 ? SLOT14 : SLOT15, c->r[11]);
        }
    odd_far:
        if (PAD_DX_R12 < F512) {
            CHANCE_OR(c, img(m, 0x0609BC82u), img(m, 0x0609BC8Au), under);
            if (rd8(c->r[14] + act::FACING) != 0) goto shot_15;
            REQUEST(c, SLOT14, c->r[9]);
        }
        goto under;
    }
    if (PAD_DX_R12 < F48) PRESS_TURN_EXIT(c, 0x20u, c->r[11], img(m, 0x0609BC0Cu));
    if (PAD_DX_R12 < F64) PRESS_TURN_EXIT(c, 0x20u, c->r[9], img(m, 0x0609BC1Cu));
    if (PAD_DX_R12 < F80) PRESS_TURN_EXIT(c, 0x20u, c->r[9], img(m, 0x0609BC2Cu));
    if (PAD_DX_R12 < F128) REQUEST(c, SLOT10, c->r[11]);
    if (PAD_DX_R12 < F256) {
        CHANCE_OR(c, img(m, 0x0609BC58u), img(m, 0x0609BC60u), under);
        REQUEST(c, SLOT10, c->r[9]);
    }

    // The actor on its floor under an opponent in the air: the leaps of slot 8.
under:
    if (on_floor(c->r[14]) && in_air(c->r[13])) {
        if (PAD_DX_R12 < F96 && PAD_DY_R8 < F96) REQUEST(c, SLOT8, c->r[11]);
        if (PAD_DX_R12 < F96 && PAD_DY_R8 < F128) REQUEST(c, SLOT8, c->r[9]);
        if (PAD_DX_R12 >= F96 && PAD_DX_R12 < F128 && PAD_DY_R8 < F128) REQUEST(c, SLOT8, c->r[9]);
    }
    // The actor higher: the stance's buttons.
higher:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < F64 && PAD_DY_R8 < F80) PRESS_TURN_EXIT(c, 0x20u, c->r[11], img(m, 0x0609BDBAu));
        if (PAD_DX_R12 < F64 && PAD_DY_R8 < F96) PRESS_TURN_EXIT(c, 0x20u, c->r[9], img(m, 0x0609BDBAu));
        if (PAD_DX_R12 >= F64 && PAD_DX_R12 < F128 && PAD_DY_R8 < F96)
            PRESS_TURN_EXIT(c, 0x20u, c->r[9], img(m, 0x0609BDBAu));
    }
    // Both in the air, the opponent higher.
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < F64 && PAD_DY_R8 < F80) PRESS_TURN_EXIT(c, 0u, c->r[11], img(m, 0x0609BDBAu));
        if (PAD_DX_R12 < F96 && PAD_DY_R8 < F96) PRESS_TURN_EXIT(c, 0u, c->r[9], img(m, 0x0609BDBAu));
    }
    goto exit;
    // The two requests by the facing that other paths jump to.
charged_14:
    REQUEST(c, SLOT14, 0x1000u);
shot_15:
    REQUEST(c, SLOT15, c->r[9]);
exit:
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}

#undef PRESS_TURN_EXIT
#undef REQUEST
#undef CHANCE_OR
