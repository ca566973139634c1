// Object types 55 and 57 (the kind-55/57 fighter): the command groups of its command step. The movement
// group picks its move from the held word alone and ends in a jump to the shared starter (R14 popped,
// R4 the fighter), whose return goes back to the command step.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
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
// Further points of TVS.BIN's copy: 060A8090 the rules from the depth-line bits on (R14 pushed: the
// held word read again); 060A809C the depth-line jump's slot alone (R14 popped, then the button-0x02
// rule, whose jump pops once more); 060A8104 the standing turn's facing-1 test on R0 = the facing;
// 060A8192 the crouching turn to facing 0 (the store, R14 popped, the jump); 060A819C that jump's slot
// alone (R14 popped, then the crouching rule with R14 as popped); 060A81E0 the walk's direction test on
// T (T = crouch flag 0, R6 = the facing).
SH2_BODY(eng_060A808A, vs::F_060A808A, vs::F_060A80EA, vs::F_060A80EC, vs::F_060A81C4, vs::F_060A81FA,
         vs::F_060A8208, vs::F_060A820E, vs::F_060A8090, vs::F_060A809C, vs::F_060A8104, vs::F_060A8192,
         vs::F_060A819C, vs::F_060A81E0)
void eng_060A808A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to;
    if (entry == vs::F_060A80EA) goto e0EA;
    if (entry == vs::F_060A80EC) goto e0EC;
    if (entry == vs::F_060A81C4) goto e1C4;
    if (entry == vs::F_060A81FA) goto e1FA;
    if (entry == vs::F_060A8208) {
        c->r[14] = pop(c);
        c->t = c->r[14] == 22;
        goto e20E;
    }
    if (entry == vs::F_060A820E) goto e20E;
    if (entry == vs::F_060A8090) goto e090;
    if (entry == vs::F_060A809C) {
        c->r[14] = pop(c);
        goto e09E;
    }
    if (entry == vs::F_060A8104) goto e104;
    if (entry == vs::F_060A8192) goto e192;
    if (entry == vs::F_060A819C) {
        c->r[14] = pop(c);
        goto crouch;
    }
    if (entry == vs::F_060A81E0) goto e1E0;
    push(c, c->r[14]);
e090:
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[3] = 0xA800u;
    if ((c->r[5] & c->r[3]) != 0) {
        to = img(m, vs::F_0606D354);
        goto start;
    }
e09E:
    c->r[6] = c->r[5] & 0x10u;
    c->r[2] = 2;
    c->r[7] = c->r[5] & 0x20u;
    if ((c->r[5] & c->r[2]) != 0) {
        to = c->r[6] != 0   ? img(m, vs::F_0606BF18)
             : c->r[7] != 0 ? img(m, vs::F_0606BF74)
                            : img(m, vs::F_0606BEBC);
        goto start;
    }
    c->r[0] = act::ACTION;
    c->r[14] = rd8(c->r[4] + c->r[0]);
    if (c->r[14] != 25 && c->r[6] != 0) {
        to = img(m, vs::F_0606BC46);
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
        if (c->r[6] == 0 && (c->r[5] & 0x40u) != 0) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 1);
            to = img(m, vs::F_0606BBA4);
            goto start;
        }
        c->r[0] = c->r[6];
    e104:
        if (c->r[0] == 1 && (c->r[5] & 0x80u) != 0) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 0);
            to = img(m, vs::F_0606BBA4);
            goto start;
        }
    }
crouch_turn:
    if (c->r[14] != 19 && rds8(c->r[4] + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u) != 0) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 1);
            to = img(m, vs::F_0606BBEC);
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u) != 0) {
        e192:
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 0);
            to = img(m, vs::F_0606BBEC);
            goto start;
        }
    }
crouch:
    if (c->r[14] != 20) {
        if (rds8(c->r[4] + act::CROUCH) == 0 && (c->r[5] & 0x20u) != 0) {
            to = img(m, vs::F_0606BB54);
            goto start;
        }
        if (c->r[14] == 21) goto out;
    }
    c->r[0] = act::CROUCH;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
    if (c->r[0] == 1) {
    e1C4:
        if ((c->r[5] & 0x20u) == 0) {
            to = img(m, vs::F_0606BB7C);
            goto start;
        }
        c->t = c->r[14] == 22;
        goto e20E;
    }
    if (c->r[14] == 16 || c->r[14] == 1) {
        c->t = rds8(c->r[4] + act::CROUCH) == 0;
    e1E0:
        if (c->t) {
            c->r[7] = c->r[5] & 0xF0u;
            if (c->r[6] == 0 && c->r[7] == 0x80) goto walk;
            c->t = c->r[6] == 1;
        e1FA:
            c->r[7] = c->r[5] & 0xF0u;
            if (c->t && c->r[7] == 0x40) goto walk;
        }
    }
    c->t = c->r[14] == 22;
