// The movement, attack and airborne input routines of the second character and of the kind at
// 060A0742 (the same code with other starters and constants): the pad words (a player's, or the ones
// the computer control writes) and the completed sequences of slots 2 to 4 turned into actions.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // completed bytes of slots 2, 3 and 4

// The movement input, the same code in the second character and the kind at 060A0742: R5 = the held
// word H, R6 = the facing F, R7 = H & 0x20, R14 = the action A (R14 pushed); the stance comes from the
// actor. The inner entries: the choice among 40, 42 and 44 (T = no 0x10 held), the facing-0 half of the
// standing turn, the stand-up, and the walk rules after R14 was popped. Every start pops R14 and is a
// tail call with R4 = the actor.
enum move_entry { M_START, M_CHOICE, M_TURN_TO_0, M_RISE, M_WALK_POPPED };

void movement(sh2_ctx *c, const sh2_saves &saves, move_entry e) {
    const uint32_t a = c->r[4];
    uint32_t target = 0, dir;
    int32_t f, l;
    bool popped = false;
    switch (e) {
    case M_CHOICE: goto choose;
    case M_TURN_TO_0: goto turn_to_0;
    case M_RISE: goto rise;
    case M_WALK_POPPED:
        pop_saves(c, saves);
        popped = true;
        goto walk;
    case M_START: break;
    }
    push_saves(c, saves);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[7] = c->r[5] & 0x0020u;
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & 0xA800u) {
        target = game::F_0606C25C;
        goto leave;
    }
    if (c->r[5] & 0x0002u) {
        c->t = (c->r[5] & 0x0010u) == 0;
        goto choose;
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) {
        target = game::F_0606AB4E;
        goto leave;
    }
    if (c->r[14] == 17 || rds8(a + act::CROUCH) != 0) goto crouched_turn;
    if ((int32_t)c->r[6] == 0 && (c->r[5] & 0x0040u)) {
        wr8(a + act::FACING, 1);
        target = game::F_0606AAAC;
        goto leave;
    }
turn_to_0:
    if ((int32_t)c->r[6] == 1 && (c->r[5] & 0x0080u)) {
        wr8(a + act::FACING, 0);
        target = game::F_0606AAAC;
        goto leave;
    }
crouched_turn:
    l = (int32_t)rds8(a + act::CROUCH);
    f = (int32_t)c->r[6];
    if (c->r[14] != 19 && l == 1 && ((f == 0 && (c->r[5] & 0x0040u)) || (f == 1 && (c->r[5] & 0x0080u)))) {
        wr8(a + act::FACING, f == 0 ? 1 : 0);
        target = game::F_0606AAF4;
        goto leave;
    }
    if (c->r[14] == 20) goto rise;
    if (l == 0 && c->r[7] != 0) {
        target = game::F_0606AA5C;
        goto leave;
    }
    if (c->r[14] == 21) goto leave;
rise:
    if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        target = game::F_0606AA84;
        goto leave;
    }
walk:
    l = (int32_t)rds8(a + act::CROUCH);
    f = (int32_t)c->r[6];
    dir = c->r[5] & 0x00F0u;
    if ((c->r[14] == 16 || c->r[14] == 1) && l == 0 &&
        ((f == 0 && dir == 0x0080u) || (f == 1 && dir == 0x0040u))) {
        target = game::F_0606AB1C;
        goto leave;
    }
    if (c->r[14] == 22 && dir == 0) target = game::F_0606AA00;
    goto leave;
choose:
    target = !c->t ? game::F_0606AE20 : c->r[7] != 0 ? game::F_0606AE7C : game::F_0606ADC4;
leave:
    if (!popped) pop_saves(c, saves);
    if (target == 0) RTS(c);
    GJUMP(c, target);
}

