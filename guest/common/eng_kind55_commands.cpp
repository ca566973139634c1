// Object types 55 and 57 (the kind-55/57 fighter): the command groups of its command step. The movement
// group picks its move from the held word alone and ends in a jump to the shared starter (R14 popped,
// R4 the fighter), whose return goes back to the command step.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// 060A808A, rule by rule: the depth-line bits 0xA800; button 0x02 (guard 42 with 0x10, 44 with 0x20,
// else 40); the jump (not in action 25); the turn (not in action 17, crouch flag 0) and the crouching
// turn (not in action 19, crouch flag 1), each writing the new facing first; crouching (not in action
// 20) and, in action 21, nothing more; standing up; the walk from actions 16 and 1 on exactly the
// facing's direction; the stop of a walk with no direction. R5 = held, R6 = held & 0x10 and then the
// facing, R7 = held & 0x20, R14 the action once read. 060A80EA sets T from the crouch flag in R2 and
// 060A80EC takes the turn on T (set: crouch flag 0); 060A81C4 is a crouching fighter's stand-up test;
// 060A81FA the walk with facing 1 on T; 060A8208 the walk jump's delay slot alone (R14 popped, T = the
// popped R14 is 22, then the stop test, which pops once more); 060A820E the stop test on T (action 22).
SH2_BODY(eng_060A808A, eng::F_060A808A, eng::F_060A80EA, eng::F_060A80EC, eng::F_060A81C4, eng::F_060A81FA,
         eng::F_060A8208, eng::F_060A820E)
void eng_060A808A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to;
    if (entry == eng::F_060A80EA) goto e0EA;
    if (entry == eng::F_060A80EC) goto e0EC;
    if (entry == eng::F_060A81C4) goto e1C4;
    if (entry == eng::F_060A81FA) goto e1FA;
    if (entry == eng::F_060A8208) {
        c->r[14] = pop(c);
        c->t = c->r[14] == 22;
        goto e20E;
    }
    if (entry == eng::F_060A820E) goto e20E;
    push(c, c->r[14]);
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[3] = 0xA800u;
    if ((c->r[5] & c->r[3]) != 0) {
        to = img(m, eng::F_0606D354);
        goto start;
    }
    c->r[6] = c->r[5] & 0x10u;
    c->r[2] = 2;
    c->r[7] = c->r[5] & 0x20u;
    if ((c->r[5] & c->r[2]) != 0) {
        to = c->r[6] != 0   ? img(m, eng::F_0606BF18)
             : c->r[7] != 0 ? img(m, eng::F_0606BF74)
                            : img(m, eng::F_0606BEBC);
        goto start;
    }
    c->r[0] = act::ACTION;
    c->r[14] = rd8(c->r[4] + c->r[0]);
    if (c->r[14] != 25 && c->r[6] != 0) {
        to = img(m, eng::F_0606BC46);
        goto start;
    }
    c->r[0] = act::FACING;
    c->r[6] = (uint32_t)rds8(c->r[4] + c->r[0]);
    if (c->r[14] == 17) goto crouch_turn;
    c->r[0] = act::CROUCH;
    c->r[2] = (uint32_t)rds8(c->r[4] + c->r[0]);
e0EA:
    c->t = c->r[2] == 0;
e0EC:
    if (c->t) {
        if ((c->r[6] == 0 && (c->r[5] & 0x40u) != 0) || (c->r[6] == 1 && (c->r[5] & 0x80u) != 0)) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], c->r[6] == 0 ? 1u : 0u);
            to = img(m, eng::F_0606BBA4);
            goto start;
        }
    }
crouch_turn:
    if (c->r[14] != 19 && rds8(c->r[4] + act::CROUCH) == 1) {
        if ((c->r[6] == 0 && (c->r[5] & 0x40u) != 0) || (c->r[6] == 1 && (c->r[5] & 0x80u) != 0)) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], c->r[6] == 0 ? 1u : 0u);
            to = img(m, eng::F_0606BBEC);
            goto start;
        }
    }
    if (c->r[14] != 20) {
        if (rds8(c->r[4] + act::CROUCH) == 0 && (c->r[5] & 0x20u) != 0) {
            to = img(m, eng::F_0606BB54);
            goto start;
        }
        if (c->r[14] == 21) goto out;
    }
    c->r[0] = act::CROUCH;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
    if (c->r[0] == 1) {
    e1C4:
        if ((c->r[5] & 0x20u) == 0) {
            to = img(m, eng::F_0606BB7C);
            goto start;
        }
        c->t = c->r[14] == 22;
        goto e20E;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(c->r[4] + act::CROUCH) == 0) {
        c->r[7] = c->r[5] & 0xF0u;
        if (c->r[6] == 0 && c->r[7] == 0x80) goto walk;
        c->t = c->r[6] == 1;
    e1FA:
        c->r[7] = c->r[5] & 0xF0u;
        if (c->t && c->r[7] == 0x40) goto walk;
    }
    c->t = c->r[14] == 22;
e20E:
    if (c->t && (c->r[5] & 0xF0u) == 0) {
        to = img(m, eng::F_0606BAF8);
        goto start;
    }
out:
    c->r[14] = pop(c);
    RTS(c);
    return;
walk:
    to = img(m, eng::F_0606BC14);
start:
    c->r[14] = pop(c);
    GJUMP(c, to);
}
