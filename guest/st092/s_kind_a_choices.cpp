// Kind A's movement, attack and air-attack selections from the pad words: the first test that fires
// starts its action (the movements by a jump into GAME.BIN's setter, the attacks by a call and R0 = 1).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum attack_entry : uint32_t {
    E_HEAD = 0x0609B4BAu,
    E_REST = 0x0609B4C0u,
    E_DONE2 = 0x0609B4F2u,
    E_SECOND = 0x0609B552u,
    E_BOX = 0x0609B5C0u,
    E_STANCE = 0x0609B604u,
};

}  // namespace

// 0609B30A: the movement selection of actor R4 from the held word: the depth plane, the 0x0002 group,
// the jump, the turns out of and in the stance, into and out of the stance, the walk and the stop, the
// fighter's choice as the other stages that hold it state it. R14 is pushed and holds the action; the
// walk toward smaller X goes through the walk's tail 0609B480 with R14 still pushed.
SH2_ENTRY void st092_0609B30A(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609B480);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    const int32_t facing = (int32_t)rds8(a + act::FACING);
    const uint32_t to = stage_leaper_movement(a, c->r[14], rd16(a + act::HELD), facing);
    if (to == game::F_0606AB1C && facing == 1) GJUMP(c, st092::F_0609B480);
    pop_saves(c, st092::SAVES_0609B480);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609B4BA: the attack selection of actor R4 (R14 and R13 pushed, R14 = the actor); 0609B4C0 the rest of
// its frame and the selection: the dashes of command slots 2 to 4, then the buttons by the held
// direction, then the stance's buttons. 0609B4F2: slot 2 cleared, R0 = 1. 0609B552: the second button
// without a direction (T = not pressed), then the direction cases (R12 = the direction, R6 = the held
// word, R5 and R4 = the buttons). 0609B5C0: the rest of the box of action 161 (R0 = 32, R5 = 8, R4 = the
// box record, R3 = GAME.BIN's box routine), R0 = 1. 0609B604: the stance's buttons.
SH2_INNER(st092_kind_a_attacks, 0x0609B4BAu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u)
void st092_kind_a_attacks(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, ret = 0;
    switch (e) {
    case E_HEAD:
        push_saves(c, st092::SAVES_0609B4BA);  // R14 is pushed before it takes the actor
        c->r[14] = c->r[4];
        break;
    case E_REST: push_saves(c, st092::SAVES_0609B4BA, 2); break;
    case E_DONE2: goto done2;
    case E_SECOND: goto second;
    case E_BOX: goto box_rest;
    case E_STANCE: goto stance;
    }
    c->r[15] -= 4;
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & 0xF0u);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st092::F_0609A746, 0x0609B4F2u, c->r[14]);
            goto done2;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, st092::F_0609A746, 0x0609B50Eu, c->r[14]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            c->r[0] = c->r[11];
            goto exit;
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, st092::F_0609A778, 0x0609B528u, c->r[14]);
        // 0609B526's work, run on into: the completion byte = R13, R0 = 1, the frame popped.
        c->r[0] = done_of(4);
        wr8(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = 1;
        goto exit;
    }
    c->r[12] = rd16(c->r[15]);
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 1u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 4u;
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            to = game::F_0606AF70, ret = 0x0609B54Cu;
            goto call;
        }
        c->t = c->r[4] == 0;
    second:
        if (!c->t && c->r[12] == 0) {
            to = game::F_0606AF0C, ret = 0x0609B55Cu;
            goto call;
        }
    }
    if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        c->r[11] = 0x20;
        if (c->r[5] != 0) {
            to = game::F_0606AFA2, ret = 0x0609B578u;
            goto call;
        }
        if (c->r[4] != 0) {
            GCALL_ARGS(c, st092::F_0609A7B2, 0x0609B588u, c->r[14]);
            c->r[4] = game::BOX_REQUEST;
            wr8(c->r[4] + 4, 184);
            wr8(c->r[4] + 5, 26);
            c->r[5] = 8;
            wr16(c->r[4] + 6, c->r[5]);
            wr16(c->r[4] + 8, 0xFFD0u);
            wr16(c->r[4] + 10, c->r[13]);
            c->r[0] = 0x20;
            c->r[3] = game::F_0606E0E0;
        box_rest:
            wr16(c->r[4] + 12, c->r[0]);
            wr16(c->r[4] + 14, c->r[5]);
            wr16(c->r[4] + 16, c->r[5]);
            wr16(c->r[4] + 18, c->r[0]);
            wr16(c->r[4] + 20, c->r[13]);
            wr16(c->r[4] + 22, c->r[13]);
            c->r[5] = c->r[4];
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x0609B5E4u);
            c->r[0] = 1;
            goto exit;
        }
    }
    if (c->r[12] == 0x20u) {
        if (c->r[5] != 0) {
            to = game::F_0606B058, ret = 0x0609B5F4u;
            goto call;
        }
        if (c->r[4] != 0) {
            to = game::F_0606AFD4, ret = 0x0609B600u;
            goto call;
        }
    }
stance:
    if (c->r[6] & 0x20u) {
        if (c->r[5] != 0) {
            to = game::F_0606B058, ret = 0x0609B614u;
            goto call;
        }
        if (c->r[4] != 0) {
            to = game::F_0606AFD4, ret = 0x0609B620u;
            goto call;
        }
    }
    c->r[0] = 0;
    goto exit;

call:
    GCALL_ARGS(c, to, ret, c->r[14]);
    c->r[0] = 1;
    goto exit;

done2:
    wr8(c->r[14] + done_of(2), c->r[13]);
    c->r[0] = 1;

exit:
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609B4BA);
    RTS(c);
}

// 0609B630: the air attacks of actor R4 (PR pushed, the held word in a longword below); 0609B63A from
// the held word in R3: the 0x0002 group, then the buttons by the stance bit.
SH2_INNER(st092_kind_a_air, 0x0609B630u, 0x0609B63Au)
void st092_kind_a_air(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, ret = 0, p = 0;
    if (e == 0x0609B63Au) goto held;
    push_saves(c, st092::SAVES_0609B630);
    c->r[15] -= 4;
    c->r[3] = rd16(c->r[4] + act::HELD);
held:
    wr16(c->r[15], c->r[3]);
    p = rd16(c->r[4] + act::PRESSED);
    to = stage_leaper_guard_attack(c->r[3], p);
    ret = to == game::F_0606AED8 ? 0x0609B648u : (c->r[3] & 0x20u) ? 0x0609B660u : 0x0609B67Cu;
    if (to == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, to, ret);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609B630);
    RTS(c);
}
