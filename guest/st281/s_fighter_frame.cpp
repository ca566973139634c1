// The fighter kind's frame (the stage's fifth kind): its command recognisers and pending-reaction step,
// run once per frame from the actor routine's control case, and its input dispatcher, movement control
// and motion step, run once per step. The attack and special-move selectors, the action-184 setter and
// the kind's motion modes are further routines of the module, called at their addresses.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st041_0609B0E4(sh2_ctx *c);  // R14 popped, then action 44 by a tail jump
void st041_0609B704(sh2_ctx *c);  // R14 popped, then GAME.BIN's reactions by a tail jump

namespace {

// The kind's own button sequences (GAME.BIN's tables) and their slots, in the order they are run.
constexpr uint32_t SEQUENCES[6][2] = {{0x06092CECu, 8},  {0x06092CFEu, 9},  {0x06092E96u, 10},
                                      {0x06092EAEu, 11}, {0x06092EEAu, 12}, {0x06092F02u, 13}};

// R14 popped, then the setter by a tail jump with R4 = the actor.
void to_setter(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

}  // namespace

// 060A1078: R4 = the actor; the common sequences, then the kind's six (R13 = the matcher).
SH2_ENTRY void st281_060A1078(sh2_ctx *c) {
    push_saves(c, st281::SAVES_060A1078);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A1082u);
    c->r[13] = game::F_0606925C;
    for (uint32_t i = 0; i < 6; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = SEQUENCES[i][0];
        c->r[6] = SEQUENCES[i][1];
        GCALL(c, c->r[13], 0x060A108Cu + 8 * i);
    }
    pop_saves(c, st281::SAVES_060A1078);
    RTS(c);
}

// 060A10BE: the movement control, R4 = the actor (R14 pushed; R5 = the held word, R6 = its jump bit,
// R7 = 0x20). 060A10DE: the guard choice (R6 = the jump bit, R7 = 0x20 to be masked with R5).
SH2_INNER(st281_fighter_movement, st281::F_060A10BE, 0x060A10DEu)
void st281_fighter_movement(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A10DEu) goto guard;
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = c->r[5] & 0x10u;
    c->r[7] = 0x20;
    if (c->r[5] & 0xA800u) return to_setter(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
    guard:
        c->r[7] &= c->r[5];
        if (c->r[6]) return to_setter(c, game::F_0606AE20);
        if (c->r[7]) return st041_0609B0E4(c);
        return to_setter(c, game::F_0606ADC4);
    }
    {
        const uint32_t a = c->r[4], h = c->r[5], act_no = rd8(a + act::ACTION);
        const uint32_t crouch = rd8(a + act::CROUCH), face = rd8(a + act::FACING), dir = h & 0xF0u;
        if (act_no != 25 && c->r[6]) return to_setter(c, game::F_0606AB4E);
        if (act_no != 17) {
            if (crouch == 0) {
                if (face == 1 && (h & 0x80u)) {
                    wr8(a + act::FACING, 0);
                    return to_setter(c, game::F_0606AAAC);
                }
                if (face == 0 && (h & 0x40u)) {
                    wr8(a + act::FACING, 1);
                    return to_setter(c, game::F_0606AAAC);
                }
            }
            if (act_no == 19) goto low;
        }
        if (crouch == 1) {
            if (face == 1 && (h & 0x80u)) {
                wr8(a + act::FACING, 0);
                return to_setter(c, game::F_0606AAF4);
            }
            if (face == 0 && (h & 0x40u)) {
                wr8(a + act::FACING, 1);
                return to_setter(c, game::F_0606AAF4);
            }
        }
        if (act_no == 20) goto rise;
    low:
        if (crouch == 0 && (h & 0x20u)) return to_setter(c, game::F_0606AA5C);
        if (act_no == 21) goto stand;
    rise:
        if (crouch == 1 && !(h & 0x20u)) return to_setter(c, game::F_0606AA84);
        if ((act_no == 16 || act_no == 1) && crouch == 0 &&
            ((dir == 0x40u && face == 1) || (dir == 0x80u && face == 0)))
            return to_setter(c, game::F_0606AB1C);
    stand:
        if (act_no == 22 && dir == 0) return to_setter(c, game::F_0606AA00);
    }
    c->r[14] = pop(c);
    RTS(c);
}