e20E:
    if (c->t && (c->r[5] & 0xF0u) == 0) {
        to = img(m, vs::F_0606BAF8);
        goto start;
    }
out:
    c->r[14] = pop(c);
    RTS(c);
    return;
walk:
    to = img(m, vs::F_0606BC14);
start:
    c->r[14] = pop(c);
    GJUMP(c, to);
}

namespace {

const sh2_saves &SD = vs::SAVES_0609EAF2;  // R14, R13, R12, R11, PR; then the direction word's local
const sh2_saves &SK = vs::SAVES_060A50AA;  // R14, R13, R12, PR

constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE4 = act::COMMANDS + 4 * 4 + 2;

// The dash and attack group's end: the local released, the saves popped, R0 = the result.
void end_dash(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SD);
    RTS(c);
}

// The velocity-keeping group's end.
void end_keep(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, SK);
    RTS(c);
}

}  // namespace

// 060A823C: R14 the fighter, R13 = 0, R11 = 1 (32 once a direction is tested), R6 = held (signed), R4 the
// action, the direction nibble D kept in the 16-bit local. Slots 2 and 3 (not in action 23) dash with
// facing 0 and 1, slot 4 (not in action 24) steps back; then by D: none 162/30 and 160/28; one horizontal
// side 163 and 161/29 with the box request; down alone 170/33 and 168/31; down with others (or down alone
// without a press) 170/33 and 169/32. 060A82B8 takes R12 = D and R4 = 4 as found; 060A82BC R0 = 420;
// 060A8328 the 0x04 button with one side (R4 = new & 0x04, R12 = D); 060A8372 down alone on T (R4, R5
// the two buttons, R6 held); 060A8396 the second down test. The box request's call returns to
// 060A836A, the end with R0 = 1 (the leaf 0609EAF2's code). Further points of TVS.BIN's copy: 060A825C
// the slot rules (R4 = the action); 060A8262 slot 2's test; 060A82CA the rule of no direction; 060A82E8
// the one-side rule (R11 = 32); 060A82FE the slot of 163's call alone (R4 = R14, the call not made),
// then the end with R0 = 1; 060A8336 the box request from after 161/29's call (R6 = -64, R4 = the
// request, R0 = 184 loaded), 060A833C its first four fields from those registers, 060A834C the rest
// (R6 = -64) and the call; 060A83A4 the 0x04 button of down with others (R4 = new & 0x04).
SH2_BODY(eng_060A823C, vs::F_060A823C, vs::F_060A82B8, vs::F_060A82BC, vs::F_060A8328, vs::F_060A8372,
         vs::F_060A8396, vs::F_060A825C, vs::F_060A8262, vs::F_060A82CA, vs::F_060A82E8, vs::F_060A82FE,
         vs::F_060A8336, vs::F_060A833C, vs::F_060A834C, vs::F_060A83A4)
void eng_060A823C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A82B8) goto e2B8;
    if (entry == vs::F_060A82BC) goto e2BC;
    if (entry == vs::F_060A8328) goto e328;
    if (entry == vs::F_060A8372) goto e372;
    if (entry == vs::F_060A8396) goto e396;
    if (entry == vs::F_060A825C) goto e25C;
    if (entry == vs::F_060A8262) goto e262;
    if (entry == vs::F_060A82CA) goto e2CA;
    if (entry == vs::F_060A82E8) goto e2E8;
    if (entry == vs::F_060A82FE) {
        c->r[4] = c->r[14];
        return end_dash(c, 1);
    }
    if (entry == vs::F_060A8336) goto e336;
    if (entry == vs::F_060A833C) goto e33C;
    if (entry == vs::F_060A834C) goto e34C;
    if (entry == vs::F_060A83A4) goto e3A4;
    push_saves(c, SD);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[0] = act::HELD;
    c->r[6] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = c->r[6] & 0xF0u;
    wr16(c->r[15], c->r[3]);
    c->r[0] = act::ACTION;
    c->r[4] = rd8(c->r[14] + c->r[0]);
e25C:
    if (c->r[4] != 23) {
    e262:
        if (rds8(c->r[14] + DONE2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A5F08), img(m, 0x060A8270u));
            wr8(c->r[14] + DONE2, c->r[13]);
            return end_dash(c, 1);
        }
        if (rds8(c->r[14] + DONE3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A5F08), img(m, 0x060A8288u));
            wr8(c->r[14] + DONE3, c->r[13]);
            return end_dash(c, 1);
        }
    }
    if (c->r[4] != 24 && rds8(c->r[14] + DONE4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A5F6C), img(m, 0x060A82A8u));
        wr8(c->r[14] + DONE4, c->r[13]);
        return end_dash(c, 1);
    }
    c->r[12] = (uint32_t)rds16(c->r[15]);
    c->r[4] = 4;
