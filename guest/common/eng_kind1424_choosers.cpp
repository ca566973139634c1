// Fighter kind of 060A1424: the four move choosers that its check step runs, and a two-instruction routine
// that returns 0 (called by nothing). The basic-move chooser ends in a jump to the starter it picks (R14
// popped, R4 the fighter); the other three call their starter, clear the done flag they acted on and
// return R0 = 1 (also when a gauge-paid starter refused), or 0 when nothing fits. The direction is the
// held word masked with 0xF0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SC = vs::SAVES_060A4E6A;        // R14, R13, R12, R11, R10, PR
const sh2_saves &SC2 = vs::SAVES_060A5032;       // R14, R13
constexpr sh2_saves SC_LOW{12, 11, 10, SH2_PR};  // the rest of SC, popped before 060A5032
const sh2_saves &SP = vs::SAVES_060A5038;        // PR
const sh2_saves &SQ = vs::SAVES_060A50AA;        // R14, R13, R12, PR
const sh2_saves &SQ2 = vs::SAVES_060A51B2;       // R14, R13, R12

constexpr uint32_t done_flag(int slot) {
    return act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

}  // namespace

// 060A4CBC, rule by rule: the depth-line bits 0xA800; button 0x02 (guard 42 with 0x10, 44 with 0x20, else
// 40); the jump (not in action 25); the standing turn (not in action 17, stance 0) and the low turn (not
// in action 19, stance 1), each writing the new facing first; going low and rising; the walk from
// actions 16 and 1 on exactly the facing's direction; the stop of a walk with no direction. R5 = held,
// R6 the facing, R14 the action once read. 060A4D22 is button 0x02's choice (R6 = held & 0x10, R7 = held
// & 0x20); 060A4D84 the standing turn to facing 0; 060A4DA6 the low turn on T (set: bit 0x40 clear);
// 060A4E1C the walk on T (action 16).
SH2_BODY(eng_060A4CBC, vs::F_060A4CBC, vs::F_060A4D22, vs::F_060A4D84, vs::F_060A4DA6, vs::F_060A4E1C)
void eng_060A4CBC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to;
    if (entry == vs::F_060A4D22) goto eD22;
    if (entry == vs::F_060A4D84) goto eD84;
    if (entry == vs::F_060A4DA6) goto eDA6;
    if (entry == vs::F_060A4E1C) goto eE1C;
    push(c, c->r[14]);
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[3] = 0xA800u;
    if ((c->r[5] & c->r[3]) != 0) {
        to = img(m, vs::F_060A1570);
        goto start;
    }
    c->r[6] = c->r[5] & 0x10u;
    c->r[2] = 2;
    c->r[7] = c->r[5] & 0x20u;
    if ((c->r[5] & c->r[2]) != 0) {
    eD22:
        to = c->r[6] != 0   ? img(m, vs::F_0606BF18)
             : c->r[7] != 0 ? img(m, vs::F_0606BF74)
                            : img(m, vs::F_0606BEBC);
        goto start;
    }
    c->r[0] = act::ACTION;
    c->r[14] = rd8(c->r[4] + c->r[0]);
    if (c->r[14] != 25 && (c->r[5] & 0x10u) != 0) {
        to = img(m, vs::F_0606BC46);
        goto start;
    }
    c->r[0] = act::FACING;
    c->r[6] = (uint32_t)rds8(c->r[4] + c->r[0]);
    if (c->r[14] != 17 && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u) != 0) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 1);
            to = img(m, vs::F_0606BBA4);
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u) != 0) {
        eD84:
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 0);
            to = img(m, vs::F_0606BBA4);
            goto start;
        }
    }
    if (c->r[14] != 19 && rds8(c->r[4] + act::CROUCH) == 1) {
        if (c->r[6] == 0) {
            c->t = (c->r[5] & 0x40u) == 0;
        eDA6:
            if (!c->t) {
                c->r[0] = act::FACING;
                wr8(c->r[4] + c->r[0], 1);
                to = img(m, vs::F_0606BBEC);
                goto start;
            }
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u) != 0) {
            c->r[0] = act::FACING;
            wr8(c->r[4] + c->r[0], 0);
            to = img(m, vs::F_0606BBEC);
            goto start;
        }
    }
    if (c->r[14] != 20 && rds8(c->r[4] + act::CROUCH) == 0 && (c->r[5] & 0x20u) != 0) {
        to = img(m, vs::F_0606BB54);
        goto start;
    }
    if (c->r[14] != 21 && rds8(c->r[4] + act::CROUCH) == 1 && (c->r[5] & 0x20u) == 0) {
        to = img(m, vs::F_0606BB7C);
        goto start;
    }
    c->t = c->r[14] == 16;