// 060A15AC: the input dispatcher, R4 = the actor: nothing while a reaction is pending; the movement
// control, then the special-move, ground-attack and air-attack selectors the check flags allow, stopping
// at the first selector that starts something.
SH2_ENTRY void st281_060A15AC(sh2_ctx *c) {
    push_saves(c, st281::SAVES_060A15AC);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st281::F_060A10BE, 0x060A15C4u, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
            GCALL_ARGS(c, st281::F_060A1474, 0x060A15D4u, c->r[14]);
            if (c->r[0] & 0xFFu) goto done;
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            GCALL_ARGS(c, st281::F_060A126C, 0x060A15E6u, c->r[14]);
            if (c->r[0] & 0xFFu) goto done;
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st281::F_060A13DE, 0x060A15F8u, c->r[14]);
    }
done:
    pop_saves(c, st281::SAVES_060A15AC);
    RTS(c);
}

// 060A1610: the motion step, R4 = the actor (R14 pushed, R0 = 86, R2 = 161 for 060A1616, which pushes PR).
// 060A1646: the second shake test on (R2 = 168, R3 = the action). 060A169C: mode 29's routine, then the
// re-run rule.
SH2_INNER(st281_fighter_motion, st281::F_060A1610, 0x060A1616u, 0x060A1646u, 0x060A169Cu)
void st281_fighter_motion(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A1616u: goto head;
    case 0x060A1646u: goto second;
    case 0x060A169Cu: goto mode29;
    default: break;
    }
    push(c, c->r[14]);
    c->r[0] = act::ACTION;
    c->r[2] = 161;
head:
    c->r[14] = c->r[4];
    push(c, c->pr);
    c->r[3] = rd8(c->r[14] + c->r[0]);
    if (c->r[3] == c->r[2] && rd8(c->r[14] + act::FRAME) == 4 && rds16(c->r[14] + act::FRAME_TIMER) == 3) {
        GCALL_ARGS(c, game::F_0606F06C, 0x060A1640u, game::SHAKE, 8, 16);
    }
    c->r[2] = 168;
    c->r[3] = rd8(c->r[14] + act::ACTION);
second:
    if (c->r[3] == c->r[2] && rd8(c->r[14] + act::FRAME) == 3 && rds16(c->r[14] + act::FRAME_TIMER) == 7) {
        GCALL_ARGS(c, game::F_0606F06C, 0x060A1664u, game::SHAKE, 8, 16);
    }
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st281::F_060A0AAE, 0x060A168Au); break;
    case 27: GCALL(c, st281::F_060A0B90, 0x060A168Au); break;
    case 28: GCALL(c, st281::F_060A0CAC, 0x060A168Au); break;
    case 29: goto mode29;
    case 30: GCALL(c, st281::F_060A0EF4, 0x060A168Au); break;
    default: GCALL(c, game::F_0606943C, 0x060A168Au); break;
    }
    goto rerun;
mode29:
    c->r[4] = c->r[14];
    GCALL(c, st281::F_060A0DDE, 0x060A16A4u);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st281::F_060A15AC, 0x060A16B2u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 060A16E0: the pending-reaction step, R4 = the actor: in actions 96 to 98, a negative +148 and the
// newly pressed 0x0004 start action 192; then the kind's action 184 for reaction 184, else GAME.BIN's
// common reactions. 060A16FC: at the sign test (R2 = +148, R14 = the actor, R14 and PR pushed).
SH2_INNER(st281_fighter_pending, st281::F_060A16E0, 0x060A16FCu)
void st281_fighter_pending(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A16FCu) goto sign;
    push_saves(c, st281::SAVES_060A16E0);
    c->r[14] = c->r[4];
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] < 96 || c->r[3] > 98) goto pending;
    c->r[2] = rd32(c->r[14] + act::AX);
sign:
    if ((int32_t)c->r[2] < 0 && (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, 0x060A170Eu, c->r[14]);
pending:
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::REACTION) == 184) {
        pop_saves(c, st281::SAVES_060A16E0);
        GJUMP(c, st281::F_060A0896);
        return;
    }
    c->pr = pop(c);
    st041_0609B704(c);
}
