// The character's command recognisers (the standard ones, then slots 8 and 9) and its ground controls:
// from the held word, the depth move, the jump, the turns of both sub-states, entering and leaving
// sub-state 1, the walk and its stop, each by a tail jump to its setter with the caller's R14 popped.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B864: R14 pushed, then the recognisers (the code ST153.BIN has too).
SH2_SAME(0x0609B864, st153_0609B864)

// 0609B866: the recognisers of actor R4, the caller's R14 pushed: PR pushed; the standard ones, slot 8,
// then slot 9 by a tail jump.
SH2_ENTRY void st251_0609B866(sh2_ctx *c) {
    push(c, c->pr);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B86Eu);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B878u, c->r[14], game::SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 9;
    pop_saves(c, st251::SAVES_060995CE);
    GJUMP(c, game::F_0606925C);
}

namespace {

constexpr uint32_t DIR_0 = 0x80u, DIR_1 = 0x40u, DIRS = 0xF0u, LOW = 0x20u, JUMP = 0x10u;

void to(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

int32_t sub_state(const sh2_ctx *c) {
    return rds8(c->r[4] + act::CROUCH);
}

}  // namespace

// 0609B884: the caller's R14 popped (the recognisers' last delay slot), then the ground controls.
// 0609B886: the ground controls of actor R4 (the caller's R14 pushed throughout).
// 0609B898: R14 popped (a delay slot), then the jump test (R5 = the held word).
// 0609B8B6: the turn tests (R5 = the held word, R14 = the action).
// 0609B8CA: facing 0's turn test (R6 = the facing, R7 = 0); 0609B8E8: facing 1's turn (R0 = 187).
// 0609B8FE: the turns of sub-state 1; 0609B91A: facing 1's (R3 = 0x80).
// 0609B998: the walk test (R2 = the sub-state); 0609B9A4: facing 0's (R1 = the direction bits).
SH2_INNER(st251_char_ground, 0x0609B884u, 0x0609B886u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u,
          0x0609B8FEu, 0x0609B91Au, 0x0609B998u, 0x0609B9A4u)
void st251_char_ground(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B886u: goto head;
    case 0x0609B898u: c->r[14] = pop(c); goto jump;
    case 0x0609B8B6u: goto turns;
    case 0x0609B8CAu: goto facing_0;
    case 0x0609B8E8u: goto facing_1_turn;
    case 0x0609B8FEu: goto turns_1;
    case 0x0609B91Au: goto facing_1_low;
    case 0x0609B998u: goto walk;
    case 0x0609B9A4u: goto walk_0;
    default: break;
    }
    c->r[14] = pop(c);
head:
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) return to(c, st251::F_0609A226);
jump:
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[14] != 25 && (c->r[5] & JUMP)) return to(c, game::F_0606AB4E);
turns:
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = 0;
    if (c->r[14] != 17 && sub_state(c) == 0) {
        if (c->r[6] == 0) {
        facing_0:
            if (c->r[5] & DIR_1) {
                wr8(c->r[4] + act::FACING, 1);
                return to(c, game::F_0606AAAC);
            }
        } else if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            c->r[0] = act::FACING;
        facing_1_turn:
            wr8(c->r[4] + c->r[0], c->r[7]);
            return to(c, game::F_0606AAAC);
        }
    }
turns_1:
    if (c->r[14] != 19 && sub_state(c) == 1) {
        if (c->r[6] == 0) {
            if (c->r[5] & DIR_1) {
                wr8(c->r[4] + act::FACING, 1);
                return to(c, game::F_0606AAF4);
            }
        } else if (c->r[6] == 1) {
            c->r[3] = DIR_0;
        facing_1_low:
            if (c->r[5] & c->r[3]) {
                wr8(c->r[4] + act::FACING, c->r[7]);
                return to(c, game::F_0606AAF4);
            }
        }
    }
    if (c->r[14] != 20 && sub_state(c) == 0 && (c->r[5] & LOW)) return to(c, game::F_0606AA5C);
    if (c->r[14] == 21) {
        c->r[14] = pop(c);
        RTS(c);
        return;
    }
    if (sub_state(c) == 1 && !(c->r[5] & LOW)) return to(c, game::F_0606AA84);
    if (c->r[14] == 16 || c->r[14] == 1) {
        c->r[2] = sub_state(c);
    walk:
        if (c->r[2] == 0) {
            c->r[1] = c->r[5] & DIRS;
            if (c->r[6] == 0) {
            walk_0:
                if (c->r[1] == DIR_0) return to(c, game::F_0606AB1C);
            } else if (c->r[6] == 1 && c->r[1] == DIR_1) {
                return to(c, game::F_0606AB1C);
            }
        }
    }
    if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) return to(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}
