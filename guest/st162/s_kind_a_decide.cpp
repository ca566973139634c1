// Kind A's computer decisions against the nearest opponent (the control record's R4): the success roll,
// then by the distances, the floors and draws either simulated pad words (held, newly pressed, then the
// turn toward the opponent) or a command request (a recogniser slot's completion byte with its button in
// the changed word) that kind A's special-move decisions start.
//
// Frame: R14 to R8 and PR pushed, then one longword: the direction toward the opponent. R14 = the actor,
// R13 = the opponent, R12 = |dX|, R8 = |dH|, R9 = 4, R10 = the facing correction, R11 = 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr int32_t F16 = 0x00100000, F48 = 0x00300000, F64 = 0x00400000, F80 = 0x00500000, F96 = 0x00600000,
                  F128 = 0x00800000, F160 = 0x00A00000, F256 = 0x01000000, F512 = 0x02000000;
constexpr uint32_t SLOT8 = act::COMMANDS + 4 * 8 + 2, SLOT10 = act::COMMANDS + 4 * 10 + 2,
                   SLOT14 = act::COMMANDS + 4 * 14 + 2, SLOT15 = act::COMMANDS + 4 * 15 + 2;

enum entry_point : uint32_t {
    E_DECIDE = 0x0609AEF8u,
    E_CHARGED_14 = 0x0609B03Eu,
    E_SHOT_15 = 0x0609B138u,
};

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

#define DX     ((int32_t)c->r[12])
#define DY     ((int32_t)c->r[8])
#define TOWARD (rd32(c->r[15]))
// The pad words held h and pressed n, then the turn toward the opponent, the exit.
#define PRESS(c, h, n, ret)                                                                                  \
    do {                                                                                                     \
        wr16((c)->r[14] + act::HELD, (h));                                                                   \
        wr16((c)->r[14] + act::PRESSED, (n));                                                                \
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

// 0609AEF8: the decisions, R4 = the control record. 0609B03E: the charged request from slot 14 (R11 = 1).
// 0609B138: the second button's request from slot 15 (R9 = 4, R11 = 1).
SH2_INNER(st162_kind_a_decide, 0x0609AEF8u, 0x0609B03Eu, 0x0609B138u)
void st162_kind_a_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_DECIDE: break;
    case E_CHARGED_14: REQUEST(c, SLOT14, 0x1000u);
    case E_SHOT_15: REQUEST(c, SLOT15, c->r[9]);
    }
    push_saves(c, st162::SAVES_0609AEF8);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609AF0Eu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609AF20u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609AF30u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609AF40u);
    if ((int32_t)c->r[0] > F16) goto exit;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto under;

    // The floor rules: the jump toward the opponent, the charge's release, the charged request, then by
    // the distance and a parity draw.
    if (DX > F128 && DX < F160) {
        CHANCE_OR(c, 0x0609AF76u, 0x0609AF7Eu, charging);
        wr16(c->r[14] + act::HELD, TOWARD | 0x10u);
        goto exit;
    }
charging:
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (DX < F128) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto exit;
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609AFB6u, 0x0609AFBEu);
    if (c->r[0] == 0) {
        if (rd8(c->r[14] + act::FACING) == 0) GJUMP(c, st162::F_0609B03E);
        REQUEST(c, SLOT15, 0x1000u);
    }
    GRANDOM(c, 0x0609AFDEu);
    if (c->r[0] & 1u) {
        if (DX < F48) PRESS(c, TOWARD, c->r[9], 0x0609AFF4u);
        if (DX < F64) PRESS(c, 0u, c->r[11], 0x0609B004u);
        if (DX < F80) PRESS(c, 0u, c->r[9], 0x0609B014u);
        if (DX < F96) PRESS(c, TOWARD, c->r[11], 0x0609B024u);
        if (DX < F128) PRESS(c, TOWARD, c->r[9], 0x0609B034u);
        if (DX < F256) {
            CHANCE_OR(c, 0x0609B05Au, 0x0609B062u, odd_far);
            REQUEST(c, rd8(c->r[14] + act::FACING) == 0 ? SLOT14 : SLOT15, c->r[11]);
        }
    odd_far:
        if (DX < F512) {
            CHANCE_OR(c, 0x0609B11Au, 0x0609B122u, under);
            if (rd8(c->r[14] + act::FACING) != 0) GJUMP(c, st162::F_0609B138);
            REQUEST(c, SLOT14, c->r[9]);
        }
        goto under;
    }
    if (DX < F48) PRESS(c, 0x20u, c->r[11], 0x0609B0A4u);
    if (DX < F64) PRESS(c, 0x20u, c->r[9], 0x0609B0B4u);
    if (DX < F80) PRESS(c, 0x20u, c->r[9], 0x0609B0C4u);
    if (DX < F128) REQUEST(c, SLOT10, c->r[11]);
    if (DX < F256) {
        CHANCE_OR(c, 0x0609B0F0u, 0x0609B0F8u, under);
        REQUEST(c, SLOT10, c->r[9]);
    }

    // The actor on its floor under an opponent in the air: the leaps of slot 8.
under:
    if (on_floor(c->r[14]) && in_air(c->r[13])) {
        if (DX < F96 && DY < F96) REQUEST(c, SLOT8, c->r[11]);
        if (DX < F96 && DY < F128) REQUEST(c, SLOT8, c->r[9]);
        if (DX >= F96 && DX < F128 && DY < F128) REQUEST(c, SLOT8, c->r[9]);
    }
    // The actor higher: the stance's buttons.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (DX < F64 && DY < F80) PRESS(c, 0x20u, c->r[11], 0x0609B1B0u);
        if (DX < F64 && DY < F96) PRESS(c, 0x20u, c->r[9], 0x0609B1C6u);
        if (DX >= F64 && DX < F128 && DY < F96) PRESS(c, 0x20u, c->r[9], 0x0609B1DCu);
    }
    // Both in the air, the opponent higher.
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (DX < F64 && DY < F80) PRESS(c, 0u, c->r[11], 0x0609B20Au);
        if (DX < F96 && DY < F96) PRESS(c, 0u, c->r[9], 0x0609B220u);
    }
exit:
    c->r[15] += 4;
    pop_saves(c, st162::SAVES_0609AEF8);
    RTS(c);
}
