// Kind A's decisions from its pad words and completed command slots: the movements (by a jump into
// GAME.BIN's setter) and the special moves of slots 1, 8, 10, 14 and 15 (the ground and air attacks
// are ST092.BIN's kind A's, held from guest/common); each special routine returns R0 = 1 when it
// started a move.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609AC66: slot 15's completion byte cleared, R0 = 1, the special moves' frame popped. 0609ACC6: R0 = 0
// and return; no routine reaches it.
SH2_SAME(0x0609AC66, st092_0609B7E2)
SH2_SAME(0x0609ACC6, m_0krnl_06016810)

namespace {

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum movement_entry : uint32_t {
    E_MOVE = 0x0609A7A2u,
    E_MOVE_TURN_1 = 0x0609A860u,
};
enum special_entry : uint32_t {
    E_SPECIAL = 0x0609AB72u,
    E_SPECIAL_14 = 0x0609AC00u,
};

}  // namespace

// 0609A7A2: the movements of actor R4 (R14 pushed, then the action in it): the fighter's choice as the
// other stages that hold it state it. 0609A860: from the standing turn's test for facing 1 on (R5 = the
// held word, R6 = the facing, R14 = the action).
SH2_INNER(st162_kind_a_movement, 0x0609A7A2u, 0x0609A860u)
void st162_kind_a_movement(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0;
    if (e == E_MOVE_TURN_1) {
        to = stage_leaper_movement(c->r[4], c->r[14], c->r[5] & 0xFFFFu, (int32_t)c->r[6], true);
    } else {
        push_saves(c, st162::SAVES_0609A7A2);
        const uint32_t a = c->r[4];
        c->r[14] = rd8(a + act::ACTION);
        to = stage_leaper_movement(a, c->r[14], rd16(a + act::HELD), (int32_t)rds8(a + act::FACING));
    }
    pop_saves(c, st162::SAVES_0609A7A2);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609A952: the ground attacks are ST092.BIN's kind A's attack selection, held from guest/common.

// 0609AAC8: the air attacks are ST092.BIN's kind A's air attack selection, held from guest/common.

// 0609AB72: the special moves of actor R4: slot 1, then slots 8 and 10 by the changed word's buttons.
// 0609AC00: slots 14 and 15 by the buttons (the facing written first), then the charged bit 0x1000
// (R3 = the actor + 344, R4 and R5 = the two buttons, R6 = the changed word; the word below the frame
// holds R3). R0 = 1 when a move was started or the lightning tried.
SH2_INNER(st162_kind_a_specials, 0x0609AB72u, 0x0609AC00u)
void st162_kind_a_specials(sh2_ctx *c, uint32_t e) {
    if (e == E_SPECIAL_14) goto slots_14_15;
    push_saves(c, st162::SAVES_0609AB72);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609AB8Cu, c->r[14]);
        wr8(c->r[14] + done_of(1), c->r[13]);
        c->r[0] = c->r[12];
        goto exit;
    }
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 1u;
    c->r[5] = c->r[6] & 4u;
    if (rds8(c->r[14] + done_of(8)) == 1 && (c->r[4] != 0 || c->r[5] != 0)) {
        // The button's setter and return point, chosen before R4 takes the actor.
        const uint32_t ret = c->r[4] != 0 ? 0x0609ABB4u : 0x0609ABC0u;
        c->r[2] = c->r[4] != 0 ? st162::F_06099CC6 : st162::F_06099D58;
        GCALL_ARGS(c, c->r[2], ret, c->r[14]);
        wr8(c->r[14] + done_of(8), c->r[13]);
        c->r[0] = c->r[12];
        goto exit;
    }
    if (rds8(c->r[14] + done_of(10)) == 1 && (c->r[4] != 0 || c->r[5] != 0)) {
        // The button's setter and return point, chosen before R4 takes the actor.
        const uint32_t ret = c->r[4] != 0 ? 0x0609ABE2u : 0x0609ABEEu;
        c->r[2] = c->r[4] != 0 ? st162::F_06099DA2 : st162::F_06099DD6;
        GCALL_ARGS(c, c->r[2], ret, c->r[14]);
        wr8(c->r[14] + done_of(10), c->r[13]);
        c->r[0] = c->r[12];
        goto exit;
    }
    c->r[3] = c->r[14] + 344;
    wr32(c->r[15], c->r[3]);

slots_14_15:
    // Slot 14 at R3 + 2 turns toward greater X, slot 15 at R3 + 6 toward smaller X.
    if (rds8(c->r[3] + 2) == 1 && (c->r[4] != 0 || c->r[5] != 0)) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        // The button's setter and return point, chosen before R4 takes the actor.
        const uint32_t ret = c->r[4] != 0 ? 0x0609AC14u : 0x0609AC26u;
        c->r[2] = c->r[4] != 0 ? st162::F_06099E0A : st162::F_06099E38;
        GCALL_ARGS(c, c->r[2], ret, c->r[14]);
        wr8(c->r[14] + done_of(14), c->r[13]);
        c->r[0] = c->r[12];
        goto exit;
    }
    if (rds8(c->r[3] + 6) == 1 && (c->r[4] != 0 || c->r[5] != 0)) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        // The button's setter and return point, chosen before R4 takes the actor.
        const uint32_t ret = c->r[4] != 0 ? 0x0609AC4Cu : 0x0609AC5Eu;
        c->r[2] = c->r[4] != 0 ? st162::F_06099E0A : st162::F_06099E38;
        GCALL_ARGS(c, c->r[2], ret, c->r[14]);
        GJUMP(c, st162::F_0609AC66);
    }
    if ((c->r[6] & 0x1000u) == 0) {
        c->r[0] = 0;
        goto exit;
    }
    if (rds8(c->r[14] + done_of(14)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, st162::F_06099E9C, 0x0609AC88u, c->r[14]);
        wr8(c->r[14] + done_of(14), c->r[13]);
        c->r[0] = c->r[12];
        goto exit;
    }
    if (rds8(c->r[14] + done_of(15)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        GCALL_ARGS(c, st162::F_06099E9C, 0x0609ACA6u, c->r[14]);
        GJUMP(c, st162::F_0609AC66);
    }
    c->r[0] = 0;
exit:
    c->r[15] += 4;
    pop_saves(c, st162::SAVES_0609AB72);
    RTS(c);
}