eE1C:
    c->r[7] = c->r[5] & 0xF0u;
    if ((c->t || c->r[14] == 1) && rds8(c->r[4] + act::CROUCH) == 0) {
        if ((c->r[6] == 1 && c->r[7] == 0x40) || (c->r[6] == 0 && c->r[7] == 0x80)) {
            to = img(m, vs::F_0606BC14);
            goto start;
        }
    }
    if (c->r[14] == 22 && c->r[7] == 0) {
        to = img(m, vs::F_0606BAF8);
        goto start;
    }
    c->r[14] = pop(c);
    RTS(c);
    return;
start:
    c->r[14] = pop(c);
    GJUMP(c, to);
}

void eng_kind1424_command(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t box_last);

// 060A4E6A: R14 the fighter, R13 = 0, R10 = 1 (then 32), R11 = 4, R12 the direction (kept in the 16-bit
// local), R5 = new & 0x01, R4 = new & 0x04. Slots 2 and 3 (not in action 23) dash forward with facing 0
// and 1, slot 4 (not in action 24) back; then by the direction: none 162/33 and 160/31, one horizontal
// side 163/34 and 161/32 with the box request, 0x20 alone 162/33 and 168/35, 0x20 with others 163/34
// and 169/36; else holding 0x04 (R7 = the held word from R6) below the gauge maximum starts the charge.
// The exit releases the local and pops PR, R10-R12, then 060A5032 pops R13 and R14. Further points of
// TVS.BIN's copy: 060A4E6C pushes R13 on (R14 pushed); 060A4E9C slot 2's facing and 060A4EA0 its call;
// 060A4EE2 slot 3's clear after its call; 060A4EF4 slot 4's test of R0 (its flag, sign-extended);
// 060A4F98 and 060A4FAC the returns of 1 after the box request's call and after 0x20's 162/33;
// 060A5010 the gauge rule with R2 = the gauge.
SH2_BODY(eng_060A4E6A, vs::F_060A4E6A, vs::F_060A4E70, vs::F_060A4ED0, vs::F_060A4EDE, vs::F_060A4EEE,
         vs::F_060A4F2C, vs::F_060A4F30, vs::F_060A4F3C, vs::F_060A4F56, vs::F_060A4F5E, vs::F_060A4F66,
         vs::F_060A4F7E, vs::F_060A4FE6, vs::F_060A4FFE, vs::F_060A5000, vs::F_060A5032)
void eng_060A4E6A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kind1424_command(c, m, entry, 0);
}

// The command chooser from `entry` (one of the selector's entries above); `box_last` is the box
// request's last word +22 (0 in VS.BIN; TVS.BIN's copy of the routine stores 8 there).
void eng_kind1424_command(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t box_last) {
    if (entry == vs::F_060A4ED0) goto eED0;
    if (entry == vs::F_060A4EDE) goto eEDE;
    if (entry == vs::F_060A4EEE) goto eEEE;
    if (entry == vs::F_060A4F2C) goto eF2C;
    if (entry == vs::F_060A4F30) goto eF30;
    if (entry == vs::F_060A4F3C) goto eF3C;
    if (entry == vs::F_060A4F52) {  // the 060A16CC call's delay slot alone, then R0 = 1 and the exit
        c->r[4] = c->r[14];
        c->r[0] = 1;
        goto out;
    }
    if (entry == vs::F_060A4F56) {
        c->r[0] = 1;
        goto eF58;
    }
    if (entry == vs::F_060A4F5E) goto eF5E;
    if (entry == vs::F_060A4F66) goto eF66;
    if (entry == vs::F_060A4F7E) goto eF7E;
    if (entry == vs::F_060A4FE6) goto one;
    if (entry == vs::F_060A4FFE) goto eFFE;
    if (entry == vs::F_060A5000) goto e000;
    if (entry == vs::F_060A5032) goto e032;
    if (entry == vs::F_060A4E9C) goto eE9C;
    if (entry == vs::F_060A4EA0) goto eEA0;
    if (entry == vs::F_060A4EE2) goto eEE2;
    if (entry == vs::F_060A4EF4) goto eEF4;
    if (entry == vs::F_060A4F98 || entry == vs::F_060A4FAC) goto one;
    if (entry == vs::F_060A5010) goto e010;
    if (entry != vs::F_060A4E70) {
        push_saves(c, SC2, entry == vs::F_060A4E6C ? 1 : 0);
        c->r[14] = c->r[4];
    }
    c->r[13] = 0;
    push_saves(c, SC, 2);
    c->r[10] = 1;
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[6] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = c->r[6] & 0xF0u;
    wr16(c->r[15], c->r[3]);
    c->r[0] = act::ACTION;
    c->r[4] = rd8(c->r[14] + c->r[0]);
    if (c->r[4] != 23 && rd8(c->r[14] + done_flag(2)) == 1) {
    eE9C:
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], c->r[13]);
    eEA0:
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A1432), img(m, 0x060A4EC4u));
        c->r[0] = done_flag(2);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
