// The movement, attack and airborne input routines of the second character and of the kind at
// 060A0742 (the same code with other starters and constants): the pad words (a player's, or the ones
// the computer control writes) and the completed sequences of slots 2 to 4 turned into actions.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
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

// The attack input of both kinds. R14 = the actor, R13 = 0, R11 = 1, R12 = the held direction bits,
// [R15] the held word (the kind at 060A0742 keeps its direction bits there); R0 = 1 when an action
// started. The return points lie at the same distances from the start in both.
struct attack_set {
    uint32_t entry;
    const sh2_saves &saves;
    uint32_t dash, back, kick_161, low_kick;  // actions 23, 24, 161 and the held-down 168
    uint16_t box[9];                          // the box words of action 161 from +6
    bool local_dir;                           // the local holds the direction bits, not the word
};
const attack_set ATTACK_A{0x0609F7F6u,
                          st032::SAVES_0609F7F6,
                          st032::F_0609D71E,
                          st032::F_0609D750,
                          st032::F_0609D78A,
                          st032::F_0609D7D2,
                          {8, 0xFFC4u, 0, 32, 4, 8, 32, 0, 0},
                          false};
const attack_set ATTACK_B{0x060A1142u,
                          st032::SAVES_060A1142,
                          st032::F_060A0742,
                          st032::F_060A0774,
                          game::F_0606AF3E,
                          game::F_0606AFD4,
                          {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0},
                          true};

void attack(sh2_ctx *c, const attack_set &k) {
    // A return point of the second character's routine, moved to this one.
    auto at = [&k](uint32_t ret) { return k.entry + (ret - 0x0609F7F6u); };
    push_saves(c, k.saves);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    wr32(c->r[15], k.local_dir ? c->r[12] : rd16(c->r[14] + act::HELD));
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] != 23) {
        if ((int32_t)rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, k.dash, at(0x0609F82Cu), c->r[14]);
            wr8(c->r[14] + DONE_2, 0);
            goto started;
        }
        if ((int32_t)rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, k.dash, at(0x0609F84Au), c->r[14]);
            wr8(c->r[14] + DONE_3, 0);
            goto started;
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && (int32_t)rds8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, k.back, at(0x0609F86Au), c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        goto started;
    }
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[6] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    switch (c->r[12]) {
    case 0x0000:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AF70, at(0x0609F89Cu), c->r[14]);
            goto started;
        }
        if (c->r[6]) {
            GCALL_ARGS(c, game::F_0606AF0C, at(0x0609F8AAu), c->r[14]);
            goto started;
        }
        break;
    case 0x0080:
    case 0x0040:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AFA2, at(0x0609F8CEu), c->r[14]);
            goto started;
        }
        if (c->r[6]) {
            GCALL_ARGS(c, k.kick_161, at(0x0609F8DEu), c->r[14]);
            stage_box_template(game::BOX_REQUEST, k.box);
            GCALL_ARGS(c, game::F_0606E0E0, at(0x0609F926u), c->r[14], game::BOX_REQUEST);
            goto started;
        }
        break;
    case 0x0020:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606B058, at(0x0609F93Cu), c->r[14]);
            goto started;
        }
        if (c->r[6]) {
            GCALL_ARGS(c, game::F_0606AFD4, at(0x0609F94Au), c->r[14]);
            goto started;
        }
        break;
    default: break;
    }
    if ((rd16(c->r[14] + act::HELD) & 0x0020u) != 0) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL_ARGS(c, game::F_0606B058, at(0x0609F95Eu), c->r[14]);
            goto started;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL_ARGS(c, k.low_kick, at(0x0609F96Au), c->r[14]);
            goto started;
        }
    }
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, k.saves);
    RTS(c);
}

// The airborne input of both kinds: [R15] the held word; R0 = 1 when an action started. Every action
// keeps the actor's speeds; `low` is the kind's held-down attack on button 1.
void airborne(sh2_ctx *c, uint32_t entry, const sh2_saves &saves, uint32_t low) {
    auto at = [entry](uint32_t ret) { return entry + (ret - 0x0609F9A0u); };
    push_saves(c, saves);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, at(0x0609F9B2u));
    } else if (rd32(c->r[15]) & 0x0020u) {
        if (rd16(c->r[4] + act::PRESSED) & 0x0001u)
            GCALL(c, low, at(0x0609F9C6u));
        else if (rd16(c->r[4] + act::PRESSED) & 0x0004u)
            GCALL(c, game::F_0606B0DE, at(0x0609F9D4u));
        else
            goto none;
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0001u) {
        GCALL(c, game::F_0606B100, at(0x0609F9E6u));
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0004u) {
        GCALL(c, game::F_0606B0BC, at(0x0609F9F4u));
    } else {
        goto none;
    }
    c->r[0] = 1;
    goto leave;
none:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, saves);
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
    attack(c, ATTACK_A);
}
// 0609F9A0: the airborne input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_0609F9A0(sh2_ctx *c) {
    airborne(c, 0x0609F9A0u, st032::SAVES_0609F9A0, game::F_0606B122);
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
// 060A1142: the attack input of the kind at 060A0742, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_060A1142(sh2_ctx *c) {
    attack(c, ATTACK_B);
}
// 060A12DA: its airborne input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_060A12DA(sh2_ctx *c) {
    airborne(c, 0x060A12DAu, st032::SAVES_060A12DA, game::F_0606B100);
}