e2B8:
    c->r[0] = act::PRESSED;
    c->r[12] &= 0xFFFFu;
e2BC:
    c->r[7] = rd16(c->r[14] + c->r[0]);
    c->r[5] = c->r[7] & 0x01u;
    c->r[4] &= c->r[7];
e2CA:
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A606E), img(m, 0x060A82D8u));
            return end_dash(c, 1);
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A5FD2), img(m, 0x060A82E4u));
            return end_dash(c, 1);
        }
        return end_dash(c, 0);
    }
    c->r[11] = 32;
e2E8:
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C09A), img(m, 0x060A8300u));
            return end_dash(c, 1);
        }
    e328:
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A603C), img(m, vs::F_060A8336));
        e336:
            c->r[6] = 0xFFFFFFC0u;
            c->r[4] = bss(m, vs::BOX_REQUEST);
            c->r[0] = 184;
        e33C:
            wr8(c->r[4] + 4, c->r[0]);
            c->r[0] = 28;
            wr8(c->r[4] + 5, c->r[0]);
            c->r[0] = 16;
            wr16(c->r[4] + 6, c->r[0]);
            wr16(c->r[4] + 8, c->r[6]);
        e34C:
            wr16(c->r[4] + 10, c->r[13]);
            c->r[0] = 48;
            wr16(c->r[4] + 12, c->r[0]);
            wr16(c->r[4] + 14, c->r[11]);
            wr16(c->r[4] + 16, c->r[11]);
            c->r[0] = 16;
            wr16(c->r[4] + 18, c->r[0]);
            wr16(c->r[4] + 20, c->r[6]);
            wr16(c->r[4] + 22, c->r[13]);
            c->r[5] = c->r[4];
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x060A836Au));
            return end_dash(c, 1);
        }
        c->t = c->r[12] == 0x20;
    } else {
        c->t = c->r[12] == 0x20;
    }
e372:
    if (c->t) {
        if (c->r[5] != 0) goto e6104;
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A60A0), img(m, 0x060A8394u));
            return end_dash(c, 1);
        }
    }
e396:
    if ((c->r[6] & 0x20u) != 0) {
        if (c->r[5] != 0) goto e6104;
    e3A4:
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A60D2), img(m, 0x060A83B2u));
            return end_dash(c, 1);
        }
    }
    return end_dash(c, 0);
e6104:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A6104), img(m, 0x060A83BAu));
    end_dash(c, 1);
}

// 060A83C2: R14 the fighter, R12 = 1, R4 = held. Slots 2 and 3 (not in action 23) start 220/27 with
// facing 0 and 1; the guard bit 60/5; then button 0x01 178/34 with or without down, button 0x04 177
// with down, 176 without. The call of 178's starter returns to 060A8468 (R0 = 1, the end: 060A0A28's
// code), 177's call has R4 = R14 in its delay slot 060A8474 (06093D0C's code) and returns past it.
// Further points of TVS.BIN's copy: 060A83D8 the slot rules on T (R0 = the action, T = action 23; R12 is
// not among its registers, so the entry loads the 1 that the slot rules and the buttons take from it, as
// the routine has it by 060A844E); 060A844E the buttons (R0 = 420, R4 = held, R7 = 4, R12 = 1).
SH2_BODY(eng_060A83C2, vs::F_060A83C2, vs::F_060A83D8, vs::F_060A844E)
void eng_060A83C2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A83D8) {
        c->r[12] = 1;
        goto e3D8;
    }
    if (entry == vs::F_060A844E) goto e44E;
    push_saves(c, SK);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[4] = rd16(c->r[14] + c->r[0]);
    c->r[12] = 1;
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 23;
e3D8:
    if (!c->t) {
        if (rds8(c->r[14] + DONE2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A5F3A), img(m, 0x060A83F0u));
            wr8(c->r[14] + DONE2, 0);
            return end_keep(c, 1);
        }
        if (rds8(c->r[14] + DONE3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A5F3A), img(m, 0x060A8408u));
            wr8(c->r[14] + DONE3, 0);
            return end_keep(c, 1);
        }
    }
    if ((c->r[4] & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BFD0), img(m, 0x060A841Cu));
        return end_keep(c, 1);
    }
    c->r[0] = act::PRESSED;
    c->r[7] = 4;
e44E:
    c->r[5] = rd16(c->r[14] + c->r[0]);
    if ((c->r[5] & c->r[12]) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A6136), img(m, 0x060A8468u));
        return end_keep(c, 1);
    }
    if ((c->r[5] & c->r[7]) != 0) {
        if ((c->r[4] & 0x20u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C1D6), img(m, 0x060A8476u));
        } else {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C1B4), img(m, 0x060A848Au));
        }
        return end_keep(c, 1);
    }
    end_keep(c, 0);
}
