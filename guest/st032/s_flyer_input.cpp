// The flying character's movement, attack, command-move and airborne input routines: the pad words
// (a player's, or the ones its computer control writes) and the completed sequences turned into
// actions.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A5DE8, vs_0609F8B0)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322;  // completed bytes of slots

}  // namespace

// The movement input. Every start pops R14 and is a tail call with R4 = the actor. From 060A5BE2:
// R14 = the action, R5 = the held word, R6 = the facing (1), crouched.
// 060A5B16: the movement input, R4 = the actor.
// 060A5BE2: the crouched turn for facing 1 and the tests after it (R14 pushed; R14, R5, R6 as above).
SH2_INNER(st032_movement, 0x060A5B16u, 0x060A5BE2u)
void st032_movement(sh2_ctx *c, uint32_t entry) {
    const bool crouched_turn_1 = entry == 0x060A5BE2u;
    const uint32_t a = c->r[4];
    uint32_t target = 0;
    if (!crouched_turn_1) {
        push_saves(c, st032::SAVES_060A5B16);
        c->r[14] = rd8(a + act::ACTION);
        c->r[5] = rd16(a + act::HELD);
        c->r[6] = rd8(a + act::FACING);
    }
    {
        const uint32_t p = c->r[5], action = c->r[14], dir = p & 0x00F0u;
        const int32_t f = (int32_t)(int8_t)c->r[6], l = (int32_t)rds8(a + act::CROUCH);
        if (crouched_turn_1) goto turn_1;
        if (p & 0xA800u) {
            target = game::F_0606C25C;
            goto leave;
        }
        if (action != 25 && (p & 0x0010u)) {
            target = game::F_0606AB4E;
            goto leave;
        }
        if (action != 17 && l == 0) {
            if ((f == 0 && (p & 0x0040u)) || (f == 1 && (p & 0x0080u))) {
                wr8(a + act::FACING, f == 0 ? 1 : 0);
                target = game::F_0606AAAC;
                goto leave;
            }
        }
        if (action != 19 && l == 1) {
            if (f == 0 && (p & 0x0040u)) {
                wr8(a + act::FACING, 1);
                target = game::F_0606AAF4;
                goto leave;
            }
            if (f == 1) {
            turn_1:
                if (p & 0x0080u) {
                    wr8(a + act::FACING, 0);
                    target = game::F_0606AAF4;
                    goto leave;
                }
            }
        }
        if (action != 20) {
            if (rds8(a + act::CROUCH) == 0 && (p & 0x0020u)) {
                target = game::F_0606AA5C;
                goto leave;
            }
            if (action == 21) goto stop;
        }
        if (rds8(a + act::CROUCH) == 1 && (p & 0x0020u) == 0) {
            target = game::F_0606AA84;
            goto leave;
        }
        if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0 &&
            ((f == 0 && dir == 0x0080u) || (f == 1 && dir == 0x0040u))) {
            target = game::F_0606AB1C;
            goto leave;
        }
    stop:
        if (action == 22 && dir == 0) target = game::F_0606AA00;
    }
leave:
    pop_saves(c, st032::SAVES_060A5B16);
    if (target == 0) RTS(c);
    GJUMP(c, target);
}

namespace {

// The common ending of the attack input: R0 = the result, the local dropped, PR popped, then the
// shared pops of R9 to R14.
void attack_leave(sh2_ctx *c, uint32_t result) {
    c->r[0] = result;
    c->r[15] += 4;
    c->pr = pop(c);
    GJUMP(c, st032::F_060A5DE8);
}

// The attack input. R14 = the actor, R13 = 0, R9 = 1, [R15] the held word; R0 = 1 when an action
// started.
void attack(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A5C92);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[9] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[12] = rd32(c->r[15]) & 0x00F0u;
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] != 23) {
        if (rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st032::F_060A5672, 0x060A5CC6u, c->r[14]);
            wr8(c->r[14] + DONE_2, 0);
            goto started;
        }
        if (rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[9]);
            GCALL_ARGS(c, st032::F_060A5672, 0x060A5CE2u, c->r[14]);
            wr8(c->r[14] + DONE_3, 0);
            goto started;
        }
        if (c->r[3] == 24) goto buttons;
    }
    if (rds8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, st032::F_060A56A4, 0x060A5D00u, c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        goto started;
    }
buttons:
    c->r[10] = rd16(c->r[14] + act::PRESSED);
    c->r[11] = c->r[10] & 0x0001u;
    c->r[10] &= 0x0004u;
    switch (c->r[12]) {
    case 0x0000:
    case 0x0020:
        if (c->r[11]) {
            GCALL_ARGS(c, game::F_0606AF70, 0x060A5D2Au, c->r[14]);
            goto started;
        }
        if (c->r[10]) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x060A5D36u, c->r[14]);
            goto started;
        }
        break;
    case 0x0080:
    case 0x0040:
        if (c->r[11]) {
            GCALL_ARGS(c, game::F_0606AF70, 0x060A5D48u, c->r[14]);
            goto started;
        }
        if (c->r[10]) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x060A5D54u, c->r[14]);
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 26);
            wr16(game::BOX_REQUEST + 6, 0);
            wr16(game::BOX_REQUEST + 8, 0xFFF8u);
            wr16(game::BOX_REQUEST + 10, 0);
            wr16(game::BOX_REQUEST + 12, 8);
            wr16(game::BOX_REQUEST + 14, 8);
            wr16(game::BOX_REQUEST + 16, 8);
            wr16(game::BOX_REQUEST + 18, 32);
            wr16(game::BOX_REQUEST + 20, 0);
            wr16(game::BOX_REQUEST + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x060A5D9Au, c->r[14], game::BOX_REQUEST);
            goto started;
        }
        break;
    default: break;
    }
    if ((rd32(c->r[15]) & 0x0020u) == 0) goto none;
    if (c->r[11]) {
        GCALL_ARGS(c, game::F_0606AF70, 0x060A5DC2u, c->r[14]);
        goto started;
    }
    if (c->r[10]) {
        GCALL_ARGS(c, game::F_0606AF0C, 0x060A5DCEu, c->r[14]);
        goto started;
    }
none:
    attack_leave(c, c->r[13]);
    return;
started:
    attack_leave(c, c->r[9]);
}

// The airborne input: [R15] the held word; R0 = 1 when an action started. The held crouch bit is
// looked at on the way, but both of its ways make the same calls.
void airborne(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A5E0C);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd16(c->r[4] + act::PRESSED) & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x060A5E3Au);
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0004u) {
        GCALL(c, game::F_0606B0BC, 0x060A5E48u);
    } else {
        c->r[0] = 0;
        goto leave;
    }
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A5E0C);
    RTS(c);
}

}  // namespace

// 060A5C92: the attack input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_060A5C92(sh2_ctx *c) {
    attack(c);
}
// 060A5E0C: the airborne input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_060A5E0C(sh2_ctx *c) {
    airborne(c);
}
// 060A5E7E: the command move, R4 = the actor; R0 = 1 when it started the hover.
// The command move: a completed sequence of slot 8 starts the hover, whatever the pad holds.
SH2_ENTRY void st032_060A5E7E(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A5E7E);
    c->r[14] = c->r[4];
    c->r[0] = 0;
    if (rds8(c->r[14] + DONE_8) == 1) {
        GCALL_ARGS(c, st032::F_060A5712, 0x060A5E94u, c->r[14]);
        wr8(c->r[14] + DONE_8, 0);
        c->r[0] = 1;
    }
    pop_saves(c, st032::SAVES_060A5E7E);
    RTS(c);
}