// The attack input. R14 = the actor, R13 = 0, R11 = 1, R12 = the held direction bits, [R15] the held
// word; R0 = 1 when an action started.
void attack(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609F7F6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[12] = rd32(c->r[15]) & 0x00F0u;
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] != 23) {
        if ((int32_t)rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st032::F_0609D71E, 0x0609F82Cu, c->r[14]);
            wr8(c->r[14] + DONE_2, 0);
            goto started;
        }
        if ((int32_t)rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, st032::F_0609D71E, 0x0609F84Au, c->r[14]);
            wr8(c->r[14] + DONE_3, 0);
            goto started;
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && (int32_t)rds8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, st032::F_0609D750, 0x0609F86Au, c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        goto started;
    }
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[6] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    switch (c->r[12]) {
    case 0x0000:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609F89Cu, c->r[14]);
            goto started;
        }
        if (c->r[6]) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609F8AAu, c->r[14]);
            goto started;
        }
        break;
    case 0x0080:
    case 0x0040:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AFA2, 0x0609F8CEu, c->r[14]);
            goto started;
        }
        if (c->r[6]) {
            GCALL_ARGS(c, st032::F_0609D78A, 0x0609F8DEu, c->r[14]);
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 26);
            wr16(game::BOX_REQUEST + 6, 8);
            wr16(game::BOX_REQUEST + 8, 0xFFC4u);
            wr16(game::BOX_REQUEST + 10, 0);
            wr16(game::BOX_REQUEST + 12, 32);
            wr16(game::BOX_REQUEST + 14, 4);
            wr16(game::BOX_REQUEST + 16, 8);
            wr16(game::BOX_REQUEST + 18, 32);
            wr16(game::BOX_REQUEST + 20, 0);
            wr16(game::BOX_REQUEST + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609F926u, c->r[14], game::BOX_REQUEST);
            goto started;
        }
        break;
    case 0x0020:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609F93Cu, c->r[14]);
            goto started;
        }
        if (c->r[6]) {
            GCALL_ARGS(c, game::F_0606AFD4, 0x0609F94Au, c->r[14]);
            goto started;
        }
        break;
    default: break;
    }
    if ((rd32(c->r[15]) & 0x0020u) != 0) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609F95Eu, c->r[14]);
            goto started;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL_ARGS(c, st032::F_0609D7D2, 0x0609F96Au, c->r[14]);
            goto started;
        }
    }
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609F7F6);
    RTS(c);
}

// The airborne input: [R15] the held word; R0 = 1 when an action started. Every action keeps the
// actor's speeds.
void airborne(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609F9A0);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, 0x0609F9B2u);
    } else if (rd32(c->r[15]) & 0x0020u) {
        if (rd16(c->r[4] + act::PRESSED) & 0x0001u)
            GCALL(c, game::F_0606B122, 0x0609F9C6u);
        else if (rd16(c->r[4] + act::PRESSED) & 0x0004u)
            GCALL(c, game::F_0606B0DE, 0x0609F9D4u);
        else
            goto none;
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x0609F9E6u);
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0004u) {
        GCALL(c, game::F_0606B0BC, 0x0609F9F4u);
    } else {
        goto none;
    }
    c->r[0] = 1;
    goto leave;
none:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609F9A0);
    RTS(c);
}

}  // namespace

// 0609F636: the movement input, R4 = the actor.
SH2_ENTRY void st032_0609F636(sh2_ctx *c) {
    movement(c, st032::SAVES_0609F636, M_START);
}
// 0609F65A: the choice among actions 40, 42 and 44 (T, R7 and the pushed R14 as above).
SH2_ENTRY void st032_0609F65A(sh2_ctx *c) {
    movement(c, st032::SAVES_0609F636, M_CHOICE);
}
// 0609F7F6: the attack input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_0609F7F6(sh2_ctx *c) {
    attack(c);
}
// 0609F9A0: the airborne input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_0609F9A0(sh2_ctx *c) {
    airborne(c);
}

// 060A0F82: the movement input of the kind at 060A0742, R4 = the actor.
SH2_ENTRY void st032_060A0F82(sh2_ctx *c) {
    movement(c, st032::SAVES_060A0F82, M_START);
}
// 060A1056: its turn to facing 0 and the rules after it (R5, R6, R7, R14 and the pushed R14 as above).
SH2_ENTRY void st032_060A1056(sh2_ctx *c) {
    movement(c, st032::SAVES_060A0F82, M_TURN_TO_0);
}
// 060A10DE: its stand-up, walk and stop rules (registers as above).
SH2_ENTRY void st032_060A10DE(sh2_ctx *c) {
    movement(c, st032::SAVES_060A0F82, M_RISE);
}
// 060A10EE: R14 popped, then the walk and stop rules with it as the action.
SH2_ENTRY void st032_060A10EE(sh2_ctx *c) {
    movement(c, st032::SAVES_060A0F82, M_WALK_POPPED);
}