eED0:
    if (c->r[4] != 23 && rd8(c->r[14] + done_flag(3)) == 1) {
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], c->r[10]);
        c->r[3] = img(m, vs::F_060A1432);
    eEDE:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, vs::F_060A4EE2));
    eEE2:
        c->r[0] = done_flag(3);
        wr8(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = c->r[10];
        goto out;
    }
    c->t = c->r[4] == 24 && c->r[4] != 23;
eEEE:
    if (!c->t) {
        c->r[0] = done_flag(4);
        c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    eEF4:
        if (c->r[0] == 1) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A1464), img(m, 0x060A4F00u));
            c->r[0] = done_flag(4);
            wr8(c->r[14] + c->r[0], c->r[13]);
            goto one;
        }
    }
    c->r[11] = 4;
    c->r[12] = rd16(c->r[15]);
    c->r[0] = act::PRESSED;
    c->r[7] = rd16(c->r[14] + c->r[0]);
    c->r[5] = c->r[10] & c->r[7];
    c->r[4] = c->r[11] & c->r[7];
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A169C), img(m, 0x060A4F2Au));
            goto one;
        }
    eF2C:
        if (c->r[4] != 0) {
        eF30:
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A1616), img(m, 0x060A4F34u));
            goto one;
        }
    }
    c->r[10] = 32;
eF3C:
    c->r[2] = c->r[10] + 96;
    if (c->r[12] == c->r[2] || c->r[12] == 64) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A16CC), img(m, 0x060A4F54u));
            c->r[0] = 1;
            goto out;
        }
    eF58:
        if (c->r[4] != 0) {
            c->r[3] = img(m, vs::F_060A1646);
        eF5E:
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x060A4F62u));
            c->r[5] = 8;
            c->r[3] = img(m, vs::F_0606F1D8);
        eF66:
            c->r[4] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[4] + 4, 0xB8u);
            wr8(c->r[4] + 5, 26);
            wr16(c->r[4] + 6, c->r[5]);
            wr16(c->r[4] + 8, (uint32_t)-60);
            wr16(c->r[4] + 10, c->r[13]);
            c->r[0] = c->r[10];
        eF7E:
            wr16(c->r[4] + 12, c->r[0]);
            wr16(c->r[4] + 14, c->r[11]);
            wr16(c->r[4] + 16, c->r[5]);
            c->r[5] = c->r[4];
            wr16(c->r[5] + 18, c->r[0]);
            c->r[3] = 0;
            wr16(c->r[5] + 20, c->r[3]);
            wr16(c->r[5] + 22, box_last);
            c->r[3] = img(m, vs::F_0606F1D8);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, vs::F_060A4F98));
            goto one;
        }
    }
    if (c->r[12] == c->r[10]) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A169C), img(m, vs::F_060A4FAC));
            goto one;
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A16FC), img(m, vs::F_060A4FE6));
            goto one;
        }
    }
    c->r[7] = c->r[6] & 0xFFFFu;
    if ((c->r[7] & 0x20u) != 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A16CC), img(m, 0x060A4FFCu));
            goto one;
        }
    eFFE:
        c->t = c->r[4] == 0;
    e000:
        if (!c->t) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A172C), img(m, 0x060A5008u));
            goto one;
        }
    }
    c->r[0] = act::GAUGE;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
e010:
    c->r[0] = act::GAUGE_MAX;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) goto zero;
    if ((c->r[7] & c->r[11]) == 0) goto zero;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A14F6), img(m, 0x060A5022u));
one:
    c->r[0] = 1;
    goto out;
zero:
    c->r[0] = 0;
out:
    c->r[15] += 4;
    pop_saves(c, SC_LOW);
e032:
    pop_saves(c, SC2);
    RTS(c);
}

// 060A5038: new button 0x01 starts 178/38, else 0x04 176/37 (R4 the fighter as received); the held bit
// 0x20 picks one of two copies of the test that differ only in their return points. 060A5044 stores the
// local from R3 (R6 = 4, R7 = 1); 060A504A takes R5 = the new presses as found. In the copy for 0x20 held,
// 060A5056 masks R6 with R5 and sets T = (R7 == 0) (R7 = the new 0x01), 060A505A tests on that T. The two
// exits (060A5098 with R0 = 1, 060A509E with R0 = 0: the local released, PR popped) are leaves of their
// own, alias rows of the module.
SH2_BODY(eng_060A5038, vs::F_060A5038, vs::F_060A5044, vs::F_060A504A, vs::F_060A5056, vs::F_060A505A)
void eng_060A5038(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5044) goto e044;
    if (entry == vs::F_060A504A) goto e04A;
    if (entry == vs::F_060A5056) goto e056;
    if (entry == vs::F_060A505A) goto e05A;
    push_saves(c, SP);
    c->r[15] -= 4;
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[0] = act::HELD;
    c->r[3] = (uint32_t)rds16(c->r[4] + c->r[0]);
e044:
    wr16(c->r[15], c->r[3]);
    c->r[0] = act::PRESSED;
    c->r[5] = (uint32_t)rds16(c->r[4] + c->r[0]);
e04A:
    c->r[5] &= 0xFFFFu;
    c->r[0] = rd16(c->r[15]);
    c->r[7] &= c->r[5];
    if ((c->r[0] & 0x20u) != 0) {
    e056:
        c->r[6] &= c->r[5];
        c->t = c->r[7] == 0;
    e05A:
        if (!c->t) {
            GCALL(c, img(m, vs::F_060A1830), img(m, 0x060A5062u));
            goto one;
        }
        if (c->r[6] != 0) {
            GCALL(c, img(m, vs::F_060A17EC), img(m, 0x060A5074u));
            goto one;
        }
    } else {
        c->r[6] &= c->r[5];
        c->t = c->r[7] == 0;
        if (!c->t) {
            GCALL(c, img(m, vs::F_060A1830), img(m, 0x060A5086u));
            goto one;
        }
        if (c->r[6] != 0) {
            GCALL(c, img(m, vs::F_060A17EC), img(m, 0x060A5098u));
            goto one;
        }
    }
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, SP);
    RTS(c);
    return;
one:
    c->r[15] += 4;
    pop_saves(c, SP);
    c->r[0] = 1;
    RTS(c);
}

// 060A50AA, the done flags in order: slot 1 (46/2, called through R2); slot 8 with changed 0x04 (216/42);
// slot 9 (219/43); then only with changed 0x1000: slots 12 and 13 (221/46 with facing 0 and 1), 10 and 11
// (221/45 with facing 0 and 1), 14 (220/44). R13 = 0 and R12 = 1 are the facings written; R4 = the changed
// word once read. 060A50B0 pushes R12 and PR on (R14, R13 pushed, R14 the fighter); the inner entries take
// R0 and the registers their rule has loaded as found; 060A51B2 pops R12 to R14 and returns. Further
// points of TVS.BIN's copy: 060A50C0 slot 1's call through R2; 060A510E the return of 1 after slot 8;
// 060A512C the 0x1000 test on T (T = bit clear); 060A515C slot 13's clear after its call; 060A5162 slot
// 10's rule (R12 = 1); 060A51AC the return of 0.
SH2_BODY(eng_060A50AA, vs::F_060A50AA, vs::F_060A50B0, vs::F_060A50F6, vs::F_060A5110, vs::F_060A513A,
         vs::F_060A514A, vs::F_060A5152, vs::F_060A5166, vs::F_060A516C, vs::F_060A516E, vs::F_060A5184,
         vs::F_060A5186, vs::F_060A519A, vs::F_060A51B2, vs::F_060A50C0, vs::F_060A510E, vs::F_060A512C,
         vs::F_060A515C, vs::F_060A5162, vs::F_060A51AC)
void eng_060A50AA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A50C0) goto e0C0;
    if (entry == vs::F_060A510E) goto one;
    if (entry == vs::F_060A512C) goto e12C;
    if (entry == vs::F_060A515C) goto e15C;
    if (entry == vs::F_060A5162) goto e162;
    if (entry == vs::F_060A51AC) goto zero;
    if (entry == vs::F_060A50F6) goto e0F6;
    if (entry == vs::F_060A5110) goto e110;
    if (entry == vs::F_060A513A) goto e13A;
    if (entry == vs::F_060A514A) goto e14A;
    if (entry == vs::F_060A5152) goto e152;
    if (entry == vs::F_060A5166) goto e166;
    if (entry == vs::F_060A516C) goto e16C;
    if (entry == vs::F_060A516E) goto e16E;
    if (entry == vs::F_060A5184) goto e184;
    if (entry == vs::F_060A5186) goto e186;
    if (entry == vs::F_060A519A) goto e19A;
    if (entry == vs::F_060A51B2) goto e1B2;
    if (entry != vs::F_060A50B0) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[14] = c->r[4];
    }
    push_saves(c, SQ, 2);
    c->r[13] = 0;
    c->r[0] = done_flag(1);
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[2] = img(m, vs::F_0606D656);
    e0C0:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x060A50C4u));
        c->r[0] = done_flag(1);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
    c->r[0] = act::CHANGED;
    c->r[4] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = done_flag(8);
e0F6:
    c->r[4] &= 0xFFFFu;
    if (rds8(c->r[14] + c->r[0]) == 1 && (c->r[4] & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A18A0), img(m, 0x060A5106u));
        c->r[0] = done_flag(8);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
e110:
    c->r[0] = done_flag(9);
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A18C8), img(m, 0x060A511Eu));
        c->r[0] = done_flag(9);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
    c->t = (c->r[4] & 0x1000u) == 0;
e12C:
    if (c->t) goto zero;
    c->r[0] = done_flag(12);
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[0] = act::FACING;
        c->r[2] = img(m, vs::F_060A1974);
    e13A:
        wr8(c->r[14] + c->r[0], c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x060A513Eu));
        c->r[0] = done_flag(12);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
    c->r[0] = done_flag(13);
e14A:
    c->r[12] = 1;
    if (rds8(c->r[14] + c->r[0]) == 1) {
    e152:
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A1974), img(m, vs::F_060A515C));
    e15C:
        c->r[0] = done_flag(13);
        wr8(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = c->r[12];
        goto out;
    }
e162:
    c->r[0] = done_flag(10);
e166:
    if (rds8(c->r[14] + c->r[0]) == 1) {
    e16C:
        c->r[0] = act::FACING;
    e16E:
        wr8(c->r[14] + c->r[0], c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A193E), img(m, 0x060A5176u));
        c->r[0] = done_flag(10);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
    c->r[0] = done_flag(11);
    c->t = rds8(c->r[14] + c->r[0]) == 1;
e184:
    if (c->t) {
    e186:
        c->r[0] = act::FACING;
        wr8(c->r[14] + c->r[0], c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A193E), img(m, 0x060A5190u));
        c->r[0] = done_flag(11);
        wr8(c->r[14] + c->r[0], c->r[13]);
        c->r[0] = c->r[12];
        goto out;
    }
    c->r[0] = done_flag(14);
e19A:
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A1908), img(m, 0x060A51A4u));
        c->r[0] = done_flag(14);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto one;
    }
zero:
    c->r[0] = 0;
    goto out;
one:
    c->r[0] = 1;
out:
    c->pr = pop(c);
e1B2:
    pop_saves(c, SQ2);
    RTS(c);
}

// 060A51BA: R0 = 0.
SH2_BODY(eng_060A51BA, vs::F_060A51BA)
void eng_060A51BA(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[0] = 0;
    RTS(c);
}
